#include "TransferCommands.h"

#include <QCoreApplication>

#include "ImportDialog.h"
#include "ModalDialogs.h"
#include "SaveToChosenFile.h"

namespace bw {

namespace {

const char* const kCsvFilter = QT_TRANSLATE_NOOP(
    "TransferCommands", "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*");

QString csvFilter() {
    return QCoreApplication::translate("TransferCommands", kCsvFilter);
}

}  // namespace

bool RunImportCommand(AppState& app, ImportKind kind, QWidget* parent) {
    if (!app.KeyDatabase)
        return false;
    const QString title = ImportTitle(kind);
    const QString path = app.dialogs().openFileName(title, csvFilter(), app.DataDirectory);
    if (path.isEmpty())
        return false;
    app.dialogs().setBusy(true);
    ImportText text = ReadImportText(path);
    const ImportScan scan = text.error.isEmpty() ? ScanImportText(text, path) : ImportScan{};
    app.dialogs().setBusy(false);
    const QString error = text.error.isEmpty() ? scan.error : text.error;
    if (!error.isEmpty()) {
        app.dialogs().message(error, title);
        return false;
    }
    ImportDialog dialog(app, kind, path, std::move(text), scan, parent);
    RunModal(app.dialogs(), dialog);
    if (!dialog.result())
        return false;
    app.dialogs().message(ImportResultText(kind, *dialog.result()), title);
    return dialog.result()->records > 0 || dialog.result()->functions > 0;
}

void RunExportCommand(AppState& app, ExportKind kind) {
    if (!app.KeyDatabase)
        return;
    SaveToChosenFile(
        app, csvFilter(), ExportFileName(kind),
        [&](QIODevice& file) {
            const QByteArray bytes = ExportCsv(*app.KeyDatabase, kind);
            return file.write(bytes) == bytes.size();
        },
        QCoreApplication::translate("TransferCommands", "The export"));
}

}  // namespace bw

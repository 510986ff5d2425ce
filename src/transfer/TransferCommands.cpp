#include "TransferCommands.h"

#include "ModalDialogs.h"
#include "SaveToChosenFile.h"
#include "frmImport.h"

namespace bw {

namespace {

const char* const kCsvFilter =
    "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

}  // namespace

bool RunImportCommand(AppState& app, ImportKind kind, QWidget* parent) {
    if (!app.KeyDatabase)
        return false;
    const QString title = ImportTitle(kind);
    const QString path = app.dialogs().openFileName(title, kCsvFilter, app.DataDirectory);
    if (path.isEmpty())
        return false;
    ImportFile file = ReadImportFile(path);
    if (!file.error.isEmpty()) {
        app.dialogs().message(file.error, title);
        return false;
    }
    frmImport dialog(app, kind, path, std::move(file.table), file.encoding, parent);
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
        app, kCsvFilter, ExportFileName(kind),
        [&](QIODevice& file) {
            const QByteArray bytes = ExportCsv(*app.KeyDatabase, kind);
            return file.write(bytes) == bytes.size();
        },
        "The export");
}

}  // namespace bw

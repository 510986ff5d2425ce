/*
 * Carries out the import and export commands once a register is open. An import decodes the chosen
 * file, scans the text for errors and only then opens ImportDialog, which plans and writes the
 * rows. An export hands SaveToChosenFile a function that writes the CSV bytes.
 */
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

bool RunImportCommand(RegisterSession& session, ImportKind kind, QWidget* parent) {
    if (!session.database())
        return false;
    const QString title = ImportTitle(kind);
    const QString path =
        session.dialogs().openFileName(title, csvFilter(), session.dataDirectory());
    if (path.isEmpty())
        return false;
    session.dialogs().setBusy(true);
    ImportText text = ReadImportText(path);
    // Scanned only if the text was read, and before it is moved into the dialog.
    const ImportScan scan = text.error.isEmpty() ? ScanImportText(text, path) : ImportScan{};
    session.dialogs().setBusy(false);
    const QString error = text.error.isEmpty() ? scan.error : text.error;
    if (!error.isEmpty()) {
        session.dialogs().message(error, title);
        return false;
    }
    ImportDialog dialog(session, kind, path, std::move(text), scan, parent);
    RunModal(session.dialogs(), dialog);
    if (!dialog.result())
        return false;
    session.dialogs().message(ImportResultText(kind, *dialog.result()), title);
    // An import can finish without adding anything; a function added to a known key counts as a
    // change too.
    return dialog.result()->records > 0 || dialog.result()->functions > 0;
}

void RunExportCommand(RegisterSession& session, ExportKind kind) {
    if (!session.database())
        return;
    SaveToChosenFile(
        session, csvFilter(), ExportFileName(kind),
        [kind](Database& db, QIODevice& file) {
            // A short write, or -1 on an error, makes this false.
            const QByteArray bytes = ExportCsv(db, kind);
            return file.write(bytes) == bytes.size();
        },
        {}, QCoreApplication::translate("TransferCommands", "The export"));
}

}  // namespace bw

#include "TransferCommands.h"

#include <QFile>
#include <QFileInfo>

#include "ReportCommands.h"
#include "TextCodec.h"
#include "frmImport.h"

namespace bw {

namespace {

const char* const kCsvFilter =
    "CSV Files (*.csv)|*.csv|Text Files (*.txt)|*.txt|All Files (*.*)|*.*";

QString kindTitle(ImportKind kind) {
    return kind == ImportKind::People ? "Import People" : "Import Keys";
}

}  // namespace

bool RunImportCommand(AppState& app, ImportKind kind, QWidget* parent) {
    if (!app.KeyDatabase)
        return false;
    const QString title = kindTitle(kind);
    const QString path = app.dialogs().openFileName(title, kCsvFilter, app.DataDirectory);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (QFileInfo(path).size() > kLargestImportFile) {
        app.dialogs().message(
            QString("The file %1 is larger than 64 MB, too large to import.").arg(path), title);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        app.dialogs().message(
            QString("The file %1 cannot be read: %2").arg(path, file.errorString()), title);
        return false;
    }
    const QByteArray bytes = file.readAll();
    CsvTable table = ReadCsv(DecodeTextFile(bytes));
    if (!table.error.isEmpty()) {
        app.dialogs().message(QString("The file %1 cannot be imported. %2").arg(path, table.error),
                              title);
        return false;
    }
    if (table.rows.isEmpty()) {
        app.dialogs().message(QString("The file %1 holds no rows.").arg(path), title);
        return false;
    }
    frmImport dialog(app, kind, path, std::move(table), TextFileEncodingName(bytes), parent);
    app.dialogs().runModal(dialog);
    if (!dialog.result())
        return false;
    app.dialogs().message(ImportResultText(kind, *dialog.result()), title);
    return dialog.result()->records > 0 || dialog.result()->functions > 0;
}

void RunExportCommand(AppState& app, ExportKind kind) {
    if (!app.KeyDatabase)
        return;
    SaveReportFile(
        app, kCsvFilter, ExportFileName(kind),
        [&](QIODevice& file) {
            const QByteArray bytes = ExportCsv(*app.KeyDatabase, kind);
            return file.write(bytes) == bytes.size();
        },
        "The export");
}

}  // namespace bw

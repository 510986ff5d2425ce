#include "ReportCommands.h"

#include <QFileInfo>
#include <QSaveFile>
#include <functional>

#include "EngineReport.h"
#include "TextReport.h"
#include "frmOutput.h"

namespace bw {

namespace {

// Lays a report out in the output window and shows it.
void showInOutputWindow(AppState& app, const std::function<void(ReportSink&)>& produce) {
    app.dialogs().setBusy(true);
    frmOutput& window = OutputWindow(app);
    EngineReportSink sink(window.engine(),
                          QColor(app.ShadeColour.red, app.ShadeColour.green, app.ShadeColour.blue));
    // What was laid out before an error is still shown.
    if (!app.Guarded([&] { produce(sink); }))
        window.engine().Action(VSPrinter::kEndDoc);
    window.ShowOutput();
    app.dialogs().setBusy(false);
}

// The file form: written whole through a temporary file, or not at all.
void saveToFile(AppState& app, const std::function<void(ReportSink&)>& produce) {
    const QString path = app.dialogs().saveFileName(
        "Save As", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*", "KeyRpt.txt");
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path) &&
        app.dialogs().message(
            QString("The file '%1' already exists.  Do you wish to replace it?").arg(path),
            "File Exists", MsgButtons::YesNo) != MsgResult::Yes)
        return;
    app.dialogs().setBusy(true);
    QSaveFile file(path);
    bool read = true;
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        TextReportWriter writer(file);
        read = app.Guarded([&] { produce(writer); });
        written = read && writer.ok() && file.commit();
    }
    if (!written)
        file.cancelWriting();
    app.dialogs().setBusy(false);
    // An error of the register has been reported already.
    if (read && !written)
        app.dialogs().message(
            QString("The report could not be written to %1: %2").arg(path, file.errorString()));
}

}  // namespace

void RunStandardReportCommand(AppState& app, const ReportOptions& options) {
    if (!app.KeyDatabase)
        return;
    const auto produce = [&](ReportSink& sink) {
        RunStandardReport(*app.KeyDatabase, app.dates(), options, sink, QDate::currentDate());
    };
    if (options.form == ReportForm::File)
        saveToFile(app, produce);
    else
        showInOutputWindow(app, produce);
}

void ShowPersonReport(AppState& app, const PersonOnDisplay& person) {
    if (!app.KeyDatabase)
        return;
    showInOutputWindow(app, [&](ReportSink& sink) {
        RunPersonReport(*app.KeyDatabase, app.dates(), person, sink, QDate::currentDate());
    });
}

void ShowKeyReport(AppState& app, const QString& keyId) {
    if (!app.KeyDatabase)
        return;
    showInOutputWindow(app, [&](ReportSink& sink) {
        RunKeyReport(*app.KeyDatabase, app.dates(), keyId, sink, QDate::currentDate());
    });
}

}  // namespace bw

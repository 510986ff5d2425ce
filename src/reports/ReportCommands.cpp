#include "ReportCommands.h"

#include <QFileInfo>
#include <QSaveFile>
#include <functional>

#include "EngineReport.h"
#include "TextReport.h"
#include "frmOutput.h"

namespace bw {

void ShowInOutputWindow(AppState& app, const std::function<bool(ReportSink&)>& produce,
                        int orientation) {
    app.dialogs().setBusy(true);
    frmOutput& window = OutputWindow(app);
    EngineReportSink sink(window.engine(),
                          QColor(app.ShadeColour.red, app.ShadeColour.green, app.ShadeColour.blue),
                          orientation);
    bool show = true;
    // What was laid out before an error is still shown.
    if (!app.Guarded([&] { show = produce(sink); }))
        window.engine().Action(VSPrinter::kEndDoc);
    if (show)
        window.ShowOutput();
    app.dialogs().setBusy(false);
}

bool SaveReportFile(AppState& app, const QString& filter, const QString& suggestedName,
                    const std::function<bool(QIODevice&)>& write) {
    const QString path = app.dialogs().saveFileName("Save As", filter, suggestedName);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path) &&
        app.dialogs().message(
            QString("The file '%1' already exists.  Do you wish to replace it?").arg(path),
            "File Exists", MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    app.dialogs().setBusy(true);
    QSaveFile file(path);
    bool read = true;
    bool written = file.open(QIODevice::WriteOnly);
    if (written) {
        bool accepted = false;
        read = app.Guarded([&] { accepted = write(file); });
        written = read && accepted && file.commit();
    }
    if (!written)
        file.cancelWriting();
    app.dialogs().setBusy(false);
    // An error of the register has been reported already.
    if (read && !written)
        app.dialogs().message(
            QString("The report could not be written to %1: %2").arg(path, file.errorString()));
    return written;
}

void RunStandardReportCommand(AppState& app, const ReportOptions& options) {
    if (!app.KeyDatabase)
        return;
    const auto produce = [&](ReportSink& sink) {
        RunStandardReport(*app.KeyDatabase, app.dates(), options, sink, QDate::currentDate());
    };
    if (options.form == ReportForm::File)
        SaveReportFile(app, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*", "KeyRpt.txt",
                       [&](QIODevice& file) {
                           TextReportWriter writer(file);
                           produce(writer);
                           return writer.ok();
                       });
    else
        ShowInOutputWindow(app, [&](ReportSink& sink) {
            produce(sink);
            return true;
        });
}

void ShowPersonReport(AppState& app, const PersonOnDisplay& person) {
    if (!app.KeyDatabase)
        return;
    ShowInOutputWindow(app, [&](ReportSink& sink) {
        RunPersonReport(*app.KeyDatabase, app.dates(), person, sink, QDate::currentDate());
        return true;
    });
}

void ShowKeyReport(AppState& app, const QString& keyId) {
    if (!app.KeyDatabase)
        return;
    ShowInOutputWindow(app, [&](ReportSink& sink) {
        RunKeyReport(*app.KeyDatabase, app.dates(), keyId, sink, QDate::currentDate());
        return true;
    });
}

}  // namespace bw

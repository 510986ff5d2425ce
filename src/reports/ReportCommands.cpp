#include "ReportCommands.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

#include "EngineReport.h"
#include "HelpTopics.h"
#include "LostKeysReport.h"
#include "OverdueReport.h"
#include "PreviewWhileLayingOut.h"
#include "ReceiptReport.h"
#include "ReportOutputWindow.h"
#include "TextReport.h"

namespace bw {

void ShowInOutputWindow(AppState& app, const std::function<bool(ReportSink&)>& produce,
                        int orientation) {
    app.dialogs().setBusy(true);
    // The window goes with the program should a failure end it meanwhile.
    QPointer<ReportOutputWindow> window = &OutputWindow(app);
    EngineReportSink sink(window->engine(),
                          QColor(app.ShadeColour.red, app.ShadeColour.green, app.ShadeColour.blue),
                          orientation);
    bool show = true;
    bool stopped = false;
    bool shownEarly = false;
    {
        PreviewWhileLayingOut pacing(*window);
        sink.setBetweenLines([&pacing] { pacing.between(); });
        try {
            // What was laid out before an error is still shown.
            if (!app.Guarded([&] { show = produce(sink); }) && window)
                window->engine().endDocument();
        } catch (const ReportStopped&) {
            stopped = true;
            if (window)
                window->engine().endDocument();
        }
        shownEarly = pacing.shown();
    }
    if (window) {
        if (stopped || (!show && shownEarly))
            window->close();
        else if (show)
            window->ShowOutput();
    }
    app.dialogs().setBusy(false);
}

namespace {

// A report in the form the menu has checked: on screen, or to a text file.
void runInForm(AppState& app, ReportForm form, const QString& fileName,
               const std::function<void(ReportSink&)>& produce) {
    if (form == ReportForm::File)
        SaveToChosenFile(app,
                         QCoreApplication::translate(
                             "ReportCommands", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"),
                         fileName, [&](QIODevice& file) {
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

}  // namespace

void RunStandardReportCommand(AppState& app, const ReportOptions& options) {
    if (!app.KeyDatabase)
        return;
    runInForm(app, options.form, "KeyRpt.txt", [&](ReportSink& sink) {
        RunStandardReport(*app.KeyDatabase, app.dates(), options, sink, QDate::currentDate());
    });
}

void RunOverdueReportCommand(AppState& app, ReportForm form) {
    if (!app.KeyDatabase)
        return;
    const QString answer = app.dialogs().input(
        QCoreApplication::translate(
            "ReportCommands", "List the keys that have been out for more than how many days?"),
        QCoreApplication::translate("ReportCommands", "Keys Out Too Long"),
        QString::number(kDefaultOverdueDays), HelpTopic::kReports);
    if (answer.trimmed().isEmpty())
        return;
    bool ok = false;
    const int days = app.dates().locale().toInt(answer.trimmed(), &ok);
    if (!ok || days < 0 || days > kLongestOverdueDays) {
        app.dialogs().message(
            QCoreApplication::translate(
                "ReportCommands", "Please enter a whole number of days from 0 to %1, such as %2.")
                .arg(kLongestOverdueDays)
                .arg(kDefaultOverdueDays),
            QCoreApplication::translate("ReportCommands", "Keys Out Too Long"));
        return;
    }
    runInForm(app, form, "OverdueKeys.txt", [&](ReportSink& sink) {
        RunOverdueReport(*app.KeyDatabase, app.dates(), days, form, sink, QDate::currentDate());
    });
}

void RunLostKeysReportCommand(AppState& app, ReportForm form) {
    if (!app.KeyDatabase)
        return;
    runInForm(app, form, "LostKeys.txt", [&](ReportSink& sink) {
        RunLostKeysReport(*app.KeyDatabase, app.dates(), form, sink, QDate::currentDate());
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

bool ShowReceipt(AppState& app, const QList<qint64>& assignmentIds) {
    if (!app.KeyDatabase)
        return false;
    std::optional<Receipt> receipt;
    if (!app.Guarded([&] { receipt = ReadReceipt(*app.KeyDatabase, assignmentIds); }))
        return false;
    if (!receipt) {
        app.dialogs().message(
            QCoreApplication::translate("ReportCommands",
                                        "This key's record has been deleted by another user of the "
                                        "register, so there is no receipt to print."));
        return false;
    }
    ShowInOutputWindow(app, [&](ReportSink& sink) {
        WriteReceipt(*receipt, app.dates(), sink, QDate::currentDate());
        return true;
    });
    return true;
}

}  // namespace bw

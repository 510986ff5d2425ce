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

void ShowInOutputWindow(RegisterSession& session, const std::function<bool(ReportSink&)>& produce,
                        int orientation) {
    session.dialogs().setBusy(true);
    // The window goes with the program should a failure end it meanwhile.
    QPointer<ReportOutputWindow> window = &OutputWindow(session);
    EngineReportSink sink(window->engine(), kReportShade, orientation);
    bool show = true;
    bool stopped = false;
    bool shownEarly = false;
    {
        PreviewWhileLayingOut pacing(*window);
        sink.setBetweenLines([&pacing] { pacing.between(); });
        try {
            // What was laid out before an error is still shown.
            if (!session.Guarded([&] { show = produce(sink); }) && window)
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
    session.dialogs().setBusy(false);
}

namespace {

// A report in the form the menu has checked: on screen, or to a text file.
void runInForm(RegisterSession& session, ReportForm form, const QString& fileName,
               const std::function<void(ReportSink&)>& produce) {
    if (form == ReportForm::File)
        SaveToChosenFile(session,
                         QCoreApplication::translate(
                             "ReportCommands", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"),
                         fileName, [&](QIODevice& file) {
                             TextReportWriter writer(file);
                             produce(writer);
                             return writer.ok();
                         });
    else
        ShowInOutputWindow(session, [&](ReportSink& sink) {
            produce(sink);
            return true;
        });
}

}  // namespace

void RunStandardReportCommand(RegisterSession& session, const ReportOptions& options) {
    if (!session.database())
        return;
    runInForm(session, options.form, "KeyRpt.txt", [&](ReportSink& sink) {
        RunStandardReport(*session.database(), session.dates(), options, sink,
                          QDate::currentDate());
    });
}

void RunOverdueReportCommand(RegisterSession& session, ReportForm form) {
    if (!session.database())
        return;
    const QString answer = session.dialogs().input(
        QCoreApplication::translate(
            "ReportCommands", "List the keys that have been out for more than how many days?"),
        QCoreApplication::translate("ReportCommands", "Keys Out Too Long"),
        QString::number(kDefaultOverdueDays), HelpTopic::kReports);
    if (answer.trimmed().isEmpty())
        return;
    bool ok = false;
    const int days = session.dates().locale().toInt(answer.trimmed(), &ok);
    if (!ok || days < 0 || days > kLongestOverdueDays) {
        session.dialogs().message(
            QCoreApplication::translate(
                "ReportCommands", "Please enter a whole number of days from 0 to %1, such as %2.")
                .arg(kLongestOverdueDays)
                .arg(kDefaultOverdueDays),
            QCoreApplication::translate("ReportCommands", "Keys Out Too Long"));
        return;
    }
    runInForm(session, form, "OverdueKeys.txt", [&](ReportSink& sink) {
        RunOverdueReport(*session.database(), session.dates(), days, form, sink,
                         QDate::currentDate());
    });
}

void RunLostKeysReportCommand(RegisterSession& session, ReportForm form) {
    if (!session.database())
        return;
    runInForm(session, form, "LostKeys.txt", [&](ReportSink& sink) {
        RunLostKeysReport(*session.database(), session.dates(), form, sink, QDate::currentDate());
    });
}

void ShowPersonReport(RegisterSession& session, const PersonOnDisplay& person) {
    if (!session.database())
        return;
    ShowInOutputWindow(session, [&](ReportSink& sink) {
        RunPersonReport(*session.database(), session.dates(), person, sink, QDate::currentDate());
        return true;
    });
}

void ShowKeyReport(RegisterSession& session, const QString& keyId) {
    if (!session.database())
        return;
    ShowInOutputWindow(session, [&](ReportSink& sink) {
        RunKeyReport(*session.database(), session.dates(), keyId, sink, QDate::currentDate());
        return true;
    });
}

bool ShowReceipt(RegisterSession& session, const QList<qint64>& assignmentIds) {
    if (!session.database())
        return false;
    std::optional<Receipt> receipt;
    if (!session.Guarded([&] { receipt = ReadReceipt(*session.database(), assignmentIds); }))
        return false;
    if (!receipt) {
        session.dialogs().message(
            QCoreApplication::translate("ReportCommands",
                                        "This key's record has been deleted by another user of the "
                                        "register, so there is no receipt to print."));
        return false;
    }
    ShowInOutputWindow(session, [&](ReportSink& sink) {
        WriteReceipt(*receipt, session.dates(), sink, QDate::currentDate());
        return true;
    });
    return true;
}

}  // namespace bw

/*
 * Starts the register's reports from the menus and windows. Each command gathers what its report
 * needs in the window thread, wraps it in a producer that writes to a ReportSink, and hands that
 * on to the output window or a text file. runInForm makes this choice for the reports that come in
 * both forms; those on one person, one key or a receipt go straight to the output window.
 * Producers capture by value, because they can run after the command has returned.
 */
#include "ReportCommands.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>

#include "CabinetReport.h"
#include "EngineReport.h"
#include "HelpTopics.h"
#include "ImpactReport.h"
#include "LostKeysReport.h"
#include "OverdueReport.h"
#include "ReceiptReport.h"
#include "ReportOutputWindow.h"
#include "TextReport.h"

namespace bw {

void ShowInOutputWindow(RegisterSession& session, ReportProducer produce, int orientation,
                        std::function<void(bool)> finished) {
    // With no register open nothing is laid out, and `finished` is not called. Commands that come
    // straight here lean on this test instead of making their own.
    if (!session.database())
        return;
    OutputWindow(session).layOut(std::move(produce), orientation, std::move(finished));
}

namespace {

// A report in the form the menu has checked: on screen, or to a text file.
// `produce` holds what it needs by value: on screen it runs in a worker.
void runInForm(RegisterSession& session, ReportForm form, const QString& fileName,
               const std::function<void(Database&, ReportSink&)>& produce) {
    // File is the one form that writes to disk; any other value goes to the screen. The same
    // producer serves both, as a TextReportWriter is a ReportSink too.
    if (form == ReportForm::File)
        SaveToChosenFile(session,
                         QCoreApplication::translate(
                             "ReportCommands", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"),
                         fileName, [produce](Database& db, QIODevice& file) {
                             TextReportWriter writer(file);
                             produce(db, writer);
                             // A producer returns nothing, so whether the file was written well is
                             // asked of the writer once the report is through.
                             return writer.ok();
                         });
    else
        ShowInOutputWindow(session, [produce](Database& db, ReportSink& sink) {
            produce(db, sink);
            // There is no writer to ask here, so a producer that returns counts as a success.
            return true;
        });
}

}  // namespace

void RunStandardReportCommand(RegisterSession& session, const ReportOptions& options) {
    if (!session.database())
        return;
    runInForm(session, options.form, "KeyRpt.txt",
              [dates = session.dates(), options, today = QDate::currentDate()](Database& db,
                                                                               ReportSink& sink) {
                  RunStandardReport(db, dates, options, sink, today);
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
    // An empty answer ends the command without a message; one that is not a number gets the
    // message below.
    if (answer.trimmed().isEmpty())
        return;
    bool ok = false;
    // Read by the rules of the desk's own locale, the one its dates follow.
    const int days = session.dates().locale().toInt(answer.trimmed(), &ok);
    // 0 is accepted and so is kDefaultOverdueDays, the answer offered. "ten" leaves ok false, and
    // -1 is a number but below the range; both end the command with the message, and the user has
    // to start it again.
    if (!ok || days < 0 || days > kLongestOverdueDays) {
        session.dialogs().message(
            QCoreApplication::translate(
                "ReportCommands", "Please enter a whole number of days from 0 to %1, such as %2.")
                .arg(kLongestOverdueDays)
                .arg(kDefaultOverdueDays),
            QCoreApplication::translate("ReportCommands", "Keys Out Too Long"));
        return;
    }
    runInForm(session, form, "OverdueKeys.txt",
              [dates = session.dates(), days, form, today = QDate::currentDate()](
                  Database& db, ReportSink& sink) {
                  RunOverdueReport(db, dates, days, form, sink, today);
              });
}

void RunLostKeysReportCommand(RegisterSession& session, ReportForm form) {
    if (!session.database())
        return;
    // `form` is used twice: runInForm picks the destination by it, and the report receives it as
    // well. RunStandardReportCommand needs no second copy, as its options hold the form.
    runInForm(
        session, form, "LostKeys.txt",
        [dates = session.dates(), form, today = QDate::currentDate()](
            Database& db, ReportSink& sink) { RunLostKeysReport(db, dates, form, sink, today); });
}

void RunDueReportCommand(RegisterSession& session, ReportForm form) {
    if (!session.database())
        return;
    runInForm(session, form, "KeysOverdue.txt",
              [dates = session.dates(), form, today = QDate::currentDate()](Database& db,
                                                                            ReportSink& sink) {
                  RunDueReport(db, dates, std::nullopt, form, sink, today);
              });
}

void RunCabinetReportCommand(RegisterSession& session, ReportForm form) {
    if (!session.database())
        return;
    runInForm(
        session, form, "KeysInCabinet.txt",
        [dates = session.dates(), form, today = QDate::currentDate()](
            Database& db, ReportSink& sink) { RunCabinetReport(db, dates, form, sink, today); });
}

void ShowPersonReport(RegisterSession& session, const PersonOnDisplay& person) {
    // The person is copied, so the report stays with the one on display now even if the window
    // moves on to another.
    ShowInOutputWindow(session, [dates = session.dates(), person, today = QDate::currentDate()](
                                    Database& db, ReportSink& sink) {
        RunPersonReport(db, dates, person, sink, today);
        return true;
    });
}

void ShowKeyReport(RegisterSession& session, const QString& keyId) {
    ShowInOutputWindow(session, [dates = session.dates(), keyId, today = QDate::currentDate()](
                                    Database& db, ReportSink& sink) {
        RunKeyReport(db, dates, keyId, sink, today);
        return true;
    });
}

void ShowImpactReport(RegisterSession& session, const QString& keyId) {
    ShowInOutputWindow(session, [dates = session.dates(), keyId, today = QDate::currentDate()](
                                    Database& db, ReportSink& sink) {
        RunImpactReport(db, dates, keyId, sink, today);
        return true;
    });
}

bool ShowReceipt(RegisterSession& session, const QList<qint64>& assignmentIds) {
    if (!session.database())
        return false;
    std::optional<Receipt> receipt;
    // The receipt is read here, ahead of the layout, so that a failed read or a deleted record
    // stops the command before an output window is asked for.
    if (!session.Guarded([&] { receipt = ReadReceipt(*session.database(), assignmentIds); }))
        return false;
    // The read went well but found no receipt. This is told apart from a failed read, which has
    // returned above.
    if (!receipt) {
        session.dialogs().message(
            QCoreApplication::translate("ReportCommands",
                                        "This key's record has been deleted by another user of the "
                                        "register, so there is no receipt to print."));
        return false;
    }
    // The producer works from the copy of the receipt and leaves its database argument unused, so
    // later changes in the register do not alter what is printed.
    ShowInOutputWindow(session, [dates = session.dates(), receipt = *receipt,
                                 today = QDate::currentDate()](Database&, ReportSink& sink) {
        WriteReceipt(receipt, dates, sink, today);
        return true;
    });
    // True means that the receipt was handed to the output window, not that it was printed.
    return true;
}

}  // namespace bw

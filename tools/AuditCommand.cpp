/*
 * Carries out the audit subcommand of brasswick-admin: it sorts the words of the command line,
 * opens the register and performs one action on its key audits. parseAudit fills an AuditRequest
 * or returns what is wrong with it, and RunAuditCommand branches on the action. Starting and
 * listing come first because they refer to no existing audit; the other actions first read the
 * audit they name, then either write to it or report on it. Work on the database goes through
 * LockWait, and database errors end in one handler.
 */
#include "AuditCommand.h"

#include <QCoreApplication>

#include "DataFolder.h"
#include "EngineReport.h"
#include "HistorySchema.h"
#include "KeyAudits.h"
#include "OutputFile.h"
#include "PdfExport.h"
#include "TextReport.h"

namespace bw {

namespace {

// The command line once sorted. values holds what follows the action, without the folder and
// without --pdf; an empty pdfPath means that --pdf was not given.
struct AuditRequest {
    QString dir;
    QString action;  // start, list, status, check, cabinet, sheets, report, close
    QStringList values;
    QString pdfPath;
};

// The words each action takes after it.
int valuesNeeded(const QString& action) {
    if (action == "list")
        return 0;
    if (action == "start" || action == "status" || action == "sheets" || action == "report" ||
        action == "close")
        return 1;
    return 3;  // check ID ASSIGNMENT FINDING, cabinet ID CODE COPIES
}

// Returns an empty text when all is well, otherwise the message for the user; the request may then
// be filled in part and must not be used.
QString parseAudit(const QStringList& args, AuditRequest& request) {
    static const QStringList actions{"start",   "list",   "status", "check",
                                     "cabinet", "sheets", "report", "close"};
    QStringList parts;
    for (int i = 0; i < args.size(); ++i) {
        // The option and its file name are taken out wherever they stand, so they do not count as
        // values: "DIR report 4 --pdf a.pdf" leaves DIR, report and 4. Given twice, the last one
        // holds.
        if (args[i] == "--pdf") {
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return QCoreApplication::translate(
                    "AuditCommand", "--pdf needs a file name, or - for standard output.");
            request.pdfPath = args[++i];
        } else {
            parts << args[i];
        }
    }
    if (parts.size() < 2)
        return QCoreApplication::translate(
            "AuditCommand",
            "Give the data directory and what to do: start, list, status, check, "
            "cabinet, sheets, report or close.");
    request.dir = parts[0];
    request.action = parts[1];
    if (!actions.contains(request.action))
        return QCoreApplication::translate("AuditCommand", "'%1' is not something audit does.")
            .arg(request.action);
    request.values = parts.mid(2);
    // The number must match exactly, so surplus words are refused too. A name with spaces has to
    // arrive as one argument: start Spring audit, without quotes, counts as 2 values.
    if (request.values.size() != valuesNeeded(request.action))
        return QCoreApplication::translate(
                   "AuditCommand", "audit %1 needs %n value(s); see brasswick-admin --help.",
                   nullptr, valuesNeeded(request.action))
            .arg(request.action);
    // The report falls back to plain text on standard output, but the sheets are made as PDF and
    // need somewhere to go.
    if (request.action == "sheets" && request.pdfPath.isEmpty())
        return QCoreApplication::translate("AuditCommand",
                                           "audit sheets needs --pdf FILE for the sheets.");
    return {};
}

// A whole number above zero, or nothing: "12" gives 12, while "0", "-3" and "12a" give nothing.
std::optional<qint64> auditNumber(const QString& text) {
    bool ok = false;
    const qint64 id = text.toLongLong(&ok);
    return ok && id > 0 ? std::optional<qint64>(id) : std::nullopt;
}

}  // namespace

// The spaces belong to the layout: descriptions start in the column after 43 characters, and a
// command too long for that has its description on the next line.
QString AuditCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "AuditCommand",
        "  brasswick-admin audit DIR start NAME     start a key audit of every key out now\n"
        "  brasswick-admin audit DIR list           the audits, the latest first\n"
        "  brasswick-admin audit DIR status ID      how far audit ID has come\n"
        "  brasswick-admin audit DIR check ID ASSIGNMENT seen|not-seen|lost\n"
        "                                           record what was found of one key out\n"
        "                                           (its assignment's number)\n"
        "  brasswick-admin audit DIR cabinet ID CODE COPIES\n"
        "                                           the copies of a key counted in the\n"
        "                                           cabinet\n"
        "  brasswick-admin audit DIR sheets ID --pdf FILE\n"
        "                                           a confirmation sheet for each holder\n"
        "  brasswick-admin audit DIR report ID [--pdf FILE]\n"
        "                                           what was not confirmed, by holder\n"
        "  brasswick-admin audit DIR close ID       close it: what it found stays as it is\n");
}

// Returns 0 when the work is done, 1 when it failed or was refused, and 2 when the command line
// itself is wrong. Messages go to err, results to out.
int RunAuditCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                    QTextStream& err) {
    AuditRequest request;
    if (const QString problem = parseAudit(args, request); !problem.isEmpty()) {
        err << "brasswick-admin audit: " << problem << "\n";
        return 2;
    }
    // Returns the exit status along with writing the message, so a branch can end in "return
    // fail(...)". Wrong usage is written out separately, because it has to return 2.
    const auto fail = [&](const QString& problem) {
        err << "brasswick-admin audit: " << problem << "\n";
        return 1;
    };
    // Taken once, so one run uses a single date even if it passes midnight.
    const QDate today = QDate::currentDate();
    RegionalDates dates;
    dates.ChkDateFmt();
    const QString& action = request.action;
    try {
        // Decides how the register is opened and which branch is taken further down. A new action
        // that changes anything must be added here, or it would get a database opened for reading.
        const bool writes =
            action == "start" || action == "check" || action == "cabinet" || action == "close";
        std::shared_ptr<Database> db;
        if (writes)
            wait.run([&] { db = Database::open(RegisterPathIn(request.dir)); });
        else
            db = wait.openForReading(RegisterPathIn(request.dir));
        if (action == "start") {
            // Blanks at the ends go and runs of blanks inside become one before the length is
            // measured: "  Spring   audit " counts as "Spring audit", 12 characters. A name of
            // nothing but blanks is refused as empty.
            const QString name = request.values[0].simplified();
            if (name.isEmpty() || name.size() > 60)
                return fail(QCoreApplication::translate(
                    "AuditCommand", "an audit's name is 1 to 60 characters long."));
            qint64 id = 0;
            // The number is printed after the transaction has returned; a DbError leaves through
            // the handler below, and no audit is announced.
            wait.run([&] { db->transaction([&] { id = StartAudit(*db, name, today); }); });
            out << QCoreApplication::translate("AuditCommand", "Audit %1 started: %2")
                       .arg(id)
                       .arg(name)
                << "\n";
            return 0;
        }
        // Has to return before the next step, which reads values[0]: list takes no values, and its
        // list is empty.
        if (action == "list") {
            QList<AuditInfo> audits;
            wait.run([&] { audits = ReadAudits(*db); });
            for (const AuditInfo& audit : audits)
                out << audit.id << "  " << audit.name << "  "
                    << dates.format(audit.started, "ddddd") << "  "
                    << (audit.isClosed() ? QCoreApplication::translate("AuditCommand", "closed %1")
                                               .arg(dates.format(audit.closed, "ddddd"))
                                         : QCoreApplication::translate("AuditCommand", "open"))
                    << "\n";
            return 0;
        }
        // From here on the first value is the audit's number, whichever action is left.
        const std::optional<qint64> id = auditNumber(request.values[0]);
        if (!id)
            return fail(
                QCoreApplication::translate("AuditCommand", "'%1' is not an audit's number.")
                    .arg(request.values[0]));
        std::optional<AuditInfo> audit;
        // Read before anything is written, so an unknown number gets the same message from every
        // remaining action.
        wait.run([&] { audit = ReadAudit(*db, *id); });
        if (!audit)
            return fail(AuditOutcomeText(AuditOutcome::Unknown, *id));
        if (writes) {
            // Starts as a refusal, so success is reported only if one of the calls below has said
            // Written.
            AuditOutcome outcome = AuditOutcome::Refused;
            if (action == "close") {
                wait.run([&] { db->transaction([&] { outcome = CloseAudit(*db, *id, today); }); });
            } else if (action == "check") {
                bool ok = false;
                const qint64 assignment = request.values[1].toLongLong(&ok);
                const QString said = request.values[2];
                // The words must match exactly, in lower case. Anything else becomes None, which
                // is never recorded and leads to the usage message.
                const AuditFinding finding = said == "seen"       ? AuditFinding::Seen
                                             : said == "not-seen" ? AuditFinding::NotSeen
                                             : said == "lost"     ? AuditFinding::ReportedLost
                                                                  : AuditFinding::None;
                if (!ok || finding == AuditFinding::None) {
                    err << "brasswick-admin audit: "
                        << QCoreApplication::translate(
                               "AuditCommand",
                               "check needs an assignment's number and seen, not-seen or lost.")
                        << "\n";
                    return 2;
                }
                wait.run([&] {
                    db->transaction([&] {
                        outcome =
                            RecordFinding(*db, *id, assignment, finding, today, HistoryUser());
                    });
                });
            } else {
                // Only cabinet is left here, as start has already returned. A count of 0 is
                // accepted, since a cabinet may hold no copy; "-1" and "two" are refused.
                bool ok = false;
                const int copies = request.values[2].toInt(&ok);
                if (!ok || copies < 0) {
                    err << "brasswick-admin audit: "
                        << QCoreApplication::translate("AuditCommand",
                                                       "cabinet needs a key code and a count of 0 "
                                                       "or more.")
                        << "\n";
                    return 2;
                }
                wait.run([&] {
                    db->transaction([&] {
                        outcome =
                            CountCabinet(*db, *id, request.values[1], copies, today, HistoryUser());
                    });
                });
            }
            // A call can end without an exception and still not have written, so the outcome is
            // checked as well. Success prints nothing for these three actions.
            if (outcome != AuditOutcome::Written)
                return fail(AuditOutcomeText(outcome, *id));
            return 0;
        }
        // Read once for status, sheets and report, which all work from the same list.
        QList<AuditItem> items;
        wait.run([&] { items = AuditItems(*db, *audit); });
        if (action == "status") {
            //: %1 is the audit's number, %2 its name, %3 how far it has come
            out << QCoreApplication::translate("AuditCommand", "Audit %1, %2: %3")
                       .arg(audit->id)
                       .arg(audit->name, AuditCountsText(CountAudit(items)))
                << "\n";
            return 0;
        }
        const bool sheets = action == "sheets";
        QString problem;
        if (!request.pdfPath.isEmpty()) {
            PrintDocument engine;
            EngineReportSink sink(engine, kReportShade);
            // Called back while the PDF is being written, hence the captures by reference. It
            // reports no failure of its own: a database error passes through as an exception, and
            // trouble with the file arrives in problem.
            const auto layOut = [&] {
                if (sheets)
                    WriteAuditSheets(*db, *audit, items, dates, sink, today);
                else
                    WriteAuditReport(*db, *audit, items, dates, sink, today);
                return true;
            };
            if (!WritePdfWhileLayingOut(engine, layOut, request.pdfPath, &problem))
                return fail(QCoreApplication::translate("AuditCommand", "could not write %1: %2")
                                .arg(OutputDisplayName(request.pdfPath), problem));
            return 0;
        }
        // Only a report without --pdf gets this far. The text goes to standard output through
        // another device, so whatever out still buffers is sent first; otherwise it could appear
        // after the report.
        out.flush();
        const bool written = WriteOutputFile(
            OutputFile::kStandardOutput,
            [&](QIODevice& file) {
                // The same layout function as for the PDF, given a writer of plain text in place
                // of the PDF sink. A change to the report's content therefore shows in both.
                TextReportWriter writer(file);
                WriteAuditReport(*db, *audit, items, dates, writer, today);
                return writer.ok();
            },
            &problem);
        if (!written)
            return fail(problem);
    } catch (const DbError& e) {
        // Errors from opening, reading and writing all arrive here, and LockWait puts them into
        // words for the user.
        return fail(wait.explain(e));
    }
    return 0;
}

}  // namespace bw

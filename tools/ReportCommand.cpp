/*
 * Turns the words after the report command into one request, checks it before the register is
 * opened, and runs the chosen report into a PDF, a text output or both. parse fills a
 * ReportRequest and hands back an error text, which RunReportCommand answers with status 2; a
 * person or key that is not there, an output that cannot be written and a database error give
 * status 1. When both outputs are wanted the report runs twice over the same open register, first
 * laid out as pages and then as text, and produce picks the report for both runs. Messages go to
 * the error stream, so they never mix with a report on standard output.
 */
#include "ReportCommand.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>

#include "CabinetReport.h"
#include "DataFolder.h"
#include "EngineReport.h"
#include "ImpactReport.h"
#include "LostKeysReport.h"
#include "OutputFile.h"
#include "OverdueReport.h"
#include "PdfExport.h"
#include "StandardReports.h"
#include "TextReport.h"

namespace bw {

namespace {

// What the command line asked for. Exactly one of report, person, key, overdueDays, due, lostKeys,
// cabinet and impact is set once parse has accepted it. The optionals keep "not asked for" apart
// from a value of zero: --overdue 0 is a chosen report with a limit of 0 days.
struct ReportRequest {
    QString dir;
    int report = 0;
    std::optional<qint64> person;
    std::optional<QString> key;
    std::optional<int> overdueDays;
    bool due = false;
    std::optional<int> dueWithin;
    bool lostKeys = false;
    bool cabinet = false;
    std::optional<QString> impact;
    // Shapes the PDF alone; the text output is always produced in the file form, whatever stands
    // here.
    ReportForm form = ReportForm::Table;
    bool formGiven = false;
    bool issueDates = true;
    bool returnedKeys = false;
    // Empty means the option was not given, for this path and for pdfPath. That holds because
    // parse refuses an empty file name for either.
    QString outputPath;
    QString pdfPath;
};

// Reads the command line; an empty text when it is sound, else what is wrong.
QString parse(const QStringList& args, ReportRequest& request) {
    // Counts the options that choose a report instead of noting that one was seen, so a repeated
    // option is caught as well: --due --lost and --report 1 --report 2 both end at 2.
    int chosen = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Takes the word after the option and moves i onto it, so the loop's own step lands on the
        // next option. The word is taken even if it starts with a dash, which "-o -" relies on.
        // When nothing follows, i and the target stay as they were.
        const auto value = [&](QString& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString text;
        if (arg == "--report") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand",
                                                   "--report needs a report number from 1 to 7.");
            bool ok = false;
            request.report = text.toInt(&ok);
            if (!ok || request.report < 1 || request.report > kStandardReportCount)
                return QCoreApplication::translate("ReportCommand",
                                                   "'%1' is not a report number: give 1 to 7.")
                    .arg(text);
            ++chosen;
        } else if (arg == "--person") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand",
                                                   "--person needs a person's ID.");
            bool ok = false;
            // The optional is set before ok is looked at, so a word that is no number leaves 0 in
            // it. That does no harm, since the error return makes the caller drop the whole
            // request.
            request.person = text.toLongLong(&ok);
            if (!ok)
                return QCoreApplication::translate("ReportCommand", "'%1' is not a person's ID.")
                    .arg(text);
            ++chosen;
        } else if (arg == "--key") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand", "--key needs a key code.");
            request.key = text;
            ++chosen;
        } else if (arg == "--overdue") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand",
                                                   "--overdue needs a number of days.");
            bool ok = false;
            request.overdueDays = text.toInt(&ok);
            // Zero is allowed and a minus sign is not. "--overdue -5" still reaches this test,
            // because the value is taken whatever it starts with, and so gets the message about
            // days and not the one about unknown options.
            if (!ok || *request.overdueDays < 0 || *request.overdueDays > kLongestOverdueDays)
                return QCoreApplication::translate("ReportCommand",
                                                   "'%1' is not a number of days: give 0 to %2.")
                    .arg(text)
                    .arg(kLongestOverdueDays);
            ++chosen;
        } else if (arg == "--due") {
            request.due = true;
            ++chosen;
        } else if (arg == "--within") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand",
                                                   "--within needs a number of days.");
            bool ok = false;
            // Does not add to chosen, as it only narrows --due. Whether --due is there is checked
            // after the loop, so the two may come in either order.
            request.dueWithin = text.toInt(&ok);
            if (!ok || *request.dueWithin < 0 || *request.dueWithin > kLongestOverdueDays)
                return QCoreApplication::translate("ReportCommand",
                                                   "'%1' is not a number of days: give 0 to %2.")
                    .arg(text)
                    .arg(kLongestOverdueDays);
        } else if (arg == "--lost") {
            request.lostKeys = true;
            ++chosen;
        } else if (arg == "--cabinet") {
            request.cabinet = true;
            ++chosen;
        } else if (arg == "--impact") {
            if (!value(text) || text.isEmpty())
                return QCoreApplication::translate("ReportCommand", "--impact needs a key code.");
            request.impact = text;
            ++chosen;
        } else if (arg == "--format") {
            if (!value(text))
                return QCoreApplication::translate("ReportCommand",
                                                   "--format needs file, list or table.");
            if (text == "file")
                request.form = ReportForm::File;
            else if (text == "list")
                request.form = ReportForm::List;
            else if (text == "table")
                request.form = ReportForm::Table;
            else
                return QCoreApplication::translate(
                           "ReportCommand", "'%1' is not a format: give file, list or table.")
                    .arg(text);
            request.formGiven = true;
        } else if (arg == "--dates" || arg == "--no-dates") {
            // Either word sets the same field, so when both are given the last one counts.
            // --returned and --no-returned below work the same way.
            request.issueDates = arg == "--dates";
        } else if (arg == "--returned" || arg == "--no-returned") {
            request.returnedKeys = arg == "--returned";
        } else if (arg == "-o") {
            // A path that is already filled shows that the option came before. This test and the
            // refusal of an empty name just below depend on each other.
            if (!request.outputPath.isEmpty())
                return QCoreApplication::translate("ReportCommand", "-o is given twice.");
            if (!value(request.outputPath) || request.outputPath.isEmpty())
                return QCoreApplication::translate(
                    "ReportCommand", "-o needs a file name, or - for standard output.");
        } else if (arg == "--pdf") {
            if (!request.pdfPath.isEmpty())
                return QCoreApplication::translate("ReportCommand", "--pdf is given twice.");
            if (!value(request.pdfPath) || request.pdfPath.isEmpty())
                return QCoreApplication::translate(
                    "ReportCommand", "--pdf needs a file name, or - for standard output.");
        } else if (request.dir.isEmpty() && !arg.startsWith('-')) {
            // The directory may stand anywhere among the options, as the first word that is
            // neither an option, an option's value nor led by a dash. A second such word finds dir
            // filled and is reported as an unknown option.
            request.dir = arg;
        } else {
            return QCoreApplication::translate("ReportCommand", "Unknown option '%1'.").arg(arg);
        }
    }
    if (request.dir.isEmpty())
        return QCoreApplication::translate("ReportCommand",
                                           "Give the data directory that holds the register.");
    // These checks wait until every word is read, because options may come in any order. None
    // given leaves 0 and two leave 2; only 1 passes, and produce relies on that.
    if (chosen != 1)
        return QCoreApplication::translate(
            "ReportCommand",
            "Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS, --due, "
            "--lost, --cabinet and --impact CODE.");
    if (request.dueWithin && !request.due)
        return QCoreApplication::translate("ReportCommand", "--within goes with --due.");
    // Both outputs on one stream would run the text on behind the PDF's bytes.
    if (request.pdfPath == OutputFile::kStandardOutput &&
        request.outputPath == OutputFile::kStandardOutput)
        return QCoreApplication::translate("ReportCommand",
                                           "--pdf and -o cannot both go to standard output.");
    // The form starts as Table, so --pdf alone passes; only an explicit --format file is refused.
    if (!request.pdfPath.isEmpty() && request.form == ReportForm::File)
        return QCoreApplication::translate(
            "ReportCommand", "The file form has no pages: give --format list or table with --pdf.");
    return {};
}

// Runs the request's report into a sink.
void produce(Database& db, const RegionalDates& dates, const ReportRequest& request,
             const PersonOnDisplay& person, ReportSink& sink, ReportForm form) {
    const QDate today = QDate::currentDate();
    // The order of these tests does not matter, since parse let exactly one choice through. The
    // last branch needs no test of its own: when no other choice is set, report holds a number
    // from 1 to kStandardReportCount. A new kind of report needs a branch here, or it would run as
    // standard report 0.
    if (request.person)
        RunPersonReport(db, dates, person, sink, today);
    else if (request.key)
        RunKeyReport(db, dates, *request.key, sink, today);
    else if (request.overdueDays)
        RunOverdueReport(db, dates, *request.overdueDays, form, sink, today);
    else if (request.due)
        RunDueReport(db, dates, request.dueWithin, form, sink, today);
    else if (request.lostKeys)
        RunLostKeysReport(db, dates, form, sink, today);
    else if (request.cabinet)
        RunCabinetReport(db, dates, form, sink, today);
    else if (request.impact)
        RunImpactReport(db, dates, *request.impact, sink, today);
    else
        RunStandardReport(db, dates,
                          {request.report, form, request.issueDates, request.returnedKeys}, sink,
                          today);
}

}  // namespace

// The number of standard reports is written out here and in parse's messages, so the words have to
// change together with kStandardReportCount.
QString ReportCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "ReportCommand",
        "  brasswick-admin report DIR (--report N | --person ID | --key CODE | --overdue DAYS "
        "|\n"
        "                 --due [--within DAYS] | --lost | --cabinet | --impact CODE)\n"
        "                 [--format file|list|table] [--dates | --no-dates]\n"
        "                 [--returned | --no-returned] [-o FILE] [--pdf FILE]\n"
        "      runs a report on the register in DIR, as the Reports menu does:\n"
        "      --report N     one of the seven standard reports, 1 to 7\n"
        "      --person ID    the report on one person (their PeopleID)\n"
        "      --key CODE     the report on one key\n"
        "      --overdue DAYS the keys still out that were issued more than DAYS days\n"
        "                     ago, oldest first (the menu offers 365)\n"
        "      --due          the keys still out past their due date, the earliest due\n"
        "                     first; with --within DAYS, also those due back within\n"
        "                     DAYS days from today\n"
        "      --lost         the keys lost or stolen, what they open, and who still\n"
        "                     holds a copy\n"
        "      --cabinet      the keys whose copies are counted: cut, out, lost or\n"
        "                     stolen, and in the cabinet\n"
        "      --impact CODE  what losing the key costs: the locks it opens, itself or\n"
        "                     as a master, the keys that open them, and who holds those\n"
        "      --format F     the form for --pdf: table (the default) or list\n"
        "      --dates, --no-dates        include issue dates (default: include)\n"
        "      --returned, --no-returned  include returned keys (default: leave out)\n"
        "      -o FILE        write the file form's text to FILE, not to standard output\n"
        "      --pdf FILE     write the report as the preview shows it to a PDF file;\n"
        "                     standard output then stays empty unless -o is given\n"
        "      FILE may be - for standard output, a device or a pipe, which are\n"
        "      written into; a file is replaced only once it is written whole.\n");
}

// The person or key is looked up before any output is begun, so a mistyped code leaves an existing
// output file as it was. The PDF comes before the text; if the text then fails, the status is 1
// although the PDF has already been written.
int RunReportCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err) {
    ReportRequest request;
    if (const QString problem = parse(args, request); !problem.isEmpty()) {
        err << "brasswick-admin report: " << problem << "\n";
        return 2;
    }
    const auto fail = [&](const QString& problem) {
        err << "brasswick-admin report: " << problem << "\n";
        return 1;
    };
    try {
        auto db = wait.openForReading(RegisterPathIn(request.dir));
        RegionalDates dates;
        dates.ChkDateFmt();
        PersonOnDisplay person;
        // Fills person for produce as well as checking the ID. With any other report the lookup is
        // skipped and person stays at its defaults, which produce then does not use.
        if (request.person && !ReadPerson(*db, *request.person, person))
            return fail(
                QCoreApplication::translate("ReportCommand", "there is no person with the ID %1.")
                    .arg(*request.person));
        // At most one of the two is set, so this makes one query or none: --key K12 gives the list
        // {K12, nothing}. Without the check an unknown code would go on to the report as if it
        // were a key.
        for (const std::optional<QString>& key : {request.key, request.impact})
            if (key && db->scalar("SELECT count(*) FROM Keys WHERE KeyID = ?", {*key}).toInt() == 0)
                return fail(QCoreApplication::translate("ReportCommand", "there is no key '%1'.")
                                .arg(*key));
        QString problem;
        // The outputs below may write to standard output through a device of their own. Whatever
        // this stream still buffers has to go out first, or it would turn up after or inside the
        // report.
        out.flush();
        if (!request.pdfPath.isEmpty()) {
            PrintDocument engine;
            EngineReportSink sink(engine, kReportShade);
            // Handed over as a callback, so the report is laid out while the PDF is being written.
            // It has no failure of its own to tell and returns true; trouble with the register
            // comes as a DbError.
            const auto layOut = [&] {
                produce(*db, dates, request, person, sink, request.form);
                return true;
            };
            if (!WritePdfWhileLayingOut(engine, layOut, request.pdfPath, &problem))
                return fail(QCoreApplication::translate("ReportCommand", "could not write %1: %2")
                                .arg(OutputDisplayName(request.pdfPath), problem));
        }
        // The text goes to -o, or to standard output unless only a PDF was asked for.
        if (request.pdfPath.isEmpty() || !request.outputPath.isEmpty()) {
            // With neither option the text goes to standard output; with --pdf a.pdf alone this
            // block is skipped; with --pdf a.pdf -o b.txt both files are written.
            const QString target =
                request.outputPath.isEmpty() ? OutputFile::kStandardOutput : request.outputPath;
            const bool written = WriteOutputFile(
                target,
                [&](QIODevice& file) {
                    // The writer is asked at the end whether its output went well, and that answer
                    // becomes the callback's result, so a failed write is reported and does not
                    // pass for a finished report.
                    TextReportWriter writer(file);
                    produce(*db, dates, request, person, writer, ReportForm::File);
                    return writer.ok();
                },
                &problem);
            if (!written)
                return fail(QCoreApplication::translate("ReportCommand", "could not write %1: %2")
                                .arg(OutputDisplayName(target), problem));
        }
    } catch (const DbError& e) {
        return fail(wait.explain(e));
    }
    return 0;
}

}  // namespace bw

#include "ReportCommand.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "EngineReport.h"
#include "LostKeysReport.h"
#include "OverdueReport.h"
#include "PdfExport.h"
#include "StandardReports.h"
#include "TextReport.h"

namespace bw {

namespace {

struct ReportRequest {
    QString dir;
    int report = 0;
    std::optional<qint64> person;
    std::optional<QString> key;
    std::optional<int> overdueDays;
    bool lostKeys = false;
    ReportForm form = ReportForm::Table;
    bool formGiven = false;
    bool issueDates = true;
    bool returnedKeys = false;
    QString outputPath;
    QString pdfPath;
};

// Reads the command line; an empty text when it is sound, else what is wrong.
QString parse(const QStringList& args, ReportRequest& request) {
    int chosen = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const auto value = [&](QString& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        QString text;
        if (arg == "--report") {
            if (!value(text))
                return "--report needs a report number from 1 to 7.";
            bool ok = false;
            request.report = text.toInt(&ok);
            if (!ok || request.report < 1 || request.report > kStandardReportCount)
                return QString("'%1' is not a report number: give 1 to 7.").arg(text);
            ++chosen;
        } else if (arg == "--person") {
            if (!value(text))
                return "--person needs a person's ID.";
            bool ok = false;
            request.person = text.toLongLong(&ok);
            if (!ok)
                return QString("'%1' is not a person's ID.").arg(text);
            ++chosen;
        } else if (arg == "--key") {
            if (!value(text))
                return "--key needs a key code.";
            request.key = text;
            ++chosen;
        } else if (arg == "--overdue") {
            if (!value(text))
                return "--overdue needs a number of days.";
            bool ok = false;
            request.overdueDays = text.toInt(&ok);
            if (!ok || *request.overdueDays < 0 || *request.overdueDays > kLongestOverdueDays)
                return QString("'%1' is not a number of days: give 0 to %2.")
                    .arg(text)
                    .arg(kLongestOverdueDays);
            ++chosen;
        } else if (arg == "--lost") {
            request.lostKeys = true;
            ++chosen;
        } else if (arg == "--format") {
            if (!value(text))
                return "--format needs file, list or table.";
            if (text == "file")
                request.form = ReportForm::File;
            else if (text == "list")
                request.form = ReportForm::List;
            else if (text == "table")
                request.form = ReportForm::Table;
            else
                return QString("'%1' is not a format: give file, list or table.").arg(text);
            request.formGiven = true;
        } else if (arg == "--dates" || arg == "--no-dates") {
            request.issueDates = arg == "--dates";
        } else if (arg == "--returned" || arg == "--no-returned") {
            request.returnedKeys = arg == "--returned";
        } else if (arg == "-o") {
            if (!value(request.outputPath))
                return "-o needs a file name.";
        } else if (arg == "--pdf") {
            if (!value(request.pdfPath))
                return "--pdf needs a file name.";
        } else if (request.dir.isEmpty() && !arg.startsWith('-')) {
            request.dir = arg;
        } else {
            return QString("Unknown option '%1'.").arg(arg);
        }
    }
    if (request.dir.isEmpty())
        return "Give the data directory that holds the register.";
    if (chosen != 1)
        return "Give exactly one of --report N, --person ID, --key CODE, --overdue DAYS and "
               "--lost.";
    if (!request.pdfPath.isEmpty() && request.form == ReportForm::File)
        return "The file form has no pages: give --format list or table with --pdf.";
    return {};
}

// Runs the request's report into a sink.
void produce(Database& db, const RegionalDates& dates, const ReportRequest& request,
             const PersonOnDisplay& person, ReportSink& sink, ReportForm form) {
    const QDate today = QDate::currentDate();
    if (request.person)
        RunPersonReport(db, dates, person, sink, today);
    else if (request.key)
        RunKeyReport(db, dates, *request.key, sink, today);
    else if (request.overdueDays)
        RunOverdueReport(db, dates, *request.overdueDays, form, sink, today);
    else if (request.lostKeys)
        RunLostKeysReport(db, dates, form, sink, today);
    else
        RunStandardReport(db, dates,
                          {request.report, form, request.issueDates, request.returnedKeys}, sink,
                          today);
}

}  // namespace

QString ReportCommandUsage() {
    return "  brasswick-admin report DIR (--report N | --person ID | --key CODE | --overdue DAYS "
           "|\n"
           "                 --lost)\n"
           "                 [--format file|list|table] [--dates | --no-dates]\n"
           "                 [--returned | --no-returned] [-o FILE] [--pdf FILE]\n"
           "      runs a report on the register in DIR, as the Reports menu does:\n"
           "      --report N     one of the seven standard reports, 1 to 7\n"
           "      --person ID    the report on one person (their PeopleID)\n"
           "      --key CODE     the report on one key\n"
           "      --overdue DAYS the keys still out that were issued more than DAYS days\n"
           "                     ago, oldest first (the menu offers 365)\n"
           "      --lost         the keys lost or stolen, what they open, and who still\n"
           "                     holds a copy\n"
           "      --format F     the form for --pdf: table (the default) or list\n"
           "      --dates, --no-dates        include issue dates (default: include)\n"
           "      --returned, --no-returned  include returned keys (default: leave out)\n"
           "      -o FILE        write the file form's text to FILE, not to standard output\n"
           "      --pdf FILE     write the report as the preview shows it to a PDF file;\n"
           "                     standard output then stays empty unless -o is given\n";
}

int RunReportCommand(const QStringList& args, QTextStream& out, QTextStream& err) {
    ReportRequest request;
    if (const QString problem = parse(args, request); !problem.isEmpty()) {
        err << "brasswick-admin report: " << problem << "\n";
        return 2;
    }
    try {
        auto db = Database::openReadOnly(QDir(request.dir).filePath("brasswick.mdb"));
        // A copy of the program in the middle of a write holds the register
        // for a moment.
        db->setBusyTimeout(30000);
        RegionalDates dates;
        dates.ChkDateFmt();
        PersonOnDisplay person;
        if (request.person && !ReadPerson(*db, *request.person, person)) {
            err << "brasswick-admin report: there is no person with the ID " << *request.person
                << ".\n";
            return 1;
        }
        if (request.key &&
            db->scalar("SELECT count(*) FROM Keys WHERE KeyID = ?", {*request.key}).toInt() == 0) {
            err << "brasswick-admin report: there is no key '" << *request.key << "'.\n";
            return 1;
        }
        if (!request.pdfPath.isEmpty()) {
            VSPrinter engine;
            EngineReportSink sink(engine, QColor(200, 200, 200));
            produce(*db, dates, request, person, sink, request.form);
            QString error;
            if (!WritePdf(engine, request.pdfPath, "Brasswick report", &error)) {
                err << "brasswick-admin report: could not write " << request.pdfPath << ": "
                    << error << "\n";
                return 1;
            }
        }
        if (request.pdfPath.isEmpty() || !request.outputPath.isEmpty()) {
            if (request.outputPath.isEmpty()) {
                // Straight to standard output, line by line, whatever the size.
                out.flush();
                QFile standardOutput;
                standardOutput.open(stdout, QIODevice::WriteOnly);
                TextReportWriter writer(standardOutput);
                produce(*db, dates, request, person, writer, ReportForm::File);
                return writer.ok() && standardOutput.flush() ? 0 : 1;
            }
            QSaveFile file(request.outputPath);
            bool written = file.open(QIODevice::WriteOnly);
            if (written) {
                TextReportWriter writer(file);
                produce(*db, dates, request, person, writer, ReportForm::File);
                written = writer.ok() && file.commit();
            }
            if (!written) {
                file.cancelWriting();
                err << "brasswick-admin report: could not write " << request.outputPath << ": "
                    << file.errorString() << "\n";
                return 1;
            }
        }
    } catch (const DbError& e) {
        err << "brasswick-admin report: " << e.text() << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

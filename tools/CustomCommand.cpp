/*
 * Runs one saved report design against a register and delivers the result as a file or on standard
 * output. The words are parsed into a CustomRequest, the design is read against the report
 * catalogue of the same directory, and a query is built from the two; openForReading comes after
 * all of that. The design's own output kind then picks the path: pages laid out into a PDF, or a
 * table written through writeTable. Exit status 2 means the words were wrong, 1 that a later step
 * failed or a PDF had no rows, 0 the rest.
 */
#include "CustomCommand.h"

#include <QColor>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "AppIdentity.h"
#include "CustomReport.h"
#include "DataFolder.h"
#include "Database.h"
#include "EngineReport.h"
#include "OutputFile.h"
#include "PdfExport.h"

namespace bw {

namespace {

// What the words asked for. An empty outputPath means that -o was not given, which parse() and
// RunCustomCommand() both test for.
struct CustomRequest {
    QString dir;
    QString designPath;
    QString outputPath;
};

QString parse(const QStringList& args, CustomRequest& request) {
    QStringList words;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "-o") {
            if (!request.outputPath.isEmpty())
                return QCoreApplication::translate("CustomCommand", "-o is given twice.");
            // An empty name is refused because an empty outputPath already stands for "no -o".
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return QCoreApplication::translate(
                    "CustomCommand", "-o needs a file name, or - for standard output.");
            // Steps over the value, so it is never looked at as an option: "-o -" stores "-".
            request.outputPath = args[++i];
        } else if (args[i].startsWith('-') && args[i] != "-") {
            return QCoreApplication::translate("CustomCommand", "Unknown option '%1'.")
                .arg(args[i]);
        } else {
            words << args[i];
        }
    }
    if (words.size() != 2)
        return QCoreApplication::translate(
            "CustomCommand",
            "Give the data directory that holds the register and the report file.");
    request.dir = words[0];
    request.designPath = words[1];
    return {};
}

// The design in a report file, over the catalogue of the data directory.
std::optional<ReportDesign> readDesign(const CustomRequest& request, const QLocale& locale,
                                       ReportCatalogue& catalogue, QString& problem) {
    // Each return of nullopt below sets `problem` first, so the caller can print it as it is.
    QFile file(request.designPath);
    if (!file.open(QIODevice::ReadOnly)) {
        problem = QCoreApplication::translate("CustomCommand", "cannot read %1: %2")
                      .arg(request.designPath, file.errorString());
        return std::nullopt;
    }
    // The read further down is capped at the same limit, so a file that grows after this test, or
    // one that reports no size, still cannot fill the memory.
    if (file.size() > ReportFileReader::kLargestFile) {
        problem =
            QCoreApplication::translate("CustomCommand", "%1 is too large to be a report file.")
                .arg(request.designPath);
        return std::nullopt;
    }
    const QString cataloguePath = CataloguePath(request.dir);
    if (!QFileInfo::exists(cataloguePath)) {
        problem = QCoreApplication::translate("CustomCommand", "there is no report catalogue %1.")
                      .arg(cataloguePath);
        return std::nullopt;
    }
    // The reader calls back with the kind it needs, so the matching part of the catalogue is
    // fetched while the design is being read.
    const ReportFileReader reader(
        [&](const QString& kind) { return ReadCatalogue(cataloguePath, kind); }, locale);
    ReportDesign design;
    // Drops whatever kind a new ReportDesign starts with, so a kind found after the read came from
    // the file.
    design.kind.clear();
    if (!reader.read(file.read(ReportFileReader::kLargestFile), design, catalogue)) {
        problem =
            QCoreApplication::translate(
                "CustomCommand", "%1 does not appear to be a valid report file for this program.")
                .arg(request.designPath);
        return std::nullopt;
    }
    return design;
}

// Text or HTML, to a file written whole or to standard output as it goes.
bool writeTable(Database& db, const ReportDesign& design, const CustomQuery& query,
                const CustomReportContext& context, const QString& path, qint64& found,
                QString& problem) {
    const QString target = path.isEmpty() ? OutputFile::kStandardOutput : path;
    const bool written = WriteOutputFile(
        target,
        [&](QIODevice& out) {
            // The caller has dealt with ScreenPrinter, so what is not a text file here is a web
            // table. The row count leaves through `found`.
            found = design.output == ReportOutput::TextFile
                        ? RunCustomText(db, design, query, context, out)
                        : RunCustomHtml(db, design, query, context, out);
            // No rows is not a failed write: the caller looks at `found` for that.
            return true;
        },
        &problem);
    // The new message is put together before it replaces `problem`, so the reason it quotes is
    // still there.
    if (!written)
        problem = QCoreApplication::translate("CustomCommand", "could not write %1: %2")
                      .arg(OutputDisplayName(target), problem);
    return written;
}

}  // namespace

QString CustomCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "CustomCommand",
        "  brasswick-admin custom DIR DESIGN.rpt [-o FILE]\n"
        "      runs a saved custom report design on the register in DIR, as\n"
        "      \"Generate Report\" does, to the design's own output:\n"
        "      Text File, Web Table  the tab-separated text or the HTML table, to FILE\n"
        "                            or, without -o, to standard output\n"
        "      Screen/Printer        the pages as a PDF file, to FILE (-o is needed)\n"
        "      When no row matches, the text or HTML is still written; a PDF is not,\n"
        "      and the exit status is 1.\n");
}

int RunCustomCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err) {
    CustomRequest request;
    if (const QString problem = parse(args, request); !problem.isEmpty()) {
        err << "brasswick-admin custom: " << problem << "\n";
        return 2;
    }
    const auto fail = [&](const QString& problem) {
        err << "brasswick-admin custom: " << problem << "\n";
        return 1;
    };
    // Looked up in the "CustomReport" context, not this command's own. It is used for both kinds
    // of output below, each of which adds its own ending.
    const QString noRecords = QCoreApplication::translate("CustomReport", kNoRecordsMessage);
    try {
        const QString registerPath = RegisterPathIn(request.dir);
        if (!HoldsRegister(request.dir))
            return fail(QCoreApplication::translate("CustomCommand", "there is no register %1.")
                            .arg(registerPath));
        // The one locale serves both reading the design and building the query, and the same dates
        // go on to the report.
        RegionalDates dates;
        dates.ChkDateFmt();
        ReportCatalogue catalogue;
        QString problem;
        const std::optional<ReportDesign> design =
            readDesign(request, dates.locale(), catalogue, problem);
        if (!design)
            return fail(problem);
        const std::optional<CustomQuery> query =
            BuildCustomQuery(*design, catalogue, dates.locale(), &problem);
        if (!query)
            return fail(problem);
        // Settled before the register is opened, so a request that cannot be met does not first
        // wait for a lock.
        if (design->output == ReportOutput::ScreenPrinter && request.outputPath.isEmpty())
            return fail(QCoreApplication::translate(
                "CustomCommand",
                "this report goes to the screen or printer: give -o FILE for its PDF."));

        auto db = wait.openForReading(registerPath);
        const CustomReportContext context{dates, QDate::currentDate(), kWebsite};
        qint64 found = 0;
        if (design->output == ReportOutput::ScreenPrinter) {
            PrintDocument engine;
            EngineReportSink pages(engine, kReportShade, int(design->orientation));
            // Leaves the row count in `found` for the tests after the call, and returns false when
            // no row matched.
            const auto layOut = [&] {
                found = RunCustomPages(*db, *design, *query, context, pages);
                return found > 0;
            };
            const bool written =
                WritePdfWhileLayingOut(engine, layOut, request.outputPath, &problem);
            // Tested ahead of `written`, so an empty report gets its own message instead of the
            // one about writing.
            if (found == 0)
                //: %1 says that no row matched the report
                return fail(QCoreApplication::translate("CustomCommand", "%1; no PDF was written.")
                                .arg(noRecords));
            if (!written)
                return fail(QCoreApplication::translate("CustomCommand", "could not write %1: %2")
                                .arg(OutputDisplayName(request.outputPath), problem));
            return 0;
        }
        // Text still held in `out` has to leave before the table is written through another
        // device, or the two could come out in the wrong order.
        out.flush();
        if (!writeTable(*db, *design, *query, context, request.outputPath, found, problem))
            return fail(problem);
        // Goes to `err`, which keeps it out of a table on standard output. The status stays 0,
        // unlike for a PDF without rows.
        if (found == 0)
            err << "brasswick-admin custom: " << noRecords << ".\n";
    } catch (const DbError& e) {
        return fail(wait.explain(e));
    }
    return 0;
}

}  // namespace bw

/*
 * Reads a register's summary figures and prints them on standard output as text or CSV. The
 * figures are complete in memory before the first byte goes out, so a lock met midway leads to a
 * fresh read, not to half a report. Exit status 2 means wrong words, 1 a register that could not
 * be read or output that failed.
 */
#include "OverviewCommand.h"

#include <QCoreApplication>
#include <QLocale>

#include "Csv.h"
#include "DataFolder.h"
#include "OfficeOverview.h"
#include "OutputFile.h"

namespace bw {

namespace {

struct OverviewRequest {
    QString dir;
    bool csv = false;
};

// Empty when the request is sound; otherwise what is wrong with it.
QString parseOverview(const QStringList& args, OverviewRequest& request) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--format") {
            // A missing value becomes an empty string, which the next test refuses like a wrong
            // word.
            const QString format = i + 1 < args.size() ? args[++i] : QString();
            if (format != "text" && format != "csv")
                return QCoreApplication::translate("OverviewCommand",
                                                   "--format needs text or csv.");
            request.csv = format == "csv";
        } else if (request.dir.isEmpty() && !arg.startsWith('-')) {
            // Only the first plain word gets here; a second one is refused below as unknown.
            request.dir = arg;
        } else {
            return QCoreApplication::translate("OverviewCommand", "Unknown option '%1'.").arg(arg);
        }
    }
    if (request.dir.isEmpty())
        return QCoreApplication::translate("OverviewCommand",
                                           "Give the data directory that holds the register.");
    return {};
}

}  // namespace

QString OverviewCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "OverviewCommand",
        "  brasswick-admin overview DIR [--format text|csv]\n"
        "      the key office at a glance: keys out, overdue, lost or stolen this\n"
        "      year, people holding keys, keys issued and returned in each of the\n"
        "      last 12 months with the keys out at each month's end, and the 10 keys\n"
        "      most often issued in them; csv gives one table (Figure,Of,Value)\n");
}

int RunOverviewCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                       QTextStream& err) {
    OverviewRequest request;
    if (const QString problem = parseOverview(args, request); !problem.isEmpty()) {
        err << "brasswick-admin overview: " << problem << "\n";
        return 2;
    }
    OfficeOverview overview;
    try {
        auto db = wait.openForReading(RegisterPathIn(request.dir));
        // Run again whole after a lock; the assignment replaces the figures, so nothing of an
        // earlier attempt remains.
        wait.run([&] { overview = ReadOfficeOverview(*db, QDate::currentDate()); });
    } catch (const DbError& e) {
        err << "brasswick-admin overview: " << wait.explain(e) << "\n";
        return 1;
    }
    // Both forms end up as bytes, so the size compared below is a byte count.
    const QByteArray bytes = request.csv ? WriteCsv(OverviewTable(overview))
                                         : OverviewText(overview, QLocale()).toUtf8();
    out.flush();
    QString problem;
    // A short write counts as a failure, too.
    if (!WriteOutputFile(
            OutputFile::kStandardOutput,
            [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, &problem)) {
        err << "brasswick-admin overview: " << problem << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

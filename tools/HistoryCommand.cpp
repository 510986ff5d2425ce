/*
 * Writes the recorded changes of a register as text lines or CSV. The words are parsed into a
 * HistoryRequest, whose filter goes straight to ReadHistory, and historyBytes turns the entries
 * into one block of bytes. Reading is finished before writing starts: the whole read can therefore
 * be repeated when a lock gets in the way, and a failed read leaves the output file untouched.
 */
#include "HistoryCommand.h"

#include <QCoreApplication>

#include "Csv.h"
#include "DataFolder.h"
#include "HistoryReport.h"
#include "OutputFile.h"

namespace bw {

namespace {

// The optional fields of filter double as the record of which options were given, and an empty
// output means standard output.
struct HistoryRequest {
    QString dir;
    HistoryFilter filter;
    bool csv = false;
    QString output;
};

// The length test is needed because Qt's ISO parsing accepts a date followed by other text:
// "2024-03-05T10:00" has 16 characters and is refused here. A day that does not exist, such as
// 2024-02-30, fails isValid().
std::optional<QDate> isoDate(const QString& text) {
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() && text.size() == 10 ? std::optional<QDate>(date) : std::nullopt;
}

// Empty when the request is sound; otherwise what is wrong with it.
QString parseHistory(const QStringList& args, HistoryRequest& request) {
    // The folder has to be the first word, because the loop below takes the remaining words
    // strictly in pairs of option and value.
    if (args.isEmpty() || args[0].startsWith('-'))
        return QCoreApplication::translate("HistoryCommand", "give the register's folder.");
    request.dir = args[0];
    bool formatGiven = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Each option here takes a value, so one test serves them all. A stray last word is also
        // reported as needing a value.
        if (i + 1 >= args.size())
            return QCoreApplication::translate("HistoryCommand", "%1 needs a value.").arg(arg);
        const QString& value = args[++i];
        // Tests both directions, so the pair is refused whichever of the two comes first.
        if ((arg == "--person" && request.filter.keyId) ||
            (arg == "--key" && request.filter.peopleId))
            return QCoreApplication::translate("HistoryCommand",
                                               "give --person or --key, not both.");
        // The test that peopleId is still unset sends a second --person on to the last branch,
        // which reports it as given twice. The other options work the same way.
        if (arg == "--person" && !request.filter.peopleId) {
            bool ok = false;
            request.filter.peopleId = value.toLongLong(&ok);
            // The field is already set when this runs, with 0 if the text was no number, so the
            // request must not be used after an error.
            if (!ok || *request.filter.peopleId <= 0)
                return QCoreApplication::translate(
                           "HistoryCommand",
                           "--person needs a person's ID, a whole number; '%1' is not one.")
                    .arg(value);
        } else if (arg == "--key" && !request.filter.keyId) {
            request.filter.keyId = value;
        } else if (arg == "--since" && !request.filter.since) {
            request.filter.since = isoDate(value);
            if (!request.filter.since)
                return QCoreApplication::translate(
                           "HistoryCommand", "--since needs a date as YYYY-MM-DD; '%1' is not one.")
                    .arg(value);
        } else if (arg == "--until" && !request.filter.until) {
            request.filter.until = isoDate(value);
            if (!request.filter.until)
                return QCoreApplication::translate(
                           "HistoryCommand", "--until needs a date as YYYY-MM-DD; '%1' is not one.")
                    .arg(value);
        } else if (arg == "--format" && !formatGiven && (value == "text" || value == "csv")) {
            // A flag of its own is needed: csv is false both when no format was given and after
            // "--format text", so it could not reveal a repeat.
            formatGiven = true;
            request.csv = value == "csv";
        } else if ((arg == "-o" || arg == "--output") && request.output.isEmpty() &&
                   !value.isEmpty()) {
            // Reached only with a non-empty value, so an empty output keeps meaning that the
            // option has not been seen.
            request.output = value;
        } else {
            return QCoreApplication::translate("HistoryCommand",
                                               "'%1 %2' is not understood (or is given twice).")
                .arg(arg, value);
        }
    }
    return {};
}

// Builds the complete output in memory. The text form goes back to the database for names, so this
// function belongs inside the retried work; the CSV form needs only the entries.
QByteArray historyBytes(Database& db, const QList<HistoryEntry>& entries, bool csv) {
    if (csv) {
        QList<QStringList> rows{HistoryCsvHeadings()};
        for (const HistoryEntry& entry : entries)
            rows.append(HistoryCsvRow(entry));
        return WriteCsv(rows);
    }
    QByteArray text;
    const RegionalDates dates;
    // Text lines end in CR LF on every platform, added here as bytes.
    for (const QString& line : HistoryTextLines(entries, HistoryNames::Read(db, entries), dates))
        text += line.toUtf8() + "\r\n";
    return text;
}

}  // namespace

QString HistoryCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "HistoryCommand",
        "  brasswick-admin history DIR [--person ID | --key CODE] [--since DATE]\n"
        "                 [--until DATE] [--format text|csv] [-o FILE]\n"
        "      every change to the register, oldest first: when (UTC), who, which\n"
        "      desk, whom or which key, and what changed, told in a sentence\n"
        "      --person ID    only the changes about this person (their PeopleID)\n"
        "      --key CODE     only the changes about this key\n"
        "      --since DATE, --until DATE\n"
        "                     only the changes from, or up to, this day (YYYY-MM-DD, UTC)\n"
        "      --format F     text, a line per change (the default), or csv with the\n"
        "                     stored values before and after as JSON\n"
        "      -o FILE        write to FILE (- for standard output, a device or a pipe)\n");
}

// Exit status 2 means that the words were wrong and 1 that reading or writing failed. A history
// without entries still gives 0.
int RunHistoryCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                      QTextStream& err) {
    HistoryRequest request;
    if (const QString problem = parseHistory(args, request); !problem.isEmpty()) {
        err << "brasswick-admin history: " << problem << "\n";
        return 2;
    }
    QByteArray bytes;
    try {
        auto db = wait.openForReading(RegisterPathIn(request.dir));
        // A lock met in ReadHistory or while reading names starts both again. Assigning to bytes,
        // not appending, keeps a repeated attempt from leaving lines twice.
        wait.run([&] { bytes = historyBytes(*db, ReadHistory(*db, request.filter), request.csv); });
    } catch (const DbError& e) {
        err << "brasswick-admin history: " << wait.explain(e) << "\n";
        return 1;
    }
    // Empties the text stream's buffer first, because the bytes may reach the same standard output
    // through another device.
    out.flush();
    const QString target = request.output.isEmpty() ? OutputFile::kStandardOutput : request.output;
    QString problem;
    // A short write counts as a failure, as does the -1 of an error. With no bytes to write, 0
    // equals 0 and the write succeeds.
    if (!WriteOutputFile(
            target, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, &problem)) {
        err << "brasswick-admin history: "
            << QCoreApplication::translate("HistoryCommand", "could not write %1: %2")
                   .arg(OutputDisplayName(target), problem)
            << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

/*
 * Brings people or keys into the register from a CSV file, and writes people, keys or assignments
 * out as CSV. An import settles its columns before it touches the register, from --columns or from
 * the names in the first row, then plans and adds row by row inside one transaction and reports
 * the rows left out once that has ended. An export builds the whole CSV in memory before it opens
 * its target. A wrong command line gives status 2, as does a column the file does not have; other
 * failures give 1.
 */
#include "TransferCommand.h"

#include <malloc.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "CsvExport.h"
#include "CsvImport.h"
#include "DataFolder.h"
#include "OutputFile.h"

namespace bw {

namespace {

// An empty file means that neither --people nor --keys was given. Absent columns mean that the
// file's first row decides; a set value also carries whether that row is to be skipped.
struct ImportRequest {
    QString dir;
    ImportKind kind = ImportKind::People;
    QString file;
    std::optional<ImportColumns> columns;
    bool duplicates = false;
};

// "2,1,0": the file's column (from 1) for each field, 0 for none.
// A list may leave out the fields at its end that are optional (a person's
// e-mail address), as lists written before there was such a field do.
bool readColumns(const QString& text, qsizetype required, qsizetype fields,
                 ImportColumns& columns) {
    // Splitting gives at least one piece even for an empty text, and a piece that is no number is
    // refused below. With four fields of which three are required, lists of three or four numbers
    // pass.
    const QStringList numbers = text.split(u',');
    if (numbers.size() < required || numbers.size() > fields)
        return false;
    for (const QString& number : numbers) {
        bool ok = false;
        const int column = number.trimmed().toInt(&ok);
        if (!ok || column < 0)
            return false;
        // Turns the user's count from 1 into an index from 0, and 0 for "none" into -1: "2,1,0"
        // becomes 1, 0, -1.
        columns.columns.append(column - 1);
    }
    // Fields left off the end become "none", so a list that passes has one entry per field:
    // "2,1,0" for four fields ends as 1, 0, -1, -1.
    while (columns.columns.size() < fields)
        columns.columns.append(-1);
    return true;
}

// Empty when the request is sound; otherwise what is wrong with it. Unlike in an export, the first
// word is taken as the folder whatever it looks like; the options after it may come in any order.
QString parseImport(const QStringList& args, ImportRequest& request) {
    if (args.isEmpty())
        return QCoreApplication::translate("TransferCommand", "give the register's folder.");
    request.dir = args[0];
    bool header = false;
    // Kept as text until all words are read. How many numbers it needs depends on the kind, and
    // --people or --keys may come after --columns.
    QString columnText;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // Holds only until a file is set, so a second --people or --keys falls through to the last
        // branch and is reported as not understood.
        if ((arg == "--people" || arg == "--keys") && request.file.isEmpty()) {
            if (i + 1 >= args.size())
                return QCoreApplication::translate("TransferCommand", "%1 needs a CSV file.")
                    .arg(arg);
            request.kind = arg == "--people" ? ImportKind::People : ImportKind::Keys;
            request.file = args[++i];
        } else if (arg == "--columns") {
            if (i + 1 >= args.size())
                return QCoreApplication::translate(
                    "TransferCommand", "--columns needs a list of column numbers, such as 2,1,3.");
            columnText = args[++i];
        } else if (arg == "--header") {
            header = true;
        } else if (arg == "--duplicates") {
            request.duplicates = true;
        } else {
            return QCoreApplication::translate("TransferCommand", "'%1' is not understood.")
                .arg(arg);
        }
    }
    if (request.file.isEmpty())
        return QCoreApplication::translate("TransferCommand", "give --people FILE or --keys FILE.");
    if (!columnText.isEmpty()) {
        ImportColumns columns;
        columns.headerRow = header;
        const qsizetype fields = ImportFieldNames(request.kind).size();
        const bool people = request.kind == ImportKind::People;
        // For people the last field, the e-mail address, may be left out of the list; for keys
        // each field needs a number.
        if (!readColumns(columnText, people ? fields - 1 : fields, fields, columns))
            return people ? QCoreApplication::translate(
                                "TransferCommand",
                                "--columns needs 3 column numbers from 1, or 0 for none, and a "
                                "fourth for the e-mail address if the file has one, such as "
                                "2,1,0 or 2,1,0,3.")
                          : QCoreApplication::translate(
                                "TransferCommand",
                                "--columns needs %1 column numbers from 1, or 0 for none, such as "
                                "%2.")
                                .arg(fields)
                                .arg("1,2");
        request.columns = columns;
    } else if (header) {
        return QCoreApplication::translate(
            "TransferCommand",
            "--header goes with --columns; without them the columns are taken from the "
            "first row's names.");
    }
    return {};
}

// A column chosen on the command line that no row of the file has.
QString columnsBeyondFile(const ImportColumns& columns, qsizetype width) {
    // The entries count from 0, so in a file of three columns 2 is the last that fits and 3 is
    // refused; adding 1 gives back the number the user typed. An entry of -1, for no column,
    // always passes. A single column has a sentence of its own because %n without a translation
    // puts in the number but leaves "columns" as it is.
    for (const int column : columns.columns)
        if (column >= width)
            return width == 1 ? QCoreApplication::translate(
                                    "TransferCommand",
                                    "--columns names column %1, but the file has only %2 column.")
                                    .arg(column + 1)
                                    .arg(width)
                              : QCoreApplication::translate(
                                    "TransferCommand",
                                    "--columns names column %1, but the file has only %n columns.",
                                    nullptr, int(width))
                                    .arg(column + 1);
    return {};
}

// All four values go in with one arg call. Filled in one after another, a "%3" inside a file name
// or a heading would be taken for a placeholder.
QString unknownHeadingsMessage(const ImportRequest& request, const QStringList& firstRow) {
    const bool people = request.kind == ImportKind::People;
    //: %1 is the file, %2 its first row's cells; the lines after it list the
    //: names known, then %3 is an example such as 2,1,0
    return QCoreApplication::translate(
               "TransferCommand",
               "the first row of %1 looks like column names (%2), but none of them is a name "
               "the import knows. It knows:\n%4\nName the file's column for each field with "
               "--columns (such as %3), and add --header to leave out the first row.")
        .arg(request.file, firstRow.join("; "), people ? "2,1,0" : "1,2",
             "  " + KnownHeadingsText(request.kind).join("\n  "));
}

// What the tool says of the CSV file it wrote.
QString wroteMessage(ExportKind kind) {
    // There is no default branch, so the compiler can point out a kind added later; Assignments
    // leaves the switch for the return below it. The text comes back with %1 still open, for the
    // caller to fill with the file's name.
    switch (kind) {
        case ExportKind::People:
            return QCoreApplication::translate("TransferCommand", "Wrote the people to %1");
        case ExportKind::Keys:
            return QCoreApplication::translate("TransferCommand", "Wrote the keys to %1");
        case ExportKind::Assignments:
            break;
    }
    return QCoreApplication::translate("TransferCommand", "Wrote the assignments to %1");
}

// Empty cells would leave double spaces and a quoted cell may hold a line break; simplified turns
// each run of white space into one space, so the note about a row stays on one line.
QString rowName(const ImportRow& row) {
    return row.values().join(u' ').simplified();
}

}  // namespace

QString TransferCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "TransferCommand",
        "  brasswick-admin import DIR (--people FILE | --keys FILE) [options]\n"
        "                                           add people, or keys and what they open,\n"
        "                                           from a CSV file in one transaction\n"
        "      --columns LIST the file's column for each field, counted from 1, 0 for\n"
        "                     none: first name, last name, comments and, if the file\n"
        "                     has it, e-mail address (such as 2,1,0 or 2,1,0,3),\n"
        "                     or key code, opens (such as 1,2); by default the first\n"
        "                     row's names choose them\n"
        "      --header       with --columns: the first row holds names, not data\n"
        "      --duplicates   also add people whose names are in the register already\n"
        "  brasswick-admin export DIR (--people | --keys | --assignments) [-o FILE]\n"
        "                                           write them as CSV (UTF-8, RFC 4180) to\n"
        "                                           FILE (- for standard output, a device\n"
        "                                           or a pipe) or to standard output\n");
}

// The file is read and checked before the register is opened, so a faulty file or a wrong column
// costs no lock. Rows left out do not count as a failure: the status is 0 once the transaction has
// gone through.
int RunImportCommandLine(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err) {
    ImportRequest request;
    if (const QString problem = parseImport(args, request); !problem.isEmpty()) {
        err << "brasswick-admin import: " << problem << "\n";
        return 2;
    }
    // A file of any size: read through once to check it, then row by row as
    // each is planned and added; no table of its rows is kept.
    const ImportText file = ReadImportText(request.file);
    // When the file could not be read there is nothing to scan, and its error is carried over into
    // an empty scan so that the one test below covers both cases.
    const ImportScan scan = file.error.isEmpty() ? ScanImportText(file, request.file)
                                                 : ImportScan{{}, 0, 0, file.error};
    if (!scan.error.isEmpty()) {
        err << "brasswick-admin import: " << scan.error << "\n";
        return 1;
    }
    if (request.columns) {
        // This can be checked only now that the file's width is known, but the mistake is in the
        // command line, hence status 2.
        if (const QString problem = columnsBeyondFile(*request.columns, scan.width);
            !problem.isEmpty()) {
            err << "brasswick-admin import: " << problem << "\n";
            return 2;
        }
    }
    // value_or works out its argument even when it is not used, so the guess is made in either
    // case but counts only without --columns.
    const ImportColumns columns =
        request.columns.value_or(GuessImportColumns(request.kind, scan.firstRow));
    // Stored as data, such a row would become a person or a key.
    if (columns.unknownHeadings) {
        err << "brasswick-admin import: " << unknownHeadingsMessage(request, scan.firstRow) << "\n";
        return 1;
    }
    // Each row frees what it used at the top of the heap; handed back to the
    // system every time, the same memory was asked for again a million times
    // (a third of a large import went on that). This short-lived process
    // keeps it for the next row instead.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Blocks below 32 MiB (32 << 20 bytes) now come from the heap, where the setting above lets up
    // to 256 MiB lie free at the top. Larger blocks are mapped one by one and go back to the
    // system when freed.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    QStringList leftOut;
    ImportResult result;
    try {
        // The plan and the rows it adds in one transaction, taken again whole
        // while another copy holds the register.
        wait.run([&] {
            // Every attempt reads the file from its first row, so notes from an attempt that was
            // broken off have to go, or they would be printed twice.
            leftOut.clear();
            auto db = Database::open(RegisterPathIn(request.dir));
            db->transaction([&] {
                // Planner, writer and reader are made anew inside the transaction, so a repeated
                // attempt carries over nothing from rows that were rolled back. Moved outside, the
                // reader would go on from where the last attempt stopped.
                ImportPlanner planner(*db, request.kind, columns);
                ImportWriter writer(*db, request.kind);
                CsvReader reader(file.text);
                QStringList fields;
                int line = 0;
                for (bool first = true; reader.next(fields, line); first = false) {
                    // The header row is passed over before it is planned, so it is neither added
                    // nor listed as left out. The continue still runs the loop's last part, which
                    // clears first.
                    if (first && columns.headerRow)
                        continue;
                    ImportRow row = planner.plan(fields, line);
                    // --duplicates ticks only rows marked as duplicates, and RowCanBeChosen still
                    // has the last word on each. A bad row stays out whatever the options say.
                    if (row.status == RowStatus::Duplicate && request.duplicates)
                        row.chosen = RowCanBeChosen(request.kind, row);
                    // A row that was taken needs no note. One that was refused is listed below
                    // with its line: as not imported if it is bad, otherwise as a skipped
                    // duplicate.
                    if (writer.add(row))
                        continue;
                    leftOut << (row.status == RowStatus::Bad
                                    ? QCoreApplication::translate("TransferCommand",
                                                                  "line %1: not imported: %2")
                                          .arg(row.line)
                                          .arg(row.reason)
                                    //: %2 is the row's values, %3 why it is a duplicate
                                    : QCoreApplication::translate(
                                          "TransferCommand", "line %1: skipped, %2: duplicate: %3")
                                          .arg(row.line)
                                          .arg(rowName(row), row.reason));
                }
                // Comes after the last row and still inside the transaction, so what it does is
                // kept or undone together with the rows.
                result = writer.finish();
            });
        });
    } catch (const DbError& e) {
        err << "brasswick-admin import: " << wait.explain(e) << "\n";
        return 1;
    }
    // Printed only once the transaction has ended, so a failed import lists no skipped rows as if
    // the others had gone in.
    for (const QString& note : std::as_const(leftOut))
        out << note << "\n";
    out << ImportResultText(request.kind, result) << "\n";
    return 0;
}

// Only the first word can be the folder, and only if it does not start with a dash; a bare word
// later on is not understood.
int RunExportCommandLine(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err) {
    std::optional<ExportKind> kind;
    QString dir;
    QString output;
    const auto wrong = [&](const QString& problem) {
        err << "brasswick-admin export: " << problem << "\n";
        return 2;
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        // A kind is accepted while none is set, so in "--people --keys" the second is reported as
        // not understood. An -o with no word or an empty one after it ends in the same branch.
        if (i == 0 && !arg.startsWith("-"))
            dir = arg;
        else if (arg == "--people" && !kind)
            kind = ExportKind::People;
        else if (arg == "--keys" && !kind)
            kind = ExportKind::Keys;
        else if (arg == "--assignments" && !kind)
            kind = ExportKind::Assignments;
        else if ((arg == "-o" || arg == "--output") && !output.isEmpty())
            return wrong(
                QCoreApplication::translate("TransferCommand", "%1 is given twice.").arg(arg));
        else if ((arg == "-o" || arg == "--output") && i + 1 < args.size() &&
                 !args[i + 1].isEmpty())
            output = args[++i];
        else
            return wrong(
                QCoreApplication::translate("TransferCommand", "'%1' is not understood.").arg(arg));
    }
    if (dir.isEmpty() || !kind)
        return wrong(QCoreApplication::translate(
            "TransferCommand",
            "give the register's folder and one of --people, --keys or --assignments."));
    const QString target = output.isEmpty() ? OutputFile::kStandardOutput : output;
    // Declared outside the try block so that the database is out of scope before writing starts.
    // As the CSV is complete by then, an error while reading leaves an existing target as it was.
    QByteArray bytes;
    try {
        auto db = wait.openForReading(RegisterPathIn(dir));
        bytes = ExportCsv(*db, *kind);
    } catch (const DbError& e) {
        err << "brasswick-admin export: " << wait.explain(e) << "\n";
        return 1;
    }
    // The CSV may go to standard output past this stream's buffer, so anything waiting in it has
    // to go out first.
    out.flush();
    QString problem;
    // write returns the number of bytes taken, or -1 on an error, so a short write counts as a
    // failure too.
    if (!WriteOutputFile(
            target, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, &problem)) {
        err << "brasswick-admin export: "
            << QCoreApplication::translate("TransferCommand", "could not write %1: %2")
                   .arg(OutputDisplayName(target), problem)
            << "\n";
        return 1;
    }
    // Said only where it cannot end up inside the CSV itself.
    if (QFileInfo(target).isFile() && !target.startsWith("/dev/") && !target.startsWith("/proc/"))
        out << wroteMessage(*kind).arg(target) << "\n";
    return 0;
}

}  // namespace bw

/*
 * Prints key tags for chosen keys, or for every key in the register, to a PDF. parseTags turns the
 * words into a TagsRequest, RunTagsCommand gathers the codes from the register into a list, and
 * WriteKeyTagsPdf gets that list once the database is out of scope. A wrong command line ends with
 * status 2; a code that is not found, an empty register, a database error or a failed PDF ends
 * with 1.
 */
#include "TagsCommand.h"

#include <QCoreApplication>

#include "DataFolder.h"
#include "KeyTags.h"

namespace bw {

namespace {

struct TagsRequest {
    QString dir;
    QString pdfPath;
    QStringList keys;  // empty: every key
    TagBarcode barcode = TagBarcode::Code128;
    // Borrowed from the shared list of sheets, never owned, and not null in a request that
    // parseTags accepted. The default is whichever sheet comes first, so reordering that list
    // changes what is printed without --sheet.
    const LabelSheet* sheet = &LabelSheets().first();
};

// Serves both the help text and the error for --sheet, so a sheet added to the list shows up in
// both.
QString sheetIds() {
    QStringList ids;
    for (const LabelSheet& sheet : LabelSheets())
        ids << sheet.id;
    return ids.join(", ");
}

// Empty when the request is sound; otherwise what is wrong with it.
QString parseTags(const QStringList& args, TagsRequest& request) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "--pdf") {
            if (!hasValue || args[i + 1].isEmpty())
                return QCoreApplication::translate(
                    "TagsCommand", "--pdf needs a file name, or - for standard output.");
            request.pdfPath = args[++i];
        } else if (arg == "--keys") {
            if (!hasValue)
                return QCoreApplication::translate("TagsCommand",
                                                   "--keys needs key codes, separated by commas.");
            // A repeated --keys adds to the list, and a code named twice stays in it twice. Empty
            // pieces are dropped before trimming: "K1,,K2" gives K1 and K2, and the blank in "K1,
            // K2" is taken off afterwards.
            for (const QString& code : args[++i].split(',', Qt::SkipEmptyParts))
                request.keys << code.trimmed();
        } else if (arg == "--barcode") {
            // A missing value becomes an empty word, which matches neither kind and so ends in the
            // same message as a wrong one.
            const QString kind = hasValue ? args[++i] : QString();
            if (kind == "code128")
                request.barcode = TagBarcode::Code128;
            else if (kind == "qr")
                request.barcode = TagBarcode::Qr;
            else
                return QCoreApplication::translate("TagsCommand", "--barcode needs code128 or qr.");
        } else if (arg == "--sheet") {
            // Null stands for a missing value as well as for an id that was not found, so one test
            // covers both.
            request.sheet = hasValue ? LabelSheetWithId(args[++i]) : nullptr;
            if (!request.sheet)
                return QCoreApplication::translate("TagsCommand", "--sheet needs one of: %1.")
                    .arg(sheetIds());
        } else if (request.dir.isEmpty() && !arg.startsWith('-')) {
            request.dir = arg;
        } else {
            return QCoreApplication::translate("TagsCommand", "Unknown option '%1'.").arg(arg);
        }
    }
    // Checked after the loop, because the directory and the options may come in any order.
    if (request.dir.isEmpty())
        return QCoreApplication::translate("TagsCommand",
                                           "Give the data directory that holds the register.");
    if (request.pdfPath.isEmpty())
        return QCoreApplication::translate("TagsCommand", "Give --pdf FILE.");
    return {};
}

}  // namespace

QString TagsCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
               "TagsCommand",
               "  brasswick-admin tags DIR --pdf FILE [--keys CODE,...] [--barcode code128|qr]\n"
               "                       [--sheet SHEET]\n"
               "      key tags as a PDF: each key's code as text and as a barcode (Code 128\n"
               "      by default), never what it opens; every key in key-code order unless\n"
               "      --keys names some, on sheets of labels: %1 (the first by default)\n")
        .arg(sheetIds());
}

int RunTagsCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                   QTextStream& err) {
    TagsRequest request;
    if (const QString problem = parseTags(args, request); !problem.isEmpty()) {
        err << "brasswick-admin tags: " << problem << "\n";
        return 2;
    }
    const auto fail = [&](const QString& problem) {
        err << "brasswick-admin tags: " << problem << "\n";
        return 1;
    };
    QStringList codes;
    try {
        auto db = wait.openForReading(RegisterPathIn(request.dir));
        // The body can be run again while the register is locked, so it starts by emptying codes.
        // Otherwise the codes read in a broken-off attempt would be printed twice.
        wait.run([&] {
            codes.clear();
            if (request.keys.isEmpty()) {
                // The second sort column settles codes that differ only in case, such as a1 and
                // A1, so that their order is the same in every run.
                auto rows = db->openCursor("SELECT KeyID FROM Keys ORDER BY " +
                                           db->caseBlindOrder("KeyID") + ", KeyID");
                while (rows->next())
                    codes << rows->text(0);
                return;
            }
            for (const QString& typed : std::as_const(request.keys)) {
                // Reads the code back from the register, so the tag carries the stored spelling
                // and not the typed one. One entry is added for each typed code, found or not,
                // which keeps codes in step with request.keys.
                const QString stored =
                    db->scalar("SELECT KeyID FROM Keys WHERE KeyID = ?", {typed}).toString();
                codes << stored;  // empty for a code the register does not hold
            }
        });
    } catch (const DbError& e) {
        return fail(wait.explain(e));
    }
    // The same index finds the word as it was typed, since the stored code is empty here. The
    // first missing code ends the command before the PDF is begun, so no sheet comes out with a
    // tag left out.
    for (qsizetype i = 0; i < codes.size(); ++i)
        if (codes[i].isEmpty())
            return fail(QCoreApplication::translate("TagsCommand", "there is no key '%1'.")
                            .arg(request.keys[i]));
    if (codes.isEmpty())
        return fail(QCoreApplication::translate("TagsCommand", "the register holds no key."));
    QString problem;
    if (!WriteKeyTagsPdf(codes, request.barcode, *request.sheet, request.pdfPath, &problem))
        return fail(problem);
    // With "-" the PDF itself goes to standard output, and this line would land behind its bytes.
    // The count passed to translate fills %n and picks the plural; arg then fills %1.
    if (request.pdfPath != "-")
        out << QCoreApplication::translate("TagsCommand", "%n tag(s) written to %1", nullptr,
                                           int(codes.size()))
                   .arg(request.pdfPath)
            << "\n";
    return 0;
}

}  // namespace bw

#include "ReceiptReport.h"

#include "Preferences.h"

namespace bw {

namespace {

const QString kSignature = "______________________";
const QString kDateBlank = "____________";

QString signatureLine(const QString& who) {
    return QString("%1: %2   Date: %3").arg(who, kSignature, kDateBlank);
}

QStringList keyLines(const ReceiptKey& key, const RegionalDates& dates) {
    QStringList lines{"Key: " + key.keyId, key.functions.isEmpty()
                                               ? QString("Opens: (nothing recorded)")
                                               : QString("Opens:")};
    for (const QString& function : key.functions)
        lines << "      " + function;
    lines << "Issued: " + (key.issued.isValid() ? dates.format(key.issued, "ddddd")
                                                : QString("(no date recorded)"));
    if (key.returned.isValid())
        lines << "Returned: " + dates.format(key.returned, "ddddd");
    return lines;
}

QStringList copyLines(const Receipt& receipt, const RegionalDates& dates, const QString& copy) {
    QStringList lines{QString("%1: copy for %2")
                          .arg(receipt.isReturn() ? "Key Return Receipt" : "Key Receipt", copy),
                      QString(), "Holder: " + receipt.holder};
    for (qsizetype i = 0; i < receipt.keys.size(); ++i) {
        if (i > 0)
            lines << QString();
        lines << keyLines(receipt.keys[i], dates);
    }
    // The terms bind the holder while the key is out.
    if (!receipt.isReturn() && !receipt.terms.isEmpty())
        lines << QString() << receipt.terms;
    lines << QString()
          << signatureLine(receipt.isReturn() ? "Returned by the holder" : "Received by the holder")
          << QString() << signatureLine(receipt.isReturn() ? "Received by" : "Issued by");
    return lines;
}

}  // namespace

std::optional<Receipt> ReadReceipt(Database& db, const QList<qint64>& assignmentIds) {
    if (assignmentIds.isEmpty())
        return std::nullopt;
    Params ids;
    for (const qint64 id : assignmentIds)
        ids << id;
    auto rows = db.openCursor(
        "SELECT p.FirstName, p.LastName, pk.KeyID, pk.IssuedDate, pk.ReturnedDate FROM "
        "PeoplesKeys pk LEFT JOIN People p ON p.PeopleID = pk.PeopleID WHERE pk.PeopKeysID IN (" +
            QStringList(ids.size(), "?").join(", ") + ") ORDER BY " +
            db.caseBlindOrder("pk.KeyID") + ", pk.PeopKeysID",
        ids);
    Receipt receipt;
    while (rows->next()) {
        receipt.holder = (rows->text(0) + " " + rows->text(1)).trimmed();
        receipt.keys.append({rows->text(2), {}, rows->date(3), rows->date(4)});
    }
    if (receipt.keys.isEmpty())
        return std::nullopt;
    for (ReceiptKey& key : receipt.keys) {
        auto functions = db.openCursor(
            "SELECT FunctDesc FROM Functions WHERE KeyID = ? AND coalesce(FunctDesc, '') <> '' "
            "ORDER BY " +
                db.caseBlindOrder("FunctDesc") + ", FunctID",
            {key.keyId});
        while (functions->next())
            key.functions.append(functions->text(0));
    }
    receipt.terms = ReadPreference(db, kReceiptTerms);
    return receipt;
}

QString ReceiptTitle(const Receipt& receipt) {
    return receipt.isReturn() ? "Brasswick Key Return Receipt" : "Brasswick Key Receipt";
}

void WriteReceipt(const Receipt& receipt, const RegionalDates& dates, ReportSink& sink,
                  const QDate& printed) {
    sink.begin({dates.format(printed, "ddddd"), ReceiptTitle(receipt), "Page %d of %n"}, {});
    for (const QString& line : copyLines(receipt, dates, "the holder"))
        sink.line(line);
    sink.line(QString());
    // Each copy stays whole: both on one page, cut at its middle, or each on a
    // page of its own.
    sink.lowerHalfOfPage(
        {QString("- ").repeated(20) + "cut here " + QString(" -").repeated(20), QString()},
        copyLines(receipt, dates, "the key office"));
    sink.end();
}

}  // namespace bw

#include "ReceiptReport.h"

#include "Preferences.h"

namespace bw {

namespace {

const QString kSignature = "______________________";
const QString kDateBlank = "____________";

QString signatureLine(const QString& who) {
    return QString("%1: %2   Date: %3").arg(who, kSignature, kDateBlank);
}

QStringList copyLines(const Receipt& receipt, const RegionalDates& dates, const QString& copy) {
    const QString issued = receipt.issued.isValid() ? dates.format(receipt.issued, "ddddd")
                                                    : QString("(no date recorded)");
    QStringList lines{
        QString("%1: copy for %2")
            .arg(receipt.isReturn() ? "Key Return Receipt" : "Key Receipt", copy),
        QString(), "Holder: " + receipt.holder, "Key: " + receipt.keyId,
        receipt.functions.isEmpty() ? QString("Opens: (nothing recorded)") : QString("Opens:")};
    for (const QString& function : receipt.functions)
        lines << "      " + function;
    lines << "Issued: " + issued;
    if (receipt.isReturn())
        lines << "Returned: " + dates.format(receipt.returned, "ddddd");
    // The terms bind the holder while the key is out.
    if (!receipt.isReturn() && !receipt.terms.isEmpty())
        lines << QString() << receipt.terms;
    lines << QString()
          << signatureLine(receipt.isReturn() ? "Returned by the holder" : "Received by the holder")
          << QString() << signatureLine(receipt.isReturn() ? "Received by" : "Issued by");
    return lines;
}

}  // namespace

std::optional<Receipt> ReadReceipt(Database& db, qint64 assignmentId) {
    auto row = db.openCursor(
        "SELECT p.FirstName, p.LastName, pk.KeyID, pk.IssuedDate, pk.ReturnedDate FROM "
        "PeoplesKeys pk LEFT JOIN People p ON p.PeopleID = pk.PeopleID WHERE pk.PeopKeysID = ?",
        {assignmentId});
    if (!row->next())
        return std::nullopt;
    Receipt receipt;
    receipt.holder = (row->text(0) + " " + row->text(1)).trimmed();
    receipt.keyId = row->text(2);
    receipt.issued = row->date(3);
    receipt.returned = row->date(4);
    auto functions = db.openCursor(
        "SELECT FunctDesc FROM Functions WHERE KeyID = ? AND coalesce(FunctDesc, '') <> '' ORDER "
        "BY " +
            db.caseBlindOrder("FunctDesc") + ", FunctID",
        {receipt.keyId});
    while (functions->next())
        receipt.functions.append(functions->text(0));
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

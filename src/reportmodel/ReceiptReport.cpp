#include "ReceiptReport.h"

#include "Preferences.h"

namespace bw {

namespace {

const QString kSignature = "______________________";
const QString kDateBlank = "____________";

QString signatureLine(const QString& who) {
    return QString("%1: %2   Date: %3").arg(who, kSignature, kDateBlank);
}

void writeCopy(const Receipt& receipt, const RegionalDates& dates, ReportSink& sink,
               const QString& copy) {
    const QString issued = receipt.issued.isValid() ? dates.format(receipt.issued, "ddddd")
                                                    : QString("(no date recorded)");
    sink.line(QString("%1: copy for %2")
                  .arg(receipt.isReturn() ? "Key Return Receipt" : "Key Receipt", copy));
    sink.line(QString());
    sink.line("Holder: " + receipt.holder);
    sink.line("Key: " + receipt.keyId);
    sink.line(receipt.functions.isEmpty() ? QString("Opens: (nothing recorded)")
                                          : QString("Opens:"));
    for (const QString& function : receipt.functions)
        sink.line("      " + function);
    sink.line("Issued: " + issued);
    if (receipt.isReturn())
        sink.line("Returned: " + dates.format(receipt.returned, "ddddd"));
    // The terms bind the holder while the key is out.
    if (!receipt.isReturn() && !receipt.terms.isEmpty()) {
        sink.line(QString());
        sink.line(receipt.terms);
    }
    sink.line(QString());
    sink.line(
        signatureLine(receipt.isReturn() ? "Returned by the holder" : "Received by the holder"));
    sink.line(QString());
    sink.line(signatureLine(receipt.isReturn() ? "Received by" : "Issued by"));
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
        "SELECT FunctDesc FROM Functions WHERE KeyID = ? AND ifnull(FunctDesc, '') <> '' ORDER "
        "BY FunctDesc COLLATE NOCASE, FunctID",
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
    sink.begin({dates.format(printed, "ddddd"), ReceiptTitle(receipt), QString()}, {});
    writeCopy(receipt, dates, sink, "the holder");
    sink.line(QString());
    sink.lowerHalfOfPage();
    sink.line(QString("- ").repeated(20) + "cut here " + QString(" -").repeated(20));
    sink.line(QString());
    writeCopy(receipt, dates, sink, "the key office");
    sink.end();
}

}  // namespace bw

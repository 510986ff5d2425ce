#include "ReceiptReport.h"

#include <QCoreApplication>

#include "Preferences.h"

namespace bw {

namespace {

const QString kSignature = "______________________";
const QString kDateBlank = "____________";

QString signatureLine(const QString& line) {
    return line.arg(kSignature, kDateBlank);
}

QStringList keyLines(const ReceiptKey& key, const RegionalDates& dates) {
    QStringList lines{
        key.copyNo.isEmpty()
            ? QCoreApplication::translate("ReceiptReport", "Key: %1").arg(key.keyId)
            //: a key code and the number stamped on this copy of it
            : QCoreApplication::translate("ReceiptReport", "Key: %1, copy No. %2")
                  .arg(key.keyId, key.copyNo),
        key.functions.isEmpty()
            ? QCoreApplication::translate("ReceiptReport", "Opens: (nothing recorded)")
            : QCoreApplication::translate("ReceiptReport", "Opens:")};
    for (const QString& function : key.functions)
        lines << "      " + function;
    lines << QCoreApplication::translate("ReceiptReport", "Issued: %1")
                 .arg(key.issued.isValid()
                          ? dates.format(key.issued, "ddddd")
                          : QCoreApplication::translate("ReceiptReport", "(no date recorded)"));
    if (key.returned.isValid())
        lines << QCoreApplication::translate("ReceiptReport", "Returned: %1")
                     .arg(dates.format(key.returned, "ddddd"));
    else if (key.due.isValid())
        //: the day the holder must bring the key back
        lines << QCoreApplication::translate("ReceiptReport", "Due back: %1")
                     .arg(dates.format(key.due, "ddddd"));
    return lines;
}

QStringList copyLines(const Receipt& receipt, const RegionalDates& dates, bool officeCopy) {
    QString heading;
    if (receipt.isReturn())
        heading = officeCopy ? QCoreApplication::translate(
                                   "ReceiptReport", "Key Return Receipt: copy for the key office")
                             : QCoreApplication::translate(
                                   "ReceiptReport", "Key Return Receipt: copy for the holder");
    else
        heading = officeCopy ? QCoreApplication::translate("ReceiptReport",
                                                           "Key Receipt: copy for the key office")
                             : QCoreApplication::translate("ReceiptReport",
                                                           "Key Receipt: copy for the holder");
    QStringList lines{
        heading, QString(),
        QCoreApplication::translate("ReceiptReport", "Holder: %1").arg(receipt.holder)};
    for (qsizetype i = 0; i < receipt.keys.size(); ++i) {
        if (i > 0)
            lines << QString();
        lines << keyLines(receipt.keys[i], dates);
    }
    // The terms bind the holder while the key is out.
    if (!receipt.isReturn() && !receipt.terms.isEmpty())
        lines << QString() << receipt.terms;
    QString holderSigns, officeSigns;
    if (receipt.isReturn()) {
        //: %1 is a line to sign on, %2 a line to write the date on
        holderSigns =
            QCoreApplication::translate("ReceiptReport", "Returned by the holder: %1   Date: %2");
        //: %1 is a line to sign on, %2 a line to write the date on
        officeSigns = QCoreApplication::translate("ReceiptReport", "Received by: %1   Date: %2");
    } else {
        //: %1 is a line to sign on, %2 a line to write the date on
        holderSigns =
            QCoreApplication::translate("ReceiptReport", "Received by the holder: %1   Date: %2");
        //: %1 is a line to sign on, %2 a line to write the date on
        officeSigns = QCoreApplication::translate("ReceiptReport", "Issued by: %1   Date: %2");
    }
    lines << QString() << signatureLine(holderSigns) << QString() << signatureLine(officeSigns);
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
        "SELECT p.FirstName, p.LastName, pk.KeyID, pk.IssuedDate, pk.ReturnedDate, d.DueDate, "
        "c.CopyNo FROM PeoplesKeys pk LEFT JOIN People p ON p.PeopleID = pk.PeopleID LEFT JOIN "
        "DueDates d ON d.PeopKeysID = pk.PeopKeysID LEFT JOIN CopyNumbers c ON c.PeopKeysID = "
        "pk.PeopKeysID WHERE pk.PeopKeysID IN " +
            Database::boundList(ids.size()) + " ORDER BY " + db.caseBlindOrder("pk.KeyID") +
            ", pk.PeopKeysID",
        ids);
    Receipt receipt;
    while (rows->next()) {
        receipt.holder = (rows->text(0) + " " + rows->text(1)).trimmed();
        receipt.keys.append(
            {rows->text(2), {}, rows->date(3), rows->date(4), rows->date(5), rows->text(6)});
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
    return receipt.isReturn()
               ? QCoreApplication::translate("ReceiptReport", "Brasswick Key Return Receipt")
               : QCoreApplication::translate("ReceiptReport", "Brasswick Key Receipt");
}

void WriteReceipt(const Receipt& receipt, const RegionalDates& dates, ReportSink& sink,
                  const QDate& printed) {
    sink.begin({dates.format(printed, "ddddd"), ReceiptTitle(receipt),
                //: %d is the page number, %n the number of pages
                QCoreApplication::translate("ReceiptReport", "Page %d of %n")},
               {});
    for (const QString& line : copyLines(receipt, dates, false))
        sink.line(line);
    sink.line(QString());
    // Each copy stays whole: both on one page, cut at its middle, or each on a
    // page of its own.
    sink.lowerHalfOfPage(
        {QString("- ").repeated(20) +
             //: Printed across the middle of the page, where the two copies are cut apart
             QCoreApplication::translate("ReceiptReport", "cut here") + " " +
             QString(" -").repeated(20),
         QString()},
        copyLines(receipt, dates, true));
    sink.end();
}

}  // namespace bw

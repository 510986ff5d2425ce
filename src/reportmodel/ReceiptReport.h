#pragma once

#include <QDate>
#include <QStringList>
#include <optional>

#include "Engine.h"
#include "RegionalDates.h"
#include "ReportSink.h"

namespace bw {

// A key receipt: the holder signs for a key going out (or the office for a
// key coming back), with everything the key opens and the register's terms.
// Two copies to a page: one for the holder, one for the key office.

struct Receipt {
    QString holder;
    QString keyId;
    QStringList functions;
    QDate issued;
    QDate returned;
    QString terms;
    bool isReturn() const { return returned.isValid(); }
};

// The assignment's receipt: a return receipt once the key is back. Nothing
// when the assignment is gone.
std::optional<Receipt> ReadReceipt(Database& db, qint64 assignmentId);

// "Brasswick Key Receipt" or "Brasswick Key Return Receipt".
QString ReceiptTitle(const Receipt& receipt);

void WriteReceipt(const Receipt& receipt, const RegionalDates& dates, ReportSink& sink,
                  const QDate& printed);

}  // namespace bw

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

struct ReceiptKey {
    QString keyId;
    QStringList functions;
    QDate issued;
    QDate returned;
    QDate due;       // the day it must be back; invalid for none
    QString copyNo;  // the number stamped on the copy; empty for none
};

// One holder's receipt for one key, or for every key a leaver handed back.
struct Receipt {
    QString holder;
    QList<ReceiptKey> keys;
    QString terms;
    bool isReturn() const { return !keys.isEmpty() && keys.first().returned.isValid(); }
};

// The receipt for the assignments of one holder, in key order: a return
// receipt once the keys are back. Nothing when every assignment is gone.
std::optional<Receipt> ReadReceipt(Database& db, const QList<qint64>& assignmentIds);

// "Brasswick Key Receipt" or "Brasswick Key Return Receipt".
QString ReceiptTitle(const Receipt& receipt);

void WriteReceipt(const Receipt& receipt, const RegionalDates& dates, ReportSink& sink,
                  const QDate& printed);

}  // namespace bw

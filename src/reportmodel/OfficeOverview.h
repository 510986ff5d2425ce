#pragma once

#include <QDate>
#include <QList>
#include <QLocale>
#include <QString>
#include <QStringList>

#include "Database.h"

namespace bw {

// One month of the last twelve: its first day, and what went out and came
// back by the days the desk entered.
struct OverviewMonth {
    QDate month;
    qint64 issued = 0;
    qint64 returned = 0;
    // Keys out at the month's last day, or today for the month we are in.
    qint64 outAtEnd = 0;
};

struct OverviewKey {
    QString keyId;
    qint64 timesIssued = 0;
};

// The state of the key office at a glance. A key counts as out while it is
// issued, not returned and not marked lost or stolen.
struct OfficeOverview {
    QDate today;
    qint64 keysOut = 0;
    qint64 overdue = 0;  // out, with its due date before today
    qint64 lostThisYear = 0;
    qint64 peopleHolding = 0;
    QList<OverviewMonth> months;  // twelve, oldest first, ending with today's
    // Up to ten, most issued in those twelve months first, ties by code.
    QList<OverviewKey> mostOftenOut;
};

// Reads the figures as of `today`. Raises the engine's errors.
OfficeOverview ReadOfficeOverview(Database& db, const QDate& today);

// The figures as lines of text, numbers in the user's format.
QString OverviewText(const OfficeOverview& overview, const QLocale& locale);
// The figures as one table for scripts, headed Figure, Of, Value: ISO days
// and months, plain numbers, the figure names in English.
QList<QStringList> OverviewTable(const OfficeOverview& overview);

}  // namespace bw

#pragma once

#include <QDate>
#include <optional>

#include "StandardReports.h"

namespace bw {

// Keys out too long: every key still out that was issued more than `days`
// days before `today` and not marked lost or stolen, the oldest issue first,
// with the holder, the key, what it opens and the days out. A key issued
// without a date, or with one that is not a date, cannot be counted and is not
// listed.

constexpr int kDefaultOverdueDays = 365;
// The largest number of days the report takes: a hundred years.
constexpr int kLongestOverdueDays = 36500;

QString OverdueReportTitle(int days);

// The statement the report reads, with its one parameter: the latest issue
// date that counts as overdue.
QString OverdueReportQuery(const Database& db);

// What the report says when no key is out that long.
QString NoOverdueKeysLine(int days);

// Runs the report in table, list or file form. Raises the engine's errors.
void RunOverdueReport(Database& db, const RegionalDates& dates, int days, ReportForm form,
                      ReportSink& sink, const QDate& today);

// Keys overdue: every key still out, not marked lost or stolen, whose due
// date is before `today` (or, with `within`, no later than that many days
// after it), the earliest due date first, with the holder, the key, what it
// opens and the days it is late.
QString DueReportTitle(std::optional<int> within);
// The statement it reads, with its one parameter: the latest due date listed.
QString DueReportQuery(const Database& db);
void RunDueReport(Database& db, const RegionalDates& dates, std::optional<int> within,
                  ReportForm form, ReportSink& sink, const QDate& today);

}  // namespace bw

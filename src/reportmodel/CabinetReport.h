#pragma once

#include <QDate>

#include "StandardReports.h"

namespace bw {

// Keys in the cabinet: every key code whose copies are counted, in key-code
// order, with the copies cut, those out, those of them marked lost or stolen,
// and so those that should hang in the cabinet (below 0 when more are out
// than were cut).

QString CabinetReportTitle();

// The statement the report reads.
QString CabinetReportQuery(const Database& db);

// Runs the report in table, list or file form. Raises the engine's errors.
void RunCabinetReport(Database& db, const RegionalDates& dates, ReportForm form, ReportSink& sink,
                      const QDate& today);

}  // namespace bw

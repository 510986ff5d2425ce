#pragma once

#include <QDate>

#include "StandardReports.h"

namespace bw {

// What a lost or stolen key costs: every door or thing it opens, itself or
// through the keys it masters (the cylinders to change); every key that opens
// any of those, masters above them included (each needs cutting anew); and
// everyone who holds one of those keys now, with the keys to be replaced.

QString ImpactReportTitle(const QString& keyId);

// The statements the report reads, each with one parameter, the key: the
// doors, the keys with whether each is a master, and the holders.
QStringList ImpactReportQueries(const Database& db);

// Runs the report as lines, in every form. Raises the engine's errors.
void RunImpactReport(Database& db, const RegionalDates& dates, const QString& keyId,
                     ReportSink& sink, const QDate& today);

}  // namespace bw

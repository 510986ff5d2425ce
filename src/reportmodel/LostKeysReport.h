#pragma once

#include <QDate>

#include "StandardReports.h"

namespace bw {

// Lost and stolen keys: every key out and marked lost or stolen, by key code,
// with the day it went missing, who had it and the note; what the key opens
// (the locks to change) and everyone who still holds a copy of the same key
// code (the people to tell).

QString LostKeysReportTitle();

// The statements the report reads: the marks, then for each mark the key's
// functions and its other holders (one parameter each: the key code), and
// the longest code marked, which the table's first column must hold.
QStringList LostKeysReportQueries(const Database& db);

// What the report says when no key is marked.
QString NoLostKeysLine();

// Runs the report in table, list or file form. Raises the engine's errors.
void RunLostKeysReport(Database& db, const RegionalDates& dates, ReportForm form, ReportSink& sink,
                       const QDate& today);

}  // namespace bw

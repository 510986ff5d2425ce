#pragma once

#include <QByteArray>
#include <QString>

#include "Engine.h"

namespace bw {

// The register as CSV files a spreadsheet opens as they are: the people; the
// keys, a row for each thing a key opens; the assignments with their dates
// (year-month-day, which every spreadsheet reads as a date).

enum class ExportKind { People, Keys, Assignments };

QByteArray ExportCsv(Database& db, ExportKind kind);
// The file name offered when the user saves an export.
QString ExportFileName(ExportKind kind);
// "people", "keys" or "assignments".
QString ExportKindName(ExportKind kind);

}  // namespace bw

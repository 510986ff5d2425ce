#pragma once

// The register's history as people read it: who changed what, when, from which
// desk, and the values before and after.

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

#include "Engine.h"
#include "HistorySentences.h"
#include "RegionalDates.h"
#include "ReportSink.h"

namespace bw {

struct HistoryFilter {
    std::optional<qint64> peopleId;
    std::optional<QString> keyId;
    std::optional<QDate> since;  // from the start of this day
    std::optional<QDate> until;  // to the end of this day
    // The days are the desk's own; otherwise they are days in UTC.
    bool localDays = false;
    bool newestFirst = false;
};

struct HistoryEntry {
    QString changedAt;  // ISO 8601, UTC
    QString changedBy;
    QString desk;
    // person, key, function, assignment, lost mark, due date, e-mail address,
    // reminder, preference, counter
    QString subject;
    QString action;  // added, changed, deleted, issued, returned, marked lost...
    QVariant peopleId;
    QString keyId;
    QString valuesBefore;  // JSON objects of the row's fields; empty when none
    QString valuesAfter;
};

// The changes the filter lets through, oldest first unless it asks for the
// newest first.
QList<HistoryEntry> ReadHistory(Database& db, const HistoryFilter& filter);

// What changed, for a reader: the fields that differ ("LastName: Able -> ABLE")
// for a change, the values for something added or deleted.
QString DescribeHistoryChange(const HistoryEntry& entry);

// One line per change: when (UTC), who, desk, whom or which key it is about,
// and the change as a sentence.
QStringList HistoryTextLines(const QList<HistoryEntry>& entries, const HistoryNames& names,
                             const RegionalDates& dates);

// When a change was made, in the desk's own time and short-date format.
QString HistoryLocalTime(const HistoryEntry& entry, const RegionalDates& dates);

// What a change did ("key issued"), in the user's language.
QString ShownChange(const HistoryEntry& entry);

// A change as a row of the History window and report: when (the desk's
// time), who, desk, whom or which key, and the change as a sentence.
QStringList HistoryRowCells(const HistoryEntry& entry, const HistoryNames& names,
                            const RegionalDates& dates);

QString HistoryReportTitle();
// The History report: the changes the filter lets through as a table, under
// a subtitle that says whose or which period they are. Raises the engine's
// errors.
void RunHistoryReport(Database& db, const RegionalDates& dates, const HistoryFilter& filter,
                      const QString& subtitle, ReportSink& sink, const QDate& today);

// The columns of the CSV form, and an entry's row.
QStringList HistoryCsvHeadings();
QStringList HistoryCsvRow(const HistoryEntry& entry);

}  // namespace bw

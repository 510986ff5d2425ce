#pragma once

#include <QDate>
#include <QHash>
#include <QString>

#include "Engine.h"
#include "RegionalDates.h"
#include "ReportSink.h"

namespace bw {

// The seven standard reports over the register, and the per-person and per-key
// reports. Each reads the register forward in one pass and writes into a sink.

enum class ReportForm { Table, List, File };

struct ReportOptions {
    int report = 1;  // 1 to 7, as the Reports menu numbers them
    ReportForm form = ReportForm::Table;
    bool issueDates = true;
    bool returnedKeys = false;
};

constexpr int kStandardReportCount = 7;

// The centre section of a standard report's page header.
// The options a report was run with, as its pages say under the title; empty
// for the reports they do not change.
QString StandardReportOptionsLine(const ReportOptions& options);
QString StandardReportTitle(int report);
// The heading row of a standard report in table form.
RepeatedHeading StandardReportHeading(int report);

// The statements a standard report reads the register with, in the order it
// opens them: plain SQL that any SQLite tool, or a server database, runs.
QStringList StandardReportQueries(const Database& db, const ReportOptions& options);

// Runs a standard report; `today` is the date in the page header. Raises the
// engine's errors.
void RunStandardReport(Database& db, const RegionalDates& dates, const ReportOptions& options,
                       ReportSink& sink, const QDate& today);

// The person on display: the names and comments as the window shows them.
struct PersonOnDisplay {
    qint64 peopleId = 0;
    QString firstName;
    QString lastName;
    QString comments;
};

// Every assignment of the person with its key's functions, and the comments.
void RunPersonReport(Database& db, const RegionalDates& dates, const PersonOnDisplay& person,
                     ReportSink& sink, const QDate& today);
// The person as the register holds them; false when there is no such person.
// A piece of text written beside others in one line or cell (a name before
// its dates): text of a right-to-left script is set apart by Unicode's
// directional isolates, so that it and the pieces around it each keep their
// own direction; other text is returned as it is.
QString Isolated(const QString& text);
// A person's name as the reports write it, set apart as above.
QString PersonName(const QString& first, const QString& last);

// What every key opens (empty descriptions left out), each key's in the
// order a report lists them; by key code folded to lower case. One pass over
// the functions, for reports that name many keys.
QHash<QString, QStringList> FunctionsByKey(Database& db);

// The longest key code in the register, as a sample of what a column of key
// codes must hold whole.
QString LongestKeyCode(Database& db);

bool ReadPerson(Database& db, qint64 peopleId, PersonOnDisplay& person);

// The key's functions and everyone who has held it.
void RunKeyReport(Database& db, const RegionalDates& dates, const QString& keyId, ReportSink& sink,
                  const QDate& today);

}  // namespace bw

/*
 * Reads the history of changes through a filter and shows it as plain text lines, report rows or
 * CSV rows. ReadHistory loads the matching entries in full, and the other functions work on those;
 * RunHistoryReport also looks up names, for all entries at once. Times are stored as UTC text: the
 * text lines and the CSV keep UTC, while report rows turn it into local time. The values before
 * and after a change are JSON objects, which DescribeHistoryChange compares field by field. Report
 * words are translated; CSV headings are not.
 */
#include "HistoryReport.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>

namespace bw {

namespace {

// Text that is empty or no JSON object gives an object without fields, so callers need no check of
// their own.
QJsonObject fields(const QString& json) {
    return QJsonDocument::fromJson(json.toUtf8()).object();
}

QString shown(const QJsonValue& value) {
    if (value.isNull() || value.isUndefined())
        //: A field of the register that holds no value
        return QCoreApplication::translate("HistoryReport", "(empty)");
    if (value.isDouble())
        return QString::number(value.toInteger());
    // A typed line break shows as \n, so that a change stays on one line; a
    // typed backslash is doubled so that the two cannot be mistaken.
    QString text = value.toString();
    // The order matters. Backslashes are doubled before the replacements add their own, and CR LF
    // goes before the lone characters so that one break shows as one \n.
    text.replace('\\', "\\\\").replace("\r\n", "\\n").replace('\n', "\\n").replace('\r', "\\n");
    return "\"" + text + "\"";
}

// The fields in the order the row lists them.
QStringList fieldNames(const QString& json) {
    QStringList names;
    const QJsonObject object = fields(json);
    // QJsonObject sorts its keys; the text keeps the row's own order.
    for (const QString& key : object.keys())
        names.append(key);
    // Sorted by where each quoted name first stands in the text: in {"b":1,"a":2} b is at 1 and a
    // at 7, so b comes first.
    std::sort(names.begin(), names.end(), [&](const QString& a, const QString& b) {
        return json.indexOf("\"" + a + "\"") < json.indexOf("\"" + b + "\"");
    });
    return names;
}

}  // namespace

QList<HistoryEntry> ReadHistory(Database& db, const HistoryFilter& filter) {
    // Each condition adds its value to params in the same step, so that the values stand in the
    // order of the question marks. With no filter set, nothing is left out.
    QStringList where;
    Params params;
    if (filter.peopleId) {
        where << "PeopleID = ?";
        params << *filter.peopleId;
    }
    if (filter.keyId) {
        where << "KeyID = ?";
        params << *filter.keyId;
    }
    // ChangedAt is UTC text that sorts as it reads.
    const auto dayStart = [&](const QDate& day) {
        // The bare date is the beginning of each time on that day, and so sorts just before them
        // all.
        if (!filter.localDays)
            return day.toString(Qt::ISODate);
        // At a desk two hours ahead of UTC, a day starts at 22:00:00.000Z of the day before. The
        // result must be text in the stored form, as the comparison is between texts.
        return day.startOfDay().toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzzZ");
    };
    if (filter.since) {
        where << "ChangedAt >= ?";
        params << dayStart(*filter.since);
    }
    if (filter.until) {
        where << "ChangedAt < ?";
        // The last day counts in full: until the 10th asks for changes before the start of the
        // 11th.
        params << dayStart(filter.until->addDays(1));
    }
    QString sql =
        "SELECT ChangedAt, ChangedBy, Desk, Subject, Action, PeopleID, KeyID, ValuesBefore, "
        "ValuesAfter FROM History";
    if (!where.isEmpty())
        sql += " WHERE " + where.join(" AND ");
    sql += filter.newestFirst ? " ORDER BY HistoryID DESC" : " ORDER BY HistoryID";
    QList<HistoryEntry> entries;
    auto rows = db.openCursor(sql, params);
    while (rows->next()) {
        HistoryEntry entry;
        entry.changedAt = rows->value(0).toString();
        entry.changedBy = rows->value(1).toString();
        entry.desk = rows->value(2).toString();
        entry.subject = rows->value(3).toString();
        entry.action = rows->value(4).toString();
        entry.peopleId = rows->value(5);
        entry.keyId = rows->value(6).toString();
        entry.valuesBefore = rows->value(7).toString();
        entry.valuesAfter = rows->value(8).toString();
        entries.append(entry);
    }
    return entries;
}

QString DescribeHistoryChange(const HistoryEntry& entry) {
    const QJsonObject before = fields(entry.valuesBefore);
    const QJsonObject after = fields(entry.valuesAfter);
    QStringList parts;
    // With both sides present an existing row was changed; with only one, there is nothing to
    // compare and its fields are listed in full.
    if (!entry.valuesBefore.isEmpty() && !entry.valuesAfter.isEmpty()) {
        // Names come from the values after the change, in that row's order. A field going from 1
        // to 2 reads "Copies: 1 -> 2", and unchanged ones are left out.
        for (const QString& name : fieldNames(entry.valuesAfter))
            if (before.value(name) != after.value(name))
                parts << QString("%1: %2 -> %3")
                             .arg(name, shown(before.value(name)), shown(after.value(name)));
    } else {
        const QString& values =
            entry.valuesAfter.isEmpty() ? entry.valuesBefore : entry.valuesAfter;
        const QJsonObject row = fields(values);
        for (const QString& name : fieldNames(values))
            parts << QString("%1: %2").arg(name, shown(row.value(name)));
    }
    return parts.join(", ");
}

QStringList HistoryTextLines(const QList<HistoryEntry>& entries, const HistoryNames& names,
                             const RegionalDates& dates) {
    QStringList lines;
    for (const HistoryEntry& entry : entries) {
        // The first 19 characters reach to the seconds: a time ending in T08:15:30.123Z comes out
        // ending in 08:15:30.
        QString when = entry.changedAt.left(19);
        when.replace('T', ' ');
        // One arg call fills all places in a single pass, so a "%2" inside a name or value is not
        // taken for a place to fill.
        lines << QString("%1 UTC  %2  %3  %4  %5")
                     .arg(when, entry.changedBy, entry.desk.isEmpty() ? "-" : entry.desk,
                          HistoryAboutNamed(entry, names), HistorySentence(entry, names, dates));
    }
    return lines;
}

QString HistoryLocalTime(const HistoryEntry& entry, const RegionalDates& dates) {
    QDateTime when = QDateTime::fromString(entry.changedAt, Qt::ISODateWithMs);
    // A time that cannot be parsed is shown as stored rather than dropped.
    if (!when.isValid())
        return entry.changedAt;
    when = when.toLocalTime();
    return dates.format(when.date(), "ddddd") + " " + when.time().toString("HH:mm:ss");
}

// What a change did, as the window and the printed report show it: the
// register keeps it in English, the same for every desk.
QString ShownChange(const HistoryEntry& entry) {
    // QT_TRANSLATE_NOOP only marks the texts for translation; the table holds the English ones so
    // they can be compared with the register. A new kind of change needs its line here to be shown
    // translated.
    static const char* const kChanges[] = {
        QT_TRANSLATE_NOOP("HistoryReport", "person added"),
        QT_TRANSLATE_NOOP("HistoryReport", "person changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "person deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "key added"),
        QT_TRANSLATE_NOOP("HistoryReport", "key changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "key deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "function added"),
        QT_TRANSLATE_NOOP("HistoryReport", "function changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "function deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "assignment issued"),
        QT_TRANSLATE_NOOP("HistoryReport", "assignment returned"),
        QT_TRANSLATE_NOOP("HistoryReport", "assignment changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "assignment deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "lost mark marked lost"),
        QT_TRANSLATE_NOOP("HistoryReport", "lost mark marked stolen"),
        QT_TRANSLATE_NOOP("HistoryReport", "lost mark changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "lost mark deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "due date set"),
        QT_TRANSLATE_NOOP("HistoryReport", "due date changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "due date deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "e-mail address set"),
        QT_TRANSLATE_NOOP("HistoryReport", "e-mail address changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "e-mail address deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "reminder sent"),
        QT_TRANSLATE_NOOP("HistoryReport", "reminder changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "reminder deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "preference set"),
        QT_TRANSLATE_NOOP("HistoryReport", "preference changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "preference deleted"),
        QT_TRANSLATE_NOOP("HistoryReport", "counter added"),
        QT_TRANSLATE_NOOP("HistoryReport", "counter changed"),
        QT_TRANSLATE_NOOP("HistoryReport", "counter deleted")};
    QString stored = entry.subject + " " + entry.action;
    for (const char* change : kChanges)
        if (stored == QLatin1String(change))
            return QCoreApplication::translate("HistoryReport", change);
    return stored;
}

QStringList HistoryRowCells(const HistoryEntry& entry, const HistoryNames& names,
                            const RegionalDates& dates) {
    // The cells follow the columns and headings that RunHistoryReport gives the sink; a change to
    // one has to be made in the others.
    return {HistoryLocalTime(entry, dates), entry.changedBy,
            entry.desk.isEmpty() ? "-" : entry.desk, HistoryAboutNamed(entry, names),
            HistorySentence(entry, names, dates)};
}

QString HistoryReportTitle() {
    return QCoreApplication::translate("HistoryReport", "Brasswick History of Changes");
}

void RunHistoryReport(Database& db, const RegionalDates& dates, const HistoryFilter& filter,
                      const QString& subtitle, ReportSink& sink, const QDate& today) {
    // The sample text makes room for a date and time in the form HistoryLocalTime gives.
    const QList<ReportColumn> columns{{1700, false, dates.widestShortDate() + " 00:00:00"},
                                      {1100, false},
                                      {1100, false},
                                      {1700, false},
                                      {4400, false}};
    sink.begin({dates.format(today, "ddddd"), HistoryReportTitle(),
                //: %d is the page number
                QCoreApplication::translate("HistoryReport", "Page %d"), subtitle},
               {columns,
                {QCoreApplication::translate("HistoryReport", "When"),
                 QCoreApplication::translate("HistoryReport", "Who"),
                 //: The computer a change was made at
                 QCoreApplication::translate("HistoryReport", "Desk"),
                 //: Whom or which key a change is about
                 QCoreApplication::translate("HistoryReport", "About"),
                 //: What was changed, and how
                 QCoreApplication::translate("HistoryReport", "Change")}});
    const QList<HistoryEntry> entries = ReadHistory(db, filter);
    const HistoryNames names = HistoryNames::Read(db, entries);
    for (const HistoryEntry& entry : entries)
        sink.row(columns, HistoryRowCells(entry, names, dates));
    if (entries.isEmpty())
        sink.line(QCoreApplication::translate("HistoryReport", "No change is recorded for these."));
    sink.end();
}

QStringList HistoryCsvHeadings() {
    // The nine headings stand in the order of HistoryCsvRow's cells, and stay in English whatever
    // the desk's language.
    return {"When", "Who", "Desk", "What", "Action", "PeopleID", "KeyID", "Before", "After"};
}

QStringList HistoryCsvRow(const HistoryEntry& entry) {
    // The time and the values go out as stored, and a Null PeopleID as an empty cell.
    return {entry.changedAt,  entry.changedBy,
            entry.desk,       entry.subject,
            entry.action,     entry.peopleId.isNull() ? QString() : entry.peopleId.toString(),
            entry.keyId,      entry.valuesBefore,
            entry.valuesAfter};
}

}  // namespace bw

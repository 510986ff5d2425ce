/*
 * Finds the people holding keys that are due back, words a reminder to each, writes the reminders
 * as letters and records those sent. ReadReminders builds one Reminder per person, and the other
 * functions work from that list. ReminderText fills the placeholders in the given words, and
 * WriteReminderLetters prints its result one letter after another. RecordReminder stores a notice
 * under the day it was sent, which RemindedOn later matches to tell who has already been reminded
 * that day.
 */
#include "Reminders.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>

#include "StandardReports.h"

namespace bw {

QList<Reminder> ReadReminders(Database& db, const QDate& today, std::optional<int> within) {
    // On 10 June a `within` of 7 takes in due dates up to 17 June. Without it the limit is 9 June,
    // because a key due today is not late yet.
    const QDate latest = within ? today.addDays(*within) : today.addDays(-1);
    // The grouping below needs each person's rows next to each other. Sorting by PeopleID after
    // the names keeps two people of the same name from being mixed. The left join keeps a person
    // who has no contact entry.
    auto rows = db.openCursor(
        "SELECT p.PeopleID, p.FirstName, p.LastName, c.Email, pk.PeopKeysID, pk.KeyID, "
        "pk.IssuedDate, d.DueDate FROM DueDates d JOIN PeoplesKeys pk ON pk.PeopKeysID = "
        "d.PeopKeysID JOIN People p ON p.PeopleID = pk.PeopleID LEFT JOIN Contacts c ON "
        "c.PeopleID = p.PeopleID WHERE pk.ReturnedDate IS NULL AND pk.PeopKeysID NOT IN (SELECT "
        "PeopKeysID FROM LostKeys) AND d.DueDate <= ? ORDER BY " +
            db.caseBlindOrder("p.LastName") + ", " + db.caseBlindOrder("p.FirstName") +
            ", p.PeopleID, d.DueDate, pk.PeopKeysID",
        {latest});
    QList<Reminder> reminders;
    while (rows->next()) {
        // Only the last reminder is compared, so a new one starts whenever the person changes.
        if (reminders.isEmpty() || reminders.last().peopleId != rows->number(0))
            reminders.append(
                {rows->number(0), PersonName(rows->text(1), rows->text(2)), rows->text(3), {}});
        reminders.last().keys.append(
            {rows->number(4), rows->text(5), {}, rows->date(6), rows->date(7)});
    }
    // With nothing due, the functions of the keys need not be read.
    if (reminders.isEmpty())
        return reminders;
    const QHash<QString, QStringList> functions = FunctionsByKey(db);
    // The lookup uses the code in lower case, so the spelling on the assignment does not matter. A
    // code that is not found gets an empty list, and its line then shows no brackets.
    for (Reminder& reminder : reminders)
        for (ReminderKey& key : reminder.keys)
            key.functions = functions.value(key.keyId.toLower());
    return reminders;
}

QString ReminderKeyCodes(const Reminder& reminder) {
    QStringList codes;
    // A person holding two copies of one key code has it listed twice, as there is one entry per
    // assignment.
    for (const ReminderKey& key : reminder.keys)
        codes << key.keyId;
    return codes.join(", ");
}

QString DefaultReminderWords() {
    // A translation must keep {name}, {keys} and {date} exactly as they are, since ReminderText
    // matches them letter for letter.
    return QCoreApplication::translate("Reminders",
                                       "Dear {name},\n\n"
                                       "Our records show that you hold these keys, which are due "
                                       "back:\n\n"
                                       "{keys}\n\n"
                                       "Please bring them back to the key office, or tell us if "
                                       "you need them longer.\n\n"
                                       "The key office, {date}");
}

QString DefaultReminderSubject() {
    return QCoreApplication::translate("Reminders", "Keys due back");
}

namespace {

QString keyLines(const Reminder& reminder, const RegionalDates& dates, const QDate& today) {
    QStringList lines;
    for (const ReminderKey& key : reminder.keys) {
        QString line = key.keyId;
        if (!key.functions.isEmpty())
            line += " (" + key.functions.join(", ") + ")";
        // Positive once the due date has passed: due 3 June and read on 5 June gives 2. Zero or
        // less means the key is not late, and the last branch names only the day.
        const qint64 late = key.due.daysTo(today);
        const QString due = dates.format(key.due, "ddddd");
        if (late == 1)
            //: %1 a key and what it opens, %2 the day it was due back
            line = QCoreApplication::translate("Reminders", "%1: due back %2, 1 day late")
                       .arg(line, due);
        else if (late > 1)
            //: %1 a key and what it opens, %2 the day it was due back, %3 days
            line = QCoreApplication::translate("Reminders", "%1: due back %2, %3 days late")
                       .arg(line, due)
                       .arg(late);
        else
            //: %1 a key and what it opens, %2 the day it is due back
            line = QCoreApplication::translate("Reminders", "%1: due back %2").arg(line, due);
        lines << "- " + line;
    }
    return lines.join('\n');
}

}  // namespace

QString ReminderText(const Reminder& reminder, const QString& words, const RegionalDates& dates,
                     const QDate& today) {
    // One pass over the words, so nothing a placeholder brings in (a name with
    // braces, say) is read as a placeholder again.
    const QString keys = keyLines(reminder, dates, today);
    const QString date = dates.format(today, "ddddd");
    QString text;
    // The loop has no step of its own: each pass moves i past a whole placeholder or a single
    // character. With the name "Ann {keys}", the words "Hi {name}!" become "Hi Ann {keys}!",
    // because i skips the six characters of {name} and never looks into the text put in.
    for (qsizetype i = 0; i < words.size();) {
        const auto take = [&](const QString& placeholder, const QString& value) {
            if (!words.mid(i).startsWith(placeholder))
                return false;
            text += value;
            i += placeholder.size();
            return true;
        };
        // The first match ends the test, so at most one placeholder is taken per pass. Unknown
        // ones such as {phone} fall through and are copied as they stand.
        if (take("{name}", reminder.name) || take("{keys}", keys) || take("{date}", date))
            continue;
        text += words[i++];
    }
    return text;
}

void WriteReminderLetters(const QList<Reminder>& reminders, const QString& words,
                          const RegionalDates& dates, ReportSink& sink, const QDate& today) {
    sink.begin({dates.format(today, "ddddd"),
                QCoreApplication::translate("Reminders", "Brasswick Reminder of Keys Due Back"),
                //: %d is the page number
                QCoreApplication::translate("Reminders", "Page %d")},
               {});
    for (qsizetype i = 0; i < reminders.size(); ++i) {
        // The break goes between letters, so no empty page comes before the first or after the
        // last.
        if (i > 0)
            sink.pageBreak();
        // Splitting keeps empty parts, so the blank lines between paragraphs are printed too.
        for (const QString& line : ReminderText(reminders[i], words, dates, today).split('\n'))
            sink.line(line);
    }
    sink.end();
}

void RecordReminder(Database& db, const Reminder& reminder, const QString& via,
                    const QString& sentTo, const QDate& today) {
    // The codes are stored as one JSON array, such as ["A1","B2"], so a comma within a code cannot
    // be mistaken for a separator.
    QJsonArray codes;
    for (const ReminderKey& key : reminder.keys)
        codes.append(key.keyId);
    db.keepExtraTable("Notices");
    // An empty sentTo is stored as null, not as empty text.
    db.execute(
        "INSERT INTO Notices (PeopleID, SentDate, Via, SentTo, KeyIDs) VALUES (?, ?, ?, ?, ?)",
        {reminder.peopleId, today, via, sentTo.isEmpty() ? QVariant() : QVariant(sentTo),
         QString::fromUtf8(QJsonDocument(codes).toJson(QJsonDocument::Compact))});
}

QList<qint64> RemindedOn(Database& db, const QList<Reminder>& reminders, const QDate& today) {
    QList<qint64> reminded;
    auto rows = db.openCursor("SELECT DISTINCT PeopleID FROM Notices WHERE SentDate = ?", {today});
    // One query collects everyone with a notice on that day, and the set drops the need for a
    // query per person. The result follows the order of `reminders`.
    QSet<qint64> sent;
    while (rows->next())
        sent << rows->number(0);
    for (const Reminder& reminder : reminders)
        if (sent.contains(reminder.peopleId))
            reminded << reminder.peopleId;
    return reminded;
}

}  // namespace bw

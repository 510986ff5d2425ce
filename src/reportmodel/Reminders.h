#pragma once

#include <QDate>
#include <QList>
#include <QStringList>
#include <optional>

#include "Engine.h"
#include "RegionalDates.h"
#include "ReportSink.h"

namespace bw {

// Reminders of keys overdue or soon due back: one notice per person, naming
// every such key the person holds, in the key office's own words.

struct ReminderKey {
    qint64 assignment = 0;
    QString keyId;
    QStringList functions;
    QDate issued;
    QDate due;
};

struct Reminder {
    qint64 peopleId = 0;
    QString name;
    QString email;  // empty: the person gets a letter
    QList<ReminderKey> keys;
};

// Everyone holding a key still out, not marked lost or stolen, whose due date
// is before `today` (or, with `within`, no later than that many days after
// it), in name order; each person's keys by due date.
QList<Reminder> ReadReminders(Database& db, const QDate& today, std::optional<int> within);
// The key codes a reminder names: "A-1, B-2".
QString ReminderKeyCodes(const Reminder& reminder);

// The office's words, kept in the register; the placeholders {name}, {keys}
// and {date} stand for the person's name, the list of their keys and today.
inline constexpr const char* kReminderWords = "ReminderWords";
inline constexpr const char* kReminderSubject = "ReminderSubject";
QString DefaultReminderWords();
QString DefaultReminderSubject();

// The notice for one person, with the placeholders filled in.
QString ReminderText(const Reminder& reminder, const QString& words, const RegionalDates& dates,
                     const QDate& today);

// Letters: one page or more per person, each starting a page.
void WriteReminderLetters(const QList<Reminder>& reminders, const QString& words,
                          const RegionalDates& dates, ReportSink& sink, const QDate& today);

// Records that the notice went out (by "mail" to `sentTo`, or by "letter"),
// inside the caller's write.
void RecordReminder(Database& db, const Reminder& reminder, const QString& via,
                    const QString& sentTo, const QDate& today);

// The people among `reminders` who were sent a notice on `today` already.
QList<qint64> RemindedOn(Database& db, const QList<Reminder>& reminders, const QDate& today);

}  // namespace bw

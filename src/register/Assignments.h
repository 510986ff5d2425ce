#pragma once

#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <optional>

#include "RegisterSession.h"

namespace bw {

// The register's side of a person's key assignments: what the assigned-keys
// grid and the three key dialogs read and write.

// The descriptions of a key's functions, sorted as a sorted list shows them.
QStringList KeyFunctions(Database& db, const QString& keyId, const TextOrder& order);

// How many copies of each key are out now, and how many of those are marked
// lost or stolen; by key code folded to lower case. Keys with none out are
// not listed.
struct KeyState {
    int out = 0;                // not returned, lost or stolen ones included
    int lost = 0;               // of those, marked lost or stolen
    std::optional<int> copies;  // cut; nothing while not counted
    // The copies that should hang in the cabinet: cut, less those out; below
    // 0 when more are out than were cut.
    std::optional<int> inCabinet() const {
        return copies ? std::optional<int>(*copies - out) : std::nullopt;
    }
};
// Every key code with a copy out or its copies counted, by its code in lower
// case.
QHash<QString, KeyState> KeyStates(Database& db);
// One key's state.
KeyState KeyStateOf(Database& db, const QString& keyId);
// A key code with its state beside it, as the Issue a Key list shows it:
// "A-1  (2 out; 1 lost or stolen)", "A-1  (2 out; 1 in cabinet)", or the code
// alone when none is out and the copies are not counted.
QString KeyWithState(const QString& code, const KeyState& state);

// Every key code in the register, in key-code order.
QStringList AllKeyCodes(Database& db, const TextOrder& order);

struct Assignment {
    qint64 id = 0;
    QString keyId;
    QDate issued;
    QDate returned;
    QString lost;    // "Lost" or "Stolen" when so marked; empty otherwise
    QDate due;       // the day it is due back; invalid for none
    QString copyNo;  // the copy number stamped on the key; empty for none
};

// A key still out is due soon from this many days before its due date.
inline constexpr int kDueSoonDays = 7;
enum class DueState { None, DueSoon, Overdue };
// Whether a key the person holds is past its due date on `today`, or due
// within kDueSoonDays; None for a key back, marked lost or stolen, or
// without a due date.
DueState DueStateOn(const Assignment& assignment, const QDate& today);

// One grid row per assignment in key-code order (key code, first function,
// issued, returned, due back while out), followed by one row per further
// function of that key; each assignment's row says how near its due date is.
struct AssignedKeyRow {
    QStringList cells;
    DueState due = DueState::None;
};
QList<AssignedKeyRow> AssignedKeyRows(Database& db, const RegionalDates& dates,
                                      const TextOrder& order, qint64 peopleId, const QDate& today);

// The person's assignments in key-code order (issue order within one key).
QList<Assignment> PersonAssignments(Database& db, const TextOrder& order, qint64 peopleId);

// The key codes of the person's assignments in that order; with
// `outstandingOnly`, only of those still out.
QStringList PersonKeyCodes(Database& db, const TextOrder& order, qint64 peopleId,
                           bool outstandingOnly);

// The key codes of the person's keys still out and not marked lost or stolen:
// the keys they hold.
QStringList PersonHeldKeyCodes(Database& db, const TextOrder& order, qint64 peopleId);

bool PersonExists(Database& db, qint64 peopleId);

enum class WriteOutcome { Written, NotWritten, PersonGone, KeyGone, AssignmentGone, CopyNumberOut };

// The longest copy number stamped on a key that the register keeps.
inline constexpr int kCopyNumberLength = 10;

// Adds an assignment with an ID from the NextPeopKeysID counter; the counter is
// raised first. Refused when the person or the key has been deleted meanwhile.
// The new assignment's ID goes to `assignmentId` when given; a valid `due`
// is the day it is due back; a `copyNo` the number stamped on the key, refused
// while the same copy of that key is out already (letter case aside).
WriteOutcome IssueKey(RegisterSession& session, qint64 peopleId, const QString& keyId,
                      const std::optional<QDate>& issued, qint64* assignmentId = nullptr,
                      const QDate& due = {}, const QString& copyNo = {});

// Sets the day a key still out is due back (an invalid day: none).
WriteOutcome SetDueDate(RegisterSession& session, qint64 assignmentId, const QDate& due);

// Dates the first outstanding assignment of the key, in key-code order; its ID
// goes to `assignmentId` when given.
WriteOutcome ReturnKey(RegisterSession& session, qint64 peopleId, const QString& keyId,
                       const QDate& returned, qint64* assignmentId = nullptr);

// Deletes the first assignment of the key, in key-code order. When `note` is
// given, it receives the line that records the deletion in the person's comments.
WriteOutcome DeleteAssignment(RegisterSession& session, qint64 peopleId, const QString& keyId,
                              QString* note);

// Marks the first assignment of the key that the person holds (out, not
// marked) as lost or stolen, with the day it went missing and a note.
WriteOutcome MarkKeyLost(RegisterSession& session, qint64 peopleId, const QString& keyId,
                         const QString& kind, const QDate& when, const QString& note);

// A leaver: dates every assignment the person holds with `returned`, but
// those of `notHandedBack` (assignment IDs), which stay out, and adds the
// line of AllKeysReturnedNote to their comments, in one transaction. The
// assignments returned (none when no key was out any more), or nothing when
// the register refused the write.
std::optional<QList<qint64>> ReturnAllKeys(RegisterSession& session, qint64 peopleId,
                                           const QDate& returned,
                                           const QList<qint64>& notHandedBack = {});

// The line left in the comments when a person returns all their keys, or all
// but the codes `notHandedBack`.
QString AllKeysReturnedNote(const RegionalDates& dates, const QDate& returned,
                            const QStringList& notHandedBack = {});

// The line left in the comments when an assignment is deleted.
QString DeletionNote(const RegionalDates& dates, const Assignment& assignment, const QDate& today);

}  // namespace bw

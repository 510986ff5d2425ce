/*
 * Reads and changes the record of who holds which key: lists for the dialogs, counts per key, and
 * the writes that issue, return, delete, mark lost or set a due date. The reading half joins each
 * PeoplesKeys row with its lost mark, due date and copy number into an Assignment, from which
 * rows, code lists and due states are worked out. Each write runs inside RetriedTransaction, where
 * it looks its target up again before changing it and answers with an outcome such as
 * AssignmentGone when the target is no longer there. ReturnAllKeys also adds a line to the
 * person's comments in the same transaction.
 */
#include "Assignments.h"

#include <QCoreApplication>
#include <algorithm>

#include "LostMark.h"
#include "PeopleRegister.h"
#include "RegionalDates.h"

namespace bw {

namespace {

// A person's assignments with their lost or stolen marks.
const char* kAssignments =
    "SELECT pk.PeopKeysID, pk.KeyID, pk.IssuedDate, pk.ReturnedDate, l.Kind, d.DueDate, "
    "c.CopyNo FROM PeoplesKeys pk LEFT JOIN LostKeys l ON l.PeopKeysID = pk.PeopKeysID LEFT JOIN "
    "DueDates d ON d.PeopKeysID = pk.PeopKeysID LEFT JOIN CopyNumbers c ON c.PeopKeysID = "
    "pk.PeopKeysID WHERE pk.PeopleID = ?";

// The values are read by column name but handed over by position, so they must follow the order of
// Assignment's fields. Issued, returned and due are all dates, and swapping two of them would
// still compile.
Assignment assignmentOf(const Recordset& rs) {
    return {rs.value("PeopKeysID").toLongLong(),
            rs.text("KeyID"),
            rs.value("IssuedDate").toDate(),
            rs.value("ReturnedDate").toDate(),
            rs.text("Kind"),
            rs.value("DueDate").toDate(),
            rs.text("CopyNo")};
}

// Held is narrower than not returned: a key marked lost or stolen is still out but no longer held.
// firstHeld puts the same rule in SQL, so the two have to change together.
bool held(const Assignment& a) {
    return !a.returned.isValid() && a.lost.isEmpty();
}

bool keyExists(Database& db, const QString& keyId) {
    return db.scalar("SELECT count(*) FROM Keys WHERE KeyID = ?", {keyId}).toInt() > 0;
}

// The first of the person's assignments of a key, in the order the dialogs list
// them; with `outstanding`, only one still out.
std::optional<Assignment> firstAssignment(Database& db, qint64 peopleId, const QString& keyId,
                                          bool outstanding) {
    // The condition can simply be appended because kAssignments ends inside its WHERE clause. With
    // one key asked for, the order comes down to the lowest PeopKeysID: of assignments 12 and 15
    // of the same key, 12 is taken, unless `outstanding` is set and 12 is already back.
    auto rows = db.openSnapshot(QString(kAssignments) + " AND pk.KeyID = ?" +
                                    (outstanding ? " AND pk.ReturnedDate IS NULL" : "") +
                                    " ORDER BY pk.KeyID NULLS FIRST, pk.PeopKeysID",
                                {peopleId, keyId});
    if (rows->recordCount() == 0)
        return std::nullopt;
    return assignmentOf(*rows);
}

// The same among the assignments the person holds.
std::optional<Assignment> firstHeld(Database& db, qint64 peopleId, const QString& keyId) {
    // Besides returned rows this skips marked ones, which firstAssignment with `outstanding` would
    // still find. The left join leaves Kind null where an assignment has no mark.
    auto rows = db.openSnapshot(QString(kAssignments) +
                                    " AND pk.KeyID = ? AND pk.ReturnedDate IS NULL AND l.Kind IS "
                                    "NULL ORDER BY pk.KeyID NULLS FIRST, pk.PeopKeysID",
                                {peopleId, keyId});
    if (rows->recordCount() == 0)
        return std::nullopt;
    return assignmentOf(*rows);
}

}  // namespace

// Only a key that is still held can be due: a missing due date, a return or a lost mark each give
// None before any dates are compared.
DueState DueStateOn(const Assignment& assignment, const QDate& today) {
    if (!assignment.due.isValid() || assignment.returned.isValid() || !assignment.lost.isEmpty())
        return DueState::None;
    // The comparison is strict, so a key due on the 10th becomes overdue on the 11th, not on the
    // day itself.
    if (assignment.due < today)
        return DueState::Overdue;
    // Due dates in the past are gone by now, so the difference is zero or more: with today the
    // 10th, a key due on the 13th gives 3, which counts as soon if kDueSoonDays is at least 3.
    return today.daysTo(assignment.due) <= kDueSoonDays ? DueState::DueSoon : DueState::None;
}

// Builds one row per function of each assigned key, and one row with an empty description for a
// key without functions. A key with three functions takes three rows, of which only the first
// carries the code, the dates, the copy number and the due state, so that the assignment reads as
// one block.
QList<AssignedKeyRow> AssignedKeyRows(Database& db, const RegionalDates& dates,
                                      const TextOrder& order, qint64 peopleId, const QDate& today) {
    QList<AssignedKeyRow> rows;
    // The table is opened once and searched again for each assignment. The index has to be chosen
    // before the first seek, since both the seek and the walk over the following rows go by it.
    auto functions = db.openTable("Functions");
    functions->setIndex("KeyID");
    for (const Assignment& assignment : PersonAssignments(db, order, peopleId)) {
        const QString& keyId = assignment.keyId;
        const QString issued = dates.format(assignment.issued, "ddddd");
        // A key out and marked shows its mark where the return date would be.
        const QString returned = assignment.returned.isValid()
                                     ? dates.format(assignment.returned, "ddddd")
                                     : ShownLostMark(assignment.lost);
        // A due date matters while the key is out; once back it is history.
        const QString due =
            assignment.returned.isValid() ? QString() : dates.format(assignment.due, "ddddd");
        // The state is taken from the assignment, not from the text shown: a key marked lost still
        // shows its due date but has state None.
        const DueState state = DueStateOn(assignment, today);
        functions->seek("=", keyId);
        if (functions->noMatch()) {
            rows.append({{keyId, QString(), issued, returned, due, assignment.copyNo}, state});
            continue;
        }
        rows.append(
            {{keyId, functions->text("FunctDesc"), issued, returned, due, assignment.copyNo},
             state});
        // The seek stands on the key's first function, already added above. Rows of one key lie
        // next to each other in the index, so the walk ends at the first other code or at the end
        // of the table; codes differing only in case count as the same key.
        for (functions->moveNext();
             !functions->eof() && functions->text("KeyID").compare(keyId, Qt::CaseInsensitive) == 0;
             functions->moveNext())
            rows.append({{QString(), functions->text("FunctDesc"), QString(), QString(), QString(),
                          QString()},
                         DueState::None});
    }
    return rows;
}

QStringList KeyFunctions(Database& db, const QString& keyId, const TextOrder& order) {
    QStringList descriptions;
    auto functions = db.openSnapshot("SELECT * FROM Functions WHERE KeyID = ?", {keyId});
    for (; !functions->eof(); functions->moveNext())
        descriptions.append(functions->text("FunctDesc"));
    // The query sets no order; the sequence comes wholly from the caller's TextOrder.
    order.sort(descriptions);
    return descriptions;
}

QStringList AllKeyCodes(Database& db, const TextOrder& order) {
    QStringList codes;
    auto keys = db.openSnapshot("SELECT * FROM Keys ORDER BY KeyID");
    for (; !keys->eof(); keys->moveNext())
        codes.append(keys->text("KeyID"));
    // Sorted again because the reader's order may differ from the one the database applies in
    // ORDER BY.
    order.sort(codes);
    return codes;
}

namespace {

// Both callers read these columns by position, 0 the code and 1 whether a mark exists, so their
// order matters. The text ends within its WHERE clause so that KeyStateOf can add a condition.
// Rows without a key code are left out, as they could not be counted under any key.
const char* const kOutKeys =
    "SELECT pk.KeyID, l.PeopKeysID IS NOT NULL FROM PeoplesKeys pk LEFT JOIN LostKeys l ON "
    "l.PeopKeysID = pk.PeopKeysID WHERE pk.ReturnedDate IS NULL AND pk.KeyID IS NOT NULL";

// A lost key counts in both numbers, so `lost` is a part of `out`, never an addition to it: three
// out with one of them lost gives out 3 and lost 1.
void countOut(KeyState& state, bool lost) {
    ++state.out;
    state.lost += lost ? 1 : 0;
}

}  // namespace

// Counts for all keys in two passes instead of a query per key. The hash is keyed by the
// lower-case code, so a caller must lower the code before looking it up; a key with nothing out
// and no row in KeyCopies has no entry at all.
QHash<QString, KeyState> KeyStates(Database& db) {
    QHash<QString, KeyState> states;
    auto rows = db.openCursor(kOutKeys);
    while (rows->next())
        countOut(states[rows->text(0).toLower()], rows->value(1).toBool());
    // The lower-case code leads to the entry the first pass made, even if the two tables spell the
    // code differently. A key with nothing out gets its entry here, with `out` still at its
    // default.
    auto copies = db.openCursor("SELECT KeyID, Copies FROM KeyCopies");
    while (copies->next())
        states[copies->text(0).toLower()].copies = int(copies->number(1));
    return states;
}

// The same count for a single key, sharing kOutKeys and countOut with KeyStates so that both apply
// one rule. Without a KeyCopies row, `copies` keeps its default.
KeyState KeyStateOf(Database& db, const QString& keyId) {
    KeyState state;
    auto rows = db.openCursor(QString(kOutKeys) + " AND pk.KeyID = ?", {keyId});
    while (rows->next())
        countOut(state, rows->value(1).toBool());
    auto copies = db.openCursor("SELECT Copies FROM KeyCopies WHERE KeyID = ?", {keyId});
    if (copies->next())
        state.copies = int(copies->number(0));
    return state;
}

// Picks the shortest wording that says everything known. With 3 out, 1 of them lost and 2 in the
// cabinet, code A7 becomes "A7  (3 out; 1 lost or stolen; 2 in cabinet)"; with nothing out and no
// cabinet count it stays "A7".
QString KeyWithState(const QString& code, const KeyState& state) {
    if (const std::optional<int> cabinet = state.inCabinet()) {
        // More keys can be out than the recorded number of copies; a cabinet count of -1 is then
        // shown as 0. The texts below are filled by one arg() call with several values, which
        // replaces all places in one pass, so a "%2" within a key code is not taken for a place to
        // fill.
        const QString left = QString::number(std::max(0, *cabinet));
        if (state.out == 0)
            //: a key code and how many of its copies hang in the cabinet
            return QCoreApplication::translate("Assignments", "%1  (%2 in cabinet)")
                .arg(code, left);
        if (state.lost > 0)
            //: a key code, how many are out, how many of those are lost or stolen, and how
            //: many hang in the cabinet
            return QCoreApplication::translate("Assignments",
                                               "%1  (%2 out; %3 lost or stolen; %4 in cabinet)")
                .arg(code, QString::number(state.out), QString::number(state.lost), left);
        //: a key code, how many of the key are out, and how many hang in the cabinet
        return QCoreApplication::translate("Assignments", "%1  (%2 out; %3 in cabinet)")
            .arg(code, QString::number(state.out), left);
    }
    // From here on the number in the cabinet is unknown, and the text leaves it out instead of
    // showing a zero.
    if (state.out == 0)
        return code;
    if (state.lost > 0)
        //: a key code, how many of the key are out, and how many of those are lost or stolen
        return QCoreApplication::translate("Assignments", "%1  (%2 out; %3 lost or stolen)")
            .arg(code, QString::number(state.out), QString::number(state.lost));
    //: a key code and how many of the key are out
    return QCoreApplication::translate("Assignments", "%1  (%2 out)")
        .arg(code, QString::number(state.out));
}

// Returns the person's whole history, returned and lost keys included; the callers filter it as
// they need.
QList<Assignment> PersonAssignments(Database& db, const TextOrder& order, qint64 peopleId) {
    QList<Assignment> list;
    auto rows = db.openSnapshot(
        QString(kAssignments) + " ORDER BY pk.KeyID NULLS FIRST, pk.PeopKeysID", {peopleId});
    for (; !rows->eof(); rows->moveNext())
        list.append(assignmentOf(*rows));
    // Key-code order as the user reads it; issue order within one key.
    std::stable_sort(list.begin(), list.end(), [&](const Assignment& a, const Assignment& b) {
        // The sort must stay stable: codes that compare equal keep the PeopKeysID order of the
        // query, and that is the order in which firstAssignment and firstHeld choose among several
        // assignments of one key.
        return order.lessThan(a.keyId, b.keyId);
    });
    return list;
}

// One code per assignment, so a key issued twice to the person appears twice. `outstandingOnly`
// drops returned keys but keeps lost ones; PersonHeldKeyCodes drops those too.
QStringList PersonKeyCodes(Database& db, const TextOrder& order, qint64 peopleId,
                           bool outstandingOnly) {
    QStringList codes;
    for (const Assignment& a : PersonAssignments(db, order, peopleId))
        if (!outstandingOnly || !a.returned.isValid())
            codes.append(a.keyId);
    return codes;
}

QStringList PersonHeldKeyCodes(Database& db, const TextOrder& order, qint64 peopleId) {
    QStringList codes;
    for (const Assignment& a : PersonAssignments(db, order, peopleId))
        if (held(a))
            codes.append(a.keyId);
    return codes;
}

bool PersonExists(Database& db, qint64 peopleId) {
    return db.scalar("SELECT count(*) FROM People WHERE PeopleID = ?", {peopleId}).toInt() > 0;
}

namespace {

// A day outside the years the register holds is refused before it is
// written: no window can type one, and a report or a check would find it
// no date at all.
void requireRegisterDay(const QDate& day) {
    // Refusal is an exception, not a WriteOutcome, so it leaves the transaction body at once.
    // Callers test isValid() first, because an absent date is allowed. The day is spelled
    // year-month-day with padded month and day, as in 1850-03-07, whatever the regional format.
    if (!IsRegisterDay(day))
        throw DbError(DbErr::DataTypeConversion,
                      QCoreApplication::translate(
                          "Assignments",
                          "Data type conversion error: %1 is not a day the register can hold "
                          "(the years %2 to %3).")
                          .arg(QString("%1-%2-%3")
                                   .arg(day.year())
                                   .arg(day.month(), 2, 10, QChar('0'))
                                   .arg(day.day(), 2, 10, QChar('0')))
                          .arg(kFirstRegisterYear)
                          .arg(kLastRegisterYear));
}

}  // namespace

// Checks run before the first insert, and the first that fails decides the outcome: dates, person,
// key, then copy number. An `issued` without a value stores a null date; an invalid `due` or an
// empty `copyNo` means that no row is added to that table.
WriteOutcome IssueKey(RegisterSession& session, qint64 peopleId, const QString& keyId,
                      const std::optional<QDate>& issued, qint64* assignmentId, const QDate& due,
                      const QString& copyNo) {
    // The checks and the row land together, so an assignment never refers to a
    // person or a key that another copy deleted a moment before.
    return session.RetriedTransaction(WriteOutcome::NotWritten, [&](Database& db) {
        if (issued && issued->isValid())
            requireRegisterDay(*issued);
        if (due.isValid())
            requireRegisterDay(due);
        if (!PersonExists(db, peopleId))
            return WriteOutcome::PersonGone;
        if (!keyExists(db, keyId))
            return WriteOutcome::KeyGone;
        if (!copyNo.isEmpty()) {
            db.keepExtraTable("CopyNumbers");
            // A copy number is taken only while an assignment of the same key with that number is
            // out. Copy 3 can be issued again after its return, and copy 3 of another key does not
            // matter; a copy marked lost but not returned still blocks its number.
            if (db.scalar("SELECT count(*) FROM CopyNumbers c JOIN PeoplesKeys pk ON pk.PeopKeysID "
                          "= c.PeopKeysID WHERE pk.KeyID = ? AND pk.ReturnedDate IS NULL AND "
                          "c.CopyNo = ?",
                          {keyId, copyNo})
                    .toInt() > 0)
                return WriteOutcome::CopyNumberOut;
        }
        // The number is drawn after all checks, so a refused issue uses none up. The rows in
        // DueDates and CopyNumbers refer to the assignment by it.
        const qint64 id = db.takeNextId("NextPeopKeysID");
        db.execute(
            "INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID, IssuedDate, ReturnedDate) "
            "VALUES (?, ?, ?, ?, NULL)",
            {id, peopleId, keyId, issued ? QVariant(*issued) : QVariant()});
        if (due.isValid()) {
            db.keepExtraTable("DueDates");
            db.execute("INSERT INTO DueDates (PeopKeysID, DueDate) VALUES (?, ?)", {id, due});
        }
        if (!copyNo.isEmpty())
            db.execute("INSERT INTO CopyNumbers (PeopKeysID, CopyNo) VALUES (?, ?)", {id, copyNo});
        // Filled in while the transaction is still running, so the caller should rely on it only
        // when the outcome is Written.
        if (assignmentId)
            *assignmentId = id;
        return WriteOutcome::Written;
    });
}

WriteOutcome ReturnKey(RegisterSession& session, qint64 peopleId, const QString& keyId,
                       const QDate& returned, qint64* assignmentId) {
    return session.RetriedTransaction(WriteOutcome::NotWritten, [&](Database& db) {
        if (returned.isValid())
            requireRegisterDay(returned);
        // Takes the earliest assignment still out, which may be one marked lost; the mark itself
        // is left as it is. If the person has the same key twice, each call returns one of them.
        const std::optional<Assignment> out = firstAssignment(db, peopleId, keyId, true);
        if (!out)
            return WriteOutcome::AssignmentGone;
        db.execute("UPDATE PeoplesKeys SET ReturnedDate = ? WHERE PeopKeysID = ?",
                   {returned, out->id});
        if (assignmentId)
            *assignmentId = out->id;
        return WriteOutcome::Written;
    });
}

WriteOutcome DeleteAssignment(RegisterSession& session, qint64 peopleId, const QString& keyId,
                              QString* note) {
    // Kept outside the transaction body because the note is written from it afterwards, when the
    // row can no longer be read.
    Assignment deleted;
    const WriteOutcome outcome =
        session.RetriedTransaction(WriteOutcome::NotWritten, [&](Database& db) {
            // Returned assignments count here as well, so with several of the same key the one
            // with the lowest PeopKeysID goes, whether it is back or not.
            const std::optional<Assignment> row = firstAssignment(db, peopleId, keyId, false);
            if (!row)
                return WriteOutcome::AssignmentGone;
            if (row->due.isValid()) {
                db.keepExtraTable("DueDates");
                db.execute("DELETE FROM DueDates WHERE PeopKeysID = ?", {row->id});
            }
            db.execute("DELETE FROM PeoplesKeys WHERE PeopKeysID = ?", {row->id});
            deleted = *row;
            return WriteOutcome::Written;
        });
    // The note is made only once the deletion has gone through; with any other outcome the
    // caller's text stays untouched.
    if (note && outcome == WriteOutcome::Written)
        *note = DeletionNote(session.dates(), deleted, QDate::currentDate());
    return outcome;
}

WriteOutcome MarkKeyLost(RegisterSession& session, qint64 peopleId, const QString& keyId,
                         const QString& kind, const QDate& when, const QString& note) {
    return session.RetriedTransaction(WriteOutcome::NotWritten, [&](Database& db) {
        if (when.isValid())
            requireRegisterDay(when);
        // firstHeld passes over assignments already marked, so an assignment does not get a second
        // mark here: with the same key held twice, a second call marks the other one.
        const std::optional<Assignment> out = firstHeld(db, peopleId, keyId);
        if (!out)
            return WriteOutcome::AssignmentGone;
        db.keepExtraTable("LostKeys");
        // An empty note is stored as null, not as an empty text.
        db.execute("INSERT INTO LostKeys (PeopKeysID, Kind, LostDate, Note) VALUES (?, ?, ?, ?)",
                   {out->id, kind, when, note.isEmpty() ? QVariant() : QVariant(note)});
        return WriteOutcome::Written;
    });
}

// Addresses one assignment by its number, not by person and key, so it is exact even when the
// person has the same key twice. An invalid `due` removes the date.
WriteOutcome SetDueDate(RegisterSession& session, qint64 assignmentId, const QDate& due) {
    return session.RetriedTransaction(WriteOutcome::NotWritten, [&](Database& db) {
        if (due.isValid())
            requireRegisterDay(due);
        // A returned assignment is answered like a deleted one, since a due date can be set only
        // while the key is out.
        if (db.scalar("SELECT count(*) FROM PeoplesKeys WHERE PeopKeysID = ? AND ReturnedDate IS "
                      "NULL",
                      {assignmentId})
                .toInt() == 0)
            return WriteOutcome::AssignmentGone;
        db.keepExtraTable("DueDates");
        // The update is tried first and reports how many rows it changed; zero means that there is
        // no date yet, and only then is a row inserted. This keeps one row per assignment, which
        // the join in kAssignments relies on to list each assignment once.
        if (!due.isValid())
            db.execute("DELETE FROM DueDates WHERE PeopKeysID = ?", {assignmentId});
        else if (db.execute("UPDATE DueDates SET DueDate = ? WHERE PeopKeysID = ?",
                            {due, assignmentId}) == 0)
            db.execute("INSERT INTO DueDates (PeopKeysID, DueDate) VALUES (?, ?)",
                       {assignmentId, due});
        return WriteOutcome::Written;
    });
}

// Gives the numbers of the assignments returned. An empty list means that the person held nothing
// to return and nothing was written; no value at all is the fallback handed to RetriedTransaction.
std::optional<QList<qint64>> ReturnAllKeys(RegisterSession& session, qint64 peopleId,
                                           const QDate& returned,
                                           const QList<qint64>& notHandedBack) {
    // A key marked lost or stolen did not come back, nor one the leaver kept.
    QString heldKeys =
        "PeopleID = ? AND ReturnedDate IS NULL AND PeopKeysID NOT IN "
        "(SELECT PeopKeysID FROM LostKeys)";
    Params kept;
    // Adds one placeholder per number, so two kept keys give "NOT IN (?, ?)". `kept` holds the
    // values in the same order and has to be bound after the person's number, which stands first
    // in the condition.
    if (!notHandedBack.isEmpty()) {
        QStringList marks;
        for (const qint64 id : notHandedBack) {
            marks << "?";
            kept << id;
        }
        heldKeys += " AND PeopKeysID NOT IN (" + marks.join(", ") + ")";
    }
    using Returned = std::optional<QList<qint64>>;
    return session.RetriedTransaction(Returned(), [&](Database& db) -> Returned {
        if (returned.isValid())
            requireRegisterDay(returned);
        // Declared inside the body so that a repeated run starts with an empty list. The numbers
        // must be read before the update, because afterwards the rows no longer match the
        // condition that ReturnedDate is null.
        QList<qint64> back;
        auto rows = db.openCursor("SELECT PeopKeysID FROM PeoplesKeys WHERE " + heldKeys,
                                  Params{peopleId} + kept);
        while (rows->next())
            back << rows->number(0);
        if (back.isEmpty())
            return back;
        QStringList keptCodes;
        // Only keys still out are named in the note; a number in `notHandedBack` whose key has
        // come back in the meantime is left out.
        if (!kept.isEmpty()) {
            auto codes = db.openCursor("SELECT KeyID FROM PeoplesKeys WHERE PeopKeysID IN " +
                                           Database::boundList(kept.size()) +
                                           " AND ReturnedDate IS NULL ORDER BY KeyID",
                                       kept);
            while (codes->next())
                keptCodes << codes->text(0);
        }
        const QString note = AllKeysReturnedNote(session.dates(), returned, keptCodes);
        // The condition is the one the numbers were read with, in the same transaction, so the
        // rows updated are those reported. The new date comes first in the values because SET
        // stands before WHERE.
        db.execute("UPDATE PeoplesKeys SET ReturnedDate = ? WHERE " + heldKeys,
                   Params{returned, peopleId} + kept);
        // Joining text to null gives null in SQL, which would lose the note, so null and empty
        // comments are replaced by it. Existing comments are kept, and the note follows after a
        // line end.
        db.execute(
            "UPDATE People SET Comments = CASE WHEN Comments IS NULL OR Comments = '' "
            "THEN ? ELSE Comments || ? || ? END WHERE PeopleID = ?",
            {note, kCommentLineEnd, note, peopleId});
        return back;
    });
}

// Words the line that ReturnAllKeys stores in the comments. With A1 and B2 kept it ends in "not
// handed back: A1, B2"; with none kept it says that all keys were returned.
QString AllKeysReturnedNote(const RegionalDates& dates, const QDate& returned,
                            const QStringList& notHandedBack) {
    if (notHandedBack.isEmpty())
        return "All keys returned on " + dates.format(returned, "ddddd");
    return QString("Keys returned on %1; not handed back: %2")
        .arg(dates.format(returned, "ddddd"), notHandedBack.join(", "));
}

// Dates the assignment lacks are left out with their labels: a key never returned gives "Key A1
// Issued: …  Deleted: …". `today` is passed in, so the text depends on the arguments alone.
QString DeletionNote(const RegionalDates& dates, const Assignment& assignment, const QDate& today) {
    QString note = "Key " + assignment.keyId;
    if (assignment.issued.isValid())
        note += "  Issued: " + dates.format(assignment.issued, "ddddd");
    if (assignment.returned.isValid())
        note += "  Returned: " + dates.format(assignment.returned, "ddddd");
    note += "  Deleted: " + dates.format(today, "ddddd");
    return note;
}

}  // namespace bw

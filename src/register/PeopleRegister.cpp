/*
 * Reads and writes people, their e-mail addresses, and their names as lists and titles show them.
 * The fields of an added or saved person pass through StoredText, so empty text becomes Null
 * whichever way the person is written. Writes through a session are lambdas that may run more than
 * once, so each does its whole work inside. Work on the caller's Dynaset depends on its current
 * record: saving needs it already open for editing, while adding and appending open it themselves.
 */
#include "PeopleRegister.h"

#include <QRegularExpression>

namespace bw {

namespace {

// The record must already be open through addNew or edit; nothing is written until the caller's
// update.
void setFields(Dynaset& people, const PersonFields& fields) {
    people.setValue("FirstName", StoredText(fields.firstName));
    people.setValue("LastName", StoredText(fields.lastName));
    people.setValue("Comments", StoredText(fields.comments, true));
}

}  // namespace

std::unique_ptr<Dynaset> OpenPeopleInOrder(Database& db, const TextOrder& order) {
    return db.openDynaset("SELECT * FROM People ORDER BY PeopleID", {},
                          {&order, {"LastName", "FirstName"}});
}

QString ListedName(const QString& firstName, const QString& lastName) {
    // With one part missing, joining the two gives the other alone, without a comma: "" and "Able"
    // give "Able".
    if (lastName.isEmpty() || firstName.isEmpty())
        return lastName + firstName;
    return lastName + ", " + firstName;
}

bool ComesBefore(const TextOrder& order, const QString& lastA, const QString& firstA,
                 const QString& lastB, const QString& firstB) {
    // First names decide only between equal last names.
    if (const int last = order.compare(lastA, lastB); last != 0)
        return last < 0;
    return order.compare(firstA, firstB) < 0;
}

QString PersonTitleName(Database& db, qint64 peopleId) {
    auto person =
        db.openCursor("SELECT FirstName, LastName FROM People WHERE PeopleID = ?", {peopleId});
    if (!person->next())
        return {};
    // Trimming drops the blank left over when either name is missing.
    return (person->text(0) + " " + person->text(1)).trimmed();
}

QVariant StoredText(QString text, bool multiLine) {
    if (text.isEmpty())
        return {};
    if (multiLine) {
        // CR LF shrinks to LF first; otherwise the second step would turn it into CR CR LF.
        text.replace("\r\n", "\n");
        text.replace('\n', "\r\n");
    }
    return text;
}

qint64 InsertPerson(Database& db, const PersonFields& fields) {
    const qint64 id = db.takeNextId("NextPeopleID");
    db.execute("INSERT INTO People (PeopleID, FirstName, LastName, Comments) VALUES (?, ?, ?, ?)",
               {id, StoredText(fields.firstName), StoredText(fields.lastName),
                StoredText(fields.comments, true)});
    return id;
}

qint64 AddPerson(RegisterSession& session, Dynaset& people, const PersonFields& fields) {
    // A crash between the ID and the row leaves no gap. Each attempt starts the
    // record afresh, as a commit refused by another copy's lock undoes it all.
    const qint64 id = session.RetriedTransaction(qint64(0), [&](Database& db) {
        people.addNew();
        const qint64 taken = db.takeNextId("NextPeopleID");
        people.setValue("PeopleID", taken);
        setFields(people, fields);
        people.update();
        return taken;
    });
    // An ID of 0 means failure, so the new record still pending in `people` is dropped.
    if (!id)
        people.cancelUpdate();
    return id;
}

bool SavePerson(RegisterSession& session, Dynaset& people, const PersonFields& fields) {
    return session.RetriedWrite([&] {
        setFields(people, fields);
        people.update();
    });
}

QString PersonEmail(Database& db, qint64 peopleId) {
    auto row = db.openCursor("SELECT Email FROM Contacts WHERE PeopleID = ?", {peopleId});
    return row->next() ? row->text(0) : QString();
}

bool IsEmailAddress(const QString& text) {
    // The last class leaves out the dot, so text must follow the final dot: a domain without a
    // dot, or ending in one, does not match.
    static const QRegularExpression address(
        R"(^[^\s@<>()\[\],;:"]+@[^\s@<>()\[\],;:"]+\.[^\s@<>()\[\],;:".]+$)");
    return text.size() <= 254 && address.match(text).hasMatch();
}

bool SetPersonEmail(RegisterSession& session, qint64 peopleId, const QString& email) {
    return session.RetriedTransaction(false, [&](Database& db) {
        db.keepExtraTable("Contacts");
        // An update that touches no row means the person has no address yet, so the row is
        // inserted instead.
        if (email.isEmpty())
            db.execute("DELETE FROM Contacts WHERE PeopleID = ?", {peopleId});
        else if (db.execute("UPDATE Contacts SET Email = ? WHERE PeopleID = ?",
                            {email, peopleId}) == 0)
            db.execute("INSERT INTO Contacts (PeopleID, Email) VALUES (?, ?)", {peopleId, email});
        return true;
    });
}

bool DeletePerson(RegisterSession& session, qint64 peopleId) {
    return session.RetriedTransaction(false, [&](Database& db) {
        // Due dates go first, while the history can still tell whose they were.
        db.keepExtraTable("DueDates");
        db.execute(
            "DELETE FROM DueDates WHERE PeopKeysID IN (SELECT PeopKeysID FROM PeoplesKeys WHERE "
            "PeopleID = ?)",
            {peopleId});
        db.execute("DELETE FROM PeoplesKeys WHERE PeopleID = ?", {peopleId});
        db.keepExtraTable("Contacts");
        db.execute("DELETE FROM Contacts WHERE PeopleID = ?", {peopleId});
        db.execute("DELETE FROM People WHERE PeopleID = ?", {peopleId});
        return true;
    });
}

bool AppendToComments(RegisterSession& session, Dynaset& people, const QString& line) {
    const bool written = session.RetriedWrite([&] {
        // Each attempt starts from the record as reread, so a repeat neither adds the line twice
        // nor overwrites comments saved meanwhile by another copy.
        people.reread();
        people.edit();
        QString comments = people.text("Comments");
        if (!comments.isEmpty())
            comments += kCommentLineEnd;
        people.setValue("Comments", comments + line);
        people.update();
    });
    // Runs after success as well as failure, so no edit stays open on the record.
    people.cancelUpdate();
    return written;
}

}  // namespace bw

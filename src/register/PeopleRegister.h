#pragma once

#include <QString>
#include <QVariant>
#include <memory>

#include "RegisterSession.h"

namespace bw {

// The register's side of the people: what the person browser reads and
// writes, with no window involved.

// The lines of a person's comments end in CR LF in the register, as they
// always have, whatever the desk.
inline const QString kCommentLineEnd = QStringLiteral("\r\n");

// The people in the user's order of last and first names.
std::unique_ptr<Dynaset> OpenPeopleInOrder(Database& db, const TextOrder& order);

// A person's text as the register keeps it: empty text as Null, and a note's
// line breaks as CR LF.
QVariant StoredText(QString text, bool multiLine = false);

struct PersonFields {
    QString firstName;
    QString lastName;
    QString comments;
};

// Inserts a person with an ID from the NextPeopleID counter, inside the
// caller's transaction: the import's way in. Returns the ID.
qint64 InsertPerson(Database& db, const PersonFields& fields);

// Adds a person with an ID from the NextPeopleID counter; the ID and the row
// land together. The new row joins `people`. Returns the ID, or 0 when nothing
// was written.
qint64 AddPerson(RegisterSession& session, Dynaset& people, const PersonFields& fields);

// Saves the fields into the current record of `people`, which Edit has
// opened; as a retried write.
bool SavePerson(RegisterSession& session, Dynaset& people, const PersonFields& fields);

// The person's e-mail address; empty text for none.
QString PersonEmail(Database& db, qint64 peopleId);
// Whether the text is one address a mail server takes: a name, "@" and a
// domain, without blanks, line breaks or brackets.
bool IsEmailAddress(const QString& text);
// Sets the person's address (empty text removes it), as a retried write.
// True when it landed.
bool SetPersonEmail(RegisterSession& session, qint64 peopleId, const QString& email);

// A person as a list of people shows them, last name first ("Able, Ann").
QString ListedName(const QString& firstName, const QString& lastName);
// True where the first person comes before the second in the user's order of
// last and then first names.
bool ComesBefore(const TextOrder& order, const QString& lastA, const QString& firstA,
                 const QString& lastB, const QString& firstB);

// The person's first and last names as a title shows them ("Ann Able");
// empty when there is no such person. Raises the engine's errors.
QString PersonTitleName(Database& db, qint64 peopleId);

// Deletes the person and every one of their assignments, together.
bool DeletePerson(RegisterSession& session, qint64 peopleId);

// Appends a line to the comments of the current record of `people`, after a
// line break when there is text already.
bool AppendToComments(RegisterSession& session, Dynaset& people, const QString& line);

}  // namespace bw

#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "RegisterSession.h"
#include "TextLimits.h"

namespace bw {

// The register's side of the key catalogue: keys, their functions, and the
// search for keys by what they open.

// A key code as it is stored: without double-quote characters.
QString KeyCodeAsStored(const QString& typed);

struct KeyFunction {
    qint64 id;
    QString description;
};

// Someone who holds a copy of a key now (issued, not returned).
struct KeyHolder {
    qint64 peopleId;
    QString firstName;
    QString lastName;
    QDate issued;  // invalid when the issue has no date
    bool lost;     // marked lost or stolen while out
};

// Who holds the key now, in the user's order of names.
QList<KeyHolder> KeyHolders(Database& db, const TextOrder& order, const QString& keyId);

// The key's functions that have a description, in the order they were added.
QList<KeyFunction> KeyFunctionRows(Database& db, const QString& keyId);

bool KeyExists(Database& db, const QString& keyId);
// The stored code that is the same as this one, letter case and characters
// that show nothing aside; empty when there is none.
QString StoredKeyCode(Database& db, const QString& code);
// True when StoredKeyCode finds one: the code is taken.
bool KeyCodeTaken(Database& db, const QString& code);

// The inserts every writer of keys and functions uses, inside the caller's
// transaction. A function takes its ID from the NextFunctID counter and is
// cut to the register's length.
void InsertKey(Database& db, const QString& keyId);
qint64 InsertFunction(Database& db, const QString& keyId, const QString& description);
// True when any assignment of the key exists, returned ones included.
bool KeyIsAssigned(Database& db, const QString& keyId);

enum class CatalogueWrite { Written, NotWritten, Refused, Gone };

// Deletes the key and its functions together. Refused while any assignment of
// the key exists, checked in the same transaction, so an assignment made by
// another copy a moment before is never left without its key.
CatalogueWrite DeleteKeyWithFunctions(RegisterSession& session, const QString& keyId);

// Adds a function with an ID from the NextFunctID counter. Gone when another
// copy has deleted the key meanwhile.
CatalogueWrite AddFunction(RegisterSession& session, const QString& keyId,
                           const QString& description);

CatalogueWrite DeleteFunction(RegisterSession& session, qint64 functId);

// Adds a key. Refused when the code is taken, letter case aside in every
// alphabet: the check runs in the same transaction as the insert, so two
// copies can never both pass it.
CatalogueWrite AddKey(RegisterSession& session, const QString& keyId);

// The most copies of a key the register counts.
inline constexpr int kMostCopies = 9999;
// Sets the count, or with nothing stops counting. Gone when another copy has
// deleted the key meanwhile.
CatalogueWrite SetCopiesCut(RegisterSession& session, const QString& keyId,
                            std::optional<int> copies);

// Master keys. A master opens everything each key it masters opens, and so
// on down: the keys it masters directly, in the user's order.
QStringList MasteredKeys(Database& db, const QString& masterId, const TextOrder& order);
// Every key it opens everything of, at any depth.
QStringList KeysUnderMaster(Database& db, const QString& masterId);
// The master keys (at any depth) that open a key with this description, in
// key-code order; those that have it themselves are left out.
QStringList MastersOfFunction(Database& db, const QString& description, const TextOrder& order);

enum class MasterWrite { Written, NotWritten, NoSuchKey, Itself, Loop, Gone };
// The master opens everything `keyId` opens from now on. Refused when that
// key is the master itself or already opens everything the master opens
// (a loop), checked in the same transaction.
MasterWrite AddMasteredKey(RegisterSession& session, const QString& masterId, const QString& keyId);
CatalogueWrite RemoveMasteredKey(RegisterSession& session, const QString& masterId,
                                 const QString& keyId);

// Each function description once (letter case counts), in the user's order.
QStringList DistinctFunctionDescriptions(Database& db, const TextOrder& order);
// The codes of the keys with exactly this description, in key-code order.
QStringList KeysWithFunction(Database& db, const QString& description, const TextOrder& order);

// The key catalogue in the user's key-code order, one key at a time.
std::unique_ptr<Dynaset> OpenKeysInOrder(Database& db, const TextOrder& order);

}  // namespace bw

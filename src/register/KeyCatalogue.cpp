/*
 * Reads and edits the key catalogue: the keys, the functions listed for each, the count of copies
 * cut, and the links that say which master key stands over which key. The readers take a Database
 * and sort names through a TextOrder where order matters, while the writers take a RegisterSession
 * and do their work inside RetriedTransaction. Each writer's checks on the database run in the
 * same transaction as its write, so the answer they rely on still holds when the rows change.
 * InsertKey and InsertFunction open no transaction and check nothing themselves; AddKey and
 * AddFunction wrap them with both.
 */
#include "KeyCatalogue.h"

#include <algorithm>

#include "MasterKeys.h"
#include "PeopleRegister.h"
#include "TextLimits.h"

namespace bw {

// Drops every double quote and changes nothing else: 12"A becomes 12A, while spaces and letter
// case stay as typed. AddKey does not call this, so a typed code has to pass through here first.
QString KeyCodeAsStored(const QString& typed) {
    QString code = typed;
    code.remove('"');
    return code;
}

QList<KeyFunction> KeyFunctionRows(Database& db, const QString& keyId) {
    QList<KeyFunction> rows;
    auto functions =
        db.openSnapshot("SELECT * FROM Functions WHERE KeyID = ? ORDER BY FunctID", {keyId});
    for (; !functions->eof(); functions->moveNext()) {
        const QString description = functions->text("FunctDesc");
        // A row with an empty description is left out of the list but stays in the table.
        if (!description.isEmpty())
            rows.append({functions->value("FunctID").toLongLong(), description});
    }
    return rows;
}

bool KeyExists(Database& db, const QString& keyId) {
    return db.scalar("SELECT count(*) FROM Keys WHERE KeyID = ?", {keyId}).toInt() > 0;
}

// Finds a key whatever the letter case typed and returns the code as the Keys table spells it; the
// result is empty when there is no such key.
QString StoredKeyCode(Database& db, const QString& code) {
    return db
        .scalar(
            "SELECT KeyID FROM Keys WHERE KeyID = ? OR " + Database::caseBlindEquals("KeyID", "?"),
            {code, code})
        .toString();
}

bool KeyCodeTaken(Database& db, const QString& code) {
    return !StoredKeyCode(db, code).isEmpty();
}

void InsertKey(Database& db, const QString& keyId) {
    db.execute("INSERT INTO Keys (KeyID) VALUES (?)", {keyId});
}

// The ID comes from the NextFunctID counter, and a description longer than kFunctionLength is cut
// rather than refused.
qint64 InsertFunction(Database& db, const QString& keyId, const QString& description) {
    const qint64 id = db.takeNextId("NextFunctID");
    db.execute("INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (?, ?, ?)",
               {id, keyId, CutToCharacters(description, kFunctionLength)});
    return id;
}

// Counts returned assignments too, so a key that was ever issued counts as assigned for as long as
// that row exists.
bool KeyIsAssigned(Database& db, const QString& keyId) {
    return db.scalar("SELECT count(*) FROM PeoplesKeys WHERE KeyID = ?", {keyId}).toInt() > 0;
}

// Rows that refer to the key go first and the key itself last, all in one transaction, so no
// half-deleted key remains.
CatalogueWrite DeleteKeyWithFunctions(RegisterSession& session, const QString& keyId) {
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        if (KeyIsAssigned(db, keyId))
            return CatalogueWrite::Refused;
        db.execute("DELETE FROM Functions WHERE KeyID = ?", {keyId});
        db.keepExtraTable("KeyCopies");
        db.execute("DELETE FROM KeyCopies WHERE KeyID = ?", {keyId});
        db.keepExtraTable("MasterKeys");
        // The key may stand on either side of a link. With G over M and M over A, deleting M
        // removes both links, and A is not put under G in its place.
        db.execute("DELETE FROM MasterKeys WHERE MasterKeyID = ? OR KeyID = ?", {keyId, keyId});
        db.execute("DELETE FROM Keys WHERE KeyID = ?", {keyId});
        return CatalogueWrite::Written;
    });
}

CatalogueWrite AddFunction(RegisterSession& session, const QString& keyId,
                           const QString& description) {
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        if (!KeyExists(db, keyId))
            return CatalogueWrite::Gone;
        InsertFunction(db, keyId, description);
        return CatalogueWrite::Written;
    });
}

CatalogueWrite SetCopiesCut(RegisterSession& session, const QString& keyId,
                            std::optional<int> copies) {
    // Zero is a valid count and differs from nothing, which removes the row below and so makes the
    // key uncounted again.
    if (copies && (*copies < 0 || *copies > kMostCopies))
        return CatalogueWrite::Refused;
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        if (!KeyExists(db, keyId))
            return CatalogueWrite::Gone;
        db.keepExtraTable("KeyCopies");
        if (!copies)
            db.execute("DELETE FROM KeyCopies WHERE KeyID = ?", {keyId});
        else
            db.execute(
                "INSERT INTO KeyCopies (KeyID, Copies) VALUES (?, ?) ON CONFLICT (KeyID) DO "
                "UPDATE SET Copies = excluded.Copies",
                {keyId, *copies});
        return CatalogueWrite::Written;
    });
}

// Lists only the keys linked directly under the master; KeysUnderMaster runs the shared
// kKeysUnderMaster query instead and leaves its result unsorted.
QStringList MasteredKeys(Database& db, const QString& masterId, const TextOrder& order) {
    QStringList keys;
    auto rows = db.openCursor("SELECT KeyID FROM MasterKeys WHERE MasterKeyID = ?", {masterId});
    while (rows->next())
        keys << rows->text(0);
    order.sort(keys);
    return keys;
}

QStringList KeysUnderMaster(Database& db, const QString& masterId) {
    QStringList keys;
    auto rows = db.openCursor(QString(kKeysUnderMaster) + "SELECT KeyID FROM under", {masterId});
    while (rows->next())
        keys << rows->text(0);
    return keys;
}

// Climbs from the keys that list the function to their masters, then to the masters of those. If A
// lists it, M is over A and G over M, the result is M and G. UNION drops codes already found,
// which also ends the climb should links form a circle. The join to Keys leaves out codes with no
// key row, and NOT EXISTS leaves out masters that list the function themselves.
QStringList MastersOfFunction(Database& db, const QString& description, const TextOrder& order) {
    QStringList masters;
    auto rows = db.openCursor(
        "WITH RECURSIVE over(KeyID) AS (SELECT m.MasterKeyID FROM MasterKeys m JOIN Functions f "
        "ON f.KeyID = m.KeyID WHERE f.FunctDesc = ? UNION SELECT m.MasterKeyID FROM MasterKeys m "
        "JOIN over o ON m.KeyID = o.KeyID) SELECT k.KeyID FROM over o JOIN Keys k ON k.KeyID = "
        "o.KeyID WHERE NOT EXISTS (SELECT 1 FROM Functions f WHERE f.KeyID = o.KeyID AND "
        "f.FunctDesc = ?)",
        {description, description});
    while (rows->next())
        masters << rows->text(0);
    order.sort(masters);
    return masters;
}

MasterWrite AddMasteredKey(RegisterSession& session, const QString& masterId,
                           const QString& keyId) {
    return session.RetriedTransaction(MasterWrite::NotWritten, [&](Database& db) {
        if (!KeyExists(db, masterId))
            return MasterWrite::Gone;
        // The link is stored with the catalogue's own spelling, because the queries join links to
        // keys by code.
        const QString stored = StoredKeyCode(db, keyId);
        if (stored.isEmpty())
            return MasterWrite::NoSuchKey;
        if (stored.compare(masterId, Qt::CaseInsensitive) == 0)
            return MasterWrite::Itself;
        // Looks downwards from the key to be added. If G is already over M, putting G under M
        // finds M below G and is refused as a loop.
        const QStringList below = KeysUnderMaster(db, stored);
        if (below.contains(masterId, Qt::CaseInsensitive))
            return MasterWrite::Loop;
        db.keepExtraTable("MasterKeys");
        // A link already there is not added twice, and the call still reports Written.
        if (db.scalar("SELECT count(*) FROM MasterKeys WHERE MasterKeyID = ? AND KeyID = ?",
                      {masterId, stored})
                .toInt() == 0)
            db.execute("INSERT INTO MasterKeys (MasterKeyID, KeyID) VALUES (?, ?)",
                       {masterId, stored});
        return MasterWrite::Written;
    });
}

CatalogueWrite RemoveMasteredKey(RegisterSession& session, const QString& masterId,
                                 const QString& keyId) {
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        db.keepExtraTable("MasterKeys");
        // Also reports Written when no such link was there, since the outcome wanted already
        // holds.
        db.execute("DELETE FROM MasterKeys WHERE MasterKeyID = ? AND KeyID = ?", {masterId, keyId});
        return CatalogueWrite::Written;
    });
}

CatalogueWrite AddKey(RegisterSession& session, const QString& keyId) {
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        // The check ignores letter case, so "a-1" is refused while "A-1" exists.
        if (KeyCodeTaken(db, keyId))
            return CatalogueWrite::Refused;
        InsertKey(db, keyId);
        return CatalogueWrite::Written;
    });
}

CatalogueWrite DeleteFunction(RegisterSession& session, qint64 functId) {
    return session.RetriedTransaction(CatalogueWrite::NotWritten, [&](Database& db) {
        // No row deleted means the function was already gone.
        return db.execute("DELETE FROM Functions WHERE FunctID = ?", {functId}) > 0
                   ? CatalogueWrite::Written
                   : CatalogueWrite::Gone;
    });
}

QStringList DistinctFunctionDescriptions(Database& db, const TextOrder& order) {
    QStringList all;
    auto rows = db.openSnapshot("SELECT FunctDesc FROM Functions");
    for (; !rows->eof(); rows->moveNext())
        if (const QString description = rows->text("FunctDesc"); !description.isEmpty())
            all.append(description);
    // Equal texts sort next to each other, so each is listed once; texts that
    // differ only in letter case are listed apart.
    order.sort(all);
    // Removes only neighbouring repeats, so it has to follow the sort.
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
}

QStringList KeysWithFunction(Database& db, const QString& description, const TextOrder& order) {
    QStringList keys;
    auto rows = db.openSnapshot("SELECT KeyID FROM Functions WHERE FunctDesc = ?", {description});
    for (; !rows->eof(); rows->moveNext())
        keys.append(rows->text("KeyID"));
    order.sort(keys);
    return keys;
}

std::unique_ptr<Dynaset> OpenKeysInOrder(Database& db, const TextOrder& order) {
    // The sort is passed as the TextOrder and the column to apply it to, not as ORDER BY; the
    // dynaset receives the address of the order, not a copy.
    return db.openDynaset("SELECT * FROM Keys", {}, {&order, {"KeyID"}});
}

// Gives one entry per copy still out, so a person holding two copies appears twice. Copies marked
// lost stay in the list with their flag set, thanks to the LEFT JOIN, while assignments whose
// person no longer exists drop out.
QList<KeyHolder> KeyHolders(Database& db, const TextOrder& order, const QString& keyId) {
    QList<KeyHolder> holders;
    auto rows = db.openCursor(
        "SELECT pk.PeopleID, coalesce(p.FirstName, ''), coalesce(p.LastName, ''), "
        "pk.IssuedDate, l.PeopKeysID IS NOT NULL FROM PeoplesKeys pk JOIN People p ON "
        "p.PeopleID = pk.PeopleID LEFT JOIN LostKeys l ON l.PeopKeysID = pk.PeopKeysID WHERE "
        "pk.KeyID = ? AND pk.ReturnedDate IS NULL ORDER BY pk.PeopKeysID",
        {keyId});
    while (rows->next())
        holders.append({rows->value(0).toLongLong(), rows->text(1), rows->text(2), rows->date(3),
                        rows->value(4).toBool()});
    // The sort is stable, so entries with the same name keep the assignment ID order of the query.
    std::stable_sort(holders.begin(), holders.end(), [&](const KeyHolder& a, const KeyHolder& b) {
        return ComesBefore(order, a.lastName, a.firstName, b.lastName, b.firstName);
    });
    return holders;
}

}  // namespace bw

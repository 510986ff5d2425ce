/*
 * Keeps named text values in the Preferences table, where empty text is stored as no row at all.
 */
#include "Preferences.h"

namespace bw {

QString ReadPreference(Database& db, const QString& name) {
    return db.scalar("SELECT Value FROM Preferences WHERE Name = ?", {name}).toString();
}

void StorePreference(Database& db, const QString& name, const QString& value) {
    // Comes before either statement below names the table.
    db.keepExtraTable("Preferences");
    if (value.isEmpty())
        db.execute("DELETE FROM Preferences WHERE Name = ?", {name});
    else
        db.execute(
            "INSERT INTO Preferences (Name, Value) VALUES (?, ?) ON CONFLICT (Name) DO "
            "UPDATE SET Value = excluded.Value",
            {name, value});
}

// A retry runs the lambda again, which changes nothing: storing the same value twice leaves the
// same single row.
bool WritePreference(RegisterSession& session, const QString& name, const QString& value) {
    return session.RetriedTransaction(false, [&](Database& db) {
        StorePreference(db, name, value);
        return true;
    });
}

}  // namespace bw

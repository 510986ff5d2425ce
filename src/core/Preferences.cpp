#include "Preferences.h"

#include "RegisterSchema.h"

namespace bw {

QString ReadPreference(Database& db, const QString& name) {
    return db.scalar("SELECT Value FROM Preferences WHERE Name = ?", {name}).toString();
}

bool WritePreference(AppState& app, const QString& name, const QString& value) {
    return app.RetriedTransaction(false, [&](Database& db) {
        // A register that only had a table for the session gets a lasting one.
        db.execute("DROP TABLE IF EXISTS temp.Preferences");
        db.execute(preferencesTableSql("main"));
        if (value.isEmpty())
            db.execute("DELETE FROM main.Preferences WHERE Name = ?", {name});
        else
            db.execute("INSERT OR REPLACE INTO main.Preferences (Name, Value) VALUES (?, ?)",
                       {name, value});
        return true;
    });
}

}  // namespace bw

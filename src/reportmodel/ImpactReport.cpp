/*
 * Works out from the register what the loss of one key makes necessary to replace, and writes it
 * to the sink as plain lines. A recursive WITH prefix derives the locks and keys concerned, and
 * the three queries for doors, keys and holders all start from it, so they agree on what is
 * affected. The run settles the code's spelling first, then reads the queries in that order, each
 * section resting on the one before. With no door or no holder it stops early, but it still ends
 * the sink on each path.
 */
#include "ImpactReport.h"

#include <QCoreApplication>

namespace bw {

namespace {

const QString kIndent = "   ";

// The key and those under it; the doors they open; the keys that open any of
// those doors; and those keys with every master above them.
const char* const kAffected =
    "WITH RECURSIVE under(KeyID) AS (SELECT KeyID FROM Keys WHERE KeyID = ? UNION SELECT "
    "m.KeyID FROM MasterKeys m JOIN under u ON m.MasterKeyID = u.KeyID), doors(FunctDesc) AS "
    "(SELECT DISTINCT f.FunctDesc FROM Functions f JOIN under u ON f.KeyID = u.KeyID WHERE "
    "f.FunctDesc IS NOT NULL), direct(KeyID) AS (SELECT DISTINCT f.KeyID FROM Functions f JOIN "
    "doors d ON f.FunctDesc = d.FunctDesc), affected(KeyID) AS (SELECT KeyID FROM direct UNION "
    "SELECT m.MasterKeyID FROM MasterKeys m JOIN affected a ON m.KeyID = a.KeyID) ";

}  // namespace

QString ImpactReportTitle(const QString& keyId) {
    return QCoreApplication::translate("ImpactReport", "Brasswick Report of What Losing %1 Costs")
        .arg(keyId);
}

QStringList ImpactReportQueries(const Database& db) {
    const QString affected = kAffected;
    // The caller picks these by position: doors, keys, holders. The one placeholder sits in the
    // shared prefix. If M masters A, and A and B both open "Room 1", losing M gives under = M, A;
    // direct = A, B; affected = A, B, M. The second column of the keys query is then 1 for M
    // alone, as it opens none of the doors itself. The holders leave out returned copies and those
    // already marked in LostKeys, and sorting by PeopleID after the names keeps each person's rows
    // together.
    return {affected + "SELECT FunctDesc FROM doors ORDER BY " + db.caseBlindOrder("FunctDesc") +
                ", FunctDesc",
            affected +
                "SELECT k.KeyID, k.KeyID NOT IN (SELECT KeyID FROM direct) FROM affected a JOIN "
                "Keys k ON k.KeyID = a.KeyID ORDER BY " +
                db.caseBlindOrder("k.KeyID") + ", k.KeyID",
            affected +
                "SELECT p.PeopleID, p.FirstName, p.LastName, pk.KeyID FROM PeoplesKeys pk JOIN "
                "affected a ON a.KeyID = pk.KeyID JOIN People p ON p.PeopleID = pk.PeopleID "
                "WHERE pk.ReturnedDate IS NULL AND pk.PeopKeysID NOT IN (SELECT PeopKeysID FROM "
                "LostKeys) ORDER BY p.LastName NULLS FIRST, p.FirstName NULLS FIRST, p.PeopleID, " +
                db.caseBlindOrder("pk.KeyID") + ", pk.KeyID"};
}

void RunImpactReport(Database& db, const RegionalDates& dates, const QString& typedKeyId,
                     ReportSink& sink, const QDate& today) {
    // The code as the register spells it, whatever case it was asked for in.
    const QString stored =
        db.scalar("SELECT KeyID FROM Keys WHERE KeyID = ?", {typedKeyId}).toString();
    // A code the register lacks is kept as typed; the recursion then starts from no key, so the
    // report ends at the "opens nothing" line.
    const QString keyId = stored.isEmpty() ? typedKeyId : stored;
    const QStringList queries = ImpactReportQueries(db);
    sink.begin({dates.format(today, "ddddd"), ImpactReportTitle(keyId),
                //: %d is the page number
                QCoreApplication::translate("ImpactReport", "Page %d")},
               {});
    auto doors = db.openCursor(queries[0], {keyId});
    // This call also loads the first door, which is why the loop below prints before it advances.
    if (!doors->next()) {
        sink.line(QCoreApplication::translate(
                      "ImpactReport",
                      "%1 opens nothing recorded, itself or through keys it masters: no lock is "
                      "known to need changing.")
                      .arg(keyId));
        sink.end();
        return;
    }
    sink.line(QCoreApplication::translate("ImpactReport", "Locks to Change:"));
    do {
        sink.line(kIndent + doors->text(0));
    } while (doors->next());
    sink.line(QString());

    sink.line(QCoreApplication::translate("ImpactReport", "Keys That Open Them:"));
    auto keys = db.openCursor(queries[1], {keyId});
    while (keys->next()) {
        const QString code = keys->text(0);
        QString line = kIndent + code;
        // Tested before the master flag, because a lost key that opens doors only through others
        // carries that flag too.
        if (code.compare(keyId, Qt::CaseInsensitive) == 0)
            //: the key whose loss the report is about
            line += QCoreApplication::translate("ImpactReport", "  (the key lost)");
        else if (keys->value(1).toBool())
            line += QCoreApplication::translate("ImpactReport", "  (master key)");
        sink.line(line);
    }
    sink.line(QString());

    // Each holder once, with every key of theirs to replace.
    auto holders = db.openCursor(queries[2], {keyId});
    bool ready = holders->next();
    if (!ready) {
        sink.line(QCoreApplication::translate("ImpactReport", "No one holds one of them now."));
        sink.end();
        return;
    }
    sink.line(QCoreApplication::translate("ImpactReport", "People Who Hold Them Now:"));
    while (ready) {
        const qint64 person = holders->number(0);
        const QString name = PersonName(holders->text(1), holders->text(2));
        QStringList held;
        // Stops on the next person's first row without using it up, so the outer loop starts from
        // there. Rows (4, A), (4, B), (9, A) give two lines, "A, B" and "A". Comparing numbers,
        // not names, keeps namesakes apart.
        for (; ready && holders->number(0) == person; ready = holders->next())
            held << holders->text(3);
        //: a person, and the keys they hold that must be replaced
        sink.line(kIndent +
                  QCoreApplication::translate("ImpactReport", "%1: %2").arg(name, held.join(", ")));
    }
    sink.end();
}

}  // namespace bw

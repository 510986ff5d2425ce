/*
 * Runs the register's write calls against a small known register and compares both the answer and
 * the stored rows with what is expected. Each case builds an Office, lets one call write through
 * the fixture's session, then reads all issues back as text lines. Expected results are derived
 * from kBefore, the lines of the untouched register, so a case names just the line that changes.
 * The table test covers single issues, returns, losses and deletions; the second test covers
 * returning all of a person's keys, with exceptions.
 */
#include <QTest>
#include <functional>

#include "Assignments.h"
#include "RegisterFixture.h"

using namespace bw;
using bw::test::RegisterFixture;

namespace {

// Ann (1) holds two copies of K-1 (issues 1 and 2) and returned K-2 (3); Bo
// (2) holds K-2 (4). K-3 is out to nobody.
struct Office {
    RegisterFixture reg;
    qint64 ann = 0;
    qint64 bo = 0;

    Office() {
        ann = reg.addPerson("Able", "Ann");
        bo = reg.addPerson("Baker", "Bo");
        reg.addKey("K-1", {"Gate", "Door"});
        reg.addKey("K-2", {"Store"});
        reg.addKey("K-3");
        reg.assign(ann, "K-1", QDate(2024, 1, 5));
        reg.assign(ann, "K-1", QDate(2024, 2, 1));
        reg.assign(ann, "K-2", QDate(2024, 1, 9), QDate(2024, 3, 1));
        reg.assign(bo, "K-2", QDate(2024, 4, 2));
        // The four rows above carry IDs 1 to 4, so the counter must stand at 5 for the next issue
        // to get a free number.
        reg.db().execute("UPDATE Settings SET NextPeopKeysID = 5");
        // The session gets its database, opened from the same path, after the rows and the counter
        // are in place.
        reg.session.adoptRegister(Database::open(reg.path()));
    }

    // Every issue as "ID person key issued-returned mark", in ID order.
    QStringList issues() {
        // A missing date prints as nothing, so an open issue ends in "-" after its issue date. The
        // left join keeps issues with no LostKeys row; their empty mark leaves a trailing space,
        // which trimmed() removes.
        QStringList rows;
        auto cursor = reg.db().openCursor(
            "SELECT pk.PeopKeysID, pk.PeopleID, pk.KeyID, pk.IssuedDate, pk.ReturnedDate, l.Kind "
            "FROM PeoplesKeys pk LEFT JOIN LostKeys l ON l.PeopKeysID = pk.PeopKeysID ORDER BY 1");
        while (cursor->next())
            rows << QString("%1 %2 %3 %4-%5 %6")
                        .arg(cursor->number(0))
                        .arg(cursor->number(1))
                        .arg(cursor->text(2), cursor->date(3).toString(Qt::ISODate),
                             cursor->date(4).toString(Qt::ISODate), cursor->text(5))
                        .trimmed();
        return rows;
    }
};

const QStringList kBefore{"1 1 K-1 2024-01-05-", "2 1 K-1 2024-02-01-",
                          "3 1 K-2 2024-01-09-2024-03-01", "4 2 K-2 2024-04-02-"};

// Works on its own copy of the rows, so kBefore stays as it was. An empty row removes the line at
// index, an index inside the list replaces it, and one past the end appends: index 4 on the four
// lines of kBefore adds a fifth.
QStringList with(QStringList rows, int index, const QString& row) {
    if (row.isEmpty())
        rows.removeAt(index);
    else if (index < rows.size())
        rows[index] = row;
    else
        rows << row;
    return rows;
}

// One table case: step makes a single call on a fresh Office, outcome is its expected answer, and
// after is the full list of issues expected, so an unwanted change to another row fails too.
struct Rule {
    const char* name;
    std::function<WriteOutcome(Office&)> step;
    WriteOutcome outcome;
    QStringList after;
};

}  // namespace

class TestRegisterRules : public QObject {
    Q_OBJECT
  private slots:
    void assignmentRules();
    void returnAllKeepsWhatWasNotHandedBack();
};

// Each rule of the register's writes, from the same register: what it
// answers and what the register holds after it.
void TestRegisterRules::assignmentRules() {
    const QDate june(2024, 6, 1);
    // Issue 3, Ann's returned K-2, tells the calls apart: ReturnKey and MarkKeyLost answer
    // AssignmentGone for it, while DeleteAssignment removes it. Her two open copies of K-1 show
    // that the lower ID is taken first.
    const QList<Rule> rules{
        {"issue takes the next number",
         [&](Office& o) { return IssueKey(o.reg.session, o.ann, "K-3", june); },
         WriteOutcome::Written, with(kBefore, 4, "5 1 K-3 2024-06-01-")},
        {"issue without a day",
         [&](Office& o) { return IssueKey(o.reg.session, o.bo, "K-3", std::nullopt); },
         WriteOutcome::Written, with(kBefore, 4, "5 2 K-3 -")},
        {"issue to a person deleted meanwhile",
         [&](Office& o) { return IssueKey(o.reg.session, 99, "K-3", june); },
         WriteOutcome::PersonGone, kBefore},
        {"issue of a key deleted meanwhile",
         [&](Office& o) { return IssueKey(o.reg.session, o.ann, "Z-9", june); },
         WriteOutcome::KeyGone, kBefore},
        {"return takes the first copy out",
         [&](Office& o) { return ReturnKey(o.reg.session, o.ann, "K-1", june); },
         WriteOutcome::Written, with(kBefore, 0, "1 1 K-1 2024-01-05-2024-06-01")},
        {"return of a key no longer out",
         [&](Office& o) { return ReturnKey(o.reg.session, o.ann, "K-2", june); },
         WriteOutcome::AssignmentGone, kBefore},
        {"mark lost takes the first copy held",
         [&](Office& o) { return MarkKeyLost(o.reg.session, o.ann, "K-1", "Stolen", june, "Car"); },
         WriteOutcome::Written, with(kBefore, 0, "1 1 K-1 2024-01-05- Stolen")},
        {"mark lost of a key not held",
         [&](Office& o) { return MarkKeyLost(o.reg.session, o.ann, "K-2", "Lost", june, {}); },
         WriteOutcome::AssignmentGone, kBefore},
        {"delete takes the first issue, returned or not",
         [&](Office& o) { return DeleteAssignment(o.reg.session, o.ann, "K-2", nullptr); },
         WriteOutcome::Written, with(kBefore, 2, {})},
        {"delete of a key never issued to the person",
         [&](Office& o) { return DeleteAssignment(o.reg.session, o.bo, "K-1", nullptr); },
         WriteOutcome::AssignmentGone, kBefore},
    };
    for (const Rule& rule : rules) {
        // A new register for each rule keeps one rule's writes out of the next.
        Office office;
        // The expected rows build on kBefore, so the starting state is checked first.
        QCOMPARE(office.issues(), kBefore);
        const WriteOutcome outcome = rule.step(office);
        QVERIFY2(outcome == rule.outcome, rule.name);
        QVERIFY2(office.issues() == rule.after,
                 qPrintable(QString(rule.name) + ": " + office.issues().join(" | ")));
        // The counter moves on by the issues made, and only by them.
        const qint64 made = rule.after.size() > kBefore.size() ? 1 : 0;
        // Expects 6 after the two issues that are written and 5 otherwise, also after the deletion
        // that leaves three rows.
        QVERIFY2(office.reg.scalar("SELECT NextPeopKeysID FROM Settings").toLongLong() == 5 + made,
                 rule.name);
    }
}

// Ann has issues 1 and 2 out, both of K-1, so the exception has to work by issue ID and not by
// key.
void TestRegisterRules::returnAllKeepsWhatWasNotHandedBack() {
    Office office;
    const QDate july(2024, 7, 1);
    // Issue 2 stays out; issue 1 is returned; the returned K-2 is left alone.
    const std::optional<QList<qint64>> returned =
        ReturnAllKeys(office.reg.session, office.ann, july, {2});
    // The optional must hold a value before it is dereferenced below; a failed QVERIFY leaves the
    // function.
    QVERIFY(returned);
    QCOMPARE(*returned, QList<qint64>{1});
    QCOMPARE(office.issues(), with(kBefore, 0, "1 1 K-1 2024-01-05-2024-07-01"));
    // The expected note comes from AllKeysReturnedNote itself, so this checks that it was stored,
    // not how it is worded.
    QVERIFY2(office.reg.scalar("SELECT Comments FROM People WHERE PeopleID = ?", {office.ann})
                 .toString()
                 .contains(AllKeysReturnedNote(office.reg.session.dates(), july, {"K-1"})),
             "the leaver's comments say what was kept");
    // Nothing out any more: nothing returned, nothing written.
    QVERIFY(ReturnAllKeys(office.reg.session, office.ann, july, {}));
    // The call just above, with no exceptions, takes back issue 2. This one finds nothing left and
    // must still answer with an empty list, not with nullopt.
    const std::optional<QList<qint64>> none =
        ReturnAllKeys(office.reg.session, office.ann, july, {});
    QVERIFY(none && none->isEmpty());
}

QTEST_MAIN(TestRegisterRules)
#include "tst_RegisterRules.moc"

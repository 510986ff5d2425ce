#include <QTest>

#include "PeopleRegister.h"
#include "RegisterFixture.h"

using namespace bw;
using bw::test::RegisterFixture;

class TestPeopleRegister : public QObject {
    Q_OBJECT
  private slots:
    void storedTextKeepsNullsAndLineEnds();
    void addSaveAppendDelete();
};

void TestPeopleRegister::storedTextKeepsNullsAndLineEnds() {
    QVERIFY(StoredText("").isNull());
    QCOMPARE(StoredText("Ann").toString(), "Ann");
    QCOMPARE(StoredText("one\ntwo\r\nthree", true).toString(), "one\r\ntwo\r\nthree");
}

void TestPeopleRegister::addSaveAppendDelete() {
    RegisterFixture f;
    const qint64 able = f.addPerson("Able", "Ann");
    f.addKey("K-1");
    f.assign(able, "K-1", QDate(2024, 3, 15));
    f.app.KeyDatabase = Database::open(f.path());
    auto people = OpenPeopleInOrder(*f.app.KeyDatabase, f.app.order());

    // A new person takes the counter's ID and joins the records.
    const qint64 id = AddPerson(f.app, *people, {"Bea", "", "first line\nsecond"});
    QCOMPARE(id, able + 1);
    QCOMPARE(f.scalar("SELECT NextPeopleID FROM Settings").toLongLong(), able + 2);
    QVERIFY(f.scalar("SELECT LastName IS NULL FROM People WHERE PeopleID = ?", {id}).toBool());
    people->findFirst("PeopleID = ?", {id});
    QVERIFY(!people->noMatch());

    // Saved over, then a line appended to the comments.
    people->edit();
    QVERIFY(SavePerson(f.app, *people, {"Bea", "Baker", "first line"}));
    QVERIFY(AppendToComments(f.app, *people, "Key K-1  Deleted: 1/2/2025"));
    QCOMPARE(f.scalar("SELECT Comments FROM People WHERE PeopleID = ?", {id}).toString(),
             "first line\r\nKey K-1  Deleted: 1/2/2025");

    // The person and every assignment go together.
    QVERIFY(DeletePerson(f.app, able));
    QCOMPARE(f.scalar("SELECT count(*) FROM People").toInt(), 1);
    QCOMPARE(f.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);
    QVERIFY(f.dialogs.calls.isEmpty());
}

QTEST_GUILESS_MAIN(TestPeopleRegister)
#include "tst_PeopleRegister.moc"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "Engine.h"
#include "RegisterFixture.h"

using namespace bw;

namespace {

struct Run {
    int exitCode;
    QString output;
};

Run admin(const QStringList& args) {
    QProcess process;
    process.start(BRASSWICK_ADMIN, args);
    process.waitForFinished(120000);
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

}  // namespace

class TestAdmin : public QObject {
    Q_OBJECT
  private slots:
    void initCreatesAnEmptyRegisterAndNeverOverwrites();
    void demoIsARealisticRegister();
    void checkReportsWhatIsWrong();
};

void TestAdmin::initCreatesAnEmptyRegisterAndNeverOverwrites() {
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).exitCode, 0);
    const QString path = dir.filePath("brasswick.mdb");
    {
        auto db = Database::open(path);
        for (const char* table : {"People", "Keys", "Functions", "PeoplesKeys"})
            QCOMPARE(db->scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
        QCOMPARE(db->scalar("SELECT NextPeopleID || NextFunctID || NextPeopKeysID FROM Settings")
                     .toString(),
                 "111");
        db->execute("INSERT INTO Keys (KeyID) VALUES ('K-1')");
    }
    const QByteArray before = bw::test::readFileBytes(path);
    const Run again = admin({"init", dir.path()});
    QVERIFY(again.exitCode != 0);
    QVERIFY2(again.output.contains("already exists"), qPrintable(again.output));
    QCOMPARE(bw::test::readFileBytes(path), before);

    QVERIFY(admin({"init", dir.filePath("missing/folder")}).exitCode != 0);
    QVERIFY(admin({"frobnicate", dir.path()}).exitCode != 0);
}

void TestAdmin::demoIsARealisticRegister() {
    QTemporaryDir dir;
    const Run run = admin({"demo", dir.path(), "--people", "400", "--keys", "150"});
    QCOMPARE(run.exitCode, 0);
    auto db = Database::open(dir.filePath("brasswick.mdb"));
    auto count = [&](const QString& sql) { return db->scalar(sql).toInt(); };
    QCOMPARE(count("SELECT count(*) FROM People"), 400);
    QCOMPARE(count("SELECT count(*) FROM Keys"), 150);
    QVERIFY(count("SELECT count(DISTINCT LastName) FROM People") > 40);
    QVERIFY(count("SELECT count(*) FROM (SELECT KeyID FROM Functions GROUP BY KeyID "
                  "HAVING count(*) > 1)") > 10);  // keys with several functions
    QVERIFY(count("SELECT count(*) FROM (SELECT FunctDesc FROM Functions GROUP BY FunctDesc "
                  "HAVING count(DISTINCT KeyID) > 1)") > 3);  // shared functions
    QVERIFY(count("SELECT count(*) FROM Keys WHERE KeyID NOT IN (SELECT KeyID FROM Functions)") >
            0);
    QVERIFY(count("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NOT NULL") > 50);
    QVERIFY(count("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL") > 50);
    QVERIFY(count("SELECT count(*) FROM (SELECT KeyID FROM PeoplesKeys GROUP BY KeyID "
                  "HAVING count(*) > 1)") > 10);  // keys issued more than once
    QVERIFY(count("SELECT count(DISTINCT substr(IssuedDate, 1, 4)) FROM PeoplesKeys") >= 5);
    QCOMPARE(count("SELECT count(*) FROM Keys WHERE KeyID GLOB '[A-Z]-[1-9][0-9][0-9]'"), 150);
    db->close();
    QCOMPARE(admin({"check", dir.path()}).exitCode, 0);
}

void TestAdmin::checkReportsWhatIsWrong() {
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).exitCode, 0);
    {
        auto db = Database::open(dir.filePath("brasswick.mdb"));
        db->execute("INSERT INTO People (PeopleID, LastName) VALUES (5, 'Able')");
        db->execute("INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID) VALUES (1, 9, 'Z-1')");
    }
    const Run run = admin({"check", dir.path()});
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains("Counter NextPeopleID is 1 but People already uses 5"),
             qPrintable(run.output));
    QVERIFY(run.output.contains("assignment of a person who does not exist"));
    QVERIFY(run.output.contains("assignment of a key that does not exist"));

    QTemporaryDir empty;
    QVERIFY(admin({"check", empty.path()}).exitCode != 0);
}

QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_Admin.moc"

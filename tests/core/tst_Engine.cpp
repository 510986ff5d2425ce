#include <libpq-fe.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <optional>
#include <thread>

#include "Engine.h"
#include "HistorySchema.h"
#include "RegisterFixture.h"
#include "RegisterSchema.h"
#include "ServerRegister.h"

using namespace bw;
using bw::test::RegisterFixture;
using bw::test::SecondCopy;

namespace {

DbErr errorKind(const std::function<void()>& action) {
    try {
        action();
    } catch (const DbError& e) {
        return e.kind();
    }
    return DbErr::None;
}

const char* kPeopleInOrder = "SELECT * FROM People ORDER BY LastName, FirstName";

}  // namespace

class TestEngine : public QObject {
    Q_OBJECT
  private slots:
    void backupCopiesEveryRowWhileOthersWork();
    void failedBackupLeavesTheOldOneAlone();
    void dynasetMovesStopAtEitherEnd();
    void browsingMovesAsTheWindowsButtonsDo_data();
    void browsingMovesAsTheWindowsButtonsDo();
    void prefixFindIgnoresCaseAndTakesTextLiterally_data();
    void prefixFindIgnoresCaseAndTakesTextLiterally();
    void addedRowJoinsTheSetWhileTheCurrentRowStays();
    void editAndDeleteFollowTheRowPositionRules();
    void dynasetSeesWhatAnotherCopyDid();
    void tableSeeksIgnoreCaseAndReadOnInIndexOrder();
    void snapshotIsReadOnlyAndFinds();
    void keyCodesAreUniqueWithoutRegardToCase();
    void userTextIsStoredAndFoundExactlyAsTyped();
    void datesAreStoredAsIsoText();
    void cursorsReadStoredDays_data();
    void cursorsReadStoredDays();
    void aReaderWalksManyRowsSideBySideAndStopsHalfWay();
    void transactionLandsWholeOrNotAtAll();
    void idCountersNeverHandOutOneValueTwice();
    void openRefusesFilesItCannotUse_data();
    void openRefusesFilesItCannotUse();
    void exclusiveAndSharedHoldsExcludeEachOther();
    void writeMeetingAnotherCopysLockFailsAtOnce();
    void olderRegistersGetTheNewTables();
    void aReaderUndoesAWriteLeftHalfDone();
    void serverAddressesNeverCarryPasswords_data();
    void serverAddressesNeverCarryPasswords();
    void serverRegisterOfANewerVersionIsRefused();
    void aReadUndoneToBreakADeadlockRunsAgain();
    void aNewRegisterWaitsOnNoOtherDatabase();
    void everyChangeLeavesItsHistory();
};

void TestEngine::browsingMovesAsTheWindowsButtonsDo_data() {
    // The moves in turn from the first of Able, Baker, Cole; the row shown
    // after each, and "!" where the move ran past an end.
    QTest::addColumn<QList<RecordMove>>("moves");
    QTest::addColumn<QStringList>("shown");
    using M = RecordMove;
    QTest::newRow("previous on the first") << QList{M::Previous} << QStringList{"Able!"};
    QTest::newRow("next to the end and past it")
        << QList{M::Next, M::Next, M::Next} << QStringList{"Baker", "Cole", "Cole!"};
    QTest::newRow("last, then previous") << QList{M::Last, M::Previous, M::Previous, M::Previous}
                                         << QStringList{"Cole", "Baker", "Able", "Able!"};
    QTest::newRow("first and last never run past") << QList{M::Last, M::Last, M::First, M::First}
                                                   << QStringList{"Cole", "Cole", "Able", "Able"};
}

void TestEngine::browsingMovesAsTheWindowsButtonsDo() {
    QFETCH(QList<RecordMove>, moves);
    QFETCH(QStringList, shown);
    RegisterFixture f;
    for (const char* name : {"Cole", "Able", "Baker"})
        f.addPerson(name, "X");
    auto people = f.db().openDynaset(kPeopleInOrder);
    QStringList seen;
    for (const RecordMove move : moves) {
        const bool pastEnd = people->browse(move);
        seen << people->text("LastName") + (pastEnd ? "!" : "");
    }
    QCOMPARE(seen, shown);
}

void TestEngine::prefixFindIgnoresCaseAndTakesTextLiterally_data() {
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("found");  // empty: no match, the current row stays
    QTest::newRow("lower case") << "bak"
                                << "Baker";
    QTest::newRow("whole") << "Baker"
                           << "Baker";
    QTest::newRow("another alphabet") << QString::fromUtf8("ÖR") << QString::fromUtf8("Örn");
    QTest::newRow("percent is itself") << "100%"
                                       << "100% Sure";
    QTest::newRow("percent alone") << "%" << QString();
    QTest::newRow("underscore is itself") << "_" << QString();
    QTest::newRow("quote") << "O'"
                           << "O'Hara";
    QTest::newRow("nothing like it") << "Zed" << QString();
}

void TestEngine::prefixFindIgnoresCaseAndTakesTextLiterally() {
    QFETCH(QString, prefix);
    QFETCH(QString, found);
    RegisterFixture f;
    for (const QString& name : {QString("Able"), QString("Baker"), QString::fromUtf8("Örn"),
                                QString("100% Sure"), QString("O'Hara"), QString("1000 Sure")})
        f.addPerson(name, "X");
    auto people = f.db().openDynaset(kPeopleInOrder);
    people->findFirstStartingWith("LastName", prefix);
    QCOMPARE(people->noMatch(), found.isEmpty());
    // The first row in the order, where the dynaset stood.
    QCOMPARE(people->text("LastName"), found.isEmpty() ? QString("100% Sure") : found);
}

void TestEngine::dynasetMovesStopAtEitherEnd() {
    RegisterFixture f;
    f.addPerson("Smith", "Ann");
    f.addPerson("adams", "Zoe");
    f.addPerson("Brown", "Carl");
    auto people = f.db().openDynaset(kPeopleInOrder);
    QCOMPARE(people->recordCount(), 3);
    QVERIFY(!people->bof() && !people->eof());
    QCOMPARE(people->text("LastName"), "adams");  // case-blind name order
    people->moveNext();
    people->moveNext();
    QCOMPARE(people->text("LastName"), "Smith");
    people->moveNext();
    QVERIFY(people->eof());
    QCOMPARE(errorKind([&] { people->value("LastName"); }), DbErr::NoCurrentRecord);
    people->movePrevious();
    QCOMPARE(people->text("LastName"), "Smith");
    people->moveFirst();
    people->movePrevious();
    QVERIFY(people->bof());
    people->moveLast();
    QCOMPARE(people->text("LastName"), "Smith");

    auto none = f.db().openDynaset("SELECT * FROM People WHERE PeopleID = ?", {999});
    QCOMPARE(none->recordCount(), 0);
    QVERIFY(none->bof() && none->eof());
    none->moveFirst();
    QVERIFY(none->eof());
}

void TestEngine::addedRowJoinsTheSetWhileTheCurrentRowStays() {
    RegisterFixture f;
    auto people = f.db().openDynaset(kPeopleInOrder);
    people->addNew();
    people->setValue("PeopleID", 7);
    people->setValue("LastName", "Zimmer");
    people->update();
    QCOMPARE(people->recordCount(), 1);  // first row of an empty set
    people->moveFirst();
    QCOMPARE(people->text("LastName"), "Zimmer");

    people->addNew();
    people->setValue("PeopleID", 8);
    people->setValue("LastName", "Abel");
    people->update();
    QCOMPARE(people->text("LastName"), "Zimmer");  // the current row stays
    QCOMPARE(people->recordCount(), 2);
    people->findFirst("PeopleID = ?", {8});
    QVERIFY(!people->noMatch());
    QCOMPARE(people->text("LastName"), "Abel");
    people->findFirst("PeopleID = ?", {99});
    QVERIFY(people->noMatch());
    QCOMPARE(people->text("LastName"), "Abel");  // unchanged by a failed find
}

void TestEngine::editAndDeleteFollowTheRowPositionRules() {
    RegisterFixture f;
    f.addPerson("Able", "A");
    f.addPerson("Baker", "B");
    f.addPerson("Cole", "C");
    auto people = f.db().openDynaset(kPeopleInOrder);
    people->moveNext();
    people->edit();
    people->setValue("Comments", "Changed");
    people->update();
    QCOMPARE(people->text("Comments"), "Changed");
    QCOMPARE(f.scalar("SELECT Comments FROM People WHERE LastName = 'Baker'").toString(),
             "Changed");

    people->deleteCurrent();
    QCOMPARE(errorKind([&] { people->value("LastName"); }), DbErr::NoCurrentRecord);
    QCOMPARE(people->recordCount(), 2);
    people->moveNext();
    QCOMPARE(people->text("LastName"), "Cole");
    people->movePrevious();
    QCOMPARE(people->text("LastName"), "Able");
    QCOMPARE(f.scalar("SELECT count(*) FROM People").toInt(), 2);
}

void TestEngine::dynasetSeesWhatAnotherCopyDid() {
    RegisterFixture f;
    const qint64 able = f.addPerson("Able", "A");
    const qint64 baker = f.addPerson("Baker", "B");
    f.addPerson("Cole", "C");
    auto other = Database::open(f.path());  // another copy of the program
    auto people = other->openDynaset(kPeopleInOrder);

    f.db().execute("DELETE FROM People WHERE PeopleID = ?", {baker});
    people->moveNext();
    QCOMPARE(people->text("LastName"), "Cole");  // the deleted row is stepped over
    QCOMPARE(people->recordCount(), 2);

    people->moveFirst();
    f.db().execute("DELETE FROM People WHERE PeopleID = ?", {able});
    QCOMPARE(errorKind([&] { people->edit(); }), DbErr::RecordDeleted);

    people->moveFirst();
    QCOMPARE(people->text("LastName"), "Cole");
    people->edit();
    people->setValue("Comments", "mine");
    f.db().execute("UPDATE People SET Comments = 'theirs' WHERE LastName = 'Cole'");
    QCOMPARE(errorKind([&] { people->update(); }), DbErr::DataChanged);
    QCOMPARE(f.scalar("SELECT Comments FROM People WHERE LastName = 'Cole'").toString(), "theirs");
}

void TestEngine::tableSeeksIgnoreCaseAndReadOnInIndexOrder() {
    RegisterFixture f;
    f.addKey("B-2", {"Boiler room"});
    f.addKey("A-1", {"Room 1", "Main entrance"});
    f.addKey("C-3");
    f.addKey("a-10", {"Archive"});
    auto functions = f.db().openTable("Functions");
    functions->setIndex("KeyID");
    functions->seek("=", "a-1");
    QVERIFY(!functions->noMatch());
    QStringList read;
    while (!functions->eof() && functions->text("KeyID").compare("a-1", Qt::CaseInsensitive) == 0) {
        read << functions->text("FunctDesc");
        functions->moveNext();
    }
    QCOMPARE(read, QStringList({"Room 1", "Main entrance"}));
    QCOMPARE(functions->text("KeyID"), "a-10");
    functions->moveNext();
    QCOMPARE(functions->text("KeyID"), "B-2");
    functions->moveNext();
    QVERIFY(functions->eof());

    functions->seek("=", "C-3");  // a key without functions
    QVERIFY(functions->noMatch());
    functions->seek(">=", "b");
    QVERIFY(!functions->noMatch());
    QCOMPARE(functions->text("FunctDesc"), "Boiler room");
    functions->movePrevious();
    QCOMPARE(functions->text("FunctDesc"), "Archive");
    QCOMPARE(functions->recordCount(), 4);
    QCOMPARE(errorKind([&] { functions->setIndex("PeopleName"); }), DbErr::ItemNotFound);
}

void TestEngine::snapshotIsReadOnlyAndFinds() {
    RegisterFixture f;
    f.addPerson("Able", "A");
    auto snapshot = f.db().openSnapshot("SELECT LastName, FirstName FROM People");
    QCOMPARE(snapshot->recordCount(), 1);
    QCOMPARE(snapshot->text("FirstName"), "A");
    QCOMPARE(errorKind([&] { snapshot->edit(); }), DbErr::ReadOnly);
    f.addPerson("Baker", "B");
    f.addPerson("Cole", "C");
    auto people = f.db().openSnapshot("SELECT * FROM People ORDER BY LastName");
    people->moveLast();
    people->findFirst([](const Recordset& row) { return row.text("FirstName") == "B"; });
    QVERIFY(!people->noMatch());
    QCOMPARE(people->text("LastName"), "Baker");
    people->findFirst([](const Recordset& row) { return row.text("FirstName") == "Z"; });
    QVERIFY(people->noMatch());
    QCOMPARE(people->text("LastName"), "Baker");  // unchanged by a failed find
    QCOMPARE(errorKind([&] { snapshot->addNew(); }), DbErr::ReadOnly);
}

void TestEngine::keyCodesAreUniqueWithoutRegardToCase() {
    RegisterFixture f;
    f.addKey("Ab-1");
    QCOMPARE(errorKind([&] { f.addKey("aB-1"); }), DbErr::DuplicateKey);
    auto keys = f.db().openDynaset("SELECT * FROM Keys WHERE KeyID = ?", {"AB-1"});
    QCOMPARE(keys->recordCount(), 1);
}

void TestEngine::userTextIsStoredAndFoundExactlyAsTyped() {
    RegisterFixture f;
    const QStringList texts{"O'Brien \"Bud\"",          "100% _done_ *",
                            "<b>bold</b> & co",         "line one\r\nline two",
                            "'; DROP TABLE People; --", QString(10000, QChar(0x00e9))};
    auto people = f.db().openDynaset(kPeopleInOrder);
    int id = 1;
    for (const QString& text : texts) {
        people->addNew();
        people->setValue("PeopleID", id++);
        people->setValue("LastName", text.left(40));
        people->setValue("Comments", text);
        people->update();
    }
    for (const QString& text : texts) {
        people->findFirst("Comments = ?", {text});
        QVERIFY2(!people->noMatch(), qPrintable(text.left(30)));
        QCOMPARE(people->text("Comments"), text);
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM People").toInt(), texts.size());
}

void TestEngine::datesAreStoredAsIsoText() {
    RegisterFixture f;
    const qint64 person = f.addPerson("Able", "A");
    f.addKey("K-1");
    f.assign(person, "K-1", QDate(2024, 3, 15));
    QCOMPARE(f.scalar("SELECT IssuedDate FROM PeoplesKeys").toString(), "2024-03-15");
    auto keys = f.db().openSnapshot("SELECT * FROM PeoplesKeys");
    QCOMPARE(keys->value("IssuedDate"), QVariant(QDate(2024, 3, 15)));
    QVERIFY(keys->value("ReturnedDate").isNull());
    QCOMPARE(keys->text("ReturnedDate"), QString());
}

void TestEngine::cursorsReadStoredDays_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QDate>("day");
    QTest::newRow("day") << "2024-03-15" << QDate(2024, 3, 15);
    QTest::newRow("leap day") << "2024-02-29" << QDate(2024, 2, 29);
    QTest::newRow("no such day") << "2023-02-29" << QDate();
    QTest::newRow("month 13") << "2023-13-01" << QDate();
    QTest::newRow("time of day") << "2024-03-15T10:20:30" << QDate(2024, 3, 15);
    QTest::newRow("not a number") << "2024-03-1x" << QDate();
    QTest::newRow("other order") << "15-03-2024" << QDate();
    QTest::newRow("empty") << "" << QDate();
}

void TestEngine::cursorsReadStoredDays() {
    QFETCH(QString, stored);
    QFETCH(QDate, day);
    RegisterFixture f;
    auto rows = f.db().openCursor("SELECT ?", {stored});
    QVERIFY(rows->next());
    QCOMPARE(rows->date(0), day);
}

void TestEngine::aReaderWalksManyRowsSideBySideAndStopsHalfWay() {
    // A session that only reads (a report's, the tool's) may have a server
    // send a query's rows as they come: walks side by side, a statement in
    // the middle of a walk, and a walk given up half way all read right.
    RegisterFixture f;
    constexpr int kKeys = 3000;
    f.db().transaction([&] {
        for (int i = 0; i < kKeys; ++i)
            f.db().execute("INSERT INTO Keys (KeyID) VALUES (?)",
                           {QString("K-%1").arg(i, 4, 10, QChar('0'))});
    });
    f.closeDb();
    const std::shared_ptr<Database> reader = Database::openReadOnly(f.path());
    auto up = reader->openCursor("SELECT KeyID FROM Keys ORDER BY KeyID");
    auto down = reader->openCursor("SELECT KeyID FROM Keys ORDER BY KeyID DESC");
    int walked = 0;
    for (; walked < kKeys; ++walked) {
        QVERIFY(up->next() && down->next());
        QCOMPARE(up->text(0), QString("K-%1").arg(walked, 4, 10, QChar('0')));
        QCOMPARE(down->text(0), QString("K-%1").arg(kKeys - 1 - walked, 4, 10, QChar('0')));
        if (walked == 1500)
            QCOMPARE(reader->scalar("SELECT count(*) FROM Keys").toInt(), kKeys);
    }
    QVERIFY(!up->next() && !down->next());
    {
        auto halfWay = reader->openCursor("SELECT KeyID FROM Keys ORDER BY KeyID");
        for (int i = 0; i < 10; ++i)
            QVERIFY(halfWay->next());
    }
    // What comes after reads whole, and a walk that finds nothing ends at once.
    QCOMPARE(bw::test::JoinedRows(*reader, "SELECT count(*) FROM Keys WHERE KeyID < 'K-0003'"),
             "3");
    auto none = reader->openCursor("SELECT KeyID, 1 AS One FROM Keys WHERE KeyID = 'none'");
    QVERIFY(!none->next());
}

void TestEngine::transactionLandsWholeOrNotAtAll() {
    RegisterFixture f;
    f.addKey("K-1");
    QCOMPARE(errorKind([&] {
                 f.db().transaction([&] {
                     f.db().execute("INSERT INTO Keys (KeyID) VALUES ('K-2')");
                     f.db().execute("INSERT INTO Keys (KeyID) VALUES ('k-1')");
                 });
             }),
             DbErr::DuplicateKey);
    QCOMPARE(f.scalar("SELECT count(*) FROM Keys").toInt(), 1);
}

void TestEngine::idCountersNeverHandOutOneValueTwice() {
    RegisterFixture f;
    auto other = Database::open(f.path());
    QSet<qint64> taken;
    for (int i = 0; i < 20; ++i) {
        taken.insert(f.db().takeNextId("NextPeopleID"));
        taken.insert(other->takeNextId("NextPeopleID"));
    }
    QCOMPARE(taken.size(), 40);
    QCOMPARE(f.scalar("SELECT NextPeopleID FROM Settings").toInt(), 41);
    QCOMPARE(errorKind([&] { f.db().takeNextId("PeopleID; DROP TABLE Keys"); }),
             DbErr::ItemNotFound);
}

void TestEngine::openRefusesFilesItCannotUse_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("number");
    QByteArray jet(2048, '\0');
    jet.replace(4, 15, "Standard Jet DB");
    QTest::newRow("missing folder")
        << QByteArray() << "no-such-folder/brasswick.mdb" << int(DbErr::PathNotFound);
    QTest::newRow("missing file") << QByteArray() << "brasswick.mdb" << int(DbErr::FileNotFound);
    QTest::newRow("Windows register") << jet << "brasswick.mdb" << int(DbErr::JetRegister);
    QTest::newRow("text file") << QByteArray("Key list\r\nA-1 Room 1\r\n") << "brasswick.mdb"
                               << int(DbErr::UnrecognisedFormat);
    QTest::newRow("empty file") << QByteArray("\0", 0) << "brasswick.mdb"
                                << int(DbErr::UnrecognisedFormat);
}

void TestEngine::openRefusesFilesItCannotUse() {
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    QFETCH(QString, where);
    const QString path = dir.filePath(where);
    const bool makeFile = !content.isNull();
    if (makeFile)
        QVERIFY(bw::test::writeFileBytes(path, content));
    QFETCH(int, number);
    QCOMPARE(int(errorKind([&] { Database::open(path); })), number);
    if (makeFile)
        QCOMPARE(bw::test::readFileBytes(path), content);  // never touched
}

void TestEngine::exclusiveAndSharedHoldsExcludeEachOther() {
    SKIP_ON_SERVER("the holds copies take on the file");
    RegisterFixture f;
    {
        SecondCopy exclusive(f.path(), "exclusive");
        QVERIFY(exclusive.started());
        QCOMPARE(errorKind([&] { Database::open(f.path()); }), DbErr::FileInUse);
    }
    {
        SecondCopy shared(f.path(), "shared");
        QVERIFY(shared.started());
        QCOMPARE(errorKind([&] { Database::open(f.path(), true); }), DbErr::FileInUse);
        QCOMPARE(errorKind([&] { Database::open(f.path()); }), DbErr::None);
    }
    QCOMPARE(errorKind([&] { Database::open(f.path(), true); }), DbErr::None);

    QFile::setPermissions(f.path(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    QCOMPARE(errorKind([&] { Database::open(f.path()); }), DbErr::NoPermission);
}

void TestEngine::writeMeetingAnotherCopysLockFailsAtOnce() {
    RegisterFixture f;
    f.addPerson("Able", "A");
    auto people = f.db().openDynaset(kPeopleInOrder);
    SecondCopy writer(f.path(), "write");
    QVERIFY(writer.started());
    people->edit();
    people->setValue("Comments", "x");
    QCOMPARE(errorKind([&] { people->update(); }), DbErr::PageLocked);
    writer.release();
    people->update();
    QCOMPARE(f.scalar("SELECT Comments FROM People").toString(), "x");
}

void TestEngine::backupCopiesEveryRowWhileOthersWork() {
    RegisterFixture f;
    const qint64 ann = f.addPerson("Able", "Ann", "Night shift");
    f.addKey("K-1", {"Room 1"});
    f.assign(ann, "K-1", QDate(2024, 3, 15));
    QTemporaryDir volume;
    const QString backup = volume.filePath("brasswick.mdb");
    SecondCopy other(f.path(), "shared");  // another copy has the register open
    QVERIFY(other.started());
    f.db().backupTo(backup, [] {});
    auto copy = Database::open(backup);
    QCOMPARE(f.db().scalar("SELECT count(*) FROM People").toInt(), 1);
    QCOMPARE(bw::test::JoinedRows(*copy, "SELECT LastName || FirstName || Comments FROM People"),
             "AbleAnnNight shift");
    QCOMPARE(copy->scalar("SELECT IssuedDate FROM PeoplesKeys").toString(), "2024-03-15");
    QCOMPARE(copy->scalar("SELECT NextPeopleID FROM Settings").toInt(), 2);
    // Nothing half-built is left beside it.
    QCOMPARE(QDir(volume.path()).entryList({"*partial*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestEngine::failedBackupLeavesTheOldOneAlone() {
    RegisterFixture f;
    f.addPerson("Able", "Ann");
    QTemporaryDir volume;
    const QString backup = volume.filePath("brasswick.mdb");
    QVERIFY(bw::test::writeFileBytes(backup, "the old backup"));
    // The file the copy is built in cannot be made.
    const QString partial =
        QString(".brasswick.mdb.%1.partial").arg(QCoreApplication::applicationPid());
    QVERIFY(QDir(volume.path()).mkdir(partial));
    bool failed = false;
    try {
        f.db().backupTo(backup, [] {});
    } catch (const DbError&) {
        failed = true;
    }
    QVERIFY(failed);
    QCOMPARE(bw::test::readFileBytes(backup), QByteArray("the old backup"));
}

void TestEngine::olderRegistersGetTheNewTables() {
    SKIP_ON_SERVER("files from before the newer tables");
    RegisterFixture f;
    f.db().execute("DROP TABLE LostKeys");
    f.db().execute("DROP TABLE Preferences");
    f.closeDb();
    const auto lasting = [](Database& db) {
        return db
            .scalar(
                "SELECT count(*) FROM main.sqlite_master WHERE name IN ('LostKeys', "
                "'Preferences')")
            .toInt();
    };
    const auto readable = [](Database& db) {
        return db.scalar("SELECT count(*) FROM LostKeys").toInt() +
               db.scalar("SELECT count(*) FROM Preferences").toInt();
    };
    const QByteArray before = bw::test::readFileBytes(f.path());
    {
        // A reader sees empty tables and leaves the file as it was.
        auto db = Database::openReadOnly(f.path());
        QCOMPARE(readable(*db), 0);
        QCOMPARE(lasting(*db), 0);
    }
    {
        // Another copy writing at that moment: the session makes do.
        SecondCopy writer(f.path(), "write");
        QVERIFY(writer.started());
        auto db = Database::open(f.path());
        QCOMPARE(readable(*db), 0);
        QCOMPARE(lasting(*db), 0);
    }
    QCOMPARE(bw::test::readFileBytes(f.path()), before);
    auto db = Database::open(f.path());
    QCOMPARE(lasting(*db), 2);
}

void TestEngine::aReaderUndoesAWriteLeftHalfDone() {
    SKIP_ON_SERVER("a register file's journal");
    RegisterFixture f;
    f.addPerson("Able", "Ann");
    f.closeDb();
    // A copy stopped in the middle of a large change: its files as it left them.
    QTemporaryDir dir;
    const QString stopped = dir.filePath("brasswick.mdb");
    {
        sqlite3* writer = nullptr;
        QCOMPARE(sqlite3_open(QFile::encodeName(f.path()).constData(), &writer), SQLITE_OK);
        const auto close = qScopeGuard([&] { sqlite3_close(writer); });
        QCOMPARE(sqlite3_exec(writer,
                              "PRAGMA cache_size = 1; BEGIN; CREATE TABLE Filler(x); "
                              "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                              "WHERE i < 2000) INSERT INTO Filler SELECT randomblob(1000) FROM n",
                              nullptr, nullptr, nullptr),
                 SQLITE_OK);
        QVERIFY(QFile::copy(f.path(), stopped));
        QVERIFY(QFile::copy(f.path() + "-journal", stopped + "-journal"));
        sqlite3_exec(writer, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A report or a tool reads it as it was before that change.
    auto db = Database::openReadOnly(stopped);
    QCOMPARE(db->scalar("SELECT count(*) FROM People").toInt(), 1);
    QCOMPARE(db->scalar("SELECT count(*) FROM sqlite_master WHERE name = 'Filler'").toInt(), 0);
    QVERIFY(!QFile::exists(stopped + "-journal"));
}

void TestEngine::serverAddressesNeverCarryPasswords_data() {
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("URI") << "postgresql://keys.example.org/brasswick" << true;
    QTest::newRow("URI with a user") << "postgres://clerk@keys.example.org:5433/brasswick" << true;
    QTest::newRow("keywords") << "host=/run/postgresql dbname=keys user=clerk" << true;
    QTest::newRow("URI with a password") << "postgresql://clerk:secret@keys.example.org/k" << false;
    QTest::newRow("URI with a password item")
        << "postgresql://keys.example.org/k?password=x" << false;
    QTest::newRow("password keyword") << "host=keys dbname=k password = secret" << false;
    QTest::newRow("two lines") << "host=keys\n[register]" << false;
    QTest::newRow("nothing") << "  " << false;
}

void TestEngine::serverAddressesNeverCarryPasswords() {
    QFETCH(QString, address);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    QString refused;
    try {
        WriteServerConf(dir.path(), address);
    } catch (const DbError& e) {
        refused = e.text();
    }
    QCOMPARE(refused.isEmpty(), accepted);
    QCOMPARE(QFileInfo::exists(dir.filePath("brasswick.conf")), accepted);
    if (accepted)
        QCOMPARE(ServerOf(dir.filePath("brasswick.mdb")), std::optional<QString>(address));
}

void TestEngine::serverRegisterOfANewerVersionIsRefused() {
    if (!bw::test::OnTestServer())
        QSKIP("a server register's own behaviour: its tables' version");
    RegisterFixture f;
    QCOMPARE(f.scalar("SELECT Version FROM SchemaVersion").toInt(), kServerSchemaVersion);
    f.db().execute("UPDATE SchemaVersion SET Version = ?", {kServerSchemaVersion + 1});
    QString refused;
    try {
        Database::open(f.path());
    } catch (const DbError& e) {
        QCOMPARE(e.kind(), DbErr::UnrecognisedFormat);
        refused = e.text();
    }
    QVERIFY2(refused.contains("made by a newer version of Brasswick"), qPrintable(refused));
}

void TestEngine::aReadUndoneToBreakADeadlockRunsAgain() {
    if (!bw::test::OnTestServer())
        QSKIP("a server's own behaviour: deadlocks between statements");
    RegisterFixture f;
    f.addPerson("Able", "Ann");
    f.addKey("K-1");
    f.closeDb();
    auto db = Database::openReadOnly(f.path());
    db->setBusyTimeout(10000);
    // Someone at psql locks Keys, then, while the read holds People and waits
    // for Keys, People too: a deadlock the server breaks by undoing the read.
    PGconn* other = PQconnectdb(ServerOf(f.path())->toUtf8().constData());
    QCOMPARE(PQstatus(other), CONNECTION_OK);
    PQclear(PQexec(other, "BEGIN; LOCK TABLE Keys IN ACCESS EXCLUSIVE MODE"));
    std::thread locker([other] {
        QThread::msleep(300);
        PQclear(PQexec(other, "LOCK TABLE People IN ACCESS EXCLUSIVE MODE"));
        QThread::msleep(100);
        PQclear(PQexec(other, "COMMIT"));
    });
    QVariant pairs;
    QString failed;
    try {
        pairs = db->scalar("SELECT count(*) FROM People p CROSS JOIN Keys k");
    } catch (const DbError& e) {
        failed = e.text();
    }
    locker.join();
    PQfinish(other);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    QCOMPARE(pairs.toInt(), 1);
}

void TestEngine::aNewRegisterWaitsOnNoOtherDatabase() {
    if (!bw::test::OnTestServer())
        QSKIP("a server's own behaviour: catalogues its databases share");
    // Another database's ANALYZE, or autovacuum, at work on a catalogue that
    // every database on the server shares.
    PGconn* other = PQconnectdb(bw::test::TestServer()->toUtf8().constData());
    QCOMPARE(PQstatus(other), CONNECTION_OK);
    PQclear(
        PQexec(other, "BEGIN; LOCK TABLE pg_catalog.pg_shdepend IN SHARE UPDATE EXCLUSIVE MODE"));
    std::optional<RegisterFixture> f;
    QString failed;
    try {
        f.emplace();
    } catch (const DbError& e) {
        failed = e.text();
    }
    PQclear(PQexec(other, "COMMIT"));
    PQfinish(other);
    QVERIFY2(failed.isEmpty(), qPrintable(failed));
    // Every table of the register has its planner's figures all the same.
    QCOMPARE(f->scalar("SELECT count(*) FROM pg_class c JOIN pg_namespace n ON n.oid = "
                       "c.relnamespace WHERE n.nspname = current_schema() AND c.relkind = 'r' "
                       "AND c.reltuples < 0")
                 .toInt(),
             0);
}

void TestEngine::everyChangeLeavesItsHistory() {
    RegisterFixture f;
    const auto history = [&] {
        return f.joined(
            "SELECT Subject || ':' || Action || ':' || coalesce(CAST(PeopleID AS TEXT), '') || "
            "':' || coalesce(KeyID, '') FROM History WHERE Subject <> 'counter' ORDER BY "
            "HistoryID",
            " ");
    };
    const qint64 ann = f.addPerson("Able", "Ann");
    f.addKey("K-1", {"Room 1"});
    const qint64 issue = f.assign(ann, "K-1", QDate(2024, 3, 15));
    f.db().execute("UPDATE PeoplesKeys SET ReturnedDate = ? WHERE PeopKeysID = ?",
                   {QDate(2024, 4, 1), issue});
    f.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind, LostDate) VALUES (?, 'Stolen', ?)",
                   {issue, QDate(2024, 4, 2)});
    f.db().execute("INSERT INTO Preferences (Name, Value) VALUES ('PrintFont', 'Courier')");
    // A change of letter case alone is a change; writing the same values is not.
    f.db().execute("UPDATE People SET LastName = 'ABLE' WHERE PeopleID = ?", {ann});
    f.db().execute("UPDATE People SET LastName = 'ABLE' WHERE PeopleID = ?", {ann});
    f.db().execute("DELETE FROM Functions WHERE KeyID = 'K-1'");
    QCOMPARE(history(),
             "person:added:1: key:added::K-1 function:added::K-1 assignment:issued:1:K-1 "
             "assignment:returned:1:K-1 lost mark:marked stolen:1:K-1 preference:set:: "
             "person:changed:1: function:deleted::K-1");
    // Who and from which desk: the login on a file, the server's user on a
    // server; the values before and after.
    const QString who = bw::test::OnTestServer() ? "brasswick" : HistoryUser();
    QCOMPARE(f.joined("SELECT DISTINCT ChangedBy FROM History"), who);
    QCOMPARE(f.joined("SELECT DISTINCT Desk FROM History"), HistoryDesk());
    const QString changed = f.joined(
        "SELECT ValuesBefore || ' -> ' || ValuesAfter FROM History WHERE Action = 'changed' AND "
        "Subject = 'person'");
    QVERIFY2(changed.contains("\"Able\"") && changed.contains("\"ABLE\""), qPrintable(changed));
    QCOMPARE(f.scalar("SELECT count(*) FROM History WHERE Subject = 'counter'").toInt(), 3);

    // A write undone leaves no history.
    const int before = f.scalar("SELECT count(*) FROM History").toInt();
    try {
        f.db().transaction([&] {
            f.db().execute("INSERT INTO Keys (KeyID) VALUES ('K-2')");
            throw DbError(DbErr::Other, "given up");
        });
    } catch (const DbError&) {
    }
    QCOMPARE(f.scalar("SELECT count(*) FROM History").toInt(), before);

    // SQL typed by hand is recorded too.
    f.closeDb();
    if (bw::test::OnTestServer()) {
        QVERIFY(bw::test::RunOnTestServer(
            QRegularExpression(R"(dbname=(\S+))").match(*ServerOf(f.path())).captured(1),
            "INSERT INTO Keys (KeyID) VALUES ('K-3')"));
    } else {
        QProcess shell;
        shell.start("sqlite3", {f.path(), "INSERT INTO Keys (KeyID) VALUES ('K-3')"});
        QVERIFY(shell.waitForFinished(30000) && shell.exitCode() == 0);
    }
    QCOMPARE(f.joined("SELECT ChangedBy FROM History WHERE KeyID = 'K-3'"),
             bw::test::OnTestServer() ? "brasswick" : "(by hand)");
    if (!bw::test::OnTestServer()) {
        // On a file, what happened stays as it was written.
        QVERIFY_THROWS_EXCEPTION(DbError, f.db().execute("DELETE FROM History"));
        QVERIFY_THROWS_EXCEPTION(DbError, f.db().execute("UPDATE History SET ChangedBy = 'x'"));
    }
}

QTEST_GUILESS_MAIN(TestEngine)
#include "tst_Engine.moc"

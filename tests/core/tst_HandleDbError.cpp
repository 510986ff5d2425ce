/*
 * Drives the register's database error handling through its outcomes: silent retry, a prompt, a
 * plain message, the end of the program, repair of a damaged file, and reconnection to a server.
 * Each test builds its own RegisterFixture, brings about a real fault (a second copy holding the
 * file, overwritten pages, a killed server session) and then checks the recorded dialogs, the
 * count of program ends and the rows or bytes left behind. Work mostly goes through the session's
 * Guarded or RetriedWrite, which report by their result whether the step went through. Tests that
 * damage a file close the fixture's own connection first and are skipped on a server.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include "RegisterFixture.h"
#include "RegisterSchema.h"

using namespace bw;
using bw::test::RegisterFixture;
using bw::test::SecondCopy;

namespace {

// Returns bare file names, not paths, so callers put f.dir() in front before reading one. An empty
// list means no damaged original was set aside.
QStringList keptCopies(const RegisterFixture& f) {
    return QDir(f.dir()).entryList({"brasswick.damaged-*.mdb"}, QDir::Files);
}

}  // namespace

// Qt Test runs the private slots as tests, in the order declared. No state is kept in the class,
// so a test can be run alone or moved.
class TestHandleDbError : public QObject {
    Q_OBJECT
  private slots:
    void lockConflictsAreRetriedSilently();
    // A slot ending in _data is not a test itself: Qt Test calls it first to fill the rows, then
    // runs the slot of the same name without the suffix once for each row.
    void hundredthConflictPrompts_data();
    void hundredthConflictPrompts();
    void otherErrorsShowNumberAndTextAndTheCallerCarriesOn();
    void registerInUseEndsTheProgram();
    void damagedRegisterIsRepairedKeepingTheOriginal();
    void registerBeyondRepairIsReportedAndLeftAlone();
    void repairKeepsEveryReadableRow();
    void journalThatCannotBeCopiedStopsTheRepair();
    void damageInsideATableIsFoundWhenTheRegisterOpens();
    void quickOpenChecksWhatCostsTheSameAtAnySize_data();
    void quickOpenChecksWhatCostsTheSameAtAnySize();
    void lostServerConnectionIsMadeAgain();
};

void TestHandleDbError::lockConflictsAreRetriedSilently() {
    RegisterFixture f;
    f.session.adoptRegister(Database::open(f.path()));
    // The second copy holds its write lock until release() is called, so every insert tried before
    // that meets a conflict.
    SecondCopy writer(f.path(), "write");
    QVERIFY(writer.started());
    int conflicts = 0;
    bool eventsRan = false;
    // The pause hook runs once for each conflict, which makes it the place to count them. Letting
    // the lock go at the second conflict means tries one and two fail and the third lands, with no
    // real waiting to depend on.
    f.session.setRetryPause([&](int) {
        if (++conflicts == 2)
            writer.release();
    });
    // While it waits the program shows the busy pointer, and no event is
    // handled before the write is done: nothing can act on the register
    // half way through it.
    QTimer::singleShot(0, [&] { eventsRan = true; });
    const bool landed = f.session.RetriedWrite(
        [&] { f.session.database()->execute("INSERT INTO Keys (KeyID) VALUES ('K-1')"); });
    QVERIFY(landed);
    QCOMPARE(conflicts, 2);
    QVERIFY(!eventsRan);
    // Proves that the timer was truly pending: it fires as soon as the event loop runs here.
    // Without this, the check above would also pass if the timer had never been set.
    QTRY_VERIFY(eventsRan);
    // The busy pointer goes on once and off once for the whole write, not once for each retry.
    QCOMPARE(f.dialogs.busyChanges, QList<bool>({true, false}));
    QVERIFY(f.dialogs.calls.isEmpty());
    QCOMPARE(f.scalar("SELECT count(*) FROM Keys").toInt(), 1);
}

void TestHandleDbError::hundredthConflictPrompts_data() {
    QTest::addColumn<bool>("keepTrying");
    QTest::newRow("Yes retries until the write lands") << true;
    QTest::newRow("No ends the program") << false;
}

void TestHandleDbError::hundredthConflictPrompts() {
    QFETCH(bool, keepTrying);
    RegisterFixture f;
    f.session.adoptRegister(Database::open(f.path()));
    SecondCopy writer(f.path(), "write");
    QVERIFY(writer.started());
    int attempts = 0;
    QList<int> promptedAt;
    // Yes at the first prompt; at the second, the user gives up, or the other
    // copy has finished by then.
    f.dialogs.answer(MsgResult::Yes);
    // Answers are used in the order they are queued, so this one belongs to the second prompt.
    f.dialogs.answer(keepTrying ? MsgResult::Yes : MsgResult::No);
    // Runs while the prompt is up, so attempts then holds the number of tries that have failed so
    // far. In the Yes row the lock is released during the second prompt, so the very next try
    // succeeds.
    f.dialogs.onMessage = [&](const auto&) {
        promptedAt << attempts;
        if (keepTrying && promptedAt.size() == 2)
            writer.release();
    };
    const bool landed = f.session.RetriedWrite([&] {
        ++attempts;
        f.session.database()->execute("INSERT INTO Keys (KeyID) VALUES ('K-1')");
    });

    // The prompt comes at the 100th conflict, then after 101 further ones.
    QCOMPARE(promptedAt, QList<int>({100, 201}));
    const auto prompt = f.dialogs.messages().first();
    QCOMPARE(prompt.title, "Locked Record");
    QCOMPARE(prompt.text, "Could not update locked record.  Do you wish to try again?");
    QCOMPARE(prompt.buttons, MsgButtons::YesNo);
    QCOMPARE(prompt.icon, MsgIcon::None);
    QCOMPARE(landed, keepTrying);
    QCOMPARE(f.programEnds, keepTrying ? 0 : 1);
    // Tries 1 to 100 fail and prompt, then 101 to 201 fail and prompt again. Yes allows try 202,
    // which lands; No stops at 201.
    QCOMPARE(attempts, keepTrying ? 202 : 201);
    // In the No row the other copy still holds its lock here. It is released before the count is
    // read; in the Yes row it was released during the prompt.
    writer.release();
    QCOMPARE(f.scalar("SELECT count(*) FROM Keys").toInt(), keepTrying ? 1 : 0);
}

void TestHandleDbError::otherErrorsShowNumberAndTextAndTheCallerCarriesOn() {
    RegisterFixture f;
    f.addKey("K-1");
    f.session.adoptRegister(Database::open(f.path()));
    // Two steps of one routine: the first fails on a duplicate, the second runs.
    const bool first = f.session.Guarded(
        [&] { f.session.database()->execute("INSERT INTO Keys (KeyID) VALUES ('k-1')"); });
    const bool second = f.session.Guarded(
        [&] { f.session.database()->execute("INSERT INTO Keys (KeyID) VALUES ('K-2')"); });
    QVERIFY(!first);
    QVERIFY(second);
    QCOMPARE(f.joined("SELECT KeyID FROM Keys ORDER BY KeyID"), "K-1,K-2");
    const auto shown = f.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].text.startsWith("3022  The changes you requested"));
    QCOMPARE(shown[0].title, "Brasswick");
    QCOMPARE(shown[0].buttons, MsgButtons::Ok);
    QCOMPARE(shown[0].icon, MsgIcon::None);
    QCOMPARE(f.programEnds, 0);
}

void TestHandleDbError::registerInUseEndsTheProgram() {
    SKIP_ON_SERVER("the hold a copy takes on the file");
    RegisterFixture f;
    SecondCopy exclusive(f.path(), "exclusive");
    QVERIFY(exclusive.started());
    bool laterStepRan = false;
    f.session.Guarded([&] { f.session.adoptRegister(Database::open(f.path())); });
    // Once the program has been told to end, Guarded must not run further steps. The fixture
    // counts the end instead of leaving the process, which is what lets the test go on to check
    // this.
    f.session.Guarded([&] { laterStepRan = true; });
    QCOMPARE(f.programEnds, 1);
    QVERIFY(!laterStepRan);
    const auto shown = f.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "Database File Already In Use");
    QVERIFY(shown[0].text.contains("in use"));
    QVERIFY(shown[0].text.contains("exit"));
}

void TestHandleDbError::damagedRegisterIsRepairedKeepingTheOriginal() {
    SKIP_ON_SERVER("repair of a damaged file");
    RegisterFixture f;
    const int people = 3000;
    f.db().transaction([&] {
        for (int i = 1; i <= people; ++i)
            f.db().execute("INSERT INTO People (PeopleID, LastName, Comments) VALUES (?, ?, ?)",
                           {i, QString("Person %1").arg(i), QString(150, 'c')});
        // The rows were inserted with explicit IDs, so the counter is moved on by hand. The check
        // after the repair expects takeNextId to give 3001, which shows that the counter survived.
        f.db().execute("UPDATE Settings SET NextPeopleID = ?", {people + 1});
    });
    f.addKey("K-1", {"Room 1"});
    // The connection is closed before raw bytes are written, so that it cannot write over the
    // damage or answer from pages it has already read.
    f.closeDb();
    const qint64 pageSize = 4096;
    const qint64 pages = QFileInfo(f.path()).size() / pageSize;
    // A few pages in the middle: table and index pages of People alike.
    QVERIFY(bw::test::writeFileBytes(f.path(), QByteArray(4 * pageSize, '\xff'),
                                     (pages / 2) * pageSize));
    const QByteArray damaged = bw::test::readFileBytes(f.path());

    f.session.setDataDirectory(f.dir());
    f.session.Guarded([&] { f.session.adoptRegister(Database::open(f.session.databasePath())); });
    // Counting a column makes the query visit the rows themselves, where count(*) could be
    // answered from an index alone.
    f.session.Guarded([&] { f.session.database()->scalar("SELECT count(Comments) FROM People"); });

    QVERIFY2(f.dialogs.calls.isEmpty(), qPrintable(f.dialogs.messageTexts().join('\n')));
    QVERIFY(f.session.database()->isOpen());
    QVERIFY(f.session.database()->isExclusive());
    const int salvaged = f.session.database()->scalar("SELECT count(*) FROM People").toInt();
    // Some rows must be lost, or the damage missed the table, but fewer than a tenth: between 2701
    // and 2999 of the 3000 pass.
    QVERIFY2(salvaged > people * 9 / 10 && salvaged < people,
             qPrintable(QString::number(salvaged)));
    QCOMPARE(f.session.database()->scalar("SELECT count(*) FROM Functions").toInt(), 1);
    QCOMPARE(f.session.database()->takeNextId("NextPeopleID"), people + 1);
    f.session.database()->close();
    QCOMPARE(checkRegister(f.path()), QStringList());

    const QStringList kept = keptCopies(f);
    QCOMPARE(kept.size(), 1);
    // The copy set aside must match the damaged file byte for byte, so nothing that could still be
    // recovered from it is lost through the repair.
    QCOMPARE(bw::test::readFileBytes(f.dir() + kept[0]), damaged);
}

void TestHandleDbError::registerBeyondRepairIsReportedAndLeftAlone() {
    SKIP_ON_SERVER("repair of a damaged file");
    RegisterFixture f;
    f.addPerson("Able", "A");
    f.closeDb();
    // The first 100 bytes, SQLite's file header, are left alone, and 100 + 3996 = 4096 ends the
    // damage at the page boundary. The file is still recognised as a database, but its schema
    // cannot be read.
    QVERIFY(
        bw::test::writeFileBytes(f.path(), QByteArray(3996, '\x7f'), 100));  // the table of tables
    const QByteArray damaged = bw::test::readFileBytes(f.path());

    f.session.setDataDirectory(f.dir());
    f.session.Guarded([&] { f.session.adoptRegister(Database::open(f.session.databasePath())); });

    const QStringList shown = f.dialogs.messageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("3049  ") && shown[0].contains("beyond repair"),
             qPrintable(shown[0]));
    QCOMPARE(bw::test::readFileBytes(f.path()), damaged);
    QVERIFY(keptCopies(f).isEmpty());
    QCOMPARE(f.programEnds, 0);
}

void TestHandleDbError::repairKeepsEveryReadableRow() {
    SKIP_ON_SERVER("repair of a damaged file");
    RegisterFixture f;
    const qint64 person = f.addPerson("Able", "Ann");
    f.addKey("K");
    const int rows = 3000;
    f.db().transaction([&] {
        // IDs run from 1 to 3000 and the key text is padded to five digits, so row 1500 holds
        // Q01500, the marker used to find the page to damage.
        for (int i = 1; i <= rows; ++i)
            f.db().execute("INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID) VALUES (?, ?, ?)",
                           {i, person, QString("Q%1").arg(i, 5, 10, QChar('0'))});
    });
    f.closeDb();
    // One page in the middle of the table.
    QVERIFY(bw::test::damagePageHolding(f.path(), "Q01500"));

    // What can be read row by row from the damaged file.
    const QString copy = f.dir() + "probe.mdb";
    // The shell works on a copy, so counting the readable rows cannot alter the file that is about
    // to be repaired.
    QVERIFY(QFile::copy(f.path(), copy));
    // The sqlite3 shell looks each row up on its own and carries on past errors.
    QString lookups;
    for (int i = 1; i <= rows; ++i)
        lookups += QString("SELECT 'row' FROM PeoplesKeys WHERE rowid = %1;\n").arg(i);
    QProcess shell;
    shell.start("sqlite3", {copy});
    shell.write(lookups.toUtf8());
    // Closing the input tells the shell that no more statements follow. Without it the shell would
    // keep waiting and waitForFinished would time out.
    shell.closeWriteChannel();
    QVERIFY(shell.waitForFinished(60000));
    // Each row found prints one "row" on standard output, while errors go to standard error, so
    // the number of matches is the number of readable rows.
    const int readable = int(shell.readAllStandardOutput().count("row"));
    QVERIFY2(readable < rows && readable > rows - 300, qPrintable(QString::number(readable)));

    Database::repair(f.path());
    auto repaired = Database::open(f.path());
    // The repair must save exactly as many rows as single lookups can reach. A repair that stopped
    // at the first bad page, or dropped rows near it, would fall short.
    QCOMPARE(repaired->scalar("SELECT count(*) FROM PeoplesKeys").toInt(), readable);
    QCOMPARE(repaired->scalar("SELECT count(*) FROM People").toInt(), 1);
}

void TestHandleDbError::journalThatCannotBeCopiedStopsTheRepair() {
    // A journal left by a crash must go wherever its register goes; when it
    // cannot, nothing is repaired and the original stays as it was.
    SKIP_ON_SERVER("repair of a damaged file");
    RegisterFixture f;
    f.addPerson("Able", "Ann");
    f.closeDb();
    QVERIFY(bw::test::writeFileBytes(f.path(), QByteArray(4096, '\x7f'), 4096));
    QVERIFY(bw::test::writeFileBytes(f.path() + "-journal", QByteArray(512, '\x01')));
    // A directory already has the name the journal's copy would take, so that copy fails whatever
    // rights the test runs with.
    QVERIFY(QDir(f.dir()).mkdir("brasswick.mdb.salvage-journal"));  // in the copy's way
    const QByteArray damaged = bw::test::readFileBytes(f.path());

    f.session.setDataDirectory(f.dir());
    // The error is handed over directly, with no register open, so the repair starts from the data
    // directory set just above.
    f.session.HandleDbError(DbError(DbErr::Damaged, "damaged"));

    const QStringList shown = f.dialogs.messageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("3043  ") && shown[0].contains("journal"), qPrintable(shown[0]));
    QCOMPARE(bw::test::readFileBytes(f.path()), damaged);
    QCOMPARE(bw::test::readFileBytes(f.path() + "-journal"), QByteArray(512, '\x01'));
    QVERIFY(keptCopies(f).isEmpty());
    // The half-made working copy must be gone as well, not just the original left unchanged.
    QVERIFY(!QFileInfo::exists(f.path() + ".salvage"));
}

void TestHandleDbError::damageInsideATableIsFoundWhenTheRegisterOpens() {
    SKIP_ON_SERVER("repair of a damaged file");
    RegisterFixture f;
    f.db().transaction([&] {
        for (int i = 1; i <= 2000; ++i)
            f.db().execute("INSERT INTO People (PeopleID, LastName, Comments) VALUES (?, ?, ?)",
                           {i, QString("P%1").arg(i, 4, 10, QChar('0')), QString(300, 'c')});
        f.db().execute("UPDATE Settings SET NextPeopleID = 2001");
    });
    f.closeDb();
    // Three pages of people: the schema reads fine, the damage is inside.
    for (const char* marker : {"P0500", "P1000", "P1500"})
        QVERIFY(bw::test::damagePageHolding(f.path(), marker));
    const QByteArray damaged = bw::test::readFileBytes(f.path());

    f.session.setDataDirectory(f.dir());
    f.session.Guarded([&] { f.session.adoptRegister(Database::open(f.session.databasePath())); });

    QVERIFY2(f.dialogs.calls.isEmpty(), qPrintable(f.dialogs.messageTexts().join('\n')));
    QCOMPARE(keptCopies(f).size(), 1);
    QCOMPARE(bw::test::readFileBytes(f.dir() + keptCopies(f)[0]), damaged);
    const int kept = f.session.database()->scalar("SELECT count(*) FROM People").toInt();
    QVERIFY2(kept > 1800 && kept < 2000, qPrintable(QString::number(kept)));
    QCOMPARE(f.session.database()->takeNextId("NextPeopleID"), 2001);
}

void TestHandleDbError::quickOpenChecksWhatCostsTheSameAtAnySize_data() {
    QTest::addColumn<QString>("damage");
    QTest::addColumn<bool>("foundAtOpen");
    QTest::newRow("a page inside a table") << "P1000" << false;
    QTest::newRow("the page of a table's last row") << "P2000" << true;
    // An empty marker selects truncation instead of an overwritten page.
    QTest::newRow("the file cut short") << "" << true;
}

void TestHandleDbError::quickOpenChecksWhatCostsTheSameAtAnySize() {
    QFETCH(QString, damage);
    QFETCH(bool, foundAtOpen);
    SKIP_ON_SERVER("damage to a file");
    RegisterFixture f;
    f.db().transaction([&] {
        for (int i = 1; i <= 2000; ++i)
            f.db().execute("INSERT INTO People (PeopleID, LastName, Comments) VALUES (?, ?, ?)",
                           {i, QString("P%1").arg(i, 4, 10, QChar('0')), QString(300, 'c')});
    });
    f.closeDb();
    if (damage.isEmpty()) {
        QFile file(f.path());
        // Cuts eight pages of 4096 bytes, 32768 in all, off the end.
        QVERIFY(file.resize(file.size() - 8 * 4096));
    } else {
        QVERIFY(bw::test::damagePageHolding(f.path(), damage.toLatin1()));
    }

    std::shared_ptr<Database> db;
    try {
        db = Database::open(f.path(), false, Database::OpenCheck::Structure);
    } catch (const DbError& error) {
        QCOMPARE(error.kind(), DbErr::Damaged);
    }
    // When the open throws, db stays null, so this one comparison covers both the rows where
    // damage is found at open and the one where it is not.
    QCOMPARE(db == nullptr, foundAtOpen);
    if (!db)
        return;
    // What the quick open leaves is found by the whole check, and by the open
    // that makes it.
    try {
        db->requireIntact();
        QFAIL("the whole check found nothing");
    } catch (const DbError& error) {
        QCOMPARE(error.kind(), DbErr::Damaged);
    }
    // Lets go of the quick connection, so that the next open reads the file afresh rather than
    // beside it.
    db.reset();
    try {
        Database::open(f.path());
        QFAIL("the open found nothing");
    } catch (const DbError& error) {
        QCOMPARE(error.kind(), DbErr::Damaged);
    }
}

void TestHandleDbError::lostServerConnectionIsMadeAgain() {
    if (!bw::test::OnTestServer())
        QSKIP("a server register's own behaviour: its connection");
    RegisterFixture f;
    f.addPerson("Able", "Ann");
    f.session.adoptRegister(Database::open(f.path()));
    // The reference is used across every cut below, so reconnecting has to happen inside the same
    // Database object and not by replacing it.
    Database& desk = *f.session.database();
    // Asks desk for its server process each time, since the number changes with every
    // reconnection, then ends that process from the fixture's own connection. The 5000 ms timeout
    // makes the call wait until the process is really gone, so desk's next statement is sure to
    // meet a dead connection.
    const auto cutOff = [&] {
        const qint64 session = desk.scalar("SELECT pg_backend_pid()").toLongLong();
        QVERIFY(
            f.scalar("SELECT pg_terminate_backend(CAST(? AS integer), 5000)", {session}).toBool());
    };
    // A read outside any write runs again on a new connection, unseen.
    cutOff();
    QCOMPARE(desk.scalar("SELECT count(*) FROM People").toInt(), 1);

    // A write cut off halfway lands nothing of its first try and is tried once
    // more, whole, on a new connection.
    int attempts = 0;
    bool landed = f.session.RetriedWrite([&] {
        desk.transaction([&] {
            desk.execute("INSERT INTO Keys (KeyID) VALUES ('K-1')");
            // Only the first try is cut off, between the two inserts. Had K-1 from that try been
            // kept, the second try would fail on a duplicate.
            if (++attempts == 1)
                cutOff();
            desk.execute("INSERT INTO Keys (KeyID) VALUES ('K-2')");
        });
    });
    QVERIFY(landed);
    QCOMPARE(attempts, 2);
    QVERIFY(f.dialogs.calls.isEmpty());
    QCOMPARE(f.joined("SELECT KeyID FROM Keys ORDER BY KeyID"), "K-1,K-2");

    // Cut off again on the second try, the write is given up with the message.
    attempts = 0;
    landed = f.session.RetriedWrite([&] {
        desk.transaction([&] {
            desk.execute("INSERT INTO Keys (KeyID) VALUES ('K-3')");
            ++attempts;
            cutOff();
            desk.execute("INSERT INTO Keys (KeyID) VALUES ('K-4')");
        });
    });
    QVERIFY(!landed);
    QCOMPARE(attempts, 2);
    const QStringList shown = f.dialogs.messageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("3043  Disk or network error: the connection to the register") &&
                 shown[0].contains("was lost"),
             qPrintable(shown[0]));
    QCOMPARE(f.joined("SELECT KeyID FROM Keys ORDER BY KeyID"), "K-1,K-2");
    // Reading through desk shows that it connects again after a write was given up, while the line
    // above reads through the fixture.
    QCOMPARE(desk.scalar("SELECT count(*) FROM Keys").toInt(), 2);

    // Cut off while it commits, a write may have landed: it is not run again,
    // and the user is told to look.
    f.db().execute(
        "CREATE FUNCTION cut_at_commit() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN "
        "PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NULL; END $$");
    // A deferred constraint trigger runs at commit and not at the insert, so the session ends
    // itself at the moment when the client cannot tell whether the commit went through. The WHEN
    // clause limits this to K-5.
    f.db().execute(
        "CREATE CONSTRAINT TRIGGER cut AFTER INSERT ON Keys DEFERRABLE INITIALLY DEFERRED "
        "FOR EACH ROW WHEN (NEW.KeyID = 'K-5') EXECUTE FUNCTION cut_at_commit()");
    // Drops the message from the write given up above, so that the count below covers this case
    // alone.
    f.dialogs.calls.clear();
    attempts = 0;
    landed = f.session.RetriedWrite([&] {
        ++attempts;
        desk.execute("INSERT INTO Keys (KeyID) VALUES ('K-5')");
    });
    QVERIFY(!landed);
    // One try only: after a cut during commit, a second run could repeat a write that had already
    // landed.
    QCOMPARE(attempts, 1);
    const QStringList told = f.dialogs.messageTexts();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("may or may not have been saved"), qPrintable(told[0]));
}

// Starts a QCoreApplication without a GUI, which is enough here because the dialogs are recorded
// by the fixture and the timer needs only an event loop. The moc file is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestHandleDbError)
#include "tst_HandleDbError.moc"

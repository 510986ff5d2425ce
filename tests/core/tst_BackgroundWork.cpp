#include <QSemaphore>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <atomic>

#include "BackgroundWork.h"
#include "RegisterFixture.h"

using namespace bw;
using bw::test::RegisterFixture;
using bw::test::SecondCopy;

class TestBackgroundWork : public QObject {
    Q_OBJECT
  private slots:
    void aJobReadsOverAConnectionOfItsOwn();
    void aLockIsWaitedForInTheWorkerWhileTheWindowsAnswer();
    void afterTheSilentRetriesTheUserDecides_data();
    void afterTheSilentRetriesTheUserDecides();
    void otherFailuresAreToldOnce();
    void stoppingGivesUpAQuestionNotYetAnswered();
    void closingTheRegisterStopsTheWork();
};

namespace {

// The work's end, as the window thread learns it.
struct Ending {
    bool told = false;
    bool completed = false;

    void follow(BackgroundWork* work) {
        QObject::connect(work, &BackgroundWork::finished, [this](bool done) {
            told = true;
            completed = done;
        });
    }
    bool wait() {
        return QTest::qWaitFor([this] { return told; }, 60000);
    }
};

const QString kInsert = "INSERT INTO Keys (KeyID) VALUES ('K-9')";

}  // namespace

void TestBackgroundWork::aJobReadsOverAConnectionOfItsOwn() {
    RegisterFixture f;
    f.addKey("K-1");
    f.addKey("K-2");
    f.session.adoptRegister(Database::open(f.path()));
    Database* windows = f.session.database();
    std::atomic<Database*> workers = nullptr;
    QString keys;
    Ending ending;
    ending.follow(BackgroundWork::start(
        f.session, BackgroundWork::Access::Read, [&](Database* db, WorkControl& control) {
            workers = db;
            const QString read = bw::test::JoinedRows(*db, "SELECT KeyID FROM Keys ORDER BY KeyID");
            control.tellWindow([&keys, read] { keys = read; });
        }));
    QVERIFY(f.session.backgroundWorkRunning());
    QVERIFY(ending.wait());
    QVERIFY(ending.completed);
    QCOMPARE(keys, "K-1,K-2");
    QVERIFY(workers.load() && workers.load() != windows);
    QVERIFY(!f.session.backgroundWorkRunning());
    QVERIFY(f.dialogs.calls.isEmpty());
}

void TestBackgroundWork::aLockIsWaitedForInTheWorkerWhileTheWindowsAnswer() {
    RegisterFixture f;
    f.session.adoptRegister(Database::open(f.path()));
    SecondCopy writer(f.path(), "write");
    QVERIFY(writer.started());
    std::atomic<int> conflicts = 0;
    // Retries pause in the worker, as long as a desk's would.
    f.session.setRetryPause([&](int) {
        ++conflicts;
        QThread::msleep(10);
    });
    Ending ending;
    ending.follow(BackgroundWork::start(f.session, BackgroundWork::Access::Write,
                                        [](Database* db, WorkControl&) { db->execute(kInsert); }));
    // The window thread goes on meanwhile; after a while it lets the other
    // copy finish (a server's write waits a tenth of a second for the lock
    // before it counts as a conflict).
    int ticks = 0;
    QTimer tick;
    connect(&tick, &QTimer::timeout, [&] {
        if (++ticks == 20)
            writer.release();
    });
    tick.start(20);
    QVERIFY(ending.wait());
    QVERIFY(ending.completed);
    QVERIFY(ticks >= 20);
    QVERIFY(conflicts > 0);
    QVERIFY(f.dialogs.calls.isEmpty());
    QCOMPARE(f.scalar("SELECT count(*) FROM Keys").toInt(), 1);
}

void TestBackgroundWork::afterTheSilentRetriesTheUserDecides_data() {
    QTest::addColumn<bool>("keepTrying");
    QTest::newRow("Yes tries again until it lands") << true;
    QTest::newRow("No ends the program") << false;
}

void TestBackgroundWork::afterTheSilentRetriesTheUserDecides() {
    QFETCH(bool, keepTrying);
    RegisterFixture f;
    f.session.adoptRegister(Database::open(f.path()));
    SecondCopy writer(f.path(), "write");
    QVERIFY(writer.started());
    std::atomic<int> attempts = 0;
    bool askedInTheWindowThread = false;
    f.dialogs.answer(keepTrying ? MsgResult::Yes : MsgResult::No);
    f.dialogs.onMessage = [&](const auto&) {
        askedInTheWindowThread = QThread::currentThread() == thread();
        if (keepTrying)
            writer.release();
    };
    Ending ending;
    ending.follow(BackgroundWork::start(f.session, BackgroundWork::Access::Write,
                                        [&](Database* db, WorkControl&) {
                                            ++attempts;
                                            db->execute(kInsert);
                                        }));
    QVERIFY(ending.wait());
    QCOMPARE(f.dialogs.messageTexts(),
             QStringList{"Could not update locked record.  Do you wish to try again?"});
    QVERIFY(askedInTheWindowThread);
    QCOMPARE(attempts.load(), keepTrying ? 101 : 100);
    QCOMPARE(ending.completed, keepTrying);
    QCOMPARE(f.programEnds, keepTrying ? 0 : 1);
    writer.release();
    QCOMPARE(f.scalar("SELECT count(*) FROM Keys").toInt(), keepTrying ? 1 : 0);
}

void TestBackgroundWork::otherFailuresAreToldOnce() {
    RegisterFixture f;
    f.addKey("K-9");
    f.session.adoptRegister(Database::open(f.path()));
    std::atomic<int> attempts = 0;
    Ending ending;
    ending.follow(BackgroundWork::start(f.session, BackgroundWork::Access::Write,
                                        [&](Database* db, WorkControl&) {
                                            ++attempts;
                                            db->execute(kInsert);
                                        }));
    QVERIFY(ending.wait());
    QVERIFY(!ending.completed);
    QCOMPARE(attempts.load(), 1);
    const QStringList shown = f.dialogs.messageTexts();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].startsWith("3022  "), qPrintable(shown[0]));
    QCOMPARE(f.programEnds, 0);
}

void TestBackgroundWork::stoppingGivesUpAQuestionNotYetAnswered() {
    RegisterFixture f;
    QSemaphore asking;
    bool answered = false;
    BackgroundWork* work = BackgroundWork::start(
        f.session, BackgroundWork::Access::None, [&](Database*, WorkControl& control) {
            asking.release();
            control.askWindow([&] { return answered = true; });
        });
    Ending ending;
    ending.follow(work);
    // The question waits for the window thread, which stops the work instead.
    QVERIFY(asking.tryAcquire(1, 10000));
    work->stopAndWait();
    QVERIFY(ending.wait());
    QVERIFY(!ending.completed);
    QVERIFY(!answered);
}

void TestBackgroundWork::closingTheRegisterStopsTheWork() {
    RegisterFixture f;
    f.session.adoptRegister(Database::open(f.path()));
    QSemaphore started;
    std::atomic<bool> stopped = false;
    Ending ending;
    ending.follow(BackgroundWork::start(f.session, BackgroundWork::Access::Read,
                                        [&](Database*, WorkControl& control) {
                                            started.release();
                                            while (!control.stopRequested())
                                                QThread::msleep(1);
                                            stopped = true;
                                            control.checkStop();
                                        }));
    QVERIFY(started.tryAcquire(1, 10000));
    f.session.closeRegister();
    // Stopped and waited for before the register closed.
    QVERIFY(stopped);
    QVERIFY(!f.session.database());
    QVERIFY(ending.wait());
    QVERIFY(!ending.completed);
}

QTEST_GUILESS_MAIN(TestBackgroundWork)
#include "tst_BackgroundWork.moc"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "Database.h"
#include "RegisterFixture.h"
#include "ServerRegister.h"

using namespace bw;

// A register on a primary with a synchronous standby of its own, which the
// test stops, promotes and rebuilds as an administrator failing over would,
// while the tools write to it.
class TestFailover : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void cleanupTestCase();
    void writesReportedSavedOutliveTheFailover_data();
    void writesReportedSavedOutliveTheFailover();
    void onlyStandbysAreWaitedForThenNamed();

  private:
    bool pair(const QString& action, const QString& mode = QString()) const;
    QString cluster_;
    QTemporaryDir dir_;
};

namespace {

struct Run {
    int exitCode = -1;
    QString output;
};

Run admin(const QStringList& args) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(BRASSWICK_ADMIN, args);
    process.waitForFinished(120000);
    return {process.exitCode(), QString::fromUtf8(process.readAll())};
}

}  // namespace

bool TestFailover::pair(const QString& action, const QString& mode) const {
    QStringList args{action, cluster_};
    if (!mode.isEmpty())
        args << mode;
    return QProcess::execute(BRASSWICK_TEST_FAILOVER_SCRIPT, args) == 0;
}

void TestFailover::initTestCase() {
    cluster_ = QString("/tmp/brasswick-failover-%1").arg(QCoreApplication::applicationPid());
    QVERIFY(pair("start"));
    // Both servers named; the one taking changes is chosen.
    const QString conninfo = QString(
                                 "host=%1/a,%1/b user=brasswick dbname=postgres "
                                 "target_session_attrs=read-write")
                                 .arg(cluster_);
    CreateServerRegister(conninfo);
    WriteServerConf(dir_.path(), conninfo);
}

void TestFailover::cleanupTestCase() {
    pair("stop");
}

void TestFailover::writesReportedSavedOutliveTheFailover_data() {
    QTest::addColumn<QString>("mode");
    QTest::newRow("primary shut down") << "fast";
    QTest::newRow("primary cut off") << "immediate";
}

void TestFailover::writesReportedSavedOutliveTheFailover() {
    QFETCH(QString, mode);
    // Four writers, each adding people one import at a time, with the wait
    // the tools give a server that is away, until told to stop; each says
    // how every import ended.
    constexpr int kWriters = 4;
    const QString tag = "Failover " + mode;
    const QString stop = dir_.filePath("stop-" + mode);
    QList<QProcess*> writers;
    for (int writer = 0; writer < kWriters; ++writer) {
        auto* process = new QProcess(this);
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("ADMIN", BRASSWICK_ADMIN);
        environment.insert("REGISTER", dir_.path());
        environment.insert("STOP", stop);
        environment.insert("WRITER", QString("%1-%2").arg(mode).arg(writer));
        environment.insert("TAG", tag);
        process->setProcessEnvironment(environment);
        process->start("sh", {"-c", R"(i=0
while [ ! -e "$STOP" ]; do
    csv="$REGISTER/$WRITER-$i.csv"
    printf 'First Name,Last Name\nW%s-%s,%s\n' "$WRITER" "$i" "$TAG" >"$csv"
    if "$ADMIN" import "$REGISTER" --people "$csv" --duplicates --wait 60 >"$csv.out" 2>&1; then
        echo 0
    else
        cat "$csv.out"
    fi
    i=$((i + 1))
done)"});
        writers << process;
    }
    // The failover comes while they write, and the old primary comes back
    // as the new one's standby.
    QTest::qWait(1000);
    QVERIFY(pair("failover", mode));
    QTest::qWait(1000);
    QVERIFY(pair("rejoin"));
    QTest::qWait(500);
    QVERIFY(test::writeFileBytes(stop, {}));
    int saved = 0;
    int uncertain = 0;
    for (QProcess* process : writers) {
        QVERIFY(process->state() == QProcess::NotRunning || process->waitForFinished(180000));
        const QString output = QString::fromUtf8(process->readAllStandardOutput());
        const QStringList lines = output.split('\n', Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // Every import is waited through; only one whose commit was cut off
        // says it may or may not have been saved.
        for (const QString& line : lines) {
            if (line == "0")
                ++saved;
            else if (line.contains("so it may or may not have been saved"))
                ++uncertain;
            else
                QFAIL(qPrintable(output));
        }
        delete process;
    }
    // Each person reported added is there once, on the new primary.
    const auto db = Database::open(QDir(dir_.path()).filePath("brasswick.mdb"));
    const int added = db->scalar("SELECT count(*) FROM People WHERE LastName = ?", {tag}).toInt();
    QVERIFY2(added >= saved && added <= saved + uncertain,
             qPrintable(
                 QString("%1 saved, %2 uncertain, %3 there").arg(saved).arg(uncertain).arg(added)));
    QCOMPARE(db->scalar("SELECT count(DISTINCT FirstName) FROM People WHERE LastName = ?", {tag})
                 .toInt(),
             added);
}

void TestFailover::onlyStandbysAreWaitedForThenNamed() {
    const QStringList report{"report", dir_.path(), "--report", "1", "-o", "-", "--wait"};
    // The primary away and no standby promoted: a command waits for it...
    QVERIFY(pair("halt-primary"));
    QProcess waiting;
    waiting.start(BRASSWICK_ADMIN, report + QStringList{"60"});
    QTest::qWait(1500);
    QCOMPARE(waiting.state(), QProcess::Running);
    QVERIFY(pair("resume-primary"));
    QVERIFY(waiting.waitForFinished(60000));
    QVERIFY2(waiting.exitCode() == 0, waiting.readAllStandardError().constData());
    // ...and says what it found when it waited long enough.
    QVERIFY(pair("halt-primary"));
    const Run given = admin(report + QStringList{"2"});
    QVERIFY(pair("resume-primary"));
    QCOMPARE(given.exitCode, 1);
    QVERIFY2(given.output.contains("waited 2 s for the register's server to take connections "
                                   "again; it still does not.") &&
                 given.output.contains("the register's servers answer, but none of them takes "
                                       "changes now: they are standbys"),
             qPrintable(given.output));
}

QTEST_GUILESS_MAIN(TestFailover)
#include "tst_Failover.moc"

// brasswick-stress: the standing stress suite. Several copies of the program
// write one register through the program's own write paths while another
// process takes the register's lock in bursts; writers are killed at random
// points; damaged and misplaced files are opened. Afterwards every write that
// reported success must be in the register, and the register must be sound.
//
//   brasswick-stress [--workers N] [--seconds S] [--kills K] [--server CONNINFO]
//
// With --server the registers live in databases the suite makes (and drops)
// on that PostgreSQL server, and a second connection takes table locks in
// bursts; the rounds of damaged files are for register files only.
//
// Beside them, brasswick-admin runs its commands (report, export, custom,
// import, check) as scripts and cron jobs do; none may fail for a lock.
//
// Exit status 0 when nothing was lost, 1 otherwise. Internal roles:
//   brasswick-stress --worker DIR INDEX WRITERS SECONDS SEED
//   brasswick-stress --burster DIR SECONDS SEED
//   brasswick-stress --tools DIR SECONDS SEED

#include <libpq-fe.h>
#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <random>

#include "Assignments.h"
#include "DataFolder.h"
#include "KeyCatalogue.h"
#include "MainWindow.h"
#include "PeopleRegister.h"
#include "RegionalDates.h"
#include "RegisterSchema.h"
#include "RegisterSession.h"
#include "ReportCatalogue.h"
#include "ReportDesign.h"
#include "ServerRegister.h"
#include "SilentDialogs.h"
#include "TestServer.h"

namespace {

QTextStream out(stdout);
QTextStream err(stderr);

// A user who always keeps trying and answers nothing else.
using PatientUser = bw::test::SilentDialogs;

QString registerPath(const QString& dir) {
    return QDir(dir).filePath("brasswick.mdb");
}

// One copy of the program at work: people added through the main window, keys,
// functions, issues and returns through the register's own write paths. Each
// write that reports success is printed as soon as it has landed.
// Days no other write to the register uses, so that each write can be found
// again: the register's years from 1900 on, shared out among its writers, a
// stretch each. A writer that has used its stretch up writes no more days.
struct WriterDays {
    WriterDays(int index, int writers)
        : span(QDate(1900, 1, 1).daysTo(QDate(bw::kLastRegisterYear, 12, 31)) / writers),
          first(QDate(1900, 1, 1).addDays(qint64(index - 1) * span)) {}
    bool left() const { return used < span; }
    QDate next() { return first.addDays(used++); }

    qint64 span;
    QDate first;
    qint64 used = 0;
};

int runWorker(const QString& dir, int index, int writers, int seconds, quint32 seed) {
    PatientUser user;
    bw::RegisterSession session(user);
    session.setProgramEnder([] { ::_exit(3); });
    bw::MainWindow window(session, "-d " + dir);
    window.Form_Load();
    std::mt19937 random(seed);
    const QDeadlineTimer deadline(seconds * 1000);
    const auto pick = [&](const QString& sql) {
        QVariant value;
        session.Guarded([&] { value = session.database()->scalar(sql); });
        return value;
    };
    const auto report = [&](const QString& line) {
        out << line << "\n";
        out.flush();
    };
    WriterDays days(index, writers);
    for (int n = 1; !deadline.hasExpired(); ++n) {
        const QString tag = QString("W%1-%2").arg(index).arg(n);
        const int step = int(random() % 5);
        // An issue or a return takes a day of its own, written or not: one
        // whose outcome was cut off may have landed all the same.
        const QDate day = step >= 3 && days.left() ? days.next() : QDate();
        switch (step >= 3 && !day.isValid() ? step - 3 : step) {
            case 0: {
                window.findChild<QAbstractButton*>("cmdAdd")->click();
                window.findChild<QLineEdit*>("txtFirstName")->setText("Stress");
                window.findChild<QLineEdit*>("txtLastName")->setText(tag);
                window.findChild<QAbstractButton*>("cmdUpdate")->click();
                // Saved: the window is back to browsing, on the new person.
                const bool saved = window.findChild<QWidget*>("cmdUpdate")->isHidden() &&
                                   window.peopleRs()->hasCurrentRow() &&
                                   window.peopleRs()->text("LastName") == tag;
                if (saved)
                    report("person " + tag);
                else if (!window.findChild<QWidget*>("cmdCancel")->isHidden())
                    window.findChild<QAbstractButton*>("cmdCancel")->click();
                break;
            }
            case 1:
                if (bw::AddKey(session, tag) == bw::CatalogueWrite::Written)
                    report("key " + tag);
                break;
            case 2: {
                const QString key =
                    pick("SELECT KeyID FROM Keys ORDER BY random() LIMIT 1").toString();
                if (!key.isEmpty() &&
                    bw::AddFunction(session, key, "F" + tag) == bw::CatalogueWrite::Written)
                    report("function F" + tag);
                break;
            }
            case 3: {
                const qint64 person =
                    pick("SELECT PeopleID FROM People ORDER BY random() LIMIT 1").toLongLong();
                const QString key =
                    pick("SELECT KeyID FROM Keys ORDER BY random() LIMIT 1").toString();
                if (person && !key.isEmpty() &&
                    bw::IssueKey(session, person, key, day) == bw::WriteOutcome::Written)
                    report(QString("issue %1 %2").arg(person).arg(day.toString(Qt::ISODate)));
                break;
            }
            default: {
                QVariantList out;
                session.Guarded([&] {
                    auto row = session.database()->openSnapshot(
                        "SELECT PeopleID, KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL "
                        "ORDER BY random() LIMIT 1");
                    if (!row->eof())
                        out = {row->value("PeopleID"), row->value("KeyID")};
                });
                if (out.size() == 2 &&
                    bw::ReturnKey(session, out[0].toLongLong(), out[1].toString(), day) ==
                        bw::WriteOutcome::Written)
                    report(QString("return %1").arg(day.toString(Qt::ISODate)));
            }
        }
        if (session.programEnded())
            return 3;
    }
    for (const QString& message : user.shown)
        err << "worker " << index << " was told: " << message << "\n";
    return 0;
}

// On a server: another connection that locks the register's tables against
// writers in bursts, sometimes against readers as well.
int runServerBurster(const QString& conninfo, int seconds, quint32 seed) {
    std::mt19937 random(seed);
    PGconn* pg = PQconnectdb(conninfo.toUtf8().constData());
    if (PQstatus(pg) != CONNECTION_OK) {
        PQfinish(pg);
        return 1;
    }
    const auto run = [pg](const char* sql) {
        PGresult* result = PQexec(pg, sql);
        const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
        PQclear(result);
        return ok;
    };
    run("SET lock_timeout = '2s'");
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        const char* lock =
            random() % 4 == 0
                ? "BEGIN; LOCK TABLE People, Keys, Functions, PeoplesKeys, Settings IN ACCESS "
                  "EXCLUSIVE MODE"
                : "BEGIN; LOCK TABLE People, Keys, Functions, PeoplesKeys, Settings IN "
                  "EXCLUSIVE MODE";
        if (run(lock))
            QThread::msleep(20 + random() % 180);
        run(PQtransactionStatus(pg) == PQTRANS_INERROR ? "ROLLBACK" : "COMMIT");
        QThread::msleep(20 + random() % 80);
    }
    PQfinish(pg);
    return 0;
}

// Another copy that takes the register's lock in bursts, sometimes keeping
// readers out as well.
int runBurster(const QString& dir, int seconds, quint32 seed) {
    if (const std::optional<QString> server = bw::ServerOf(registerPath(dir)))
        return runServerBurster(*server, seconds, seed);
    std::mt19937 random(seed);
    sqlite3* db = nullptr;
    if (sqlite3_open(QFile::encodeName(registerPath(dir)).constData(), &db) != SQLITE_OK)
        return 1;
    sqlite3_busy_timeout(db, 2000);
    const QDeadlineTimer deadline(seconds * 1000);
    while (!deadline.hasExpired()) {
        const char* begin = random() % 4 == 0 ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
        if (sqlite3_exec(db, begin, nullptr, nullptr, nullptr) == SQLITE_OK) {
            QThread::msleep(20 + random() % 180);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        }
        QThread::msleep(20 + random() % 80);
    }
    sqlite3_close(db);
    return 0;
}

// A saved custom report of people and their keys, as the designer writes it.
QString writeDesign(const QString& dir) {
    const QString path = QDir(dir).filePath("people.rpt");
    const std::optional<bw::ReportCatalogue> catalogue =
        bw::ReadCatalogue(bw::CataloguePath(dir), "peopleskeys");
    if (!catalogue)
        return {};
    bw::ReportDesign design;
    design.reset(*catalogue);
    design.kind = "peopleskeys";
    design.output = bw::ReportOutput::TextFile;
    design.fields = {1, 2, 3};
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bw::ReportFileBytes(design, QLocale::system())) < 0)
        return {};
    return path;
}

// The tool at work beside the copies: one command after another, each reported
// with its outcome. People an import added are reported as written.
int runTools(const QString& dir, int seconds, quint32 seed) {
    std::mt19937 random(seed);
    const QString design = writeDesign(dir);
    const QString staff = QDir(dir).filePath("staff.csv");
    const QDeadlineTimer deadline(seconds * 1000);
    for (int n = 1; !deadline.hasExpired(); ++n) {
        QStringList args;
        QString tag;
        switch (random() % 5) {
            case 0:
                args = {"report", dir, "--report", QString::number(1 + random() % 7)};
                break;
            case 1:
                args = {"export", dir, random() % 2 ? "--people" : "--assignments"};
                break;
            case 2:
                args = {"custom", dir, design};
                break;
            case 3: {
                tag = QString("T-%1").arg(n);
                QFile csv(staff);
                if (!csv.open(QIODevice::WriteOnly) ||
                    csv.write(QString("First Name,Last Name\nImported,%1\n").arg(tag).toUtf8()) < 0)
                    return 1;
                csv.close();
                args = {"import", dir, "--people", staff};
                break;
            }
            default:
                args = {"check", dir};
        }
        QProcess tool;
        tool.start(BRASSWICK_ADMIN, args);
        tool.waitForFinished(180000);
        // What a failed command said; a check says what it found on its output.
        const QString said =
            QString::fromUtf8(tool.readAllStandardError() +
                              (args[0] == "check" ? tool.readAllStandardOutput() : QByteArray()))
                .simplified();
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            out << "tool failed: " << args.join(' ') << ": " << said << "\n";
        else if (!tag.isEmpty())
            out << "person " << tag << "\n";
        else
            out << "tool ran: " << args[0] << "\n";
        out.flush();
    }
    return 0;
}

struct Tally {
    int operations = 0;
    int lockPrompts = 0;
    int lost = 0;
    int toolCommands = 0;
    int toolFailures = 0;
    QStringList problems;
};

// Every write a worker reported is in the register.
void verifyReported(bw::Database& db, const QStringList& lines, Tally& tally) {
    for (const QString& line : lines) {
        const QStringList words = line.split(' ');
        if (words.size() < 2)
            continue;
        ++tally.operations;
        QVariant found;
        if (words[0] == "person")
            found = db.scalar("SELECT count(*) FROM People WHERE LastName = ?", {words[1]});
        else if (words[0] == "key")
            found = db.scalar("SELECT count(*) FROM Keys WHERE KeyID = ?", {words[1]});
        else if (words[0] == "function")
            found = db.scalar("SELECT count(*) FROM Functions WHERE FunctDesc = ?", {words[1]});
        else if (words[0] == "issue" && words.size() == 3)
            found =
                db.scalar("SELECT count(*) FROM PeoplesKeys WHERE PeopleID = ? AND IssuedDate = ?",
                          {words[1].toLongLong(), words[2]});
        else if (words[0] == "return")
            found =
                db.scalar("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate = ?", {words[1]});
        if (found.toInt() < 1) {
            ++tally.lost;
            tally.problems << "lost: " + line;
        }
    }
}

void verifyRegister(const QString& dir, const QStringList& reported, Tally& tally) {
    try {
        auto db = bw::Database::open(registerPath(dir));
        db->setBusyTimeout(10000);
        verifyReported(*db, reported, tally);
    } catch (const bw::DbError& e) {
        tally.problems << "the register does not open: " + e.text();
    }
    for (const QString& finding : bw::checkRegister(registerPath(dir)))
        tally.problems << finding;
}

QStringList linesOf(QProcess& process) {
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// A database of the round's own on the server, when the suite runs on one.
std::unique_ptr<bw::test::ServerDatabase> serverDatabase() {
    if (!bw::test::OnTestServer())
        return nullptr;
    return std::make_unique<bw::test::ServerDatabase>();
}

std::optional<QString> conninfoOf(const std::unique_ptr<bw::test::ServerDatabase>& database) {
    if (!database)
        return std::nullopt;
    return database->conninfo();
}

void contention(int workers, int seconds, Tally& tally) {
    QTemporaryDir dir;
    const auto database = serverDatabase();
    bw::CreateRegisterFolder(dir.path(), bw::DemoSize{60, 30}, conninfoOf(database));
    const QString self = QCoreApplication::applicationFilePath();
    QProcess burster;
    burster.start(self, {"--burster", dir.path(), QString::number(seconds), "7"});
    QProcess tools;
    tools.start(self, {"--tools", dir.path(), QString::number(seconds), "11"});
    std::vector<std::unique_ptr<QProcess>> copies;
    for (int i = 1; i <= workers; ++i) {
        copies.push_back(std::make_unique<QProcess>());
        copies.back()->start(self,
                             {"--worker", dir.path(), QString::number(i), QString::number(workers),
                              QString::number(seconds), QString::number(1000 + i)});
    }
    QStringList reported;
    for (auto& copy : copies) {
        copy->waitForFinished(seconds * 1000 + 120000);
        reported << linesOf(*copy);
        // Asked to keep trying after a hundred conflicts, the patient user says
        // Yes; any other message is a problem.
        for (const QString& line : QString::fromUtf8(copy->readAllStandardError()).split('\n')) {
            if (line.contains("Could not update locked record"))
                ++tally.lockPrompts;
            else if (line.contains("was told"))
                tally.problems << line;
        }
        if (copy->exitCode() != 0)
            tally.problems << QString("a worker ended with %1: %2")
                                  .arg(copy->exitCode())
                                  .arg(QString::fromUtf8(copy->readAllStandardError()));
    }
    burster.waitForFinished(seconds * 1000 + 60000);
    tools.waitForFinished(seconds * 1000 + 240000);
    for (const QString& line : linesOf(tools)) {
        ++tally.toolCommands;
        if (line.startsWith("person "))
            reported << line;
        else if (line.startsWith("tool failed")) {
            ++tally.toolFailures;
            tally.problems << line;
        }
    }
    verifyRegister(dir.path(), reported, tally);
}

void crashes(int kills, Tally& tally) {
    QTemporaryDir dir;
    const auto database = serverDatabase();
    bw::CreateRegisterFolder(dir.path(), bw::DemoSize{60, 30}, conninfoOf(database));
    const QString self = QCoreApplication::applicationFilePath();
    std::mt19937 random(42);
    QStringList reported;
    for (int k = 1; k <= kills; ++k) {
        QProcess worker;
        worker.start(self, {"--worker", dir.path(), QString::number(k), QString::number(kills),
                            "60", QString::number(5000 + k)});
        worker.waitForStarted();
        QThread::msleep(150 + random() % 600);
        ::kill(pid_t(worker.processId()), SIGKILL);
        worker.waitForFinished();
        reported << linesOf(worker);
        // The register opens as the program opens it, without a message.
        PatientUser user;
        bw::RegisterSession session(user);
        session.setDataDirectory(dir.path());
        session.Guarded([&] { session.adoptRegister(bw::Database::open(session.databasePath())); });
        if (!user.shown.isEmpty())
            tally.problems << "after kill " + QString::number(k) + ": " + user.shown.join("; ");
        session.closeRegister();
        const QStringList findings = bw::checkRegister(registerPath(dir.path()));
        for (const QString& finding : findings)
            tally.problems << "after kill " + QString::number(k) + ": " + finding;
    }
    verifyRegister(dir.path(), reported, tally);
}

// Rows of a table the sqlite3 shell can read one by one from a damaged file.
int readableRows(const QString& path, const QString& table, int upTo) {
    QString lookups;
    for (int i = 1; i <= upTo; ++i)
        lookups += QString("SELECT 'row' FROM %1 WHERE rowid = %2;\n").arg(table).arg(i);
    QProcess shell;
    shell.start("sqlite3", {path});
    shell.write(lookups.toUtf8());
    shell.closeWriteChannel();
    shell.waitForFinished(120000);
    return int(shell.readAllStandardOutput().count("row"));
}

void damage(Tally& tally) {
    struct Case {
        const char* name;
        std::function<void(const QString& path)> spoil;
    };
    const auto overwrite = [](const QString& path, const QByteArray& bytes, qint64 at) {
        QFile file(path);
        file.open(QIODevice::ReadWrite);
        file.seek(at);
        file.write(bytes);
    };
    const auto pagesHolding = [&](const QString& path, const QByteArray& marker) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        for (qsizetype at = bytes.indexOf(marker); at >= 4096; at = bytes.indexOf(marker, at + 1))
            overwrite(path, QByteArray(4096, '\x5a'), at / 4096 * 4096);
        QByteArray counter = bytes.mid(24, 4);
        counter[3] = char(counter[3] + 1);
        overwrite(path, counter, 24);
    };
    const std::vector<Case> cases{
        {"truncated", [](const QString& path) { QFile(path).resize(QFile(path).size() / 2); }},
        {"garbage in the header",
         [&](const QString& path) { overwrite(path, QByteArray(100, '\x13'), 0); }},
        {"garbage in a table's pages",
         [&](const QString& path) { pagesHolding(path, "Person 0150"); }},
        {"garbage in an index", [&](const QString& path) { pagesHolding(path, "Index 0300"); }},
        {"a register of the Windows program",
         [&](const QString& path) {
             QByteArray jet(4096, '\0');
             jet.replace(4, 15, "Standard Jet DB");
             QFile file(path);
             file.open(QIODevice::WriteOnly | QIODevice::Truncate);
             file.write(jet);
         }},
        {"a folder in place of the file",
         [](const QString& path) {
             QFile::remove(path);
             QDir().mkdir(path);
         }},
    };
    for (const Case& c : cases) {
        QTemporaryDir dir;
        const QString path = registerPath(dir.path());
        bw::createRegister(path);
        {
            auto db = bw::Database::open(path);
            db->transaction([&] {
                for (int i = 1; i <= 500; ++i)
                    bw::InsertPerson(
                        *db, {QString("Index %1").arg(i, 4, 10, QChar('0')),
                              QString("Person %1").arg(i, 4, 10, QChar('0')), QString(200, 'c')});
            });
        }
        c.spoil(path);
        QFile original(path);
        const QByteArray before =
            original.open(QIODevice::ReadOnly) ? original.readAll() : QByteArray();
        original.close();
        const int readable = QFileInfo(path).isFile() ? readableRows(path, "People", 500) : 0;
        PatientUser user;
        bw::RegisterSession session(user);
        session.setDataDirectory(dir.path());
        session.Guarded([&] { session.adoptRegister(bw::Database::open(session.databasePath())); });
        const QStringList kept = QDir(dir.path()).entryList({"brasswick.damaged-*"}, QDir::Files);
        ++tally.operations;
        if (session.database() && session.database()->isOpen()) {
            // Repaired: every readable row kept, the damaged file beside it.
            const int rows = session.database()->scalar("SELECT count(*) FROM People").toInt();
            if (rows < readable)
                tally.problems << QString("%1: %2 people kept of %3 readable")
                                      .arg(c.name)
                                      .arg(rows)
                                      .arg(readable);
            QFile copy(QDir(dir.path()).filePath(kept.value(0)));
            if (!kept.isEmpty() && (!copy.open(QIODevice::ReadOnly) || copy.readAll() != before))
                tally.problems << QString(c.name) + ": the damaged file was not kept as it was";
            session.closeRegister();
            for (const QString& finding : bw::checkRegister(path))
                tally.problems << QString(c.name) + ": " + finding;
        } else if (user.shown.isEmpty() ||
                   !user.shown[0].contains(QRegularExpression("^3\\d\\d\\d  "))) {
            tally.problems << QString(c.name) + ": neither repaired nor a clear message";
        }
        out << "  " << c.name << ": "
            << (kept.isEmpty() ? "message: " + user.shown.value(0) : "repaired, original kept")
            << "\n";
    }
}

int usage() {
    err << "Usage: brasswick-stress [--workers N] [--seconds S] [--kills K]\n"
           "  --workers N   copies writing the register at once (default 8)\n"
           "  --seconds S   how long they write (default 5)\n"
           "  --kills K     writers killed at random points (default 50)\n"
           "  --server CONNINFO\n"
           "                registers in databases of the suite's own on this\n"
           "                PostgreSQL server (a libpq connection string whose role\n"
           "                may create databases), not in files\n"
           "Exit status: 0 when every reported write is in the register and it is sound.\n";
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.value(0) == "--worker" && args.size() == 6)
        return runWorker(args[1], args[2].toInt(), args[3].toInt(), args[4].toInt(),
                         args[5].toUInt());
    if (args.value(0) == "--burster" && args.size() == 4)
        return runBurster(args[1], args[2].toInt(), args[3].toUInt());
    if (args.value(0) == "--tools" && args.size() == 4)
        return runTools(args[1], args[2].toInt(), args[3].toUInt());
    int workers = 8, seconds = 5, kills = 50;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--server" && i + 1 < args.size()) {
            // The workers and tools this run starts find the server as the
            // tests do.
            qputenv("BRASSWICK_TEST_SERVER", args[++i].toUtf8());
            continue;
        }
        bool ok = i + 1 < args.size();
        const int value = ok ? args[i + 1].toInt(&ok) : 0;
        if (!ok || value < 0)
            return usage();
        if (args[i] == "--workers")
            workers = value;
        else if (args[i] == "--seconds")
            seconds = value;
        else if (args[i] == "--kills")
            kills = value;
        else
            return usage();
        ++i;
    }
    Tally tally;
    contention(workers, seconds, tally);
    out << "contention: " << workers << " copies for " << seconds << " s, " << tally.operations
        << " reported writes, " << tally.lost << " lost, " << tally.lockPrompts
        << " Locked Record questions answered Yes; " << tally.toolCommands
        << " tool commands beside them, " << tally.toolFailures << " failed\n";
    const int before = tally.operations;
    crashes(kills, tally);
    out << "crashes: " << kills << " kills, " << tally.operations - before << " reported writes, "
        << tally.lost << " lost in all\n";
    if (bw::test::OnTestServer()) {
        out << "damage: a register file's own; not on a server\n";
    } else {
        out << "damage:\n";
        damage(tally);
    }
    for (const QString& problem : tally.problems)
        err << "problem: " << problem << "\n";
    out << (tally.problems.isEmpty() ? "nothing lost, the register sound\n" : "PROBLEMS FOUND\n");
    return tally.problems.isEmpty() ? 0 : 1;
}

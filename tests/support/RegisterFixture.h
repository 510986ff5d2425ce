#pragma once

#include <QDate>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "Engine.h"
#include "RegisterSession.h"
#include "ScriptedDialogs.h"
#include "TestServer.h"

namespace bw::test {

// A register in a temporary folder holding exactly the rows a test adds. When
// the tests run on the test server, the folder's conf names a register in a
// database of the fixture's own there instead.
class RegisterFolder {
  public:
    RegisterFolder();
    virtual ~RegisterFolder();
    RegisterFolder(const RegisterFolder&) = delete;
    RegisterFolder& operator=(const RegisterFolder&) = delete;

    QString dir() const { return dir_.path() + "/"; }
    QString path() const { return dir() + "brasswick.mdb"; }

    qint64 addPerson(const QString& last, const QString& first, const QVariant& comments = {});
    void addKey(const QString& keyId, const QStringList& functions = {});
    qint64 assign(qint64 personId, const QString& keyId, const QVariant& issued,
                  const QVariant& returned = {});

    // A second connection of the test's own, for reading back what was written.
    Database& db();
    // Lets go of the test's own connection, so the program opens the file alone.
    void closeDb() { db_.reset(); }
    QVariant scalar(const QString& sql, const Params& params = {});
    // The first column of every row the query gives, in its order, joined.
    QString joined(const QString& sql, const QString& separator = ",");

  private:
    QTemporaryDir dir_;
    std::unique_ptr<ServerDatabase> server_;
    std::shared_ptr<Database> db_;
};

// The register with an application object over it whose dialogs are scripted
// by `Dialogs`. Ending the program is recorded instead of exiting, and locked
// writes are retried without a pause.
template <typename Dialogs>
class RegisterFixtureWith : public RegisterFolder {
  public:
    explicit RegisterFixtureWith(QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : session(dialogs, std::move(locale)) {
        session.setProgramEnder([this] { ++programEnds; });
        session.setRetryPause([](int) {});
    }

    Dialogs dialogs;
    RegisterSession session;
    int programEnds = 0;
};

// For tests of the register's and the reports' work without a window: its
// dialogs answer messages and questions only.
using RegisterFixture = RegisterFixtureWith<ScriptedDialogs>;

// The first column of every row a query gives, in its order, joined: what
// SQLite's group_concat gives, on either engine.
QString JoinedRows(Database& db, const QString& sql, const QString& separator = ",");

// Waits until the long work the session runs in worker threads (a report
// being laid out, a file being written) has ended and the windows were told.
inline void WaitForBackgroundWork(const RegisterSession& session) {
    QVERIFY(QTest::qWaitFor([&] { return !session.backgroundWorkRunning(); }, 60000));
}

// Lines as report files and text outputs write them.
inline QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// A file's bytes; empty when it cannot be read.
QByteArray readFileBytes(const QString& path);
// Writes bytes over a file from `offset`, or as the whole file when offset is -1.
bool writeFileBytes(const QString& path, const QByteArray& bytes, qint64 offset = -1);
// Fills every page of a register that holds `marker` (a table's and an
// index's) with garbage, as a failing disk would, and marks the file changed so that open
// connections read it afresh. False when the marker is not in the file.
bool damagePageHolding(const QString& path, const QByteArray& marker);

// Runs the lock-holding helper as a second process.
class SecondCopy {
  public:
    // mode: "read" holds a reader's lock, which lets writers begin but not
    // commit; "write" holds a write lock; "read-lock" a lock that keeps readers
    // out as well; "exclusive" and "shared" hold the register as a copy of the
    // program opened with that mode does.
    SecondCopy(const QString& path, const QString& mode);
    ~SecondCopy();
    bool started() const { return started_; }
    void release();

  private:
    struct Process;
    std::unique_ptr<Process> process_;
    bool started_ = false;
};

}  // namespace bw::test

/*
 * Checks that WriteOutputFile replaces a file either completely or not at all. The cases hand it a
 * target and a writer callback, then look at the result, the error text, the target's contents and
 * the folder's listing, where a leftover temporary file would show. They cover links and
 * permissions, failures of the system, a target that is a pipe, and a writer that gives up.
 */
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <thread>

#include "OutputFile.h"
#include "RegisterFixture.h"

using namespace bw;
using bw::test::readFileBytes;
using bw::test::writeFileBytes;

namespace {

// Reports a short write as failure, since the callback's result decides whether the output counts
// as complete.
bool writeText(const QString& target, const QByteArray& bytes, QString* error = nullptr) {
    return WriteOutputFile(
        target, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); }, error);
}

// The files of a folder, hidden ones too: nothing half-written is left over.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// A file size limit for this process, as `ulimit -f` sets one.
class SizeLimit {
  public:
    // Lowers only the soft limit. The hard limit stays, so the destructor may raise the soft one
    // again without special rights. The limit holds for the whole process, so keep the object's
    // scope small.
    explicit SizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~SizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  private:
    rlimit saved_{};
};

}  // namespace

class TestOutputFile : public QObject {
    Q_OBJECT
  private slots:
    void replacesAFileWholeKeepingItsPermissionsAndLinks();
    void aFailedWriteLeavesTheOldFileAsItWas();
    void whatIsNotAFileIsWrittenIntoNeverReplaced();
    void aWriterThatGivesUpLeavesNothing();
};

void TestOutputFile::replacesAFileWholeKeepingItsPermissionsAndLinks() {
    QTemporaryDir dir;
    const QString real = dir.filePath("report.txt");
    const QString link = dir.filePath("latest.txt");
    QVERIFY(writeFileBytes(real, "an old report that is longer than the new one"));
    // Owner read and write plus group read is 0400 + 0200 + 0040, the 0640 checked below.
    QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    QVERIFY(QFile::link(real, link));

    // Written through the link: the file it points to must change while the link stays a link.
    QVERIFY(writeText(link, "new"));
    QCOMPARE(readFileBytes(real), QByteArray("new"));
    QVERIFY(QFileInfo(link).isSymLink());
    struct stat info {};
    QCOMPARE(::stat(QFile::encodeName(real).constData(), &info), 0);
    QCOMPARE(info.st_mode & 0777, 0640u);
    QCOMPARE(filesIn(dir.path()), QStringList({"latest.txt", "report.txt"}));

    QVERIFY(writeText(dir.filePath("fresh.txt"), "first"));
    QCOMPARE(readFileBytes(dir.filePath("fresh.txt")), QByteArray("first"));
}

void TestOutputFile::aFailedWriteLeavesTheOldFileAsItWas() {
    QTemporaryDir dir;
    const QString path = dir.filePath("people.csv");
    const QByteArray before(3000, 'o');
    QVERIFY(writeFileBytes(path, before));
    QString error;
    bool written = true;
    {
        // Over the limit: the write fails (and the program is not ended).
        SizeLimit limit(1024);
        // 204800 bytes against a limit of 1024. Passing the limit raises SIGXFSZ, which by default
        // ends a process, so an error text can come back only if that signal does not.
        written = writeText(path, QByteArray(200 * 1024, 'n'), &error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains("too large", Qt::CaseInsensitive), qPrintable(error));
    QCOMPARE(readFileBytes(path), before);
    QCOMPARE(filesIn(dir.path()), QStringList({"people.csv"}));

    QVERIFY(!writeText(dir.filePath("missing/people.csv"), "x", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!writeText(dir.path(), "x", &error));
    QCOMPARE(error, QString("It is a folder."));
    // This Linux device can be opened, but writes to it fail as if the disk were full.
    QVERIFY(!writeText("/dev/full", "x", &error));
    QVERIFY2(error.contains("No space"), qPrintable(error));
}

void TestOutputFile::whatIsNotAFileIsWrittenIntoNeverReplaced() {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QByteArray received;
    // Opening a pipe for writing waits until someone opens it for reading, so the reader needs its
    // own thread. Its readAll returns once the writer has closed the pipe.
    std::thread reader([&] {
        QFile in(fifo);
        if (in.open(QIODevice::ReadOnly))
            received = in.readAll();
    });
    // More than a Linux pipe holds by default (64 KiB), so the writer has to wait for the reader
    // partway.
    const QByteArray sent(100 * 1024, 'p');
    const bool written = writeText(fifo, sent);
    // Join before any check: a failing QVERIFY returns at once, and destroying a thread that is
    // still joinable ends the program. It also makes received ready to read here.
    reader.join();
    QVERIFY(written);
    QCOMPARE(received, sent);
    QVERIFY(!QFileInfo(fifo).isFile());
    QCOMPARE(filesIn(dir.path()), QStringList({"pipe"}));
}

void TestOutputFile::aWriterThatGivesUpLeavesNothing() {
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.htm");
    // Starts non-empty to prove that the text is cleared. False with an empty error means that the
    // writer gave up, as opposed to a failure of the system.
    QString error = "untouched";
    QVERIFY(!WriteOutputFile(
        path,
        [](QIODevice& file) {
            file.write("half");
            return false;
        },
        &error));
    QVERIFY(error.isEmpty());
    QVERIFY(filesIn(dir.path()).isEmpty());
}

QTEST_GUILESS_MAIN(TestOutputFile)
#include "tst_OutputFile.moc"

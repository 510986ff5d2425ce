/*
 * Runs the built administration tool as a separate process, as a shell or a scheduled job would,
 * and judges it by its exit code, its messages and the files and registers it leaves. A test sets
 * up a register through a fixture or the tool itself, calls one of the admin helpers, and then
 * reads the outcome back from the database, the output bytes or a PDF. Expected reports are often
 * built in this process with the same library functions the tool's output should match. Tests that
 * need a register server or a mail server skip themselves where there is none, and tests about a
 * register file skip on a server.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include "AppIdentity.h"
#include "CustomReport.h"
#include "Engine.h"
#include "MailSender.h"
#include "OverdueReport.h"
#include "RegionalDates.h"
#include "RegisterFixture.h"
#include "ReportFixture.h"
#include "ServerRegister.h"

using namespace bw;

namespace {

// What one run of the tool left behind. `output` joins both streams, standard output first, so a
// test can look for a message without caring which stream carried it.
struct Run {
    int exitCode;
    QString output;
};

// `standardOutput`, when given, receives the raw bytes of that stream alone and is overwritten by
// each call. Tests use it to compare reports byte for byte, or to require that a failed command
// wrote nothing there, since the combined text in the Run cannot show either.
Run admin(const QStringList& args, QByteArray* standardOutput = nullptr) {
    QProcess process;
    process.start(BRASSWICK_ADMIN, args);
    // Two minutes in place of the 30 seconds QProcess waits by default, for commands that build or
    // move a whole register.
    process.waitForFinished(120000);
    // Kept in a variable because reading empties the process's buffer: a second read for the
    // combined text below would find nothing.
    const QByteArray output = process.readAllStandardOutput();
    if (standardOutput)
        *standardOutput = output;
    // Standard error is read only here, after standard output was taken, which fixes the order of
    // the two in the text.
    return {process.exitCode(), QString::fromUtf8(output + process.readAllStandardError())};
}

// The tool run from a shell that first runs `setup` (such as "ulimit -f 0"),
// with its standard output sent to `standardOutput` when one is named.
Run adminAfter(const QString& setup, const QStringList& args, const QString& standardOutput = {}) {
    QProcess process;
    if (!standardOutput.isEmpty())
        process.setStandardOutputFile(standardOutput);
    // With `sh -c` the first word after the script becomes $0 and the rest $1 onwards, so the tool
    // gets `args` exactly as given, with no quoting. Only `setup` is read as shell text. exec
    // replaces the shell by the tool, which keeps the limits and open descriptors that `setup`
    // arranged, and makes the exit code seen here the tool's own.
    process.start("sh", QStringList{"-c", setup + "; exec \"$0\" \"$@\"", BRASSWICK_ADMIN} + args);
    process.waitForFinished(120000);
    // When standard output went to a named file, the first read is empty and `output` holds
    // standard error only.
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// The tool run as from a desktop's menu or a cron job: no terminal to ask a
// password on, and the environment given.
Run adminWithoutTerminal(const QStringList& args, const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(environment);
    // Runs in the child between fork and exec, where only async-signal-safe calls such as setsid
    // are allowed. The new session has no controlling terminal, so a password prompt cannot reach
    // the one the tests were started from.
    process.setChildProcessModifier([] { ::setsid(); });
    process.start(BRASSWICK_ADMIN, args);
    process.waitForFinished(120000);
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

// Text of a PDF with its columns kept side by side by -layout; the dash sends it to standard
// output. The gaps between columns are filled with spaces, so callers look for pieces of text and
// do not compare whole pages.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The small report register with its report catalogue, and report files of a
// design of people and their keys issued from 2/1/2024, sorted by name and key.
struct CustomRegister {
    bw::test::ReportRegister r;
    QTemporaryDir designs;
    ReportCatalogue catalogue;
    ReportDesign design;

    CustomRegister() {
        // The fixture's own connection is let go first; from here on the register is worked on by
        // the tool.
        r.reg.closeDb();
        CreateCatalogue(CataloguePath(r.reg.dir()));
        // Dereferenced without a check because the catalogue was created on the line above.
        catalogue = *ReadCatalogue(CataloguePath(r.reg.dir()), "peopleskeys");
        // The reset has to come before the assignments that follow, which then change only what
        // this design needs.
        design.reset(catalogue);
        design.kind = "peopleskeys";
        // The angle brackets are deliberate: the web table has to escape them, while the PDF has
        // to show them as they are.
        design.title = "Keys <since> February";
        design.fields = {1, 3, 5};  // Last Name, Key Code, Issued
        // `settings` is indexed by the same field numbers as `fields`, so 5 is the Issued column.
        // Only its lower bound is set, which keeps keys issued earlier out of the report.
        design.settings[5].critStart = DateSerial(QDateTime(QDate(2024, 2, 1), QTime(0, 0)));
        const QList<int> sortable = SortableFields(catalogue);
        // sort1 and sort2 hold positions in the list of sortable fields, not field numbers, so
        // Last Name (1) and Key Code (3) are looked up in that list. A field that cannot be sorted
        // by would come out as -1.
        design.sort1 = int(sortable.indexOf(1));
        design.sort2 = int(sortable.indexOf(3));
    }
    QString dir() const { return r.reg.dir(); }
    // The design as the designer saves it, with its output and changes.
    QString file(int output, const std::function<void(ReportDesign&)>& change = {}) {
        // A copy is changed, so what one caller alters does not show up in the next file written
        // from the same design.
        ReportDesign saved = design;
        // The tests pass 1 for pages, which come out as a PDF, 2 for tab-separated text and 3 for
        // the web table.
        saved.output = ReportOutput(output);
        if (change)
            change(saved);
        // Each call writes a new file, design1.rpt, design2.rpt and so on, so one test can hold
        // several designs at once.
        const QString path = designs.filePath(QString("design%1.rpt").arg(++files_));
        QFile out(path);
        // QVERIFY leaves the function with a bare return, which does not fit one that returns a
        // QString, so a failed write ends the whole run through qFatal. The locale is fixed to
        // keep the bytes the same on every machine.
        if (!out.open(QIODevice::WriteOnly) ||
            out.write(ReportFileBytes(saved, QLocale(QLocale::English, QLocale::UnitedStates))) < 0)
            qFatal("cannot write a design");
        return path;
    }

  private:
    // Number of the last design file written; it only grows, so no name is used twice.
    int files_ = 0;
};

}  // namespace

// Qt Test finds the functions to run among the private slots, so a new test has to be declared
// here as well as defined. A slot whose name ends in _data fills a table, and the slot of the same
// name without that ending runs once for each row. No slot relies on a register made by another,
// so any of them can be run alone.
class TestAdmin : public QObject {
    Q_OBJECT
  private slots:
    void initCreatesAnEmptyRegisterAndNeverOverwrites();
    void demoIsARealisticRegister();
    void checkReportsWhatIsWrong();
    void readingMeetsDamageTheQuickOpenLeft();
    void theCabinetReportCountsWhatShouldHangThere();
    void aLostKeysImpactNamesLocksKeysAndHolders();
    void theOverviewGivesScriptsTheOfficesFigures();
    void keyTagsAreReadBackByABarcodeReader_data();
    void keyTagsAreReadBackByABarcodeReader();
    void keyTagsRefuseWhatCannotBeTagged();
    void checkRollsBackWhatACrashLeft();
    void reportsRunAsTheMenuRunsThem();
    void reportErrorsAreClearAndLeaveNothing_data();
    void reportErrorsAreClearAndLeaveNothing();
    void remindersGoOncePerPersonByMailOrLetter();
    void remindersTravelOnlyOverTrustedLinks_data();
    void remindersTravelOnlyOverTrustedLinks();
    void remindAndMailServerRefuseWhatIsWrong_data();
    void remindAndMailServerRefuseWhatIsWrong();
    void mailHeadersCarryNoTypedLineBreak();
    void anAuditRunsFromStartToClose();
    void customReportsRunAsTheDesignerRunsThem();
    void customErrorsAreClearAndLeaveNothing_data();
    void customErrorsAreClearAndLeaveNothing();
    void importAndExportAsTheFileMenuDoes();
    void spreadsheetsOfOtherLanguagesImportRightOrNotAtAll();
    void transferErrorsAreClear_data();
    void transferErrorsAreClear();
    void failedOutputsLeaveTheOldFileAndSaySo_data();
    void failedOutputsLeaveTheOldFileAndSaySo();
    void streamsAndDevicesAreWrittenIntoNotReplaced();
    void commandsWaitWhileAnotherCopyHoldsTheRegister();
    void aLockHeldPastTheWaitIsNamed_data();
    void aLockHeldPastTheWaitIsNamed();
    void migrateMovesAFileRegisterOntoAServer();
    void serverPasswordComesFromTheUsersOwnPlaces();
    void historyListsEveryChange();
    void historyErrorsAreClear_data();
    void historyErrorsAreClear();
    void usersAreGivenRolesAndTakenOff();
    void aServerRestartingIsWaitedFor();
    void aRestoredRegisterKeepsItsUsers();
    void userErrorsAreClear_data();
    void userErrorsAreClear();
    void backupKeepsDatedCopiesWithTheCatalogue();
};

void TestAdmin::initCreatesAnEmptyRegisterAndNeverOverwrites() {
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).exitCode, 0);
    const QString path = dir.filePath("brasswick.mdb");
    {
        // The inner block ends the connection before the file's bytes are read and the tool is run
        // on it again.
        auto db = Database::open(path);
        for (const char* table : {"People", "Keys", "Functions", "PeoplesKeys"})
            QCOMPARE(db->scalar(QString("SELECT count(*) FROM %1").arg(table)).toInt(), 0);
        // The three counters joined as text: 1, 1 and 1 read as "111", so the first person,
        // function and assignment will each get number 1.
        QCOMPARE(db->scalar("SELECT NextPeopleID || NextFunctID || NextPeopKeysID FROM Settings")
                     .toString(),
                 "111");
        // Gives the register something to lose. Had init replaced it by a new empty one, the bytes
        // compared below would differ.
        db->execute("INSERT INTO Keys (KeyID) VALUES ('K-1')");
    }
    const QByteArray before = bw::test::readFileBytes(path);
    const Run again = admin({"init", dir.path()});
    QVERIFY(again.exitCode != 0);
    QVERIFY2(again.output.contains("already exists"), qPrintable(again.output));
    QCOMPARE(bw::test::readFileBytes(path), before);

    // Only the last folder of a path is made: here its parent is absent too and init refuses,
    // while "office" below, directly in an existing folder, is created.
    QVERIFY(admin({"init", dir.filePath("missing/folder")}).exitCode != 0);
    QVERIFY(admin({"frobnicate", dir.path()}).exitCode != 0);

    // A folder not there yet is made; a report catalogue already there is kept.
    const QString office = dir.filePath("office");
    Run made = admin({"init", office});
    // Both files have to be there: the register and the report catalogue beside it.
    QVERIFY2(made.exitCode == 0 && QFileInfo::exists(office + "/brasswick.mdb") &&
                 QFileInfo::exists(office + "/rptspec.mdb"),
             qPrintable(made.output));
    const QString kept = dir.filePath("kept");
    QVERIFY(QDir().mkdir(kept));
    // The extra byte at the end makes this catalogue differ from one the tool would write, so a
    // replaced file could not pass for a kept one.
    QVERIFY(bw::test::writeFileBytes(kept + "/rptspec.mdb",
                                     bw::test::readFileBytes(office + "/rptspec.mdb") + "x"));
    const QByteArray catalogue = bw::test::readFileBytes(kept + "/rptspec.mdb");
    // The rule is tried through demo, which, like init, puts a register and a catalogue into a
    // folder. The register is new here, so only the catalogue is in the way.
    made = admin({"demo", kept, "--people", "5"});
    QCOMPARE(made.exitCode, 0);
    QVERIFY2(
        made.output.contains("Kept the report catalogue already there: " + kept + "/rptspec.mdb"),
        qPrintable(made.output));
    QCOMPARE(bw::test::readFileBytes(kept + "/rptspec.mdb"), catalogue);
    QVERIFY(QFileInfo::exists(kept + "/brasswick.mdb"));
}

void TestAdmin::demoIsARealisticRegister() {
    QTemporaryDir dir;
    const Run run = admin({"demo", dir.path(), "--people", "400", "--keys", "150"});
    QCOMPARE(run.exitCode, 0);
    auto db = Database::open(dir.filePath("brasswick.mdb"));
    auto count = [&](const QString& sql) { return db->scalar(sql).toInt(); };
    // The two counts asked for on the command line must be met exactly. The checks on variety
    // below are lower bounds, so the demo's data may change without breaking them.
    QCOMPARE(count("SELECT count(*) FROM People"), 400);
    QCOMPARE(count("SELECT count(*) FROM Keys"), 150);
    QVERIFY(count("SELECT count(DISTINCT LastName) FROM People") > 40);
    QVERIFY(count("SELECT count(*) FROM (SELECT KeyID FROM Functions GROUP BY KeyID "
                  "HAVING count(*) > 1)") > 10);  // keys with several functions
    QVERIFY(count("SELECT count(*) FROM (SELECT FunctDesc FROM Functions GROUP BY FunctDesc "
                  "HAVING count(DISTINCT KeyID) > 1)") > 3);  // shared functions
    // Some keys must have no function at all, so that the demo also shows how the program treats a
    // key that opens nothing recorded.
    QVERIFY(count("SELECT count(*) FROM Keys WHERE KeyID NOT IN (SELECT KeyID FROM Functions)") >
            0);
    QVERIFY(count("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NOT NULL") > 50);
    QVERIFY(count("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL") > 50);
    QVERIFY(count("SELECT count(*) FROM (SELECT KeyID FROM PeoplesKeys GROUP BY KeyID "
                  "HAVING count(*) > 1)") > 10);  // keys issued more than once
    // The first four characters of the stored date are the year, so the loans have to spread over
    // five years or more.
    QVERIFY(count("SELECT count(DISTINCT substr(IssuedDate, 1, 4)) FROM PeoplesKeys") >= 5);
    // One capital letter, a hyphen and three digits of which the first is not 0: A-101 fits, A-099
    // does not. All 150 keys must match.
    QCOMPARE(count("SELECT count(*) FROM Keys WHERE KeyID GLOB '[A-Z]-[1-9][0-9][0-9]'"), 150);
    db->close();
    // The demo must also pass the tool's own check, which looks at counters and at assignments of
    // unknown people or keys.
    QCOMPARE(admin({"check", dir.path()}).exitCode, 0);
}

void TestAdmin::checkReportsWhatIsWrong() {
    QTemporaryDir dir;
    QCOMPARE(admin({"init", dir.path()}).exitCode, 0);
    {
        auto db = Database::open(dir.filePath("brasswick.mdb"));
        // Both rows go straight into the tables, past the code that keeps them in step. The person
        // takes number 5 while the counter still says 1, and the assignment names person 9 and key
        // Z-1, neither of which exists. That gives the three findings looked for below.
        db->execute("INSERT INTO People (PeopleID, LastName) VALUES (5, 'Able')");
        db->execute("INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID) VALUES (1, 9, 'Z-1')");
    }
    const Run run = admin({"check", dir.path()});
    // Exit code 1 lets a script notice an unsound register without reading the text.
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.output.contains("Counter NextPeopleID is 1 but People already uses 5"),
             qPrintable(run.output));
    QVERIFY(run.output.contains("assignment of a person who does not exist"));
    QVERIFY(run.output.contains("assignment of a key that does not exist"));

    // A folder with no register in it must not count as sound.
    QTemporaryDir empty;
    QVERIFY(admin({"check", empty.path()}).exitCode != 0);
}

void TestAdmin::readingMeetsDamageTheQuickOpenLeft() {
    SKIP_ON_SERVER("damage to a file");
    bw::test::RegisterFixture f;
    f.db().transaction([&] {
        // 2000 people with 300 characters of comments each come to about 600,000 characters,
        // spread over many pages of the file. The page damaged below therefore lies well away from
        // those an open has to read. The four-digit padding makes P1000 a name that is not the
        // beginning of a longer one.
        for (int i = 1; i <= 2000; ++i)
            f.db().execute("INSERT INTO People (PeopleID, LastName, Comments) VALUES (?, ?, ?)",
                           {i, QString("P%1").arg(i, 4, 10, QChar('0')), QString(300, 'c')});
    });
    // Closed so that everything is in the file, and no connection is using it, when its bytes are
    // changed from outside.
    f.closeDb();
    QVERIFY(bw::test::damagePageHolding(f.path(), "P1000"));
    // A report opens without reading every page, and stops at the damage it
    // meets, writing nothing.
    const QString text = QDir(f.dir()).filePath("people.txt");
    const Run report = admin({"report", f.dir(), "--report", "3", "-o", text});
    QCOMPARE(report.exitCode, 1);
    QVERIFY2(report.output.contains("is damaged"), qPrintable(report.output));
    // The report had already begun when it met the damage, so this shows that a half-written file
    // is not left under the name asked for.
    QVERIFY(!QFileInfo::exists(text));
    const Run check = admin({"check", f.dir()});
    QCOMPARE(check.exitCode, 1);
    QVERIFY2(check.output.contains("is damaged"), qPrintable(check.output));
}

void TestAdmin::theCabinetReportCountsWhatShouldHangThere() {
    bw::test::RegisterFixture reg;
    const qint64 ann = reg.addPerson("Able", "Ann");
    for (const char* key : {"A-1", "B-2", "C-3", "D-4"})
        reg.addKey(key);
    const QDate day(2024, 3, 1);
    reg.assign(ann, "A-1", day);
    // The fourth argument is the day the key came back, so this loan no longer counts as out.
    reg.assign(ann, "A-1", day, day.addDays(9));  // back
    // Its number is needed because a loss is recorded against the assignment, not against the key.
    const qint64 lost = reg.assign(ann, "A-1", day);
    reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Stolen')", {lost});
    reg.assign(ann, "B-2", day);
    reg.assign(ann, "B-2", day);
    // The count names the code in its own letter case.
    reg.db().execute("INSERT INTO KeyCopies VALUES ('A-1', 3), ('B-2', 1), ('c-3', 2)");
    QByteArray text;
    QCOMPARE(admin({"report", reg.dir(), "--cabinet"}, &text).exitCode, 0);
    // A-1 was issued three times and one copy came back: 2 are out, one of them stolen, and 3 - 2
    // leaves 1. B-2 has 2 out of 1 cut, which the text words as 1 too many instead of giving a
    // negative number. C-3 is found although its count was stored as c-3. D-4 has no count and is
    // left out.
    QCOMPARE(QString::fromUtf8(text),
             "A-1   3 cut, 2 out (1 lost or stolen), 1 in the cabinet\r\n"
             "B-2   1 cut, 2 out: 1 more out than were cut\r\n"
             "C-3   2 cut, 0 out, 2 in the cabinet\r\n");
    QTemporaryDir out;
    const QString pdf = out.filePath("cabinet.pdf");
    QCOMPARE(admin({"report", reg.dir(), "--cabinet", "--pdf", pdf}).exitCode, 0);
    const QString table = pdfText(pdf);
    QVERIFY2(table.contains("Brasswick Report of Keys in the Cabinet") &&
                 table.contains("In Cabinet") && table.contains("-1"),
             qPrintable(table));
    // With no counts at all the report says where to set them and still ends with exit code 0,
    // since nothing went wrong.
    reg.db().execute("DELETE FROM KeyCopies");
    QCOMPARE(admin({"report", reg.dir(), "--cabinet"}, &text).exitCode, 0);
    QCOMPARE(text, "No key has its copies counted: set them in Maintain Keys.\r\n");
}

void TestAdmin::theOverviewGivesScriptsTheOfficesFigures() {
    bw::test::RegisterFixture reg;
    const qint64 ann = reg.addPerson("Able", "Ann");
    reg.addKey("A-1");
    const QDate today = QDate::currentDate();
    // Three loans to one person: one still out since today, one of the same key written as a-1 and
    // returned the same day, and an old one still out. Hence 2 keys out with 1 holder, 2 issued
    // and 1 returned this month, and A-1 issued 2 times, because letter case does not split a key
    // in two.
    reg.assign(ann, "A-1", today);
    reg.assign(ann, "a-1", today, today);
    reg.assign(ann, "B-2", QDate(2020, 1, 1));
    QByteArray csv;
    QCOMPARE(admin({"overview", reg.dir(), "--format", "csv"}, &csv).exitCode, 0);
    // fromUtf8 drops a byte order mark at the start, so the first line can be compared as plain
    // text. The mark itself is checked on the raw bytes next.
    const QStringList lines = QString::fromUtf8(csv).split("\r\n");
    // The UTF-8 byte order mark, by which spreadsheet programs tell the encoding of a CSV file.
    QVERIFY(csv.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(lines.first(), "Figure,Of,Value");
    const QString day = today.toString(Qt::ISODate);
    const QString month = today.toString("yyyy-MM");
    for (const QString& line : {"keys out," + day + ",2", "people holding keys," + day + ",1",
                                "issued," + month + ",2", "returned," + month + ",1",
                                "out at the end," + month + ",2", QString("times issued,A-1,2")})
        QVERIFY2(lines.contains(line), qPrintable(line + " in:\n" + lines.join('\n')));
    QByteArray text;
    QCOMPARE(admin({"overview", reg.dir()}, &text).exitCode, 0);
    QVERIFY(text.contains("Keys out now: 2\n") && text.contains("  A-1: issued 2 times\n"));
    // The whole output is compared, so a refused format must print this one line and no figures.
    const Run wrong = admin({"overview", reg.dir(), "--format", "xml"});
    QCOMPARE(wrong.exitCode, 2);
    QCOMPARE(wrong.output, "brasswick-admin overview: --format needs text or csv.\n");
    const Run missing = admin({"overview", reg.dir() + "/none"});
    // An absent folder is a failure of the work, exit code 1, where the unknown format above was a
    // misuse of the command, exit code 2.
    QCOMPARE(missing.exitCode, 1);
    QVERIFY2(missing.output.startsWith("brasswick-admin overview: "), qPrintable(missing.output));
}

void TestAdmin::aLostKeysImpactNamesLocksKeysAndHolders() {
    bw::test::RegisterFixture reg;
    const qint64 ann = reg.addPerson("Able", "Ann");
    const qint64 bo = reg.addPerson("Baker", "Bo");
    const qint64 cy = reg.addPerson("Carter", "Cy");
    reg.addKey("A-1", {"Room 1", "Main entrance"});
    reg.addKey("A-2", {"Room 2", "Main entrance"});
    reg.addKey("B-1", {"Boiler room"});
    reg.addKey("C-1", {"Main entrance"});
    reg.addKey("D-1", {"Store"});
    reg.addKey("M-A");
    reg.addKey("GM");
    reg.addKey("E-1");
    // Each pair is a master and a key it opens below it. The chain has two steps: GM covers M-A,
    // which covers A-1 and A-2, and GM covers B-1 as well.
    reg.db().execute(
        "INSERT INTO MasterKeys VALUES ('M-A', 'A-1'), ('M-A', 'A-2'), ('GM', 'M-A'), ('GM', "
        "'B-1')");
    const QDate day(2024, 3, 1);
    reg.assign(ann, "A-2", day);
    reg.assign(ann, "GM", day);
    reg.assign(bo, "C-1", day);
    const qint64 lost = reg.assign(bo, "A-1", day);
    // The stolen copy stays out in the assignments; it is this mark that keeps it from being
    // listed among the keys people hold.
    reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Stolen')", {lost});
    reg.assign(cy, "D-1", day);
    reg.assign(cy, "A-2", day, day.addDays(5));  // back
    QByteArray text;
    // A-1 opens Room 1 and the main entrance. A-2 and C-1 share the main entrance, and M-A and GM
    // reach A-1 as masters, so these are listed, while B-1 and D-1 open neither lock. Among the
    // holders, the stolen A-1 is not shown, nor is the person whose A-2 came back and whose D-1 is
    // not concerned. Asking for a-1 also shows that letter case does not matter.
    QCOMPARE(admin({"report", reg.dir(), "--impact", "a-1"}, &text).exitCode, 0);
    QCOMPARE(QString::fromUtf8(text),
             "Locks to Change:\r\n"
             "   Main entrance\r\n"
             "   Room 1\r\n"
             "\r\n"
             "Keys That Open Them:\r\n"
             "   A-1  (the key lost)\r\n"
             "   A-2\r\n"
             "   C-1\r\n"
             "   GM  (master key)\r\n"
             "   M-A  (master key)\r\n"
             "\r\n"
             "People Who Hold Them Now:\r\n"
             "   Ann Able: A-2, GM\r\n"
             "   Bo Baker: C-1\r\n");
    // A master lost opens every lock below it.
    QCOMPARE(admin({"report", reg.dir(), "--impact", "M-A"}, &text).exitCode, 0);
    // M-A opens the locks of A-1 and of A-2: the main entrance, recorded for both, appears once.
    // The boiler room is missing because only GM, one step higher, covers B-1.
    QVERIFY2(text.startsWith("Locks to Change:\r\n   Main entrance\r\n   Room 1\r\n   Room "
                             "2\r\n\r\n"),
             text.constData());
    // E-1 has neither functions nor keys below it. That is an answer, not an error, so the exit
    // code stays 0.
    QCOMPARE(admin({"report", reg.dir(), "--impact", "E-1"}, &text).exitCode, 0);
    QCOMPARE(text,
             "E-1 opens nothing recorded, itself or through keys it masters: no lock is "
             "known to need changing.\r\n");
    const Run unknown = admin({"report", reg.dir(), "--impact", "ZZ-9"});
    QCOMPARE(unknown.exitCode, 1);
    QVERIFY2(unknown.output.contains("there is no key 'ZZ-9'"), qPrintable(unknown.output));
}

namespace {

// What a barcode reader finds on the pages of a PDF, read at 300 dpi.
QStringList barcodesIn(const QString& pdf) {
    // Removed with its images when the function returns, so nothing from one PDF can turn up in
    // the reading of the next.
    QTemporaryDir pages;
    QProcess render;
    // Writes one PNG for each page, all named from the prefix "page"; the loop below gathers them
    // by their ending.
    render.start("pdftoppm", {"-r", "300", "-png", pdf, pages.filePath("page")});
    render.waitForFinished(60000);
    QStringList found;
    for (const QString& page : QDir(pages.path()).entryList({"*.png"}, QDir::Files, QDir::Name)) {
        QProcess reader;
        // -q leaves out the closing statistics and --raw the name of the barcode type, so what
        // remains is one code to a line.
        reader.start("zbarimg", {"-q", "--raw", pages.filePath(page)});
        reader.waitForFinished(60000);
        found << QString::fromUtf8(reader.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
    // The reader does not promise to find the codes of a page in any order, so they are sorted.
    // Callers must compare with a sorted list, and the result says nothing of where a tag stood on
    // the sheet.
    found.sort();
    return found;
}

}  // namespace

void TestAdmin::keyTagsAreReadBackByABarcodeReader_data() {
    QTest::addColumn<QString>("barcode");
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<int>("pages");
    // The page counts follow from the 25 tags the test prints: a 3 by 8 sheet holds 24, a 2 by 10
    // sheet 20 and a 2 by 7 sheet 14, so each needs a second page.
    QTest::newRow("Code 128, A4 3 by 8") << "code128"
                                         << "a4-3x8" << 2;
    QTest::newRow("QR, Letter 2 by 10") << "qr"
                                        << "letter-2x10" << 2;
    QTest::newRow("QR, A4 2 by 7") << "qr"
                                   << "a4-2x7" << 2;
}

void TestAdmin::keyTagsAreReadBackByABarcodeReader() {
    QFETCH(QString, barcode);
    QFETCH(QString, sheet);
    QFETCH(int, pages);
    bw::test::RegisterFixture reg;
    QStringList codes;
    // One tag more than the largest of the sheets holds, so every row of the table also tries the
    // step to a new page.
    for (int i = 1; i <= 25; ++i) {
        // Padded to two digits so that sorting as text gives the order of the numbers: without it
        // K-10 would come before K-2, and the sorted codes read back would not match this list.
        codes << QString("K-%1").arg(i, 2, 10, QChar('0'));
        // The function's text is there to be looked for later: a tag carries the key's code and
        // must not say what the key opens.
        reg.addKey(codes.last(), {"Never on the tag"});
    }
    QTemporaryDir out;
    const QString pdf = out.filePath("tags.pdf");
    const Run run =
        admin({"tags", reg.dir(), "--pdf", pdf, "--barcode", barcode, "--sheet", sheet});
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY2(run.output.contains("25 tag(s) written"), qPrintable(run.output));
    QCOMPARE(barcodesIn(pdf), codes);
    const QString text = pdfText(pdf);
    QVERIFY(text.contains("K-01") && text.contains("K-25") && !text.contains("Never"));
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(30000);
    // pdfinfo pads its values with a varying number of spaces, hence the pattern instead of a
    // plain text.
    QVERIFY(QString::fromUtf8(info.readAllStandardOutput())
                .contains(QRegularExpression(QString("Pages:\\s+%1\\n").arg(pages))));

    // Chosen keys only, in the order given, as the register spells them.
    QCOMPARE(admin({"tags", reg.dir(), "--pdf", pdf, "--keys", "k-03,K-01"}).exitCode, 0);
    // The codes read back are sorted, so this shows which keys were tagged, and that k-03 was
    // printed as the register's K-03, but not their order on the sheet.
    QCOMPARE(barcodesIn(pdf), (QStringList{"K-01", "K-03"}));
}

void TestAdmin::keyTagsRefuseWhatCannotBeTagged() {
    bw::test::RegisterFixture reg;
    reg.addKey("A-1");
    // Cyrillic letters have no place in Code 128, which draws ASCII characters, but a QR code can
    // hold them as UTF-8.
    reg.addKey("Ключ-7");
    QTemporaryDir out;
    const QString pdf = out.filePath("tags.pdf");
    // The element type is taken from the first entry, which is why only that one spells out
    // std::tuple. A key that is unknown or cannot be drawn is exit code 1; an option value that
    // does not exist is exit code 2. No refusal may leave a PDF.
    for (const auto& [args, exitCode, message] :
         {std::tuple{QStringList{"--keys", "ZZ-9"}, 1, "there is no key 'ZZ-9'"},
          {QStringList{"--keys", "Ключ-7"}, 1, "cannot be drawn as Code 128"},
          {QStringList{"--barcode", "ean13"}, 2, "--barcode needs code128 or qr"},
          {QStringList{"--sheet", "a5"}, 2, "--sheet needs one of: a4-3x8"}}) {
        const Run run = admin(QStringList{"tags", reg.dir(), "--pdf", pdf} + args);
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.output.contains(message), qPrintable(run.output));
        QVERIFY(!QFileInfo::exists(pdf));
    }
    // A QR code holds any code.
    QCOMPARE(
        admin({"tags", reg.dir(), "--pdf", pdf, "--keys", "Ключ-7", "--barcode", "qr"}).exitCode,
        0);
    // Read back from the picture, which shows that the letters survived the encoding and not only
    // that a file was written.
    QCOMPARE(barcodesIn(pdf), QStringList{"Ключ-7"});
}

void TestAdmin::checkRollsBackWhatACrashLeft() {
    SKIP_ON_SERVER("the journal a crash leaves");
    bw::test::RegisterFixture f;
    f.db().transaction([&] {
        // Each person gets the same known comment, so that one query at the end can count how many
        // rows are as they were.
        for (int i = 0; i < 500; ++i)
            f.addPerson(QString("Person %1").arg(i), "A", "as it was");
    });
    f.closeDb();
    // The second copy overwrites every comment inside a transaction, with a cache so small that
    // changed pages reach the file early, and then exits without committing or closing.
    bw::test::SecondCopy crashed(f.path(), "crash");
    QVERIFY(crashed.started());
    crashed.release();
    // SQLite keeps its rollback journal under the database's name with "-journal" added. Finding
    // it proves that the crash left something to undo; otherwise the rest of the test could pass
    // without any rollback.
    QVERIFY(QFileInfo::exists(f.path() + "-journal"));
    // Opening the register for the check is what makes SQLite notice the journal and play it back.
    const Run run = admin({"check", f.dir()});
    QVERIFY2(run.exitCode == 0 && run.output.contains("sound"), qPrintable(run.output));
    // The unfinished transaction had put random text into the comments, so 500 known ones mean
    // that all of it was undone, on every page it touched.
    QCOMPARE(f.scalar("SELECT count(*) FROM People WHERE Comments = 'as it was'").toInt(), 500);
}

void TestAdmin::reportsRunAsTheMenuRunsThem() {
    bw::test::ReportRegister r;
    r.reg.closeDb();
    const QString dir = r.reg.dir();
    // Standard output gets exactly the bytes "Save to File" writes.
    for (int report = 1; report <= kStandardReportCount; ++report) {
        QByteArray text;
        QCOMPARE(admin({"report", dir, "--report", QString::number(report)}, &text).exitCode, 0);
        // The expected bytes come from the fixture, which runs the same report in this process, so
        // the tool must add nothing of its own, such as a heading or a last line.
        QCOMPARE(text, r.file(report));
    }
    QByteArray text;
    QCOMPARE(admin({"report", dir, "--report", "3", "--no-dates", "--returned"}, &text).exitCode,
             0);
    // The two options match the fixture's arguments: dates off, returned keys shown.
    QCOMPARE(text, r.file(3, false, true));

    QTemporaryDir out;
    const QString file = out.filePath("keys.txt");
    QCOMPARE(admin({"report", dir, "--report", "2", "-o", file}, &text).exitCode, 0);
    // Once -o names a file, nothing may go to standard output as well.
    QVERIFY(text.isEmpty());
    QCOMPARE(bw::test::readFileBytes(file), r.file(2));

    QCOMPARE(admin({"report", dir, "--person", "1"}, &text).exitCode, 0);
    QVERIFY(text.startsWith("Ann Able's Keys:\r\n   A-1   Issued: 1/5/2024\r\n"));
    QVERIFY(text.endsWith("Ann Able's Comments:\r\nWorks nights.\r\nHolds a master key.\r\n"));
    QCOMPARE(admin({"report", dir, "--key", "B-2"}, &text).exitCode, 0);
    // B-2 came back, so its owner is listed with both days, while the report of a person above
    // shows a key still out with its issue day alone.
    QCOMPARE(text, QByteArray("B-2's Functions:\r\n   Boiler room\r\n\r\nB-2's Owners:\r\n"
                              "   Ann Able  2/1/2024 - 3/1/2024\r\n"));

    // Keys out too long, as the menu runs them.
    QCOMPARE(admin({"report", dir, "--overdue", "949"}, &text).exitCode, 0);
    // The expected text is worked out here with today's date rather than written down, because
    // what is overdue changes with the day the test runs.
    QBuffer overdue;
    overdue.open(QIODevice::WriteOnly);
    TextReportWriter writer(overdue);
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 949, ReportForm::File, writer,
                     QDate::currentDate());
    QCOMPARE(text, overdue.data());
    QCOMPARE(admin({"report", dir, "--lost"}, &text).exitCode, 0);
    // An empty report says so in a sentence and succeeds. An empty output could not be told from a
    // command that did nothing.
    QCOMPARE(text, "No key is marked lost or stolen.\r\n");
    QCOMPARE(admin({"report", dir, "--due", "--within", "7"}, &text).exitCode, 0);
    QCOMPARE(text, "No key still out is overdue or due within 7 days.\r\n");

    // PDF of the table form, as the preview shows it.
    const QString pdf = out.filePath("report.pdf");
    QCOMPARE(admin({"report", dir, "--report", "7", "--pdf", pdf}, &text).exitCode, 0);
    QVERIFY(text.isEmpty());
    const QString laidOut = pdfText(pdf);
    QVERIFY2(laidOut.contains("Brasswick Report of Functions, Keys and People") &&
                 laidOut.contains("Key Code") && laidOut.contains("5/6/2024-"),
             qPrintable(laidOut));
    // --pdf alone gave the table form above, with its column headings. Here the list form is asked
    // for, so the list's own heading must be there and the column heading must not.
    QCOMPARE(admin({"report", dir, "--report", "1", "--format", "list", "--pdf", pdf}).exitCode, 0);
    QVERIFY(pdfText(pdf).contains("A-1's Functions") && !pdfText(pdf).contains("Key Code"));
    QVERIFY(admin({"--help"}).output.contains("--returned, --no-returned"));
}

void TestAdmin::reportErrorsAreClearAndLeaveNothing_data() {
    // In this table exit code 2 marks arguments that make no sense in themselves, and 1 a sound
    // request that could not be carried out, such as an unknown key or a file that cannot be
    // written. A leading @ stands for the test's own folder and is replaced before the tool runs.
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("report 8") << QStringList{"--report", "8"} << 2 << "not a report number";
    QTest::newRow("no report") << QStringList{} << 2 << "exactly one of";
    QTest::newRow("two reports") << QStringList{"--report", "1", "--key", "A-1"} << 2
                                 << "exactly one of";
    QTest::newRow("unknown option")
        << QStringList{"--report", "1", "--colour"} << 2 << "Unknown option '--colour'";
    QTest::newRow("overdue without days")
        << QStringList{"--overdue", "a year"} << 2 << "not a number of days";
    QTest::newRow("due within a year")
        << QStringList{"--due", "--within", "a year"} << 2 << "not a number of days";
    QTest::newRow("within without due")
        << QStringList{"--overdue", "9", "--within", "3"} << 2 << "--within goes with --due";
    QTest::newRow("unknown person") << QStringList{"--person", "99"} << 1 << "no person";
    QTest::newRow("unknown key") << QStringList{"--key", "Q-1"} << 1 << "no key 'Q-1'";
    QTest::newRow("file form as PDF")
        << QStringList{"--report", "1", "--format", "file", "--pdf", "x.pdf"} << 2
        << "has no pages";
    // No folder called "missing" is ever made, so the output file cannot be created there.
    QTest::newRow("unwritable text")
        << QStringList{"--report", "1", "-o", "@missing/r.txt"} << 1 << "could not write";
    QTest::newRow("unwritable PDF")
        << QStringList{"--report", "1", "--pdf", "@missing/r.pdf"} << 1 << "could not write";
    QTest::newRow("missing register")
        << QStringList{"@empty", "--report", "1"} << 1 << "Could not find file";
    // Two files are refused instead of the last one winning, which would leave the first silently
    // unwritten.
    QTest::newRow("two text files")
        << QStringList{"--report", "1", "-o", "@a.txt", "-o", "@b.txt"} << 2 << "-o is given twice";
    QTest::newRow("two PDF files")
        << QStringList{"--report", "1", "--pdf", "@a.pdf", "--pdf", "@b.pdf"} << 2
        << "--pdf is given twice";
    // Mixed on one stream, the PDF and the text could not be told apart again.
    QTest::newRow("PDF and text both to standard output")
        << QStringList{"--report", "1", "--pdf", "-", "-o", "-"} << 2
        << "cannot both go to standard output";
    QTest::newRow("wait without seconds") << QStringList{"--report", "1", "--wait", "soon"} << 2
                                          << "--wait needs a number of seconds";
}

void TestAdmin::reportErrorsAreClearAndLeaveNothing() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    bw::test::ReportRegister r;
    r.reg.closeDb();
    QTemporaryDir out;
    // A folder that exists but holds no register, for the row that looks for one there.
    QDir(out.path()).mkdir("empty");
    QStringList full{"report"};
    // That row brings its own folder as the first argument. The others, the one with no arguments
    // included, get the fixture's register put in front.
    if (args.isEmpty() || args.first() != "@empty")
        full << r.reg.dir();
    for (const QString& arg : args)
        full << (arg.startsWith('@') ? out.filePath(arg.mid(1)) : arg);
    QByteArray text;
    const Run run = admin(full, &text);
    QCOMPARE(run.exitCode, exitCode);
    // On an error the message must be on standard error only, so that a script that redirects the
    // report does not take the message for its contents.
    QVERIFY(text.isEmpty());
    QVERIFY2(run.output.startsWith("brasswick-admin report: ") && run.output.contains(message),
             qPrintable(run.output));
    // Only files are listed, so the folder "empty" does not count. No row may leave a report, not
    // even one that was begun.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void TestAdmin::customReportsRunAsTheDesignerRunsThem() {
    CustomRegister c;
    QByteArray text;
    QCOMPARE(admin({"custom", c.dir(), c.file(2)}, &text).exitCode, 0);
    // Key A-1 opens two things; a design that does not show them lists its
    // issue once.
    QCOMPARE(text,
             bw::test::crlf({"Able\tB-2\t2/1/2024", "Dunn\tA-1\t5/6/2024", "Dunn\tZ-9\t4/2/2024"}));
    QTemporaryDir out;
    const QString file = out.filePath("keys.txt");
    QCOMPARE(admin({"custom", c.dir(), c.file(2), "-o", file}, &text).exitCode, 0);
    QVERIFY(text.isEmpty());
    // Three line ends for three rows, the last one included, and no heading row.
    QCOMPARE(bw::test::readFileBytes(file).count("\r\n"), 3);

    // The web table is the one the designer writes.
    const QString html = out.filePath("keys.htm");
    QCOMPARE(admin({"custom", c.dir(), c.file(3), "-o", html}).exitCode, 0);
    // Builds the page the way the designer does, from the same design, query and date settings,
    // and then compares it byte for byte with the tool's file.
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    RegionalDates dates;
    dates.ChkDateFmt();
    const auto query = BuildCustomQuery(c.design, c.catalogue, dates.locale(), nullptr);
    RunCustomHtml(c.r.reg.db(), c.design, *query, {dates, QDate::currentDate(), kWebsite},
                  expected);
    QCOMPARE(bw::test::readFileBytes(html), expected.data());
    // The title comes from the user and goes into markup, so its angle brackets have to be
    // escaped; unescaped, a browser would take <since> for a tag.
    QVERIFY(expected.data().contains("<title>Keys &lt;since&gt; February</title>"));

    // Screen/Printer: the pages as a PDF.
    const QString pdf = out.filePath("keys.pdf");
    QCOMPARE(admin({"custom", c.dir(), c.file(1), "-o", pdf}, &text).exitCode, 0);
    const QString laidOut = pdfText(pdf);
    // On the printed page the same title shows its brackets as typed, and the page number is there
    // as in the preview.
    QVERIFY2(laidOut.contains("Keys <since> February") && laidOut.contains("Key Code") &&
                 laidOut.contains("5/6/2024") && laidOut.contains("Page 1"),
             qPrintable(laidOut));
    QVERIFY(admin({"--help"}).output.contains("brasswick-admin custom DIR DESIGN.rpt"));
}

void TestAdmin::customErrorsAreClearAndLeaveNothing_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // The words with @ are names the test replaces. @dir, @text and the like stand for prepared
    // files, and those not prepared become paths in the output folder.
    QTest::newRow("no design") << QStringList{"@dir"} << 2 << "Give the data directory";
    QTest::newRow("unknown option")
        << QStringList{"@dir", "@text", "--colour"} << 2 << "Unknown option '--colour'";
    // The rows that name an output file let the test see that a failed run did not create it.
    QTest::newRow("missing register")
        << QStringList{"@empty", "@text", "-o", "@r.txt"} << 1 << "there is no register";
    QTest::newRow("missing design") << QStringList{"@dir", "@missing/x.rpt"} << 1 << "cannot read";
    QTest::newRow("not a report file")
        << QStringList{"@dir", "@junk"} << 1 << "does not appear to be a valid report file";
    QTest::newRow("criterion not a number")
        << QStringList{"@dir", "@ten", "-o", "@r.txt"} << 1
        << "The selection for \"Days Out\" is not a number: ten";
    // Pages cannot usefully go to standard output as text can, so this kind of design needs a
    // file. The design itself decides that, hence exit code 1 and not 2.
    QTest::newRow("screen design without a file")
        << QStringList{"@dir", "@screen"} << 1 << "give -o FILE";
    QTest::newRow("screen design finding nothing")
        << QStringList{"@dir", "@nothing", "-o", "@r.pdf"} << 1 << "No records";
    QTest::newRow("unwritable text")
        << QStringList{"@dir", "@text", "-o", "@missing/r.txt"} << 1 << "could not write";
    QTest::newRow("two outputs") << QStringList{"@dir", "@text", "-o", "@a.txt", "-o", "@b.txt"}
                                 << 2 << "-o is given twice";
}

void TestAdmin::customErrorsAreClearAndLeaveNothing() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    CustomRegister c;
    QTemporaryDir out;
    QDir(out.path()).mkdir("empty");
    const QString junk = c.designs.filePath("junk.rpt");
    // The first line is a report kind the catalogue knows, so the file is turned down for what is
    // missing after it and not for its first word.
    QVERIFY(bw::test::writeFileBytes(junk, "peopleskeys\r\nonly a title\r\n"));
    // Every prepared file is written for every row, whether the row uses it or not. Each call of
    // file() gives a new name, so the designs do not overwrite one another.
    const QMap<QString, QString> named{
        {"@dir", c.dir()},
        {"@text", c.file(2)},
        {"@junk", junk},
        {"@ten", c.file(2,
                        [](ReportDesign& d) {
                            // Field 8 is the number of days out, and its upper limit is given as
                            // the word "ten", so the query cannot be built.
                            d.fields = {8};
                            d.settings[8].critLess = "ten";
                        })},
        {"@screen", c.file(1)},
        {"@nothing", c.file(1, [](ReportDesign& d) { d.settings[1].critStartsWith = "Q"; })}};
    QStringList full{"custom"};
    // A word in the map gives its prepared file, another word starting with @ a path in the output
    // folder, and any other stays as it is: "@r.txt" becomes r.txt in that folder, "--colour" is
    // passed on unchanged.
    for (const QString& arg : args)
        full << named.value(arg, arg.startsWith('@') ? out.filePath(arg.mid(1)) : arg);
    QByteArray text;
    const Run run = admin(full, &text);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY(text.isEmpty());
    QVERIFY2(run.output.startsWith("brasswick-admin custom: ") && run.output.contains(message),
             qPrintable(run.output));
    // The prepared designs live in a folder of their own, so whatever is found here was left by
    // the tool.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
}

void TestAdmin::importAndExportAsTheFileMenuDoes() {
    bw::test::RegisterFixture reg;
    reg.addPerson("Able", "Ann");
    reg.closeDb();
    const QString dir = reg.dir();
    const QString staff = dir + "staff.csv";
    // Separated by tabs despite the ending .csv, so the separator has to be found from the
    // contents. The columns are last name, first name, a column to ignore and the e-mail address.
    QVERIFY(bw::test::writeFileBytes(
        staff, "Brown\tBea\tx\tbea@example.org\nAble\tAnn\t\t\n\t\tno name\t\n"));
    // Columns by number: no heading row in this file.
    Run run = admin({"import", dir, "--people", staff, "--columns", "2,1,0"});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.output,
             "line 2: skipped, Ann Able: duplicate: Already in the register.\n"
             "line 3: not imported: No first or last name.\n"
             "1 person was added.\n");
    // A fourth number takes the e-mail addresses too.
    QCOMPARE(admin({"import", dir, "--people", staff, "--columns", "2,1,0,4", "--duplicates"})
                 .output.split('\n')
                 .last(2)
                 .first(),
             "2 people were added.");

    const QString keys = dir + "keys.csv";
    // The code stands on two lines, which must give one key with two functions, and the comma
    // inside the quotes belongs to the second function.
    QVERIFY(
        bw::test::writeFileBytes(keys, "Key Code,Opens\r\nK-1,Gate\r\nK-1,\"Store, east\"\r\n"));
    run = admin({"import", dir, "--keys", keys});
    QCOMPARE(run.output, "1 key and 2 functions were added.\n");

    QByteArray text;
    QCOMPARE(admin({"export", dir, "--people"}, &text).exitCode, 0);
    // Person 1 was there at first, 2 came with the first import, and 3 and 4 with the second,
    // which let duplicates in and took the address. The rows are ordered by name, so number 4
    // stands before 2.
    QCOMPARE(text,
             "\xEF\xBB\xBFPerson ID,First Name,Last Name,Comments,E-mail Address\r\n"
             "1,Ann,Able,,\r\n4,Ann,Able,,\r\n2,Bea,Brown,,\r\n3,Bea,Brown,,bea@example.org\r\n");
    const QString out = dir + "keys-out.csv";
    QCOMPARE(admin({"export", dir, "--keys", "-o", out}, &text).exitCode, 0);
    // The same rows as were imported, with the quotes put back around the function that holds a
    // comma; the file starts with a byte order mark.
    QCOMPARE(bw::test::readFileBytes(out),
             "\xEF\xBB\xBFKey Code,Opens\r\nK-1,Gate\r\nK-1,\"Store, east\"\r\n");
    QVERIFY(admin({"--help"}).output.contains("brasswick-admin import DIR"));
}

void TestAdmin::spreadsheetsOfOtherLanguagesImportRightOrNotAtAll() {
    bw::test::RegisterFixture reg;
    reg.closeDb();
    const QString dir = reg.dir();
    // A German office's staff list, saved as CSV by a spreadsheet program.
    const QString staff = dir + "mitarbeiter.csv";
    // Semicolons separate the fields, the headings are German, and the letter after M is the
    // single byte FC, which is the umlaut in Latin-1 and not valid UTF-8. Separator, headings and
    // encoding must all be recognised with no options given.
    QVERIFY(bw::test::writeFileBytes(staff,
                                     "Nachname;Vorname;Bemerkung\r\nM\xFCller;J\xFCrgen;"
                                     "Werk 2\r\nBrown;Bea;\r\n"));
    Run run = admin({"import", dir, "--people", staff});
    QCOMPARE(run.output, "2 people were added.\n");
    // The first entry ends in a blank because its remark is empty: the query joins name, blank and
    // nothing. The second must show real umlauts, stored as text and not as the bytes of the file.
    QCOMPARE(reg.joined(
                 "SELECT FirstName || ' ' || LastName || ' ' || coalesce(Comments, '') FROM People "
                 "ORDER BY LastName",
                 ", "),
             QString::fromUtf8("Bea Brown , Jürgen Müller Werk 2"));

    // A row of headings, but of keys: refused, not stored as a person.
    const QString keys = dir + "schluessel.csv";
    // The literal is broken after \xDF because the b that follows is a hex digit too and would be
    // read as part of the escape.
    QVERIFY(bw::test::writeFileBytes(keys,
                                     "Schl\xFCssel-Nr.;Schlie\xDF"
                                     "bereich\r\nA-1;Tor\r\n"));
    run = admin({"import", dir, "--people", keys});
    QCOMPARE(run.exitCode, 1);
    // The headings are quoted back in readable form, so the encoding was worked out before the
    // file was refused.
    QVERIFY2(run.output.startsWith(QString::fromUtf8(
                 "brasswick-admin import: the first row of " + keys.toUtf8() +
                 " looks like column names (Schlüssel-Nr.; Schließbereich), but none of them is "
                 "a name the import knows. It knows:\n  First Name (")),
             qPrintable(run.output));
    QVERIFY2(run.output.contains("--columns (such as 2,1,0), and add --header"),
             qPrintable(run.output));
    // Still the two people of the first file: neither the headings nor the key row below them
    // became a person.
    QCOMPARE(reg.scalar("SELECT count(*) FROM People").toInt(), 2);
    // The same file is taken when it is imported as what it is, so the refusal above came from the
    // choice of --people.
    QCOMPARE(admin({"import", dir, "--keys", keys}).output, "1 key and 1 function were added.\n");

    // Each command explains itself.
    for (const QString& help : {QString("--help"), QString("-h")}) {
        run = admin({"export", help});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.output.startsWith("Usage:\n  brasswick-admin export DIR"),
                 qPrintable(run.output));
        // Help asked of one command shows that command only, not the whole list.
        QVERIFY(!run.output.contains("brasswick-admin import"));
        QVERIFY(run.output.contains("--wait SECONDS"));
    }
    QVERIFY(admin({"init", "--help"}).output.contains("--server URI  keep the register"));
    // Asking for help does not turn an unknown command into a known one.
    QCOMPARE(admin({"nonsense", "--help"}).exitCode, 2);
}

void TestAdmin::transferErrorsAreClear_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    QTest::newRow("import without a file")
        << QStringList{"import", "@dir"} << 2 << "import: give --people FILE or --keys FILE.";
    // No a.csv is ever written, so exit code 2 shows that the number of columns is judged before
    // the file is looked for.
    QTest::newRow("import columns miscounted")
        << QStringList{"import", "@dir", "--people", "@dir/a.csv", "--columns", "1,2"} << 2
        << "--columns needs 3 column numbers from 1, or 0 for none, and a fourth for the e-mail";
    QTest::newRow("import missing file")
        << QStringList{"import", "@dir", "--keys", "@dir/none.csv"} << 1 << "cannot be read";
    QTest::newRow("import unclosed quote")
        << QStringList{"import", "@dir", "--people", "@dir/bad.csv"} << 1
        << "Line 2 opens a quoted field that is never closed.";
    // Unlike import, export writes to standard output when no file is named, so all it must be
    // told is what to export.
    QTest::newRow("export of nothing named")
        << QStringList{"export", "@dir"} << 2 << "one of --people, --keys or --assignments";
    QTest::newRow("export unwritable")
        << QStringList{"export", "@dir", "--people", "-o", "@dir/missing/p.csv"} << 1
        << "could not write";
    QTest::newRow("export to two files")
        << QStringList{"export", "@dir", "--people", "-o", "@dir/a.csv", "-o", "@dir/b.csv"} << 2
        << "-o is given twice";
    QTest::newRow("import of what is not text")
        << QStringList{"import", "@dir", "--people", "@dir/junk.bin"} << 1
        << "cannot be imported. It is not a text file";
    // This can only be found by reading the file, yet it ends with 2, because it is the option
    // that is wrong.
    QTest::newRow("import of a column the file lacks")
        << QStringList{"import", "@dir", "--people", "@dir/bad.csv", "--columns", "99,1,0"} << 2
        << "--columns names column 99, but the file has only 2 columns.";
}

void TestAdmin::transferErrorsAreClear() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    bw::test::RegisterFixture reg;
    reg.closeDb();
    QVERIFY(bw::test::writeFileBytes(reg.dir() + "bad.csv",
                                     args.contains("--columns") ? "a,b\nc,d\n" : "a,b\nc,\"d\n"));
    // The length is given because the bytes include zeros: made from the literal alone, the array
    // would end at the first of them.
    QVERIFY(
        bw::test::writeFileBytes(reg.dir() + "junk.bin", QByteArray("PK\x03\x04\0\0\x14\0", 8)));
    // dir() already ends in a slash, so "@dir/bad.csv" gets two in a row, which a POSIX path takes
    // as one.
    for (QString& arg : args)
        arg.replace("@dir", reg.dir());
    const Run run = admin(args);
    QCOMPARE(run.exitCode, exitCode);
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
}

void TestAdmin::failedOutputsLeaveTheOldFileAndSaySo_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("failure");
    // @out is a file already there; a size limit of 0 makes every write to a
    // file fail, as a full disk does.
    const QStringList failures{"ulimit -f 0", "/dev/full"};
    // Each command is tried against both failures: a file that cannot grow, and the device
    // /dev/full, where every write reports that no space is left.
    for (const QString& failure : failures) {
        const auto row = [&](const char* name, const QStringList& args) {
            QTest::addRow("%s, %s", name, qPrintable(failure)) << args << failure;
        };
        // With the size limit the output goes to a named file. With /dev/full it goes to standard
        // output, which the test connects to that device.
        const bool toFile = failure.startsWith("ulimit");
        row("export", QStringList{"export", "@dir", "--people"} +
                          (toFile ? QStringList{"-o", "@out"} : QStringList()));
        row("report", QStringList{"report", "@dir", "--report", "4"} +
                          (toFile ? QStringList{"-o", "@out"} : QStringList()));
        row("custom", QStringList{"custom", "@dir", "@text"} +
                          (toFile ? QStringList{"-o", "@out"} : QStringList()));
        // A PDF needs a file, so these two rows exist for the size limit only, which makes eight
        // rows in all: five for the limit and three for the device.
        if (toFile) {
            row("report PDF", {"report", "@dir", "--report", "7", "--pdf", "@out"});
            row("custom PDF", {"custom", "@dir", "@screen", "-o", "@out"});
        }
    }
}

void TestAdmin::failedOutputsLeaveTheOldFileAndSaySo() {
    QFETCH(QStringList, args);
    QFETCH(QString, failure);
    CustomRegister c;
    QTemporaryDir out;
    const QString old = out.filePath("old.txt");
    // An old report under the same name: a tool that emptied its target before writing would have
    // destroyed it by the time the write fails.
    QVERIFY(bw::test::writeFileBytes(old, "the report of last week\r\n"));
    const QMap<QString, QString> named{
        {"@dir", c.dir()}, {"@text", c.file(2)}, {"@screen", c.file(1)}, {"@out", old}};
    for (QString& arg : args)
        arg = named.value(arg, arg);
    const bool toFile = failure.startsWith("ulimit");
    // For the device the setup is "true", which does nothing: the command goes through the same
    // shell, and only its standard output is sent elsewhere.
    const Run run = toFile ? adminAfter(failure, args) : adminAfter("true", args, failure);
    // Past a size limit the system sends SIGXFSZ, which ends a process that does not handle or
    // ignore it. An exit code of 1 with a message therefore also shows that the tool was not
    // killed on the way.
    QCOMPARE(run.exitCode, 1);
    const QString target = toFile ? old : QString("standard output");
    QVERIFY2(run.output.contains(QString("could not write %1: ").arg(target)),
             qPrintable(run.output));
    QCOMPARE(bw::test::readFileBytes(old), QByteArray("the report of last week\r\n"));
    // Hidden files are listed too, so a temporary file left beside the target would be seen, even
    // under a name that starts with a dot.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old.txt"});
}

void TestAdmin::streamsAndDevicesAreWrittenIntoNotReplaced() {
    bw::test::ReportRegister r;
    r.reg.closeDb();
    const QString dir = r.reg.dir();
    QByteArray csv;
    // The export to plain standard output serves as the measure for every other target below.
    QCOMPARE(admin({"export", dir, "--keys"}, &csv).exitCode, 0);
    QVERIFY(csv.contains("A-1,Main entrance"));

    // "-" and /dev/stdout are standard output.
    for (const char* target : {"-", "/dev/stdout"}) {
        // Declared inside the loop, so each target is judged on bytes of its own run.
        QByteArray text;
        QCOMPARE(admin({"export", dir, "--keys", "-o", target}, &text).exitCode, 0);
        QCOMPARE(text, csv);
    }

    // A FIFO stays a FIFO, and its reader gets the whole file.
    QTemporaryDir out;
    const QString fifo = out.filePath("pipe");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QProcess reader;
    // Started before the tool, because opening a FIFO for writing blocks until someone has it open
    // for reading.
    reader.start("cat", {fifo});
    QVERIFY(reader.waitForStarted());
    QCOMPARE(admin({"export", dir, "--keys", "-o", fifo}).exitCode, 0);
    // cat ends when the last writer closes the FIFO, so this also shows that the tool let go of
    // it.
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.readAllStandardOutput(), csv);
    // Had the tool written a temporary file and renamed it over the target, an ordinary file would
    // stand here now.
    QVERIFY(!QFileInfo(fifo).isFile());

    // A descriptor the shell opened (as process substitution does) keeps its
    // place: here a file opened for appending, which is added to, not replaced.
    const QString log = out.filePath("log.csv");
    // Contents that must still be there afterwards, in front of what the tool writes.
    QVERIFY(bw::test::writeFileBytes(log, "before\n"));
    const Run appended =
        adminAfter(QString("exec 3>>'%1'").arg(log), {"export", dir, "--keys", "-o", "/dev/fd/3"});
    QCOMPARE(appended.exitCode, 0);
    // Both halves count: the old line is kept, and the export follows it whole. The shell opened
    // descriptor 3 for appending, and the tool inherited it through exec.
    QCOMPARE(bw::test::readFileBytes(log), "before\n" + csv);
    // A FIFO is listed only with QDir::System. Together with the hidden files this shows that
    // nothing was left beside the two targets.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System),
             QStringList({"log.csv", "pipe"}));
}

void TestAdmin::commandsWaitWhileAnotherCopyHoldsTheRegister() {
    CustomRegister c;
    const QString dir = c.dir();
    const QString staff = c.designs.filePath("staff.csv");
    // Written with headings the import knows, so no --columns is needed.
    QVERIFY(bw::test::writeFileBytes(staff, "First Name,Last Name\nEve,Evans\n"));
    // The check finds the assignment of a key the register lacks, as it should.
    const struct {
        QStringList args;
        int exitCode;
    } commands[] = {{{"report", dir, "--report", "2"}, 0},
                    {{"export", dir, "--assignments"}, 0},
                    {{"custom", dir, c.file(2)}, 0},
                    {{"import", dir, "--people", staff}, 0},
                    {{"check", dir}, 1}};
    // Another copy in the middle of a commit keeps readers out as well.
    bw::test::SecondCopy writer(c.r.reg.path(), "read-lock");
    // The lock must be in place before the first command starts, or that command could finish
    // without having waited.
    QVERIFY(writer.started());
    // QProcess can be neither copied nor moved, so the vector holds pointers. The commands all run
    // at the same time and wait for the same lock.
    std::vector<std::unique_ptr<QProcess>> running;
    for (const auto& command : commands) {
        running.push_back(std::make_unique<QProcess>());
        running.back()->start(BRASSWICK_ADMIN, command.args);
        QVERIFY(running.back()->waitForStarted());
    }
    // Gives all five commands time to start and run into the lock. Released at once, it might
    // never have been met.
    QTest::qWait(1500);
    writer.release();
    for (size_t i = 0; i < running.size(); ++i) {
        QProcess& process = *running[i];
        QVERIFY(process.waitForFinished(60000));
        const QString output = QString::fromUtf8(process.readAllStandardOutput());
        const QString said = QString::fromUtf8(process.readAllStandardError());
        // Waiting is silent: nothing on standard error and no word of a lock in the output. The
        // exit code must be what the command gives without any wait, which for the check is 1.
        QVERIFY2(process.exitCode() == commands[i].exitCode && said.isEmpty() &&
                     !output.isEmpty() && !output.contains("lock"),
                 qPrintable(commands[i].args.join(' ') + ": " + output + said));
    }
    // Exactly one, so the import went through after the wait and was not carried out twice by
    // trying again.
    QCOMPARE(c.r.reg.scalar("SELECT count(*) FROM People WHERE LastName = 'Evans'").toInt(), 1);
}

void TestAdmin::aLockHeldPastTheWaitIsNamed_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // The two messages tell a lock that passes when a transaction ends from a copy that keeps the
    // register to itself for as long as it runs.
    const QString commit = "waited 1 s for another copy's lock on the register";
    const QString alone =
        "waited 1 s for another copy of the program that has the register to "
        "itself";
    QTest::newRow("report, a commit")
        << "read-lock" << QStringList{"report", "@dir", "--report", "1"} << commit;
    QTest::newRow("export, a commit")
        << "read-lock" << QStringList{"export", "@dir", "--people"} << commit;
    // A writer's lock lets readers through, so "write" is enough to stop an import but would not
    // hold up the report or the export. Those rows use "read-lock".
    QTest::newRow("import, a write")
        << "write" << QStringList{"import", "@dir", "--people", "@csv"} << commit;
    QTest::newRow("check, a commit") << "read-lock" << QStringList{"check", "@dir"} << commit;
    QTest::newRow("report, held alone")
        << "exclusive" << QStringList{"report", "@dir", "--report", "1"} << alone;
    QTest::newRow("import, held alone")
        << "exclusive" << QStringList{"import", "@dir", "--people", "@csv"} << alone;
}

void TestAdmin::aLockHeldPastTheWaitIsNamed() {
    QFETCH(QString, mode);
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // Opening a register for one copy alone is tried on a register file only, so on the server
    // these rows skip and the others run.
    if (mode == "exclusive")
        SKIP_ON_SERVER("the hold a copy takes on the file");
    bw::test::RegisterFixture reg;
    reg.addPerson("Able", "Ann");
    reg.closeDb();
    QVERIFY(bw::test::writeFileBytes(reg.dir() + "staff.csv", "First Name,Last Name\nEve,Evans\n"));
    for (QString& arg : args)
        arg.replace("@dir", reg.dir()).replace("@csv", reg.dir() + "staff.csv");
    bw::test::SecondCopy other(reg.path(), mode);
    QVERIFY(other.started());
    // One second keeps the test short and is the "1 s" in the messages of the table.
    const Run run = admin(args + QStringList{"--wait", "1"});
    QCOMPARE(run.exitCode, 1);
    // "Could not update" belongs to the wording of the database layer. The user must get the
    // sentence about waiting in its place.
    QVERIFY2(run.output.contains(message) && !run.output.contains("Could not update"),
             qPrintable(run.output));
    // Released first, because the query that follows has to read the register too.
    other.release();
    // Only the person put in by the fixture: an import that gave up waiting has added nobody.
    QCOMPARE(reg.scalar("SELECT count(*) FROM People").toInt(), 1);
}

void TestAdmin::migrateMovesAFileRegisterOntoAServer() {
    // Moving needs both kinds of register, so without a server there is nothing to try.
    if (!bw::test::OnTestServer())
        QSKIP("needs the test server");
    QTemporaryDir dir;
    QCOMPARE(admin({"demo", dir.path(), "--people", "120"}).exitCode, 0);
    const QString path = dir.filePath("brasswick.mdb");
    {
        // What a bulk copy could spoil: escapes, an empty text, a lost mark, a
        // preference.
        auto file = Database::open(path);
        // A tab, a backslash followed by N, a lone backslash, a line break and an accented letter.
        // In the text form of PostgreSQL's COPY the tab separates columns, the backslash escapes
        // and \N means null, so unescaped text would arrive changed.
        file->execute("UPDATE People SET Comments = ? WHERE PeopleID = 1",
                      {"tab\there \\N back\\slash\r\nline \u00e9"});
        // An empty comment and an absent one are different values, and the move must not turn one
        // into the other.
        file->execute("UPDATE People SET Comments = '' WHERE PeopleID = 2");
        file->execute(
            "INSERT INTO LostKeys (PeopKeysID, Kind, LostDate, Note) SELECT min(PeopKeysID), "
            "'Stolen', '2024-07-01', 'Bag' FROM PeoplesKeys WHERE ReturnedDate IS NULL");
        // Preferences show up in none of the reports below, but the row has to pass through the
        // move with the others.
        file->execute("INSERT INTO Preferences (Name, Value) VALUES ('PrintFont', 'Courier')");
        // Loans, an address, a reminder and a closed audit.
        file->execute(
            "INSERT INTO DueDates SELECT PeopKeysID, '2030-01-01' FROM PeoplesKeys WHERE "
            "ReturnedDate IS NULL AND PeopKeysID NOT IN (SELECT PeopKeysID FROM DueDates) LIMIT 5");
        file->execute("INSERT OR REPLACE INTO Contacts VALUES (3, 'c3@example.org')");
        file->execute(
            "INSERT INTO Notices (PeopleID, SentDate, Via, KeyIDs) VALUES (3, '2027-01-01', "
            "'letter', '[\"A-101\"]')");
        file->execute(
            "INSERT INTO Audits (Name, StartedDate, LastPeopKeysID) VALUES ('Old', '2026-01-01', "
            "100)");
        // The check goes in while the audit is still open, and the audit is closed on the next
        // line, as in a real one.
        file->execute("INSERT INTO AuditChecks VALUES (1, 0, 'A-101', '2', '2026-01-02', 'me')");
        file->execute("UPDATE Audits SET ClosedDate = '2026-02-01'");
    }
    // Every report and export, byte for byte, on the file and then the server.
    QList<QStringList> outputs;
    for (int report = 1; report <= 7; ++report)
        outputs.append({"report", dir.path(), "--report", QString::number(report), "--returned"});
    outputs += QList<QStringList>{{"report", dir.path(), "--person", "1", "--returned"},
                                  {"report", dir.path(), "--key", "A-101"},
                                  {"report", dir.path(), "--overdue", "365"},
                                  {"report", dir.path(), "--lost"},
                                  {"report", dir.path(), "--due", "--within", "10000"},
                                  {"audit", dir.path(), "report", "1"},
                                  {"export", dir.path(), "--people"},
                                  {"export", dir.path(), "--keys"},
                                  {"export", dir.path(), "--assignments"}};
    const auto produce = [&] {
        QList<QByteArray> produced;
        // A failed run is kept as a text starting with "failed: ", so the comparison after the
        // move can tell a failure from a report.
        for (const QStringList& args : outputs) {
            QByteArray bytes;
            const Run run = admin(args, &bytes);
            produced.append(run.exitCode == 0 ? bytes : "failed: " + run.output.toUtf8());
        }
        return produced;
    };
    // Taken before the move, while the register is still a file. The same list is run again
    // afterwards, through the same folder.
    const QList<QByteArray> onFile = produce();
    // Opens the register afresh at each call, because the same path leads to a file before the
    // move and to the server after it.
    const auto counters = [&] {
        return Database::open(path)
            ->scalar(
                "SELECT NextPeopleID || ',' || NextFunctID || ',' || NextPeopKeysID FROM "
                "Settings")
            .toString();
    };
    const QString countersOnFile = counters();

    bw::test::ServerDatabase server;
    const Run moved = admin({"migrate", dir.path(), "--server", server.conninfo()});
    QVERIFY2(moved.exitCode == 0 && moved.output.contains("Moved the register onto the server"),
             qPrintable(moved.output));
    // The old file is renamed and not deleted. The test requires exactly one such file and its
    // name in the message, so the user knows where the old register went.
    const QStringList kept = QDir(dir.path()).entryList({"brasswick-migrated-*.mdb"});
    QCOMPARE(kept.size(), 1);
    QVERIFY(moved.output.contains(kept[0]));
    QVERIFY(!QFileInfo::exists(path));
    // The path no longer names a file, but the folder's settings now lead from it to the server,
    // so users go on giving the same folder.
    QVERIFY(ServerOf(path).has_value());
    const QList<QByteArray> onServer = produce();
    // Being equal is not enough: two runs failing with the same message, or both empty, would be
    // equal as well, so each output also has to hold something and not be a failure.
    for (qsizetype i = 0; i < outputs.size(); ++i)
        QVERIFY2(
            onServer[i] == onFile[i] && !onFile[i].isEmpty() && !onFile[i].startsWith("failed: "),
            qPrintable(outputs[i].join(' ') + "\n" + onFile[i] + "\n" + onServer[i]));
    // The counters have to move too. Starting again from 1, the next person added would collide
    // with one already there.
    QCOMPARE(counters(), countersOnFile);
    QCOMPARE(admin({"check", dir.path()}).exitCode, 0);

    // A register already moved, or a database that is not empty, is refused
    // and nothing changes.
    Run again = admin({"migrate", dir.path(), "--server", server.conninfo()});
    QVERIFY2(again.exitCode == 1 && again.output.contains("is on a server already"),
             qPrintable(again.output));
    QTemporaryDir other;
    QCOMPARE(admin({"demo", other.path(), "--people", "5"}).exitCode, 0);
    // Read before the attempt, so that the file can be shown to be untouched after the refusal.
    const QByteArray before = bw::test::readFileBytes(other.filePath("brasswick.mdb"));
    // The server's database now holds the first register, and a second one is not mixed into it.
    again = admin({"migrate", other.path(), "--server", server.conninfo()});
    QVERIFY2(again.exitCode == 1 && again.output.contains("is not empty"),
             qPrintable(again.output));
    QCOMPARE(bw::test::readFileBytes(other.filePath("brasswick.mdb")), before);
    // Written before the refusal, this file would have sent the next user of the folder to the
    // other office's register.
    QVERIFY(!QFileInfo::exists(other.filePath("brasswick.conf")));
    QCOMPARE(admin({"migrate", other.path()}).exitCode, 2);
}

void TestAdmin::serverPasswordComesFromTheUsersOwnPlaces() {
    if (!bw::test::OnTestServer())
        QSKIP("needs the test server");
    QTemporaryDir dir;
    bw::test::ServerDatabase server;
    // The register is set up as the server's owner; only afterwards does the folder's file name
    // the role that has to give a password.
    QCOMPARE(admin({"init", dir.path(), "--server", server.conninfo()}).exitCode, 0);
    WriteServerConf(dir.path(), bw::test::AsRoleWithPassword(server.conninfo()));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whatever the machine running the tests has set up must not help: the variable is removed,
    // and the password file is pointed at a name that does not exist, so the user's own one is not
    // read either.
    environment.remove("PGPASSWORD");
    environment.insert("PGPASSFILE", dir.filePath("no-pgpass"));
    // Nothing to ask on and nowhere to find it: refused, saying why.
    Run run = adminWithoutTerminal({"check", dir.path()}, environment);
    // The message has to name the places where a password can be put, since nobody can be asked
    // without a terminal.
    QVERIFY2(run.exitCode == 1 && run.output.contains("no password supplied.") &&
                 run.output.contains("~/.pgpass or PGPASSWORD"),
             qPrintable(run.output));

    environment.insert("PGPASSWORD", "wrong");
    run = adminWithoutTerminal({"check", dir.path()}, environment);
    QVERIFY2(run.exitCode == 1 && run.output.contains("password authentication failed"),
             qPrintable(run.output));
    // A password must not be repeated in an error message, even when it was not accepted.
    QVERIFY(!run.output.contains("wrong"));

    environment.insert("PGPASSWORD", bw::test::kTestServerPassword);
    run = adminWithoutTerminal({"check", dir.path()}, environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));

    // Taken away again because libpq prefers this variable to the password file, and the success
    // below would then prove nothing about the file.
    environment.remove("PGPASSWORD");
    const QString pgpass = dir.filePath("pgpass");
    // One line of host, port, database, user and password; an asterisk matches anything, so only
    // the user is fixed.
    QVERIFY(bw::test::writeFileBytes(
        pgpass, "*:*:*:brasswick_pw:" + bw::test::kTestServerPassword.toUtf8() + "\n"));
    // libpq ignores a password file that the group or others may read, so it is narrowed to its
    // owner before use.
    QFile::setPermissions(pgpass, QFile::ReadOwner | QFile::WriteOwner);
    environment.insert("PGPASSFILE", pgpass);
    run = adminWithoutTerminal({"check", dir.path()}, environment);
    QVERIFY2(run.exitCode == 0, qPrintable(run.output));
    QVERIFY(!run.output.contains(bw::test::kTestServerPassword));
}

void TestAdmin::historyListsEveryChange() {
    bw::test::RegisterFixture reg;
    const qint64 ann = reg.addPerson("Able", "Ann");
    reg.addKey("K-1", {"Room 1"});
    reg.assign(ann, "K-1", QDate(2024, 3, 15));
    // Changed straight in the table and not through the program, yet it has to appear in the
    // history like any other change.
    reg.db().execute("UPDATE People SET LastName = 'Abel' WHERE PeopleID = ?", {ann});
    reg.closeDb();
    const QString dir = reg.dir();
    // The date is taken in UTC, as the history writes its times. Near midnight the local date
    // could be another one.
    const QString today = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);

    QByteArray text;
    QCOMPARE(admin({"history", dir, "--person", QString::number(ann)}, &text).exitCode, 0);
    QStringList lines = QString::fromUtf8(text).split("\r\n", Qt::SkipEmptyParts);
    // Three entries concern the person: added, given a key, renamed. Each line names the person as
    // they are called now, while the sentence after it keeps the name of that time, so the first
    // line shows the new last name before "added" and the old one within.
    QCOMPARE(lines.size(), 3);
    // Whom it is about by name, what happened as a sentence, dates as the desk writes them.
    QVERIFY2(
        lines[0].startsWith(today + " ") && lines[0].endsWith("  Ann Abel  Person Ann Able added"),
        qPrintable(lines[0]));
    // The day is formatted by the same regional settings the tool uses, so the test does not
    // depend on the locale of the machine.
    QVERIFY2(lines[1].endsWith("  Ann Abel, key K-1  Key K-1 (Room 1) issued to Ann Abel on " +
                               RegionalDates().format(QDate(2024, 3, 15), "ddddd")),
             qPrintable(lines[1]));
    QVERIFY2(lines[2].endsWith("  Ann Abel  Last name changed from Able to Abel"),
             qPrintable(lines[2]));

    // The key is asked for in small letters and has to be found as K-1.
    QCOMPARE(admin({"history", dir, "--key", "k-1", "--format", "csv"}, &text).exitCode, 0);
    lines = QString::fromUtf8(text).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);  // the headings, the key, its function, the issue
    QVERIFY(text.startsWith("\xEF\xBB\xBF"));
    QCOMPARE(lines[0], "When,Who,Desk,What,Action,PeopleID,KeyID,Before,After");
    // Reads along the headings from What: "key", "added", an empty person number, K-1 and an empty
    // Before, since a new key had no earlier state.
    QVERIFY2(lines[1].contains(",key,added,,K-1,,"), qPrintable(lines[1]));

    // Days outside the changes leave nothing; the days of them leave them all.
    QCOMPARE(admin({"history", dir, "--until", "2000-01-01"}, &text).exitCode, 0);
    QVERIFY(text.isEmpty());
    // Both ends of the range belong to it: with the same day as first and last, all the changes of
    // that day are listed.
    QCOMPARE(admin({"history", dir, "--since", today, "--until", today}, &text).exitCode, 0);
    QCOMPARE(text.count("\r\n"), 8);  // 4 changes, 4 counters
}

void TestAdmin::historyErrorsAreClear_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("message");
    // DIR and MISSING are replaced by real paths before the run. Written in capitals, they cannot
    // be confused with an option.
    QTest::newRow("no folder") << QStringList{"history"} << 2 << "give the register's folder";
    QTest::newRow("person and key") << QStringList{"history", "DIR", "--person", "1", "--key", "A"}
                                    << 2 << "give --person or --key, not both";
    QTest::newRow("not an ID") << QStringList{"history", "DIR", "--person", "x"} << 2
                               << "--person needs a person's ID";
    QTest::newRow("not a date") << QStringList{"history", "DIR", "--since", "13/12/2026"} << 2
                                << "--since needs a date as YYYY-MM-DD";
    QTest::newRow("unknown format") << QStringList{"history", "DIR", "--format", "pdf"} << 2
                                    << "'--format pdf' is not understood";
    // Only this row ends with 1: its arguments are in order, but there is no register in the
    // folder they name.
    QTest::newRow("no register") << QStringList{"history", "MISSING"} << 1
                                 << "brasswick-admin history: ";
}

void TestAdmin::historyErrorsAreClear() {
    QFETCH(QStringList, args);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    bw::test::RegisterFixture reg;
    reg.closeDb();
    // Points to a folder inside the register's own that nobody creates, so it is sure to be
    // absent.
    args.replaceInStrings("MISSING", reg.dir() + "nowhere");
    args.replaceInStrings("DIR", reg.dir());
    QByteArray output;
    const Run run = admin(args, &output);
    QCOMPARE(run.exitCode, exitCode);
    // Not even the CSV headings may be out before the error is found.
    QVERIFY(output.isEmpty());
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
}

void TestAdmin::usersAreGivenRolesAndTakenOff() {
    bw::test::RegisterFixture reg;
    reg.closeDb();
    const QString dir = reg.dir();
    // Here the test takes the other course instead of skipping: a register file must refuse to
    // have users, and say why.
    if (!bw::test::OnTestServer()) {
        const Run run = admin({"user", dir, "add", "ann", "--role", "clerk"});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("A register file has no users of its own"),
                 qPrintable(run.output));
        return;
    }
    // Logins belong to the whole server and not to one database, so their names start with the
    // name of this test's database to keep apart from those of other tests.
    const QString database = reg.scalar("SELECT current_database()").toString();
    const QString clerkGroup =
        reg.scalar("SELECT GroupName FROM RoleGroups WHERE Role = 'clerk'").toString();
    // The two queries opened the register again, and it is closed once more before the tool works
    // on it.
    reg.closeDb();
    const QString ann = database + "_ann";
    const QString bo = database + "_bo";
    QByteArray text;
    QCOMPARE(admin({"user", dir, "add", ann, "--role", "clerk"}, &text).exitCode, 0);
    QCOMPARE(QString::fromUtf8(text), ann + " has the role key clerk now.\n");
    QCOMPARE(admin({"user", dir, "add", bo, "--role", "auditor"}).exitCode, 0);
    // A second role replaces the first.
    QCOMPARE(admin({"user", dir, "add", ann, "--role", "admin"}).exitCode, 0);
    QCOMPARE(admin({"user", dir, "list"}, &text).exitCode, 0);
    // The owner comes first and is listed although nobody added them. The first user appears once,
    // with the second role only, which shows that the roles did not add up.
    QCOMPARE(QString::fromUtf8(text), "brasswick\towner\towner of the register\n" + ann +
                                          "\tadmin\tkey administrator\n" + bo +
                                          "\tauditor\tauditor\n");
    // The server holds the same: Ann now connects as a key administrator.
    QCOMPARE(Database::openServer(*ServerOf(reg.path()) + " user=" + ann)->role(),
             RegisterRole::Administrator);

    QCOMPARE(admin({"user", dir, "remove", bo}, &text).exitCode, 0);
    QCOMPARE(QString::fromUtf8(text), bo + " has no role on this register now.\n");
    // The open has to throw. If it comes back, QFAIL ends the test; otherwise the message must
    // tell the user whom to ask and for what.
    try {
        Database::openServer(*ServerOf(reg.path()) + " user=" + bo);
        QFAIL("a user without a role opened the register");
    } catch (const DbError& error) {
        QCOMPARE(error.text(),
                 "You have no role on this register. Ask its administrator to give "
                 "you one (key clerk, key administrator or auditor).");
    }
    // Taking the role off twice is reported as an error and not passed over, so a mistyped name is
    // noticed.
    const Run again = admin({"user", dir, "remove", bo});
    QCOMPARE(again.exitCode, 1);
    QVERIFY2(again.output.contains(bo + " has no role on this register."),
             qPrintable(again.output));
    // Neither the owner nor a role's own name can be given a role.
    Run refused = admin({"user", dir, "add", "brasswick", "--role", "clerk"});
    QVERIFY2(refused.exitCode == 1 && refused.output.contains("owns the register"),
             qPrintable(refused.output));
    // The name of the group behind a role is read from the register and not spelled out, and
    // giving that group a role of its own is refused.
    refused = admin({"user", dir, "add", clerkGroup, "--role", "admin"});
    QVERIFY2(refused.exitCode == 1 && refused.output.contains("is the name of one of the "
                                                              "register's roles"),
             qPrintable(refused.output));
    // Nor a login whose rights reach beyond the register: the server's own
    // roles, groups, superusers and owners of databases.
    const QString group = database + "_staff";
    const QString otherOwner = database + "_dba";
    QVERIFY(bw::test::RunOnTestServer(
        "postgres",
        QString("CREATE ROLE %1 NOLOGIN; CREATE ROLE %2 LOGIN").arg(group, otherOwner)));
    // In a call of its own because PostgreSQL does not create a database inside a transaction, and
    // statements sent together in one string share one.
    QVERIFY(bw::test::RunOnTestServer("postgres",
                                      QString("CREATE DATABASE %1 OWNER %1").arg(otherOwner)));
    bw::test::AsRoleWithPassword({});  // makes the superuser brasswick_pw
    // Each name comes with the end of the sentence expected about it. The test never creates
    // pg_new_one: its prefix alone, which PostgreSQL keeps for its own roles, is enough to turn it
    // down.
    const QList<QPair<QString, QString>> notGiven = {
        {"pg_monitor", "is one of the server's own roles"},
        {"pg_new_one", "is one of the server's own roles"},
        {"brasswick_pw", "is a superuser of the server"},
        {group, "cannot log in to the server"},
        {otherOwner, "owns a database on the server"},
    };
    for (const auto& [name, why] : notGiven) {
        refused = admin({"user", dir, "add", name, "--role", "auditor"});
        QVERIFY2(refused.exitCode == 1 && refused.output.contains(name + " " + why),
                 qPrintable(name + ": " + refused.output));
    }
    // This database was made by the test itself and not by a fixture, so the test has to drop it.
    QVERIFY(bw::test::RunOnTestServer("postgres", "DROP DATABASE " + otherOwner));
    // An existing login's password, which other databases may use, is not
    // replaced by --password; it is refused before anything is asked.
    refused = admin({"user", dir, "add", ann, "--role", "clerk", "--password"});
    QVERIFY2(refused.exitCode == 1 && refused.output.contains("give --reset-password instead"),
             qPrintable(refused.output));
    // The refused command also asked for the clerk's role. That the role is still the
    // administrator's shows that nothing of the command was carried out.
    QCOMPARE(Database::openServer(*ServerOf(reg.path()) + " user=" + ann)->role(),
             RegisterRole::Administrator);
    // A name is a value to the server, never part of its statements.
    const QString odd = database + "_x\"; DROP TABLE People; --";
    QCOMPARE(admin({"user", dir, "add", odd, "--role", "auditor"}).exitCode, 0);
    QCOMPARE(admin({"user", dir, "list"}, &text).exitCode, 0);
    QVERIFY2(QString::fromUtf8(text).contains(odd + "\tauditor"), text.constData());
    // The register has no people, so the count is 0 either way; what matters is that the query
    // runs, which it could not do with the table gone.
    QCOMPARE(Database::open(reg.path())->scalar("SELECT count(*) FROM People").toInt(), 0);
}

void TestAdmin::aServerRestartingIsWaitedFor() {
    if (!bw::test::OnTestServer())
        QSKIP("a register file has no server");
    // A server of the test's own, which it stops and starts as an
    // administrator restarting it would.
    const QString cluster =
        QString("/tmp/brasswick-restart-%1").arg(QCoreApplication::applicationPid());
    // Runs the script to its end and reports whether it succeeded. The actions used are start,
    // halt, resume and stop.
    const auto server = [&](const QString& action) {
        return QProcess::execute(BRASSWICK_TEST_SERVER_SCRIPT, {action, cluster}) == 0;
    };
    QVERIFY(server("start"));
    // Set up right after the start, so the server is stopped however the test ends, including a
    // QVERIFY that returns early.
    const auto stopped = qScopeGuard([&] { server("stop"); });
    const QString conninfo = "host=" + cluster + " user=brasswick dbname=postgres";
    CreateServerRegister(conninfo);
    QTemporaryDir dir;
    WriteServerConf(dir.path(), conninfo);
    // Ends with --wait on purpose: each use below adds its own number of seconds as the next
    // argument.
    const QStringList report = {"report", dir.path(), "--report", "1", "--wait"};

    // Started while the server is down, the command waits, and runs when the
    // server is back.
    QVERIFY(server("halt"));
    // Started directly and not through admin(), which would block until the end while the server
    // has to be brought back meanwhile.
    QProcess waiting;
    waiting.start(BRASSWICK_ADMIN, report + QStringList{"60", "-o", "-"});
    QTest::qWait(1500);
    // Still running after a second and a half with no server there: the command neither gave up
    // nor failed.
    QCOMPARE(waiting.state(), QProcess::Running);
    QVERIFY(server("resume"));
    QVERIFY(waiting.waitForFinished(60000));
    QVERIFY2(waiting.exitCode() == 0, waiting.readAllStandardError().constData());

    // A server that stays away past the wait is named.
    QVERIFY(server("halt"));
    // With a limit of 2 seconds and nobody to bring the server back, the command has to end by
    // itself and say how long it waited and for which server.
    const Run given = admin(report + QStringList{"2", "-o", "-"});
    QCOMPARE(given.exitCode, 1);
    QVERIFY2(given.output.contains("waited 2 s for the register's server to take connections "
                                   "again; it still does not.") &&
                 given.output.contains(cluster),
             qPrintable(given.output));
}

namespace {

// One of the server's own programs (pg_dump, pg_restore), of its newest
// version here.
QString serverProgram(const QString& name) {
    QStringList versions = QDir("/usr/lib/postgresql").entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    // Compared as numbers, since as text 9 would count as newer than 16.
    std::sort(versions.begin(), versions.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    // value() gives an empty string when no version is installed, where last() would fail an
    // assertion. The path then names no program, and the first call that compares its exit code
    // with 0 fails the test.
    return "/usr/lib/postgresql/" + versions.value(versions.size() - 1) + "/bin/" + name;
}

}  // namespace

void TestAdmin::aRestoredRegisterKeepsItsUsers() {
    if (!bw::test::OnTestServer())
        QSKIP("a register file has no users of its own");
    bw::test::RegisterFixture reg;
    reg.addPerson("Able", "Ann");
    // Kept because both the user's connection and pg_dump go to the database directly, without the
    // folder.
    const QString original = *ServerOf(reg.path());
    const QString clara = reg.scalar("SELECT current_database()").toString() + "_clara";
    AddRegisterUser(reg.db(), clara, RegisterRole::Clerk, std::nullopt);
    // The user changes a comment before the dump is made, which shows that the role worked in the
    // first place.
    Database::openServer(original + " user=" + clara)
        ->execute("UPDATE People SET Comments = 'seen' WHERE PeopleID = 1");
    reg.closeDb();
    QTemporaryDir work;
    const QString dump = work.filePath("register.dump");
    // -Fc writes the custom archive format, which pg_restore reads.
    QCOMPARE(QProcess::execute(serverProgram("pg_dump"), {"-Fc", "-f", dump, "-d", original}), 0);

    // Restored under another name on the same server, then renamed: Clara
    // keeps her role, and it lets her work.
    bw::test::ServerDatabase copy;
    QCOMPARE(QProcess::execute(serverProgram("pg_restore"), {"-d", copy.conninfo(), dump}), 0);
    QVERIFY(bw::test::RunOnTestServer(
        "postgres", QString("ALTER DATABASE %1 RENAME TO %1_renamed").arg(copy.name())));
    // The fixture drops the database under the name it gave it, so the name is put back first.
    // This guard is declared after `copy` and therefore runs before it is destroyed, also when a
    // check fails in between.
    const auto renamedBack = qScopeGuard([&] {
        bw::test::RunOnTestServer(
            "postgres", QString("ALTER DATABASE %1_renamed RENAME TO %1").arg(copy.name()));
    });
    const QString renamed = bw::test::WithDatabase(copy.conninfo(), copy.name() + "_renamed");
    QTemporaryDir copyDir;
    WriteServerConf(copyDir.path(), renamed);
    QByteArray text;
    // The first open of the copy is the owner's, through the tool, and the user has to be in the
    // list without having been added again.
    QCOMPARE(admin({"user", copyDir.path(), "list"}, &text).exitCode, 0);
    QVERIFY2(text.contains(clara.toUtf8() + "\tclerk\tkey clerk\n"), text.constData());
    // Checked, it is named as the window names it: database and server.
    QCOMPARE(admin({"check", copyDir.path()}, &text).exitCode, 0);
    // The message gives the new name, so it comes from the database as it is now and not from
    // something stored before the rename.
    QCOMPARE(QString::fromUtf8(text),
             "The register is sound: " + copy.name() + "_renamed on this computer\n");
    // The owner's open took back what a plain dump leaves out of the database.
    QVERIFY(!Database::openServer(renamed)
                 ->scalar("SELECT has_database_privilege('" + clara +
                          "', current_database(), 'TEMPORARY')")
                 .toBool());
    auto asClara = Database::openServer(renamed + " user=" + clara);
    QCOMPARE(asClara->role(), RegisterRole::Clerk);
    asClara->execute("INSERT INTO People (PeopleID, LastName) VALUES (2, 'Baker')");
    // PostgreSQL does not rename a database while a session is connected to it, so this one must
    // be gone before the guard puts the name back.
    asClara.reset();

    // Restored onto another server, which has none of its roles: the owner's
    // first open makes them again, and repair names who needs a login.
    const QString cluster =
        QString("/tmp/brasswick-restore-%1").arg(QCoreApplication::applicationPid());
    // A second server with none of the logins of the first, as after a move to another machine.
    QCOMPARE(QProcess::execute(BRASSWICK_TEST_SERVER_SCRIPT, {"start", cluster}), 0);
    const auto stopped = qScopeGuard([&] {
        QProcess::execute(BRASSWICK_TEST_SERVER_SCRIPT, {"stop", cluster});
    });
    const QString elsewhere = "host=" + cluster + " user=brasswick dbname=postgres";
    // Its grants to roles the server lacks are refused, and said so.
    QProcess::execute(serverProgram("pg_restore"), {"-d", elsewhere, dump});
    QTemporaryDir elsewhereDir;
    WriteServerConf(elsewhereDir.path(), elsewhere);
    // The roles are there again because the owner opened the register. Who had which role can only
    // be reported, since a login on the other server cannot be made up from the dump.
    QCOMPARE(admin({"user", elsewhereDir.path(), "repair"}, &text).exitCode, 0);
    QVERIFY2(text.startsWith("The register's roles are all there.\n") &&
                 text.contains("have no role on it now; give each a login and a role "
                               "(brasswick-admin user DIR add NAME --role clerk|admin|auditor): " +
                               clara.toUtf8() + "\n"),
             text.constData());
    // Follows the advice of the message just checked, and the lines below show that the user can
    // then work again.
    QCOMPARE(admin({"user", elsewhereDir.path(), "add", clara, "--role", "clerk"}).exitCode, 0);
    asClara = Database::openServer(elsewhere + " user=" + clara);
    QCOMPARE(asClara->role(), RegisterRole::Clerk);
    asClara->execute("INSERT INTO People (PeopleID, LastName) VALUES (3, 'Cole')");
    // Person 1 came with the dump and person 3 was just added. Person 2 went into the renamed copy
    // on the first server and must not be here.
    QCOMPARE(asClara->scalar("SELECT count(*) FROM People").toInt(), 2);
}

void TestAdmin::userErrorsAreClear_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    // Every row ends with exit code 2 and a message that starts with the command's name, which the
    // test puts in front.
    QTest::newRow("no action") << QStringList{"user", "DIR"}
                               << "give the register's folder and add, remove, list or repair";
    QTest::newRow("unknown action") << QStringList{"user", "DIR", "grant", "ann"}
                                    << "'grant' is not add, remove, list or repair";
    QTest::newRow("no name") << QStringList{"user", "DIR", "add"} << "add needs the user's name";
    QTest::newRow("no role") << QStringList{"user", "DIR", "add", "ann"}
                             << "add needs --role clerk, admin or auditor";
    QTest::newRow("unknown role") << QStringList{"user", "DIR", "add", "ann", "--role", "boss"}
                                  << "--role is clerk, admin or auditor; 'boss' is none of them";
    QTest::newRow("list and more")
        << QStringList{"user", "DIR", "list", "ann"} << "list takes nothing more";
}

void TestAdmin::userErrorsAreClear() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    // No such folder exists, and still the messages are about the arguments: they are judged
    // before the register is opened. That lets the test run alike with and without a server.
    args.replaceInStrings("DIR", "/nowhere");
    const Run run = admin(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.output.contains("brasswick-admin user: " + message), qPrintable(run.output));
}

void TestAdmin::backupKeepsDatedCopiesWithTheCatalogue() {
    bw::test::RegisterFixture reg;
    reg.addPerson("Able", "Ann");
    reg.closeDb();
    // Not a real catalogue: the backup has to copy the file byte for byte without needing to
    // understand it.
    QVERIFY(bw::test::writeFileBytes(reg.dir() + "rptspec.mdb", "the catalogue"));
    QTemporaryDir dest;
    QByteArray text;
    QCOMPARE(admin({"backup", reg.dir(), dest.path()}, &text).exitCode, 0);
    // Only the day is compared. The rest of the name depends on the moment the backup ran.
    const QString stamp = QDateTime::currentDateTime().toString("yyyyMMdd-");
    const QStringList made = QDir(dest.path()).entryList({"brasswick-*.mdb"}, QDir::Files);
    QCOMPARE(made.size(), 1);
    QVERIFY2(made[0].startsWith("brasswick-" + stamp), qPrintable(made[0]));
    const QString copy = dest.filePath(made[0]);
    QVERIFY2(QString::fromUtf8(text).startsWith("Backed up the register to " + copy + " ("),
             text.constData());
    QVERIFY2(text.contains(", and the report catalogue to " + dest.path().toUtf8() + "/rptspec-"),
             text.constData());
    // The copy is a register file of its own, whatever the register was on.
    QCOMPARE(Database::openReadOnly(copy)->scalar("SELECT LastName FROM People").toString(),
             "Able");
    // A register and its catalogue carry the same stamp, so exchanging the beginning of the name
    // leads from one to the other.
    QCOMPARE(
        bw::test::readFileBytes(dest.filePath(QString(made[0]).replace("brasswick-", "rptspec-"))),
        "the catalogue");

    // Three more in the same minute with --keep 2: the newest two stay, each
    // with its catalogue.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(admin({"backup", reg.dir(), dest.path(), "--keep", "2"}, &text).exitCode, 0);
    // `text` holds the output of the last run only. The first of the three makes two copies, so
    // nothing has to go; each later one makes a third and removes the oldest.
    QVERIFY2(text.contains("Removed the older backup"), text.constData());
    QDir folder(dest.path());
    const QStringList kept = folder.entryList({"brasswick-*.mdb"}, QDir::Files, QDir::Name);
    QCOMPARE(kept.size(), 2);
    // The very first backup must be among those removed, which shows that the oldest goes and not
    // just any.
    QVERIFY2(!kept.contains(made[0]), qPrintable(kept.join(' ')));
    // Each register copy that went took its catalogue along; otherwise four would be left here.
    QCOMPARE(folder.entryList({"rptspec-*.mdb"}, QDir::Files).size(), 2);

    // init makes the folder it is given, backup does not: a mistyped destination is reported and
    // no copy is put in a new place.
    Run refused = admin({"backup", reg.dir(), dest.filePath("missing")});
    QVERIFY2(refused.exitCode == 1 && refused.output.contains("does not exist"),
             qPrintable(refused.output));
    // Keeping none would remove the backup just made, so the smallest number is 1.
    refused = admin({"backup", reg.dir(), dest.path(), "--keep", "0"});
    QVERIFY2(refused.exitCode == 2 && refused.output.contains("--keep needs a number of "
                                                              "backups, 1 or more"),
             qPrintable(refused.output));
}

namespace {

// The messages the test mail server took for an address: each one's body,
// decoded.
QStringList mailTo(const QString& address) {
    QStringList bodies;
    // The mail server drops each message as a file into this folder; its place comes from the
    // environment.
    const QDir inbox(qEnvironmentVariable("BRASSWICK_TEST_MAIL") + "/mail/new");
    for (const QString& name : inbox.entryList(QDir::Files, QDir::Name)) {
        const QByteArray message = bw::test::readFileBytes(inbox.filePath(name));
        // Messages for other addresses lie in the same folder, because the server is shared by the
        // tests. The header with the recipient decides which belong to the caller.
        if (!message.contains("X-RcptTo: " + address.toUtf8()))
            continue;
        // The headers end at the first empty line, and adding 2 steps over its two line feeds to
        // the body, which is base64 with line breaks that the decoder passes over.
        const qsizetype body = message.indexOf("\n\n");
        bodies << QString::fromUtf8(QByteArray::fromBase64(message.mid(body + 2)));
    }
    return bodies;
}

// A loopback port nothing listens on.
int closedPort() {
    // Port 0 lets the system choose a free port. The script prints it and ends without ever
    // listening, so a connection to it is refused. The port is not reserved afterwards, so it
    // should be used soon.
    QProcess process;
    process.start("/usr/bin/python3",
                  {"-c",
                   "import socket; s = socket.socket(); s.bind(('127.0.0.1', 0)); "
                   "print(s.getsockname()[1])"});
    process.waitForFinished(10000);
    return process.readAllStandardOutput().trimmed().toInt();
}

}  // namespace

void TestAdmin::remindersGoOncePerPersonByMailOrLetter() {
    const QString mail = qEnvironmentVariable("BRASSWICK_TEST_MAIL");
    // Without the variable no server was started for the tests, and nothing could be delivered.
    if (mail.isEmpty())
        QSKIP("no test mail server");
    bw::test::RegisterFixture reg;
    const QDate today = QDate::currentDate();
    const qint64 ann = reg.addPerson("Able", "Ann");
    const qint64 bo = reg.addPerson("Baker", "Bo");
    const qint64 cy = reg.addPerson("Carter", "Cy");
    reg.addKey("A-1", {"Main entrance"});
    reg.addKey("B-2", {"Boiler room"});
    reg.addKey("C-3");
    // Issues a key 30 days ago and makes it due the given number of days from today, negative for
    // one already late. A fourth argument marks it as returned.
    const auto lend = [&](qint64 person, const QString& key, int dueInDays,
                          const QVariant& returned = {}) {
        const qint64 id = reg.assign(person, key, today.addDays(-30), returned);
        reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {id, today.addDays(dueInDays)});
    };
    // One key is 3 days late, one is due in 2 days, one of the other person's is a day late, and
    // the last was late but came back today, so it must not appear in any reminder.
    lend(ann, "A-1", -3);
    lend(ann, "B-2", 2);
    lend(bo, "C-3", -1);
    lend(cy, "A-1", -5, today);
    // An address of this run's own: the mail server is shared.
    const QString address = QString("ann-%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    // Only the first person has an address. That alone decides between a message and a letter.
    reg.db().execute("INSERT INTO Contacts VALUES (?, ?)", {ann, address});
    const QString port = bw::test::readFileBytes(mail + "/port").trimmed();
    const QString dir = reg.dir();
    QCOMPARE(admin({"mail-server", dir, "127.0.0.1", "--port", port, "--security", "none",
                    "--sender", "keys@example.org"})
                 .exitCode,
             0);
    QCOMPARE(admin({"mail-server", dir}).output,
             "127.0.0.1 port " + port + " (none), from keys@example.org\n");

    // Who would be reminded of what, and how; nothing goes yet.
    QByteArray text;
    QCOMPARE(admin({"remind", dir, "--dry-run", "--within", "2"}, &text).exitCode, 0);
    // --within 2 brings in B-2, due in two days, beside the late keys. The third person is absent
    // because their key is back.
    QCOMPARE(QString::fromUtf8(text),
             "Ann Able <" + address + ">: by e-mail: A-1, B-2\nBo Baker: by letter: C-3\n");
    const QString notices =
        "SELECT Via || ' ' || PeopleID || ' ' || KeyIDs FROM Notices ORDER BY "
        "NoticeID";
    // A dry run must record nothing, or the real one below would take the people for already
    // reminded.
    QCOMPARE(reg.joined(notices), "");

    // Mail to Ann, a letter to Bo; each recorded, with its history.
    QTemporaryDir out;
    const QString letters = out.filePath("letters.pdf");
    // Without --within only keys already late count, so B-2 is no longer in the message, though
    // the dry run listed it.
    const Run sent = admin({"remind", dir, "--send", "--pdf", letters});
    QVERIFY2(sent.exitCode == 0, qPrintable(sent.output));
    // The address contains the time in milliseconds, so messages of earlier runs in the same
    // folder are not counted.
    QStringList bodies = mailTo(address);
    QCOMPARE(bodies.size(), 1);
    // Formatted by the register's own date settings, as the message has to write it.
    const QString due = reg.session.dates().format(today.addDays(-3), "ddddd");
    QVERIFY2(bodies[0].contains("Dear Ann Able,\r\n") &&
                 bodies[0].contains("- A-1 (Main entrance): due back " + due + ", 3 days late") &&
                 !bodies[0].contains("B-2"),
             qPrintable(bodies[0]));
    const QString letter = pdfText(letters);
    QVERIFY2(letter.contains("Dear Bo Baker,") && letter.contains("- C-3: due back"),
             qPrintable(letter));
    // One line for each person, with the way it went and the keys it named, so a later question
    // about a reminder can be answered from the register.
    QCOMPARE(reg.joined(notices),
             QString("mail %1 [\"A-1\"],letter %2 [\"C-3\"]").arg(ann).arg(bo));
    QCOMPARE(reg.scalar("SELECT count(*) FROM History WHERE Subject = 'reminder'").toInt(), 2);

    // Once a day, unless asked again.
    const Run twice = admin({"remind", dir, "--send"});
    QCOMPARE(twice.exitCode, 0);
    QVERIFY2(twice.output.contains("Ann Able was reminded today already"),
             qPrintable(twice.output));
    // Still one message: the second run succeeded without sending, and the reminder recorded for
    // today is what held it back.
    QCOMPARE(mailTo(address).size(), 1);
    QCOMPARE(admin({"remind", dir, "--send", "--again"}).exitCode, 0);
    QCOMPARE(mailTo(address).size(), 2);

    // A server that cannot be reached: said per person, nothing recorded.
    QCOMPARE(admin({"mail-server", dir, "127.0.0.1", "--port", QString::number(closedPort()),
                    "--security", "none", "--sender", "keys@example.org"})
                 .exitCode,
             0);
    // What was recorded up to here has to be all there is after the failed run.
    const QString before = reg.joined(notices);
    const Run failed = admin({"remind", dir, "--send", "--again"});
    // A reminder that did not go out makes the whole command fail, even though each person's
    // trouble is reported separately.
    QCOMPARE(failed.exitCode, 1);
    QVERIFY2(failed.output.contains("Ann Able <" + address +
                                    ">: not sent: The mail server "
                                    "127.0.0.1 did not take the message"),
             qPrintable(failed.output));
    QCOMPARE(reg.joined(notices), before);
}

void TestAdmin::remindersTravelOnlyOverTrustedLinks_data() {
    // Names the file in the mail server's folder that holds the port to use. Each port shows
    // another behaviour: plain, STARTTLS, TLS from the start, or one that drops the connection.
    QTest::addColumn<QString>("portFile");
    QTest::addColumn<QString>("security");
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<QString>("problem");  // empty: the message arrives
    QTest::newRow("STARTTLS, trusted") << "starttls-port"
                                       << "starttls" << true << "";
    QTest::newRow("TLS, trusted") << "tls-port"
                                  << "tls" << true << "";
    // The same server as in the rows before, but its certificate is not named in the settings, so
    // the connection has to be given up.
    QTest::newRow("STARTTLS, unknown certificate") << "starttls-port"
                                                   << "starttls" << false << "certificate";
    QTest::newRow("TLS, unknown certificate") << "tls-port"
                                              << "tls" << false << "certificate";
    // The plain port offers no STARTTLS while the settings ask for it. The message must fail and
    // not go out unencrypted instead.
    QTest::newRow("server without STARTTLS") << "port"
                                             << "starttls" << true << "did not take";
    // The connection ends before the server has confirmed the message, so it must not be counted
    // as sent.
    QTest::newRow("hangs up mid-message") << "drop-port"
                                          << "none" << false << "did not take";
}

void TestAdmin::remindersTravelOnlyOverTrustedLinks() {
    QFETCH(QString, portFile);
    QFETCH(QString, security);
    QFETCH(bool, trusted);
    QFETCH(QString, problem);
    const QString mail = qEnvironmentVariable("BRASSWICK_TEST_MAIL");
    if (mail.isEmpty())
        QSKIP("no test mail server");
    bw::test::RegisterFixture reg;
    const QDate today = QDate::currentDate();
    const qint64 ann = reg.addPerson("Able", "Ann");
    reg.addKey("A-1", {"Main entrance"});
    const qint64 loan = reg.assign(ann, "A-1", today.addDays(-30));
    reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {loan, today.addDays(-1)});
    const QString address = QString("ann-%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    reg.db().execute("INSERT INTO Contacts VALUES (?, ?)", {ann, address});
    const QString dir = reg.dir();
    QStringList setting{"mail-server",
                        dir,
                        "127.0.0.1",
                        "--port",
                        bw::test::readFileBytes(mail + "/" + portFile).trimmed(),
                        "--security",
                        security,
                        "--sender",
                        "keys@example.org"};
    // The server's certificate is no authority's, so it is accepted only when the settings name
    // it.
    if (trusted)
        setting << "--certificate" << mail + "/cert.pem";
    QCOMPARE(admin(setting).exitCode, 0);
    // The printed settings have to show the certificate exactly when one was given.
    QCOMPARE(admin({"mail-server", dir}).output.contains("trusted by its own certificate"),
             trusted);

    const Run run = admin({"remind", dir, "--send"});
    const QString notices = "SELECT count(*) FROM Notices";
    if (problem.isEmpty()) {
        QVERIFY2(run.exitCode == 0, qPrintable(run.output));
        const QStringList bodies = mailTo(address);
        QCOMPARE(bodies.size(), 1);
        QVERIFY2(bodies[0].contains("- A-1 (Main entrance): due back"), qPrintable(bodies[0]));
        QCOMPARE(reg.scalar(notices).toInt(), 1);
    } else {
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.output.contains("not sent: ") && run.output.contains(problem),
                 qPrintable(run.output));
        // Neither delivered nor recorded: a notice without a message would keep the person from
        // being reminded again that day.
        QCOMPARE(mailTo(address).size(), 0);
        QCOMPARE(reg.scalar(notices).toInt(), 0);
    }
}

void TestAdmin::remindAndMailServerRefuseWhatIsWrong_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing to do") << QStringList{"remind", "@"} << "Give --send, --pdf FILE";
    QTest::newRow("within a week") << QStringList{"remind", "@", "--dry-run", "--within", "a week"}
                                   << "--within needs a number of days";
    QTest::newRow("host with a path")
        << QStringList{"mail-server", "@", "mail.example.org/x", "--sender", "k@example.org"}
        << "is not the name of a mail server";
    QTest::newRow("no sender") << QStringList{"mail-server", "@", "mail.example.org"}
                               << "--sender needs the address";
    // With the break kept, the rest of the text would become a header of its own and add a
    // recipient.
    QTest::newRow("sender with a line break")
        << QStringList{"mail-server", "@", "mail.example.org", "--sender", "k@example.org\nBcc: x"}
        << "is not an e-mail address to send from";
    QTest::newRow("unknown security")
        << QStringList{"mail-server", "@",   "mail.example.org", "--sender", "k@example.org",
                       "--security",  "ssl3"}
        << "is not a kind of security";
    // A file that exists and can be read but holds no certificate, which is a different mistake
    // from the absent file in the next row.
    QTest::newRow("certificate that is not one")
        << QStringList{"mail-server", "@", "--certificate", "/etc/passwd"}
        << "does not hold a certificate in PEM form";
    QTest::newRow("certificate not there")
        << QStringList{"mail-server", "@", "--certificate", "@/none.pem"} << "could not be read";
}

void TestAdmin::remindAndMailServerRefuseWhatIsWrong() {
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    bw::test::RegisterFixture reg;
    // Only an @ at the start of an argument stands for the register's folder; the one inside an
    // e-mail address has to stay.
    args.replaceInStrings(QRegularExpression("^@"), reg.dir());
    const Run run = admin(args);
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.output.contains(message), qPrintable(run.output));
    // The refused settings were not stored, not even the parts of them that were in order.
    QCOMPARE(admin({"mail-server", reg.dir()}).output, "No mail server is set.\n");
}

void TestAdmin::mailHeadersCarryNoTypedLineBreak() {
    // The line breaks stand in the recipient's name and in the subject, which become headers, and
    // in the body, where the same words are allowed.
    const QByteArray bytes = MailBytes(
        {"mail.example.org", 587, MailSecurity::StartTls, "keys@example.org", {}, {}, 30, {}},
        {"ann@example.org", "Ann\r\nBcc: eve@example.org", "Keys\nBcc: eve@example.org",
         "Hello\nBcc: eve@example.org\n"});
    // Cut before the empty line that ends the headers, so the text of the body is not searched,
    // and eight headers have seven line ends between them.
    const QByteArray headers = bytes.left(bytes.indexOf("\r\n\r\n"));
    // The name and the subject lose everything that followed their line break, not only the break
    // itself.
    QVERIFY2(!headers.contains("Bcc"), headers.constData());
    QCOMPARE(headers.count("\r\n"), 7);  // eight headers, one to a line
    QVERIFY(!headers.contains('\n' + QByteArray("B")));
    // An address edited into the register by hand never reaches the server.
    QCOMPARE(SendMail({"127.0.0.1", 1, MailSecurity::None, "keys@example.org", {}, {}, 5, {}},
                      {"ann@example.org>\r\nRCPT TO:<eve@example.org", "Ann", "Keys", "Hello"}),
             "'ann@example.org>\r\nRCPT TO:<eve@example.org' is not an e-mail address.");
}

void TestAdmin::anAuditRunsFromStartToClose() {
    bw::test::RegisterFixture reg;
    const qint64 ann = reg.addPerson("Able", "Ann");
    const qint64 bo = reg.addPerson("Baker", "Bo");
    reg.addKey("A-1", {"Main entrance"});
    reg.addKey("B-2", {"Boiler room"});
    const QDate today = QDate::currentDate();
    // These three are out when the audit starts, and they are the ones it covers: two of the first
    // person's and one of the second's.
    const qint64 annA = reg.assign(ann, "A-1", today.addDays(-40));
    const qint64 annB = reg.assign(ann, "B-2", today.addDays(-40));
    const qint64 boA = reg.assign(bo, "A-1", today.addDays(-40));
    reg.assign(bo, "B-2", today.addDays(-90), today.addDays(-60));  // back before: not covered
    const QString dir = reg.dir();
    QCOMPARE(admin({"audit", dir, "start", "Spring check"}).output,
             "Audit 1 started: Spring check\n");
    // Issued after the start: not covered.
    const qint64 later = reg.assign(bo, "B-2", today);
    const auto check = [&](qint64 assignment, const char* finding) {
        return admin({"audit", dir, "check", "1", QString::number(assignment), finding});
    };
    // The audit has number 1, being the first of a new register; the lambda relies on that.
    QCOMPARE(check(annA, "seen").exitCode, 0);
    QCOMPARE(check(annB, "lost").exitCode, 0);
    QCOMPARE(check(annB, "not-seen").exitCode, 0);  // found otherwise on a second look
    const Run uncovered = check(later, "seen");
    QCOMPARE(uncovered.exitCode, 1);
    // The key was issued after the start, so the list of what to check stays as it was when the
    // audit began.
    QVERIFY2(uncovered.output.contains("does not cover that"), qPrintable(uncovered.output));
    // Counts copies hanging in the cabinet instead of checking a loan, and takes the code in small
    // letters.
    QCOMPARE(admin({"audit", dir, "cabinet", "1", "a-1", "2"}).exitCode, 0);
    // Three loans are covered: the first seen, the second first lost and then not seen, the third
    // untouched. The second finding replaced the first, so lost is 0, and 1 + 1 + 0 + 0 + 1 gives
    // the 3.
    QCOMPARE(admin({"audit", dir, "status", "1"}).output,
             "Audit 1, Spring check: 3 keys out: 1 seen, 1 not seen, 0 reported lost, 0 back "
             "since, 1 not checked.\n");
    QByteArray text;
    QCOMPARE(admin({"audit", dir, "report", "1"}, &text).exitCode, 0);
    // Lists what still needs attention. The key that was seen does not appear, and so its holder
    // is shown with the other one only.
    QVERIFY2(QString::fromUtf8(text).contains("Ann Able\r\n   B-2   not seen\r\nBo Baker\r\n   "
                                              "A-1   not checked yet\r\n\r\nCopies in the "
                                              "cabinet:\r\n   A-1   2\r\n"),
             text.constData());
    QTemporaryDir out;
    const QString sheets = out.filePath("sheets.pdf");
    // One sheet for each holder, to be signed. The PDF has to be named, as the last of the wrong
    // calls below shows.
    QCOMPARE(admin({"audit", dir, "sheets", "1", "--pdf", sheets}).exitCode, 0);
    const QString laidOut = pdfText(sheets);
    QVERIFY2(laidOut.contains("Holder: Ann Able") && laidOut.contains("Boiler room") &&
                 laidOut.contains("Holder: Bo Baker") && laidOut.contains("Signed:"),
             qPrintable(laidOut));

    // Closed, it stays as it is; every step is in the history.
    QCOMPARE(admin({"audit", dir, "close", "1"}).exitCode, 0);
    // This loan had not been checked yet, so it is the audit being closed, and not an earlier
    // finding, that stops it.
    const Run closed = check(boA, "seen");
    QCOMPARE(closed.exitCode, 1);
    QVERIFY2(closed.output.contains("Audit 1 is closed"), qPrintable(closed.output));
    // Nor by hand.
    for (const char* sql : {"UPDATE AuditChecks SET Finding = 'seen'", "DELETE FROM AuditChecks",
                            "UPDATE Audits SET ClosedDate = NULL", "DELETE FROM Audits"}) {
        // These statements go to the database directly, past the tool, so it is the register
        // itself that has to refuse them.
        QVERIFY_THROWS_EXCEPTION(DbError, reg.db().execute(sql));
    }
    // Two loans and one count in the cabinet. The finding that was replaced did not leave a row of
    // its own.
    QCOMPARE(reg.scalar("SELECT count(*) FROM AuditChecks").toInt(), 3);
    QVERIFY(admin({"audit", dir, "list"}).output.startsWith("1  Spring check  "));
    // The first two checks, the changed finding, the count in the cabinet and the closing, in that
    // order. The replaced finding is still on record here, though not in the table of checks.
    QCOMPARE(reg.joined("SELECT Subject || ' ' || Action FROM History WHERE Subject LIKE 'audit%' "
                        "ORDER BY HistoryID"),
             "audit started,audit check checked,audit check checked,audit check changed,audit "
             "check checked,audit closed");
    // An unknown finding, an audit number left out, an action that does not exist, and sheets
    // without a PDF to write them to: all are misuse, so exit code 2.
    for (const QStringList& wrong : {QStringList{"audit", dir, "check", "1", "1", "maybe"},
                                     {"audit", dir, "status"},
                                     {"audit", dir, "inventory", "1"},
                                     {"audit", dir, "sheets", "1"}})
        QCOMPARE(admin(wrong).exitCode, 2);
    QCOMPARE(admin({"audit", dir, "status", "7"}).output,
             "brasswick-admin audit: There is no audit 7.\n");
}

// A QCoreApplication is enough for these tests, so they run without a display. The moc file has to
// be included after it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestAdmin)
#include "tst_Admin.moc"

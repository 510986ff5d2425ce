/*
 * Runs the main window against real registers, with scripted dialogs standing in for the user's
 * answers. A test fills a register through the fixture, starts the window, works its controls by
 * object name, then compares the controls, the session and the log of dialog calls. Answers have
 * to be queued before the step that raises the dialog, because that step does not return until the
 * dialog is done. Tests that depend on a register being a file are skipped on a server, and the
 * password test runs only there.
 */
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QSettings>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "HeadingGrid.h"
#include "MainMenus.h"
#include "MainWindow.h"
#include "ScriptedWindowDialogs.h"
#include "ServerRegister.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::ScriptedWindowDialogs;
using bw::test::SecondCopy;
using bw::test::WindowRegisterFixture;

namespace {

using Started = bw::test::MainWindowFixture;

// The controls that need a person to act on. They are disabled both in an empty register and when
// no register opened; cmdAdd is not among them, since it stays enabled in an empty register.
const QStringList kPersonFields{"txtFirstName", "txtLastName", "txtEmail",     "txtComments",
                                "Grid1",        "cmdAddKey",   "cmdReturnKey", "cmdDeleteKey"};

// The main window's title over the register in `folder`: the folder of a
// register file, the database and server of a register on a server.
QString titleOver(const QString& folder) {
    // For a register file the title repeats `folder` exactly as passed, so callers must take the
    // final slash off first. For a server the folder only serves to find the connection text, and
    // a slash more or less makes no difference.
    const std::optional<QString> server = ServerOf(folder + "/brasswick.mdb");
    if (!server)
        return "Brasswick - " + folder;
    // Takes the database name up to the next blank: "dbname=keys user=desk" gives "keys".
    const QString database = QRegularExpression(R"(\bdbname=(\S+))").match(*server).captured(1);
    return "Brasswick - " + database + " on this computer";
}

}  // namespace

// Each slot ending in _data fills the table for the slot of the same name, which then runs once
// per row. Every test builds its own window and register, but QSettings outlives them, so tests
// that depend on remembered sizes or folders clear those first.
class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    void dataDirectoryComesFromTheCommandLine_data();
    void dataDirectoryComesFromTheCommandLine();
    void opensOnTheFirstPersonInNameOrder();
    void emptyRegisterOpensWithThePersonFieldsDisabled();
    void startUpProblemsAreReportedAndNothingIsLost_data();
    void startUpProblemsAreReportedAndNothingIsLost();
    void aFolderWithoutARegisterOffersToCreateOrOpenOne_data();
    void aFolderWithoutARegisterOffersToCreateOrOpenOne();
    void fileMenuOpensAndCreatesRegisters();
    void damagedRegisterIsRepairedSilentlyAtStartUp();
    void damageStartUpDidNotReadIsFoundAfterItAndRepaired();
    void registerInUseEndsTheProgramAfterItsMessage();
    void menuTreeIsComplete();
    void tabOrderAndAccessibleNames();
    void exitClosesTheRegisterAndTheOtherWindows();
    void repairWhileBrowsingKeepsToThePersonShown();
    void repairWhileEditingSavesToThePersonTyped();
    void readsWaitForAnotherCopysLock();
    void serverPasswordIsAskedForAndNeverShown_data();
    void serverPasswordIsAskedForAndNeverShown();
    void statusBarCountsAndShortcuts();
    void thePeopleListLeadsAndFollowsTheBrowser();
};

// Each row pairs a command line with the folder expected from it. Every expected folder ends in
// exactly one slash, which lets the rest of the program append file names directly.
void TestMainWindow::dataDirectoryComesFromTheCommandLine_data() {
    QTest::addColumn<QString>("commandLine");
    QTest::addColumn<QString>("directory");
    QTest::newRow("blank, no final slash") << "-d /srv/keys"
                                           << "/srv/keys/";
    QTest::newRow("final slash not doubled") << "-d /srv/keys/"
                                             << "/srv/keys/";
    QTest::newRow("any separator character") << "-d=/srv/keys"
                                             << "/srv/keys/";
    QTest::newRow("rest of the line, blanks and all") << "-d /srv/My Keys"
                                                      << "/srv/My Keys/";
    QTest::newRow("after other options") << "-x -d /a"
                                         << "/a/";
    // Everything after the first -d belongs to the folder name, so the second -d is not an option
    // any more but part of that name, and the slash goes after it all.
    QTest::newRow("the first -d wins") << "-d /a -d /b"
                                       << "/a -d /b/";
    // The option is case-sensitive; without a match the current folder is used.
    QTest::newRow("-D is not the option") << "-D /srv/keys"
                                          << "/current/";
    QTest::newRow("no option") << ""
                               << "/current/";
}

void TestMainWindow::dataDirectoryComesFromTheCommandLine() {
    QFETCH(QString, commandLine);
    QFETCH(QString, directory);
    // The current folder is passed without a final slash, so the rows that fall back to it also
    // show the slash being added.
    QCOMPARE(DataDirectoryFromCommandLine(commandLine, "/current"), directory);
}

void TestMainWindow::opensOnTheFirstPersonInNameOrder() {
    QSettings().remove("windows/frmMain");  // the size the program first opens at
    Started s;
    s.reg.addPerson("Smith", "Ann");
    s.reg.addPerson("Brown", "Zed");
    // The last name differs from Brown only in case. Amy must come before Zed, which shows that
    // names are ordered without regard to case and then by first name; a case-sensitive order
    // would open on Zed. The line break is stored as CR LF and reaches the edit box as a plain LF,
    // as compared below.
    s.reg.addPerson("brown", "Amy", "Works nights.\r\nHolds a master key.");
    s.reg.addPerson("Carter", "Bo");
    s.start("-d " + s.reg.dir().chopped(1));  // written without the final slash

    QCOMPARE(s.reg.session.dataDirectory(), s.reg.dir());
    QCOMPARE(s.reg.session.databasePath(), s.reg.dir() + "brasswick.mdb");
    QCOMPARE(s.text("txtFirstName"), "Amy");
    QCOMPARE(s.text("txtLastName"), "brown");
    QCOMPARE(s.text("txtComments"), "Works nights.\nHolds a master key.");
    for (const char* field : {"txtFirstName", "txtLastName", "txtComments", "Grid1"})
        QVERIFY2(s.enabled(field), field);
    // The log holds calls of every kind, not only messages, so this also rules out a window or a
    // question at start-up.
    QVERIFY(s.reg.dialogs.calls.isEmpty());

    auto* grid = s.get<HeadingGrid>("Grid1");
    QCOMPARE(grid->columnCount(), 6);
    // Row 0 is the headings. The second row is there although Amy holds no key, so the grid never
    // shrinks to its headings here.
    QCOMPARE(grid->Rows(), 2);
    RegionalDates us(QLocale(QLocale::English, QLocale::UnitedStates));
    const QStringList headings{"Key Code", "Functions", "Issued",
                               "Returned", "Due Back",  "Copy No."};
    // Each column holds its longest text whole, and what keys open takes most.
    const QString longestDate = us.shortDate(QDate(2026, 12, 28));
    // One sample per column, in the order of the headings. December 28 has two digits for both
    // month and day, which gives the long form of a US date; the last column is measured by its
    // own heading.
    const QStringList longest{"A-12345678", "Main entrance, Boiler room, Store",
                              longestDate,  longestDate,
                              longestDate,  "Copy No."};
    for (int c = 0; c < 6; ++c) {
        QCOMPARE(grid->cellText(0, c), headings[c]);
        // Strictly greater, because a cell needs some room beyond the bare width of its text.
        QVERIFY2(grid->columnWidth(c) > grid->fontMetrics().horizontalAdvance(longest[c]),
                 qPrintable(longest[c]));
    }
    // Every column in view, at the window's first size.
    s.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(s.window.get()));
    // A scroll bar whose maximum is 0 has nothing to scroll, so all six columns fit.
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);

    // The issue and return dates offered both begin as today, written in the regional short form.
    QCOMPARE(s.reg.session.choices().issueDate, us.shortDate(QDate::currentDate()));
    QCOMPARE(s.reg.session.choices().returnDate, s.reg.session.choices().issueDate);
    QCOMPARE(s.reg.session.dates().DateOrder, "mdy");
    QCOMPARE(s.reg.session.dates().DateSeparator, "/");
    // A normal start shares the register with other copies of the program. The repair tests rely
    // on this: there, an exclusive register is the sign that a repair took place.
    QVERIFY(!s.reg.session.database()->isExclusive());
}

void TestMainWindow::emptyRegisterOpensWithThePersonFieldsDisabled() {
    Started s;
    s.start();
    for (const QString& field : kPersonFields)
        QVERIFY2(!s.enabled(field), qPrintable(field));
    QCOMPARE(s.text("txtLastName"), QString());
    QVERIFY(s.reg.dialogs.calls.isEmpty());
    QVERIFY(s.reg.session.database()->isOpen());
    // The record set exists even with nobody in it, so an empty register can be told from one that
    // never opened.
    QVERIFY(s.window->peopleRs());
}

void TestMainWindow::startUpProblemsAreReportedAndNothingIsLost_data() {
    QTest::addColumn<QString>("problem");
    // The two kinds of row are compared differently: an offer only has to contain this text, while
    // a message has to begin with it.
    QTest::addColumn<QString>("firstMessage");  // or, when offered, what the offer says
    QTest::addColumn<bool>("offered");          // to create a register or open another
    QTest::newRow("folder missing") << "folder"
                                    << "' is not a valid path." << true;
    QTest::newRow("register missing") << "missing"
                                      << "\n\nCould not find file '" << true;
    QTest::newRow("register of the Windows program") << "jet"
                                                     << "3344  " << false;
    QTest::newRow("not a register") << "text"
                                    << "3343  Unrecognized database format" << false;
    QTest::newRow("read-only register") << "readonly"
                                        << "3051  " << false;
}

void TestMainWindow::startUpProblemsAreReportedAndNothingIsLost() {
    SKIP_ON_SERVER("its kinds of file that cannot be opened");
    QFETCH(QString, problem);
    QFETCH(QString, firstMessage);
    QFETCH(bool, offered);
    Started s;
    s.reg.addPerson("Able", "Ann");
    // The register must be closed before its file is removed, replaced or made read-only below, or
    // the open handle would still see the old one.
    s.reg.closeDb();
    QByteArray jet(4096, '\0');
    // Only the signature at offset 4 is filled in. The text is 15 characters long and replaces 15
    // bytes, so the block stays 4096 bytes.
    jet.replace(4, 15, "Standard Jet DB");
    QString directory = s.reg.dir();
    if (problem == "folder")
        directory += "no-such-folder";
    else if (problem == "missing")
        QFile::remove(s.reg.path());
    else if (problem == "jet")
        QVERIFY(bw::test::writeFileBytes(s.reg.path(), jet));
    else if (problem == "text")
        QVERIFY(bw::test::writeFileBytes(s.reg.path(), "A-1\tRoom 1\r\n"));
    else if (problem == "readonly")
        QFile::setPermissions(s.reg.path(), QFile::ReadOwner | QFile::ReadGroup);
    // Compared again at the end of the rows that show messages, to prove that a failed start wrote
    // nothing to the file.
    const QByteArray before = bw::test::readFileBytes(s.reg.path());

    // Start-up messages come before the window shows.
    s.reg.closeDb();
    // The window is made here rather than by the fixture's start(), so that the handler set next
    // can look at it while startUp() is still running.
    s.window = std::make_unique<MainWindow>(s.reg.session, "-d " + directory);
    s.reg.dialogs.onMessage = [&](const auto&) { QVERIFY(!s.window->isVisible()); };
    QString offerText;
    // An offer waits for a button, so its answer is queued before startUp(). The text is copied
    // out here because the dialog is only at hand inside this handler.
    if (offered)
        s.reg.dialogs.onModal([&](QDialog& offer) {
            offerText = offer.findChild<QLabel*>("lblNoRegister")->text();
            bw::test::click(&offer, "cmdExit");
        });
    const bool started = s.window->startUp();
    // The rule that no message comes while the window is visible holds for start-up only, so the
    // handler is taken off before anything else can raise one.
    s.reg.dialogs.onMessage = nullptr;

    const QStringList shown = s.reg.dialogs.messageTexts();
    if (offered) {
        // The offer at once, saying why; leaving there leaves at once, with
        // nothing made.
        QVERIFY2(offerText.contains(firstMessage), qPrintable(offerText));
        QCOMPARE(shown, QStringList());
        QCOMPARE(s.reg.dialogs.calls.last().kind, "modal");
        QCOMPARE(s.reg.dialogs.calls.last().text, "frmNoRegister");
        // Leaving the offer makes startUp() return false without showing the window, and the
        // checks after this one prove that neither the register nor its report catalogue was
        // created.
        QVERIFY(!started && !s.window->isVisible());
        QVERIFY(!QFileInfo::exists(directory + "/brasswick.mdb"));
        QVERIFY(!QFileInfo::exists(directory + "/rptspec.mdb"));
        return;
    }
    QVERIFY2(!shown.isEmpty() && shown[0].startsWith(firstMessage), qPrintable(shown.join('\n')));
    QVERIFY(started && s.window->isVisible());
    // The steps that need the register say so, and the window stays up with
    // nothing that would touch a register that never opened.
    QCOMPARE(shown.size(), 3);
    QVERIFY(shown[1].contains("list of people"));
    QVERIFY(shown[2].contains("ID counters"));
    // An unreadable register leaves the program running, unlike one in use by another copy, which
    // ends it.
    QCOMPARE(s.reg.programEnds, 0);
    // Adding, finding and moving are also off here, which they need not be in a register that is
    // merely empty.
    for (const QString& field : kPersonFields + QStringList{"cmdAdd", "cmdFind", "cmdFirst"})
        QVERIFY2(!s.enabled(field), qPrintable(field));
    QCOMPARE(bw::test::readFileBytes(s.reg.path()), before);
    s.window->close();
}

// A row is a path through the offer window. "here", "other" and "empty" are keys into the folder
// map of the test, and an empty `opened` means the program is left without a register.
void TestMainWindow::aFolderWithoutARegisterOffersToCreateOrOpenOne_data() {
    QTest::addColumn<QStringList>("choices");  // the buttons clicked, one offer each
    QTest::addColumn<QString>("picked");       // the folder picked to open
    QTest::addColumn<bool>("createThere");     // the answer when it holds no register
    QTest::addColumn<QString>("opened");       // the register open at the end
    QTest::addColumn<int>("people");
    QTest::newRow("a new, empty register")
        << QStringList{"cmdNewEmpty"} << "" << false << "here" << 0;
    QTest::newRow("a demo register") << QStringList{"cmdNewDemo"} << "" << false << "here" << 250;
    QTest::newRow("another folder's register")
        << QStringList{"cmdOpenOther"} << "other" << false << "other" << 1;
    QTest::newRow("a new register in another folder")
        << QStringList{"cmdOpenOther"} << "empty" << true << "empty" << 0;
    // Answering No to creating a register brings the offer back, so this row needs a second button
    // to get out.
    QTest::newRow("no register in another folder, then leave")
        << QStringList{"cmdOpenOther", "cmdExit"} << "empty" << false << "" << 0;
    // With no folder picked, the map lookup gives an empty string, which the scripted dialog
    // returns as its answer; the offer then appears a second time.
    QTest::newRow("nothing picked, then a new register")
        << QStringList{"cmdOpenOther", "cmdNewEmpty"} << "" << false << "here" << 0;
}

void TestMainWindow::aFolderWithoutARegisterOffersToCreateOrOpenOne() {
    QFETCH(QStringList, choices);
    QFETCH(QString, picked);
    QFETCH(bool, createThere);
    QFETCH(QString, opened);
    QFETCH(int, people);
    // Forgets the folders that earlier tests left behind, so the registers remembered later can
    // only come from this one.
    QSettings("Brasswick", "Brasswick").clear();
    WindowRegisterFixture other;
    other.addPerson("Other", "Olive");
    other.closeDb();
    QTemporaryDir home;
    QTemporaryDir empty;
    const QMap<QString, QString> folders{
        {"here", home.path()}, {"other", other.dir().chopped(1)}, {"empty", empty.path()}};
    ScriptedWindowDialogs dialogs;
    RegisterSession session(dialogs);
    // One handler is queued for each click and they are used up in order. Each one checks the
    // title and the opening words, so a second offer has to be the same window as the first.
    for (const QString& choice : choices)
        dialogs.onModal([choice](QDialog& offer) {
            QCOMPARE(offer.windowTitle(), "No Register in This Folder");
            QVERIFY(offer.findChild<QLabel*>("lblNoRegister")
                        ->text()
                        .startsWith("There is no Brasswick register in "));
            bw::test::click(&offer, choice);
        });
    if (!picked.isEmpty() || choices.contains("cmdOpenOther"))
        dialogs.answerText(folders.value(picked));
    // Answers the question whether to create a register in the picked folder, which comes up in
    // the rows that pick "empty".
    dialogs.answer(createThere ? MsgResult::Yes : MsgResult::No);
    auto window = std::make_unique<MainWindow>(session, "-d " + home.path());
    const bool started = window->startUp();
    QCOMPARE(started, !opened.isEmpty());
    // The rows that leave the program have nothing more to check, and the steps below need an open
    // register.
    if (opened.isEmpty())
        return;
    const QString folder = folders.value(opened);
    QCOMPARE(session.dataDirectory(), folder + "/");
    // A register made here comes with its report catalogue.
    QCOMPARE(QFileInfo::exists(folder + "/rptspec.mdb"), opened != "other");
    QCOMPARE(session.database()->scalar("SELECT count(*) FROM People").toInt(), people);
    QCOMPARE(window->windowTitle(), titleOver(folder));
    QCOMPARE(window->findChild<QWidget*>("cmdAdd")->isEnabled(), true);
    // Adding a person works in a register with nobody in it, while the person's fields wait until
    // there is somebody to show.
    QCOMPARE(window->findChild<QLineEdit*>("txtLastName")->isEnabled(), people > 0);
    QVERIFY(window->findChild<QAction*>("mnuMaintKeys")->isEnabled());

    // Started again without -d, the program opens the register used last;
    // -d still wins.
    window.reset();
    // The old window is destroyed before the next is made, because both would work on the same
    // session. The empty command line leaves the remembered folder as the only source.
    window = std::make_unique<MainWindow>(session, "");
    QVERIFY(window->startUp());
    QCOMPARE(session.dataDirectory(), folder + "/");
    window.reset();
    window = std::make_unique<MainWindow>(session, "-d " + other.dir());
    // "other" is a different register from the remembered one in all rows but one, so opening it
    // shows that -d was followed.
    QVERIFY(window->startUp());
    QCOMPARE(session.dataDirectory(), other.dir());
}

void TestMainWindow::fileMenuOpensAndCreatesRegisters() {
    QSettings("Brasswick", "Brasswick").clear();
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.start();
    const QString first = s.reg.dir().chopped(1);
    WindowRegisterFixture other;
    other.addPerson("Other", "Olive");
    other.closeDb();
    QTemporaryDir empty;
    const auto trigger = [&](const QString& item) {
        s.window->findChild<QAction*>(item)->trigger();
    };
    // With the settings cleared and a single register opened so far, there is nothing to go back
    // to and the submenu is disabled.
    QVERIFY(!s.window->findChild<QMenu*>("mnuRecent")->menuAction()->isEnabled());

    // Another folder's register, and back to the first from the recent ones.
    s.reg.dialogs.answerText(other.dir());
    trigger("mnuOpenRegister");
    QCOMPARE(s.text("txtLastName"), "Other");
    QCOMPARE(s.window->windowTitle(), titleOver(other.dir().chopped(1)));
    // The register just left becomes entry 1. It is looked up only now, after the switch that puts
    // it there.
    auto* recent = s.window->findChild<QAction*>("mnuRecent(1)");
    QVERIFY(recent);
    QCOMPARE(recent->text(), "&1 " + first);
    recent->trigger();
    QCOMPARE(s.text("txtLastName"), "Able");

    // A folder without a register: created when the user says so, else the
    // register open stays.
    s.reg.dialogs.answerText(empty.path());
    // Two answers are queued for one menu command: first the folder, then the reply to the
    // question about creating a register in it.
    s.reg.dialogs.answer(MsgResult::No);
    trigger("mnuOpenRegister");
    QCOMPARE(s.reg.dialogs.messageTexts().last(),
             "There is no Brasswick register in " + empty.path() +
                 ".  Do you wish to create a new, empty register there?");
    QCOMPARE(s.text("txtLastName"), "Able");
    // The folder is checked as well as the person shown, since a refused switch must leave the
    // session where it was.
    QCOMPARE(s.reg.session.dataDirectory(), s.reg.dir());

    // New Register: never over a register already there.
    s.reg.dialogs.answerText(other.dir());
    trigger("mnuNewRegister");
    QCOMPARE(
        s.reg.dialogs.messageTexts().last(),
        other.dir().chopped(1) + " holds a register already.  Use Open Register to work in it.");
    QCOMPARE(s.text("txtLastName"), "Able");
    s.reg.dialogs.answerText(empty.path());
    trigger("mnuNewRegister");
    QCOMPARE(s.reg.session.dataDirectory(), empty.path() + "/");
    QVERIFY(QFileInfo::exists(empty.filePath("brasswick.mdb")));
    QVERIFY(QFileInfo::exists(empty.filePath("rptspec.mdb")));
    // The new register has nobody in it, so the fields are off and only adding is possible.
    QVERIFY(!s.enabled("txtLastName"));
    QVERIFY(s.enabled("cmdAdd"));

    // Not while a person is being typed, nor while Maintain Keys is open.
    const qsizetype calls = s.reg.dialogs.calls.size();
    // No folder is queued from here on: both commands must refuse before they ask for one.
    s.click("cmdAdd");
    s.type("txtLastName", "Baker");
    trigger("mnuOpenRegister");
    QCOMPARE(s.reg.dialogs.messageTexts().last(),
             "Save or cancel the changes to this person first.");
    s.click("cmdUpdate");
    trigger("mnuMaintKeys");
    trigger("mnuNewRegister");
    QCOMPARE(s.reg.dialogs.messageTexts().last(),
             "Close the Maintain Keys window before opening another register.");
    // Exactly the two refusals were logged. Opening Maintain Keys goes through without a logged
    // call, so a folder prompt would show up here as an extra one.
    QCOMPARE(s.reg.dialogs.calls.size(), calls + 2);  // no folder was asked for
    QCOMPARE(s.reg.session.dataDirectory(), empty.path() + "/");
    // Baker is the only person in the new register, so the query needs no condition. It proves
    // that the save went there and not to the first register.
    QCOMPARE(s.reg.session.database()->scalar("SELECT LastName FROM People").toString(), "Baker");
}

// Start-up has to mend a damaged register without troubling the user: no message, people readable
// again, and the damaged file kept under another name.
void TestMainWindow::damagedRegisterIsRepairedSilentlyAtStartUp() {
    SKIP_ON_SERVER("repair of a damaged file");
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.reg.addPerson("Baker", "Bea");
    s.reg.closeDb();
    // In a register this small, page 2 holds the People table's rows: the file
    // opens, and the damage shows when start-up reads the people.
    QVERIFY(bw::test::writeFileBytes(s.reg.path(), QByteArray(4096, '\xee'), 4096));

    s.start();
    QVERIFY2(s.reg.dialogs.calls.isEmpty(), qPrintable(s.reg.dialogs.messageTexts().join('\n')));
    QVERIFY(s.reg.session.database()->isOpen());
    // The repaired register is held exclusively, where an ordinary start leaves it shared.
    QVERIFY(s.reg.session.database()->isExclusive());
    QVERIFY(s.window->peopleRs());
    // Just one damaged copy is set aside, which also shows that the repair ran once and not
    // repeatedly.
    QCOMPARE(QDir(s.reg.dir()).entryList({"brasswick.damaged-*.mdb"}).size(), 1);
}

void TestMainWindow::registerInUseEndsTheProgramAfterItsMessage() {
    SKIP_ON_SERVER("the hold a copy takes on the file");
    Started s;
    // The second copy has to keep its hold until start() returns, so it stays a local of this
    // test; started() makes sure that the hold is in place before the program tries.
    SecondCopy other(s.reg.path(), "exclusive");
    QVERIFY(other.started());
    s.start();
    const auto shown = s.reg.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "Database File Already In Use");
    // One message and then one request to end the program: the steps that need the register add no
    // messages of their own here.
    QCOMPARE(s.reg.programEnds, 1);
}

void TestMainWindow::menuTreeIsComplete() {
    Started s;
    s.start();
    // The window shows the menu table as it stands: each entry where the table
    // puts it, with its caption, check mark and help topic.
    struct Shown {
        // One menu entry reduced to what can be compared. The level stands for the nesting, so a
        // flat list of these in menu order describes the whole tree.
        int level;
        QString name, caption;
        bool checked;
        int help;
        bool operator==(const Shown&) const = default;
    };
    QList<Shown> expected;
    // The table gives separators no caption to compare, so "-" is used on both sides.
    for (const MenuEntry& entry : MainMenuEntries())
        expected.append({entry.level, entry.name,
                         entry.kind == MenuEntry::Kind::Separator ? "-" : entry.caption,
                         entry.checked, entry.help});
    QList<Shown> actual;
    // Captions without an access key or sharing one within a menu, and names
    // used twice.
    QStringList clashes;
    // Shared by the whole walk, because findChild looks names up across all menus. Separators go
    // into it too, so they also need names of their own.
    QSet<QString> names;
    // Walks the menus depth first, an entry before its submenu, which is the order of the table.
    // It is a std::function and not a plain lambda because it has to call itself.
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& actions,
                                                                int level) {
        // Made anew for each menu, since the same access key may be used again in a different one.
        QSet<QChar> mnemonics;
        for (QAction* action : actions) {
            // A submenu keeps its help topic on the QMenu; a plain command keeps it on the action.
            const QObject* helpHolder = action->menu() ? static_cast<QObject*>(action->menu())
                                                       : static_cast<QObject*>(action);
            const QString caption = action->isSeparator() ? QString("-") : action->text();
            actual.append({level, action->objectName(), caption, action->isChecked(),
                           helpHolder->property("helpContext").toInt()});
            if (names.contains(action->objectName()))
                clashes << action->objectName();
            names.insert(action->objectName());
            // A doubled ampersand shows as one and marks no access key. It is replaced by two
            // other characters so that positions do not shift: in "People && Keys && Functions &&
            // Comme&nts" the first single ampersand is found at 36, and caption[37] is the access
            // key n.
            const qsizetype amp = QString(caption).replace("&&", "__").indexOf('&');
            if (amp >= 0 && mnemonics.contains(caption[amp + 1].toLower()))
                clashes << caption;
            if (amp >= 0)
                mnemonics.insert(caption[amp + 1].toLower());
            else if (!action->isSeparator())
                clashes << "no access key: " + caption;
            if (action->menu())
                walk(action->menu()->actions(), level + 1);
        }
    };
    walk(s.window->menuBar()->actions(), 0);
    // Equal sizes must be established first, since the loop below indexes both lists with the same
    // number.
    QCOMPARE(actual.size(), expected.size());
    for (qsizetype i = 0; i < actual.size(); ++i)
        QVERIFY2(actual[i] == expected[i], qPrintable(expected[i].name));
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(", ")));
    // The menus and the captions the help pages name.
    for (const char* name : {"mnuFile", "mnuKeys", "mnuReports", "mnuHelpMenu"})
        QVERIFY(s.window->findChild<QMenu*>(name));
    // Written out in full so that a change to the table alone cannot pass: the comparison above
    // would follow it.
    QCOMPARE(s.window->findChild<QAction*>("mnuReport(5)")->text(),
             "People && Keys && Functions && Comme&nts");
    QVERIFY(s.window->findChild<QAction*>("mnuExit")->isEnabled());
    // A command that opens a window to ask before it acts says so with "...".
    for (const char* name : {"mnuBackup", "mnuReturnAll", "mnuLostKey", "mnuHistory",
                             "mnuRptCustom(1)", "mnuRptCustom(2)", "mnuRptCustom(3)"})
        QVERIFY2(s.window->findChild<QAction*>(name)->text().endsWith("..."), name);
    // The report formats are one choice: radio items.
    QActionGroup* formats = s.window->findChild<QAction*>("mnuFormat(1)")->actionGroup();
    QVERIFY(formats && formats->isExclusive());
    QCOMPARE(formats->actions().size(), 3);
    s.window->findChild<QAction*>("mnuFormat(2)")->trigger();
    // Triggering one format must make it the checked one of the group, which proves that the
    // entries act as one choice.
    QCOMPARE(formats->checkedAction()->objectName(), "mnuFormat(2)");
}

void TestMainWindow::tabOrderAndAccessibleNames() {
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.start();
    const QStringList order{"txtFirstName", "txtLastName",  "txtEmail",  "Grid1",       "cmdAddKey",
                            "cmdReturnKey", "cmdDeleteKey", "cmdReport", "txtComments", "cmdFirst",
                            "cmdPrevious",  "cmdNext",      "cmdLast",   "cmdAdd",      "cmdDelete",
                            "cmdFind",      "cmdCancel",    "cmdUpdate", "cmdHelp"};
    QWidget* widget = s.get<QWidget>("txtFirstName");
    QStringList chain;
    // Follows the focus chain for as many stops as there are names. The chain is a ring that also
    // runs through inner parts of widgets, so anything without a name or unable to take focus is
    // skipped. Hidden widgets stay in the chain, which is why cmdCancel and cmdUpdate appear in
    // the order although they are hidden.
    for (int i = 0; i < order.size(); ++i, widget = widget->nextInFocusChain()) {
        while (widget->focusPolicy() == Qt::NoFocus || widget->objectName().isEmpty())
            widget = widget->nextInFocusChain();
        chain << widget->objectName();
    }
    QCOMPARE(chain, order);

    const QList<QPair<QString, QString>> named{{"txtFirstName", "First and Middle Names"},
                                               {"txtLastName", "Last Name"},
                                               {"txtEmail", "E-mail Address"},
                                               {"Grid1", "Assigned Keys"},
                                               {"txtComments", "Comments"}};
    for (const auto& [control, label] : named)
        QCOMPARE(s.get<QWidget>(control)->accessibleName(), label);
    // The caption a screen reader says, the access key aside.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(s.get<QWidget>("cmdAddKey"))->text(QAccessible::Name),
        "Issue Key");
    QCOMPARE(s.get<QWidget>("cmdAddKey")->property("helpContext").toInt(), 17);
    // Cancel and Update belong to editing. While a person is only being looked at they are hidden
    // and Delete is there.
    QVERIFY(s.get<QWidget>("cmdCancel")->isHidden());
    QVERIFY(s.get<QWidget>("cmdUpdate")->isHidden());
    QVERIFY(!s.get<QWidget>("cmdDelete")->isHidden());
    QCOMPARE(s.window->windowTitle(), titleOver(s.reg.dir().chopped(1)));
}

void TestMainWindow::exitClosesTheRegisterAndTheOtherWindows() {
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.start();
    s.window->show();
    QWidget other;  // a window opened without modality
    // Shown so that its being invisible after Exit means it was closed, not that it was never
    // open.
    other.show();
    QVERIFY(s.reg.session.database());
    s.window->findChild<QAction*>("mnuExit")->trigger();
    QVERIFY(!s.window->isVisible());
    QVERIFY(!other.isVisible());
    // Closing the window also gives up the database and the record set over it, although the
    // window object itself still exists.
    QVERIFY(!s.reg.session.database());
    QVERIFY(!s.window->peopleRs());
}

namespace {

// Five people, each holding a key whose function fills a page of its own, so
// that one person's key can be damaged alone.
void addPeopleWithPageSizedKeys(WindowRegisterFixture& reg) {
    // The order matters to the tests: names are already alphabetical, so the person at position n
    // holds K-n and the text MARK-n. Cedar, the third, goes with MARK-3.
    const QStringList names{"Ash", "Birch", "Cedar", "Dogwood", "Elm"};
    for (int i = 0; i < names.size(); ++i) {
        const qint64 id = reg.addPerson(names[i], "Tree");
        const QString key = QString("K-%1").arg(i + 1);
        // The text is 7 + 3000 = 3007 characters, so two of them, 6014, cannot share a page of
        // 4096 bytes. The mark at the front is what damagePageHolding() looks for.
        reg.addKey(key, {QString("MARK-%1 ").arg(i + 1) + QString(3000, 'x')});
        reg.assign(id, key, QDate(2024, 3, i + 1));
    }
}

// The people as the register holds them, read through the program's own handle
// (a repaired register is held exclusively).
QStringList lastNames(WindowRegisterFixture& reg) {
    QStringList names;
    // Gives each person as "last:first", so one comparison shows both who is left and whose first
    // name changed.
    auto rows = reg.session.database()->openSnapshot(
        "SELECT LastName, FirstName FROM People ORDER BY LastName");
    for (; !rows->eof(); rows->moveNext())
        names << rows->text("LastName") + ":" + rows->text("FirstName");
    return names;
}

}  // namespace

void TestMainWindow::repairWhileBrowsingKeepsToThePersonShown() {
    SKIP_ON_SERVER("repair of a damaged file");
    Started s;
    addPeopleWithPageSizedKeys(s.reg);
    s.start();
    // Moves from Ash to Birch, so that the next click is the one that has to read Cedar's key.
    s.click("cmdNext");
    // The damage is done with the register already open and start-up over, so only a later read
    // can meet it.
    QVERIFY(bw::test::damagePageHolding(s.reg.path(), "MARK-3"));
    // Drawing Cedar meets the damage: the register is repaired silently.
    s.click("cmdNext");
    QVERIFY2(s.reg.dialogs.calls.isEmpty(), qPrintable(s.reg.dialogs.messageTexts().join('\n')));
    QCOMPARE(QDir(s.reg.dir()).entryList({"brasswick.damaged-*"}).size(), 1);
    QCOMPARE(s.text("txtLastName"), "Cedar");
    // The repair replaces the database under the window, so the record set has to be put back on
    // Cedar. Checking the text box alone would miss a record set left on another person.
    QCOMPARE(s.window->peopleRs()->text("LastName"), "Cedar");

    // Delete acts on the person on display.
    s.reg.dialogs.answer(MsgResult::Yes);
    s.click("cmdDelete");
    // Only Cedar is gone. Had the record set been elsewhere after the repair, a different name
    // would be missing here.
    QCOMPARE(lastNames(s.reg), QStringList({"Ash:Tree", "Birch:Tree", "Dogwood:Tree", "Elm:Tree"}));
    QCOMPARE(s.text("txtLastName"), "Dogwood");
}

void TestMainWindow::damageStartUpDidNotReadIsFoundAfterItAndRepaired() {
    SKIP_ON_SERVER("repair of a damaged file");
    Started s;
    addPeopleWithPageSizedKeys(s.reg);
    s.reg.closeDb();
    // What Cedar's key opens: start-up shows Ash and never reads it.
    QVERIFY(bw::test::damagePageHolding(s.reg.path(), "MARK-3"));
    s.reg.session.setDataDirectory(s.reg.dir());
    // Opening the register alone succeeds and leaves it shared, which proves that it does not
    // notice this damage. It is closed again so that the start below opens it from the beginning.
    QVERIFY(s.reg.session.openRegister());
    QVERIFY(!s.reg.session.database()->isExclusive());
    s.reg.session.closeRegister();

    // The whole check after start-up finds it and repairs without a word.
    s.start();
    QVERIFY2(s.reg.dialogs.calls.isEmpty(), qPrintable(s.reg.dialogs.messageTexts().join('\n')));
    QCOMPARE(QDir(s.reg.dir()).entryList({"brasswick.damaged-*"}).size(), 1);
    // The exclusive hold and the file set aside together show that the repair happened, though
    // nothing the window displays was damaged.
    QVERIFY(s.reg.session.database()->isExclusive());
    QCOMPARE(s.text("txtLastName"), "Ash");
    // All five people survive, Cedar among them.
    QCOMPARE(lastNames(s.reg).size(), 5);
}

void TestMainWindow::repairWhileEditingSavesToThePersonTyped() {
    SKIP_ON_SERVER("repair of a damaged file");
    Started s;
    addPeopleWithPageSizedKeys(s.reg);
    s.start();
    s.click("cmdNext");
    // Leaves an unsaved change on Birch, which the repair must neither drop nor save to somebody
    // else.
    s.type("txtFirstName", "Silver");
    // Elm's key is damaged, not Birch's, so the repair comes from a read that has nothing to do
    // with the person being edited.
    QVERIFY(bw::test::damagePageHolding(s.reg.path(), "MARK-5"));
    // Another window's read meets the damage while Birch is being edited.
    s.reg.session.Guarded([&] {
        // The read runs inside Guarded(), where the damage is met and repaired. Its result is not
        // needed.
        s.reg.session.database()->scalar("SELECT FunctDesc FROM Functions WHERE KeyID = 'K-5'");
    });
    QVERIFY(s.reg.dialogs.calls.isEmpty());
    QCOMPARE(s.text("txtFirstName"), "Silver");
    QCOMPARE(s.text("txtLastName"), "Birch");
    s.click("cmdUpdate");
    // Only Birch has the new first name. Saving through a record set left on the first person
    // after the repair would have changed Ash.
    QCOMPARE(lastNames(s.reg),
             QStringList({"Ash:Tree", "Birch:Silver", "Cedar:Tree", "Dogwood:Tree", "Elm:Tree"}));
    QCOMPARE(s.text("txtLastName"), "Birch");
}

// A lock held by another copy must lead to waiting, not to a message or an empty list. The retry
// pause is replaced by a hook that releases the lock, so the test needs no real delays.
void TestMainWindow::readsWaitForAnotherCopysLock() {
    Started s;
    const qint64 ann = s.reg.addPerson("Able", "Ann");
    s.reg.addKey("K-1", {"Room 1"});
    s.reg.addKey("K-2");
    s.reg.assign(ann, "K-1", QDate(2024, 3, 15));
    s.reg.closeDb();
    // Start-up while another copy holds the register for a moment: the program
    // waits, retrying, with the busy pointer, and opens as usual.
    auto lock = std::make_unique<SecondCopy>(s.reg.path(), "read-lock");
    QVERIFY(lock->started());
    int waits = 0;
    // Called once for each pause between tries. The third call releases the lock, so the try after
    // it succeeds and start-up counts exactly 3 waits. The hook refers to the variable, not to one
    // lock, and so also releases the second one taken below.
    s.reg.session.setRetryPause([&](int) {
        if (++waits == 3)
            lock.reset();
    });
    s.start();
    QCOMPARE(waits, 3);
    QVERIFY2(s.reg.dialogs.calls.isEmpty(), qPrintable(s.reg.dialogs.messageTexts().join('\n')));
    QCOMPARE(s.text("txtLastName"), "Able");
    // The busy pointer goes on once and off once for the whole wait, not at every retry.
    QCOMPARE(s.reg.dialogs.busyChanges, QList<bool>({true, false}));

    // The key list of Issue Key is never shown empty because of a lock.
    lock = std::make_unique<SecondCopy>(s.reg.path(), "read-lock");
    // Counting begins again, or the count would already be past 3 and the second lock would never
    // be released.
    waits = 0;
    QStringList listed;
    // Copies the list as it stands when Issue Key appears; a read that gave up on the lock would
    // leave it empty.
    s.reg.dialogs.onModal([&](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i)
            listed << list->item(i)->text();
    });
    s.click("cmdAddKey");
    QVERIFY(waits >= 3);
    QCOMPARE(listed, QStringList({"K-1  (1 out)", "K-2"}));
    // Only messages are looked at, since the Issue Key window is itself a logged call.
    QVERIFY(s.reg.dialogs.messages().isEmpty());
}

// Each string is what one prompt receives, so the length of the list is also the number of prompts
// expected.
void TestMainWindow::serverPasswordIsAskedForAndNeverShown_data() {
    QTest::addColumn<QStringList>("typed");  // one password per prompt; "" cancels
    QTest::addColumn<bool>("opens");
    QTest::newRow("right at once") << QStringList{bw::test::kTestServerPassword} << true;
    QTest::newRow("typed wrongly, then right")
        << QStringList{"wrong", bw::test::kTestServerPassword} << true;
    QTest::newRow("cancelled") << QStringList{""} << false;
    // There is no fourth prompt: after three wrong passwords start-up goes on without a register.
    QTest::newRow("wrong three times")
        << QStringList{"guess one", "guess two", "guess three"} << false;
}

void TestMainWindow::serverPasswordIsAskedForAndNeverShown() {
    if (!bw::test::OnTestServer())
        QSKIP("a register on a server only");
    QFETCH(QStringList, typed);
    QFETCH(bool, opens);
    // The PostgreSQL client would otherwise take a password from this file or from PGPASSWORD, and
    // the program would have no need to ask.
    qputenv("PGPASSFILE", "/nonexistent/pgpass");
    qunsetenv("PGPASSWORD");

    Started s;
    s.reg.addPerson("Smith", "Ann");
    // The person is added first, under the role the fixture uses; then the connection is rewritten
    // for a role that needs a password.
    WriteServerConf(s.reg.dir(), bw::test::AsRoleWithPassword(*ServerOf(s.reg.path())));

    QStringList prompts;
    for (const QString& password : typed) {
        // The password is captured by value because the loop variable is gone when the handler
        // runs. The prompts list outlives start() and is filled by reference.
        s.reg.dialogs.onModal([&prompts, password](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), "Server Password");
            prompts << dialog.findChild<QLabel*>("lblPrompt")->text();
            auto* box = dialog.findChild<QLineEdit*>("txtPassword");
            QCOMPARE(box->echoMode(), QLineEdit::Password);
            if (password.isEmpty()) {
                bw::test::click(&dialog, "cmdCancel");
                return;
            }
            bw::test::typeInto(&dialog, "txtPassword", password);
            bw::test::click(&dialog, "cmdOk");
        });
    }
    s.start();

    // Shows both that no prompt was left out and that none came after a cancel or the third wrong
    // password.
    QCOMPARE(prompts.size(), typed.size());
    QVERIFY2(prompts[0].startsWith("Type the password for the register on the server "
                                   "(brasswick_pw for bwt_"),
             qPrintable(prompts[0]));
    for (int i = 1; i < prompts.size(); ++i)
        QVERIFY2(prompts[i].startsWith("The password was not accepted. "), qPrintable(prompts[i]));
    const QStringList messages = s.reg.dialogs.messageTexts();
    // Wrong passwords are looked for as well as the right one. The empty one is passed over
    // because every text contains the empty string.
    for (const QString& message : messages)
        for (const QString& password : typed)
            QVERIFY2(password.isEmpty() || !message.contains(password), qPrintable(message));
    if (opens) {
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(s.text("txtLastName"), "Smith");
        QCOMPARE(s.window->windowTitle(), titleOver(s.reg.dir()));
    } else {
        // Refused as a register file that cannot be opened is, with the
        // steps that needed it.
        QCOMPARE(messages.size(), 3);
        // The same number as for a read-only register file, here with the server's refusal as its
        // text.
        QVERIFY2(messages[0].startsWith("3051  The server refused the connection"),
                 qPrintable(messages[0]));
        QVERIFY(!s.reg.session.database());
        QCOMPARE(s.window->windowTitle(), "Brasswick");
    }
}

// Checks that the counts in the status bar follow each change at once. Of the two keys assigned,
// B-2 came back on 1 February 2024, so only one is out.
void TestMainWindow::statusBarCountsAndShortcuts() {
    Started s;
    const qint64 ann = s.reg.addPerson("Able", "Ann");
    s.reg.addPerson("Baker", "Bo");
    s.reg.addKey("A-1");
    s.reg.addKey("B-2");
    s.reg.assign(ann, "A-1", QDate(2024, 1, 5));
    s.reg.assign(ann, "B-2", QDate(2024, 1, 5), QDate(2024, 2, 1));
    s.start();
    // Key presses and focus checks need a window that is shown and active.
    s.showActive();
    auto* summary = s.get<QLabel>("lblSummary");
    QCOMPARE(summary->text(), "2 people, 2 keys, 1 key out");
    // A server register is named by its database path, a file by its folder, cleaned of the final
    // slash and written with the platform's separators.
    const QString where = bw::test::OnTestServer()
                              ? s.reg.session.database()->path()
                              : QDir::toNativeSeparators(QDir::cleanPath(s.reg.dir()));
    QCOMPARE(s.get<QLabel>("lblRegister")->text(), where);

    // Ctrl+N starts a new person; saving one counts it.
    QTest::keyClick(s.window.get(), Qt::Key_N, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), s.get<QWidget>("txtFirstName"));
    s.type("txtLastName", "Carter");
    s.click("cmdUpdate");
    QCOMPARE(summary->text(), "3 people, 2 keys, 1 key out");
    // A key issued is one more out.
    s.reg.dialogs.onModal([&](QDialog& issue) {
        // Row 1 is the second key of the list, B-2, which is free again.
        issue.findChild<QListWidget*>("List1")->setCurrentRow(1);
        bw::test::click(&issue, "cmdOk");
    });
    s.click("cmdAddKey");
    // The word changes with the number: "1 key out" before, "2 keys out" now.
    QCOMPARE(summary->text(), "3 people, 2 keys, 2 keys out");

    // The menus show their shortcuts.
    QCOMPARE(s.window->findChild<QAction*>("mnuExit")->shortcut(),
             QKeySequence(QKeySequence::Quit));
    // Text after a tab in a caption is drawn in the shortcut column of the menu.
    QVERIFY(s.window->findChild<QAction*>("mnuHelp(1)")->text().endsWith("\tF1"));
}

void TestMainWindow::thePeopleListLeadsAndFollowsTheBrowser() {
    Started s;
    const qint64 ann = s.reg.addPerson("Able", "Ann");
    s.reg.addPerson("Baker", "Bo");
    // Without a first name the list must show "Carter" alone, with no comma after it.
    s.reg.addPerson("Carter", "");
    s.reg.addKey("A-1");
    s.reg.assign(ann, "A-1", QDate(2024, 1, 5));
    s.reg.assign(ann, "B-2", QDate(2024, 1, 5), QDate(2024, 2, 1));   // back: not held
    const qint64 lost = s.reg.assign(ann, "C-3", QDate(2024, 1, 5));  // lost: not held
    // The lost key has no return date, so a count of keys not yet returned would give Ann 2. The
    // expected 1 shows that lost keys are taken off as well.
    s.reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Lost')", {lost});
    s.start();
    s.showActive();
    auto* list = s.get<QTableView>("lstPeople");
    QVERIFY(list && list->isVisible());
    QCOMPARE(list->accessibleName(), "People");
    // Both helpers ask the view for its model at every call, so they stay right if the window
    // gives the list another one.
    const auto cell = [&](int row, int column) {
        return list->model()->index(row, column).data().toString();
    };
    const auto rows = [&] { return list->model()->rowCount(); };
    QCOMPARE(rows(), 3);
    QCOMPARE(list->model()->headerData(1, Qt::Horizontal).toString(), "Keys Held");
    QCOMPARE(QStringList({cell(0, 0), cell(0, 1), cell(1, 0), cell(1, 1), cell(2, 0)}),
             QStringList({"Able, Ann", "1", "Baker, Bo", "0", "Carter"}));
    QCOMPARE(list->currentIndex().row(), 0);
    // Tab reaches it from the search box, and goes on to the person.
    s.get<QWidget>("txtSearch")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), "txtFirstName");

    // Down in the list shows the next person; the browser's buttons and the
    // list's mouse move the list and the person together.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(s.text("txtFirstName"), "Bo");
    s.click("cmdLast");
    QCOMPARE(list->currentIndex().row(), 2);
    // An item view receives its mouse events on the viewport, and visualRect() is in the same
    // coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(s.text("txtLastName"), "Able");
    QCOMPARE(list->currentIndex().row(), 0);

    // The search box filters it, with the same counts; a key issued
    // meanwhile shows in them; emptied, everyone is back, on the person shown.
    s.type("txtSearch", "bak");
    // Typed in lower case, "bak" still finds Baker.
    QCOMPARE(rows(), 1);
    QCOMPARE(cell(0, 0), "Baker, Bo");
    s.type("txtSearch", "able");
    QCOMPARE(QStringList({cell(0, 0), cell(0, 1)}), QStringList({"Able, Ann", "1"}));
    s.reg.dialogs.onModal([&](QDialog& issue) {
        issue.findChild<QListWidget*>("List1")->setCurrentRow(0);
        bw::test::click(&issue, "cmdOk");
    });
    s.click("cmdAddKey");
    // The filter is still on: the count in the filtered row goes from 1 to 2 without a new search.
    QCOMPARE(cell(0, 1), "2");
    // Escape empties the search box, which brings back all three people with Able still the
    // current row.
    QTest::keyClick(s.get<QWidget>("txtSearch"), Qt::Key_Escape);
    QCOMPARE(rows(), 3);
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(cell(0, 1), "2");

    // While a person is being typed the list does not move away from them.
    s.type("txtComments", "Night shift");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    // The key press is refused: the list stays on row 0, the form on Able, and a message says why.
    // The change is cancelled next so that it does not block the steps that follow.
    QCOMPARE(list->currentIndex().row(), 0);
    QCOMPARE(s.text("txtLastName"), "Able");
    QVERIFY(!s.reg.dialogs.messages().isEmpty());
    s.click("cmdCancel");
    // A name saved shows in the list.
    s.type("txtFirstName", "Annie");
    s.click("cmdUpdate");
    QCOMPARE(cell(0, 0), "Able, Annie");

    // A person added joins the list where the browser puts them, at its end
    // until the records are read again.
    s.click("cmdAdd");
    s.type("txtFirstName", "Dee");
    s.type("txtLastName", "Adams");
    s.click("cmdUpdate");
    QCOMPARE(rows(), 4);
    // By name Adams would come first. The new person stands in row 3 instead, after Able, Baker
    // and Carter, and is the current row.
    QCOMPARE(cell(3, 0), "Adams, Dee");
    QCOMPARE(list->currentIndex().row(), 3);

    // Another register: its people, none of the first's, whatever their rows.
    WindowRegisterFixture other;
    // Zed is added before Young, so the order expected below can only come from sorting.
    other.addPerson("Zed", "Zoe");
    other.addPerson("Young", "Yan");
    other.closeDb();
    s.reg.dialogs.answerText(other.dir());
    s.window->findChild<QAction*>("mnuOpenRegister")->trigger();
    QCOMPARE(s.text("txtLastName"), "Young");
    QCOMPARE(QStringList({cell(0, 0), cell(1, 0)}), QStringList({"Young, Yan", "Zed, Zoe"}));
    QCOMPARE(rows(), 2);
    // With its last person deleted, nobody is listed; nor in a new register.
    for (int person = 0; person < 2; ++person) {
        // Each delete asks for confirmation, so one Yes is queued per round; two rounds empty this
        // register.
        s.reg.dialogs.answer(MsgResult::Yes);
        s.click("cmdDelete");
    }
    QCOMPARE(rows(), 0);
    s.reg.dialogs.answerText(s.reg.dir());
    s.window->findChild<QAction*>("mnuOpenRegister")->trigger();
    // Reopening the first register lists its own four people again, Adams included, so the
    // deletions touched only the other one.
    QCOMPARE(rows(), 4);
    QTemporaryDir empty;
    s.reg.dialogs.answerText(empty.path());
    s.window->findChild<QAction*>("mnuNewRegister")->trigger();
    // A list that kept rows from the register before would still show four here.
    QCOMPARE(rows(), 0);
    // From a register just opened and not changed to another such.
    WindowRegisterFixture third;
    third.addPerson("Xu", "Xi");
    third.closeDb();
    s.reg.dialogs.answerText(third.dir());
    s.window->findChild<QAction*>("mnuOpenRegister")->trigger();
    // This time the register being left is new and unchanged, so nothing but the switch itself can
    // refresh the list.
    QCOMPARE(rows(), 1);
    QCOMPARE(cell(0, 0), "Xu, Xi");
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_MainWindow.moc"

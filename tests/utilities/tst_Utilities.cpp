/*
 * Works the program's real windows through QtTest and checks help lookup, keyboard access, window
 * sizes, backups, the about box and the tutorial. Each test builds its own MainWindowFixture, or
 * the Backup fixture derived from it, fills the register, starts the main window and then finds
 * controls by object name. Message boxes, file questions and opened links are recorded in
 * reg.dialogs, where the tests read them back. A modal dialog is worked by a callback that has to
 * be handed over before the action that opens it. QSettings outlives a single test, so tests that
 * depend on first-time choices clear their group first.
 */
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include "AboutBox.h"
#include "AddFunctionDialog.h"
#include "AppIdentity.h"
#include "AppWindows.h"
#include "BackupDialog.h"
#include "Csv.h"
#include "DatePicker.h"
#include "DeleteAssignmentDialog.h"
#include "HelpWindow.h"
#include "HistoryPeriodDialog.h"
#include "HistoryWindow.h"
#include "ImportDialog.h"
#include "IssueKeyDialog.h"
#include "KeyByFunctionWindow.h"
#include "LostKeyDialog.h"
#include "MaintainKeysWindow.h"
#include "NoRegisterDialog.h"
#include "ReceiptTermsDialog.h"
#include "ReportDesigner.h"
#include "ReportOutputWindow.h"
#include "ReturnAllDialog.h"
#include "ReturnKeyDialog.h"
#include "ServerPasswordDialog.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::MainWindowFixture;
using bw::test::OpenWindow;
using bw::test::SecondCopy;

namespace {

// Every help context number set on an object of a window, its menus included.
QSet<int> helpContexts(const QObject* window) {
    QSet<int> numbers;
    // findChildren returns descendants without the window itself, so the window is put in first;
    // its own number counts too.
    QList<const QObject*> all{window};
    for (const QObject* child : window->findChildren<QObject*>())
        all << child;
    for (const QObject* object : all)
        if (const QVariant context = object->property("helpContext"); context.isValid())
            numbers << context.toInt();
    return numbers;
}

// A register of two people and one key, with two places to back up to. Baker is added before Able,
// so the order by PeopleID (Baker, Able) differs from the order the window shows (Able first);
// tests can tell the two apart.
struct Backup : MainWindowFixture {
    QTemporaryDir stick;
    QTemporaryDir disk;
    Backup() {
        // Each test starts from the dialog's first-time choices.
        QSettings().remove("backup");
        reg.addPerson("Baker", "Bea");
        reg.addPerson("Able", "Ann", "Holds the master key");
        reg.addKey("K-1", {"Room 1"});
        start();
        window->setVolumes([this] {
            // The last value marks a removable volume. The stick is row 0 and the disk row 1, and
            // the tests select by these row numbers.
            return QList<Volume>{{"Stick (" + stick.path() + ")", stick.path(), true},
                                 {"Disk (" + disk.path() + ")", disk.path(), false}};
        });
    }
    // Opens the backup dialog and lets `act` work it.
    void backUp(std::function<void(QDialog&)> act) {
        // The callback goes in before trigger(), because the dialog opens and is worked inside
        // that call. It has to end with Ok or Cancel so that the dialog closes and the test goes
        // on.
        reg.dialogs.onModal(std::move(act));
        window->findChild<QAction*>("mnuBackup")->trigger();
    }
};

// The windows of the program and the help page each opens with F1.
// A window by its object name, or the main window itself for "frmMain",
// shown over a register of one person and one key.
QWidget* showOverOnePerson(MainWindowFixture& m, const QString& window) {
    // The person and the key are added before start(), so the window opens on a register that
    // already holds them.
    m.reg.addPerson("Able", "Ann");
    m.reg.addKey("K-1", {"Gate"});
    m.start();
    // The main window stays owned by the fixture, while other windows are made by OpenWindow.
    // Callers therefore check for null, and those that close the window leave the main one alone.
    QWidget* shown = window == "frmMain" ? m.window.get() : OpenWindow(m, window);
    if (shown)
        shown->show();
    return shown;
}

}  // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without that ending. A renamed test needs its _data slot renamed
// with it.
class TestUtilities : public QObject {
    Q_OBJECT
  private slots:
    void everyHelpContextHasAPage();
    void searchFindsAPageByAWord();
    void f1OpensThePageOfTheControlWithTheFocus();
    void f1OpensThePageOfEveryWindow_data();
    void f1OpensThePageOfEveryWindow();
    void escAndCtrlWCloseTheOutputAndHelpWindows_data();
    void escAndCtrlWCloseTheOutputAndHelpWindows();
    void inputBoxesOpenTheirOwnHelpPages();
    void everyControlHasANameAndEveryWindowARole_data();
    void everyControlHasANameAndEveryWindowARole();
    void windowsFitASmallScreenAndGrow_data();
    void windowsFitASmallScreenAndGrow();
    void damagedHelpGivesAClearMessage();
    void backupCopiesTheRegisterWhileAnotherCopyHasItOpen();
    void failedBackupLeavesTheOldOneAndSaysSo();
    void backupRefusesToReplaceTheRegisterItself();
    void backupNeverOffersTheSystemRootAndGoesWhereItWentLast();
    void cancelledBackupStillShowsTheFirstPerson();
    void datedBackupsIntoAChosenFolderKeepTheNewest();
    void aboutBoxAndTutorial();
    void tutorialAndHelpCoverWhatTheProgramDoes();
};

// Gathers the numbers in use from the main window and from three windows built directly here, then
// looks each one up in the help. Windows not built here are covered by
// f1OpensThePageOfEveryWindow, as far as its table names them.
void TestUtilities::everyHelpContextHasAPage() {
    MainWindowFixture m;
    m.start();
    QSet<int> numbers = helpContexts(m.window.get());
    DatePicker calendar(m.reg.session);
    numbers += helpContexts(&calendar);
    MaintainKeysWindow keys(m.reg.session);
    numbers += helpContexts(&keys);
    NoRegisterDialog offer(m.reg.dir(), QString());
    numbers += helpContexts(&offer);
    // Objects that carry the number 0 are not asked for a page.
    numbers.remove(0);
    // Without this floor the loop below would pass over an empty set, for instance after the
    // property had been renamed, and the test would prove nothing.
    QVERIFY(numbers.size() >= 20);
    HelpWindow help(m.reg.session);
    QVERIFY2(help.ready(), qPrintable(help.problem()));
    for (const int number : numbers) {
        const QUrl page = help.pageForContext(number);
        QVERIFY2(page.isValid(), qPrintable(QString::number(number)));
        // A valid address is not enough: fileData gives empty bytes for a page that is not in the
        // help file, and the heading check catches that.
        QVERIFY2(help.engine()->fileData(page).contains("<h1>"), qPrintable(page.toString()));
    }
}

void TestUtilities::searchFindsAPageByAWord() {
    MainWindowFixture m;
    HelpWindow help(m.reg.session);
    QVERIFY(help.ready());
    QStringList pages;
    for (const HelpHit& hit : help.search("usb STICK"))
        pages << hit.page.fileName() + ": " + hit.title;
    // The query mixes upper and lower case and has two words. The whole list is compared, so a
    // second page that matched would fail the test as well as a missing one.
    QCOMPARE(pages, QStringList{"backup.html: Backing up the register"});
    QVERIFY(help.search("no such word anywhere").isEmpty());
    // Typed in the Search tab, as a user would.
    auto* words = help.findChild<QLineEdit*>("SearchWords");
    words->setText("calendar");
    // Return starts the search, so this covers the wiring from the field to the result list, which
    // the direct calls to search() above do not touch.
    QTest::keyClick(words, Qt::Key_Return);
    auto* results = help.findChild<QListWidget*>("SearchResults");
    QVERIFY(results->count() >= 1);
}

void TestUtilities::f1OpensThePageOfTheControlWithTheFocus() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    // Keyboard focus needs an active window; otherwise setFocus would not make the button the
    // focus widget of the application.
    m.showActive();
    m.get<QWidget>("cmdAddKey")->setFocus();
    QTest::keyClick(m.get<QWidget>("cmdAddKey"), Qt::Key_F1);
    // The help is a top-level window of its own, so it is looked for among all top-level widgets
    // and not among the children of the main window.
    QList<QWidget*> help;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->objectName() == "HelpWindow")
            help << window;
    QCOMPARE(help.size(), 1);
    QCOMPARE(qobject_cast<HelpWindow*>(help[0])->pageShown(), "issuing.html");
    // The Help button opens the contents.
    m.click("cmdHelp");
    // The pointer from the first search is used again, so the Help button is expected to turn the
    // page in the open help window and not to put a new one beside it.
    QCOMPARE(qobject_cast<HelpWindow*>(help[0])->pageShown(), "index.html");
    // Closed here because f1OpensThePageOfEveryWindow looks for a visible window of this name.
    help[0]->close();
}

void TestUtilities::f1OpensThePageOfEveryWindow_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("page");
    for (const auto& [window, page] : bw::test::kWindowsAndHelpPages)
        QTest::newRow(window) << window << page;
}

// Opens one window per row, presses F1 in it and compares the page shown with the one in the
// table. The window's own help number is then checked separately, since the page shown may come
// from the control with the focus.
void TestUtilities::f1OpensThePageOfEveryWindow() {
    QFETCH(QString, window);
    QFETCH(QString, page);
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.reg.addKey("K-1", {"Gate"});
    m.start();
    m.showActive();
    // Each window as the program opens it, with F1 pressed where the focus is.
    QWidget* shown = OpenWindow(m, window);
    QVERIFY(shown);
    // The loop at the end closes the window, and this attribute makes that close delete it too.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->show();
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    // A window may open with no control focused; the key then goes to the window itself.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : shown;
    QTest::keyClick(focus, Qt::Key_F1);
    // The visibility test passes over help windows that were closed but still exist.
    HelpWindow* help = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "HelpWindow" && top->isVisible())
            help = qobject_cast<HelpWindow*>(top);
    QVERIFY(help);
    QCOMPARE(help->pageShown(), page);
    QVERIFY(help->engine()
                ->fileData(help->pageForContext(shown->property("helpContext").toInt()))
                .contains("<h1>"));
    // topLevelWidgets returns a list of its own, so closing windows does not upset the loop. The
    // main window is left to the fixture, which owns it.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != m.window.get())
            top->close();
}

void TestUtilities::everyControlHasANameAndEveryWindowARole_data() {
    QTest::addColumn<QString>("window");
    // The main window gets a row of its own; showOverOnePerson answers this name with the
    // fixture's window. The page in the table is not needed here.
    QTest::newRow("frmMain") << "frmMain";
    for (const auto& [window, page] : bw::test::kWindowsAndHelpPages)
        QTest::newRow(window) << window;
}

// Checks one window in four passes: its role, a name for each control the Tab key reaches, access
// keys that do not clash, and names for groups of radio buttons.
void TestUtilities::everyControlHasANameAndEveryWindowARole() {
    QFETCH(QString, window);
    MainWindowFixture m;
    QWidget* shown = showOverOnePerson(m, window);
    QVERIFY(shown);
    // Announced as a window or a dialog, not as a part of one.
    const QAccessible::Role role = QAccessible::queryAccessibleInterface(shown)->role();
    QVERIFY2(role == QAccessible::Window || role == QAccessible::Dialog,
             qPrintable(QString::number(role)));
    // Every control the keyboard reaches is named, without the mnemonic "&".
    for (QWidget* control : shown->findChildren<QWidget*>()) {
        // A child can be a window of its own, such as a popup; comparing window() keeps the check
        // to controls that sit in this window.
        if (!(control->focusPolicy() & Qt::TabFocus) || control->window() != shown)
            continue;
        // The name set in the code comes first. Failing that, Qt's accessibility interface is
        // asked, which can take the name from a button's caption or from a label whose buddy the
        // control is.
        QString name = control->accessibleName();
        if (name.isEmpty())
            name = QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name);
        const QString which = control->objectName() + " " + control->metaObject()->className();
        QVERIFY2(!name.trimmed().isEmpty(), qPrintable(which));
        QVERIFY2(!name.contains(u'&'), qPrintable(which + ": " + name));
    }
    // Every button with a caption has an access key of its own in its window,
    // not one a label or the menu bar already uses.
    QStringList missing;
    QHash<QChar, QString> taken;
    // Gives the letter after the first single "&" in lower case, or nothing. "Save && E&xit"
    // becomes "Save __ E&xit" and gives x; without the replacement the doubled "&", which stands
    // for a plain one, would be taken for the mark. A lone "&" at the very end gives nothing.
    const auto accessKey = [](const QString& text) -> std::optional<QChar> {
        const QString caption = QString(text).replace("&&", "__");
        const qsizetype amp = caption.indexOf('&');
        if (amp < 0 || amp + 1 >= caption.size())
            return std::nullopt;
        return caption[amp + 1].toLower();
    };
    // Labels and menus go in first and just reserve their letters. Hidden labels are left out, as
    // their keys do not compete with anything on show.
    for (QLabel* label : shown->findChildren<QLabel*>())
        if (const auto key = accessKey(label->text()); key && label->isVisibleTo(shown))
            taken.insert(*key, label->objectName());
    // Only the titles on the bar count. The entries inside a menu use their letters while that
    // menu is open, so they may repeat those of the window.
    if (auto* bar = shown->findChild<QMenuBar*>())
        for (QAction* menu : bar->actions())
            if (const auto key = accessKey(menu->text()))
                taken.insert(*key, menu->objectName());
    for (QAbstractButton* button : shown->findChildren<QAbstractButton*>()) {
        // Tool buttons, buttons without text and buttons that belong to another window need no
        // access key.
        if (button->window() != shown || button->text().isEmpty() ||
            qobject_cast<QToolButton*>(button))
            continue;
        const std::optional<QChar> key = accessKey(button->text());
        // This comes before the visibility test, so a button hidden at the moment must have an
        // access key too.
        if (!key) {
            missing << button->objectName() + " \"" + button->text() + "\"";
            continue;
        }
        // A hidden button does not claim its letter, so two buttons of which one is shown at a
        // time may share it.
        if (!button->isVisibleTo(shown))
            continue;
        if (taken.contains(*key))
            missing << button->objectName() + " shares &" + *key + " with " + taken[*key];
        taken.insert(*key, button->objectName());
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
    // Groups of options are named.
    for (QWidget* group : shown->findChildren<QWidget*>())
        if (group->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly).size() > 1) {
            QString name = group->accessibleName();
            // The title of a group box serves as its name, so an accessible name is required of
            // other containers and of boxes without a title.
            if (auto* box = qobject_cast<QGroupBox*>(group); box && name.isEmpty())
                name = box->title();
            QVERIFY2(!name.isEmpty(), qPrintable(group->objectName()));
        }
    if (shown != m.window.get())
        shown->close();
}

void TestUtilities::windowsFitASmallScreenAndGrow_data() {
    // Borrows the rows of the accessibility test, so a window added to the shared table is
    // measured here too.
    everyControlHasANameAndEveryWindowARole_data();
}

void TestUtilities::windowsFitASmallScreenAndGrow() {
    QFETCH(QString, window);
    // As at the first start: no size or place kept from an earlier run.
    QSettings().remove("windows");
    MainWindowFixture m;
    QWidget* shown = showOverOnePerson(m, window);
    QVERIFY(shown);
    // Lets the pending layout work finish; sizes read before that could be those from before the
    // window was laid out.
    QApplication::processEvents();
    // A 1366 x 768 screen (as CTest gives this test) with a panel and a title
    // bar shows it whole, and nothing in it is squeezed below the room it
    // asks for.
    QVERIFY2(shown->screen()->size() == QSize(1366, 768), "run through CTest");
    const int panel = 32, titleBar = 30;
    const QSize size = shown->size();
    // The height left is 768 - 32 - 30 = 706 pixels; the full width of 1366 may be used.
    QVERIFY2(size.width() <= 1366 && size.height() <= 768 - panel - titleBar,
             qPrintable(QString("%1 x %2").arg(size.width()).arg(size.height())));
    QVERIFY(size.width() >= shown->minimumSizeHint().width() &&
            size.height() >= shown->minimumSizeHint().height());
    // The largest list or grid takes the room a larger window gives.
    const auto largestView = [&] {
        QAbstractScrollArea* largest = nullptr;
        for (auto* view : shown->findChildren<QAbstractScrollArea*>())
            if (view->isVisibleTo(shown) && view->window() == shown &&
                (!largest || view->width() * view->height() > largest->width() * largest->height()))
                largest = view;
        return largest;
    };
    if (QAbstractScrollArea* view = largestView()) {
        const QSize before = view->size();
        // Both sides of the window grow, and the view must gain in both, so one that stretches in
        // a single direction fails.
        shown->resize(size + QSize(300, 200));
        QApplication::processEvents();
        QVERIFY2(view->width() > before.width() && view->height() > before.height(),
                 qPrintable(view->objectName()));
        // A grid's columns reach across the room it was given.
        if (auto* grid = qobject_cast<QTableView*>(view)) {
            const QHeaderView* header = grid->horizontalHeader();
            // Users and code can move columns, so the one shown last is found by its visual place
            // and turned into the logical index the size calls expect.
            const int last = header->logicalIndex(header->count() - 1);
            // The right edge of the last column may fall short by one pixel: in a viewport 600
            // wide it must lie at 599 or beyond.
            QVERIFY2(header->sectionViewportPosition(last) + header->sectionSize(last) >=
                         grid->viewport()->width() - 1,
                     qPrintable(view->objectName()));
        }
    }
    if (shown != m.window.get())
        shown->close();
    // Cleared again so that the enlarged size from this test does not carry over to the tests that
    // follow.
    QSettings().remove("windows");
}

void TestUtilities::escAndCtrlWCloseTheOutputAndHelpWindows_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QKeySequence>("keys");
    // Two windows with two key sequences each make four rows; the row name tells which pair
    // failed.
    for (const char* window : {"frmOutput", "HelpWindow"}) {
        QTest::addRow("%s, Esc", window) << window << QKeySequence(Qt::Key_Escape);
        QTest::addRow("%s, Ctrl+W", window) << window << QKeySequence(Qt::CTRL | Qt::Key_W);
    }
}

void TestUtilities::escAndCtrlWCloseTheOutputAndHelpWindows() {
    QFETCH(QString, window);
    QFETCH(QKeySequence, keys);
    MainWindowFixture m;
    // Closing may also delete the window. The QPointer then turns null, where a plain pointer
    // would dangle in the check below.
    QPointer<QWidget> shown = showOverOnePerson(m, window);
    QVERIFY(shown);
    QApplication::setActiveWindow(shown);
    QVERIFY(QTest::qWaitForWindowActive(shown));
    QTest::keySequence(shown, keys);
    // Closing may take a few turns of the event loop, so the condition is tried again until it
    // holds or the time runs out. Hidden and deleted both count as closed.
    QTRY_VERIFY(!shown || !shown->isVisible());
}

// The recorded call keeps the help number that the input box was given. The help window is never
// shown here and serves just to turn that number into a page.
void TestUtilities::inputBoxesOpenTheirOwnHelpPages() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    HelpWindow help(m.reg.session);
    m.window->findChild<QAction*>("mnuOverdue")->trigger();
    QCOMPARE(help.pageForContext(m.reg.dialogs.calls.last().help).fileName(), "reports.html");
    m.click("cmdFind");
    QCOMPARE(help.pageForContext(m.reg.dialogs.calls.last().help).fileName(), "people.html");
}

void TestUtilities::damagedHelpGivesAClearMessage() {
    MainWindowFixture m;
    QPointer<HelpWindow> window;
    // The first opening must succeed, since it leaves the working copy of the help in the data
    // folder that is damaged next.
    QVERIFY(OpenHelp(m.reg.session, window));
    // With the first window gone, the second OpenHelp has to open the file afresh instead of going
    // on with a help engine that is already loaded.
    delete window.data();
    const QString copy =
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/help/brasswick.qhc";
    const qint64 size = QFileInfo(copy).size();
    // The content is replaced by zeros while the size stays the same, and the time is moved a day
    // ahead below. Neither size nor age then marks the copy as out of date, and the damage itself
    // has to be noticed.
    QVERIFY(bw::test::writeFileBytes(copy, QByteArray(size, '\0')));
    QFile file(copy);
    // setFileTime works on an open file, hence the open and close around it.
    file.open(QIODevice::ReadWrite);
    file.setFileTime(QDateTime::currentDateTime().addDays(1), QFileDevice::FileModificationTime);
    file.close();
    QVERIFY(!OpenHelp(m.reg.session, window));
    QVERIFY2(m.reg.dialogs.messageTexts().last().contains("damaged"),
             qPrintable(m.reg.dialogs.messageTexts().join('\n')));
    QFile::remove(copy);  // the next test gets a sound copy again
}

// Backs up to the stick while a second process has the register open, then opens the copy as a
// database and reads it. Rows from three places are compared, so a file that merely exists is not
// enough.
void TestUtilities::backupCopiesTheRegisterWhileAnotherCopyHasItOpen() {
    Backup b;
    SecondCopy other(b.reg.path(), "shared");
    QVERIFY(other.started());
    // Filled inside the callback and checked after it. Had the dialog never opened, the list would
    // be empty and the size check would fail.
    QStringList listed;
    b.backUp([&](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), "Backup the Brasswick Database");
        auto* drives = dialog.findChild<QListWidget*>("Drive1");
        for (int i = 0; i < drives->count(); ++i)
            listed << drives->item(i)->text();
        QCOMPARE(drives->currentRow(), 0);  // the removable one
        bw::test::click(&dialog, "cmdOk");
    });
    QCOMPARE(listed.size(), 2);
    // A box said what was going on while the copy was made.
    QCOMPARE(b.reg.dialogs.progressTexts,
             QStringList{"Backing up the register to " + b.stick.path() + "..."});
    // The progress box must be gone again once the backup has ended.
    QVERIFY(!b.reg.dialogs.progressShown);
    // The user is told where the copy went, and how large it is.
    const QStringList said = b.reg.dialogs.messageTexts();
    QVERIFY2(said.size() == 1 &&
                 said[0].startsWith("The register was backed up to " +
                                    b.stick.filePath("brasswick.mdb") + " (") &&
                 said[0].endsWith(" kB)."),
             qPrintable(said.join('\n')));
    auto copy = Database::openReadOnly(b.stick.filePath("brasswick.mdb"));
    // Ordering by PeopleID gives the order in which the fixture added them, not the alphabetical
    // one.
    QCOMPARE(bw::test::JoinedRows(*copy, "SELECT LastName FROM People ORDER BY PeopleID"),
             "Baker,Able");
    QCOMPARE(copy->scalar("SELECT Comments FROM People WHERE LastName = 'Able'").toString(),
             "Holds the master key");
    QCOMPARE(copy->scalar("SELECT FunctDesc FROM Functions").toString(), "Room 1");
    // After a backup the window is back at the first person by name.
    QCOMPARE(b.text("txtLastName"), "Able");
}

// A directory stands where the unfinished copy would be written, so the backup fails early. The
// backup from before must still be there, byte for byte, and the main window must go on showing
// the register.
void TestUtilities::failedBackupLeavesTheOldOneAndSaysSo() {
    Backup b;
    QVERIFY(bw::test::writeFileBytes(b.disk.filePath("brasswick.mdb"), "the old backup"));
    // Nothing can be built on this volume: the copy's own file is in the way.
    QVERIFY(
        QDir(b.disk.path())
            .mkdir(QString(".brasswick.mdb.%1.partial").arg(QCoreApplication::applicationPid())));
    b.backUp([](QDialog& dialog) {
        dialog.findChild<QListWidget*>("Drive1")->setCurrentRow(1);
        bw::test::click(&dialog, "cmdOk");
    });
    QCOMPARE(b.reg.dialogs.messageTexts(),
             QStringList{"Backup could not be Performed.  Make sure a formatted disk is in the "
                         "selected drive."});
    QCOMPARE(bw::test::readFileBytes(b.disk.filePath("brasswick.mdb")), "the old backup");
    QCOMPARE(b.text("txtLastName"), "Able");
}

void TestUtilities::backupRefusesToReplaceTheRegisterItself() {
    SKIP_ON_SERVER("a backup written over the file itself");
    // The data folder at the top of a volume, reached by the volume's own name
    // (a link here, as a mount point would be).
    Backup b;
    QTemporaryDir mounts;
    const QString volume = mounts.filePath("volume");
    // Through the link the target's path reads differently from the register's, so comparing the
    // two as text would not show that they are the same file.
    QVERIFY(QFile::link(QFileInfo(b.reg.dir()).canonicalFilePath(), volume));
    b.window->setVolumes([&] { return QList<Volume>{{"Volume (" + volume + ")", volume, false}}; });
    const QByteArray before = bw::test::readFileBytes(b.reg.path());
    b.backUp([](QDialog& dialog) {
        // Row 0 is selected by hand, since this volume is not marked removable.
        dialog.findChild<QListWidget*>("Drive1")->setCurrentRow(0);
        bw::test::click(&dialog, "cmdOk");
    });
    QCOMPARE(b.reg.dialogs.messageTexts(),
             QStringList{"The backup cannot be written to " + volume +
                         "/brasswick.mdb: that is the register in use itself. Choose another "
                         "drive."});
    QCOMPARE(bw::test::readFileBytes(b.reg.path()), before);
    // No unfinished copy may be left beside the register. The Hidden flag is needed because names
    // that begin with a dot are left out of a listing without it.
    QCOMPARE(QDir(b.reg.dir()).entryList({".brasswick*"}, QDir::Files | QDir::Hidden),
             QStringList());
    // The register is the one at work still: a new person lands in it.
    b.click("cmdAdd");
    b.type("txtLastName", "Carter");
    b.click("cmdUpdate");
    // Two people from the fixture and Carter make 3.
    QCOMPARE(b.reg.scalar("SELECT count(*) FROM People").toInt(), 3);
}

// Makes three dated backups into one folder with a limit of two, and checks that the oldest is
// dropped together with the catalogue file saved alongside it.
void TestUtilities::datedBackupsIntoAChosenFolderKeepTheNewest() {
    Backup b;
    // Placed beside the register to see that it is copied along with it.
    QVERIFY(bw::test::writeFileBytes(b.reg.dir() + "rptspec.mdb", "the catalogue"));
    QTemporaryDir chosen;
    const auto backUpDated = [&](bool choose) {
        if (choose)
            b.reg.dialogs.answerText(chosen.path());
        b.backUp([&](QDialog& dialog) {
            if (choose) {
                bw::test::click(&dialog, "cmdFolder");
                auto* places = dialog.findChild<QListWidget*>("Drive1");
                QCOMPARE(places->currentItem()->text(), "Folder (" + chosen.path() + ")");
            }
            auto* dated = dialog.findChild<QCheckBox*>("chkDated");
            // The tick is remembered from one backup to the next. A click without this test would
            // switch it off again on the second run.
            if (!dated->isChecked())
                bw::test::click(&dialog, "chkDated");
            auto* keep = dialog.findChild<QSpinBox*>("spnKeep");
            QVERIFY(keep->isEnabled());
            keep->setValue(2);
            if (!choose)
                dialog.findChild<QListWidget*>("Drive1")->setCurrentRow(1);
            bw::test::click(&dialog, "cmdOk");
        });
    };
    backUpDated(true);
    QDir folder(chosen.path());
    const QStringList first = folder.entryList({"brasswick-*.mdb"}, QDir::Files);
    QCOMPARE(first.size(), 1);
    QVERIFY2(b.reg.dialogs.messageTexts().last().startsWith("The register was backed up to " +
                                                            folder.filePath(first[0]) + " ("),
             qPrintable(b.reg.dialogs.messageTexts().last()));
    // Both files of one backup carry the same stamp, so the name of the catalogue follows from
    // that of the register by changing the first part.
    QCOMPARE(bw::test::readFileBytes(
                 folder.filePath(QString(first[0]).replace("brasswick-", "rptspec-"))),
             "the catalogue");
    backUpDated(true);
    backUpDated(true);
    // Three backups at a limit of 2 leave the second and the third. The limit holds for each kind
    // of file by itself, so two registers and two catalogues remain.
    QCOMPARE(folder.entryList({"brasswick-*.mdb"}, QDir::Files).size(), 2);
    QCOMPARE(folder.entryList({"rptspec-*.mdb"}, QDir::Files).size(), 2);
    // That the count is right does not show which copy went; this makes sure it was the oldest.
    QVERIFY(!folder.exists(first[0]));
    // One register and one catalogue were removed, yet the message says 1: it counts backups, not
    // files.
    QVERIFY2(b.reg.dialogs.messageTexts().last().endsWith(
                 " 1 older copies were removed, to keep the newest 2."),
             qPrintable(b.reg.dialogs.messageTexts().last()));
    // The choice is remembered for the next backup.
    b.backUp([&](QDialog& dialog) {
        QVERIFY(dialog.findChild<QCheckBox*>("chkDated")->isChecked());
        QCOMPARE(dialog.findChild<QSpinBox*>("spnKeep")->value(), 2);
        bw::test::click(&dialog, "cmdCancel");
    });
    QCOMPARE(b.text("txtLastName"), "Able");
}

void TestUtilities::backupNeverOffersTheSystemRootAndGoesWhereItWentLast() {
    Backup b;
    b.window->setVolumes([&] {
        return QList<Volume>{{"Root (/)", "/", false},
                             {"Disk (" + b.disk.path() + ")", b.disk.path(), false}};
    });
    // Gives the texts in the list with "> " before the selected one, so a single comparison covers
    // what is offered and what is preselected.
    const auto listed = [](QDialog& dialog) {
        auto* places = dialog.findChild<QListWidget*>("Drive1");
        QStringList texts;
        for (int i = 0; i < places->count(); ++i)
            texts << (places->item(i)->isSelected() ? "> " : "") + places->item(i)->text();
        return texts;
    };
    // Nothing chosen for the user: Ok asks for a place and waits.
    b.backUp([&](QDialog& dialog) {
        QCOMPARE(dialog.findChild<QLabel*>("Label1")->text(),
                 "Select the drive or folder to which the database should be copied.");
        // The root is missing from the list, and no "> " stands before the disk: a fixed disk is
        // not chosen for the user the first time.
        QCOMPARE(listed(dialog), QStringList{"Disk (" + b.disk.path() + ")"});
        bw::test::click(&dialog, "cmdOk");
        QCOMPARE(b.reg.dialogs.messageTexts().last(), "Choose the drive or folder for the backup.");
        // The dialog has to stay open after the refusal, since the callback goes on to choose a
        // place in the same dialog.
        QVERIFY(dialog.isVisible());
        dialog.findChild<QListWidget*>("Drive1")->setCurrentRow(0);
        bw::test::click(&dialog, "cmdOk");
    });
    QVERIFY(QFile::exists(b.disk.filePath("brasswick.mdb")));
    // The next backup starts where this one went; a folder chosen is kept too.
    QTemporaryDir chosen;
    b.reg.dialogs.answerText(chosen.path());
    b.backUp([&](QDialog& dialog) {
        QCOMPARE(listed(dialog), QStringList{"> Disk (" + b.disk.path() + ")"});
        bw::test::click(&dialog, "cmdFolder");
        // Ok follows directly, without selecting a row, so the folder just chosen must have become
        // the current entry.
        bw::test::click(&dialog, "cmdOk");
    });
    QVERIFY(QFile::exists(QDir(chosen.path()).filePath("brasswick.mdb")));
    b.backUp([&](QDialog& dialog) {
        // The list stands in parentheses because the macro would otherwise split its arguments at
        // the comma between the braces.
        QCOMPARE(listed(dialog),
                 (QStringList{"Disk (" + b.disk.path() + ")", "> Folder (" + chosen.path() + ")"}));
        // The top of the system disk is refused as a folder too.
        b.reg.dialogs.answerText("/");
        bw::test::click(&dialog, "cmdFolder");
        QCOMPARE(b.reg.dialogs.messageTexts().last(),
                 "A backup cannot go into the top folder of the system disk. Choose another "
                 "drive or folder.");
        // Still the disk and the folder from before: the refused folder was not added.
        QCOMPARE(dialog.findChild<QListWidget*>("Drive1")->count(), 2);
        bw::test::click(&dialog, "cmdCancel");
    });
}

void TestUtilities::cancelledBackupStillShowsTheFirstPerson() {
    Backup b;
    // Moves off the first person, so that the return to Able after the cancel can be seen at all.
    b.click("cmdNext");
    QCOMPARE(b.text("txtLastName"), "Baker");
    b.backUp([](QDialog& dialog) { bw::test::click(&dialog, "cmdCancel"); });
    QCOMPARE(b.text("txtLastName"), "Able");
    QVERIFY(QDir(b.stick.path()).isEmpty());
    QVERIFY(b.reg.session.database()->isOpen());
}

void TestUtilities::aboutBoxAndTutorial() {
    MainWindowFixture m;
    m.start();
    // The checks run inside the callback, while the box exists; its labels could not be looked up
    // after it has closed.
    m.reg.dialogs.onModal([&](QDialog& about) {
        QCOMPARE(about.windowTitle(), "About The Brasswick Program");
        QCOMPARE(about.findChild<QLabel*>("Label1")->text(), "The Brasswick Program");
        QCOMPARE(about.findChild<QLabel*>("Label2")->text(), QString("Version ") + kVersion);
        // The program's picture, drawn and not blank, as every window's icon.
        const QImage picture = about.findChild<QLabel*>("Picture1")->pixmap().toImage();
        QCOMPARE(picture.size(), QSize(64, 64));
        // A point at the top centre of the picture must not be transparent; an empty picture of
        // the right size would fail here.
        QVERIFY(picture.pixelColor(32, 4).alpha() > 0);
        // Equal cache keys mean the very same icon as the main window's, not one that merely looks
        // like it.
        QCOMPARE(about.windowIcon().cacheKey(), m.window->windowIcon().cacheKey());
        QVERIFY(!about.windowIcon().pixmap(32, 32).isNull());
        // The signal is sent by hand in place of a mouse click on the link. The address ends up in
        // dialogs.opened and no browser starts.
        emit about.findChild<QLabel*>("Label8")->linkActivated(kWebsite);
        bw::test::click(&about, "cmdOk");
    });
    m.window->findChild<QAction*>("mnuAbout")->trigger();
    QCOMPARE(m.reg.dialogs.opened, QList<QUrl>{QUrl(kWebsite)});

    // The shipped tutorial, or the data folder's own copy when there is one.
    m.window->findChild<QAction*>("mnuTutorial")->trigger();
    QVERIFY(m.reg.dialogs.opened.last().isLocalFile());
    QVERIFY(m.reg.dialogs.opened.last().toLocalFile().endsWith("/tutorial/tutorial.htm"));
    QVERIFY(QFileInfo::exists(m.reg.dialogs.opened.last().toLocalFile()));
    // With a tutorial of its own in the data folder, the same menu entry must open that one from
    // now on, without a restart.
    QDir(m.reg.dir()).mkdir("tutorial");
    QVERIFY(bw::test::writeFileBytes(m.reg.dir() + "tutorial/tutorial.htm", "<html></html>"));
    m.window->findChild<QAction*>("mnuTutorial")->trigger();
    QCOMPARE(m.reg.dialogs.opened.last(),
             QUrl::fromLocalFile(m.reg.dir() + "tutorial/tutorial.htm"));
}

// Searches the tutorial and two help pages for the words of the program's tasks. A task renamed in
// the program and in its texts has to be renamed in these lists too.
void TestUtilities::tutorialAndHelpCoverWhatTheProgramDoes() {
    MainWindowFixture m;
    m.start();
    m.window->findChild<QAction*>("mnuTutorial")->trigger();
    const QString tutorial =
        QString::fromUtf8(bw::test::readFileBytes(m.reg.dialogs.opened.last().toLocalFile()));
    // As a browser shows it: no doubled ampersands, nothing about the build
    // tree, and every task the menus offer.
    QTextDocument shown;
    shown.setHtml(tutorial);
    const QString text = shown.toPlainText();
    QVERIFY(!text.contains("&&"));
    QVERIFY(!text.contains("run.sh"));
    for (const char* task :
         {"New Register", "Return All Keys of This Person", "Mark a Key Lost or Stolen",
          "Print receipt", "Keys Out Too Long", "File > Import", "File > Export", "Backup",
          "Search People", "Held Now By", "untick", "Keep dated copies", "status bar",
          "History of This Person", "Copies Cut", "Opens Everything That These Open",
          "Print Key Tags", "Lost Key Impact"})
        QVERIFY2(text.contains(task), task);

    HelpWindow help(m.reg.session);
    // One document serves both pages, as setHtml replaces whatever it held before.
    QTextDocument page;
    page.setHtml(QString::fromUtf8(help.engine()->fileData(help.pageForContext(55))));
    for (const char* part : {"Fields", "Criteria", "Sorting", "Options and output", "An example",
                             "Held Now (Yes or No)"})
        QVERIFY2(page.toPlainText().contains(part), part);
    page.setHtml(QString::fromUtf8(help.engine()->fileData(help.pageForContext(38))));
    QVERIFY(!page.toPlainText().contains("network folder"));
}

// Supplies main() with a QApplication. The include below it is needed because a class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestUtilities)
#include "tst_Utilities.moc"

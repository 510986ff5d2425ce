/*
 * Works the main window as a user would: a test seeds a register, starts the window, clicks and
 * types by control name, and then compares what the window shows with what SQL finds stored.
 * Dialogs are played by the fixture, which records them and replies from answers or hooks set
 * beforehand, so these must be in place before the click that raises the dialog. Other desks are
 * imitated by plain SQL behind the window's back or, where locks matter, by a second process-like
 * copy of the program holding the register. The helpers turn the grid, the name and the button
 * state into strings that can be compared at a glance.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "HeadingGrid.h"
#include "TestServer.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::MainWindowFixture;

namespace {

// Gives the first four columns, joined with a bar, for each row under the headings. Due Back and
// Copy No. are columns 4 and 5, so tests that care about them read the cells themselves.
QStringList gridRows(const MainWindowFixture& m) {
    auto* grid = m.get<HeadingGrid>("Grid1");
    QStringList rows;
    // Row 0 holds the headings and is included in Rows(), so the data runs from 1 to Rows() - 1.
    for (int r = 1; r < grid->Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << grid->cellText(r, c);
        rows << cells.join('|');
    }
    return rows;
}

// With both boxes empty this gives a single blank, not an empty string.
QString shownName(const MainWindowFixture& m) {
    return m.text("txtFirstName") + " " + m.text("txtLastName");
}

// Which of the four states the buttons show.
QString state(const MainWindowFixture& m) {
    // cmdUpdate is shown while a person is being typed or changed. cmdAdd stays beside it just
    // when adding, and when cmdUpdate is hidden, the name box being enabled tells a register with
    // people from an empty one.
    if (m.shown("cmdUpdate"))
        return m.shown("cmdAdd") ? "adding" : "editing";
    return m.enabled("txtFirstName") ? "browsing" : "empty";
}

const QStringList kBrowseButtons{"cmdFirst", "cmdPrevious", "cmdNext", "cmdLast",
                                 "cmdAdd",   "cmdDelete",   "cmdFind"};

}  // namespace

class TestPersonBrowser : public QObject {
    Q_OBJECT
  private slots:
    void theCopyNumberStampedOnAKeyIsKeptWithItsIssue();
    void damageMetWhileAPersonIsDrawnIsRepairedAndThePersonDrawnAgain();
    void firstPersonAddedToAnEmptyRegister();
    void addNewThenCancelShowsThePersonShownBefore();
    void enterInTheLastNameSavesTheNewPerson();
    void editingAndUpdating();
    void updateWithoutANameIsRefused();
    void gridShowsEveryAssignmentWithItsFunctions();
    void gridShowsWhenKeysAreDueBackAndMarksTheLateOnes();
    void anEmailAddressIsKeptWithThePerson();
    void navigationStopsAtEitherEnd();
    void findMatchesTheStartOfTheLastName_data();
    void findMatchesTheStartOfTheLastName();
    void deletingAPersonTakesTheirAssignmentsToo();
    void deletionIsWholeOrNothing();
    void deletingTheOnlyPersonLeavesTheEmptyState();
    void textIsStoredAndShownBackAsTyped();
    void deletionNoteIsAppendedToTheComments();
    void leaverReturnsEveryKeyOnOneDay();
    void lostOrStolenKeyIsNoLongerHeld();
    void personDeletedByAnotherCopy();
    void personChangedByAnotherCopyWhileEditing();
    void tabbingThroughIsNotEditing();
    void gridCellsHoldTheirOwnText();
    void namesFollowTheUsersLanguage();
    void namesAreCutBetweenCharacters();
    void aCommitRefusedByAReaderIsRetriedWhole();
    void searchFindsAnyoneByANameOrAKeyTheyHold();
    void namesakesAreToldApartInTheSearchList();
    void aLeaverMayNotHandBackEveryKey();
};

void TestPersonBrowser::firstPersonAddedToAnEmptyRegister() {
    MainWindowFixture m;
    m.start();
    QCOMPARE(state(m), "empty");
    QVERIFY(m.enabled("cmdAdd"));
    m.click("cmdAdd");
    QCOMPARE(state(m), "adding");
    // The same button has two jobs, and its caption tells them apart: while adding, it saves the
    // person typed and starts another.
    QCOMPARE(m.get<QPushButton>("cmdAdd")->text(), "&Add Another");
    m.type("txtFirstName", "Ann");
    m.type("txtLastName", "Able");
    m.click("cmdAdd");
    QCOMPARE(m.text("txtFirstName"), QString());  // cleared for the next person
    QCOMPARE(state(m), "adding");
    // The first person gets ID 1, so the counter must stand at 2 afterwards.
    QCOMPARE(m.reg.scalar("SELECT PeopleID || LastName || FirstName FROM People").toString(),
             "1AbleAnn");
    QCOMPARE(m.reg.scalar("SELECT NextPeopleID FROM Settings").toInt(), 2);
    // Cancel drops the blank second person. Ann was saved by the click before it and must stay.
    m.click("cmdCancel");
    QCOMPARE(shownName(m), "Ann Able");
    QCOMPARE(state(m), "browsing");
    QCOMPARE(m.get<QPushButton>("cmdAdd")->text(), "&Add New");
    for (const QString& button : kBrowseButtons)
        QVERIFY2(m.shown(button) && m.enabled(button), qPrintable(button));
}

void TestPersonBrowser::addNewThenCancelShowsThePersonShownBefore() {
    MainWindowFixture m;
    // Seeded out of order on purpose: the window shows Able, Baker, Carter, so one Next from the
    // start reaches Bea.
    m.reg.addPerson("Carter", "Cy");
    m.reg.addPerson("Able", "Ann");
    m.reg.addPerson("Baker", "Bea");
    m.start();
    m.click("cmdNext");
    QCOMPARE(shownName(m), "Bea Baker");
    m.click("cmdAdd");
    // Cancel must go back to the person shown before Add New, not to the first or the last one.
    m.click("cmdCancel");
    QCOMPARE(shownName(m), "Bea Baker");
    QCOMPARE(state(m), "browsing");
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 3);
    // Gone from another desk meanwhile: the last person, where Add New went.
    m.click("cmdAdd");
    // Removed by SQL while the new person is being typed, so there is no Bea for Cancel to go back
    // to.
    m.reg.db().execute("DELETE FROM People WHERE LastName = 'Baker'");
    m.click("cmdCancel");
    QCOMPARE(shownName(m), "Cy Carter");
}

void TestPersonBrowser::enterInTheLastNameSavesTheNewPerson() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    // The window must be active for focusWidget() to report anything, and the focus is checked at
    // the end.
    m.showActive();
    m.click("cmdAdd");
    m.type("txtFirstName", "Zed");
    m.type("txtLastName", "Zulu");
    // Enter saves just as Update does, and it must also leave the adding state instead of starting
    // another person.
    QTest::keyClick(m.get<QWidget>("txtLastName"), Qt::Key_Return);
    QCOMPARE(state(m), "browsing");
    QCOMPARE(shownName(m), "Zed Zulu");
    QCOMPARE(QApplication::focusWidget(), m.get<QWidget>("cmdAddKey"));
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 2);
}

void TestPersonBrowser::editingAndUpdating() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann", "Old note");
    m.reg.addPerson("Baker", "Bea");
    m.start();
    QCOMPARE(state(m), "browsing");  // filling the boxes is no edit
    // Changing the text of a box is enough to start an edit; there is no button for it.
    m.type("txtComments", "New note");
    QCOMPARE(state(m), "editing");
    // While a change is pending, moving to another person and working on keys are closed off, so
    // the typed text cannot end up with a different person.
    QVERIFY(!m.shown("cmdAdd"));
    QVERIFY(!m.shown("cmdNext"));
    QVERIFY(!m.enabled("cmdAddKey"));
    m.type("txtLastName", "Aardvark");
    m.click("cmdUpdate");
    QCOMPARE(state(m), "browsing");
    QCOMPARE(shownName(m), "Ann Aardvark");
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People WHERE LastName = 'Aardvark'").toString(),
             "New note");
    m.type("txtFirstName", "Changed");
    // Cancel reads the stored person back into the boxes, and the typed name must not have reached
    // the table.
    m.click("cmdCancel");
    QCOMPARE(shownName(m), "Ann Aardvark");
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People WHERE FirstName = 'Changed'").toInt(), 0);
}

void TestPersonBrowser::updateWithoutANameIsRefused() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    // Either name alone would do, so both boxes are emptied to bring about the refusal.
    m.type("txtFirstName", "");
    m.type("txtLastName", "");
    m.click("cmdUpdate");
    const auto shown = m.reg.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "Missing Name");
    QCOMPARE(shown[0].text, "You must enter a first or last name, or click Cancel");
    // The refusal leaves the edit open, so the user can type a name or cancel, and the stored name
    // is untouched.
    QCOMPARE(state(m), "editing");
    QCOMPARE(m.reg.scalar("SELECT LastName FROM People").toString(), "Able");
}

void TestPersonBrowser::gridShowsEveryAssignmentWithItsFunctions() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    const qint64 bea = m.reg.addPerson("Baker", "Bea");
    m.reg.addKey("B-2", {"Room 2", "Main entrance", "Boiler room"});
    m.reg.addKey("A-1");
    m.reg.addKey("C-3", {"Store"});
    // Ann has had B-2 twice, once returned and once still out. These are two assignments, and the
    // grid must show both and not merge them by key code.
    m.reg.assign(ann, "B-2", QDate(2024, 3, 15), QDate(2024, 4, 1));
    m.reg.assign(ann, "B-2", QDate(2024, 5, 2));
    // An assignment may lack its day of issue; the cell is then blank.
    m.reg.assign(ann, "A-1", QVariant());
    m.reg.assign(bea, "C-3", QDate(2023, 12, 31));
    m.start();
    // A key takes one row per function it opens. The first row carries the key code and the dates,
    // the others the function alone, so B-2 with three functions fills three rows for each of its
    // two assignments. A key without functions still gets its one row.
    QCOMPARE(gridRows(m), QStringList({"A-1|||", "B-2|Room 2|3/15/2024|4/1/2024",
                                       "|Main entrance||", "|Boiler room||", "B-2|Room 2|5/2/2024|",
                                       "|Main entrance||", "|Boiler room||"}));
    m.click("cmdNext");
    QCOMPARE(gridRows(m), QStringList({"C-3|Store|12/31/2023|"}));
    m.click("cmdAdd");
    m.type("txtLastName", "Cole");
    m.click("cmdUpdate");
    QCOMPARE(gridRows(m), QStringList({"|||"}));  // no assignments: one empty row
}

void TestPersonBrowser::gridShowsWhenKeysAreDueBackAndMarksTheLateOnes() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    // The window counts from the real date, so the loans are dated relative to today.
    const QDate today = QDate::currentDate();
    struct Loan {
        const char* key;
        int dueInDays;
        bool back;
        const char* expected;  // the due cell and its tooltip
    };
    // In the expected text, %1 is the due date as shown and the rest is the tooltip. K-2 and K-3
    // are the two ends of the seven-day range and K-4 is one day past it. K-5 has no %1, so its
    // cell must be blank.
    const Loan loans[] = {
        {"K-1", -3, false, "%1 Overdue"},
        {"K-2", 0, false, "%1 Due back within 7 days"},
        {"K-3", 7, false, "%1 Due back within 7 days"},
        {"K-4", 8, false, "%1 "},
        {"K-5", -3, true, " "},     // back: its due date no longer matters
        {"K-6", -3, false, "%1 "},  // lost: no longer the holder's to bring back
    };
    // Formats the expected dates in the US style, month first, which is how the grid shows them in
    // these tests.
    RegionalDates us(QLocale(QLocale::English, QLocale::UnitedStates));
    QStringList expected;
    for (const Loan& loan : loans) {
        m.reg.addKey(loan.key);
        // The ID returned here ties the due date to this loan. A loan that is back is given today
        // as its day of return.
        const qint64 id = m.reg.assign(ann, loan.key, today.addDays(-30),
                                       loan.back ? QVariant(today) : QVariant());
        m.reg.db().execute("INSERT INTO DueDates (PeopKeysID, DueDate) VALUES (?, ?)",
                           {id, today.addDays(loan.dueInDays)});
        expected << QString(loan.expected).arg(us.shortDate(today.addDays(loan.dueInDays)));
    }
    m.reg.db().execute(
        "INSERT INTO LostKeys (PeopKeysID, Kind) SELECT PeopKeysID, 'Lost' FROM PeoplesKeys "
        "WHERE KeyID = 'K-6'");
    m.start();
    auto* grid = m.get<HeadingGrid>("Grid1");
    QCOMPARE(grid->cellText(0, 4), "Due Back");
    QStringList shown;
    // The two ways into the grid count differently: cellText takes the heading as row 0, while
    // item starts at the first data row. Row r of one is therefore row r - 1 of the other.
    for (int r = 1; r < grid->Rows(); ++r)
        shown << grid->cellText(r, 4) + " " + grid->item(r - 1, 4)->toolTip();
    QCOMPARE(shown, expected);
    // K-1 is overdue and in bold. K-4, due in eight days, is in the ordinary font, so bold marks
    // the late loan and not the column.
    QVERIFY(grid->item(0, 4)->font().bold());
    QVERIFY(!grid->item(3, 4)->font().bold());
}

void TestPersonBrowser::anEmailAddressIsKeptWithThePerson() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.start();
    const QString stored = "SELECT PeopleID || ' ' || Email FROM Contacts ORDER BY PeopleID";
    // There is no dot after the @, which is what gets this address refused.
    m.type("txtEmail", "ann.able@example");
    QCOMPARE(state(m), "editing");
    m.click("cmdUpdate");
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"'ann.able@example' is not an e-mail address. Give one such as "
                         "ann.able@example.org, or leave the box empty."});
    QCOMPARE(state(m), "editing");  // what was typed stays for another try
    QCOMPARE(m.reg.joined(stored), "");
    // The blanks at either end are trimmed before the address is checked and stored, as the
    // comparisons below show.
    m.type("txtEmail", " ann.able@example.org ");
    m.click("cmdUpdate");
    QCOMPARE(state(m), "browsing");
    QCOMPARE(m.reg.joined(stored), QString("%1 ann.able@example.org").arg(ann));
    QCOMPARE(m.text("txtEmail"), "ann.able@example.org");

    // A new person with an address; then an address taken away.
    m.click("cmdAdd");
    m.type("txtLastName", "Baker");
    m.type("txtEmail", "bo@example.org");
    m.click("cmdUpdate");
    const qint64 bo =
        m.reg.scalar("SELECT PeopleID FROM People WHERE LastName = 'Baker'").toLongLong();
    // The addresses live in Contacts, apart from People, so the row for the new person must carry
    // the ID she was given in the same save.
    QCOMPARE(m.reg.joined(stored),
             QString("%1 ann.able@example.org,%2 bo@example.org").arg(ann).arg(bo));
    m.click("cmdFirst");
    QCOMPARE(m.text("txtEmail"), "ann.able@example.org");
    m.type("txtEmail", "");
    // Saving an emptied box deletes the row in Contacts instead of leaving an empty address there.
    m.click("cmdUpdate");
    QCOMPARE(m.reg.joined(stored), QString("%1 bo@example.org").arg(bo));
    // The three entries are Ann's address added, Baker's added and Ann's removed. The refused
    // attempt leaves none.
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM History WHERE Subject = 'e-mail address'").toInt(),
             3);
}

void TestPersonBrowser::navigationStopsAtEitherEnd() {
    MainWindowFixture m;
    m.reg.addPerson("Baker", "Bea");
    m.reg.addPerson("Able", "Ann");
    m.reg.addPerson("Cole", "Cy");
    m.start();
    // The window opens on the first person, so Previous has nowhere to go and must stay without a
    // message.
    m.click("cmdPrevious");
    QCOMPARE(shownName(m), "Ann Able");
    m.click("cmdLast");
    QCOMPARE(shownName(m), "Cy Cole");
    m.click("cmdNext");
    QCOMPARE(shownName(m), "Cy Cole");
    m.click("cmdPrevious");
    QCOMPARE(shownName(m), "Bea Baker");
    m.click("cmdFirst");
    QCOMPARE(shownName(m), "Ann Able");
    QVERIFY(m.reg.dialogs.calls.isEmpty());
}

void TestPersonBrowser::findMatchesTheStartOfTheLastName_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found");  // empty: "No Records Match"
    QTest::newRow("lower-case prefix") << "bak"
                                       << "Bea Baker";
    QTest::newRow("whole name") << "Baker"
                                << "Bea Baker";
    // The quote is dropped from what was typed, so Ba"k searches for "Bak".
    QTest::newRow("double quote ignored") << "Ba\"k"
                                          << "Bea Baker";
    QTest::newRow("percent is a percent") << "100%"
                                          << "Al 100% Sure";
    // A last name holding a percent sign exists, but none begins with one. Taken as a wildcard,
    // the sign would match every last name.
    QTest::newRow("percent matches nothing else") << "%"
                                                  << "";
    // OxNeil is in the register too, and a search that took the underscore for "one character"
    // could stop there.
    QTest::newRow("underscore is an underscore") << "O_"
                                                 << "Oz O_Neil";
    QTest::newRow("star is a star") << "St*"
                                    << "Sid St*r";
    QTest::newRow("accented letters ignore case") << "érd"
                                                  << "Éva Érdi";
    QTest::newRow("not found") << "Xavier"
                               << "";
    // Every last name starts with nothing, so the first one in order is found. Nobody has a null
    // last name and is passed over.
    QTest::newRow("empty: first with a last name") << ""
                                                   << "Al 100% Sure";
}

void TestPersonBrowser::findMatchesTheStartOfTheLastName() {
    QFETCH(QString, typed);
    QFETCH(QString, found);
    MainWindowFixture m;
    m.reg.addPerson(QString(), "Nobody");
    m.reg.addPerson("Baker", "Bea");
    m.reg.addPerson("100% Sure", "Al");
    m.reg.addPerson("O_Neil", "Oz");
    m.reg.addPerson("OxNeil", "Ox");
    m.reg.addPerson("St*r", "Sid");
    m.reg.addPerson("Érdi", "Éva");
    // Makes the last name a real NULL, whatever the fixture stored for the empty string above.
    m.reg.db().execute("UPDATE People SET LastName = NULL WHERE FirstName = 'Nobody'");
    m.start();
    // Starting from the last person shows that Find looks through all the records, not just from
    // the current one onward.
    m.click("cmdLast");
    const QString before = shownName(m);
    // Queued before the click, because the click does not return until the input box has been
    // answered.
    m.reg.dialogs.answerText(typed);
    m.click("cmdFind");
    const auto calls = m.reg.dialogs.calls;
    QCOMPARE(calls[0].kind, "input");
    QCOMPARE(calls[0].title, "Find Person");
    QCOMPARE(calls[0].text, "Enter the last name of the person to find:");
    if (found.isEmpty()) {
        // The input box and then the message. When someone is found, the input box is the one
        // dialog.
        QCOMPARE(calls.size(), 2);
        QCOMPARE(calls[1].title, "No Records Match");
        QCOMPARE(calls[1].text, "That last name was not found.");
        QCOMPARE(shownName(m), before);
    } else {
        QCOMPARE(calls.size(), 1);
        QCOMPARE(shownName(m), found);
    }
}

void TestPersonBrowser::deletingAPersonTakesTheirAssignmentsToo() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    const qint64 bea = m.reg.addPerson("Baker", "Bea");
    m.reg.addPerson("Cole", "Cy");
    m.reg.addKey("K-1");
    m.reg.assign(ann, "K-1", QDate(2024, 1, 1));
    // Bea has the same key as Ann, so the deletion must pick its rows by person and not by key
    // code.
    m.reg.assign(bea, "K-1", QDate(2024, 1, 2));
    m.reg.assign(bea, "K-1", QDate(2024, 1, 3));
    m.start();
    m.click("cmdNext");
    // Answering No must leave all three people; the same click with Yes then does the work.
    m.reg.dialogs.answer(MsgResult::No);
    m.click("cmdDelete");
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 3);
    m.reg.dialogs.answer(MsgResult::Yes);
    m.click("cmdDelete");
    const auto ask = m.reg.dialogs.messages().last();
    QCOMPARE(ask.title, "Delete Person");
    QCOMPARE(ask.text,
             "Are you sure that you want to delete this person and all of their key "
             "assignments?");
    QCOMPARE(ask.buttons, MsgButtons::YesNo);
    QCOMPARE(ask.icon, MsgIcon::Question);
    QCOMPARE(shownName(m), "Cy Cole");  // the next person
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 2);
    // One row remains, and it is Ann's.
    QCOMPARE(m.reg.joined("SELECT PeopleID FROM PeoplesKeys"), QString::number(ann));
    m.reg.dialogs.answer(MsgResult::Yes);
    m.click("cmdDelete");
    // Cy was the last in order, so there is no next person to show and the window falls back to
    // the one before.
    QCOMPARE(shownName(m), "Ann Able");  // past the end: the previous person
}

void TestPersonBrowser::deletionIsWholeOrNothing() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.reg.addKey("K-1");
    m.reg.assign(ann, "K-1", QDate(2024, 1, 1));
    m.reg.assign(ann, "K-1", QDate(2024, 2, 1));
    m.start();
    // Another copy holds the register while the user gives up at the prompt.
    bw::test::SecondCopy writer(m.reg.path(), "write");
    // Without a lock really held, the deletion would simply succeed and the test would be about
    // something else.
    QVERIFY(writer.started());
    m.reg.dialogs.answer(MsgResult::Yes);  // delete this person?
    m.reg.dialogs.answer(MsgResult::No);   // try the locked record again?
    // The click uses up both answers in the order they were queued: first the confirmation, then
    // the offer to retry the locked record.
    m.click("cmdDelete");
    QCOMPARE(m.reg.dialogs.messages().last().title, "Locked Record");
    // Giving up on a locked record ends the program. The fixture counts that instead of quitting,
    // so the test can go on to look at the register.
    QCOMPARE(m.reg.programEnds, 1);
    // The other copy lets go before the counts are read. Person and assignments must both be
    // there, since a deletion cut short may not leave one without the other.
    writer.release();
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 1);
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 2);
}

void TestPersonBrowser::deletingTheOnlyPersonLeavesTheEmptyState() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    m.reg.dialogs.answer(MsgResult::Yes);
    m.click("cmdDelete");
    QCOMPARE(state(m), "empty");
    QCOMPARE(shownName(m), " ");
    QVERIFY(m.enabled("cmdAdd") && m.shown("cmdAdd"));
    QVERIFY(!m.enabled("cmdAddKey"));
    m.click("cmdAdd");
    // There is no earlier person to go back to, so Cancel from adding must end in the empty state
    // and not in browsing.
    m.click("cmdCancel");
    QCOMPARE(state(m), "empty");
}

void TestPersonBrowser::textIsStoredAndShownBackAsTyped() {
    MainWindowFixture m;
    m.start();
    m.click("cmdAdd");
    // Quotes that could end an SQL string, a tag that could be drawn as markup, and the wildcards
    // of a search: all of it must come back character for character.
    const QString name = "O'Brien \"Bud\" <b>%_*";
    m.type("txtFirstName", QString(10000, 'x'));  // a long paste is cut to 40
    m.type("txtLastName", name);
    auto* comments = m.get<QPlainTextEdit>("txtComments");
    comments->setFocus();
    QTest::keyClicks(comments, "first line");
    // Return in the comments box starts a new line. It must not save the person as Enter in the
    // last name does.
    QTest::keyClick(comments, Qt::Key_Return);
    QTest::keyClicks(comments, "<script>alert(1)</script> 100%");
    m.click("cmdUpdate");
    QCOMPARE(m.text("txtFirstName"), QString(40, 'x'));
    QCOMPARE(m.text("txtLastName"), name);
    // The box uses \n between lines while the table holds \r\n, so the text is converted on the
    // way out and back again on the way in.
    QCOMPARE(m.text("txtComments"), "first line\n<script>alert(1)</script> 100%");
    QCOMPARE(m.reg.scalar("SELECT LastName FROM People").toString(), name);
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(),
             "first line\r\n<script>alert(1)</script> 100%");

    // Comments have no 40-character limit. The text is made of accented letters, which take two
    // bytes each in UTF-8, and length() counts characters, so 10000 means that nothing was cut.
    const QString pasted(10000, QChar(0x00e9));
    m.get<QPlainTextEdit>("txtComments")->setPlainText(pasted);
    m.click("cmdUpdate");
    QCOMPARE(m.reg.scalar("SELECT length(Comments) FROM People").toInt(), 10000);
    QCOMPARE(m.text("txtComments"), pasted);
}

void TestPersonBrowser::deletionNoteIsAppendedToTheComments() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann", "Holds two keys.");
    m.reg.addKey("K-1");
    m.reg.addKey("K-2");
    m.reg.assign(ann, "K-1", QDate(2024, 3, 15));
    m.reg.assign(ann, "K-2", QVariant());
    m.start();
    // The note carries the date in the user's own format, so the expected text is made with the
    // session's formatter.
    const QString today = m.reg.session.dates().shortDate(QDate::currentDate());

    // The hook runs while the dialog is open, and it has to be set first because the click comes
    // back only when the dialog has closed.
    m.reg.dialogs.onModal([](QDialog& dialog) { bw::test::click(&dialog, "cmdCancel"); });
    m.click("cmdDeleteKey");
    QCOMPARE(m.text("txtComments"), "Holds two keys.");

    m.reg.dialogs.onModal([](QDialog& dialog) {
        auto* list = dialog.findChild<QListWidget*>("List1");
        // Row 0 is K-1, as the note below confirms.
        list->setCurrentRow(0);
        bw::test::click(&dialog, "cmdOk");
    });
    m.click("cmdDeleteKey");
    // The note names the key, its day of issue and the day of deletion. It goes on a line of its
    // own after the existing comment.
    const QString note = "Key K-1  Issued: 3/15/2024  Deleted: " + today;
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Holds two keys.\r\n" + note);
    QCOMPARE(m.text("txtComments"), "Holds two keys.\n" + note);
    QCOMPARE(gridRows(m), QStringList({"K-2|||"}));

    // Deleted with the note box cleared: nothing more is appended.
    m.reg.dialogs.onModal([](QDialog& dialog) {
        // K-1 is gone from the list by now, so row 0 is K-2.
        dialog.findChild<QListWidget*>("List1")->setCurrentRow(0);
        dialog.findChild<QCheckBox*>("Check1")->setChecked(false);
        bw::test::click(&dialog, "cmdOk");
    });
    m.click("cmdDeleteKey");
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Holds two keys.\r\n" + note);
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);
}

void TestPersonBrowser::theCopyNumberStampedOnAKeyIsKeptWithItsIssue() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    const qint64 bo = m.reg.addPerson("Baker", "Bo");
    m.reg.addKey("K-1");
    // Bo has had K-1 twice: copy 7, which is back, and copy B3, which is still out. The two cases
    // below depend on that difference.
    const qint64 back = m.reg.assign(bo, "K-1", QDate(2024, 1, 5), QDate(2024, 2, 1));
    m.reg.db().execute("INSERT INTO CopyNumbers VALUES (?, '7')", {back});
    const qint64 out = m.reg.assign(bo, "K-1", QDate(2024, 3, 1));
    m.reg.db().execute("INSERT INTO CopyNumbers VALUES (?, 'B3')", {out});
    m.start();
    QCOMPARE(m.text("txtLastName"), "Able");
    // Plays one visit to the issue dialog: picks the only key, types the copy number and presses
    // OK.
    const auto issue = [&](const QString& copyNo) {
        m.reg.dialogs.onModal([copyNo](QDialog& dialog) {
            dialog.findChild<QListWidget*>("List1")->setCurrentRow(0);
            bw::test::typeInto(&dialog, "txtCopyNo", copyNo);
            bw::test::click(&dialog, "cmdOk");
            // A refused number leaves the dialog open, and it must then be cancelled or the click
            // that opened it would not return. After a successful issue it is closed already.
            if (dialog.isVisible())
                bw::test::click(&dialog, "cmdCancel");
        });
        m.click("cmdAddKey");
    };
    // The copy Bo holds cannot be out twice, whatever its letter case.
    issue("b3");
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Copy No. b3 of K-1 is out already: check the number stamped on the key.");
    // The refusal comes before anything is written, so Ann must have no assignment yet.
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM PeoplesKeys WHERE PeopleID = ?", {ann}).toInt(), 0);
    // A copy back in the cabinet goes out again.
    issue("7");
    auto* grid = m.get<HeadingGrid>("Grid1");
    QCOMPARE(grid->cellText(0, 5), "Copy No.");
    QCOMPARE(grid->cellText(1, 0), "K-1");
    QCOMPARE(grid->cellText(1, 5), "7");
    // In order of assignment: Bo's returned copy, the one he still has, and Ann's. The same number
    // may stand on several assignments as long as just one of them is out.
    QCOMPARE(m.reg.joined("SELECT CopyNo FROM CopyNumbers ORDER BY PeopKeysID"), "7,B3,7");
    // Two of the three numbers were inserted by plain SQL above, yet each has its entry: the
    // history follows the table, not just the dialog.
    QCOMPARE(m.reg.joined("SELECT Action FROM History WHERE Subject = 'copy number' ORDER BY "
                          "HistoryID"),
             "set,set,set");
}

void TestPersonBrowser::leaverReturnsEveryKeyOnOneDay() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann", "Night shift.");
    for (const char* key : {"K-1", "K-2", "K-3"})
        m.reg.addKey(key);
    // K-3 and K-1 are still out, K-1 without a day of issue, and K-2 is back already. The list
    // must offer exactly the first two.
    m.reg.assign(ann, "K-3", QDate(2024, 1, 5));
    m.reg.assign(ann, "K-2", QDate(2024, 2, 1), QDate(2024, 3, 1));
    m.reg.assign(ann, "K-1", QVariant());
    m.start();
    const auto returnAll = [&] { m.window->findChild<QAction*>("mnuReturnAll")->trigger(); };
    const auto stillOut = [&] {
        return m.reg.scalar("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL").toInt();
    };

    // Cancel, and OK without a date, write nothing.
    QStringList listed;
    QString offered;
    // OK with an empty date is refused and leaves the dialog open, so Cancel can follow in the
    // same visit.
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        listed = bw::test::listTexts(&dialog, "List1");
        offered = dialog.findChild<QWidget*>("dcReturnDate")->property("currentText").toString();
        bw::test::typeInto(&dialog, "dcReturnDate", "");
        bw::test::click(&dialog, "cmdOk");
        bw::test::click(&dialog, "cmdCancel");
    });
    returnAll();
    QCOMPARE(listed, QStringList({"K-1", "K-3"}));
    // The date box starts out with today, in the user's format.
    QCOMPARE(offered, m.reg.session.dates().shortDate(QDate::currentDate()));
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"You must enter the date on which the keys were returned. Nothing has "
                         "been recorded."});
    QCOMPARE(stillOut(), 2);

    m.reg.dialogs.onModal([](QDialog& dialog) {
        bw::test::typeInto(&dialog, "dcReturnDate", "6/30/2024");
        // Tab takes the focus out of the date box before OK is pressed, as it would for a user
        // moving on.
        QTest::keyClick(dialog.findChild<QWidget*>("dcReturnDate"), Qt::Key_Tab);
        bw::test::click(&dialog, "cmdOk");
    });
    m.reg.dialogs.answer(MsgResult::Yes);  // the keys listed once more
    returnAll();
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Record these keys as returned on 6/30/2024?\n\nK-1\nK-3");
    QCOMPARE(stillOut(), 0);
    // K-2 keeps the day it really came back, 1 March; the return of the rest must not write over
    // it.
    QCOMPARE(
        m.reg.joined("SELECT KeyID || ' ' || ReturnedDate FROM PeoplesKeys ORDER BY KeyID", ", "),
        "K-1 2024-06-30, K-2 2024-03-01, K-3 2024-06-30");
    const QString note = "All keys returned on 6/30/2024";
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Night shift.\r\n" + note);
    QCOMPARE(m.text("txtComments"), "Night shift.\n" + note);
    QCOMPARE(gridRows(m),
             QStringList({"K-1|||6/30/2024", "K-2||2/1/2024|3/1/2024", "K-3||1/5/2024|6/30/2024"}));

    // Nothing left to return; and nothing while the person is being edited.
    returnAll();
    QCOMPARE(m.reg.dialogs.messageTexts().last(), "Ann Able holds no keys.");
    // A pending change blocks the return, which would otherwise add its note to a comment that is
    // being edited.
    m.type("txtFirstName", "Anne");
    returnAll();
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Save or cancel the changes to this person before working on their keys.");
}

void TestPersonBrowser::lostOrStolenKeyIsNoLongerHeld() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    for (const char* key : {"K-1", "K-2", "K-3"})
        m.reg.addKey(key);
    m.reg.assign(ann, "K-1", QDate(2024, 1, 5));
    m.reg.assign(ann, "K-2", QDate(2024, 2, 1));
    m.reg.assign(ann, "K-3", QDate(2024, 2, 1), QDate(2024, 3, 1));
    // A register file from before lost keys, held by another copy as this one
    // starts: the first mark makes the table lasting.
    if (bw::test::OnTestServer()) {
        m.start();
    } else {
        m.reg.db().execute("DROP TABLE LostKeys");
        // The other copy has the register locked for writing during start(), so the missing table
        // cannot be made lasting yet. It goes out of scope at the end of this block, before the
        // key is marked.
        bw::test::SecondCopy writer(m.reg.path(), "write");
        m.start();
    }
    const auto markLost = [&] { m.window->findChild<QAction*>("mnuLostKey")->trigger(); };

    QStringList listed;
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        listed = bw::test::listTexts(&dialog, "List1");
        // With no row selected, OK gives a message and keeps the dialog open, so the same visit
        // can go on to a proper mark.
        bw::test::click(&dialog, "cmdOk");  // nothing selected
        // The list offers the keys still held, K-1 and K-2, so row 1 is K-2.
        dialog.findChild<QListWidget*>("List1")->setCurrentRow(1);
        bw::test::click(&dialog, "optStolen");
        bw::test::typeInto(&dialog, "dcLostDate", "7/1/2024");
        QTest::keyClick(dialog.findChild<QWidget*>("dcLostDate"), Qt::Key_Tab);
        // The apostrophes and angle brackets must be stored just as typed.
        bw::test::typeInto(&dialog, "txtNote", "Bag taken; police ref 'A<12>'");
        bw::test::click(&dialog, "cmdOk");
    });
    markLost();
    QCOMPARE(listed, QStringList({"K-1", "K-2"}));
    QCOMPARE(m.reg.dialogs.messages().first().title, "Nothing Selected");
    // On the file the mark must be in the lasting table, not a session's own.
    const QString lostKeys = bw::test::OnTestServer() ? "LostKeys" : "main.LostKeys";
    // Joining on the assignment shows that the mark belongs to K-2 and that its kind, date and
    // note were saved together.
    QCOMPARE(m.reg
                 .scalar("SELECT KeyID || ' ' || Kind || ' ' || LostDate || ' ' || Note FROM " +
                         lostKeys + " JOIN PeoplesKeys USING (PeopKeysID)")
                 .toString(),
             "K-2 Stolen 2024-07-01 Bag taken; police ref 'A<12>'");
    // The fourth column normally gives the day of return; for K-2 it says Stolen instead.
    QCOMPARE(gridRows(m),
             QStringList({"K-1||1/5/2024|", "K-2||2/1/2024|Stolen", "K-3||2/1/2024|3/1/2024"}));

    // The stolen key is still out, but a leaver returns only what they hold.
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        listed = bw::test::listTexts(&dialog, "List1");
        bw::test::click(&dialog, "cmdOk");
    });
    m.reg.dialogs.answer(MsgResult::Yes);
    m.window->findChild<QAction*>("mnuReturnAll")->trigger();
    QCOMPARE(listed, QStringList({"K-1"}));
    // K-2 keeps its empty day of return, so the loss stays on record as a key that never came
    // back.
    QCOMPARE(m.reg.joined("SELECT KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL"), "K-2");
    markLost();
    // The stolen key no longer counts as held, so there is nothing left to mark as lost.
    QCOMPARE(m.reg.dialogs.messageTexts().last(), "Ann Able holds no keys.");
}

void TestPersonBrowser::personDeletedByAnotherCopy() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.reg.addPerson("Baker", "Bea");
    const qint64 cy = m.reg.addPerson("Cole", "Cy");
    m.start();
    // Another desk deletes the person on display: the key buttons notice.
    m.reg.db().execute("DELETE FROM People WHERE PeopleID = ?", {ann});
    // The window still shows Ann, so the click has to look for her in the register before it opens
    // the issue dialog.
    m.click("cmdAddKey");
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"This person has been deleted by another user of the register."});
    // After the message the window moves on to the next person and does not stay on a record that
    // is gone.
    QCOMPARE(shownName(m), "Bea Baker");
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);

    // Navigation steps over a person deleted meanwhile.
    m.reg.db().execute("DELETE FROM People WHERE PeopleID = ?", {cy});
    // Cole was the last in order, so there is no one beyond Bea and the window stays on her.
    m.click("cmdNext");
    QCOMPARE(shownName(m), "Bea Baker");

    // Deleted while being edited: what was typed is kept and can be saved anew.
    m.type("txtComments", "Typed with care");
    m.reg.db().execute("DELETE FROM People");
    // The first Update finds the record gone and says so. The second one below then stores the
    // typed text as a new person.
    m.click("cmdUpdate");
    QVERIFY(m.reg.dialogs.messageTexts().last().contains("deleted by another user"));
    QCOMPARE(m.text("txtComments"), "Typed with care");
    m.click("cmdUpdate");
    QCOMPARE(state(m), "browsing");
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Typed with care");
}

void TestPersonBrowser::personChangedByAnotherCopyWhileEditing() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    m.type("txtComments", "Mine");
    // The other change arrives after the edit has begun, so the stored record no longer matches
    // the one being edited.
    m.reg.db().execute("UPDATE People SET Comments = 'Theirs'");
    m.click("cmdUpdate");
    // The first Update must neither write over the other text nor lose what was typed here.
    QVERIFY(m.reg.dialogs.messageTexts().last().startsWith("3197  Another user changed"));
    QCOMPARE(state(m), "editing");
    QCOMPARE(m.text("txtComments"), "Mine");
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Theirs");
    m.click("cmdUpdate");  // saving again replaces their change
    QCOMPARE(state(m), "browsing");
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People").toString(), "Mine");
}

void TestPersonBrowser::tabbingThroughIsNotEditing() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    // Moving between boxes with Tab needs an active window.
    m.showActive();
    auto* last = m.get<QWidget>("txtLastName");
    last->setFocus();
    QTest::keyClick(last, Qt::Key_Tab);
    last->setFocus();
    // Tab and Backtab leave the box in both directions. Gaining and losing the focus must not
    // count as a change.
    QTest::keyClick(last, Qt::Key_Backtab);
    QCOMPARE(state(m), "browsing");
    last->setFocus();
    QTest::keyClick(last, Qt::Key_End);
    // One typed letter is a real change, which shows that the box does start an edit when its text
    // differs.
    QTest::keyClicks(last, "s");
    QCOMPARE(state(m), "editing");
}

void TestPersonBrowser::gridCellsHoldTheirOwnText() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    // A tab, a bar and a semicolon are characters that could pass for separators; here they are
    // part of one function's name and must stay in one cell.
    m.reg.addKey("K-1", {"Store\tnorth | yard; gate"});
    m.reg.assign(ann, "K-1", QDate(2024, 3, 15));
    m.start();
    QCOMPARE(gridRows(m), QStringList({"K-1|Store\tnorth | yard; gate|3/15/2024|"}));
}

void TestPersonBrowser::namesFollowTheUsersLanguage() {
    // Accented first letters among their base letters, case aside; Find folds
    // case in every alphabet.
    MainWindowFixture m;
    // The order expected below treats Ö as an O and É as an E: Örn comes before Owen because r
    // comes before w, and École after Ebert because b comes before c. The small a of adams makes
    // no difference.
    for (const QString last : {"Zeller", "Örn", "adams", "École", "Owen", "Ebert"})
        m.reg.addPerson(last, "A");
    m.start();
    QStringList order;
    // There are six people, so the sixth Next has nowhere to go and is harmless.
    for (int i = 0; i < 6; ++i) {
        order << m.text("txtLastName");
        m.click("cmdNext");
    }
    QCOMPARE(order, QStringList({"adams", "Ebert", "École", "Örn", "Owen", "Zeller"}));
    // Typed with the case reversed on both letters, so the accented one has to be folded as well.
    m.reg.dialogs.answerText("öR");
    m.click("cmdFind");
    QCOMPARE(m.text("txtLastName"), "Örn");
    m.reg.dialogs.answerText("éC");
    m.click("cmdFind");
    QCOMPARE(m.text("txtLastName"), "École");
}

void TestPersonBrowser::namesAreCutBetweenCharacters() {
    MainWindowFixture m;
    m.start();
    m.showActive();
    // Goes through the clipboard and Ctrl+V, so the box handles the text as a real paste instead
    // of having it set by the program.
    const auto paste = [&](const QString& box, const QString& text) {
        auto* target = m.get<QLineEdit>(box);
        target->setFocus();
        QApplication::clipboard()->setText(text);
        QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    };
    m.click("cmdAdd");
    // 39 letters and an emoji are 40 characters: kept whole.
    paste("txtFirstName", QString(39, 'a') + "\U0001F511");
    // 40 letters and an emoji: the emoji is cut, not half of it.
    paste("txtLastName", QString(40, 'b') + "\U0001F511");
    // A tab and a line break become blanks, and the user is told.
    m.click("cmdUpdate");
    // The emoji is one character but takes two UTF-16 units, so this name is 41 units long. A
    // limit counted in units would have cut the emoji in half.
    QCOMPARE(m.reg.scalar("SELECT FirstName FROM People").toString(),
             QString(39, 'a') + "\U0001F511");
    QCOMPARE(m.reg.scalar("SELECT LastName FROM People").toString(), QString(40, 'b'));
    // Leaves the cursor after the x, so the pasted text has to join what is there and not replace
    // it.
    m.type("txtFirstName", "x");
    paste("txtFirstName", "Ann\tMarie\nLee");
    QCOMPARE(m.text("txtFirstName"), "xAnn Marie Lee");
    QVERIFY(m.reg.dialogs.messages().last().text.startsWith("Tabs, line breaks"));
    // Characters that show nothing are dropped without a word; typing goes on
    // where the cursor stood.
    const qsizetype told = m.reg.dialogs.messages().size();
    // Puts the cursor between B and n. Of the pasted characters, the byte order mark, the
    // direction override and the zero-width space are dropped and the e stays. The r typed next
    // must land right after it, giving Bern.
    auto* lastName = m.get<QLineEdit>("txtLastName");
    lastName->setText("Bn");
    lastName->setCursorPosition(1);
    paste("txtLastName", QString::fromUtf8("\uFEFF\u202Ee\u200B"));
    QTest::keyClicks(lastName, "r");
    QCOMPARE(m.text("txtLastName"), "Bern");
    QCOMPARE(m.reg.dialogs.messages().size(), told);
}

void TestPersonBrowser::aCommitRefusedByAReaderIsRetriedWhole() {
    SKIP_ON_SERVER("a reader that holds off commits");
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    // Held by pointer so that the callback below can end the reader in the middle of the save.
    auto reader = std::make_unique<bw::test::SecondCopy>(m.reg.path(), "read");
    QVERIFY(reader->started());
    int waits = 0;
    // Takes the place of the wait between attempts. The reader goes at the second wait, so the
    // commit is refused at least twice before it can succeed, and the test need not sleep.
    m.reg.session.setRetryPause([&](int) {
        if (++waits == 2)
            reader.reset();
    });
    m.click("cmdAdd");
    m.type("txtLastName", "Baker");
    m.click("cmdUpdate");
    QVERIFY(waits >= 2);
    // Waiting out the reader is done quietly; the user is not asked anything.
    QVERIFY2(m.reg.dialogs.calls.isEmpty(), qPrintable(m.reg.dialogs.messageTexts().join('\n')));
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People WHERE LastName = 'Baker'").toInt(), 1);
    // Able took 1 and Baker 2, so the counter stands at 3. An attempt that had left part of its
    // work behind would have moved the counter further or added a second Baker.
    QCOMPARE(m.reg.scalar("SELECT NextPeopleID FROM Settings").toInt(), 3);
    QCOMPARE(m.text("txtLastName"), "Baker");
    // The new person is listed once.
    m.click("cmdFirst");
    QStringList order;
    for (int i = 0; i < 3; ++i) {
        order << m.text("txtLastName");
        m.click("cmdNext");
    }
    // The third Next stays on the last person, so Baker is read twice. A record listed twice would
    // look the same here, which is why the record count is checked as well.
    QCOMPARE(order, QStringList({"Able", "Baker", "Baker"}));
    QCOMPARE(m.window->peopleRs()->recordCount(), 2);
}

void TestPersonBrowser::namesakesAreToldApartInTheSearchList() {
    MainWindowFixture m;
    // Three people share a name when case is ignored: one has a comment, one has keys and one has
    // neither. Bea shares just the last name.
    m.reg.addPerson("Martin", "Aisha", "Night porter, east gate\nsecond line");
    const qint64 holder = m.reg.addPerson("Martin", "Aisha");
    m.reg.addPerson("MARTIN", "aisha");
    m.reg.addPerson("Martin", "Bea");
    m.reg.addKey("K-9");
    m.reg.addKey("A-2");
    m.reg.assign(holder, "K-9", QDate(2024, 1, 5));
    m.reg.assign(holder, "A-2", QDate(2024, 1, 5));
    m.start();
    m.type("txtSearch", "martin");
    const QString dash = QString::fromUtf8("  \u2013 ");
    QStringList found = bw::test::listTexts(m.window.get(), "lstFound");
    // Sorted as plain text, so the comparison does not depend on the order in which the list shows
    // namesakes.
    found.sort();
    // What follows the dash tells namesakes apart: the keys held if there are some, else the first
    // line of the comments, else the ID. Bea's full name is hers alone, so nothing is added to it.
    QCOMPARE(found, (QStringList{"MARTIN, aisha  (no keys)" + dash + "ID 3",
                                 "Martin, Aisha  (2 keys)" + dash + "A-2, K-9",
                                 "Martin, Aisha  (no keys)" + dash + "Night porter, east gate",
                                 "Martin, Bea  (no keys)"}));
}

void TestPersonBrowser::searchFindsAnyoneByANameOrAKeyTheyHold() {
    MainWindowFixture m;
    const qint64 bo = m.reg.addPerson("Baker", "Bo");
    const qint64 max = m.reg.addPerson("Müller", "Max");
    m.reg.addPerson("Mullins", "Ann");
    m.reg.addPerson("Able", "Ann");
    m.reg.addKey("A-1");
    m.reg.addKey("B-2");
    m.reg.assign(bo, "A-1", QDate(2024, 1, 5));
    m.reg.assign(bo, "B-2", QDate(2024, 1, 5));
    // Max has brought B-2 back, so he must be listed with no keys.
    m.reg.assign(max, "B-2", QDate(2024, 1, 5), QDate(2024, 2, 1));
    m.start();
    m.showActive();
    auto* box = m.get<QLineEdit>("txtSearch");
    QCOMPARE(box->accessibleName(), "Search People");
    // The key press goes to the window and not to the box: Ctrl+F must bring the focus to the
    // search from elsewhere.
    QTest::keyClick(m.window.get(), Qt::Key_F, Qt::ControlModifier);
    QCOMPARE(QApplication::focusWidget(), box);

    // Part of a name, letter case and accents aside, in the user's order.
    const auto found = [&] { return bw::test::listTexts(m.window.get(), "lstFound"); };
    // Size and button position are noted before the search, to be compared while the list is open.
    const QSize windowSize = m.window->size();
    const QPoint addAt = m.get<QWidget>("cmdAdd")->mapTo(m.window.get(), QPoint());
    QTest::keyClicks(box, "MULL");
    // The list lies over the window: nothing grows or moves.
    QVERIFY(m.get<QWidget>("lstFound")->isVisible());
    QCOMPARE(m.window->size(), windowSize);
    QCOMPARE(m.get<QWidget>("cmdAdd")->mapTo(m.window.get(), QPoint()), addAt);
    // "MULL" finds the ü of Müller as a plain u, and Müller comes first in the user's order. A
    // search by exact letters would give Mullins alone.
    QCOMPARE(found(), (QStringList{"Müller, Max  (no keys)", "Mullins, Ann  (no keys)"}));
    QCOMPARE(m.get<QLabel>("lblFound")->text(), "2 people");
    // Enter in the box takes the first person listed, here Müller, and the focus stays in the box
    // for another search.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m.text("txtLastName"), "Müller");
    QCOMPARE(QApplication::focusWidget(), box);
    QVERIFY(!m.get<QWidget>("lstFound")->isVisible());  // the person in view again

    // First and last names together, either way round; a key code held now.
    m.type("txtSearch", "ann able");
    QCOMPARE(found(), QStringList{"Able, Ann  (no keys)"});
    m.type("txtSearch", "baker bo");
    // Both words have to match, in either order. A match by name gives just the number of keys
    // held.
    QCOMPARE(found(), QStringList{"Baker, Bo  (2 keys)"});
    m.type("txtSearch", "a-1");
    // A match by key code also says which key it was, so it is clear why Bo is listed.
    QCOMPARE(found(), QStringList{"Baker, Bo  (holds A-1; 2 keys)"});
    // Down to the list, and Enter there.
    QTest::keyClick(box, Qt::Key_Down);
    // Enter in the list opens the selected person, just as it does in the box.
    QTest::keyClick(m.get<QWidget>("lstFound"), Qt::Key_Return);
    QCOMPARE(m.text("txtLastName"), "Baker");
    // Part of an e-mail address, with its own wildcards taken as they are.
    m.reg.db().execute("INSERT INTO Contacts VALUES (?, 'Max_M@Example.org')", {max});
    m.type("txtSearch", "x_m@ex");
    QCOMPARE(found(), QStringList{"Müller, Max  (no keys)"});
    // As a wildcard the percent sign would match the underscore and find Max; taken as it is, it
    // matches nothing.
    m.type("txtSearch", "x%m@");
    QCOMPARE(found(), QStringList{});

    m.type("txtSearch", "zed");
    QVERIFY(found().isEmpty());
    QCOMPARE(m.get<QLabel>("lblFound")->text(), "No one matches.");
    // Escape clears the text and closes the list in one step.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->text().isEmpty() && !m.get<QWidget>("lstFound")->isVisible());

    // Someone added at another desk is found at the next search, and a person
    // being typed is not left behind.
    m.reg.db().execute(
        "INSERT INTO People (PeopleID, LastName, FirstName) VALUES (90, 'Zeta', "
        "'Zoe')");
    m.get<QWidget>("txtFirstName")->setFocus();
    // This starts an edit. Searching is still allowed then, but moving to the person found is not.
    m.type("txtComments", "Half typed");
    m.type("txtSearch", "zoe");
    QCOMPARE(found(), QStringList{"Zeta, Zoe  (no keys)"});
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"Save or cancel the changes to this person first."});
    QCOMPARE(m.text("txtComments"), "Half typed");
    m.click("cmdCancel");
    // The search text and its result outlast both the refusal and the Cancel, so Enter alone now
    // opens Zoe.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(m.text("txtLastName"), "Zeta");
}

void TestPersonBrowser::aLeaverMayNotHandBackEveryKey() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    for (const char* key : {"K-1", "K-2", "K-3"}) {
        m.reg.addKey(key);
        m.reg.assign(ann, key, QDate(2024, 1, 5));
    }
    m.start();
    // Lists the codes and not just a count, so that a return recorded for the wrong key would
    // show.
    const auto stillOut = [&] {
        return m.reg.joined(
            "SELECT KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL ORDER BY "
            "KeyID");
    };
    // K-2 unticked; the question lists what comes back and what stays out.
    const auto returnAllBut = [&](const QList<int>& unticked) {
        // The hook refers to the caller's list of rows. That holds because trigger() below opens
        // the dialog and returns from it before this function ends.
        m.reg.dialogs.onModal([&](QDialog& dialog) {
            QCOMPARE(dialog.windowTitle(), "Return All Keys - Ann Able");
            auto* list = dialog.findChild<QListWidget*>("List1");
            // The keys start out ticked, so a test names the rows to leave out; with K-1, K-2 and
            // K-3 listed, row 1 is K-2.
            for (int row : unticked)
                list->item(row)->setCheckState(Qt::Unchecked);
            bw::test::typeInto(&dialog, "dcReturnDate", "6/30/2024");
            bw::test::click(&dialog, "cmdOk");
        });
        m.window->findChild<QAction*>("mnuReturnAll")->trigger();
    };
    // The answer to the question that follows OK, queued before the visit begins.
    m.reg.dialogs.answer(MsgResult::No);
    returnAllBut({1});
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Record these keys as returned on 6/30/2024?\n\nK-1\nK-3\n\nNot handed back, and "
             "still out:\nK-2");
    QCOMPARE(stillOut(), "K-1,K-2,K-3");  // No: nothing written

    // With nothing ticked there is nothing to confirm, so a message appears in place of the
    // question.
    returnAllBut({0, 1, 2});
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Tick the keys that were handed back; none is ticked.");
    QCOMPARE(stillOut(), "K-1,K-2,K-3");

    m.reg.dialogs.answer(MsgResult::Yes);
    returnAllBut({1});
    QCOMPARE(stillOut(), "K-2");
    // When some keys stay out, the note names them, in place of the "All keys returned" used when
    // everything comes back.
    QCOMPARE(m.text("txtComments"), "Keys returned on 6/30/2024; not handed back: K-2");
}

void TestPersonBrowser::damageMetWhileAPersonIsDrawnIsRepairedAndThePersonDrawnAgain() {
    // The damage is done to the register's own file, so the test makes sense only where the
    // register is a file.
    SKIP_ON_SERVER("repair of a damaged file");
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.reg.addPerson("Baker", "Bea");
    m.reg.addKey("K-1", {"Room one"});
    m.reg.assign(ann, "K-1", QDate(2024, 1, 5));
    m.start();
    QCOMPARE(m.text("txtLastName"), "Able");
    // Moves away from Ann first, so that coming back has to read her keys from the register again.
    m.click("cmdNext");
    // What K-1 opens is lost to a failing disk; drawing Ann again meets it.
    QVERIFY(bw::test::damagePageHolding(m.reg.path(), "Room one"));
    m.click("cmdPrevious");
    // Repaired without a word, and Ann drawn again from the repaired register.
    QTRY_COMPARE(QDir(m.reg.dir()).entryList({"brasswick.damaged-*.mdb"}).size(), 1);
    // Polled, because the repair and the second drawing may finish after the click has returned.
    QTRY_COMPARE(m.get<HeadingGrid>("Grid1")->cellText(1, 0), "K-1");
    QCOMPARE(m.text("txtLastName"), "Able");
    QCOMPARE(m.text("txtFirstName"), "Ann");
    // The repair must raise no dialog; if one appears, its text is printed with the failure.
    QVERIFY2(m.reg.dialogs.messages().isEmpty(),
             qPrintable(m.reg.dialogs.messageTexts().join('|')));
    // Moving on must still work once the register under the window has been repaired.
    m.click("cmdNext");
    QCOMPARE(m.text("txtLastName"), "Baker");
}

// Unlike a test without windows, this one needs a full QApplication, which this main creates.
QTEST_MAIN(TestPersonBrowser)
#include "tst_PersonBrowser.moc"

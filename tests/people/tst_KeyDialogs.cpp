/*
 * Drives the dialogs that issue, return, delete and re-date keys with simulated mouse and keyboard
 * input, then compares the register's tables, the recorded messages and the dates the session
 * remembers with what is expected. A test builds a fresh fixture, writes keys and assignments into
 * the register, and opens a dialog on the fixture's one person. The order matters: rows written
 * before the opening appear in the dialog's lists, while rows changed afterwards stand for another
 * user at work. Dialogs opened in turn within one test share a session, so dates and recorded
 * messages carry over from one to the next.
 */
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "DateField.h"
#include "DeleteAssignmentDialog.h"
#include "DueDateDialog.h"
#include "IssueKeyDialog.h"
#include "ReturnAllDialog.h"
#include "ReturnKeyDialog.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::WindowRegisterFixture;

namespace {

// A register with one person and the values the main window sets, with the
// dialogs opened on that person.
struct DialogFixture {
    // Holds the register, the session and the recorded dialogs that the tests reach through f.reg.
    WindowRegisterFixture reg;
    // Row id of Ann Able, set by the constructor. Each dialog opened through open() acts on this
    // person.
    qint64 person = 0;

    // The session adopts a database opened from the fixture's own path, so rows a test writes
    // through reg are the ones the dialogs work on.
    DialogFixture() {
        person = reg.addPerson("Able", "Ann");
        reg.session.dates().ChkDateFmt();
        reg.session.adoptRegister(Database::open(reg.path()));
        // Dates are read month first: 1/2/2025 is 2 January, which tests later look for as
        // QDate(2025, 1, 2) or 2025-01-02.
        reg.session.choices().issueDate = "1/2/2025";
        reg.session.choices().returnDate = "1/2/2025";
    }

    // Builds, loads and shows a dialog of the given type and hands ownership to the caller. When a
    // test assigns the result to a variable that already holds a dialog, the new one is loaded and
    // shown first and the old one is destroyed after that.
    template <typename Dialog>
    std::unique_ptr<Dialog> open() {
        auto dialog = std::make_unique<Dialog>(reg.session, person);
        // Form_Load is called by hand before show(), so titles, lists and dates can be checked as
        // soon as open() returns.
        dialog->Form_Load();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        // Several tests send keys to QApplication::focusWidget(), which needs an active window. A
        // window that stays inactive only warns here, so the warning helps to explain a focus
        // check that fails later.
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qWarning("dialog not active");
        return dialog;
    }
};

// Returns the text of each row in list order, including rows that are hidden. A test of the filter
// therefore has to look at isHidden() itself.
QStringList entries(QWidget* dialog, const QString& list) {
    QStringList texts;
    auto* widget = dialog->findChild<QListWidget*>(list);
    for (int i = 0; i < widget->count(); ++i)
        texts << widget->item(i)->text();
    return texts;
}

// Chooses a row of List1 with a real click at its centre, so the dialog reacts as it would to a
// user. Rows count from 0, hidden ones included, and the row must exist.
void select(QWidget* dialog, int row) {
    auto* list = dialog->findChild<QListWidget*>("List1");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

// Reads what the field shows now, which is the tidied text only once the field has settled its
// date.
QString dateText(QWidget* dialog, const QString& field) {
    return dialog->findChild<DateField*>(field)->text();
}

// Types into a date field and leaves it with Tab, as a user would.
void typeDateAndLeave(QWidget* dialog, const QString& field, const QString& text) {
    auto* target = dialog->findChild<DateField*>(field);
    // The text replaces what the field held: typing 3-15-24 over 1/2/2025 is expected to end as
    // 3/15/2024.
    bw::test::typeInto(dialog, field, text);
    // Leaving the field is what makes it check and tidy the date, so without the Tab the raw text
    // would still be there.
    QTest::keyClick(target, Qt::Key_Tab);
}

}  // namespace

// Qt Test runs the private slots as tests in the order of declaration. A slot whose name ends in
// _data supplies rows to the slot of the same name without the ending, which then runs once per
// row.
class TestKeyDialogs : public QObject {
    Q_OBJECT
  private slots:
    void issueListsEveryKeyAndTheClickedKeysFunctions();
    void issueFromTheKeyboardIssuesTheKeyHighlighted();
    void issueWritesOneRowPerIssue();
    void issueRecordsWhenTheKeyIsDueBack();
    void aLoanIsExtendedOrItsDueDateCleared();
    void aDueDateIsReadWholeInTheList();
    void issuingWithNoCopyInTheCabinetAsksFirst();
    void aScannedTagIssuesThatVeryKey();
    void issueListShowsWhatIsOutAndFilters();
    void issueWithoutSelectionOrKeys();
    void dateFieldsRefuseWhatIsNoDate_data();
    void dateFieldsRefuseWhatIsNoDate();
    void issueMeetsDeletionsByAnotherCopy();
    void returnListsOutstandingKeysAndDatesTheRightRow();
    void enterPressesOkOnceAKeyIsChosen();
    void returnNeedsADate();
    void returnMeetsAReturnByAnotherCopy();
    void deleteListsEveryAssignmentAndLeavesANote_data();
    void deleteListsEveryAssignmentAndLeavesANote();
    void deleteMeetsADeletionByAnotherCopy();
    void enterRunsOkOnlyWhereTheDialogSaysSo();
    void defaultIssueDateIsTheSettledDate_data();
    void defaultIssueDateIsTheSettledDate();
};

// Keys and functions are added out of order to show that both lists are sorted. The functions also
// show that case is ignored: "alpha lab" comes before "Main entrance", where plain character order
// would put the lower-case name last.
void TestKeyDialogs::issueListsEveryKeyAndTheClickedKeysFunctions() {
    DialogFixture f;
    f.reg.addKey("B-2", {"Zeta wing", "alpha lab", "Main entrance"});
    f.reg.addKey("c-3");
    f.reg.addKey("A-1", {"Room 1"});
    auto dialog = f.open<IssueKeyDialog>();
    QCOMPARE(dialog->windowTitle(), "Issue a Key - Ann Able");
    QCOMPARE(entries(dialog.get(), "List1"), QStringList({"A-1", "B-2", "c-3"}));
    QCOMPARE(dateText(dialog.get(), "dcIssueDate"), "1/2/2025");
    select(dialog.get(), 1);
    QCOMPARE(entries(dialog.get(), "List2"),
             QStringList({"alpha lab", "Main entrance", "Zeta wing"}));
    // c-3 has no functions, so choosing it must empty List2 and not leave those of B-2 standing.
    select(dialog.get(), 2);
    QCOMPARE(entries(dialog.get(), "List2"), QStringList());
    QCOMPARE(dialog->findChild<QWidget*>("dcIssueDate")->accessibleName(), "Issue Date");
}

void TestKeyDialogs::issueListShowsWhatIsOutAndFilters() {
    DialogFixture f;
    f.reg.addKey("A-1", {"Front door"});
    f.reg.addKey("B-2");
    f.reg.addKey("AB-9", {"Store"});
    f.reg.addKey("C-3");
    const qint64 bo = f.reg.addPerson("Baker", "Bo");
    // The assignment says a-1 while the key is A-1, so the count of keys out must match codes
    // without regard to case.
    f.reg.assign(bo, "a-1", QDate(2024, 1, 5));  // the code as typed once
    const qint64 lost = f.reg.assign(f.person, "A-1", QDate(2024, 2, 1));
    f.reg.assign(bo, "B-2", QDate(2024, 1, 5), QDate(2024, 2, 1));  // back
    f.reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Lost')", {lost});
    auto dialog = f.open<IssueKeyDialog>();
    // A-1 counts Bo's and Ann's assignments, whoever holds the key, and the lost one still counts
    // among the 2 out. B-2 has been returned, so it shows no count.
    QCOMPARE(entries(dialog.get(), "List1"),
             (QStringList{"A-1  (2 out; 1 lost or stolen)", "AB-9", "B-2", "C-3"}));
    select(dialog.get(), 0);
    QCOMPARE(entries(dialog.get(), "List2"), QStringList{"Front door"});

    // The filter keeps the codes holding what is typed; Down goes to the first.
    auto* filter = dialog->findChild<QLineEdit*>("txtFilter");
    QCOMPARE(filter->accessibleName(), "Filter Keys");
    // A lower-case b finds both AB-9 and B-2: the match ignores case and may fall anywhere in the
    // code.
    bw::test::typeInto(dialog.get(), "txtFilter", "b");
    auto* list = dialog->findChild<QListWidget*>("List1");
    QStringList shown;
    // The filter hides rows and does not remove them, so the visible ones have to be picked out
    // here.
    for (int i = 0; i < list->count(); ++i)
        if (!list->item(i)->isHidden())
            shown << list->item(i)->text();
    QCOMPARE(shown, (QStringList{"AB-9", "B-2"}));
    // Down must do two things: move the focus into the list and choose its first visible row,
    // AB-9, whose function then appears in List2.
    QTest::keyClick(filter, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(entries(dialog.get(), "List2"), QStringList{"Store"});
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Ann also holds A-1, issued on 2024-02-01. The condition on the issue date leaves that row
    // out and finds only the one just written with the default date.
    QCOMPARE(f.reg
                 .scalar("SELECT KeyID FROM PeoplesKeys WHERE PeopleID = ? AND ReturnedDate IS "
                         "NULL AND IssuedDate = ?",
                         {f.person, QDate(2025, 1, 2)})
                 .toString(),
             "AB-9");
}

// Covers issuing without the mouse, where the highlighted key must be the one that is issued.
void TestKeyDialogs::issueFromTheKeyboardIssuesTheKeyHighlighted() {
    DialogFixture f;
    for (const char* code : {"A-20", "A-200", "A-201", "B-1"})
        f.reg.addKey(code, {QString("Room %1").arg(code)});
    // Runs the query afresh at each call, so one lambda serves after each of the three openings.
    const auto issued = [&] {
        return f.reg.joined(
            "SELECT KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL ORDER BY "
            "PeopKeysID",
            ", ");
    };
    // Typed, Down, Enter: the key typed, not the one after it.
    auto dialog = f.open<IssueKeyDialog>();
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QLineEdit*>("txtFilter"));
    // A-20 is contained in A-20, A-200 and A-201, so three rows stay visible and the exact one has
    // to be highlighted.
    QTest::keyClicks(QApplication::focusWidget(), "A-20");
    // The key is already chosen while the focus is still in the filter. The Down that follows must
    // enter the list without moving on to A-200.
    QCOMPARE(entries(dialog.get(), "List2"), QStringList{"Room A-20"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), dialog->findChild<QListWidget*>("List1"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(issued(), "A-20");

    // Enter in the filter issues the first key that holds what was typed.
    dialog = f.open<IssueKeyDialog>();
    QTest::keyClicks(QApplication::focusWidget(), "201");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(issued(), "A-20, A-201");

    // Typing that matches nothing leaves nothing to issue, and says so.
    dialog = f.open<IssueKeyDialog>();
    QTest::keyClicks(QApplication::focusWidget(), "Z");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The messages of the whole test accumulate in the fixture, so the latest one is taken.
    QCOMPARE(f.reg.dialogs.messageTexts().last(),
             "You need to click on the key to be issued so that it appears highlighted.");
    QCOMPARE(issued(), "A-20, A-201");
}

// Issues the same key to the same person three times. Each issue must add a row of its own, even
// when key and date are equal.
void TestKeyDialogs::issueWritesOneRowPerIssue() {
    DialogFixture f;
    f.reg.addKey("K-1");
    auto dialog = f.open<IssueKeyDialog>();
    select(dialog.get(), 0);
    typeDateAndLeave(dialog.get(), "dcIssueDate", "3-15-24");
    QCOMPARE(dateText(dialog.get(), "dcIssueDate"), "3/15/2024");  // tidied on leaving
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // The session keeps the tidied text, not the 3-15-24 that was typed.
    QCOMPARE(f.reg.session.choices().issueDate, "3/15/2024");

    // The next opening starts from that date; Enter in the key list issues.
    dialog = f.open<IssueKeyDialog>();
    QCOMPARE(dateText(dialog.get(), "dcIssueDate"), "3/15/2024");
    select(dialog.get(), 0);
    QTest::keyClick(dialog->findChild<QListWidget*>("List1"), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // An empty date field issues without a date.
    dialog = f.open<IssueKeyDialog>();
    select(dialog.get(), 0);
    bw::test::typeInto(dialog.get(), "dcIssueDate", "");
    bw::test::click(dialog.get(), "cmdOk");

    // Ordered by id, so the rows come in the order in which they were issued.
    auto rows = f.reg.db().openSnapshot(
        "SELECT PeopKeysID, PeopleID, KeyID, IssuedDate, ReturnedDate FROM PeoplesKeys "
        "ORDER BY PeopKeysID");
    QStringList written;
    for (; !rows->eof(); rows->moveNext())
        written << QStringList{rows->text("PeopKeysID"), rows->text("PeopleID"),
                               rows->text("KeyID"), rows->text("IssuedDate"),
                               rows->value("ReturnedDate").isNull() ? "null" : "set"}
                       .join(' ');
    // The third row has two spaces before null because its issue date reads as empty text.
    QCOMPARE(written,
             QStringList({"1 1 K-1 2024-03-15 null", "2 1 K-1 2024-03-15 null", "3 1 K-1  null"}));
    // The joined text cannot tell NULL from an empty string, so the missing date is checked in SQL
    // as well.
    QVERIFY(
        f.reg.scalar("SELECT IssuedDate IS NULL FROM PeoplesKeys WHERE PeopKeysID = 3").toBool());
    // Ids 1 to 3 are used, so the stored counter must have moved on to 4.
    QCOMPARE(f.reg.scalar("SELECT NextPeopKeysID FROM Settings").toInt(), 4);
    // None of the three issues may have shown a message or asked a question.
    QVERIFY(f.reg.dialogs.calls.isEmpty());
}

void TestKeyDialogs::issueRecordsWhenTheKeyIsDueBack() {
    // The loan offered is kept in QSettings, which outlives a test run. Without this, a loan from
    // an earlier run could fill the due date that is expected to be empty at first.
    QSettings().remove("IssueKey");
    DialogFixture f;
    f.reg.addKey("K-1");
    // The left join keeps assignments that have no due date and shows them with a dash, as in
    // "2025-04-02 -".
    const QString dues =
        "SELECT pk.IssuedDate || ' ' || coalesce(CAST(d.DueDate AS TEXT), '-') FROM PeoplesKeys pk "
        "LEFT JOIN "
        "DueDates d ON d.PeopKeysID = pk.PeopKeysID ORDER BY pk.PeopKeysID";
    auto dialog = f.open<IssueKeyDialog>();
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "");  // no loan given yet
    QCOMPARE(dialog->findChild<QWidget*>("dcDueDate")->accessibleName(), "Due Back");
    select(dialog.get(), 0);
    typeDateAndLeave(dialog.get(), "dcIssueDate", "3/1/2025");
    // Due on 3/15 for a key issued on 3/1, which makes a loan of 14 days for the next opening to
    // offer.
    typeDateAndLeave(dialog.get(), "dcDueDate", "3-15-25");
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "3/15/2025");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    // The next issue offers the same loan, and the due date follows the
    // issue date until the user types one of their own.
    dialog = f.open<IssueKeyDialog>();
    // The remembered issue date 3/1/2025 plus the 14 days gives 3/15/2025.
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "3/15/2025");
    // Moving the issue date to 4/1/2025 moves the due date by the same loan: 14 days on is
    // 4/15/2025.
    typeDateAndLeave(dialog.get(), "dcIssueDate", "4/1/2025");
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "4/15/2025");
    // A due date typed by the user stops the following, so the change to 4/2/2025 leaves 3/31/2025
    // in place. That is two days before the issue date, which sets up the refusal below.
    typeDateAndLeave(dialog.get(), "dcDueDate", "3/31/2025");
    typeDateAndLeave(dialog.get(), "dcIssueDate", "4/2/2025");
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "3/31/2025");

    // Due back before it went out: refused, nothing written.
    select(dialog.get(), 0);
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messageTexts(),
             QStringList{"The key cannot be due back before the day it is issued."});
    QVERIFY(dialog->isVisible());
    // Only the row from the first issue is there, so the refused one left nothing in either table.
    QCOMPARE(f.reg.joined(dues), "2025-03-01 2025-03-15");

    // A date that is no date is refused and emptied as the issue date is,
    // and OK issues without a due date; the desk forgets its loan.
    f.reg.dialogs.calls.clear();
    // The focus is still in the field when Ok is clicked, so one click both refuses 2/30/2025 and
    // goes on to issue the key chosen earlier. A refused issue date, by contrast, stops the issue.
    bw::test::typeInto(dialog.get(), "dcDueDate", "2/30/2025");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messageTexts(), QStringList{"You must enter a valid date."});
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.reg.joined(dues), "2025-03-01 2025-03-15,2025-04-02 -");
    // Issuing without a due date clears the remembered loan, so the next opening offers none.
    dialog = f.open<IssueKeyDialog>();
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "");
}

// Follows the three changes a due date can go through: replaced for K-1, added for K-2, and
// removed again for K-1.
void TestKeyDialogs::aLoanIsExtendedOrItsDueDateCleared() {
    DialogFixture f;
    for (const char* key : {"K-1", "K-2", "K-3"})
        f.reg.addKey(key);
    const qint64 first = f.reg.assign(f.person, "K-1", QDate(2025, 3, 1));
    f.reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {first, QDate(2025, 3, 15)});
    const qint64 second = f.reg.assign(f.person, "K-2", QDate(2025, 3, 1));
    // K-3 is already back, so it must not appear in the list of loans.
    f.reg.assign(f.person, "K-3", QDate(2025, 3, 1), QDate(2025, 3, 2));
    const QString dues = "SELECT PeopKeysID || ' ' || DueDate FROM DueDates ORDER BY PeopKeysID";

    auto dialog = f.open<DueDateDialog>();
    // K-2 is out without a due date and is listed by its bare code, so that one can be given to
    // it.
    QCOMPARE(entries(dialog.get(), "List1"), QStringList({"K-1  (due 3/15/2025)", "K-2"}));
    // Nothing is chosen yet. Ok explains what to do and leaves the dialog open, and the test goes
    // on in the same dialog.
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messageTexts(),
             QStringList{"You must click on the key whose due date changes so that it appears "
                         "highlighted."});
    select(dialog.get(), 0);
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "3/15/2025");
    typeDateAndLeave(dialog.get(), "dcDueDate", "3/29/2025");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));

    dialog = f.open<DueDateDialog>();
    select(dialog.get(), 1);
    QCOMPARE(dateText(dialog.get(), "dcDueDate"), "");
    typeDateAndLeave(dialog.get(), "dcDueDate", "4/1/2025");
    // Enter in the list works as Ok does.
    QTest::keyClick(dialog->findChild<QListWidget*>("List1"), Qt::Key_Return);
    // The new date for K-1 replaced its row and did not add a second one.
    QCOMPARE(f.reg.joined(dues), QString("%1 2025-03-29,%2 2025-04-01").arg(first).arg(second));

    dialog = f.open<DueDateDialog>();
    select(dialog.get(), 0);
    // Saving an empty date deletes the row from DueDates, so only that of K-2 is left.
    bw::test::typeInto(dialog.get(), "dcDueDate", "");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.joined(dues), QString("%1 2025-04-01").arg(second));
}

// Uses a long code and a date with two-digit month and day to make a wide entry.
void TestKeyDialogs::aDueDateIsReadWholeInTheList() {
    DialogFixture f;
    f.reg.addKey("WEST-GATE-12");
    const qint64 loan = f.reg.assign(f.person, "WEST-GATE-12", QDate(2025, 3, 1));
    f.reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {loan, QDate(2025, 12, 28)});
    auto dialog = f.open<DueDateDialog>();
    const QString entry = "WEST-GATE-12  (due 12/28/2025)";
    QCOMPARE(entries(dialog.get(), "List1"), QStringList{entry});
    const auto* list = dialog->findChild<QListWidget*>("List1");
    // The minimum width must exceed the text itself, so that the entry fits however narrow the
    // dialog is made.
    QVERIFY(list->minimumWidth() > list->fontMetrics().horizontalAdvance(entry));
}

// Covers keys whose number of copies is recorded. The copies in the cabinet are those cut less
// those out.
void TestKeyDialogs::issuingWithNoCopyInTheCabinetAsksFirst() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.addKey("K-2");
    f.reg.addKey("K-3");
    f.reg.db().execute("INSERT INTO KeyCopies VALUES ('K-1', 2), ('K-2', 1)");
    f.reg.assign(f.person, "K-1", QDate(2024, 3, 1));
    const QString out = "SELECT count(*) FROM PeoplesKeys WHERE KeyID = 'K-1'";
    auto dialog = f.open<IssueKeyDialog>();
    // K-1 has 2 cut and 1 out, which leaves 1 in the cabinet. K-2 has none out and shows only the
    // cabinet count, and K-3 has no count of copies, so nothing is added to its code.
    QCOMPARE(entries(dialog.get(), "List1"),
             (QStringList{"K-1  (1 out; 1 in cabinet)", "K-2  (1 in cabinet)", "K-3"}));
    select(dialog.get(), 0);
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // One copy was still in the cabinet, so this issue must go through without a question.
    QVERIFY(f.reg.dialogs.calls.isEmpty());

    // The last copy is out: issuing another asks; No leaves the register as it was.
    for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
        // No has to come before Yes: it leaves 2 out, so the second pass opens on the same entry.
        // After Yes there are 3 out.
        dialog = f.open<IssueKeyDialog>();
        QCOMPARE(entries(dialog.get(), "List1").first(), "K-1  (2 out; 0 in cabinet)");
        select(dialog.get(), 0);
        // The answer is set before the click, because the question comes up while the click is
        // being handled.
        f.reg.dialogs.answer(answer);
        bw::test::click(dialog.get(), "cmdOk");
        QCOMPARE(f.reg.dialogs.messageTexts().last(),
                 "The register counts no copy of K-1 in the cabinet: 2 cut, 2 out. One may have "
                 "been handed back without being recorded.\n\nIssue it anyway?");
        QCOMPARE(f.reg.scalar(out).toInt(), answer == MsgResult::Yes ? 3 : 2);
    }
}

void TestKeyDialogs::aScannedTagIssuesThatVeryKey() {
    DialogFixture f;
    // All three codes contain b-12 and AB-12 sorts first, so taking the first match would issue
    // the wrong key. The exact code wins even though it is typed in lower case, and the row holds
    // the key's own spelling, B-12.
    for (const char* key : {"AB-12", "B-12", "B-120"})
        f.reg.addKey(key);
    auto dialog = f.open<IssueKeyDialog>();
    // A scanner types the code whole, then Enter: the key of that code, not the
    // first that holds it.
    QTest::keyClicks(dialog->findChild<QLineEdit*>("txtFilter"), "b-12");
    QTest::keyClick(dialog->findChild<QLineEdit*>("txtFilter"), Qt::Key_Return);
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(f.reg.joined("SELECT KeyID FROM PeoplesKeys"), "B-12");
}

// With no keys in the register there is nothing to choose, so Ok must explain itself, stay open
// and write no row.
void TestKeyDialogs::issueWithoutSelectionOrKeys() {
    DialogFixture f;
    auto dialog = f.open<IssueKeyDialog>();
    QCOMPARE(entries(dialog.get(), "List1"), QStringList());
    bw::test::typeInto(dialog.get(), "dcIssueDate", "7/4/2026");
    bw::test::click(dialog.get(), "cmdOk");
    const auto shown = f.reg.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "Nothing Selected");
    QCOMPARE(shown[0].text,
             "You need to click on the key to be issued so that it appears highlighted.");
    QVERIFY(dialog->isVisible());
    // The date typed is remembered although nothing was issued.
    QCOMPARE(f.reg.session.choices().issueDate, "7/4/2026");
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);
}

// Runs the same five inputs against the issue and the return field, which must treat them alike.
void TestKeyDialogs::dateFieldsRefuseWhatIsNoDate_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    // The column also tells the test which outcome to check: an empty value expects one message,
    // any other expects none.
    QTest::addColumn<QString>("kept");  // empty: refused with the message
    for (const QString field : {"dcIssueDate", "dcReturnDate"}) {
        QTest::newRow(qPrintable(field + ": 30 February")) << field << "2/30/2024"
                                                           << "";
        QTest::newRow(qPrintable(field + ": zeros")) << field << "0/0/0"
                                                     << "";
        QTest::newRow(qPrintable(field + ": words")) << field << "last week"
                                                     << "";
        QTest::newRow(qPrintable(field + ": far future")) << field << "12/31/9999"
                                                          << "12/31/9999";
        // Blanks are accepted as separators, so 1 5 2026 becomes 1/5/2026.
        QTest::newRow(qPrintable(field + ": blanks")) << field << "1 5 2026"
                                                      << "1/5/2026";
    }
}

void TestKeyDialogs::dateFieldsRefuseWhatIsNoDate() {
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    std::unique_ptr<QDialog> dialog;
    // The field's name decides which dialog is opened, since each has only its own date field.
    if (field == "dcIssueDate")
        dialog = f.open<IssueKeyDialog>();
    else
        dialog = f.open<ReturnKeyDialog>();
    typeDateAndLeave(dialog.get(), field, typed);
    QCOMPARE(dateText(dialog.get(), field), kept);
    if (kept.isEmpty()) {
        const auto shown = f.reg.dialogs.messages();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].text, "You must enter a valid date.");
        QCOMPARE(shown[0].title, "Brasswick");
        QCOMPARE(shown[0].icon, MsgIcon::None);
    } else {
        QVERIFY(f.reg.dialogs.calls.isEmpty());
    }
}

// Removes first the key and then the person behind an open dialog, and checks how Ok copes with
// each.
void TestKeyDialogs::issueMeetsDeletionsByAnotherCopy() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.addKey("K-2");
    auto dialog = f.open<IssueKeyDialog>();
    select(dialog.get(), 0);
    // The list was filled before this and still shows K-1, so the loss can only come to light when
    // Ok is pressed.
    f.reg.db().execute("DELETE FROM Keys WHERE KeyID = 'K-1'");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messageTexts(),
             QStringList{"The key K-1 has been deleted by another user, so it was not issued."});
    QVERIFY(dialog->isVisible());
    // After the refusal the list is read again, and K-2 is now at row 0 for the next click.
    QCOMPARE(entries(dialog.get(), "List1"), QStringList{"K-2"});

    select(dialog.get(), 0);
    f.reg.db().execute("DELETE FROM People");
    bw::test::click(dialog.get(), "cmdOk");
    QVERIFY(f.reg.dialogs.messageTexts().last().startsWith("This person has been deleted"));
    // Without the person there is nobody to issue to, so the dialog closes, where a deleted key
    // left it open.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);
}

void TestKeyDialogs::returnListsOutstandingKeysAndDatesTheRightRow() {
    DialogFixture f;
    f.reg.addKey("K-1", {"Room 1"});
    f.reg.addKey("K-2");
    f.reg.addKey("K-3");
    // An earlier loan of K-1 that is already closed. It shares person and key with the open one,
    // so a return that matched on those alone would overwrite its date.
    const qint64 earlier = f.reg.assign(f.person, "K-1", QDate(2023, 1, 1), QDate(2023, 6, 1));
    const qint64 again = f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    const qint64 twiceA = f.reg.assign(f.person, "K-2", QDate(2024, 2, 1));
    const qint64 twiceB = f.reg.assign(f.person, "K-2", QDate(2024, 2, 2));
    f.reg.assign(f.reg.addPerson("Baker", "Bea"), "K-3", QDate(2024, 1, 1));

    auto dialog = f.open<ReturnKeyDialog>();
    QCOMPARE(dialog->windowTitle(), "Return a Key - Ann Able");
    // One entry for each key Ann still has out: K-2 twice, K-1 once without its closed loan, and
    // not the K-3 that Bea holds.
    QCOMPARE(entries(dialog.get(), "List1"), QStringList({"K-1", "K-2", "K-2"}));
    QCOMPARE(dateText(dialog.get(), "dcReturnDate"), "1/2/2025");
    select(dialog.get(), 0);
    QCOMPARE(entries(dialog.get(), "List2"), QStringList{"Room 1"});
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    auto returned = [&](qint64 id) {
        return f.reg.scalar("SELECT ReturnedDate FROM PeoplesKeys WHERE PeopKeysID = ?", {id})
            .toString();
    };
    QCOMPARE(returned(earlier), "2023-06-01");  // the earlier return stays as it was
    QCOMPARE(returned(again), "2025-01-02");

    // Row 0 serves both times, because a returned key is gone from the list at the next opening.
    // Each pass must close one K-2 row and not the same one twice.
    for (int i = 0; i < 2; ++i) {
        dialog = f.open<ReturnKeyDialog>();
        select(dialog.get(), 0);
        bw::test::click(dialog.get(), "cmdOk");
    }
    QCOMPARE(returned(twiceA), "2025-01-02");
    QCOMPARE(returned(twiceB), "2025-01-02");
    dialog = f.open<ReturnKeyDialog>();
    QCOMPARE(entries(dialog.get(), "List1"), QStringList());
    // Ok on an empty list gives the same message as Ok with nothing chosen.
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messages().last().text,
             "You must click on the key to be returned so that it appears highlighted.");
    QCOMPARE(f.reg.dialogs.messages().last().title, "Nothing Selected");
    QCOMPARE(f.reg.session.choices().returnDate, "1/2/2025");
}

void TestKeyDialogs::enterPressesOkOnceAKeyIsChosen() {
    DialogFixture f;
    for (const char* code : {"K-1", "K-2", "K-3"}) {
        f.reg.addKey(code);
        f.reg.assign(f.person, code, QDate(2024, 1, 1));
    }
    // Lists the codes still out, read again at each call.
    const auto keysOut = [&] {
        return f.reg.joined(
            "SELECT KeyID FROM PeoplesKeys WHERE ReturnedDate IS NULL ORDER BY "
            "KeyID",
            ", ");
    };
    // The key goes to whichever widget holds the focus after setFocus(), as a user's would, even
    // if the control passes its focus on to another.
    const auto enterIn = [](QWidget* dialog, const char* control) {
        QWidget* target = dialog->findChild<QWidget*>(control);
        target->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    };
    // Return a Key: nothing chosen, Enter waits; a key chosen, Enter returns it.
    auto dialog = f.open<ReturnKeyDialog>();
    enterIn(dialog.get(), "List1");
    QVERIFY(dialog->isVisible());
    // Enter with nothing chosen stays silent, whereas a click on Ok in the same state shows the
    // "Nothing Selected" message.
    QVERIFY(f.reg.dialogs.messages().isEmpty());
    select(dialog.get(), 0);
    enterIn(dialog.get(), "List1");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(keysOut(), "K-2, K-3");
    dialog = f.open<ReturnKeyDialog>();
    // Row 1 is K-3 among the two left. That K-2 remains shows that the chosen key is returned and
    // not simply the first.
    select(dialog.get(), 1);
    enterIn(dialog.get(), "List1");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(keysOut(), "K-2");

    // Return All: Enter asks, as Ok does, and returns what is left.
    f.reg.dialogs.answer(MsgResult::Yes);
    auto all = f.open<ReturnAllDialog>();
    // No row is chosen here: returning everything needs no selection, only the Yes to the
    // question.
    enterIn(all.get(), "List1");
    QCOMPARE(all->result(), int(QDialog::Accepted));
    QVERIFY(f.reg.dialogs.messages().last().text.startsWith("Record these keys as returned on"));
    QCOMPARE(keysOut(), QString());
}

// A return cannot be recorded without a date, unlike an issue, which accepts an empty one.
void TestKeyDialogs::returnNeedsADate() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    auto dialog = f.open<ReturnKeyDialog>();
    select(dialog.get(), 0);
    bw::test::typeInto(dialog.get(), "dcReturnDate", "");
    bw::test::click(dialog.get(), "cmdOk");
    const auto shown = f.reg.dialogs.messages();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].title, "Missing Date");
    QVERIFY(shown[0].text.contains("Nothing has been recorded"));
    QVERIFY(dialog->isVisible());
    // The assignment must still be open after the refusal.
    QVERIFY(f.reg.scalar("SELECT ReturnedDate IS NULL FROM PeoplesKeys").toBool());
}

void TestKeyDialogs::returnMeetsAReturnByAnotherCopy() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    auto dialog = f.open<ReturnKeyDialog>();
    select(dialog.get(), 0);
    // Another user's return, with a date that differs from the 1/2/2025 this dialog would write,
    // so an overwrite would show in the last check.
    f.reg.db().execute("UPDATE PeoplesKeys SET ReturnedDate = '2024-05-05'");
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(f.reg.dialogs.messageTexts(),
             QStringList{"The key K-1 has already been returned or deleted by another user."});
    QVERIFY(dialog->isVisible());
    // The list is read again after the refusal, and the key is no longer in it.
    QCOMPARE(entries(dialog.get(), "List1"), QStringList());
    QCOMPARE(f.reg.scalar("SELECT ReturnedDate FROM PeoplesKeys").toString(), "2024-05-05");
}

void TestKeyDialogs::deleteListsEveryAssignmentAndLeavesANote_data() {
    // The entry to delete, by its place in the sorted list. The value 2 is treated specially by
    // the test.
    QTest::addColumn<int>("row");
    QTest::addColumn<bool>("withNote");
    QTest::addColumn<QString>("noteBeforeDeleted");  // the note up to "  Deleted: "
    QTest::newRow("issued and returned")
        << 0 << true << "Key A-1  Issued: 3/15/2024  Returned: 4/1/2024";
    // An assignment with neither date gives a note without the "Issued" and "Returned" parts.
    QTest::newRow("never dated") << 1 << true << "Key B-2";
    QTest::newRow("the first of two equal entries") << 2 << true << "Key C-3  Issued: 1/1/2024";
    QTest::newRow("no note") << 0 << false << "";
}

void TestKeyDialogs::deleteListsEveryAssignmentAndLeavesANote() {
    QFETCH(int, row);
    QFETCH(bool, withNote);
    QFETCH(QString, noteBeforeDeleted);
    DialogFixture f;
    for (const char* key : {"A-1", "B-2", "C-3"})
        f.reg.addKey(key);
    f.reg.assign(f.person, "C-3", QDate(2024, 1, 1));
    f.reg.assign(f.person, "A-1", QDate(2024, 3, 15), QDate(2024, 4, 1));
    f.reg.assign(f.person, "C-3", QDate(2024, 2, 1));
    // A null date stands for a key issued without one.
    f.reg.assign(f.person, "B-2", QVariant());
    auto dialog = f.open<DeleteAssignmentDialog>();
    QCOMPARE(dialog->windowTitle(), "Delete a Key - Ann Able");
    QCOMPARE(dialog->deletionNote(), QString());
    // Sorted by code and not by the order of adding. The returned A-1 is listed too, since a
    // closed assignment can also be deleted.
    QCOMPARE(entries(dialog.get(), "List1"), QStringList({"A-1", "B-2", "C-3", "C-3"}));
    QVERIFY(dialog->findChild<QCheckBox*>("Check1")->isChecked());
    // The third entry is the second C-3 in the list; the first C-3 row goes.
    select(dialog.get(), row == 2 ? 3 : row);
    if (!withNote)
        dialog->findChild<QCheckBox*>("Check1")->setChecked(false);
    bw::test::click(dialog.get(), "cmdOk");
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    // Written with the session's own date format, so that it matches the note.
    const QString today = f.reg.session.dates().shortDate(QDate::currentDate());
    QCOMPARE(dialog->deletionNote(),
             withNote ? noteBeforeDeleted + "  Deleted: " + today : QString());
    // Four assignments less the one deleted.
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 3);
    // The click falls on the lower C-3 entry, and the assignment issued on 2024-01-01 is the one
    // expected to go, which leaves 2024-02-01.
    if (row == 2)
        QCOMPARE(f.reg.scalar("SELECT IssuedDate FROM PeoplesKeys WHERE KeyID = 'C-3'").toString(),
                 "2024-02-01");
}

void TestKeyDialogs::deleteMeetsADeletionByAnotherCopy() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    auto dialog = f.open<DeleteAssignmentDialog>();
    select(dialog.get(), 0);
    // Empties the table behind the open dialog, so Ok finds nothing to delete.
    f.reg.db().execute("DELETE FROM PeoplesKeys");
    bw::test::click(dialog.get(), "cmdOk");
    QVERIFY(f.reg.dialogs.messageTexts().last().contains("another user has deleted"));
    // The note stays empty because this dialog deleted nothing itself, so its caller has nothing
    // to record.
    QCOMPARE(dialog->deletionNote(), QString());
    QCOMPARE(entries(dialog.get(), "List1"), QStringList());
    bw::test::click(dialog.get(), "cmdCancel");
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(dialog->deletionNote(), QString());
}

// Checks where Enter must not act as Ok: in the list and the check box of the deletion, and in the
// date field of the return.
void TestKeyDialogs::enterRunsOkOnlyWhereTheDialogSaysSo() {
    DialogFixture f;
    f.reg.addKey("K-1");
    f.reg.assign(f.person, "K-1", QDate(2024, 1, 1));
    // A second assignment, so that a deletion can be told from none at the end: two rows become
    // one.
    f.reg.assign(f.person, "K-1", QDate(2024, 2, 1));
    auto deletion = f.open<DeleteAssignmentDialog>();
    select(deletion.get(), 0);
    QTest::keyClick(deletion->findChild<QListWidget*>("List1"), Qt::Key_Return);
    QTest::keyClick(deletion->findChild<QWidget*>("Check1"), Qt::Key_Return);
    QVERIFY(deletion->isVisible());
    // The date field: Enter settles the date, and runs nothing.
    auto giveBack = f.open<ReturnKeyDialog>();
    select(giveBack.get(), 0);
    QTest::keyClick(giveBack->findChild<QWidget*>("dcReturnDate"), Qt::Key_Return);
    QVERIFY(giveBack->isVisible());
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL").toInt(),
             2);
    // Enter on the focused button presses it, as Space does.
    auto* ok = deletion->findChild<QPushButton*>("cmdOk");
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QCOMPARE(deletion->result(), int(QDialog::Accepted));
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 1);
}

void TestKeyDialogs::defaultIssueDateIsTheSettledDate_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    // The number of rows expected in PeoplesKeys, which also picks the check that follows: 1
    // compares the stored date, 0 the refusal.
    QTest::addColumn<int>("issued");
    QTest::newRow("short year") << "3/5/24"
                                << "3/5/2024" << 1;
    QTest::newRow("refused") << "junk"
                             << "" << 0;
}

void TestKeyDialogs::defaultIssueDateIsTheSettledDate() {
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, issued);
    DialogFixture f;
    f.reg.addKey("K-1");
    auto dialog = f.open<IssueKeyDialog>();
    select(dialog.get(), 0);
    // OK run while the focus stays in the date field, as by a default button.
    bw::test::typeInto(dialog.get(), "dcIssueDate", typed);
    // click() runs the button without moving the focus, so the field is never left. Ok itself has
    // to settle the text: 3/5/24 must be stored as 2024-03-05, and junk must be refused before
    // anything is written.
    dialog->findChild<QPushButton*>("cmdOk")->click();
    // After a refusal the session remembers an empty date and not the text typed.
    QCOMPARE(f.reg.session.choices().issueDate, kept);
    QCOMPARE(f.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), issued);
    if (issued)
        QCOMPARE(f.reg.scalar("SELECT IssuedDate FROM PeoplesKeys").toString(), "2024-03-05");
    else
        QCOMPARE(f.reg.dialogs.messageTexts(), QStringList{"You must enter a valid date."});

    // Enter in the field settles the date without issuing.
    dialog = f.open<IssueKeyDialog>();
    bw::test::typeInto(dialog.get(), "dcIssueDate", "12-1-25");
    // Key_Enter is the Enter of the number pad, where the other tests send Key_Return.
    QTest::keyClick(dialog->findChild<QWidget*>("dcIssueDate"), Qt::Key_Enter);
    QCOMPARE(dateText(dialog.get(), "dcIssueDate"), "12/1/2025");
    QVERIFY(dialog->isVisible());
}

// Supplies main() with the QApplication that the widgets need. The class with Q_OBJECT is defined
// in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestKeyDialogs)
#include "tst_KeyDialogs.moc"

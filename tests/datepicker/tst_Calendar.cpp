/*
 * Drives a month calendar dialog and the date field that opens it with simulated mouse and
 * keyboard input, then checks the dates and texts that result. The dialog tests build a Calendar,
 * which owns a register fixture and a shown dialog, and read the state back from the dialog's own
 * widgets. The field tests put a DateField in a FieldWindow and go through dropDownAndPick, which
 * installs a handler for the modal dialog before opening it. In both paths ChkDateFmt is called on
 * the session's dates before a dialog or field is built.
 */
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include "DateField.h"
#include "DatePicker.h"
#include "HeadingGrid.h"
#include "SpinButton.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::WindowRegisterFixture;

namespace {

// The register fixture must stay declared before the dialog. Members are destroyed in reverse
// order, so the dialog goes before the session it was built on.
struct Calendar {
    WindowRegisterFixture reg;
    std::unique_ptr<DatePicker> dialog;

    explicit Calendar(const QDate& picked,
                      QLocale locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : reg(locale) {
        reg.session.dates().ChkDateFmt();
        dialog = std::make_unique<DatePicker>(reg.session, picked);
        dialog->Form_Load();
        dialog->show();
    }
    HeadingGrid* grid() const { return dialog->findChild<HeadingGrid*>("Grid1"); }
    // Joins the highlighted day with the month and year boxes, as in "15 March 2025". A grid
    // without a current cell gives "?" for the day, so a comparison fails readably instead of
    // dereferencing null.
    QString shown() const {
        const QString month = dialog->findChild<QLineEdit*>("txtMonth")->text();
        const QString year = dialog->findChild<QLineEdit*>("txtYear")->text();
        const QTableWidgetItem* day = grid()->currentItem();
        return QString("%1 %2 %3").arg(day ? day->text() : "?", month, year);
    }
    void spin(const QString& name, bool up) {
        auto* spin = dialog->findChild<SpinButton*>(name);
        QTest::mouseClick(up ? spin->upButton() : spin->downButton(), Qt::LeftButton);
    }
    // Rows are counted as cellText counts them, with 0 for the headings and 1 for the first week,
    // while the table's items start at 0; hence row - 1. Row 0 has no item, so pass 1 to 6 here.
    // The click goes to the viewport because that is the widget that receives a table's mouse
    // events.
    void clickCell(int row, int column) {
        QTableWidgetItem* cell = grid()->item(row - 1, column);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {},
                          grid()->visualItemRect(cell).center());
    }
    // The cell showing a day of the month on display.
    std::pair<int, int> cellOf(int day) const {
        // Searches week rows only. For 20 March 2024 with Sunday first, the 1st is in column 5, so
        // the 20th is 24 cells after the first and the result is {4, 3}.
        for (int r = 1; r <= 6; ++r)
            for (int c = 0; c < 7; ++c)
                if (grid()->cellText(r, c) == QString::number(day))
                    return {r, c};
        // Row 0 is the heading row, so this pair cannot be mistaken for a day that was found.
        return {0, 0};
    }
};

}  // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot it is named after.
class TestCalendar : public QObject {
    Q_OBJECT
  private slots:
    void showsTheMonthOfThePickedDate();
    void headingsAndNamesAreInTheSystemLanguage();
    void steppingKeepsTheDayWhereItCan_data();
    void steppingKeepsTheDayWhereItCan();
    void stepsStopAtTheLastYear();
    void emptyCellsAndTheCloseBoxPickNothing();
    void headingRowClickPicksTheCurrentDay();
    void dateFieldDropDown();
    void dateFieldWithoutADateStartsToday();
    void issueAndReturnFieldsMoveEarlyYearsACenturyOn();
};

void TestCalendar::showsTheMonthOfThePickedDate() {
    Calendar cal(QDate(2025, 3, 15));
    QCOMPARE(cal.shown(), "15 March 2025");
    QCOMPARE(cal.dialog->windowTitle(), "Select Date");
    // March 2025 starts on a Saturday and has 31 days: all six week rows.
    QCOMPARE(cal.grid()->cellText(1, 6), "1");
    // The six cells before the 1st stay blank, as do those after the 31st; no days of the
    // neighbouring months are filled in.
    QCOMPARE(cal.grid()->cellText(1, 0), QString());
    QCOMPARE(cal.grid()->cellText(6, 0), "30");
    QCOMPARE(cal.grid()->cellText(6, 1), "31");
    QCOMPARE(cal.grid()->cellText(6, 2), QString());
    // Just the day's own cell is selected, not its whole week.
    QCOMPARE(cal.grid()->selectedItems().size(), 1);
    QCOMPARE(cal.grid()->selectedItems()[0]->text(), "15");
}

void TestCalendar::headingsAndNamesAreInTheSystemLanguage() {
    Calendar us(QDate(2024, 5, 1));
    QCOMPARE(us.grid()->cellText(0, 0), " Sun ");
    QCOMPARE(us.grid()->cellText(0, 6), " Sat ");
    Calendar de(QDate(2024, 3, 1), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(de.shown(), "1 März 2024");
    QCOMPARE(de.grid()->cellText(0, 0), " So. ");
    // Finding the cell by its number keeps the click independent of where the month starts.
    de.clickCell(de.cellOf(20).first, de.cellOf(20).second);
    QCOMPARE(de.dialog->pickedDate(), QDate(2024, 3, 20));
}

// Spin1 steps the month and Spin2 the year. A day that the target month lacks becomes the 1st, not
// the last day: 31 January goes to 1 February. Month steps carry into the year, so January 2024
// goes back to December 2023.
void TestCalendar::steppingKeepsTheDayWhereItCan_data() {
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("spin");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QDate>("to");
    QTest::newRow("31 January, next month")
        << QDate(2024, 1, 31) << "Spin1" << true << QDate(2024, 2, 1);
    QTest::newRow("29 February, next year")
        << QDate(2024, 2, 29) << "Spin2" << true << QDate(2025, 2, 1);
    QTest::newRow("January, previous month")
        << QDate(2024, 1, 15) << "Spin1" << false << QDate(2023, 12, 15);
    QTest::newRow("December, next month")
        << QDate(2024, 12, 15) << "Spin1" << true << QDate(2025, 1, 15);
    QTest::newRow("previous year") << QDate(2024, 3, 15) << "Spin2" << false << QDate(2023, 3, 15);
    QTest::newRow("31 May, previous month")
        << QDate(2024, 5, 31) << "Spin1" << false << QDate(2024, 4, 1);
}

void TestCalendar::steppingKeepsTheDayWhereItCan() {
    // The names and types fetched must match the columns added in the data function, or Qt Test
    // aborts.
    QFETCH(QDate, from);
    QFETCH(QString, spin);
    QFETCH(bool, up);
    QFETCH(QDate, to);
    Calendar cal(from);
    cal.spin(spin, up);
    QCOMPARE(cal.dialog->calendarDate(), to);
    QCOMPARE(cal.shown(), QString("%1 %2 %3")
                              .arg(to.day())
                              .arg(QLocale(QLocale::English).monthName(to.month()))
                              .arg(to.year()));
    // Falling back to the 1st is a normal step and gives no beep.
    QCOMPARE(cal.reg.dialogs.beeps, 0);
}

void TestCalendar::stepsStopAtTheLastYear() {
    // In December 9999 both a month and a year forward would pass the last year, so each click
    // beeps once and leaves the date alone.
    Calendar cal(QDate(9999, 12, 1));
    cal.spin("Spin1", true);
    cal.spin("Spin2", true);
    QCOMPARE(cal.reg.dialogs.beeps, 2);
    QCOMPARE(cal.dialog->calendarDate(), QDate(9999, 12, 1));
    // The keyboard steps the spin buttons too.
    auto* spin = cal.dialog->findChild<SpinButton*>("Spin1");
    QTest::keyClick(spin, Qt::Key_Down);
    QCOMPARE(cal.dialog->calendarDate(), QDate(9999, 11, 1));
}

void TestCalendar::headingRowClickPicksTheCurrentDay() {
    Calendar cal(QDate(2024, 3, 15));
    auto* header = cal.grid()->horizontalHeader();
    // Section 2 is the third weekday column; the extra 5 pixels put the click inside it, clear of
    // its left edge. The column has no influence on the result, which is the day already current.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    QCOMPARE(cal.dialog->pickedDate(), QDate(2024, 3, 15));
    QCOMPARE(cal.dialog->result(), int(QDialog::Accepted));
}

void TestCalendar::emptyCellsAndTheCloseBoxPickNothing() {
    Calendar cal(QDate(2025, 3, 15));
    cal.clickCell(1, 0);  // before the first day
    // The click on a blank cell must not accept the dialog, which stays open with its date
    // unchanged.
    QVERIFY(cal.dialog->isVisible());
    QCOMPARE(cal.dialog->pickedDate(), QDate(2025, 3, 15));
    cal.dialog->close();
    QCOMPARE(cal.dialog->pickedDate(), QDate(2025, 3, 15));
    QCOMPARE(cal.dialog->result(), int(QDialog::Rejected));
}

namespace {

// A window with a date field followed by another control.
struct FieldWindow {
    QWidget window;
    DateField* field;
    QLineEdit* next;
    // Both controls are children of the window, which deletes them. Keyboard focus takes effect
    // only in an active window, so the constructor waits for activation before focusing the field.
    explicit FieldWindow(RegisterSession& session) {
        auto* layout = new QVBoxLayout(&window);
        field = new DateField(session, &window);
        next = new QLineEdit(&window);
        next->setObjectName("next");
        layout->addWidget(field);
        layout->addWidget(next);
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            qWarning("window not active");
        field->setFocus();
    }
};

// Opens the field's calendar, notes what it shows and clicks a day (0: none).
QString dropDownAndPick(WindowRegisterFixture& reg, DateField* field, int day,
                        QString* shownOnOpening) {
    // The handler has to be installed before showPopup, since it acts on the dialog while that is
    // open. It writes through shownOnOpening, so the caller's string must still exist then. A
    // failed QVERIFY leaves only the handler, not the calling test.
    reg.dialogs.onModal([=](QDialog& modal) {
        auto* dialog = qobject_cast<DatePicker*>(&modal);
        QVERIFY(dialog);
        auto* grid = dialog->findChild<HeadingGrid*>("Grid1");
        *shownOnOpening = dialog->findChild<QLineEdit*>("txtMonth")->text() + " " +
                          grid->currentItem()->text() + ", " +
                          dialog->findChild<QLineEdit*>("txtYear")->text();
        if (day == 0)
            return;
        // Rows start at 0 here because the items are read directly, without the heading row that
        // cellText counts. Returning at the first match leaves both loops, so there is one click
        // at most.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int c = 0; c < 7; ++c)
                if (grid->item(r, c)->text() == QString::number(day)) {
                    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                                      grid->visualItemRect(grid->item(r, c)).center());
                    return;
                }
    });
    field->showPopup();
    return field->text();
}

}  // namespace

void TestCalendar::dateFieldDropDown() {
    WindowRegisterFixture reg;
    reg.session.dates().ChkDateFmt();
    FieldWindow w(reg.session);
    w.field->setText("3/15/2024");
    QString opened;
    QCOMPARE(dropDownAndPick(reg, w.field, 2, &opened), "3/2/2024");
    QCOMPARE(opened, "March 15, 2024");
    QCOMPARE(w.window.focusWidget(), w.next);  // moved on as a Tab would

    // Closed without a pick: the field gets the starting date back.
    w.field->setFocus();
    // The starting date is now the 2nd picked above, not the 15th.
    QCOMPARE(dropDownAndPick(reg, w.field, 0, &opened), "3/2/2024");
}

void TestCalendar::dateFieldWithoutADateStartsToday() {
    WindowRegisterFixture reg;
    reg.session.dates().ChkDateFmt();
    FieldWindow w(reg.session);
    const QDate today = QDate::currentDate();
    // Neither text is a date, so the calendar opens on today. Closing it without a pick still
    // writes today's date into the field in the session's short format, replacing the text.
    for (const QString text : {"", "not a date"}) {
        w.field->setText(text);
        QString opened;
        QCOMPARE(dropDownAndPick(reg, w.field, 0, &opened), reg.session.dates().shortDate(today));
        QCOMPARE(opened, QString("%1 %2, %3")
                             .arg(QLocale(QLocale::English).monthName(today.month()))
                             .arg(today.day())
                             .arg(today.year()));
    }
}

void TestCalendar::issueAndReturnFieldsMoveEarlyYearsACenturyOn() {
    WindowRegisterFixture reg;
    reg.session.dates().ChkDateFmt();
    FieldWindow w(reg.session);
    QString opened;
    w.field->setText("6/10/1935");
    dropDownAndPick(reg, w.field, 0, &opened);
    QCOMPARE(opened, "June 10, 1935");
    // With the century window on, 1935 opens as 2035, and the field takes the moved date even
    // without a pick. 1951 stays as it is, so the cut-off lies somewhere between those two years.
    w.field->setCenturyWindow(true);
    w.field->setText("6/10/1935");
    QCOMPARE(dropDownAndPick(reg, w.field, 0, &opened), "6/10/2035");
    QCOMPARE(opened, "June 10, 2035");
    w.field->setText("6/10/1951");
    dropDownAndPick(reg, w.field, 0, &opened);
    QCOMPARE(opened, "June 10, 1951");
}

// Supplies main with the QApplication that widgets need. The moc output is included below because
// the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(TestCalendar)
#include "tst_Calendar.moc"

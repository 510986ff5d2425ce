/*
 * Runs a modal month calendar on the date services of AppState. CalendarDate decides what is drawn
 * and picked_ holds the answer: Form_Load copies the second to the first, the spin buttons change
 * only the first, and Grid1_Click alone writes the second before it closes the dialog. Form_Load
 * has to be called before the dialog is shown, since the constructor builds the controls but fills
 * in no days. Cell texts are addressed with the heading as row 0, and the table's own rows start
 * one lower, so each crossing between the two adds or takes away 1.
 */
#include "frmDateEnt.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "Controls.h"
#include "HeadingGrid.h"
#include "HelpTopics.h"
#include "SpinButton.h"

namespace bw {

namespace {

// Both limits are inclusive. They bound the year steps only; a starting date is shown as given.
constexpr int kFirstYear = 100;  // the earliest year a typed date can hold
constexpr int kLastYear = 9999;

}  // namespace

frmDateEnt::frmDateEnt(AppState& app, const QDate& start, QWidget* parent)
    : QDialog(parent), app_(app), picked_(start) {
    setObjectName("frmDateEnt");
    SetHelp(this, HelpTopic::kDates);
    setWindowTitle("Select Date");

    txtMonth = new QLineEdit(this);
    txtMonth->setObjectName("txtMonth");
    txtMonth->setReadOnly(true);
    txtMonth->setAccessibleName("Month");
    txtMonth->setProperty("helpContext", 40);
    Spin1 = new SpinButton(this);
    Spin1->setObjectName("Spin1");
    Spin1->setAccessibleName("Step the month");
    txtYear = new QLineEdit(this);
    txtYear->setObjectName("txtYear");
    txtYear->setReadOnly(true);
    txtYear->setAccessibleName("Year");
    txtYear->setProperty("helpContext", 40);
    Spin2 = new SpinButton(this);
    Spin2->setObjectName("Spin2");
    Spin2->setAccessibleName("Step the year");

    Grid1 = new HeadingGrid(7, this, false);
    Grid1->setObjectName("Grid1");
    Grid1->setAccessibleName("Days of the month");
    Grid1->setProperty("helpContext", 40);
    Grid1->setSelectionMode(QAbstractItemView::SingleSelection);
    Grid1->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid1->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Grid1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grid1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Together with the row for the first week these make the six that ShowMonth writes to.
    for (int row = 2; row <= 6; ++row)
        Grid1->AddItem({});
    Grid1->setMinimumHeight(Grid1->horizontalHeader()->sizeHint().height() +
                            6 * Grid1->verticalHeader()->defaultSectionSize() + 4);
    Grid1->installEventFilter(this);
    txtMonth->installEventFilter(this);
    txtYear->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(txtMonth, 0, 0);
    layout->addWidget(Spin1, 0, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(txtYear, 0, 3);
    layout->addWidget(Spin2, 0, 4);
    layout->addWidget(Grid1, 1, 0, 1, 5);
    // The integer divisions give 281 by 196.
    resize(4215 / 15, 2340 / 15 + 40);

    // The month and year boxes stand first in the order, but eventFilter hands their focus to the
    // grid, so the keyboard stops at the grid and the spin buttons.
    setTabOrder(txtMonth, txtYear);
    setTabOrder(txtYear, Spin1);
    setTabOrder(Spin1, Spin2);
    setTabOrder(Spin2, Grid1);

    connect(Spin1, &SpinButton::SpinDown, this, [this] { stepMonth(-1); });
    connect(Spin1, &SpinButton::SpinUp, this, [this] { stepMonth(1); });
    connect(Spin2, &SpinButton::SpinDown, this, [this] { stepYear(-1); });
    connect(Spin2, &SpinButton::SpinUp, this, [this] { stepYear(1); });
    connect(Grid1, &QTableWidget::cellClicked, this,
            [this](int row, int column) { Grid1_Click(row + 1, column); });
    // A click on the heading row leaves the current cell as it was, and the
    // click picks that day.
    connect(Grid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { Grid1_Click(Grid1->currentRow() + 1, Grid1->currentColumn()); });
}

void frmDateEnt::Form_Load() {
    // Only CalendarDate falls back to today; picked_ keeps the start it was given until a day is
    // picked.
    CalendarDate = picked_.isValid() ? picked_ : QDate::currentDate();
    MonthNames.clear();
    for (int month = 1; month <= 12; ++month)
        MonthNames.append(app_.dates().format(QDate(1998, month, 1), "mmmm"));
    // 31 May 1998 was a Sunday.
    for (int column = 0; column < 7; ++column)
        Grid1->setCellText(
            0, column, " " + app_.dates().format(QDate(1998, 5, 31).addDays(column), "ddd") + " ");
    ShowMonth();
}

// Draws the month of CalendarDate and records it in ShownMonth and ShownYear, from which the steps
// and the click work out their dates. MonthNames has to be filled by then; it starts at 0, so May
// is entry 4.
void frmDateEnt::ShowMonth() {
    ShownMonth = CalendarDate.month();
    ShownYear = CalendarDate.year();
    txtMonth->setText(MonthNames.value(ShownMonth - 1));
    txtYear->setText(QString::number(ShownYear));

    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < 7; ++column)
            Grid1->setCellText(row, column, QString());

    const QDate first(ShownYear, ShownMonth, 1);
    int row = 1;
    // A month that begins on a Saturday starts in column 6; with 31 days it takes 1 + 7 * 4 + 2
    // days and so needs all six rows.
    int column = first.dayOfWeek() % 7;  // Sunday is column 0
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        // The text goes in before the item is asked for, because QTableWidget has no item for a
        // cell that was never given one.
        Grid1->setCellText(row, column, QString::number(day));
        Grid1->item(row - 1, column)->setTextAlignment(Qt::AlignCenter);
        if (day == CalendarDate.day()) {
            // The old selection goes first, so that only the new current day is marked.
            Grid1->clearSelection();
            Grid1->setCurrentCell(row - 1, column);
        }
        if (++column > 6) {
            column = 0;
            ++row;
        }
    }
}

void frmDateEnt::Grid1_Click(int row, int column) {
    const QString text = Grid1->cellText(row, column);
    if (text.isEmpty())
        return;
    // The day, month and year pass through text and back by the same date rules as typed dates.
    // When no date comes of it, picked_ is unchanged and the calendar stays open.
    const std::optional<QDate> picked =
        app_.dates().toDate(app_.dates().FormatDate(ShownMonth, text.toInt(), ShownYear));
    if (!picked)
        return;
    picked_ = *picked;
    accept();
}

void frmDateEnt::moveTo(int month, int year) {
    // The day wanted is the one of CalendarDate, not of the current cell. After a fallback the 1st
    // is what later steps carry on: 31 January, 1 February, 1 March.
    const std::optional<QDate> same =
        app_.dates().toDate(app_.dates().FormatDate(month, CalendarDate.day(), year));
    // 31 April or 29 February of a common year: the first of the month instead.
    CalendarDate = same ? *same : QDate(year, month, 1);
    ShowMonth();
}

void frmDateEnt::stepMonth(int months) {
    int month = ShownMonth + months;
    int year = ShownYear;
    // January less one gives month 0, which becomes December of the year before; the steps are of
    // one month, so no further wrap is needed.
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    // January 100 less a month falls in year 99, and December 9999 plus one in 10000: both beep
    // and leave the calendar unchanged.
    if (year < kFirstYear || year > kLastYear) {
        app_.dialogs().beep();
        return;
    }
    moveTo(month, year);
}

void frmDateEnt::stepYear(int years) {
    const int year = ShownYear + years;
    if (year < kFirstYear || year > kLastYear) {
        app_.dialogs().beep();
        return;
    }
    moveTo(ShownMonth, year);
}

bool frmDateEnt::eventFilter(QObject* watched, QEvent* event) {
    // The month and year boxes only show; the focus goes on to the days.
    if ((watched == txtMonth || watched == txtYear) && event->type() == QEvent::FocusIn) {
        Grid1->setFocus(Qt::OtherFocusReason);
        // Returning false lets the box finish its own handling of the focus event.
        return false;
    }
    if (watched == Grid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Without this Enter would go on to the grid or the dialog instead of picking the current
        // day.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            Grid1_Click(Grid1->currentRow() + 1, Grid1->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bw

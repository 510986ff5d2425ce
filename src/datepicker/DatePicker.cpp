/*
 * Shows one month as a grid of days and keeps the day the user picks. Form_Load sets CalendarDate
 * from picked_ and fills in the names, then ShowMonth draws the month; the spin buttons go through
 * stepMonth or stepYear to moveTo, which changes CalendarDate and draws again. A click, Enter or
 * Space ends in grdDays_Click, which sets picked_ and closes the dialog. Rows given to setCellText
 * and cellText count the heading as row 0, while the table's own calls start at the first row of
 * days, hence the + 1 and - 1.
 */
#include "DatePicker.h"

#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>

#include "Controls.h"
#include "HeadingGrid.h"
#include "HelpTopics.h"
#include "RegionalDates.h"
#include "SpinButton.h"

namespace bw {

DatePicker::DatePicker(RegisterSession& session, const QDate& start, QWidget* parent)
    : QDialog(parent), session_(session), picked_(start) {
    setObjectName("frmDateEnt");
    SetHelp(this, HelpTopic::kDates);
    setWindowTitle(tr("Select Date"));

    txtMonth = new QLineEdit(this);
    txtMonth->setObjectName("txtMonth");
    txtMonth->setReadOnly(true);
    txtMonth->setAccessibleName(tr("Month"));
    txtMonth->setProperty("helpContext", 40);
    spnMonth = new SpinButton(this);
    spnMonth->setObjectName("Spin1");
    spnMonth->setAccessibleName(tr("Step the month"));
    txtYear = new QLineEdit(this);
    txtYear->setObjectName("txtYear");
    txtYear->setReadOnly(true);
    txtYear->setAccessibleName(tr("Year"));
    txtYear->setProperty("helpContext", 40);
    spnYear = new SpinButton(this);
    spnYear->setObjectName("Spin2");
    spnYear->setAccessibleName(tr("Step the year"));

    grdDays = new HeadingGrid(7, this, false);
    grdDays->setObjectName("Grid1");
    grdDays->setAccessibleName(tr("Days of the month"));
    grdDays->setProperty("helpContext", 40);
    grdDays->setSelectionMode(QAbstractItemView::SingleSelection);
    grdDays->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdDays->verticalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    grdDays->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdDays->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // These are the rows for weeks two to six, as the days of one month can touch six weeks.
    for (int row = 2; row <= 6; ++row)
        grdDays->AddItem({});
    grdDays->setMinimumHeight(grdDays->horizontalHeader()->sizeHint().height() +
                              6 * grdDays->verticalHeader()->defaultSectionSize() + 4);
    // eventFilter sees the grid's keys and the boxes' focus changes only because of these three
    // calls.
    grdDays->installEventFilter(this);
    txtMonth->installEventFilter(this);
    txtYear->installEventFilter(this);

    auto* layout = new QGridLayout(this);
    layout->addWidget(txtMonth, 0, 0);
    layout->addWidget(spnMonth, 0, 1);
    layout->setColumnStretch(2, 1);
    layout->addWidget(txtYear, 0, 3);
    layout->addWidget(spnYear, 0, 4);
    layout->addWidget(grdDays, 1, 0, 1, 5);
    resize(4215 / 15, 2340 / 15 + 40);

    setTabOrder(txtMonth, txtYear);
    setTabOrder(txtYear, spnMonth);
    setTabOrder(spnMonth, spnYear);
    setTabOrder(spnYear, grdDays);

    connect(spnMonth, &SpinButton::SpinDown, this, [this] { stepMonth(-1); });
    connect(spnMonth, &SpinButton::SpinUp, this, [this] { stepMonth(1); });
    connect(spnYear, &SpinButton::SpinDown, this, [this] { stepYear(-1); });
    connect(spnYear, &SpinButton::SpinUp, this, [this] { stepYear(1); });
    connect(grdDays, &QTableWidget::cellClicked, this,
            [this](int row, int column) { grdDays_Click(row + 1, column); });
    // A click on the heading row leaves the current cell as it was, and the
    // click picks that day.
    connect(grdDays->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this] { grdDays_Click(grdDays->currentRow() + 1, grdDays->currentColumn()); });
}

void DatePicker::Form_Load() {
    CalendarDate = picked_.isValid() ? picked_ : QDate::currentDate();
    // Emptied first, so that a second call does not leave twenty-four names. The year used below
    // is of no matter, as only the month's name is taken.
    MonthNames.clear();
    for (int month = 1; month <= 12; ++month)
        MonthNames.append(session_.dates().format(QDate(1998, month, 1), "mmmm"));
    // 31 May 1998 was a Sunday.
    for (int column = 0; column < 7; ++column)
        grdDays->setCellText(
            0, column,
            " " + session_.dates().format(QDate(1998, 5, 31).addDays(column), "ddd") + " ");
    ShowMonth();
}

void DatePicker::ShowMonth() {
    ShownMonth = CalendarDate.month();
    ShownYear = CalendarDate.year();
    txtMonth->setText(MonthNames.value(ShownMonth - 1));
    txtYear->setText(QString::number(ShownYear));

    // All 42 cells are blanked, because the month shown before may have used cells that this one
    // leaves free, and grdDays_Click takes any text in a cell for a day.
    for (int row = 1; row <= 6; ++row)
        for (int column = 0; column < 7; ++column)
            grdDays->setCellText(row, column, QString());

    const QDate first(ShownYear, ShownMonth, 1);
    int row = 1;
    // Qt numbers the days from Monday as 1 to Sunday as 7, and the remainder turns 7 into 0. May
    // 1998 began on a Friday, so its 1st goes to row 1, column 5 and its 31st to row 6, column 0.
    int column = first.dayOfWeek() % 7;  // Sunday is column 0
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        grdDays->setCellText(row, column, QString::number(day));
        grdDays->item(row - 1, column)->setTextAlignment(Qt::AlignCenter);
        // The day of CalendarDate becomes the current cell, which is the one that Enter, Space and
        // a click on the heading act on.
        if (day == CalendarDate.day()) {
            grdDays->clearSelection();
            grdDays->setCurrentCell(row - 1, column);
        }
        if (++column > 6) {
            column = 0;
            ++row;
        }
    }
}

void DatePicker::grdDays_Click(int row, int column) {
    const QString text = grdDays->cellText(row, column);
    // The cells before the first day and after the last one are blank; a click there leaves the
    // calendar open.
    if (text.isEmpty())
        return;
    const std::optional<QDate> picked =
        session_.dates().toDate(session_.dates().FormatDate(ShownMonth, text.toInt(), ShownYear));
    if (!picked)
        return;
    picked_ = *picked;
    accept();
}

void DatePicker::moveTo(int month, int year) {
    // The day is not remembered once it has been replaced: from 31 May a step back gives 1 April,
    // and the next one gives 1 March.
    const std::optional<QDate> same =
        session_.dates().toDate(session_.dates().FormatDate(month, CalendarDate.day(), year));
    // 31 April or 29 February of a common year: the first of the month instead.
    CalendarDate = same ? *same : QDate(year, month, 1);
    ShowMonth();
}

void DatePicker::stepMonth(int months) {
    // One wrap is enough because the buttons pass only -1 or 1: December 1999 plus one becomes
    // month 13, then January 2000.
    int month = ShownMonth + months;
    int year = ShownYear;
    if (month < 1) {
        month = 12;
        --year;
    } else if (month > 12) {
        month = 1;
        ++year;
    }
    // The limit is checked before moveTo, so a refused step beeps and leaves the month shown as it
    // was.
    if (year < kFirstRegisterYear || year > kLastRegisterYear) {
        session_.dialogs().beep();
        return;
    }
    moveTo(month, year);
}

void DatePicker::stepYear(int years) {
    const int year = ShownYear + years;
    if (year < kFirstRegisterYear || year > kLastRegisterYear) {
        session_.dialogs().beep();
        return;
    }
    // A leap day has no counterpart in the next year: 29 February 2000 stepped forward gives 1
    // February 2001.
    moveTo(ShownMonth, year);
}

bool DatePicker::eventFilter(QObject* watched, QEvent* event) {
    // The month and year boxes only show; the focus goes on to the days.
    if ((watched == txtMonth || watched == txtYear) && event->type() == QEvent::FocusIn) {
        grdDays->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (watched == grdDays && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Returning true keeps these keys from the grid and the dialog. Other keys go on to the
        // grid, where the arrows move the current cell without touching CalendarDate.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            grdDays_Click(grdDays->currentRow() + 1, grdDays->currentColumn());
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bw

#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include "AppState.h"

class QLineEdit;

namespace bw {

class HeadingGrid;
class SpinButton;

// The calendar behind every date field: one month at a time, stepped by month
// and by year; a click on a day puts it into PickedDate and closes.
class frmDateEnt : public QDialog {
    Q_OBJECT
  public:
    explicit frmDateEnt(AppState& app, QWidget* parent = nullptr);

    void Form_Load();
    void ShowMonth();
    QDate calendarDate() const { return CalendarDate; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Grid1_Click(int row, int column);
    void stepMonth(int months);
    void stepYear(int years);
    void moveTo(int month, int year);

    AppState& app_;
    QDate CalendarDate;
    int ShownMonth = 1;
    int ShownYear = 2000;
    QStringList MonthNames;

    QLineEdit* txtMonth;
    QLineEdit* txtYear;
    SpinButton* Spin1;
    SpinButton* Spin2;
    HeadingGrid* Grid1;
};

}  // namespace bw

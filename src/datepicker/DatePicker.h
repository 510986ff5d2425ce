#pragma once

#include <QDate>
#include <QDialog>
#include <QStringList>

#include "RegisterSession.h"

class QLineEdit;

namespace bw {

class HeadingGrid;
class SpinButton;

// The calendar behind every date field: one month at a time, stepped by month
// and by year, opening on `start` (today when it is not a date); a click on a
// day picks it and closes.
class DatePicker : public QDialog {
    Q_OBJECT
  public:
    explicit DatePicker(RegisterSession& session, const QDate& start = QDate(),
                        QWidget* parent = nullptr);

    void Form_Load();
    void ShowMonth();
    QDate calendarDate() const { return CalendarDate; }
    // The day clicked; the starting date until one is.
    QDate pickedDate() const { return picked_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void grdDays_Click(int row, int column);
    void stepMonth(int months);
    void stepYear(int years);
    void moveTo(int month, int year);

    RegisterSession& session_;
    QDate picked_;
    QDate CalendarDate;
    int ShownMonth = 1;
    int ShownYear = 2000;
    QStringList MonthNames;

    QLineEdit* txtMonth;
    QLineEdit* txtYear;
    SpinButton* spnMonth;
    SpinButton* spnYear;
    HeadingGrid* grdDays;
};

}  // namespace bw

#pragma once

#include <QComboBox>

#include "RegisterSession.h"

namespace bw {

// A date field: typed text, or a day picked from the calendar that its
// drop-down button opens. The picked day comes back in the short-date format and
// the focus moves on, as a Tab would.
class DateField : public QComboBox {
    Q_OBJECT
  public:
    explicit DateField(RegisterSession& session, QWidget* parent = nullptr);

    // Issue and return dates: a typed year from 1900 to 1950 opens the calendar
    // a hundred years later (a two-digit 30 means 2030).
    void setCenturyWindow(bool on) { centuryWindow_ = on; }
    void setCalendarCaption(const QString& caption) { calendarCaption_ = caption; }

    QString text() const { return currentText(); }
    void setText(const QString& text) { setEditText(text); }

    void showPopup() override;

  signals:
    // The user moved the focus to another control of the window.
    void left();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QDate startingDate() const;

    RegisterSession& session_;
    bool centuryWindow_ = false;
    QString calendarCaption_;
};

// The check run when the user leaves an issue or return date field: a date is
// tidied to the short-date format; anything else is refused and emptied.
// False when the text was refused.
bool TidyTypedDate(RegisterSession& session, DateField& field);

}  // namespace bw

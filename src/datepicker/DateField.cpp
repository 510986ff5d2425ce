/*
 * Takes a date as typed text or as a pick from a calendar, in an editable combo box. Opening the
 * drop-down shows a DatePicker in place of a list, starting from the typed date; the result is
 * written back as text and the focus moves on. Leaving the field or pressing Enter emits left(),
 * and TidyTypedDate reformats or refuses the text.
 */
#include "DateField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "DatePicker.h"
#include "ModalDialogs.h"

namespace bw {

DateField::DateField(RegisterSession& session, QWidget* parent)
    : QComboBox(parent), session_(session) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(10);
}

QDate DateField::startingDate() const {
    const std::optional<QDate> typed = session_.dates().toDate(text());
    if (!typed)
        return QDate::currentDate();
    // With the window on, 5 March 1930 becomes "March 5, 2030" and is read back, while 1951 stays
    // as it is. Should that text not be readable, addYears gives the date.
    if (centuryWindow_ && typed->year() >= 1900 && typed->year() <= 1950) {
        const QString later = session_.dates().format(*typed, "mmmm") + " " +
                              QString::number(typed->day()) + ", " +
                              QString::number(typed->year() + 100);
        return session_.dates().toDate(later).value_or(typed->addYears(100));
    }
    return *typed;
}

void DateField::showPopup() {
    DatePicker calendar(session_, startingDate(), window());
    if (!calendarCaption_.isEmpty())
        calendar.setWindowTitle(calendarCaption_);
    calendar.move(mapToGlobal(QPoint(0, height())));
    // The constructor leaves the calendar without days, so Form_Load has to run before the dialog
    // is shown.
    calendar.Form_Load();
    RunModal(session_.dialogs(), calendar);
    setText(session_.dates().format(calendar.pickedDate(), "short date"));
    setFocus(Qt::OtherFocusReason);
    focusNextChild();
}

void DateField::keyPressEvent(QKeyEvent* event) {
    // Enter settles the typed date, as leaving the field does; it runs nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit left();
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

void DateField::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    // Another window coming up (the calendar, a message) is not leaving the field.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        emit left();
}

bool TidyTypedDate(RegisterSession& session, DateField& field) {
    if (field.text().isEmpty())
        return true;
    if (const std::optional<QDate> date = session.dates().toDate(field.text())) {
        field.setText(session.dates().format(*date, "ddddd"));
        return true;
    }
    // Empty text passes this check, so a second leave does not repeat the message.
    field.setText(QString());
    session.dialogs().message(DateField::tr("You must enter a valid date."));
    return false;
}

}  // namespace bw

#include "DateField.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "DatePicker.h"
#include "ModalDialogs.h"

namespace bw {

DateField::DateField(AppState& app, QWidget* parent) : QComboBox(parent), app_(app) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMinimumContentsLength(10);
}

QDate DateField::startingDate() const {
    const std::optional<QDate> typed = app_.dates().toDate(text());
    if (!typed)
        return QDate::currentDate();
    if (centuryWindow_ && typed->year() >= 1900 && typed->year() <= 1950) {
        const QString later = app_.dates().format(*typed, "mmmm") + " " +
                              QString::number(typed->day()) + ", " +
                              QString::number(typed->year() + 100);
        return app_.dates().toDate(later).value_or(typed->addYears(100));
    }
    return *typed;
}

void DateField::showPopup() {
    DatePicker calendar(app_, startingDate(), window());
    if (!calendarCaption_.isEmpty())
        calendar.setWindowTitle(calendarCaption_);
    calendar.move(mapToGlobal(QPoint(0, height())));
    calendar.Form_Load();
    RunModal(app_.dialogs(), calendar);
    setText(app_.dates().format(calendar.pickedDate(), "short date"));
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

bool TidyTypedDate(AppState& app, DateField& field) {
    if (field.text().isEmpty())
        return true;
    if (const std::optional<QDate> date = app.dates().toDate(field.text())) {
        field.setText(app.dates().format(*date, "ddddd"));
        return true;
    }
    field.setText(QString());
    app.dialogs().message(DateField::tr("You must enter a valid date."));
    return false;
}

}  // namespace bw

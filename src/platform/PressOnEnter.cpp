/*
 * Turns Enter on a focused button into a click, through an event filter the button owns.
 */
#include "PressOnEnter.h"

#include <QKeyEvent>
#include <QPushButton>

namespace bw {

namespace {

class EnterPresses : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        static_cast<QPushButton*>(watched)->click();
        // Stops the key here, or the dialog could press its default button as well.
        return true;
    }
};

}  // namespace

void PressOnEnter(QPushButton* button) {
    // An auto-default button would become the default on getting the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    button->installEventFilter(new EnterPresses(button));
}

}  // namespace bw

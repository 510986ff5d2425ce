#include "LimitedLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace bw {

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {}

bool LimitedLineEdit::cutToLimit() {
    if (text().size() <= limit_)
        return false;
    setText(text().left(limit_));
    if (onCut_)
        onCut_();
    return true;
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (printable && text().size() - selectedText().size() + typed.size() > limit_) {
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void LimitedLineEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Another window coming up (a message, say) is not leaving the box.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        cutToLimit();
}

}  // namespace bw

/*
 * Holds a text box to its limit at two points: a key press that would exceed it is refused, and
 * text that came in otherwise is cut when the focus leaves. Every edit by the user is also cleaned
 * as it happens.
 */
#include "LimitedLineEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "TextLimits.h"

namespace bw {

LimitedLineEdit::LimitedLineEdit(int limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {
    // Pasted tabs, line breaks and control characters become blanks;
    // characters that show nothing are dropped.
    connect(this, &QLineEdit::textEdited, this, [this](const QString& edited) {
        QString clean = edited;
        // Cleaning the part before the cursor on its own shows where the cursor belongs: if one of
        // 3 characters there is dropped, it goes to position 2.
        QString beforeCursor = edited.left(cursorPosition());
        const bool dropped = RemoveInvisibleCharacters(clean);
        RemoveInvisibleCharacters(beforeCursor);
        const bool blanked = BlankOutControlCharacters(clean);
        if (!dropped && !blanked)
            return;
        setText(clean);
        setCursorPosition(int(beforeCursor.size()));
        // setText does not emit textEdited, so listeners would otherwise keep the uncleaned text.
        // This runs the handler again, which returns early once nothing is left to clean.
        emit textEdited(clean);
        if (blanked && onControlCharacters_)
            onControlCharacters_();
    });
}

void LimitedLineEdit::explainControlCharacters(UserDialogs& dialogs) {
    // Holds a reference, so the dialogs must outlive this box.
    onControlCharacters_ = [&dialogs] {
        dialogs.message(
            tr("Tabs, line breaks and other control characters cannot be part of this box's "
               "text, so they have been replaced by blanks."));
    };
}

bool LimitedLineEdit::cutToLimit() {
    if (CharacterCount(text()) <= limit_)
        return false;
    setText(CutToCharacters(text(), limit_));
    // Called after the cut, so the window sees the shortened text.
    if (onCut_)
        onCut_();
    return true;
}

void LimitedLineEdit::keyPressEvent(QKeyEvent* event) {
    const QString typed = event->text();
    const bool printable = !typed.isEmpty() && typed.at(0).isPrint() &&
                           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    // Typing replaces the selection, so it does not count: at limit 5, "abcde" with "de" selected
    // still takes a character.
    const QString kept = text().remove(selectionStart(), selectedText().size());
    if (printable && CharacterCount(kept) + CharacterCount(typed) > limit_) {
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

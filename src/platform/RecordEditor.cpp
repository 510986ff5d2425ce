#include "RecordEditor.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPalette>
#include <QVariant>
#include <QWidget>

#include "Controls.h"

namespace bw {

namespace {

// Waiting for something the window is handed, or not for the user's role.
bool heldBack(const QWidget* control) {
    return control->property("pending").toBool() || IsForbidden(control);
}

}  // namespace

RecordEditor::RecordEditor(Controls controls) : controls_(std::move(controls)) {
    // A field that only takes typing while adding shows its value the rest of
    // the time: in the text's own colour, not the faint grey of a disabled
    // control, which is hard to read.
    for (QWidget* field : controls_.entryFields) {
        QPalette palette = field->palette();
        for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            palette.setColor(QPalette::Disabled, role, palette.color(QPalette::Active, role));
        field->setPalette(palette);
    }
}

void RecordEditor::setMode(Mode mode) {
    mode_ = mode;
    const bool typingNow = typing();
    for (QWidget* field : controls_.fields)
        field->setEnabled(mode != Mode::Empty && !IsForbidden(field));
    for (QWidget* field : controls_.entryFields)
        field->setEnabled(typingNow && !IsForbidden(field));
    for (QWidget* action : controls_.recordActions)
        action->setEnabled(mode == Mode::Browsing && !heldBack(action));
    for (QWidget* button : controls_.browseButtons) {
        button->setVisible(!typingNow);
        button->setEnabled(!heldBack(button));
    }
    for (QWidget* button : controls_.editButtons)
        button->setVisible(typingNow);
    if (controls_.add) {
        controls_.add->setText(mode == Mode::Adding
                                   ? QCoreApplication::translate("RecordEditor", "&Add Another")
                                   : QCoreApplication::translate("RecordEditor", "&Add New"));
        controls_.add->setVisible(mode != Mode::Editing);
        controls_.add->setEnabled(!IsForbidden(controls_.add));
    }
}

void ConnectMoveButtons(const QList<QAbstractButton*>& buttons,
                        const std::function<void(RecordMove)>& browse) {
    const RecordMove moves[] = {RecordMove::First, RecordMove::Previous, RecordMove::Next,
                                RecordMove::Last};
    for (int i = 0; i < buttons.size() && i < 4; ++i)
        QObject::connect(buttons[i], &QAbstractButton::clicked, buttons[i],
                         [browse, move = moves[i]] { browse(move); });
}

void SetTabOrder(const QList<QWidget*>& order) {
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

}  // namespace bw

#include "RecordEditor.h"

#include <QAbstractButton>
#include <QVariant>
#include <QWidget>

namespace bw {

void RecordEditor::setMode(Mode mode) {
    mode_ = mode;
    const bool typingNow = typing();
    for (QWidget* field : controls_.fields)
        field->setEnabled(mode != Mode::Empty);
    for (QWidget* field : controls_.entryFields)
        field->setEnabled(typingNow);
    for (QWidget* action : controls_.recordActions)
        action->setEnabled(mode == Mode::Browsing && !action->property("pending").toBool());
    for (QWidget* button : controls_.browseButtons) {
        button->setVisible(!typingNow);
        button->setEnabled(!button->property("pending").toBool());
    }
    for (QWidget* button : controls_.editButtons)
        button->setVisible(typingNow);
    if (controls_.add) {
        controls_.add->setText(mode == Mode::Adding ? "&Add Another" : "&Add New");
        controls_.add->setVisible(mode != Mode::Editing);
        controls_.add->setEnabled(true);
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

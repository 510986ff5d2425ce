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

}  // namespace bw

#include "Controls.h"

#include <QLabel>
#include <QPushButton>

namespace bw {

void SetHelp(QObject* target, int context) {
    target->setProperty("helpContext", context);
}

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int help) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    if (help)
        SetHelp(button, help);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    return label;
}

void LabelFor(QLabel* label, QWidget* control) {
    label->setBuddy(control);
    control->setAccessibleName(label->text());
}

}  // namespace bw

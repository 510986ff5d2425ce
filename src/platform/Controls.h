#pragma once

#include <QString>

class QLabel;
class QObject;
class QPushButton;
class QWidget;

namespace bw {

// Small helpers every window builds its controls with.

// The help topic F1 opens on a control.
void SetHelp(QObject* target, int context);
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& caption, int help = 0);
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption);
// The input control is named for screen readers by the label that stands for it.
void LabelFor(QLabel* label, QWidget* control);

}  // namespace bw

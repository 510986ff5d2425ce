/*
 * Sends the same two signals for mouse clicks and arrow keys. It keeps no value of its own:
 * whoever listens to SpinUp and SpinDown does the stepping.
 */
#include "SpinButton.h"

#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace bw {

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    up_ = new QToolButton(this);
    up_->setObjectName("up");
    up_->setArrowType(Qt::UpArrow);
    up_->setAccessibleName(tr("Up"));
    // The arrows never hold the focus themselves, so key presses reach keyPressEvent below.
    up_->setFocusPolicy(Qt::NoFocus);
    down_ = new QToolButton(this);
    down_->setObjectName("down");
    down_->setArrowType(Qt::DownArrow);
    down_->setAccessibleName(tr("Down"));
    down_->setFocusPolicy(Qt::NoFocus);
    // Lets the two arrows stretch to share the height the widget is given.
    for (QToolButton* button : {up_, down_})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(up_);
    layout->addWidget(down_);
    // The spin button takes the focus itself, so the arrow keys step it.
    setFocusPolicy(Qt::StrongFocus);
    connect(up_, &QToolButton::clicked, this, &SpinButton::SpinUp);
    connect(down_, &QToolButton::clicked, this, &SpinButton::SpinDown);
}

// Right steps up and Left steps down, like Up and Down. Other keys go to QWidget, which leaves
// them for the parent window.
void SpinButton::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Right)
        emit SpinUp();
    else if (event->key() == Qt::Key_Down || event->key() == Qt::Key_Left)
        emit SpinDown();
    else
        QWidget::keyPressEvent(event);
}

}  // namespace bw

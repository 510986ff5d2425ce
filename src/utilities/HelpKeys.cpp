/*
 * Watches for presses of F1 or the Help key and hands the handler a context number. The number is
 * the dynamic property helpContext, looked for on an open menu first, then from the focused widget
 * upwards, and last on the active window.
 */
#include "HelpKeys.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

namespace bw {

namespace {

int contextOf(const QObject* object) {
    for (; object; object = object->parent()) {
        const QVariant context = object->property("helpContext");
        // Zero and negative numbers count as unset, so the climb goes on to the parent.
        if (context.isValid() && context.toInt() > 0)
            return context.toInt();
    }
    return 0;
}

}  // namespace

int HelpKeys::currentContext() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
        if (QAction* item = menu->activeAction(); item && contextOf(item))
            return contextOf(item);
        return contextOf(menu);
    }
    if (const int context = contextOf(QApplication::focusWidget()))
        return context;
    return contextOf(QApplication::activeWindow());
}

bool HelpKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_F1 || key == Qt::Key_Help) {
            show_(currentContext());
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace bw

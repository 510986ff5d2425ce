/*
 * Lends short slices of a report's layout time to the event loop. The report calls between() as it
 * goes: the first call that finds the slice used up and a page finished shows the output window
 * and filters the whole application's events, and later calls add pages. The destructor takes the
 * filter away and tells the window that layout has ended, also when ReportStopped unwinds the
 * report.
 */
#include "PreviewWhileLayingOut.h"

#include <QApplication>
#include <QEvent>

#include "ReportOutputWindow.h"

namespace bw {

PreviewWhileLayingOut::PreviewWhileLayingOut(ReportOutputWindow& window) : window_(&window) {
    sinceEvents_.start();
}

PreviewWhileLayingOut::~PreviewWhileLayingOut() {
    if (!shown_)
        return;
    qApp->removeEventFilter(this);
    if (window_)
        window_->layoutEnded();
}

void PreviewWhileLayingOut::between() {
    if (sinceEvents_.elapsed() < kSliceMs || !window_)
        return;
    if (!shown_) {
        // The timer is not restarted here, so the next call looks for a first page again at once,
        // not a slice later.
        if (window_->engine().finishedPageCount() == 0)
            return;
        shown_ = true;
        qApp->installEventFilter(this);
        // The output window can be used now; the pointer says work goes on.
        QGuiApplication::changeOverrideCursor(Qt::BusyCursor);
        window_->showWhileLayingOut();
    } else {
        window_->showMorePages();
    }
    QCoreApplication::processEvents();
    sinceEvents_.restart();
    // Events just handled may have destroyed the window, so the guarded pointer is tested again
    // before it is used.
    if (!window_ || window_->stopRequested())
        throw ReportStopped();
}

bool PreviewWhileLayingOut::mayTakeInput(QObject* receiver) const {
    // Events reach a window's widgets through the window itself: the widget
    // decides.
    if (receiver->isWindowType())
        return true;
    QWidget* modal = QApplication::activeModalWidget();
    // A button or scroll bar is accepted through its parents, up to the output window or the modal
    // box.
    for (QObject* object = receiver; object; object = object->parent())
        if (object == window_ || (modal && object == modal))
            return true;
    return false;
}

bool PreviewWhileLayingOut::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::Close:
            if (mayTakeInput(watched))
                return false;
            // A close refused, not merely unseen: the window stays open.
            event->ignore();
            return true;
        default:
            return false;
    }
}

}  // namespace bw

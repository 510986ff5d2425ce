/*
 * Saves and restores a window's geometry from an event filter, so the window's class needs no code
 * for it.
 */
#include "WindowPlacement.h"

#include <QEvent>
#include <QSettings>
#include <QWidget>

namespace bw {

namespace {

class Placement : public QObject {
  public:
    explicit Placement(QWidget* window) : QObject(window), window_(window) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_)
            return false;
        if (event->type() == QEvent::Show && !restored_) {
            // Later shows in the same run leave the window where it is.
            restored_ = true;
            const QByteArray saved = QSettings().value(key()).toByteArray();
            if (!saved.isEmpty())
                window_->restoreGeometry(saved);
        } else if (event->type() == QEvent::Hide || event->type() == QEvent::Close) {
            QSettings().setValue(key(), window_->saveGeometry());
        }
        return false;
    }

  private:
    // Read at each event, so the object name must be set before the first show; windows sharing a
    // name share a placement.
    QString key() const { return "windows/" + window_->objectName(); }

    QWidget* window_;
    bool restored_ = false;
};

}  // namespace

void RememberPlacement(QWidget* window) {
    // The window owns the filter, which is deleted with it.
    window->installEventFilter(new Placement(window));
}

}  // namespace bw

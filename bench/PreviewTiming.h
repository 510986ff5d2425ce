#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <functional>

#include "ReportCommands.h"
#include "ReportOutputWindow.h"
#include "SilentDialogs.h"

namespace bw::bench {

// A report run into the output window as the menus run it: when the window
// first shows a page, when the whole report is laid out, and its pages.
struct PreviewTiming {
    double firstPageSeconds = -1;
    double wholeSeconds = 0;
    int pages = 0;
};

class FirstShown : public QObject {
  public:
    FirstShown() { timer_.start(); }
    double seconds() const { return seconds_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && seconds_ < 0 &&
            qobject_cast<bw::ReportOutputWindow*>(watched))
            seconds_ = timer_.nsecsElapsed() / 1e9;
        return false;
    }

  private:
    QElapsedTimer timer_;
    double seconds_ = -1;
};

// `produce` reads the register at `registerPath` through the connection of
// the worker that lays the report out.
inline PreviewTiming TimePreview(const QString& registerPath, bw::ReportProducer produce,
                                 int orientation = 0) {
    bw::test::SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.adoptRegister(bw::Database::openReadOnly(registerPath));
    FirstShown shown;
    qApp->installEventFilter(&shown);
    QElapsedTimer timer;
    timer.start();
    bw::ShowInOutputWindow(session, std::move(produce), orientation);
    bw::ReportOutputWindow* window = bw::ExistingOutputWindow();
    while (window->layingOut())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    PreviewTiming timing;
    timing.wholeSeconds = timer.nsecsElapsed() / 1e9;
    qApp->removeEventFilter(&shown);
    timing.firstPageSeconds = shown.seconds();
    timing.pages = window->engine().pageCount();
    delete window;
    return timing;
}

}  // namespace bw::bench

#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

namespace bw {

class ReportOutputWindow;

// Thrown between a report's lines when the user closed the output window
// while the report was still being laid out.
struct ReportStopped {};

// Keeps the program answering while a long report is laid out for the output
// window. Once the first page is finished the window shows it; from then on,
// every tenth of a second, it shows the pages finished since and takes the
// user's moving, zooming and closing, while the other windows wait (a message
// box of the report's own is answered as usual). A report laid out in less
// time is shown when it is whole, as before.
class PreviewWhileLayingOut : public QObject {
  public:
    explicit PreviewWhileLayingOut(ReportOutputWindow& window);
    ~PreviewWhileLayingOut() override;
    PreviewWhileLayingOut(const PreviewWhileLayingOut&) = delete;
    PreviewWhileLayingOut& operator=(const PreviewWhileLayingOut&) = delete;

    // Called between the report's lines and rows. Throws ReportStopped when
    // the user closed the window.
    void between();
    // Whether the window was shown before the report was whole.
    bool shown() const { return shown_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool mayTakeInput(QObject* receiver) const;

    QPointer<ReportOutputWindow> window_;
    QElapsedTimer sinceEvents_;
    bool shown_ = false;
    static constexpr int kSliceMs = 100;
};

}  // namespace bw

#pragma once

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <optional>

#include "BackgroundWork.h"
#include "PagePreview.h"
#include "PrintDocument.h"
#include "RegisterSession.h"
#include "ReportSink.h"

class QLabel;
class QPrinter;
class QPushButton;
class QTimer;
class QToolButton;

namespace bw {

struct PrintRequest;

// A report as the output window lays it out in a worker thread: it reads the
// register through `db`, a connection of the worker's own, and writes into
// `sink`; false when there is nothing to show. It holds by value whatever else
// it needs (the desk's dates among them).
using ReportProducer = std::function<bool(Database& db, ReportSink& sink)>;

// "Report Output": the one window where every printed report is previewed,
// printed, or saved as PDF. Reports are laid out in a worker thread (layOut)
// while the windows go on answering; a document laid out in the window's own
// engine is shown with ShowOutput.
class ReportOutputWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ReportOutputWindow(RegisterSession& session, QWidget* parent = nullptr);
    ~ReportOutputWindow() override;

    PrintDocument& engine() { return *document_; }
    PagePreview* preview() const { return preview_; }
    // Shows the finished document, modeless.
    void ShowOutput();

    // Lays the report out in a worker thread, in place of any this window is
    // laying out still. Once its first page is finished and a tenth of a
    // second has passed, or when it is whole, the window shows it, and the
    // pages finished since as they come; printing and saving wait for the
    // rest. Closing the window meanwhile stops the report. A report with
    // nothing to show leaves the window as it was. `finished` is told
    // whether there was something to show, once the report ran to its end.
    // orientation: 0 portrait, 1 landscape.
    void layOut(ReportProducer produce, int orientation,
                std::function<void(bool shown)> finished = {});
    bool layingOut() const { return layout_ != nullptr; }

    // How the printer is chosen: the system print dialog, or with no printer
    // the offer to save a PDF file, unless a test says otherwise. False when
    // nothing is to be printed.
    void setPrinterChooser(std::function<bool(QPrinter&)> chooser) {
        chooser_ = std::move(chooser);
    }
    // Writes the document to a PDF file in a worker thread while a box says
    // so; a failure is told. `done` is told whether the file was written.
    void SaveAsPdf(const QString& path, std::function<void(bool written)> done = {});

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The worker's pages as they come: the first one starts the document
    // anew; the window shows them as the layout goes on.
    void receivePage(const QByteArray& packed, const PageFrame& frame);
    void showWhileLayingOut();
    // Every tenth of a second while a report is laid out.
    void layoutTick();
    void layoutEnded(bool completed, bool show);
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void printDocument();
    void updatePageLabel();

    RegisterSession& session_;
    PrintDocument* document_;
    PagePreview* preview_;
    QToolButton* cmdFirstPage;
    QToolButton* cmdPreviousPage;
    QToolButton* cmdNextPage;
    QToolButton* cmdLastPage;
    QLabel* lblPage;
    QToolButton* cmdZoom;
    QPushButton* cmdSavePdf;
    QPushButton* cmdPrint;
    QPushButton* cmdOk;
    std::function<bool(QPrinter&)> chooser_;
    // The report being laid out, and what the window knows of it so far.
    BackgroundWork* layout_ = nullptr;
    // Which report the pages that come belong to: those of one that gave
    // way are no longer taken.
    int layoutNumber_ = 0;
    QTimer* layoutTicks_;
    QElapsedTimer sinceLayoutStarted_;
    bool stopRequested_ = false;
    bool pagesArrived_ = false;
    bool busy_ = false;
    int pagesShown_ = 0;
    PageFrame lastFrame_;
    // The document on show was shown before it was whole: the user may have
    // moved in it already.
    bool shownWhileLayingOut_ = false;
};

// The report output window, created on first use and reused while it is open.
ReportOutputWindow& OutputWindow(RegisterSession& session);
// The report output window while it is open; null otherwise.
ReportOutputWindow* ExistingOutputWindow();

}  // namespace bw

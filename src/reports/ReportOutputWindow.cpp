/*
 * Shows one report at a time on screen and takes it from there to a printer or a PDF file. A
 * worker lays the report out in a document of its own and hands over packed pages. The window
 * collects them in document_, which the preview reads, and a timer decides when pages come into
 * view. layout_ is set while a report is being laid out, and closing, the page label and the
 * replacing of one report by another all depend on it. Printing and PDF writing also run in
 * workers, on the finished pages taken from document_, and report back through signals handled in
 * the window.
 */
#include "ReportOutputWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Controls.h"
#include "EngineReport.h"
#include "HelpTopics.h"
#include "PageRenderer.h"
#include "PdfExport.h"
#include "PrintRequest.h"
#include "WindowPlacement.h"

namespace bw {

namespace {

// Holds the chosen PagePreview::Zoom as an integer, so renumbering that enum would change what a
// stored setting means.
const char* const kZoomSetting = "output/zoom";

// With Qt::NoArrow the button shows `text`; with any other arrow `text` is ignored, so callers
// pass an empty one. The accessible name doubles as the tooltip, since an arrow or "|<" says
// little by itself.
QToolButton* navButton(QWidget* parent, const QString& name, Qt::ArrowType arrow,
                       const QString& text, const QString& accessible) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    if (arrow != Qt::NoArrow)
        button->setArrowType(arrow);
    else
        button->setText(text);
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    return button;
}

// A QPointer turns null by itself when the window is deleted, which is how OutputWindow knows to
// make a new one.
QPointer<ReportOutputWindow> theOutputWindow;

}  // namespace

// The window comes back as it is, without being shown; layOut or ShowOutput brings it up. A window
// that was closed during a layout and still waits for its worker is returned too, and layOut then
// takes it back into use.
ReportOutputWindow& OutputWindow(RegisterSession& session) {
    if (theOutputWindow)
        return *theOutputWindow;
    auto* window = new ReportOutputWindow(session);
    window->setAttribute(Qt::WA_DeleteOnClose);
    theOutputWindow = window;
    return *window;
}

ReportOutputWindow* ExistingOutputWindow() {
    return theOutputWindow.data();
}

ReportOutputWindow::ReportOutputWindow(RegisterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), chooser_([this](QPrinter& printer) {
          // With no printer, Qt's dialog would only write a file of its own
          // naming into the home folder.
          if (QPrinterInfo::availablePrinterNames().isEmpty()) {
              if (session_.dialogs().message(tr("No printer is set up on this computer.\nDo you "
                                                "want to save the report as a PDF file instead?"),
                                             tr("Print"), MsgButtons::YesNo,
                                             MsgIcon::Question) == MsgResult::Yes)
                  cmdSavePdf_Click();
              // False also after the PDF offer was accepted: cmdSavePdf_Click has done the work,
              // and printDocument must not go on to print.
              return false;
          }
          // The dialog writes the user's choices straight into `printer`, where printDocument
          // reads them afterwards.
          QPrintDialog dialog(&printer, this);
          dialog.setOption(QAbstractPrintDialog::PrintCurrentPage);
          return dialog.exec() == QDialog::Accepted;
      }) {
    setObjectName("frmOutput");
    // The window belongs to no other: it goes when the session does.
    connect(&session_, &RegisterSession::ending, this, [this] { delete this; });
    RememberPlacement(this);
    AnnounceAsWindow(this);
    CloseOnEscapeAndCtrlW(this);
    SetHelp(this, HelpTopic::kReportOutput);
    setWindowTitle(tr("Report Output"));
    document_ = new PrintDocument(this);
    document_->setObjectName("VSPrinter");
    // Documents are laid out on the default printer's paper, when there is one.
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (!printer.isNull() && printer.defaultPageSize().isValid())
        document_->setPaperSize(printer.defaultPageSize());
    preview_ = new PagePreview(*document_, this);
    preview_->setObjectName("VSPrinterPreview");
    preview_->setAccessibleName(tr("Report preview"));

    cmdFirstPage = navButton(this, "cmdFirstPage", Qt::NoArrow, "|<", tr("First page"));
    cmdPreviousPage = navButton(this, "cmdPreviousPage", Qt::LeftArrow, {}, tr("Previous page"));
    lblPage = new QLabel(this);
    lblPage->setObjectName("lblPage");
    lblPage->setAlignment(Qt::AlignCenter);
    cmdNextPage = navButton(this, "cmdNextPage", Qt::RightArrow, {}, tr("Next page"));
    cmdLastPage = navButton(this, "cmdLastPage", Qt::NoArrow, ">|", tr("Last page"));
    cmdZoom = navButton(this, "cmdZoom", Qt::NoArrow, tr("&Zoom"), tr("Zoom"));
    cmdZoom->setPopupMode(QToolButton::InstantPopup);
    auto* zoomMenu = new QMenu(cmdZoom);
    auto* zoomGroup = new QActionGroup(cmdZoom);
    const QList<std::tuple<QString, QString, PagePreview::Zoom>> zooms{
        {"zoomWholePage", tr("Whole &Page"), PagePreview::Zoom::WholePage},
        {"zoomPageWidth", tr("Page &Width"), PagePreview::Zoom::PageWidth},
        {"zoomTwoPages", tr("&Two Pages"), PagePreview::Zoom::TwoPages},
        {"zoomThumbnail", tr("Thumb&nail"), PagePreview::Zoom::Thumbnail}};
    // The zoom the user chose last, else the page's width, where the text is
    // as large as the window allows.
    const auto remembered =
        PagePreview::Zoom(QSettings("Brasswick", "Brasswick")
                              .value(kZoomSetting, int(PagePreview::Zoom::PageWidth))
                              .toInt());
    // A stored number that matches none of the four leaves every entry unchecked and the preview
    // at its own initial zoom. setChecked does not emit triggered, so restoring the zoom writes
    // nothing back to the settings.
    for (const auto& [name, caption, zoom] : zooms) {
        QAction* action = zoomMenu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(true);
        action->setChecked(zoom == remembered);
        if (zoom == remembered)
            preview_->setZoom(zoom);
        zoomGroup->addAction(action);
        // `zoom = zoom` makes a copy for the lambda: a structured binding cannot be captured by
        // its bare name in C++17, and a reference would not outlast the loop.
        connect(action, &QAction::triggered, this, [this, zoom = zoom] {
            preview_->setZoom(zoom);
            QSettings("Brasswick", "Brasswick").setValue(kZoomSetting, int(zoom));
            updatePageLabel();
        });
    }
    cmdZoom->setMenu(zoomMenu);

    cmdSavePdf = new QPushButton(tr("Save as P&DF..."), this);
    cmdSavePdf->setObjectName("cmdSavePdf");
    cmdPrint = new QPushButton(tr("&Print"), this);
    cmdPrint->setObjectName("cmdPrint");
    cmdOk = new QPushButton(tr("&Close"), this);
    cmdOk->setObjectName("cmdOk");
    // Ctrl+P prints, as in every program that shows pages.
    connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this] {
        // Ctrl+P follows the button, so it does nothing while layOut has printing disabled.
        if (cmdPrint->isEnabled())
            cmdPrint->click();
    });

    auto* navigation = new QHBoxLayout;
    for (QWidget* control :
         {static_cast<QWidget*>(cmdFirstPage), static_cast<QWidget*>(cmdPreviousPage),
          static_cast<QWidget*>(lblPage), static_cast<QWidget*>(cmdNextPage),
          static_cast<QWidget*>(cmdLastPage), static_cast<QWidget*>(cmdZoom)})
        navigation->addWidget(control);
    navigation->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSavePdf);
    buttons->addWidget(cmdPrint);
    buttons->addWidget(cmdOk);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(navigation);
    layout->addWidget(preview_, 1);
    layout->addLayout(buttons);
    // Big enough to read a page at its width: most of the screen's height.
    const QRect screen = this->screen()->availableGeometry();
    // On a screen with 1920 by 1040 available, this gives 960 by 936: the width stops at its cap,
    // the height at nine tenths of the screen.
    resize(std::min(960, screen.width() * 9 / 10), std::min(1100, screen.height() * 9 / 10));

    // Printing goes through the document: cmdPrint_Click calls document_->print(), and this
    // handler leads on to printDocument.
    document_->setPrintHandler([this] { printDocument(); });
    layoutTicks_ = new QTimer(this);
    // In milliseconds. The timer runs only between layOut and layoutEnded.
    layoutTicks_->setInterval(100);
    connect(layoutTicks_, &QTimer::timeout, this, &ReportOutputWindow::layoutTick);
    connect(cmdFirstPage, &QToolButton::clicked, this, [this] { preview_->showPage(0); });
    // Previous and Next move by as many pages as the preview has columns: with two columns, page
    // index 4 goes to 2 or to 6.
    connect(cmdPreviousPage, &QToolButton::clicked, this,
            [this] { preview_->showPage(preview_->currentPage() - preview_->columns()); });
    connect(cmdNextPage, &QToolButton::clicked, this,
            [this] { preview_->showPage(preview_->currentPage() + preview_->columns()); });
    connect(cmdLastPage, &QToolButton::clicked, this,
            [this] { preview_->showPage(document_->pageCount() - 1); });
    connect(preview_, &PagePreview::currentPageChanged, this, &ReportOutputWindow::updatePageLabel);
    connect(cmdPrint, &QPushButton::clicked, this, &ReportOutputWindow::cmdPrint_Click);
    connect(cmdSavePdf, &QPushButton::clicked, this, &ReportOutputWindow::cmdSavePdf_Click);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

// Ends both ways of showing a report. One already on screen while it was laid out has merely
// grown, so the preview is not told of a new document; any other is announced as changed.
void ReportOutputWindow::ShowOutput() {
    if (shownWhileLayingOut_)
        preview_->documentGrew();
    else
        preview_->documentChanged();
    shownWhileLayingOut_ = false;
    pagesShown_ = document_->finishedPageCount();
    updatePageLabel();
    show();
    raise();
    activateWindow();
}

// The worker may run on for a while after this. It never reads a member of the window itself, and
// the steps it hands over check a QPointer first, so they do nothing once the window is gone.
ReportOutputWindow::~ReportOutputWindow() {
    if (layout_)
        layout_->stop();
}

void ReportOutputWindow::layOut(ReportProducer produce, int orientation,
                                std::function<void(bool)> finished) {
    // A report still being laid out here gives way to the new one; what it
    // hands over meanwhile is no longer taken.
    if (layout_) {
        // Disconnecting comes first: the old work's finished handler sets layout_ to null and
        // calls layoutEnded, which would wipe out the state of the new report. It also means that
        // the `finished` callback of a replaced report is not called.
        layout_->disconnect(this);
        layout_->stop();
    }
    // Steps still on their way carry the number they were started with: after a second layOut, one
    // tagged 1 no longer matches 2 and is dropped.
    const int number = ++layoutNumber_;
    // This also cancels a close that was waiting for the previous report to stop; the window now
    // lives on for the new one.
    stopRequested_ = false;
    pagesArrived_ = false;
    pagesShown_ = 0;
    shownWhileLayingOut_ = false;
    cmdPrint->setEnabled(false);
    cmdSavePdf->setEnabled(false);
    // busy_ pairs the calls to setBusy: a report that replaces one still marked busy does not turn
    // it on a second time, so a single setBusy(false) ends it.
    if (!busy_)
        session_.dialogs().setBusy(true);
    busy_ = true;
    sinceLayoutStarted_.start();
    layoutTicks_->start();

    // Shared, because the worker writes it and the finished handler reads it, and either may
    // outlive the window.
    auto shown = std::make_shared<bool>(false);
    layout_ = BackgroundWork::start(
        session_, BackgroundWork::Access::Read,
        [this, window = QPointer<ReportOutputWindow>(this), number, paper = document_->paperSize(),
         orientation, produce = std::move(produce), shown](Database* db, WorkControl& control) {
            // Each page as it is laid out goes to the window, for the report
            // it was asked for.
            const auto hand = [&control, window, number](auto step) {
                // The window and the number are checked when the step runs, not when it is sent,
                // since both may change in between.
                control.tellWindow([window, number, step = std::move(step)] {
                    if (window && window->layoutNumber_ == number)
                        step();
                });
            };
            // This document belongs to the worker alone. What crosses to document_ is a packed
            // page and its frame, both held by value in the step.
            PrintDocument engine;
            engine.setPaperSize(paper);
            engine.handEachPageOver([&](const PrintPage& page) {
                hand([this, packed = PackPage(page), frame = engine.frame()] {
                    receivePage(packed, frame);
                });
            });
            EngineReportSink sink(engine, kReportShade, orientation);
            // The user may close the window between any two lines.
            sink.setBetweenLines([&control] { control.checkStop(); });
            // Tried again from the start after a lock: the window starts
            // afresh with the first page that comes.
            hand([this] { pagesArrived_ = false; });
            *shown = produce(*db, sink);
            engine.endDocument();
        });
    connect(layout_, &BackgroundWork::finished, this,
            [this, shown, finished = std::move(finished)](bool completed) {
                // Cleared before layoutEnded runs: while layout_ is set, closeEvent refuses to
                // close and the page label can say "so far".
                layout_ = nullptr;
                layoutEnded(completed, *shown);
                // The caller hears last, when layoutEnded has already shown or closed the window.
                // Work that did not complete is not reported to it.
                if (completed && finished)
                    finished(*shown);
            });
}

// document_ keeps the previous report until the first page of the new one arrives. This is why a
// report that yields no pages leaves the window's contents alone. After a retry pagesArrived_ is
// false again, so the next page starts the document over.
void ReportOutputWindow::receivePage(const QByteArray& packed, const PageFrame& frame) {
    if (!pagesArrived_) {
        pagesArrived_ = true;
        pagesShown_ = 0;
        document_->startReceiving();
    }
    // Kept for layoutEnded, which needs the newest frame to end the document after the worker's
    // engine is gone.
    lastFrame_ = frame;
    document_->receivePage(packed, frame);
}

void ReportOutputWindow::layoutTick() {
    if (!pagesArrived_)
        return;
    if (!shownWhileLayingOut_) {
        // Qt's default coarse timer may fire a little early: a tick at 96 ms shows nothing yet,
        // and the next one does. A report that is whole before then is shown by ShowOutput
        // instead.
        if (sinceLayoutStarted_.elapsed() >= 100)
            showWhileLayingOut();
        return;
    }
    // The preview and label are refreshed only when the number of finished pages has changed,
    // however many ticks pass in between.
    if (document_->finishedPageCount() != pagesShown_) {
        pagesShown_ = document_->finishedPageCount();
        preview_->documentGrew();
        updatePageLabel();
    }
}

void ReportOutputWindow::showWhileLayingOut() {
    // Set before updatePageLabel, which reads it to choose the "so far" wording.
    shownWhileLayingOut_ = true;
    pagesShown_ = document_->finishedPageCount();
    preview_->documentChanged();
    updatePageLabel();
    // The busy state ends here, ahead of the layout, because the user can already read and turn
    // pages. With busy_ false, layoutEnded does not end it again.
    if (busy_)
        session_.dialogs().setBusy(false);
    busy_ = false;
    show();
    raise();
    activateWindow();
}

// `completed` tells whether the work ran to its end, `show` whether the producer found something.
// A failed report has `show` false but may have delivered pages, so the two are weighed together
// below.
void ReportOutputWindow::layoutEnded(bool completed, bool show) {
    layoutTicks_->stop();
    if (busy_)
        session_.dialogs().setBusy(false);
    busy_ = false;
    // Without a page from this report document_ was not restarted for it, so there is nothing to
    // end.
    if (pagesArrived_)
        document_->endReceiving(lastFrame_);
    cmdPrint->setEnabled(true);
    cmdSavePdf->setEnabled(true);
    const bool shownEarly = shownWhileLayingOut_;
    // Closed by the user meanwhile, or found to have nothing to show after
    // all: the window goes. What was laid out before a failure is shown.
    if (stopRequested_ || (completed && !show && shownEarly)) {
        // layout_ is null by now, so closeEvent lets this close through.
        close();
        return;
    }
    // Three pages followed by a failure are still shown. A completed report with nothing to show,
    // not yet on screen, only has its label refreshed.
    if (pagesArrived_ && (show || !completed))
        ShowOutput();
    else
        updatePageLabel();
}

// Closing during a layout takes two passes. The first hides the window, so that it looks closed at
// once, and ignores the event to keep the object alive; layoutEnded then sees stopRequested_ and
// closes again, this time for good.
void ReportOutputWindow::closeEvent(QCloseEvent* event) {
    // The report being laid out for this window stops first, and the window
    // closes when it has.
    if (layout_) {
        stopRequested_ = true;
        layout_->stop();
        hide();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void ReportOutputWindow::updatePageLabel() {
    const int pages = document_->finishedPageCount();
    const QString text =
        layout_ && shownWhileLayingOut_ ? tr("Page %1 of %2 so far") : tr("Page %1 of %2");
    // As wide as the longest number of this many pages needs, centred, so
    // that the buttons beside it stay put as the page number grows.
    const QString widest = QString(QString::number(pages).size(), u'8');
    // With 120 pages the room is measured for "888" in both places, and on the "so far" wording,
    // so the label keeps its width when the layout ends. The maximum below means it never shrinks.
    const int width =
        lblPage->fontMetrics().horizontalAdvance(tr("Page %1 of %2 so far").arg(widest, widest));
    lblPage->setMinimumWidth(std::max(lblPage->minimumWidth(), width));
    // The preview counts pages from 0 and the label from 1; a document without finished pages
    // reads 0 of 0.
    lblPage->setText(text.arg(pages ? preview_->currentPage() + 1 : 0).arg(pages));
}

void ReportOutputWindow::cmdPrint_Click() {
    document_->print();
}

namespace {

// Where the printed pages went, or why they did not go.
struct Printed {
    // Empty unless printing succeeded, and so also when the worker did not get as far as setting
    // it.
    std::optional<QString> where;
    QString failure;
};

Printed printToFile(QPrinter& printer, const PrintDocument& document, const QList<int>& pages) {
    if (!PaintDocument(printer, document, pages))
        return {std::nullopt, ReportOutputWindow::tr("The report could not be printed.")};
    const QString file = QDir::toNativeSeparators(printer.outputFileName());
    return {pages.size() == 1
                ? ReportOutputWindow::tr("Printed 1 page to %1").arg(file)
                : ReportOutputWindow::tr("Printed %1 pages to %2").arg(pages.size()).arg(file),
            {}};
}

// Writes the chosen pages to a temporary PDF and queues that file. The conditions run in order and
// stop at the first failure, so nothing is queued unless the PDF was written; a result of 0 from
// SendToPrintQueue counts as failure.
Printed sendToQueue(const PrintRequest& request, const PrintDocument& document,
                    const QList<int>& pages) {
    // The folder and the PDF in it are deleted when this function returns, so the queue must have
    // taken the file over by the time SendToPrintQueue comes back.
    const QTemporaryDir folder;
    PrintJob job = request.job;
    job.file = folder.filePath("report.pdf");
    QString error;
    if (!folder.isValid() || !WritePdfPages(document, pages, request.layout, job.file, &error) ||
        SendToPrintQueue(job, &error) == 0)
        return {std::nullopt,
                ReportOutputWindow::tr("The report could not be sent to the printer %1: %2")
                    .arg(job.queue, error)};
    return {pages.size() == 1
                ? ReportOutputWindow::tr("Sent 1 page to %1").arg(job.queue)
                : ReportOutputWindow::tr("Sent %1 pages to %2").arg(pages.size()).arg(job.queue),
            {}};
}

}  // namespace

// The choices are made in the window's thread, and the printing is done by a worker from copies,
// so the window can go on answering.
void ReportOutputWindow::printDocument() {
    // Made here, filled in by the print dialog, printed on by a worker.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    printer->setDocName(document_->title().isEmpty() ? windowTitle() : document_->title());
    // The dialog starts from the report's own paper and pages; whatever the
    // user then picks (paper, orientation, page range) is what gets printed.
    printer->setFullPage(true);
    printer->setPageLayout(DocumentLayout(*document_));
    // A document without pages still gets the range 1 to 1, since QPrinter expects the first page
    // to be no greater than the last.
    printer->setFromTo(1, std::max(1, document_->pageCount()));
    if (!chooser_(*printer))
        return;
    // currentPage() counts from 0, the request from 1: with index 4 on display, "current page"
    // means page 5.
    const PrintRequest request = ReadPrintRequest(*printer, preview_->currentPage() + 1);
    const QList<int> pages = ChosenPages(request.pages, document_->pageCount());
    if (pages.isEmpty()) {
        session_.dialogs().message(
            tr("None of the pages chosen is in the report; its last page is %1.")
                .arg(document_->pageCount()));
        return;
    }
    session_.dialogs().showProgress(request.toFile
                                        ? tr("Printing to %1...").arg(printer->outputFileName())
                                        : tr("Sending the report to %1...").arg(request.job.queue));
    // Shared between the worker, which fills it in, and the finished handler, which reads it
    // afterwards.
    auto printed = std::make_shared<Printed>();
    BackgroundWork* work =
        BackgroundWork::start(session_, BackgroundWork::Access::None,
                              [printer, request, pages, finished = document_->finished(), printed](
                                  Database*, WorkControl&) {
                                  // Built from the finished pages taken when the work was started,
                                  // so the worker does not touch document_, which the window may
                                  // be using.
                                  const PrintDocument document(finished);
                                  *printed = request.toFile ? printToFile(*printer, document, pages)
                                                            : sendToQueue(request, document, pages);
                              });
    connect(work, &BackgroundWork::finished, this, [this, printed](bool completed) {
        session_.dialogs().endProgress();
        // No destination means failure or unfinished work. Only completed work has filled in a
        // failure text, so the other case shows no message here.
        if (!printed->where) {
            if (completed)
                session_.dialogs().message(printed->failure);
            return;
        }
        session_.notice(*printed->where);
        // A successful print closes the window; after a failure it stays open, so the user can try
        // again or save a PDF.
        close();
    });
}

void ReportOutputWindow::cmdSavePdf_Click() {
    QString path = session_.dialogs().saveFileName(
        tr("Save Report as PDF"), tr("PDF Files (*.pdf)|*.pdf"), PdfFileName(*document_));
    if (path.isEmpty())
        return;
    // The suffix is added before the test for an existing file, so that the question is about the
    // name really written: "keys" is checked as "keys.pdf". A name such as "keys.v2" already has a
    // suffix and stays as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".pdf";
    if (QFileInfo::exists(path) &&
        session_.dialogs().message(tr("%1 already exists.\nDo you want to replace it?").arg(path),
                                   tr("Save as PDF"), MsgButtons::YesNo,
                                   MsgIcon::Question) != MsgResult::Yes)
        return;
    SaveAsPdf(path);
}

// Does not ask before writing to an existing file; cmdSavePdf_Click does that first, and other
// callers have to settle it themselves.
void ReportOutputWindow::SaveAsPdf(const QString& path, std::function<void(bool)> done) {
    session_.dialogs().showProgress(tr("Writing %1...").arg(path));
    struct Outcome {
        bool written = false;
        QString error;
    };
    auto outcome = std::make_shared<Outcome>();
    BackgroundWork* work = BackgroundWork::start(
        session_, BackgroundWork::Access::None,
        [finished = document_->finished(), path, outcome](Database*, WorkControl&) {
            const PrintDocument document(finished);
            outcome->written = WritePdf(document, path, &outcome->error);
        });
    // The connection ends with the window, so `done` is not called if the window is deleted before
    // the work finishes.
    connect(work, &BackgroundWork::finished, this,
            [this, path, outcome, done = std::move(done)](bool completed) {
                session_.dialogs().endProgress();
                // Work that did not complete counts as not written: `done` gets false, but no
                // message is shown here, as outcome->error may never have been filled in.
                const bool written = completed && outcome->written;
                if (completed && !written)
                    session_.dialogs().message(
                        tr("The PDF file %1 could not be written: %2").arg(path, outcome->error));
                if (done)
                    done(written);
            });
}

}  // namespace bw

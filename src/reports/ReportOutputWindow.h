#pragma once

#include <QWidget>
#include <functional>
#include <optional>

#include "PagePreview.h"
#include "PrintDocument.h"
#include "RegisterSession.h"

class QLabel;
class QPrinter;
class QPushButton;
class QToolButton;

namespace bw {

struct PrintRequest;

// "Report Output": the one window where every printed report is previewed,
// printed, or saved as PDF. Report routines write into its PrintDocument engine and
// then call ShowOutput.
class ReportOutputWindow : public QWidget {
    Q_OBJECT
  public:
    explicit ReportOutputWindow(RegisterSession& session, QWidget* parent = nullptr);

    PrintDocument& engine() { return *document_; }
    PagePreview* preview() const { return preview_; }
    // Shows the finished document, modeless.
    void ShowOutput();
    // While a long document is still being laid out: shows its first pages
    // (printing and saving wait for the rest), then the pages finished since,
    // and is told when the layout ended. Closing the window meanwhile asks
    // for the layout to stop.
    void showWhileLayingOut();
    void showMorePages();
    void layoutEnded();
    bool stopRequested() const { return stopRequested_; }

    // How the printer is chosen: the system print dialog, or with no printer
    // the offer to save a PDF file, unless a test says otherwise. False when
    // nothing is to be printed.
    void setPrinterChooser(std::function<bool(QPrinter&)> chooser) {
        chooser_ = std::move(chooser);
    }
    // Writes the document to a PDF file; false, after a message, on failure.
    bool SaveAsPdf(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void cmdPrint_Click();
    void cmdSavePdf_Click();
    void printDocument();
    // Each says where the pages went, or nothing after telling the user why
    // they could not go.
    std::optional<QString> printToFile(QPrinter& printer, const QList<int>& pages);
    std::optional<QString> sendToQueue(const PrintRequest& request, const QList<int>& pages);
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
    bool layingOut_ = false;
    bool stopRequested_ = false;
    // The document on show was shown before it was whole: the user may have
    // moved in it already.
    bool shownWhileLayingOut_ = false;
};

// The report output window, created on first use and reused while it is open.
ReportOutputWindow& OutputWindow(RegisterSession& session);
// The report output window while it is open; null otherwise.
ReportOutputWindow* ExistingOutputWindow();

}  // namespace bw

/*
 * The settings a QPrinter holds after its print dialog are turned into a PrintRequest: the choice
 * of report pages, and a job with its queue, title and CUPS options. The job's basic options are
 * built from the printer's own properties first, and the dialog's further options follow. Page
 * ranges and the odd or even choice go into the page choice instead of the job, so that the queue
 * does not select again from pages already selected.
 */
#include "PrintRequest.h"

#include <QPageRanges>
#include <QPrintEngine>
#include <QPrinter>

namespace bw {

namespace {

// The job options Qt's print dialog leaves on a CUPS printer's engine, in
// name, value pairs (the CUPS print support's own property key).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

PageChoice::Parity parityOf(const QString& pageSet) {
    if (pageSet == "odd")
        return PageChoice::Parity::Odd;
    if (pageSet == "even")
        return PageChoice::Parity::Even;
    // Any other value, an empty one included, means all pages.
    return PageChoice::Parity::All;
}

PageChoice::Parity swapped(PageChoice::Parity parity) {
    switch (parity) {
        case PageChoice::Parity::Odd:
            return PageChoice::Parity::Even;
        case PageChoice::Parity::Even:
            return PageChoice::Parity::Odd;
        case PageChoice::Parity::All:
            break;
    }
    return parity;
}

QByteArray sidesOf(QPrinter::DuplexMode duplex, QPageLayout::Orientation orientation) {
    switch (duplex) {
        case QPrinter::DuplexNone:
            return "one-sided";
        case QPrinter::DuplexAuto:
            // Automatic duplex depends on the layout: upright pages turn over the long edge,
            // landscape ones over the short edge.
            return orientation == QPageLayout::Portrait ? "two-sided-long-edge"
                                                        : "two-sided-short-edge";
        case QPrinter::DuplexLongSide:
            return "two-sided-long-edge";
        case QPrinter::DuplexShortSide:
            return "two-sided-short-edge";
    }
    return "one-sided";
}

}  // namespace

PrintRequest ReadPrintRequest(QPrinter& printer, int currentPage) {
    PrintRequest request;
    request.toFile = printer.outputFormat() == QPrinter::PdfFormat;
    request.layout = printer.pageLayout();
    PageChoice& pages = request.pages;
    pages.currentPage = currentPage;
    pages.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    switch (printer.printRange()) {
        case QPrinter::PageRange:
            pages.range = PageChoice::Range::Pages;
            // A choice of 1-3 and 7 becomes the runs {1, 3} and {7, 7}, both ends included.
            for (const QPageRanges::Range& run : printer.pageRanges().toRangeList())
                pages.runs.append({run.from, run.to});
            break;
        case QPrinter::CurrentPage:
            pages.range = PageChoice::Range::Current;
            break;
        case QPrinter::AllPages:
        case QPrinter::Selection:
            break;
    }

    PrintJob& job = request.job;
    job.queue = printer.printerName();
    job.title = printer.docName();
    job.options.append(PrintOption("media", request.layout.pageSize().key().toUtf8()));
    // For a single copy neither the count nor the collation is sent.
    if (printer.copyCount() > 1) {
        job.options.append(PrintOption("copies", QByteArray::number(printer.copyCount())));
        job.options.append(PrintOption("Collate", printer.collateCopies() ? "True" : "False"));
    }
    job.options.append(
        PrintOption("sides", sidesOf(printer.duplex(), request.layout.orientation())));
    if (request.layout.orientation() == QPageLayout::Landscape)
        job.options.append(PrintOption("landscape", "true"));
    // A printer without an engine is read as having no dialog options.
    const QStringList dialogOptions =
        printer.printEngine() ? printer.printEngine()->property(kCupsOptions).toStringList()
                              : QStringList();
    // Names stand at even places with their values after them; a last name without a value is
    // passed over.
    for (qsizetype i = 0; i + 1 < dialogOptions.size(); i += 2) {
        const QString& name = dialogOptions[i];
        if (name == "page-ranges")
            continue;
        if (name == "page-set") {
            // The dialog swaps odd and even when a run starts on an even page,
            // for a queue that counts the pages it is sent; the program counts
            // the report's own.
            pages.parity = parityOf(dialogOptions[i + 1]);
            // For pages 4 to 9 with odd pages wanted, 5, 7 and 9 are the second, fourth and sixth
            // sent, so the dialog leaves "even"; swapping gives Odd again.
            if (printer.printRange() == QPrinter::PageRange && printer.fromPage() % 2 == 0)
                pages.parity = swapped(pages.parity);
            continue;
        }
        job.options.append(PrintOption(name.toUtf8(), dialogOptions[i + 1].toUtf8()));
    }
    return request;
}

}  // namespace bw

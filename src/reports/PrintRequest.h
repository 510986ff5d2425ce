#pragma once

#include <QPageLayout>

#include "PageChoice.h"
#include "PrintQueue.h"

class QPrinter;

namespace bw {

// What the print dialog asked for, read off its printer: the pages, and the
// job for the queue with every option the dialog set but the choice of pages,
// which the program makes itself so that the queue never cuts the document
// a second time.
struct PrintRequest {
    PageChoice pages;
    PrintJob job;
    QPageLayout layout;
    // "Print to File": the printer itself writes the file the user named.
    bool toFile = false;
};

// `currentPage` is the page the preview shows, from 1.
PrintRequest ReadPrintRequest(QPrinter& printer, int currentPage);

}  // namespace bw

#pragma once

#include <QList>
#include <QRectF>

#include "PrintDocument.h"

class QPainter;
class QPagedPaintDevice;
class QPageLayout;

namespace bw {

// Paints one page of a laid-out document into a target rectangle (device
// units), scaling twips to fit: the one renderer behind the preview, the
// printer and PDF files.
void PaintPage(QPainter& painter, const PrintDocument& engine, int pageIndex, const QRectF& target);
// The same for a page at hand, of `pageSize` twips, with fonts of the
// painting thread's own.
void PaintPrintPage(QPainter& painter, const PrintPage& page, const QSizeF& pageSize,
                    const PageFonts& fonts, const QRectF& target);
// Where a whole page goes on the painter's paper: scaled to fit, centred.
QRectF PaperArea(const QPainter& painter, const QSizeF& pageSize);

// The document's paper and orientation, for a device that should match it.
QPageLayout DocumentLayout(const PrintDocument& engine);
QPageLayout PageLayoutFor(const QSizeF& pageSize);

// Prints pages `first` to `last` (from 0; -1 for the last page) on a printer or
// PDF writer whose painter is not yet open. Each page is scaled to fit the
// device's paper, as the device is set up: the caller decides whether that is
// the document's own layout or the one the user chose. False when the device
// could not be painted on.
bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& engine, int first = 0,
                   int last = -1);
// The same for the pages listed (from 0), in the order listed.
bool PaintDocument(QPagedPaintDevice& device, const PrintDocument& engine, const QList<int>& pages);

}  // namespace bw

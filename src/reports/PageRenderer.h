#pragma once

#include <QRectF>

#include "PrintEngine.h"

class QPainter;
class QPagedPaintDevice;

namespace bw {

// Paints one page of a laid-out document into a target rectangle (device
// units), scaling twips to fit: the one renderer behind the preview, the
// printer and PDF files.
void PaintPage(QPainter& painter, const VSPrinter& engine, int pageIndex, const QRectF& target);

// Prints every page on a printer or PDF writer whose painter is not yet open.
// False when the device could not be painted on.
bool PaintDocument(QPagedPaintDevice& device, const VSPrinter& engine);

}  // namespace bw

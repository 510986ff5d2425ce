#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <vector>

namespace bw {

// One placed piece of a page: a run of text or a table cell. Every length is in
// twips (1440 to the inch), measured from the page's top left corner.
struct PlacedText {
    QRectF rect;
    QString text;  // a cell's wrapped lines are joined by '\n'
    int font = 0;  // PrintDocument::kTextFont, kTitleFont or kHeadingFont
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor shade;  // invalid: no background
    bool cell = false;
};

struct PrintPage {
    std::vector<PlacedText> items;
};

}  // namespace bw

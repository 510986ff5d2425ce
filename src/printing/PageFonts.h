#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QString>
#include <memory>
#include <vector>

#include "ShapedLines.h"

class QPainter;
class QPointF;

namespace bw {

// The fonts of printed pages, sized in twips so that their measures read out
// in twips: the text, the title in the page header (larger, bold) and the
// heading row of a table (bold). A font is not to be used by two threads at
// once, so a thread that paints pages while another lays them out makes its
// own; both measure alike.
class PageFonts {
  public:
    static constexpr int kText = 0;
    static constexpr int kTitle = 1;
    static constexpr int kHeading = 2;

    PageFonts();

    const QFont& font(int which) const { return style(which).font; }
    double lineHeight(int which) const { return style(which).metrics.lineSpacing(); }
    double ascent(int which) const { return style(which).metrics.ascent(); }
    // Width of a text in a font, in twips.
    double textWidth(const QString& text, int which) const;
    double spaceWidth() const { return spaceWidth_; }
    double widestCharacter() const { return widestCharacter_; }
    // Draws one line of text, left to right, with its baseline's left end at
    // `origin`.
    void drawLine(QPainter& painter, const QPointF& origin, const QString& text, int which) const;

  private:
    struct Style {
        QFont font;
        QFontMetricsF metrics;
        // Advances of the characters that never combine or shape, read once
        // each, and the widths of other texts measured whole.
        std::vector<double> advances;
        QHash<QString, double> widths;
        std::unique_ptr<ShapedLines> shaped;
    };
    const Style& style(int which) const { return styles_[size_t(which)]; }

    // The caches fill as the fonts are used.
    mutable std::vector<Style> styles_;
    double spaceWidth_;
    double widestCharacter_;
};

}  // namespace bw

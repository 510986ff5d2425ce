#include "ShapedLines.h"

#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

namespace bw {

namespace {

constexpr qsizetype kCachedGlyphs = 100000;
constexpr qsizetype kRememberedTexts = 100000;

}  // namespace

ShapedLines::ShapedLines(const QFont& font) : font_(font), lines_(kCachedGlyphs) {}

ShapedLines::Line ShapedLines::shape(const QString& text) const {
    QTextLayout layout(text, font_);
    // Pages read left to right: a line that starts with a right-to-left name
    // still starts at the left, its pieces each in their own direction.
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(text.size()));
    layout.endLayout();
    return {layout.glyphRuns(), line.ascent()};
}

void ShapedLines::draw(QPainter& painter, const QPointF& origin, const QString& text) {
    if (text.isEmpty())
        return;
    const Line* line = lines_.object(text);
    std::unique_ptr<Line> uncached;
    if (!line) {
        if (seen_.size() >= kRememberedTexts)
            seen_.clear();
        const size_t hash = qHash(text);
        if (!seen_.contains(hash)) {
            seen_.insert(hash);
            if (painter.font() != font_)
                painter.setFont(font_);
            painter.drawText(origin, text);
            return;
        }
        auto shaped = std::make_unique<Line>(shape(text));
        qsizetype cost = 1;
        for (const QGlyphRun& run : shaped->runs)
            cost += run.glyphIndexes().size();
        if (cost <= lines_.maxCost()) {
            line = shaped.get();
            lines_.insert(text, shaped.release(), cost);
        } else {
            uncached = std::move(shaped);
            line = uncached.get();
        }
    }
    // The runs' glyphs stand on a baseline one ascent below the line's top.
    const QPointF top(origin.x(), origin.y() - line->ascent);
    for (const QGlyphRun& run : line->runs)
        painter.drawGlyphRun(top, run);
}

}  // namespace bw

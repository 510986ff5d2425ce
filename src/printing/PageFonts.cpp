/*
 * Measures and draws text in three fixed styles, built once and picked by index. Widths come from
 * two caches in each style that fill as texts are measured: a table of single advances for simple
 * characters, and a bounded hash of whole texts for the rest.
 */
#include "PageFonts.h"

#include <cmath>

namespace bw {

namespace {

constexpr double kTwipsPerPoint = 20;
// Widths of texts measured whole, kept until there are this many.
constexpr qsizetype kKeptWidths = 20000;

QFont twipFont(double points, bool bold) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    // One pixel stands for one twip: 12 points become 240 pixels, 14.25 become 285.
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    // textWidth() adds up single advances, which holds only while no pair of characters is kerned.
    font.setKerning(false);
    return font;
}

}  // namespace

PageFonts::PageFonts() {
    // The order must match kText, kTitle and kHeading, which index styles_.
    for (const auto& [points, bold] : {std::pair(12.0, false), {14.25, true}, {12.0, true}}) {
        const QFont font = twipFont(points, bold);
        styles_.push_back({font, QFontMetricsF(font), {}, {}, std::make_unique<ShapedLines>(font)});
    }
    spaceWidth_ = style(kText).metrics.horizontalAdvance(' ');
    widestCharacter_ = style(kText).metrics.maxWidth();
}

double PageFonts::textWidth(const QString& text, int which) const {
    Style& style = styles_[size_t(which)];
    // Latin text without kerning is the sum of its characters' advances; any
    // other script is measured whole, so shaping is respected.
    constexpr char16_t kSimpleEnd = 0x0250;
    double width = 0;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code >= kSimpleEnd || (code >= 0x7f && code < 0xa0)) {
            // One such character is enough to drop the sum so far and take the width of the whole
            // text.
            if (const auto known = style.widths.constFind(text); known != style.widths.cend())
                return *known;
            if (style.widths.size() >= kKeptWidths)
                style.widths.clear();
            return style.widths[text] = style.metrics.horizontalAdvance(text);
        }
        // Filled on first use; -1 marks an advance not measured yet, since zero could be a real
        // one.
        if (style.advances.empty())
            style.advances.assign(kSimpleEnd, -1);
        double& advance = style.advances[code];
        if (advance < 0)
            advance = style.metrics.horizontalAdvance(ch);
        width += advance;
    }
    return width;
}

void PageFonts::drawLine(QPainter& painter, const QPointF& origin, const QString& text,
                         int which) const {
    styles_[size_t(which)].shaped->draw(painter, origin, text);
}

}  // namespace bw

#include "PageFonts.h"

#include <cmath>

namespace bw {

namespace {

constexpr double kTwipsPerPoint = 20;

QFont twipFont(double points, bool bold) {
    QFont font("Arial");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(points * kTwipsPerPoint)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

}  // namespace

PageFonts::PageFonts()
    : styles_{{twipFont(12, false), QFontMetricsF(twipFont(12, false))},
              {twipFont(14.25, true), QFontMetricsF(twipFont(14.25, true))},
              {twipFont(12, true), QFontMetricsF(twipFont(12, true))}},
      spaceWidth_(styles_[kText].metrics.horizontalAdvance(' ')),
      widestCharacter_(styles_[kText].metrics.maxWidth()) {}

double PageFonts::textWidth(const QString& text, int which) const {
    const QFontMetricsF& metrics = styles_[size_t(which)].metrics;
    if (which != kText)
        return metrics.horizontalAdvance(text);
    // Latin text without kerning is the sum of its characters' advances; any
    // other script is measured whole, so shaping is respected.
    constexpr char16_t kSimpleEnd = 0x0250;
    double width = 0;
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code >= kSimpleEnd || (code >= 0x7f && code < 0xa0))
            return metrics.horizontalAdvance(text);
        if (advances_.empty())
            advances_.assign(kSimpleEnd, -1);
        double& advance = advances_[code];
        if (advance < 0)
            advance = metrics.horizontalAdvance(ch);
        width += advance;
    }
    return width;
}

}  // namespace bw

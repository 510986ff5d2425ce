/*
 * Compares and sorts texts by a locale's collation.
 */
#include "TextOrder.h"

#include <algorithm>

namespace bw {

TextOrder::TextOrder(const QLocale& locale) : collator_(locale) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

int TextOrder::compare(const QString& a, const QString& b) const {
    const int order = collator_.compare(a, b);
    // Gives 0 only for identical strings: "a" and "A" tie in the collator, then differ by code
    // unit.
    return order != 0 ? order : QString::compare(a, b);
}

void TextOrder::sort(QStringList& texts) const {
    std::stable_sort(texts.begin(), texts.end(),
                     [this](const QString& a, const QString& b) { return lessThan(a, b); });
}

}  // namespace bw

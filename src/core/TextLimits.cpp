/*
 * Counts, cuts, cleans and folds text for the register's fields; the two cleaning functions change
 * the string handed in and return whether they did.
 */
#include "TextLimits.h"

#include <QTextBoundaryFinder>

namespace bw {

int CharacterCount(const QString& text) {
    int count = 0;
    // A low surrogate is skipped only right after a high one, so a lone one counts as a character.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (!(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()))
            ++count;
    return count;
}

QString CutToCharacters(const QString& text, int limit) {
    if (CharacterCount(text) <= limit)
        return text;
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (qsizetype next = graphemes.toNextBoundary(); next > 0; next = graphemes.toNextBoundary()) {
        // A leading "e" with a combining accent counts 2, so with limit 1 the loop stops at once
        // and the result is empty.
        if (CharacterCount(text.left(next)) > limit)
            break;
        end = next;
    }
    return text.left(end);
}

bool BlankOutControlCharacters(QString& text) {
    bool any = false;
    for (QChar& ch : text) {
        if (ch.category() == QChar::Other_Control) {
            ch = ' ';
            any = true;
        }
    }
    return any;
}

namespace {

bool isInvisible(char16_t c) {
    return c == 0x00AD || c == 0x061C || c == 0x180E || c == 0x200B || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2060 && c <= 0x2064) ||
           (c >= 0x2066 && c <= 0x206F) || c == 0xFEFF || (c >= 0xFFF9 && c <= 0xFFFB);
}

}  // namespace

bool RemoveInvisibleCharacters(QString& text) {
    const qsizetype before = text.size();
    text.removeIf([](QChar c) { return isInvisible(c.unicode()); });
    return text.size() != before;
}

// Taking the text by value leaves the caller's string as it was.
QString CaseBlindKey(QString text) {
    RemoveInvisibleCharacters(text);
    return text.toCaseFolded();
}

}  // namespace bw

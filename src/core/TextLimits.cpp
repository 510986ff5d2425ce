#include "TextLimits.h"

#include <QTextBoundaryFinder>

namespace bw {

int CharacterCount(const QString& text) {
    int count = 0;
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

}  // namespace bw

#include "TextCodec.h"

#include <QStringDecoder>

namespace bw {

namespace {

// Characters 0x80 to 0x9F of Windows-1252; the rest of it is Latin-1.
const char16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

QString windows1252(const QByteArray& bytes) {
    QString latin;
    latin.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = uchar(byte);
        latin += code >= 0x80 && code < 0xA0 ? QChar(kWindows1252High[code - 0x80]) : QChar(code);
    }
    return latin;
}

// The UTF-16 decoder lets a surrogate without its partner through; every
// other text of the program holds whole characters only.
QString withoutLoneSurrogates(QString text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            text[i] = QChar::ReplacementCharacter;
    }
    return text;
}

QString utf16(const QByteArray& bytes, QStringDecoder::Encoding encoding) {
    return withoutLoneSurrogates(
        QStringDecoder(encoding, QStringDecoder::Flag::ConvertInitialBom).decode(bytes.mid(2)));
}

DecodedText utf8OrWindows1252(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {windows1252(bytes), "Windows-1252"};
    return {text, "UTF-8"};
}

}  // namespace

QString DecodeUtf8OrWindows1252(const QByteArray& bytes) {
    return utf8OrWindows1252(bytes).text;
}

DecodedText DecodeTextFile(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        // A second mark is text, not another mark to drop.
        return {QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
                    .decode(bytes.mid(3)),
                "UTF-8"};
    if (bytes.startsWith("\xFF\xFE"))
        return {utf16(bytes, QStringDecoder::Utf16LE), "UTF-16"};
    if (bytes.startsWith("\xFE\xFF"))
        return {utf16(bytes, QStringDecoder::Utf16BE), "UTF-16"};
    return utf8OrWindows1252(bytes);
}

}  // namespace bw

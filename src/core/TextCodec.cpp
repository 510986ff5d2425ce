/*
 * Turns a file's bytes into text and, when they cannot be taken, adds a sentence telling the user
 * why. A byte-order mark decides the encoding; without one the bytes are tried as UTF-16 by their
 * zero bytes, then as UTF-8, then as Windows-1252, which comes last because it gives some
 * character for every byte. Decoding goes on past bad bytes, so a refused file still has text
 * beside its problem, and a caller must look at the problem before using the text. Nothing is kept
 * between calls.
 */
#include "TextCodec.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <cstring>
#include <optional>

namespace bw {

namespace {

// Characters 0x80 to 0x9F of Windows-1252; the rest of it is Latin-1.
const char16_t kWindows1252High[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// Gives exactly one QChar for each byte, so an index into the result is also an offset into the
// bytes; decodeWithoutMark relies on this to name the offending line.
QString windows1252(const QByteArray& bytes) {
    QString latin;
    latin.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto code = uchar(byte);
        // 0x80 takes the table's first entry, U+20AC; 0x81 becomes the replacement character; 0xE9
        // lies outside the table and stays U+00E9.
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
    // Converting to QString is what runs the decoder, so hasError() has its answer only after this
    // line.
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return {windows1252(bytes), "Windows-1252", {}};
    return {text, "UTF-8", {}};
}

// The length of the well-formed UTF-8 sequence at `at`, or 0.
int utf8SequenceAt(const QByteArray& bytes, qsizetype at) {
    const auto lead = uchar(bytes[at]);
    if (lead < 0x80)
        return 1;
    int length = 0;
    // E0 and F0 start higher to shut out overlong forms, ED stops at 9F to shut out surrogates,
    // and F4 stops at 8F to stay within U+10FFFF. So ED A0 80, which would be U+D800, gives 0.
    uchar low = 0x80, high = 0xBF;  // the range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3, low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4, low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    else
        return 0;
    // A sequence cut off by the end of the bytes is invalid; without this test the loop below
    // would read past them.
    if (at + length > bytes.size())
        return 0;
    for (int k = 1; k < length; ++k) {
        const auto next = uchar(bytes[at + k]);
        if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
            return 0;
    }
    return length;
}

struct Utf8Scan {
    qsizetype firstInvalid = -1;
    bool multiByte = false;
};

// Runs to the end even after an invalid byte, since decodeWithoutMark has to know whether valid
// multi-byte sequences occur anywhere, before or after it.
Utf8Scan scanUtf8(const QByteArray& bytes) {
    Utf8Scan scan;
    for (qsizetype at = 0; at < bytes.size();) {
        // Most files are mostly ASCII: eight such bytes are passed at once.
        quint64 eight = 0;
        // The mask tests the top bit of all eight bytes at once; memcpy can read them at any
        // alignment.
        if (at + 8 <= bytes.size() &&
            (std::memcpy(&eight, bytes.constData() + at, 8), (eight & 0x8080808080808080) == 0)) {
            at += 8;
            continue;
        }
        const int length = utf8SequenceAt(bytes, at);
        if (length == 0) {
            if (scan.firstInvalid < 0)
                scan.firstInvalid = at;
            ++at;
            continue;
        }
        scan.multiByte = scan.multiByte || length > 1;
        at += length;
    }
    return scan;
}

// Where a byte the file's encoding does not allow stands, for the user: the
// sentence's %1 is the line, %2 the byte.
QString byteAt(const QByteArray& bytes, qsizetype at, const QString& sentence) {
    return sentence.arg(bytes.left(at).count('\n') + 1)
        .arg(QString::number(uchar(bytes[at]), 16).toUpper().rightJustified(2, u'0'));
}

// UTF-16 without a byte-order mark: in text of the Latin, Greek or Cyrillic
// scripts, and in any CSV's separators and line ends, one byte of each pair
// is zero.
std::optional<QStringDecoder::Encoding> utf16WithoutMark(const QByteArray& bytes) {
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    const qsizetype pairs = std::min<qsizetype>(bytes.size() / 2, 4096);
    qsizetype evenZero = 0, oddZero = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        evenZero += bytes[2 * i] == 0;
        oddZero += bytes[2 * i + 1] == 0;
    }
    // Of 100 pairs, at least 40 must have a zero second byte and at most 4 a zero first byte.
    // Little-endian ASCII puts its zero second, as in 41 00 for "A".
    if (oddZero * 10 >= pairs * 4 && evenZero * 20 < pairs)
        return QStringDecoder::Utf16LE;
    if (evenZero * 10 >= pairs * 4 && oddZero * 20 < pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

// Text holds no NUL and few control characters.
bool looksLikeText(const QString& text) {
    qsizetype controls = 0;
    for (const QChar c : text) {
        const char16_t code = c.unicode();
        if (code == 0)
            return false;
        // The control characters are U+0001 to U+001F and U+007F to U+009F.
        const bool control = code < 0x20 || (code >= 0x7F && code <= 0x9F);
        if (control && code != u'\t' && code != u'\n' && code != u'\r' && code != u'\f')
            ++controls;
    }
    // Up to half may be controls: 5 in 10 characters pass, 6 do not. Empty text passes.
    return controls * 2 <= text.size();
}

DecodedText decodeWithoutMark(const QByteArray& bytes) {
    if (const auto encoding = utf16WithoutMark(bytes))
        return {withoutLoneSurrogates(QStringDecoder(*encoding).decode(bytes)), "UTF-16", {}};
    const Utf8Scan scan = scanUtf8(bytes);
    if (scan.firstInvalid < 0)
        return {QString::fromUtf8(bytes), "UTF-8", {}};
    DecodedText decoded{windows1252(bytes), "Windows-1252", {}};
    if (scan.multiByte) {
        decoded.problem = byteAt(bytes, scan.firstInvalid,
                                 QCoreApplication::translate(
                                     "TextCodec",
                                     "Line %1 holds the byte 0x%2, which is not UTF-8, though the "
                                     "rest of the file is: the file mixes two encodings. Save it "
                                     "again as UTF-8 and import it again."));
        return decoded;
    }
    // Only the bytes 81, 8D, 8F, 90 and 9D decode to the replacement character here, and the index
    // found serves as the byte offset.
    if (const qsizetype undefined = decoded.text.indexOf(QChar::ReplacementCharacter);
        undefined >= 0)
        decoded.problem = byteAt(
            bytes, undefined,
            QCoreApplication::translate("TextCodec",
                                        "Line %1 holds the byte 0x%2, which is neither UTF-8 nor "
                                        "Windows-1252: the file is not in an encoding the program "
                                        "can read."));
    return decoded;
}

}  // namespace

// A single invalid byte turns the whole text into Windows-1252 without telling the caller: C3 A9
// FF reads as "Ã©ÿ", not as "é" and a replacement character.
QString DecodeUtf8OrWindows1252(const QByteArray& bytes) {
    return utf8OrWindows1252(bytes).text;
}

DecodedText DecodeTextFile(const QByteArray& bytes) {
    DecodedText decoded;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        const QByteArray rest = bytes.mid(3);
        // A second mark is text, not another mark to drop.
        decoded = {QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom)
                       .decode(rest),
                   "UTF-8",
                   {}};
        if (const qsizetype invalid = scanUtf8(rest).firstInvalid; invalid >= 0)
            decoded.problem = byteAt(rest, invalid,
                                     QCoreApplication::translate(
                                         "TextCodec",
                                         "Line %1 holds the byte 0x%2, which is not UTF-8, though "
                                         "the file says it is UTF-8. Save it again as UTF-8 and "
                                         "import it again."));
    } else if (bytes.startsWith("\xFF\xFE")) {
        decoded = {utf16(bytes, QStringDecoder::Utf16LE), "UTF-16", {}};
    } else if (bytes.startsWith("\xFE\xFF")) {
        decoded = {utf16(bytes, QStringDecoder::Utf16BE), "UTF-16", {}};
    } else {
        decoded = decodeWithoutMark(bytes);
    }
    // Tested on the decoded text, because the zero bytes of ordinary UTF-16 are not NUL
    // characters. This message replaces an encoding problem found earlier. An empty file passes as
    // UTF-8.
    if (!looksLikeText(decoded.text))
        decoded.problem = QCoreApplication::translate(
            "TextCodec",
            "It is not a text file: it holds NUL bytes or is mostly control characters. A "
            "spreadsheet must be saved as CSV (comma-separated values) to be imported.");
    return decoded;
}

}  // namespace bw

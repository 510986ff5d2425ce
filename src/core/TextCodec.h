#pragma once

#include <QByteArray>
#include <QString>

namespace bw {

// Text files from other programs: what the register reads from outside.

// UTF-8, or Windows-1252 when the bytes are not valid UTF-8 (files written on
// Windows desktops by older programs).
QString DecodeUtf8OrWindows1252(const QByteArray& bytes);

struct DecodedText {
    QString text;
    // "UTF-8", "UTF-16" or "Windows-1252".
    QString encoding;
    // Why the bytes are not a text file to take in, for the user; empty when
    // they are one.
    QString problem;
};

// A text file as a spreadsheet or an HR system writes it: a byte-order mark
// names UTF-8 or UTF-16 and is dropped; UTF-16 without a mark is known by its
// zero bytes; otherwise UTF-8, or Windows-1252 when the file holds no UTF-8
// at all. Refused: a file holding NUL or mostly control characters (not text),
// UTF-8 with bytes that are not (two encodings mixed), and bytes that neither
// encoding defines.
DecodedText DecodeTextFile(const QByteArray& bytes);

}  // namespace bw

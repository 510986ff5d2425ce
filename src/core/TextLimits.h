#pragma once

#include <QString>

namespace bw {

// The lengths of the register's text fields, in characters.
constexpr int kNameLength = 40;
// The longest e-mail address a mail server takes (RFC 5321).
constexpr int kEmailLength = 254;
constexpr int kKeyCodeLength = 10;
constexpr int kFunctionLength = 75;

// Text limits count characters (code points, as the register's length() counts
// them), so an emoji is one character, and a cut never splits one character,
// nor a letter from its accents.

int CharacterCount(const QString& text);
// The longest start of the text within `limit` characters that ends between
// two user-perceived characters.
QString CutToCharacters(const QString& text, int limit);

// Single-line fields hold no tabs, line breaks or other control characters:
// each becomes a blank. True when the text had any.
bool BlankOutControlCharacters(QString& text);

// Characters that show nothing and that copying from other programs brings
// along: the byte-order mark, zero-width space, word joiner, soft hyphen and
// the marks and overrides of text direction. They make two names that look
// alike differ, so names, key codes and what keys open are kept without them.
// The joiners some scripts need to shape their letters stay. True when the
// text had any.
bool RemoveInvisibleCharacters(QString& text);

// Text as two names, key codes or functions are compared for sameness: letter
// case aside in every alphabet, and without the characters that show nothing.
// Equal keys mean the same text to the register.
QString CaseBlindKey(QString text);

}  // namespace bw

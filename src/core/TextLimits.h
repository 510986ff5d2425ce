#pragma once

#include <QString>

namespace bw {

// The lengths of the register's text fields, in characters.
constexpr int kNameLength = 40;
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

}  // namespace bw

#include "Csv.h"

#include <QCoreApplication>
#include <algorithm>

namespace bw {

namespace {

constexpr QChar kQuote = u'"';

bool isLineEnd(QChar c) {
    return c == u'\r' || c == u'\n';
}

bool startsFormula(const QString& text) {
    static const QString starters = "=+-@";
    return !text.isEmpty() && starters.contains(text.front());
}

QChar guessSeparator(const QString& text) {
    int counts[3] = {0, 0, 0};
    const QChar candidates[3] = {u',', u';', u'\t'};
    bool quoted = false;
    for (const QChar c : text) {
        if (c == kQuote)
            quoted = !quoted;
        else if (!quoted && isLineEnd(c))
            break;
        else if (!quoted)
            for (int i = 0; i < 3; ++i)
                counts[i] += c == candidates[i];
    }
    int best = 0;
    for (int i = 1; i < 3; ++i)
        if (counts[i] > counts[best])
            best = i;
    return candidates[best];
}

// Moves `pos` past the line end there: CR LF, LF or CR.
void passLineEnd(const QString& text, qsizetype& pos) {
    if (text[pos] == u'\r' && pos + 1 < text.size() && text[pos + 1] == u'\n')
        ++pos;
    ++pos;
}

// Reads one row from `pos`; moves `pos` past its line end and `line` on by
// the lines it spans. False when a quoted field is not closed.
bool readRow(const QString& text, qsizetype& pos, int& line, QChar separator, QStringList& row) {
    QString field;
    bool quoted = false;
    bool fieldStart = true;
    const qsizetype size = text.size();
    while (pos < size) {
        const QChar c = text[pos];
        if (quoted) {
            if (c == kQuote && pos + 1 < size && text[pos + 1] == kQuote) {
                field += kQuote;
                pos += 2;
                continue;
            }
            if (c == kQuote) {
                quoted = false;
                ++pos;
                continue;
            }
            if (isLineEnd(c)) {
                ++line;
                passLineEnd(text, pos);
                field += u'\n';
                continue;
            }
            field += c;
            ++pos;
            continue;
        }
        if (c == kQuote && fieldStart) {
            quoted = true;
            fieldStart = false;
            ++pos;
            continue;
        }
        if (c == separator) {
            row.append(field);
            field.clear();
            fieldStart = true;
            ++pos;
            continue;
        }
        if (isLineEnd(c)) {
            ++line;
            passLineEnd(text, pos);
            break;
        }
        field += c;
        fieldStart = false;
        ++pos;
    }
    row.append(field);
    return !quoted;
}

QString quoted(const QString& field) {
    // Semicolons and tabs too, so a reader guessing the separator never takes
    // them for it.
    static const QString special = QString(",;\t\r\n") + kQuote;
    const bool needs =
        std::any_of(field.cbegin(), field.cend(), [](QChar c) { return special.contains(c); });
    if (!needs)
        return field;
    QString text = field;
    text.replace(kQuote, QString(2, kQuote));
    return kQuote + text + kQuote;
}

}  // namespace

CsvReader::CsvReader(const QString& text) : text_(text), separator_(guessSeparator(text)) {}

bool CsvReader::next(QStringList& row, int& line) {
    while (error_.isEmpty() && pos_ < text_.size()) {
        const int startLine = line_;
        row.clear();
        if (!readRow(text_, pos_, line_, separator_, row)) {
            error_ = QCoreApplication::translate(
                         "Csv", "Line %1 opens a quoted field that is never closed.")
                         .arg(startLine);
            return false;
        }
        if (row.size() == 1 && row.front().isEmpty())
            continue;
        line = startLine;
        return true;
    }
    return false;
}

CsvTable ReadCsv(const QString& text) {
    CsvTable table;
    CsvReader reader(text);
    table.separator = reader.separator();
    QStringList row;
    int line = 0;
    while (reader.next(row, line)) {
        table.rows.append(row);
        table.lines.append(line);
    }
    if (!reader.error().isEmpty()) {
        table.error = reader.error();
        table.rows.clear();
        table.lines.clear();
    }
    return table;
}

QByteArray WriteCsv(const QList<QStringList>& rows) {
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList& row : rows) {
        QStringList fields;
        fields.reserve(row.size());
        for (const QString& field : row)
            fields.append(quoted(field));
        bytes += fields.join(u',').toUtf8() + "\r\n";
    }
    return bytes;
}

QString SpreadsheetSafe(const QString& text) {
    if (!startsFormula(text))
        return text;
    bool number = false;
    text.toDouble(&number);
    return number ? text : u'\'' + text;
}

QString FromSpreadsheetSafe(const QString& text) {
    if (text.startsWith(u'\'') && startsFormula(text.mid(1)))
        return text.mid(1);
    return text;
}

}  // namespace bw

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
// the lines it spans. False when a quoted field is not closed. Text between
// the characters that matter is taken a run at a time.
bool readRow(const QString& text, qsizetype& pos, int& line, QChar separator, QStringList& row) {
    const QChar* const data = text.constData();
    const qsizetype size = text.size();
    // Where the run from `from` ends: at the end of the text, or before `stop`
    // or a line end.
    const auto runEnd = [&](qsizetype from, QChar stop) {
        while (from < size && data[from] != stop && !isLineEnd(data[from]))
            ++from;
        return from;
    };
    QString field;
    bool fieldStart = true;
    while (pos < size) {
        if (fieldStart && data[pos] == kQuote) {
            // A quoted field: separators and line ends are its text, and two
            // quotes stand for one.
            ++pos;
            for (;;) {
                const qsizetype run = runEnd(pos, kQuote);
                field.append(data + pos, run - pos);
                pos = run;
                if (pos == size) {
                    row.append(field);
                    return false;
                }
                if (isLineEnd(data[pos])) {
                    ++line;
                    passLineEnd(text, pos);
                    field += u'\n';
                } else if (pos + 1 < size && data[pos + 1] == kQuote) {
                    field += kQuote;
                    pos += 2;
                } else {
                    ++pos;
                    break;
                }
            }
            fieldStart = false;
            continue;
        }
        // Unquoted text, a quote in it included, up to the separator or line end.
        const qsizetype run = runEnd(pos, separator);
        field.append(data + pos, run - pos);
        fieldStart = false;
        pos = run;
        if (pos == size)
            break;
        if (data[pos] == separator) {
            row.append(field);
            field.clear();
            fieldStart = true;
            ++pos;
            continue;
        }
        ++line;
        passLineEnd(text, pos);
        break;
    }
    row.append(field);
    return true;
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

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace bw {

// Comma-separated files as spreadsheets write and read them (RFC 4180):
// fields in double quotes may hold separators, line breaks and doubled quotes.

struct CsvTable {
    QList<QStringList> rows;
    // The line of the file each row starts on, counted from 1.
    QList<int> lines;
    QChar separator = ',';
    // Set when the file cannot be read: a quoted field never closed.
    QString error;
};

// The separator is the one of comma, semicolon and tab found most often
// outside quotes in the first row. Rows end at CR LF, LF or CR; line breaks
// inside quoted fields are kept as LF. Empty lines are skipped.
CsvTable ReadCsv(const QString& text);

// The rows of a CSV text read one at a time, as ReadCsv reads them, for a
// file too large to hold as a table.
class CsvReader {
  public:
    // `text` must outlive the reader.
    explicit CsvReader(const QString& text);
    QChar separator() const { return separator_; }
    // The next row and the line of the file it starts on; false at the end,
    // or at a quoted field never closed, which error() then describes.
    bool next(QStringList& row, int& line);
    const QString& error() const { return error_; }

  private:
    const QString& text_;
    QChar separator_;
    qsizetype pos_ = 0;
    int line_ = 1;
    QString error_;
};

// The rows as a file: UTF-8 with a byte-order mark (so spreadsheets take the
// encoding for what it is), comma-separated, CR LF line ends, fields quoted
// where they need it.
QByteArray WriteCsv(const QList<QStringList>& rows);

// A spreadsheet runs a cell that starts with = + - or @ as a formula: such a
// text is written after an apostrophe, unless it is a plain number, and the
// apostrophe is dropped again when the file is read back.
QString SpreadsheetSafe(const QString& text);
QString FromSpreadsheetSafe(const QString& text);

}  // namespace bw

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

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "Csv.h"
#include "RegisterSession.h"

namespace bw {

// Importing people or keys from a spreadsheet's CSV file: the plan shows each
// row as new, a duplicate or bad before anything is written, and the chosen
// rows are then added in one transaction.

enum class ImportKind { People, Keys };

// Files larger than this are refused unread.
constexpr qint64 kLargestImportFile = 64 * 1024 * 1024;

// "Import People" or "Import Keys": the window's and its messages' title.
QString ImportTitle(ImportKind kind);

struct ImportFile {
    CsvTable table;
    // "UTF-8", "UTF-16" or "Windows-1252".
    QString encoding;
    // Why the file cannot be imported; empty when it can.
    QString error;
};

// Reads and decodes a CSV file to import: refused when it cannot be read, is
// too large, is not sound CSV or holds no rows.
ImportFile ReadImportFile(const QString& path);

// A file to import, decoded but not yet split into rows, for one too large to
// hold as a table: its rows are read, planned and added one at a time.
struct ImportText {
    QString text;
    QString encoding;
    QString error;
};
ImportText ReadImportText(const QString& path);

// What a first reading of such a text finds, keeping no rows: its first row,
// the widest row's number of columns, the number of rows, and why it cannot
// be imported, the same refusals as ReadImportFile.
struct ImportScan {
    QStringList firstRow;
    qsizetype width = 0;
    qsizetype rows = 0;
    QString error;
};
ImportScan ScanImportText(const ImportText& text, const QString& path);

// The register's fields an import fills: first name, last name and comments,
// or key code and what the key opens.
QStringList ImportFieldNames(ImportKind kind);

struct ImportColumns {
    bool headerRow = false;
    // For each of the fields, the file's column it comes from, or -1.
    QList<int> columns;
    // The first row looks like headings, but names none of the fields: no
    // column is chosen, and the first row is not to be stored as data.
    bool unknownHeadings = false;
};

// The columns a file's first row names, and whether it is a row of names at
// all; otherwise the fields in the order of the columns. The names are known
// in English, German, French, Spanish and Dutch.
ImportColumns GuessImportColumns(ImportKind kind, const CsvTable& table);
ImportColumns GuessImportColumns(ImportKind kind, const QStringList& firstRow);
// The fields from the file's columns in their order, without a heading row.
ImportColumns ColumnsInOrder(ImportKind kind, qsizetype width);
// The names the first row may give each field, a few of each language, for
// messages and help: "First Name (Vorname, Prénom, Nombre, Voornaam)".
QStringList KnownHeadingsText(ImportKind kind);

enum class RowStatus { New, Duplicate, Bad };

struct ImportRow {
    int line = 0;
    RowStatus status = RowStatus::New;
    // Why a row is a duplicate or bad.
    QString reason;
    // New rows are added; duplicates only when the user picks them.
    bool chosen = false;

    // The row's values in the order of ImportFieldNames (at most four).
    void setValues(const QStringList& values);
    QStringView value(int field) const;
    QStringList values() const;

  private:
    // The values end to end, and where each ends: a list of a million rows
    // holds one text per row, not four.
    QString packed_;
    std::array<qint32, 4> ends_{};
    qint32 count_ = 0;
};

}  // namespace bw

// Made of Qt's own values only: a list of a million rows grows by moving its
// memory, not each row.
Q_DECLARE_TYPEINFO(bw::ImportRow, Q_RELOCATABLE_TYPE);

namespace bw {

// Duplicates of people are people already in the register, or earlier in the
// file, with the same first and last names, letter case aside: they may be
// namesakes, so the user may pick them. A key row that adds nothing (the key
// and that function are there already) is a duplicate that cannot be picked.
QList<ImportRow> PlanImport(Database& db, ImportKind kind, const CsvTable& table,
                            const ImportColumns& columns);

// Where each of many short keys was seen first: the keys are packed end to
// end in large blocks, so a file of a million rows costs no allocation per
// key (which would leave the heap in pieces and slow every allocation after).
class SeenKeys {
  public:
    // The line a key was seen on first, or nothing.
    std::optional<int> find(QByteArrayView key) const;
    // Keeps a copy of `key` with its line, unless it is there already.
    void insert(QByteArrayView key, int line);

  private:
    static constexpr qsizetype kBlock = 1 << 20;
    std::vector<std::unique_ptr<char[]>> blocks_;
    qsizetype blockSize_ = 0;
    qsizetype used_ = 0;
    QHash<QByteArrayView, int> lines_;
};

// Plans the rows of a file one at a time, as PlanImport does: what the
// register holds is read once, and each row is told apart from it and from
// the rows planned before it. New rows come chosen.
class ImportPlanner {
  public:
    ImportPlanner(Database& db, ImportKind kind, ImportColumns columns);
    ImportRow plan(const QStringList& fields, int line);

  private:
    void planPerson(ImportRow& row, const QStringList& values);
    void planKey(ImportRow& row, const QStringList& values);
    ImportKind kind_;
    ImportColumns columns_;
    // Where each name, key or function was seen first: 0 for the register,
    // else the file's line. Case-blind keys, as UTF-8.
    SeenKeys names_;
    SeenKeys keys_;
    SeenKeys functions_;
};

// True when the user may add this row.
bool RowCanBeChosen(ImportKind kind, const ImportRow& row);

struct ImportResult {
    int records = 0;
    int functions = 0;
};

// What an import added, as the user is told: "3 people were added."
QString ImportResultText(ImportKind kind, const ImportResult& result);

// Adds the chosen rows of an import, row by row, inside one transaction that
// lasts until finish(). Its statements are made once, and the people's or
// functions' IDs are taken from their counter in one step at the end: a
// counter written for every row doubled the history of a large import.
class ImportWriter {
  public:
    ImportWriter(Database& db, ImportKind kind);
    ~ImportWriter();
    ImportWriter(const ImportWriter&) = delete;
    ImportWriter& operator=(const ImportWriter&) = delete;

    // Adds one row when it is chosen and may be; false when it was left out.
    bool add(const ImportRow& row);
    // Takes the IDs handed out from the counter; what was added.
    ImportResult finish();

  private:
    void addKey(const QString& code, const QString& function);
    Database& db_;
    ImportKind kind_;
    QString counter_;
    qint64 firstId_ = 0;
    qint64 nextId_ = 0;
    std::unique_ptr<RepeatedWrite> insert_;
    // A person's e-mail address, beside the person's row.
    std::unique_ptr<RepeatedWrite> insertAddress_;
    ImportResult result_;
};

// Adds the chosen rows; to be run inside a transaction.
ImportResult AddImportRows(Database& db, ImportKind kind, const QList<ImportRow>& rows);

// Adds the chosen rows in one retried transaction: people with IDs from the
// counter; keys not yet there, and functions. Nothing when the write failed.
std::optional<ImportResult> RunImport(RegisterSession& session, ImportKind kind,
                                      const QList<ImportRow>& rows);

}  // namespace bw

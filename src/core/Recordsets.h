#pragma once

// Recordsets: the rows of a query or table as the windows walk them, and the
// forward-only cursor reports read with.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "DbError.h"
#include "TextOrder.h"

namespace bw {

using Params = QVariantList;
using Row = QVariantList;

class Connection;
class Statement;

// A recordset over one query or table, in the manner the windows expect: a
// current row, moves with BOF/EOF, finds and seeks, and AddNew / Edit / Update /
// Delete on an edit buffer. No SQLite statement stays open between calls, so an
// idle recordset never holds a lock that would block other copies' writes.
class Recordset {
  public:
    virtual ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    bool bof() const { return bof_; }
    bool hasCurrentRow() const { return hasCurrent_; }
    bool eof() const { return eof_; }
    // Zero when empty, non-zero otherwise.
    virtual int recordCount() const = 0;

    virtual void moveFirst() = 0;
    virtual void moveLast() = 0;
    virtual void moveNext() = 0;
    virtual void movePrevious() = 0;
    bool noMatch() const { return noMatch_; }

    QVariant value(const QString& field) const;
    // The field as display text: Null shows as empty text.
    QString text(const QString& field) const;
    void setValue(const QString& field, const QVariant& value);

    void addNew();
    void edit();
    void update();
    void cancelUpdate();
    void deleteCurrent();

  protected:
    enum class Mode { None, Adding, Editing };

    Recordset(std::shared_ptr<Connection> conn, QString table);
    Connection& conn() const;
    int fieldIndex(const QString& field) const;
    const Row& currentRow() const;
    void requireWritable() const;
    void loadTableColumns();
    // The table's columns, quoted, for a select list.
    QString selectedColumns() const;
    // The row with this rowid as the table holds it now; empty when it is gone.
    std::optional<Row> readRow(qint64 rowid) const;

    virtual void rowInserted(qint64 rowid);
    virtual void rowDeleted();
    virtual qint64 currentRowid() const = 0;

    std::shared_ptr<Connection> conn_;
    QString table_;
    QStringList columns_;
    QStringList types_;
    Row current_;
    bool hasCurrent_ = false;
    bool bof_ = true;
    bool eof_ = true;
    bool noMatch_ = false;
    bool readOnly_ = false;
    Mode mode_ = Mode::None;
    Row buffer_;
    Row original_;
    std::vector<bool> dirty_;
};

// Rows put in the user's order: by these text columns in turn (Null as empty
// text), then in the order the query gave them.
struct UserSort {
    const TextOrder* order = nullptr;
    QStringList columns;
};

// The moves of a browsing window's First, Previous, Next and Last buttons.
enum class RecordMove { First, Previous, Next, Last };

// A dynaset: the row keys of a single-table query, each row read afresh from
// the register (file or server) when it becomes current. Rows added through it
// join its end.
class Dynaset final : public Recordset {
  public:
    Dynaset(std::shared_ptr<Connection> conn, const QString& sql, const Params& params,
            UserSort sort = {});
    int recordCount() const override { return static_cast<int>(rowids_.size()) - deletedCount_; }
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;
    // First row matching an SQL condition over the table's fields.
    void findFirst(const QString& condition, const Params& params = {});
    // First row whose `column` starts with `prefix`, letter case aside; what is
    // typed matches itself, wildcards and all.
    void findFirstStartingWith(const QString& column, const QString& prefix);
    // Moves as a browsing window's buttons do: Next on the last row and
    // Previous on the first stay there. True when the move ran past an end.
    bool browse(RecordMove move);
    // Reads the row keys again, so rows added by other copies appear.
    void requery();
    // Reads the current row again; when another copy deleted it, there is no
    // current row afterwards.
    void reread();
    // The current row's place among the live rows, from 0; -1 with no current row.
    int absolutePosition() const;
    // Makes the row at that place current, or the last row when there are fewer.
    void moveToPosition(int position);
    // The live rows' keys in order: row N of a list beside the browser is
    // place N here.
    std::vector<qint64> liveRowids() const;
    // Changes whenever rows join, go or are read again; never the same for
    // two dynasets.
    quint64 generation() const { return generation_; }

  protected:
    void rowInserted(qint64 rowid) override;
    void rowDeleted() override;
    qint64 currentRowid() const override;

  private:
    void load();
    // The row keys the query gives, in the user's order of the sort columns.
    std::vector<qint64> sortedRowids(Statement& select) const;
    void newGeneration();
    // Lands on the nearest live row from `position` stepping by `step`.
    void settle(int position, int step);

    QString sql_;
    Params params_;
    UserSort sort_;
    int position_ = -1;
    std::vector<qint64> rowids_;
    std::vector<bool> gone_;
    int deletedCount_ = 0;
    quint64 generation_ = 0;
};

// A snapshot: a read-only copy of any query's rows.
class Snapshot final : public Recordset {
  public:
    Snapshot(std::shared_ptr<Connection> conn, const QString& sql, const Params& params);
    int recordCount() const override { return static_cast<int>(rows_.size()); }
    // First row, in query order, for which the test holds; the current row
    // stays where it was when none does.
    void findFirst(const std::function<bool(const Recordset&)>& matches);
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;

  protected:
    qint64 currentRowid() const override { return -1; }

  private:
    void go(int position);
    int position_ = -1;
    std::vector<Row> rows_;
};

// A table opened by name, read in the order of a chosen index (row order when no
// index is chosen). Each move is one indexed look-up in the file.
class TableRecordset final : public Recordset {
  public:
    TableRecordset(std::shared_ptr<Connection> conn, const QString& table);
    void setIndex(const QString& indexName);
    // op is "=" or ">="; the first row in index order that satisfies it becomes
    // current, or noMatch() is set and the current row stays.
    void seek(const QString& op, const QVariant& key);
    int recordCount() const override;
    void moveFirst() override;
    void moveLast() override;
    void moveNext() override;
    void movePrevious() override;

  protected:
    void rowDeleted() override;
    qint64 currentRowid() const override { return rowid_; }

  private:
    std::optional<Row> fetch(const QString& where, const Params& params, bool descending) const;
    void land(std::optional<Row> row, bool forward);
    QString orderBy(bool descending) const;
    QString afterCurrent(bool forward) const;
    Params keyOfCurrent() const;

    QStringList indexColumns_;
    qint64 rowid_ = -1;
};

class Statement;

// A write statement prepared once and run many times with new values: bulk
// inserts inside one transaction.
class RepeatedWrite {
  public:
    RepeatedWrite(std::shared_ptr<Connection> conn, const QString& sql);
    ~RepeatedWrite();
    RepeatedWrite(const RepeatedWrite&) = delete;
    RepeatedWrite& operator=(const RepeatedWrite&) = delete;

    void run(const Params& params);

  private:
    std::shared_ptr<Connection> conn_;
    std::unique_ptr<Statement> statement_;
};

// A forward-only read of a query's rows, one at a time, for work that passes
// over the register once without copying it: reports. It keeps the register
// open for reading until it is destroyed.
class Cursor {
  public:
    Cursor(std::shared_ptr<Connection> conn, const QString& sql, const Params& params);
    ~Cursor();
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    // Moves to the next row; false when there is none.
    bool next();
    QVariant value(int column) const;
    // Null as empty text.
    QString text(int column) const;
    // The text as it is stored, in UTF-8, without a copy: valid until the next
    // move.
    QByteArrayView bytes(int column) const;
    bool isNull(int column) const;
    // A stored date; invalid for Null or anything that is not a date.
    QDate date(int column) const;
    qint64 number(int column) const { return value(column).toLongLong(); }

  private:
    std::shared_ptr<Connection> conn_;
    std::unique_ptr<Statement> statement_;
};

}  // namespace bw

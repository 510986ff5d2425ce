/*
 * Walks, searches and edits table rows through a shared base, Recordset, which holds the current
 * row, the edit buffer and the check for other users' changes. Dynaset keeps a list of rowids and
 * reads a row on landing; Snapshot holds its rows in memory, read-only; TableRecordset fetches
 * each neighbour by key. A change runs from addNew() or edit() through setValue() to update() or
 * cancelUpdate(); update() and deleteCurrent() then tell the subclass through rowInserted() and
 * rowDeleted(). Cursor and RepeatedWrite each wrap one prepared statement, for reading forward and
 * for repeating a write.
 */
#include "Recordsets.h"

#include "Database.h"

#include <QCollatorSortKey>
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <atomic>
#include <numeric>
#include <optional>
#include <unordered_set>

#include "EngineSide.h"

namespace bw {

namespace {

// Shared by edit(), update() and deleteCurrent(), so that a vanished row gives the same error
// wherever it is noticed.
DbError recordDeleted() {
    return DbError(
        DbErr::RecordDeleted,
        QCoreApplication::translate("Recordset", "This record has been deleted by another user."));
}

}  // namespace

// ---------------------------------------------------------------- recordset

Recordset::Recordset(std::shared_ptr<Connection> conn, QString table)
    : conn_(std::move(conn)), table_(std::move(table)) {}

Recordset::~Recordset() = default;

// Everything here reaches the database through this check, so a recordset without its connection
// throws ObjectClosed instead of following a null pointer.
Connection& Recordset::conn() const {
    if (!conn_)
        throw DbError(DbErr::ObjectClosed,
                      QCoreApplication::translate("Recordset", "The recordset has been closed."));
    return *conn_;
}

// Fills columns_ and types_ side by side: the same index gives a field's name, its type, and its
// place in a Row. A table that yields no columns is taken as missing.
void Recordset::loadTableColumns() {
    conn().tableColumns(table_, columns_, types_);
    if (columns_.isEmpty())
        throw DbError(
            DbErr::Other,
            QCoreApplication::translate("Recordset", "The table '%1' does not exist.").arg(table_));
}

std::optional<Row> Recordset::readRow(qint64 rowid) const {
    // The columns are named one by one, in the order of columns_, because types_ and fieldIndex()
    // rely on that order.
    Statement select(
        conn(),
        "SELECT " + selectedColumns() + " FROM " + QuoteIdentifier(table_) + " WHERE rowid = ?",
        {rowid});
    if (select.step())
        return select.row(types_);
    // A row the recordset knew of is gone: deleted by another copy, or lost in
    // a damaged page, which must be repaired rather than taken for a deletion.
    conn().requireIntact();
    return std::nullopt;
}

QString Recordset::selectedColumns() const {
    QStringList quoted;
    for (const QString& column : columns_)
        quoted.append(QuoteIdentifier(column));
    return quoted.join(", ");
}

// Field names match without regard to letter case. The index returned is good for columns_,
// types_, buffer_, dirty_ and current_ alike.
int Recordset::fieldIndex(const QString& field) const {
    for (int i = 0; i < columns_.size(); ++i)
        if (columns_[i].compare(field, Qt::CaseInsensitive) == 0)
            return i;
    throw DbError(DbErr::ItemNotFound,
                  QString("Item '%1' not found in this collection.").arg(field));
}

// Also called just for its exception, by methods that need a current row but not its values.
const Row& Recordset::currentRow() const {
    if (!hasCurrent_)
        throw DbError(DbErr::NoCurrentRecord,
                      QCoreApplication::translate("Recordset", "No current record."));
    return current_;
}

QVariant Recordset::value(const QString& field) const {
    const int i = fieldIndex(field);
    // During addNew() or edit() the caller reads back its own unsaved values, so a row being added
    // can be read with no current row at all.
    if (mode_ != Mode::None)
        return buffer_[i];
    return currentRow()[i];
}

// A null field gives a null QString, which compares equal to empty text.
QString Recordset::text(const QString& field) const {
    const QVariant v = value(field);
    return v.isNull() ? QString() : v.toString();
}

void Recordset::setValue(const QString& field, const QVariant& value) {
    const int i = fieldIndex(field);
    if (mode_ == Mode::None)
        throw DbError(DbErr::Other, "Update without AddNew or Edit.");
    buffer_[i] = value;
    // Marked even when the value equals the old one: update() writes the fields that were set, not
    // those that differ.
    dirty_[i] = true;
}

void Recordset::requireWritable() const {
    // Called for its exception: a closed recordset is reported as closed before it is reported as
    // read-only.
    conn();
    if (readOnly_ || table_.isEmpty())
        throw DbError(
            DbErr::ReadOnly,
            QCoreApplication::translate("Recordset", "Cannot update. The recordset is read-only."));
}

void Recordset::addNew() {
    requireWritable();
    mode_ = Mode::Adding;
    // The fields start as nulls, yet those left unset are not sent as nulls: update() leaves them
    // out of the INSERT, and the table's own defaults apply.
    buffer_ = Row(columns_.size());
    dirty_.assign(columns_.size(), false);
}

void Recordset::edit() {
    requireWritable();
    const qint64 rowid = currentRowid();
    currentRow();
    // Only the row's existence is tested. The fresh values are dropped on purpose: basing the edit
    // on them would hide a change the user has not seen from the comparison in update().
    if (!readRow(rowid))
        throw recordDeleted();
    // The row as it was read is the base: Update refuses to overwrite a change
    // another copy made after that.
    original_ = current_;
    buffer_ = current_;
    dirty_.assign(columns_.size(), false);
    mode_ = Mode::Editing;
}

// The buffer may stay as it is, since addNew() and edit() fill it anew before it is used again.
void Recordset::cancelUpdate() {
    mode_ = Mode::None;
}

// Writes the fields set since addNew() or edit(). The mode is cleared only after the transaction
// has returned, so a refused write leaves the buffer and the mode as they were, and the caller can
// try again or cancel.
void Recordset::update() {
    requireWritable();
    if (mode_ == Mode::None)
        throw DbError(DbErr::Other, "Update without AddNew or Edit.");
    QStringList names;
    Params values;
    // names and values grow together, so the n-th question mark in either statement below belongs
    // to the n-th name.
    for (int i = 0; i < columns_.size(); ++i) {
        if (dirty_[i]) {
            names.append(QuoteIdentifier(columns_[i]));
            values.append(buffer_[i]);
        }
    }
    const QString table = QuoteIdentifier(table_);
    if (mode_ == Mode::Adding) {
        qint64 rowid = -1;
        conn().inTransaction([&] {
            QStringList marks;
            for (int i = 0; i < names.size(); ++i)
                marks.append("?");
            // With no field set there is no column list to write, and DEFAULT VALUES adds the row.
            // RETURNING hands back its rowid in the same statement.
            const QString sql =
                (names.isEmpty() ? "INSERT INTO " + table + " DEFAULT VALUES"
                                 : "INSERT INTO " + table + " (" + names.join(", ") + ") VALUES (" +
                                       marks.join(", ") + ")") +
                " RETURNING rowid";
            Statement insert(conn(), sql, values);
            if (insert.step())
                rowid = insert.column(0).toLongLong();
            // Steps past the returned row to the end, so the insert has finished before the
            // transaction closes.
            while (insert.step()) {
            }
        });
        mode_ = Mode::None;
        // Called after the transaction, so an insert that threw inside it never joins the
        // subclass's list.
        rowInserted(rowid);
        return;
    }
    const qint64 rowid = currentRowid();
    conn().inTransaction([&] {
        // Read inside the transaction that also writes, so the comparison and the UPDATE see the
        // same row.
        std::optional<Row> now = readRow(rowid);
        if (!now)
            throw recordDeleted();
        // Compares every column, not just those being set: another user's change to any field
        // stops the save.
        if (*now != original_) {
            // The next Edit starts from their version, so saving again replaces it.
            current_ = *now;
            throw DbError(DbErr::DataChanged,
                          QCoreApplication::translate(
                              "Recordset",
                              "Another user changed this record while you were editing it, so your "
                              "change was not saved. Save again to replace their change, or cancel "
                              "to see it."));
        }
        // Nothing was set, so there is nothing to write, but the row has still been checked for
        // deletion and change.
        if (names.isEmpty())
            return;
        QStringList sets;
        for (const QString& name : names)
            sets.append(name + " = ?");
        Params bound = values;
        // The rowid goes last because its question mark, in the WHERE, follows those of the SET
        // list.
        bound.append(rowid);
        conn().run("UPDATE " + table + " SET " + sets.join(", ") + " WHERE rowid = ?", bound);
    });
    mode_ = Mode::None;
    // Reads the row back, so that the current row shows what the table holds now rather than what
    // was sent.
    if (std::optional<Row> saved = readRow(rowid))
        current_ = *saved;
}

void Recordset::deleteCurrent() {
    requireWritable();
    currentRow();
    const qint64 rowid = currentRowid();
    conn().inTransaction([&] {
        // The row goes whatever its present values are; only finding no row to delete is an error.
        // The exception leaves the transaction before rowDeleted() is reached.
        if (conn().run("DELETE FROM " + QuoteIdentifier(table_) + " WHERE rowid = ?", {rowid}) == 0)
            throw recordDeleted();
    });
    mode_ = Mode::None;
    rowDeleted();
}

// Nothing to do by default. Dynaset overrides this because it keeps a list of rowids that the new
// row must join.
void Recordset::rowInserted(qint64) {}

void Recordset::rowDeleted() {
    hasCurrent_ = false;
}

// ---------------------------------------------------------------- dynaset

Dynaset::Dynaset(std::shared_ptr<Connection> conn, const QString& sql, const Params& params,
                 UserSort sort)
    : Recordset(std::move(conn), QString()), params_(params), sort_(std::move(sort)) {
    // Takes the query apart into the table's name and whatever follows it. The star is replaced by
    // the rowid and the sort columns, as whole rows are read later, one at a time.
    static const QRegularExpression shape(
        R"(^\s*select\s+\*\s+from\s+([A-Za-z_][A-Za-z0-9_]*)(.*)$)",
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = shape.match(sql);
    if (!match.hasMatch())
        throw DbError(DbErr::SyntaxError,
                      "A dynaset needs a query of the form Select * from table.");
    table_ = match.captured(1);
    QStringList selected{"rowid"};
    for (const QString& column : sort_.columns)
        selected.append(QuoteIdentifier(column));
    // For example, "Select * from Keys where KeyID = ?" without sort columns becomes a SELECT of
    // rowid from Keys with " where KeyID = ?" carried over unchanged, so the caller's parameters
    // still fit.
    sql_ = "SELECT " + selected.join(", ") + " FROM " + QuoteIdentifier(table_) + match.captured(2);
    // Must come before load(), which lands on the first row and reads it by columns_ and types_.
    loadTableColumns();
    load();
}

namespace {

// Where each of a column's distinct texts stands: in the user's order (texts
// it holds equal share a rank) and as plain text.
struct TextRanks {
    // Both vectors are indexed by a text's place in the distinct list, not by its rank.
    std::vector<int> order;
    std::vector<int> text;
};

// Sort keys are made once per text, as comparing keys is cheaper than collating two strings at
// each step of the sort. For three texts of which the order holds the first two equal, the order
// ranks are 0, 0, 1 while the text ranks are 0, 1, 2.
TextRanks RankTexts(const QStringList& distinct, const TextOrder& userOrder) {
    std::vector<QCollatorSortKey> keys;
    keys.reserve(size_t(distinct.size()));
    for (const QString& text : distinct)
        keys.push_back(userOrder.sortKey(text));
    std::vector<int> ids(size_t(distinct.size()));
    std::iota(ids.begin(), ids.end(), 0);
    TextRanks ranks{std::vector<int>(ids.size(), 0), std::vector<int>(ids.size(), 0)};
    std::sort(ids.begin(), ids.end(),
              [&](int a, int b) { return keys[size_t(a)].compare(keys[size_t(b)]) < 0; });
    // Walks the sorted texts and raises the rank only where the key differs from the one before.
    // The first text keeps the 0 it was filled with.
    for (size_t k = 1; k < ids.size(); ++k)
        ranks.order[size_t(ids[k])] =
            ranks.order[size_t(ids[k - 1])] +
            (keys[size_t(ids[k - 1])].compare(keys[size_t(ids[k])]) != 0 ? 1 : 0);
    std::sort(ids.begin(), ids.end(),
              [&](int a, int b) { return QString::compare(distinct[a], distinct[b]) < 0; });
    for (size_t k = 0; k < ids.size(); ++k)
        ranks.text[size_t(ids[k])] = int(k);
    return ranks;
}

}  // namespace

// Needs sort_.order to be set, which load() checks before calling.
std::vector<qint64> Dynaset::sortedRowids(Statement& select) const {
    // Names repeat: each column's distinct texts are ranked once, in the
    // user's order (equal ranks for texts the order holds equal) and as plain
    // text, and the rows are sorted on those ranks: by every column's order,
    // then by every column's text, so that names differing only in letter
    // case keep a fixed order, and otherwise as the query gave them.
    const int n = int(sort_.columns.size());
    std::vector<qint64> rowids;
    std::vector<int> textIds;  // n per row
    std::vector<QHash<QString, int>> idOf(static_cast<size_t>(n));
    std::vector<QStringList> texts(static_cast<size_t>(n));
    while (select.step()) {
        rowids.push_back(select.column(0).toLongLong());
        for (int i = 0; i < n; ++i) {
            // Column 0 is the rowid, so sort column i stands at i + 1. Nulls and empty texts share
            // one id, because a null QString equals an empty one.
            const QVariant value = select.column(i + 1);
            const QString text = value.isNull() ? QString() : value.toString();
            auto known = idOf[size_t(i)].constFind(text);
            // A text not met before takes the next free id, which is also its index in texts, so
            // that ids and the ranks made from texts line up.
            if (known == idOf[size_t(i)].constEnd()) {
                known = idOf[size_t(i)].insert(text, int(texts[size_t(i)].size()));
                texts[size_t(i)].append(text);
            }
            textIds.push_back(*known);
        }
    }
    std::vector<TextRanks> ranks;
    ranks.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        ranks.push_back(RankTexts(texts[size_t(i)], *sort_.order));
    std::vector<size_t> rows(rowids.size());
    std::iota(rows.begin(), rows.end(), size_t(0));
    // textIds is one flat vector: with three sort columns, row 2, column 1 is at 2 * 3 + 1 = 7.
    const auto idAt = [&](size_t row, int column) {
        return size_t(textIds[row * size_t(n) + size_t(column)]);
    };
    // The text ranks are consulted only once every column's order rank is equal. Rows equal in
    // both keep the query's order, which is why the sort must be stable.
    std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        for (int i = 0; i < n; ++i)
            if (const int d =
                    ranks[size_t(i)].order[idAt(a, i)] - ranks[size_t(i)].order[idAt(b, i)])
                return d < 0;
        for (int i = 0; i < n; ++i)
            if (const int d = ranks[size_t(i)].text[idAt(a, i)] - ranks[size_t(i)].text[idAt(b, i)])
                return d < 0;
        return false;
    });
    std::vector<qint64> sorted;
    sorted.reserve(rows.size());
    for (size_t row : rows)
        sorted.push_back(rowids[row]);
    return sorted;
}

// Runs the query afresh and lands on the first row still there. rowids_ and gone_ always have the
// same length, and deletedCount_ is the number of true entries in gone_, so the three change
// together.
void Dynaset::load() {
    rowids_.clear();
    Statement select(conn(), sql_, params_);
    if (!sort_.order) {
        while (select.step())
            rowids_.push_back(select.column(0).toLongLong());
    } else {
        rowids_ = sortedRowids(select);
    }
    gone_.assign(rowids_.size(), false);
    deletedCount_ = 0;
    newGeneration();
    settle(0, 1);
}

void Dynaset::requery() {
    load();
}

// Refreshes the current row from the table. If it is gone, position_ stays on its place in the
// list, so moving on continues from there.
void Dynaset::reread() {
    if (!hasCurrent_)
        return;
    if (std::optional<Row> row = readRow(rowids_[position_])) {
        current_ = std::move(*row);
        return;
    }
    gone_[position_] = true;
    ++deletedCount_;
    newGeneration();
    hasCurrent_ = false;
}

// The place among rows not known to be deleted, counted from 0, or -1 without a current row. With
// the second of three rows gone, the third is at 1.
int Dynaset::absolutePosition() const {
    if (!hasCurrent_)
        return -1;
    int live = 0;
    for (int p = 0; p < position_; ++p)
        live += gone_[p] ? 0 : 1;
    return live;
}

// The reverse of absolutePosition(): gone rows do not count. A position no live row has, a
// negative one included, leads to the last row.
void Dynaset::moveToPosition(int position) {
    int live = -1;
    for (int p = 0; p < static_cast<int>(rowids_.size()); ++p) {
        if (!gone_[p] && ++live == position) {
            settle(p, 1);
            return;
        }
    }
    moveLast();
}

// Lands on the nearest row that can still be read, starting at `position` and going the way of
// `step`. Rows that turn out to be deleted are marked on the way. With rowids 0 to 2 and the
// middle one gone, settle(1, 1) lands on 2.
void Dynaset::settle(int position, int step) {
    const int n = static_cast<int>(rowids_.size());
    for (int p = position; p >= 0 && p < n; p += step) {
        if (gone_[p])
            continue;
        if (std::optional<Row> row = readRow(rowids_[p])) {
            position_ = p;
            current_ = std::move(*row);
            hasCurrent_ = true;
            bof_ = eof_ = false;
            return;
        }
        // Deleted by another copy since the recordset was opened.
        gone_[p] = true;
        ++deletedCount_;
        newGeneration();
    }
    hasCurrent_ = false;
    // Asked after the loop, which may have just marked the last remaining rows as gone; an empty
    // set is at both ends at once.
    const bool empty = recordCount() == 0;
    // One place outside the list, at n or -1, so that a step back the other way starts on the row
    // at that end.
    position_ = step > 0 ? n : -1;
    bof_ = empty || step < 0;
    eof_ = empty || step > 0;
}

void Dynaset::moveFirst() {
    settle(0, 1);
}
void Dynaset::moveLast() {
    settle(static_cast<int>(rowids_.size()) - 1, -1);
}
void Dynaset::moveNext() {
    if (!eof_)
        settle(position_ + 1, 1);
}
void Dynaset::movePrevious() {
    if (!bof_)
        settle(position_ - 1, -1);
}

void Dynaset::newGeneration() {
    // Unique among every dynaset of the program: a list that took the rows of
    // one never takes another's, opened afresh, for its own.
    static std::atomic<quint64> last{0};
    generation_ = ++last;
}

std::vector<qint64> Dynaset::liveRowids() const {
    std::vector<qint64> live;
    live.reserve(size_t(recordCount()));
    for (size_t p = 0; p < rowids_.size(); ++p)
        if (!gone_[p])
            live.push_back(rowids_[p]);
    return live;
}

qint64 Dynaset::currentRowid() const {
    // Makes sure position_ points at a row: off either end it is -1 or the list's size, and not a
    // valid index.
    currentRow();
    return rowids_[position_];
}

void Dynaset::rowInserted(qint64 rowid) {
    // A row added again after its first commit was refused keeps one place.
    if (!rowids_.empty() && rowids_.back() == rowid)
        return;
    // Goes to the end whatever the sort order; the row takes its sorted place when requery() loads
    // the list again.
    rowids_.push_back(rowid);
    gone_.push_back(false);
    newGeneration();
    // An added row joins the set; the row that was current stays current.
    if (!hasCurrent_ && recordCount() == 1) {
        bof_ = eof_ = false;
        // Just behind the only row: movePrevious() then lands on it, while no row becomes current
        // by itself.
        position_ = static_cast<int>(rowids_.size());
        eof_ = true;
    }
}

// The list keeps the row's place and position_ stays on it, so moveNext() and movePrevious() go to
// its neighbours.
void Dynaset::rowDeleted() {
    gone_[position_] = true;
    ++deletedCount_;
    newGeneration();
    hasCurrent_ = false;
}

void Dynaset::findFirstStartingWith(const QString& column, const QString& prefix) {
    findFirst(Database::caseBlindStartsWith(QuoteIdentifier(column), "?"), {prefix});
}

// Moves without ever resting outside the rows if there are any. True means the move ran past an
// end and was brought back to the row at that end.
bool Dynaset::browse(RecordMove move) {
    switch (move) {
        case RecordMove::First:
            moveFirst();
            return false;
        case RecordMove::Last:
            moveLast();
            return false;
        case RecordMove::Next:
            moveNext();
            if (!eof())
                return false;
            moveLast();
            return true;
        case RecordMove::Previous:
            movePrevious();
            if (!bof())
                return false;
            moveFirst();
            return true;
    }
    return false;
}

// The condition is SQL text, with its values in params. The table is asked for all matching
// rowids, and the list is then walked in its own order, so "first" means first as the recordset
// shows it. Without a match the current row stays and noMatch_ is set.
void Dynaset::findFirst(const QString& condition, const Params& params) {
    std::unordered_set<qint64> matching;
    Statement select(conn(),
                     "SELECT rowid FROM " + QuoteIdentifier(table_) + " WHERE (" + condition + ")",
                     params);
    while (select.step())
        matching.insert(select.column(0).toLongLong());
    for (int p = 0; p < static_cast<int>(rowids_.size()); ++p) {
        if (gone_[p] || !matching.count(rowids_[p]))
            continue;
        // A row deleted since the query above cannot be read, and the search goes on to the next
        // match.
        if (std::optional<Row> row = readRow(rowids_[p])) {
            position_ = p;
            current_ = std::move(*row);
            hasCurrent_ = true;
            bof_ = eof_ = false;
            noMatch_ = false;
            return;
        }
    }
    noMatch_ = true;
}

// ---------------------------------------------------------------- snapshot

Snapshot::Snapshot(std::shared_ptr<Connection> conn, const QString& sql, const Params& params)
    : Recordset(std::move(conn), QString()) {
    readOnly_ = true;
    // Written with this-> because the parameter of the same name hides the method and has already
    // been moved from.
    Statement select(this->conn(), sql, params);
    for (int i = 0; i < select.columnCount(); ++i) {
        columns_.append(select.columnName(i));
        types_.append(select.columnType(i));
    }
    // The whole result is taken now, so later changes to the tables do not show in a snapshot.
    while (select.step())
        rows_.push_back(select.row(types_));
    go(0);
}

// The one place that sets a snapshot's position. Any position outside the rows becomes -1 or n,
// and with no rows both bof_ and eof_ are set.
void Snapshot::go(int position) {
    const int n = static_cast<int>(rows_.size());
    if (position >= 0 && position < n) {
        position_ = position;
        current_ = rows_[position];
        hasCurrent_ = true;
        bof_ = eof_ = false;
        return;
    }
    hasCurrent_ = false;
    position_ = position < 0 ? -1 : n;
    bof_ = n == 0 || position < 0;
    eof_ = n == 0 || position >= n;
}

// Makes each row current in turn, so that `matches` can read it through the ordinary field
// methods. The search starts at the first row, not at the current one.
void Snapshot::findFirst(const std::function<bool(const Recordset&)>& matches) {
    const int start = position_;
    for (go(0); !eof_; go(position_ + 1)) {
        if (matches(*this)) {
            noMatch_ = false;
            return;
        }
    }
    // Puts back the place held before the search, even one before the first or past the last row.
    go(start);
    noMatch_ = true;
}

void Snapshot::moveFirst() {
    go(0);
}
void Snapshot::moveLast() {
    go(static_cast<int>(rows_.size()) - 1);
}
void Snapshot::moveNext() {
    if (!eof_)
        go(position_ + 1);
}
void Snapshot::movePrevious() {
    if (!bof_)
        go(position_ - 1);
}

// ---------------------------------------------------------------- table

TableRecordset::TableRecordset(std::shared_ptr<Connection> conn, const QString& table)
    : Recordset(std::move(conn), table) {
    // Must precede moveFirst(), whose query names the columns loaded here.
    loadTableColumns();
    moveFirst();
}

// Chooses the columns that order the walk and that seek() searches. The old position means nothing
// in a new order, so the recordset goes to the first row.
void TableRecordset::setIndex(const QString& indexName) {
    QStringList columns = conn().indexColumns(table_, indexName);
    if (columns.isEmpty() && columns_.contains(indexName, Qt::CaseInsensitive)) {
        // A key column's own index (the primary key) goes by the column's name.
        columns.append(indexName);
    } else if (columns.isEmpty()) {
        throw DbError(DbErr::ItemNotFound,
                      QString("'%1' is not an index in this table.").arg(indexName));
    }
    indexColumns_ = columns;
    moveFirst();
}

QString TableRecordset::orderBy(bool descending) const {
    QStringList keys;
    for (const QString& column : indexColumns_)
        // Empty values first, as a file orders them; the server must be told.
        keys.append(QuoteIdentifier(column) + (descending ? " DESC NULLS LAST" : " NULLS FIRST"));
    // The rowid ends every ordering, so rows with equal index values still stand in one definite
    // order and a walk can tell them apart.
    keys.append(descending ? "rowid DESC" : "rowid");
    return keys.join(", ");
}

// The values must come in the order in which afterCurrent() lists its columns: the index columns,
// then the rowid.
Params TableRecordset::keyOfCurrent() const {
    Params key;
    for (const QString& column : indexColumns_)
        key.append(current_[fieldIndex(column)]);
    key.append(rowid_);
    return key;
}

// Builds a row comparison, which compares column by column from the left. With an index on KeyID,
// going forward gives (KeyID, rowid) > (?, ?): a greater KeyID, or the same KeyID with a greater
// rowid.
QString TableRecordset::afterCurrent(bool forward) const {
    QStringList columns;
    QStringList marks;
    for (const QString& column : indexColumns_) {
        columns.append(QuoteIdentifier(column));
        marks.append("?");
    }
    columns.append("rowid");
    marks.append("?");
    const QString op = forward ? " > " : " < ";
    if (columns.size() == 1)
        return "rowid" + op + "?";
    return "(" + columns.join(", ") + ")" + op + "(" + marks.join(", ") + ")";
}

// Reads at most one row, the first in the chosen direction. The rowid is put in front of the
// fields, where land() takes it off again.
std::optional<Row> TableRecordset::fetch(const QString& where, const Params& params,
                                         bool descending) const {
    Statement select(conn(),
                     "SELECT rowid, " + selectedColumns() + " FROM " + QuoteIdentifier(table_) +
                         (where.isEmpty() ? QString() : " WHERE " + where) + " ORDER BY " +
                         orderBy(descending) + " LIMIT 1",
                     params);
    if (!select.step())
        return std::nullopt;
    Row row;
    row.append(select.column(0));
    // Starts at column 1, past the rowid, so that the fields line up with types_.
    row.append(select.row(types_, 1));
    return row;
}

// Makes a fetched row current, or records which end was passed: eof_ going forward, bof_ going
// back. rowid_ and current_ are then left alone.
void TableRecordset::land(std::optional<Row> row, bool forward) {
    if (!row) {
        hasCurrent_ = false;
        bof_ = !forward;
        eof_ = forward;
        return;
    }
    rowid_ = row->takeFirst().toLongLong();
    current_ = std::move(*row);
    hasCurrent_ = true;
    bof_ = eof_ = false;
}

void TableRecordset::moveFirst() {
    land(fetch({}, {}, false), true);
    // land() has set only eof_; no first row means an empty table, which is at both ends.
    if (!hasCurrent_)
        bof_ = true;
}

void TableRecordset::moveLast() {
    land(fetch({}, {}, true), false);
    if (!hasCurrent_)
        eof_ = true;
}

void TableRecordset::moveNext() {
    if (eof_)
        return;
    // No row to continue from yet, so the walk begins at the first one.
    if (rowid_ < 0) {
        moveFirst();
        return;
    }
    land(fetch(afterCurrent(true), keyOfCurrent(), false), true);
}

void TableRecordset::movePrevious() {
    if (bof_)
        return;
    if (rowid_ < 0) {
        moveLast();
        return;
    }
    // Going back reverses both the comparison and the ordering: the first row in descending order
    // below the current key is its nearest neighbour.
    land(fetch(afterCurrent(false), keyOfCurrent(), true), false);
}

// Compares the first index column only; among several hits the rest of the index and then the
// rowid decide. A miss sets noMatch_ and leaves the current row where it was.
void TableRecordset::seek(const QString& op, const QVariant& key) {
    if (indexColumns_.isEmpty())
        throw DbError(DbErr::Other, "Seek needs an index.");
    if (op != "=" && op != ">=")
        throw DbError(DbErr::SyntaxError, QString("Seek does not support '%1'.").arg(op));
    std::optional<Row> row =
        fetch(QuoteIdentifier(indexColumns_.first()) + " " + op + " ?", {key}, false);
    noMatch_ = !row;
    if (row)
        land(std::move(row), true);
}

// Counts in the database at every call, so it includes what other users have added or deleted.
int TableRecordset::recordCount() const {
    Statement count(conn(), "SELECT count(*) FROM " + QuoteIdentifier(table_));
    count.step();
    return count.column(0).toInt();
}

void TableRecordset::rowDeleted() {
    // The deleted row's key is kept so that MoveNext carries on after it.
    hasCurrent_ = false;
}

// ---------------------------------------------------------------- cursor

namespace {

// The day in a 'yyyy-mm-dd' text, invalid for a day no calendar has; nothing
// for any other text.
std::optional<QDate> isoDay(QByteArrayView text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    // Reads the digits in [from, to), or gives -1 at the first character that is no digit, so "07"
    // gives 7 and "7 " gives -1.
    const auto number = [&](int from, int to) {
        int value = 0;
        for (int i = from; i < to; ++i) {
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int year = number(0, 4), month = number(5, 7), day = number(8, 10);
    if (year < 0 || month < 0 || day < 0)
        return std::nullopt;
    // The shape is right but the day may not exist: for "2023-02-30" this is an invalid date
    // inside a filled optional, which date() can tell from a text of another shape.
    return QDate(year, month, day);
}

}  // namespace

RepeatedWrite::RepeatedWrite(std::shared_ptr<Connection> conn, const QString& sql)
    : conn_(std::move(conn)), statement_(std::make_unique<Statement>(*conn_, sql)) {}

RepeatedWrite::~RepeatedWrite() = default;

// Runs the statement prepared in the constructor with new values, so its SQL is given only once.
void RepeatedWrite::run(const Params& params) {
    statement_->rerun(params);
}

Cursor::Cursor(std::shared_ptr<Connection> conn, const QString& sql, const Params& params)
    : conn_(std::move(conn)),
      statement_(std::make_unique<Statement>(*conn_, sql, params, Statement::ForwardRows{})) {}

Cursor::~Cursor() = default;

// Has to return true before the column methods have a row to read.
bool Cursor::next() {
    return statement_->step();
}

QVariant Cursor::value(int column) const {
    return statement_->column(column);
}

bool Cursor::isNull(int column) const {
    return statement_->isNull(column);
}

// The stored bytes are taken as UTF-8; a null column gives a null QString.
QString Cursor::text(int column) const {
    if (isNull(column))
        return {};
    return QString::fromUtf8(statement_->bytes(column));
}

// The view owns no bytes, so what is needed must be copied before the cursor moves on.
QByteArrayView Cursor::bytes(int column) const {
    return statement_->bytes(column);
}

QDate Cursor::date(int column) const {
    if (isNull(column))
        return {};
    // Days are stored as yyyy-mm-dd: read straight from the bytes, a report's
    // many dates need neither a text nor a parse of their own.
    const QByteArrayView stored = bytes(column);
    // A text shaped like a day ends here, even when no calendar has that day; it is returned as an
    // invalid date and not tried again below.
    if (const std::optional<QDate> day = isoDay(stored))
        return *day;
    const QVariant other = dateFromStorage(text(column));
    // A stored value that carries a time is cut to its day.
    if (other.typeId() == QMetaType::QDateTime)
        return other.toDateTime().date();
    return other.toDate();
}

}  // namespace bw

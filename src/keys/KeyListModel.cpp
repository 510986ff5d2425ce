/*
 * Supplies the key list with its rows and the key filter with its search texts. showKeys takes the
 * row keys in display order; data then asks blocks_ for the row, which is filled through readRows,
 * so codes, functions and counts are fetched for a range of rows at a time. forgetRead drops what
 * was read but keeps the rows and their order.
 */
#include "KeyListModel.h"

namespace bw {

// A key with two functions comes back as two rows that build up one text: code A1 with Front Door
// and Store gives a1, front door and store on three lines. The left join keeps keys that have no
// function, with their code alone.
QHash<qint64, QString> KeySearchTexts(Database& db) {
    QHash<qint64, QString> texts;
    auto rows = db.openCursor(
        "SELECT k.rowid, k.KeyID, f.FunctDesc FROM Keys k LEFT JOIN "
        "Functions f ON f.KeyID = k.KeyID");
    while (rows->next()) {
        QString& text = texts[rows->number(0)];
        if (text.isEmpty())
            text = rows->text(1).toCaseFolded();
        // A line break between the parts: nothing typed in the box runs
        // from one into the next.
        if (!rows->isNull(2))
            text += '\n' + rows->text(2).toCaseFolded();
    }
    return texts;
}

// The search text must already be case-folded, as KeySearchTexts leaves it; what was typed is
// folded here.
bool KeyTextMatches(const QString& searchText, const QString& typed) {
    return searchText.contains(typed.toCaseFolded());
}

KeyListModel::KeyListModel(RegisterSession& session, QObject* parent)
    : QAbstractTableModel(parent),
      session_(session),
      blocks_([this](int first, int last) { return readRows(first, last); }) {}

void KeyListModel::showKeys(std::vector<qint64> rowids) {
    beginResetModel();
    rowids_ = std::move(rowids);
    // The reverse index serves rowOf and must be rebuilt together with rowids_.
    rows_.clear();
    for (size_t row = 0; row < rowids_.size(); ++row)
        rows_.insert(rowids_[row], int(row));
    // Blocks are held by row number, which now stands for another key.
    blocks_.clear();
    endResetModel();
}

void KeyListModel::forgetRead() {
    blocks_.clear();
    // The rows keep their places, so a change of data is enough and the view keeps its selection,
    // which a reset would drop. An empty model has no last row to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

qint64 KeyListModel::rowidAt(int row) const {
    return row >= 0 && row < rowCount() ? rowids_[size_t(row)] : 0;
}

int KeyListModel::rowOf(qint64 rowid) const {
    return rows_.value(rowid, -1);
}

int KeyListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rowids_.size());
}

int KeyListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

const KeyListModel::Key* KeyListModel::keyAt(int row) const {
    return blocks_.at(row, rowCount());
}

// Reads the rows from first up to but not including last, and returns them in that order. No
// database or a failed query gives an empty list.
QList<KeyListModel::Key> KeyListModel::readRows(int first, int last) const {
    QList<Key> keys;
    Database* db = session_.database();
    if (!db)
        return keys;
    Params rowids;
    for (int i = first; i < last; ++i)
        rowids << rowids_[size_t(i)];
    // A key another copy deletes meanwhile stays empty until the window moves.
    try {
        QHash<qint64, QString> codeOf;
        auto rows = db->openCursor(
            "SELECT rowid, KeyID FROM Keys WHERE rowid IN " + Database::boundList(rowids.size()),
            rowids);
        while (rows->next())
            codeOf.insert(rows->number(0), rows->text(1));
        // By code in lower case: the tables keep a code in any letter case.
        QHash<QString, Key> byCode;
        Params codes;
        for (const QString& code : std::as_const(codeOf)) {
            byCode.insert(code.toLower(), {code, {}, 0, {}});
            codes << code;
        }
        if (!codes.isEmpty()) {
            const QString in = " IN " + Database::boundList(codes.size());
            auto opens = db->openCursor(
                "SELECT KeyID, FunctDesc FROM Functions WHERE KeyID" + in + " ORDER BY FunctID",
                codes);
            while (opens->next()) {
                QString& text = byCode[opens->text(0).toLower()].opens;
                text += (text.isEmpty() ? "" : "; ") + opens->text(1);
            }
            // Codes that differ in letter case form separate groups, so the counts are added: 2
            // for ab1 and 1 for AB1 make 3 out.
            auto out = db->openCursor(
                "SELECT KeyID, count(*) FROM PeoplesKeys WHERE "
                "ReturnedDate IS NULL AND KeyID" +
                    in + " GROUP BY KeyID",
                codes);
            while (out->next())
                byCode[out->text(0).toLower()].out += int(out->number(1));
            auto copies =
                db->openCursor("SELECT KeyID, Copies FROM KeyCopies WHERE KeyID" + in, codes);
            while (copies->next()) {
                Key& key = byCode[copies->text(0).toLower()];
                key.inCabinet = int(copies->number(1));
            }
            // Up to here inCabinet holds the copies cut. With 5 cut and 2 out it becomes 3; it can
            // fall below zero. A key without a KeyCopies row stays uncounted.
            for (Key& key : byCode)
                if (key.inCabinet)
                    *key.inCabinet -= key.out;
        }
        // The queries return rows in their own order, so the order of rowids_ is restored here. A
        // missing code yields an empty Key, which keeps the later rows in line.
        for (int i = first; i < last; ++i)
            keys.append(byCode.value(codeOf.value(rowids_[size_t(i)]).toLower()));
    } catch (const DbError&) {
        // This can run while the view paints, where an exception must not pass through Qt.
        keys.clear();
    }
    return keys;
}

QVariant KeyListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    // Answered before keyAt, so alignment needs no reading.
    if (role == Qt::TextAlignmentRole && index.column() >= 2)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const Key* key = keyAt(index.row());
    if (!key)
        return {};
    const QLocale& locale = session_.dates().locale();
    switch (index.column()) {
        case 0:
            return key->code;
        case 1:
            return key->opens;
        case 2:
            return locale.toString(key->out);
        default:
            return key->inCabinet ? locale.toString(*key->inCabinet) : QString();
    }
}

QVariant KeyListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case 0:
            return tr("Key Code");
        case 1:
            return tr("Opens");
        case 2:
            //: Copies of the key issued and not returned
            return tr("Out");
        default:
            return tr("In Cabinet");
    }
}

}  // namespace bw

#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <optional>
#include <vector>

#include "RegisterSession.h"
#include "RowBlocks.h"

namespace bw {

// The keys beside Maintain Keys' record, in its order: each code with what it
// opens, the copies out and, where the copies cut are counted, those that
// should be in the cabinet. Only the rows in view are read, a block at a time.
class KeyListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit KeyListModel(RegisterSession& session, QObject* parent = nullptr);

    // The keys with these row keys, in this order.
    void showKeys(std::vector<qint64> rowids);
    // What was read is read again when next shown.
    void forgetRead();
    qint64 rowidAt(int row) const;
    int rowOf(qint64 rowid) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Key {
        QString code;
        QString opens;
        int out = 0;
        std::optional<int> inCabinet;
    };
    const Key* keyAt(int row) const;
    QList<Key> readRows(int first, int last) const;

    RegisterSession& session_;
    std::vector<qint64> rowids_;
    QHash<qint64, int> rows_;
    mutable RowBlocks<Key> blocks_;
};

// What the key filter looks through: each key's code and what it opens, by
// row key, case-folded (in every alphabet) for a search that sets letter case
// aside. Raises the engine's errors.
QHash<qint64, QString> KeySearchTexts(Database& db);
// Whether a key's search text holds what was typed, letter case aside.
bool KeyTextMatches(const QString& searchText, const QString& typed);

}  // namespace bw

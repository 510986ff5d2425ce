#pragma once

#include <QAbstractTableModel>
#include <vector>

#include "PeopleSearch.h"
#include "RegisterSession.h"
#include "RowBlocks.h"

namespace bw {

// The people beside the person browser: everyone in the browser's order, or
// the people a search found, with the keys each holds now. Only the rows in
// view are read, a block at a time, so a list of any length opens at once.
class PeopleListModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit PeopleListModel(RegisterSession& session, QObject* parent = nullptr);

    // Everyone, by the browser's row keys in its order.
    void showEveryone(std::vector<qint64> rowids);
    // Only those found, in the order found; read from the register like
    // everyone, so that names and counts are the same in either list.
    void showFound(const QList<FoundPerson>& found);
    bool showingFound() const { return found_; }
    // What was read is read again when next shown (a name or a key changed).
    void forgetRead();

    // The person at a row; 0 when the row cannot be read.
    qint64 peopleIdAt(int row) const;
    // The row of a person among those found; -1 when not there.
    int foundRowOf(qint64 peopleId) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  private:
    struct Person {
        qint64 peopleId = 0;
        QString name;
        int keysHeld = 0;
    };
    const Person* personAt(int row) const;
    QList<Person> readRows(int first, int last) const;

    RegisterSession& session_;
    bool found_ = false;
    // The browser's row keys, or the PeopleIDs of those found.
    std::vector<qint64> keys_;
    mutable RowBlocks<Person> blocks_;
};

}  // namespace bw

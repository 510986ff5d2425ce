/*
 * Serves a table of names and held-key counts from a vector of row keys, reading the people
 * themselves only when a row is asked for. The keys are rowids for the full list and PeopleIDs for
 * a search result, and found_ says which, so both are always replaced together inside a model
 * reset. The view's calls to data go through personAt to blocks_, which calls readRows for what it
 * lacks. Emptying blocks_ makes the next request read the register again.
 */
#include "PeopleListModel.h"

#include <algorithm>

namespace bw {

namespace {

// "Last, First" as the list shows a person; either alone when the other is empty.
QString listedName(const QString& last, const QString& first) {
    // At least one part is empty here, so joining them gives the other one without a stray comma.
    if (last.isEmpty() || first.isEmpty())
        return last + first;
    return last + ", " + first;
}

}  // namespace

PeopleListModel::PeopleListModel(RegisterSession& session, QObject* parent)
    : QAbstractTableModel(parent),
      session_(session),
      blocks_([this](int first, int last) { return readRows(first, last); }) {}

void PeopleListModel::showEveryone(std::vector<qint64> rowids) {
    beginResetModel();
    found_ = false;
    keys_ = std::move(rowids);
    // Blocks are kept by row number, so old ones would show the wrong people under the new keys.
    blocks_.clear();
    endResetModel();
}

void PeopleListModel::showFound(const QList<FoundPerson>& found) {
    beginResetModel();
    found_ = true;
    keys_.clear();
    for (const FoundPerson& person : found)
        keys_.push_back(person.peopleId);
    blocks_.clear();
    endResetModel();
}

void PeopleListModel::forgetRead() {
    blocks_.clear();
    // The rows stay the same, so a change signal is enough and, unlike a reset, keeps the view's
    // selection. An empty list has no valid corner indexes to name.
    if (rowCount() > 0)
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
}

int PeopleListModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid())
        return 0;
    return int(keys_.size());
}

int PeopleListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

qint64 PeopleListModel::peopleIdAt(int row) const {
    const Person* person = personAt(row);
    return person ? person->peopleId : 0;
}

int PeopleListModel::foundRowOf(qint64 peopleId) const {
    if (!found_)
        return -1;
    const auto at = std::find(keys_.begin(), keys_.end(), peopleId);
    return at == keys_.end() ? -1 : int(at - keys_.begin());
}

const PeopleListModel::Person* PeopleListModel::personAt(int row) const {
    return blocks_.at(row, rowCount());
}

// Reads rows first up to but not including last, and returns them in the order of keys_, whatever
// order the queries deliver.
QList<PeopleListModel::Person> PeopleListModel::readRows(int first, int last) const {
    QList<Person> people;
    Database* db = session_.database();
    if (!db)
        return people;
    Params keys;
    for (int i = first; i < last; ++i)
        keys << keys_[size_t(i)];
    const QString key = found_ ? "PeopleID" : "rowid";
    // A row read at the same time as another copy deletes it stays empty; the
    // browser tells the user when it comes to it.
    try {
        QHash<qint64, Person> byKey;
        auto rows =
            db->openCursor("SELECT " + key + ", PeopleID, LastName, FirstName FROM People WHERE " +
                               key + " IN " + Database::boundList(keys.size()),
                           keys);
        // Leads from a PeopleID back to the row key, because the count query below knows people
        // only by PeopleID. In a search result the two are the same number.
        QHash<qint64, qint64> keyOf;
        while (rows->next()) {
            byKey.insert(rows->number(0),
                         {rows->number(1), listedName(rows->text(2), rows->text(3)), 0});
            keyOf.insert(rows->number(1), rows->number(0));
        }
        Params ids;
        for (auto it = keyOf.cbegin(); it != keyOf.cend(); ++it)
            ids << it.key();
        if (!ids.isEmpty()) {
            // Counts assignments neither returned nor marked lost. A person with none gets no row
            // from the grouping and keeps the count of 0 set above.
            auto held = db->openCursor(
                "SELECT PeopleID, count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL AND "
                "PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys) AND PeopleID IN " +
                    Database::boundList(ids.size()) + " GROUP BY PeopleID",
                ids);
            while (held->next())
                byKey[keyOf.value(held->number(0))].keysHeld = int(held->number(1));
        }
        // One entry per key, even for a person no longer there: with keys 11, 12 and 13 and 12
        // deleted, the middle entry is blank with PeopleID 0 and 13 keeps its place.
        for (int i = first; i < last; ++i)
            people.append(byKey.value(keys_[size_t(i)]));
    } catch (const DbError&) {
        people.clear();
    }
    return people;
}

QVariant PeopleListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole && index.column() == 1)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole)
        return {};
    const Person* person = personAt(index.row());
    if (!person)
        return {};
    if (index.column() == 0)
        return person->name;
    return session_.dates().locale().toString(person->keysHeld);
}

QVariant PeopleListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("Name") : tr("Keys Held");
}

}  // namespace bw

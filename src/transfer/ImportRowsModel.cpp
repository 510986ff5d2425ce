/*
 * Holds the planned rows of an import for a list view and words each one as a line of text.
 * Batches are appended and counted by status as they arrive. A tick in the view goes through
 * setData into the row's chosen flag, where a later reader of rows() finds it. RowCanBeChosen
 * decides both in data and in flags, so a check box is shown just where it can be changed.
 */
#include "ImportRowsModel.h"

namespace bw {

QString ImportRowText(ImportKind kind, const ImportRow& row) {
    const QStringView second = row.value(1);
    QString what = row.value(0).toString();
    if (kind == ImportKind::People) {
        what += u' ';
        what += second;
        // With one of the two names empty, the joining space would be left at an end.
        what = what.trimmed();
    } else if (!second.isEmpty()) {
        what += QStringLiteral(": ");
        what += second;
    }
    if (what.isEmpty())
        what = QCoreApplication::translate("ImportRowsModel", "(empty)");
    // The line number goes in first, then both texts in one call: that fills %2 and %3 in a single
    // pass, so a "%3" within the file's own text is not replaced.
    if (row.status == RowStatus::Duplicate)
        return QCoreApplication::translate("ImportRowsModel", "Line %1: %2 (duplicate: %3)")
            .arg(row.line)
            .arg(what, row.reason);
    if (row.status == RowStatus::Bad)
        return QCoreApplication::translate("ImportRowsModel", "Line %1: %2 (not imported: %3)")
            .arg(row.line)
            .arg(what, row.reason);
    return QCoreApplication::translate("ImportRowsModel", "Line %1: %2").arg(row.line).arg(what);
}

void ImportRowsModel::clear() {
    beginResetModel();
    rows_.clear();
    std::fill(std::begin(counts_), std::end(counts_), 0);
    endResetModel();
}

void ImportRowsModel::append(QList<ImportRow> rows) {
    if (rows.isEmpty())
        return;
    // The last index is inclusive: 5 rows joining 10 are announced as 10 to 14. An empty batch
    // would end before it starts, hence the return above.
    beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size() - 1));
    for (const ImportRow& row : std::as_const(rows))
        ++counts_[int(row.status)];
    rows_.append(std::move(rows));
    endInsertRows();
}

int ImportRowsModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows_.size());
}

QVariant ImportRowsModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return {};
    const ImportRow& row = rows_[index.row()];
    if (role == Qt::DisplayRole)
        return ImportRowText(kind_, row);
    if (role == Qt::CheckStateRole && RowCanBeChosen(kind_, row))
        return row.chosen ? Qt::Checked : Qt::Unchecked;
    return {};
}

bool ImportRowsModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    // An index out of range has no flags either, so this test also guards the access to rows_
    // below.
    if (role != Qt::CheckStateRole || !(flags(index) & Qt::ItemIsUserCheckable))
        return false;
    rows_[index.row()].chosen = value.toInt() == Qt::Checked;
    emit dataChanged(index, index, {Qt::CheckStateRole});
    return true;
}

Qt::ItemFlags ImportRowsModel::flags(const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= rows_.size())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (RowCanBeChosen(kind_, rows_[index.row()]))
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

}  // namespace bw

#pragma once

#include <QAbstractListModel>
#include <QList>

#include "CsvImport.h"

namespace bw {

// The planned rows of an import as a list the user checks and unchecks: each
// row's line and what will become of it; rows that may be added are
// checkable. Rows arrive in batches while the file is worked through.
class ImportRowsModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit ImportRowsModel(ImportKind kind, QObject* parent = nullptr)
        : QAbstractListModel(parent), kind_(kind) {}

    void clear();
    void append(QList<ImportRow> rows);
    // The rows with the user's choices.
    const QList<ImportRow>& rows() const { return rows_; }
    int count(RowStatus status) const { return counts_[int(status)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

  private:
    ImportKind kind_;
    QList<ImportRow> rows_;
    int counts_[3] = {0, 0, 0};
};

// How a planned row is listed: "Line 4: ann ABLE (duplicate: Already in the
// register.)".
QString ImportRowText(ImportKind kind, const ImportRow& row);

}  // namespace bw

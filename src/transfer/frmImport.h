#pragma once

#include <QDialog>
#include <QList>

#include "AppState.h"
#include "CsvImport.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace bw {

// Importing a CSV file: the first rows as the file holds them, a choice of
// the column each field comes from, and every row with what will become of
// it. New rows are checked; duplicates of people may be checked by hand; bad
// rows show their line and what is wrong. Import adds the checked rows.
class frmImport : public QDialog {
    Q_OBJECT
  public:
    frmImport(AppState& app, ImportKind kind, const QString& path, CsvTable table,
              const QString& encoding, QWidget* parent = nullptr);

    // What Import added; empty until then.
    const std::optional<ImportResult>& result() const { return result_; }

    static constexpr int kPreviewRows = 10;

  private:
    void fillPreview();
    void fillColumnChoices();
    void replan();
    void showRows();
    void cmdImport_Click();
    ImportColumns chosenColumns() const;

    AppState& app_;
    ImportKind kind_;
    CsvTable table_;
    QList<ImportRow> rows_;
    std::optional<ImportResult> result_;

    QLabel* lblFile;
    QTableWidget* grdPreview;
    QCheckBox* chkHeaderRow;
    QList<QComboBox*> cboColumn;
    QListWidget* lstRows;
    QLabel* lblSummary;
    QPushButton* cmdImport;
    QPushButton* cmdCancel;
};

}  // namespace bw

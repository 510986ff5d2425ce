#pragma once

#include <QDialog>
#include <QList>
#include <memory>

#include "CsvImport.h"
#include "RegisterSession.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListView;
class QPushButton;
class QTableWidget;
class QTimer;

namespace bw {

class BackgroundWork;

class ImportRowsModel;

// Importing a CSV file: the first rows as the file holds them, a choice of
// the column each field comes from, and every row with what will become of
// it. New rows are checked; duplicates of people may be checked by hand; bad
// rows show their line and what is wrong. Import adds the checked rows.
// A large file's rows are worked through a slice at a time, the first ones
// listed at once, while the window goes on answering.
class ImportDialog : public QDialog {
    Q_OBJECT
  public:
    // `scan` is what a first reading of `text` found (ScanImportText).
    ImportDialog(RegisterSession& session, ImportKind kind, const QString& path, ImportText text,
                 const ImportScan& scan, QWidget* parent = nullptr);
    ~ImportDialog() override;

    // What Import added; empty until then.
    const std::optional<ImportResult>& result() const { return result_; }
    // True while rows are still being worked through.
    bool planning() const { return reader_ != nullptr; }

    static constexpr int kPreviewRows = 10;

  protected:
    void reject() override;

  private:
    void fillPreview();
    void fillColumnChoices();
    void replan();
    void planSlice();
    void showSummary();
    void cmdImport_Click();
    ImportColumns chosenColumns() const;
    // The first row looks like headings no field has: asks whether it is one.
    ImportColumns askAboutHeadings(ImportColumns guess);

    RegisterSession& session_;
    ImportKind kind_;
    ImportText text_;
    QStringList firstRow_;
    qsizetype rowsInFile_;
    ImportRowsModel* model_;
    // The rows still to be planned, while they are.
    std::unique_ptr<CsvReader> reader_;
    std::unique_ptr<ImportPlanner> planner_;
    bool headerToSkip_ = false;
    qsizetype rowsRead_ = 0;
    // Rows planned and not yet listed: each listing lays the whole list out
    // again, so rows are listed in batches that grow with the list.
    QList<ImportRow> unlisted_;
    QTimer* planTimer_;
    std::optional<ImportResult> result_;
    BackgroundWork* importing_ = nullptr;

    QLabel* lblFile;
    QTableWidget* grdPreview;
    QCheckBox* chkHeaderRow;
    QList<QComboBox*> cboColumn;
    QListView* lstRows;
    QLabel* lblSummary;
    QPushButton* cmdImport;
    QPushButton* cmdCancel;
};

}  // namespace bw

#pragma once

#include <QDialog>

#include "RegisterSession.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bw {

class BackgroundWork;

// "Key Tags": a PDF of tags for the keys ticked, each with its code as text
// and as a barcode, on the sheet of labels chosen.
class KeyTagsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit KeyTagsDialog(RegisterSession& session, QWidget* parent = nullptr);
    // Lists the keys; false when they cannot be read.
    bool Form_Load();

  protected:
    void reject() override;

  private:
    void buildControls();
    // Only the codes holding what is typed stay shown, ticks kept.
    void txtFilter_Change();
    // Enter in the filter: the key of the code typed or scanned, else every
    // key shown, is ticked.
    void txtFilter_Enter();
    void tickShown(bool ticked);
    void refreshCount();
    QStringList tickedCodes() const;
    void cmdSave_Click();

    RegisterSession& session_;
    QLineEdit* txtFilter;
    QListWidget* lstKeys;
    QPushButton* cmdTickAll;
    QPushButton* cmdUntickAll;
    QComboBox* cboBarcode;
    QComboBox* cboSheet;
    QLabel* lblCount;
    QPushButton* cmdSave;
    QPushButton* cmdClose;
    BackgroundWork* writing_ = nullptr;
};

}  // namespace bw

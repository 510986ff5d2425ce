#pragma once

#include <QDialog>

#include "RegisterSession.h"
#include "Volumes.h"

class QCheckBox;
class QLabel;
class QSpinBox;
class QListWidget;
class QPushButton;

namespace bw {

class BackgroundWork;

// "Backup the Brasswick Database": copies the register to brasswick.mdb at
// the top of a volume the user picks, or into any folder the user chooses;
// or, when asked, as dated copies of which the newest few are kept. The
// report catalogue goes along, and the user is told where the copy went.
class BackupDialog : public QDialog {
    Q_OBJECT
  public:
    explicit BackupDialog(RegisterSession& session, QList<Volume> volumes,
                          QWidget* parent = nullptr);

  protected:
    void reject() override;

  private:
    void cmdOk_Click();
    void cmdFolder_Click();
    void preselectDestination();
    // Lists a folder the user chose, and selects it.
    void addFolder(const QString& folder);

    RegisterSession& session_;
    QList<Volume> volumes_;
    QLabel* lblDrives;
    QListWidget* lstDrives;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
    QPushButton* cmdFolder;
    QCheckBox* chkDated;
    QLabel* lblKeep;
    QSpinBox* spnKeep;
    BackgroundWork* backingUp_ = nullptr;
};

}  // namespace bw

#pragma once

#include <QDialog>

#include "AppState.h"
#include "Volumes.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace bw {

// "Backup the Brasswick Database": copies the register to brasswick.mdb at
// the top of a volume the user picks.
class frmBackup : public QDialog {
    Q_OBJECT
  public:
    explicit frmBackup(AppState& app, QList<Volume> volumes, QWidget* parent = nullptr);

  private:
    void cmdOk_Click();

    AppState& app_;
    QList<Volume> volumes_;
    QLabel* lblDrives;
    QListWidget* lstDrives;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace bw

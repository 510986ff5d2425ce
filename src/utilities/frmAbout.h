#pragma once

#include <QDialog>

#include "AppState.h"

class QLabel;
class QPushButton;

namespace bw {

// "About The Brasswick Program": the version and where the program is from.
class frmAbout : public QDialog {
    Q_OBJECT
  public:
    explicit frmAbout(AppState& app, QWidget* parent = nullptr);

  private:
    AppState& app_;
    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label8;
    QPushButton* cmdOk;
};

}  // namespace bw

#pragma once

#include <QDialog>

#include "AppState.h"

class QLabel;
class QPushButton;

namespace bw {

// "About The Brasswick Program": the version and where the program is from.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(AppState& app, QWidget* parent = nullptr);

  private:
    AppState& app_;
    QLabel* lblIcon;
    QLabel* lblProgram;
    QLabel* lblVersion;
    QLabel* lblWebsite;
    QPushButton* cmdOk;
};

}  // namespace bw

#pragma once

#include <QDialog>

#include "RegisterSession.h"

class QLabel;
class QPushButton;

namespace bw {

// "About The Brasswick Program": the version and where the program is from.
class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(RegisterSession& session, QWidget* parent = nullptr);

  private:
    RegisterSession& session_;
    QLabel* lblIcon;
    QLabel* lblProgram;
    QLabel* lblVersion;
    QLabel* lblWebsite;
    QPushButton* cmdOk;
};

}  // namespace bw

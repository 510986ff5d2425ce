#pragma once

#include <QDialog>

#include "RegisterSession.h"

class QLabel;
class QPushButton;

namespace bw {

class LimitedLineEdit;

// "Add a Function": one more thing the key on display in the maintenance
// window opens.
class AddFunctionDialog : public QDialog {
    Q_OBJECT
  public:
    AddFunctionDialog(RegisterSession& session, QString keyId, QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOk_Click();

    RegisterSession& session_;
    QString keyId_;
    QLabel* lblDescription;
    LimitedLineEdit* txtDescription;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace bw

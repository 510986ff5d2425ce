#pragma once

#include <QWidget>

#include "RegisterSession.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace bw {

// "Find Key by Function": every distinct function description, and the keys
// that open the one picked. Not modal.
class KeyByFunctionWindow : public QWidget {
    Q_OBJECT
  public:
    explicit KeyByFunctionWindow(RegisterSession& session, QWidget* parent = nullptr);
    void Form_Load();

  private:
    void lstFunctions_Click();
    void cmdSearch_Click();

    RegisterSession& session_;
    QLabel* lblFunctions;
    QLabel* lblKeys;
    QListWidget* lstFunctions;
    QListWidget* lstKeys;
    QPushButton* cmdSearch;
    QPushButton* cmdOk;
};

}  // namespace bw

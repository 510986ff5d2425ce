#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace bw {

// Offered when the data folder holds no register: create one there (empty, or
// with made-up demo data), open one in another folder, or leave the program.
class NoRegisterDialog : public QDialog {
    Q_OBJECT
  public:
    enum class Choice { NewEmpty, NewDemo, OpenOther, Exit };

    // `reason` is why the folder's register could not be opened, if known.
    NoRegisterDialog(const QString& folder, const QString& reason, QWidget* parent = nullptr);

    // Exit until the user picks something else; closing the window is Exit.
    Choice choice() const { return choice_; }

  private:
    QPushButton* addChoice(const QString& name, const QString& caption, Choice choice);

    Choice choice_ = Choice::Exit;
    QLabel* lblNoRegister;
};

}  // namespace bw

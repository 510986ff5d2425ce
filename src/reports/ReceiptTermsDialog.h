#pragma once

#include <QDialog>

#include "RegisterSession.h"

class QPlainTextEdit;
class QPushButton;

namespace bw {

// "Receipt Terms": the text every key receipt prints above the signatures,
// set once for the register.
class ReceiptTermsDialog : public QDialog {
    Q_OBJECT
  public:
    explicit ReceiptTermsDialog(RegisterSession& session, QWidget* parent = nullptr);
    // Reads the terms as the register holds them; false when it cannot.
    bool Form_Load();

    static constexpr int kLongestTerms = 2000;

  private:
    void cmdOk_Click();

    RegisterSession& session_;
    QPlainTextEdit* txtTerms;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace bw

#pragma once

#include "AssignmentDialog.h"

class QLineEdit;

namespace bw {

class DateField;

// "Issue a Key": records that a key went out to the person on display.
class IssueKeyDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    IssueKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void cmdOk_Click() override;
    // True unless the register counts no copy of the key in the cabinet and
    // the user, asked, does not issue it.
    bool mayIssueFromCabinet(const QString& keyId);
    // The issue date (or today) and the desk's loan, when it has one.
    void fillDueFromLoan();
    DateField* dcIssueDate;
    DateField* dcDueDate;
    QLineEdit* txtCopyNo;
    // What the loan last put in the due date; it follows the issue date
    // while the user leaves it so.
    QString loanDueText_;
};

}  // namespace bw

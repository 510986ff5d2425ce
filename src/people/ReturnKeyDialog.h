#pragma once

#include "AssignmentDialog.h"

namespace bw {

class DateField;

// "Return a Key": dates the return of one of the keys still out to the person.
class ReturnKeyDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    ReturnKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;

  private:
    void cmdOk_Click() override;
    bool enterPressesOk() const override { return selectedKey().has_value(); }
    DateField* dcReturnDate;
};

}  // namespace bw

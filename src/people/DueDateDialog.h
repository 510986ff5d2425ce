#pragma once

#include "AssignmentDialog.h"

namespace bw {

class DateField;

// "Change Due Date": extends, sets or clears the day a key the person holds
// is due back.
class DueDateDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    DueDateDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;

  private:
    void cmdOk_Click() override;
    bool enterPressesOk() const override { return selectedKey().has_value(); }
    // The assignment of the entry selected; 0 for none.
    qint64 selectedAssignment() const;
    void showSelectedDueDate();
    DateField* dcDueDate;
};

}  // namespace bw

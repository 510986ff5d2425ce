#pragma once

#include "AssignmentDialog.h"

class QCheckBox;

namespace bw {

// "Delete a Key": removes one of the person's assignments, returned or not, and
// can leave a note of it for the person's comments.
class frmDeleteKey : public AssignmentDialog {
    Q_OBJECT
  public:
    explicit frmDeleteKey(AppState& app, QWidget* parent = nullptr);
    void Form_Load() override;

  private:
    void cmdOk_Click() override;
    QCheckBox* Check1;
};

}  // namespace bw

#pragma once

#include "AssignmentDialog.h"

class QCheckBox;

namespace bw {

// "Delete a Key": removes one of the person's assignments, returned or not, and
// can leave a note of it for the person's comments.
class DeleteAssignmentDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    DeleteAssignmentDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;
    // The line for the person's comments that OK left, when the box asked for
    // one; empty otherwise.
    const QString& deletionNote() const { return deletionNote_; }

  private:
    void cmdOk_Click() override;
    QCheckBox* chkAddToComments;
    QString deletionNote_;
};

}  // namespace bw

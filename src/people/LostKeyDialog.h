#pragma once

#include <optional>

#include "AssignmentDialog.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;

namespace bw {

class DateField;

// "Lost or Stolen Key": marks one of the keys the person holds as lost or
// stolen, with the day it went missing and a note. The key stays out (it did
// not come back) but no longer counts as held.
class LostKeyDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    LostKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;
    // The key marked, when the user asked to see what losing it costs.
    const std::optional<QString>& impactWanted() const { return impactOf_; }

  private:
    void cmdOk_Click() override;
    QRadioButton* optLost;
    QRadioButton* optStolen;
    DateField* dcLostDate;
    QLineEdit* txtNote;
    QCheckBox* chkImpact;
    std::optional<QString> impactOf_;
};

}  // namespace bw

#pragma once

#include "AssignmentDialog.h"

namespace bw {

class DateField;

// "Return All Keys": a leaver hands back every key still out, all on one day.
// The keys are listed, each ticked (a click shows what each opens); a key the
// leaver did not hand back is unticked and stays out. OK asks once more,
// listing the keys, then dates them and notes it in the person's comments;
// "Print receipt" gives one return receipt for every key handed back.
class ReturnAllDialog : public AssignmentDialog {
    Q_OBJECT
  public:
    ReturnAllDialog(RegisterSession& session, qint64 peopleId, QWidget* parent = nullptr);
    void Form_Load() override;
    // The number of keys OK returned; 0 until then.
    int returnedCount() const { return returned_; }

  private:
    void cmdOk_Click() override;
    // Every key still out comes back: Enter returns them once there are any.
    bool enterPressesOk() const override;
    // The question before the keys are dated: which come back, which stay.
    bool confirmed(const QStringList& back, const QStringList& kept, const QDate& returned);
    DateField* dcReturnDate;
    int returned_ = 0;
};

}  // namespace bw

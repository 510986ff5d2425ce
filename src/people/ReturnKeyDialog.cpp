#include "ReturnKeyDialog.h"

#include <QLabel>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

ReturnKeyDialog::ReturnKeyDialog(AppState& app, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(app, peopleId, tr("Return a Key"), tr("Select Key to Return"), parent) {
    setObjectName("frmReturnKey");
    SetHelp(this, HelpTopic::kReturnKey);
    dcReturnDate = addDateField("dcReturnDate", tr("Return Date"));
    addReceiptBox(app_.PrintReturnReceipt);
}

void ReturnKeyDialog::Form_Load() {
    dcReturnDate->setText(app_.DefaultReturnDate);
    app_.Guarded(
        [&] { fillKeyList(PersonKeyCodes(*app_.KeyDatabase, app_.order(), peopleId_, true)); });
}

void ReturnKeyDialog::cmdOk_Click() {
    const std::optional<QString> key = selectedKey();
    if (!key) {
        nothingSelected(
            tr("You must click on the key to be returned so that it appears highlighted."));
        return;
    }
    // A key counts as returned only with the day it came back.
    const std::optional<QDate> returned = requiredDate(
        *dcReturnDate,
        tr("You must enter the date on which the key was returned. Nothing has been recorded."));
    if (!returned)
        return;
    qint64 assignment = 0;
    switch (ReturnKey(app_, peopleId_, *key, *returned, &assignment)) {
        case WriteOutcome::Written:
            noteReceipt({assignment});
            accept();
            return;
        case WriteOutcome::AssignmentGone:
            reportChangedElsewhere(tr("The key %1 has already been returned or deleted by "
                                      "another user.")
                                       .arg(*key));
            return;
        default:
            return;
    }
}

}  // namespace bw

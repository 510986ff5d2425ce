/*
 * Dates the return of one key picked from the list of a person's keys. Loading fills the date box
 * and the list; OK checks the selection first and the date second, and calls ReturnKey only when
 * both are present. The outcome of that call decides whether the dialog is accepted.
 */
#include "ReturnKeyDialog.h"

#include <QLabel>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

ReturnKeyDialog::ReturnKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Return a Key"), tr("Select Key to Return"), parent) {
    setObjectName("frmReturnKey");
    SetHelp(this, HelpTopic::kReturnKey);
    dcReturnDate = addDateField("dcReturnDate", tr("Return Date"));
    addReceiptBox(session_.choices().printReturnReceipt);
}

void ReturnKeyDialog::Form_Load() {
    // The box starts with the date text held in the session's choices, not with today's date as in
    // the Return All Keys dialog.
    dcReturnDate->setText(session_.choices().returnDate);
    session_.Guarded([&] {
        fillKeyList(PersonKeyCodes(*session_.database(), session_.order(), peopleId_, true));
    });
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
    // ReturnKey reports the assignment it dated through the last argument, which noteReceipt needs
    // before the dialog is accepted. Outcomes other than the two named leave without accepting.
    switch (ReturnKey(session_, peopleId_, *key, *returned, &assignment)) {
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

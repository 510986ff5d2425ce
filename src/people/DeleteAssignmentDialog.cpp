/*
 * Takes one key away from a person, with an optional note for the comments. Form_Load lists the
 * person's keys, OK hands the selected one to DeleteAssignment, and the dialog closes only when
 * the deletion was written.
 */
#include "DeleteAssignmentDialog.h"

#include <QCheckBox>

#include "Assignments.h"
#include "Controls.h"
#include "HelpTopics.h"

namespace bw {

DeleteAssignmentDialog::DeleteAssignmentDialog(RegisterSession& session, qint64 peopleId,
                                               QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Delete a Key"), tr("Select Key to Delete"), parent) {
    setObjectName("frmDeleteKey");
    SetHelp(this, HelpTopic::kReturning);
    chkAddToComments = new QCheckBox(tr("&Add to Comments"), this);
    chkAddToComments->setObjectName("Check1");
    placeField(chkAddToComments);
}

void DeleteAssignmentDialog::Form_Load() {
    // This also runs after reportChangedElsewhere, so a box the user had cleared is checked again
    // then.
    deletionNote_.clear();
    chkAddToComments->setChecked(true);
    session_.Guarded([&] {
        fillKeyList(PersonKeyCodes(*session_.database(), session_.order(), peopleId_, false));
    });
}

void DeleteAssignmentDialog::cmdOk_Click() {
    const std::optional<QString> key = selectedKey();
    if (!key) {
        nothingSelected(
            tr("You must click on the key to be deleted so that it appears highlighted."));
        return;
    }
    deletionNote_.clear();
    QString note;
    // A null pointer asks for no note. The text stays in a local until the write has succeeded, so
    // a failed try leaves deletionNote_ empty.
    switch (DeleteAssignment(session_, peopleId_, *key,
                             chkAddToComments->isChecked() ? &note : nullptr)) {
        case WriteOutcome::Written:
            deletionNote_ = note;
            accept();
            return;
        case WriteOutcome::AssignmentGone:
            reportChangedElsewhere(
                tr("The key %1 is no longer assigned to this person: another user has "
                   "deleted the assignment.")
                    .arg(*key));
            return;
        // Any other outcome keeps the dialog open with its selection, ready for another try.
        default:
            return;
    }
}

}  // namespace bw

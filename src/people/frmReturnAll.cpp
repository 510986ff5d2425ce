/*
 * Returns the keys a person still holds, all on one date, without a choice of single keys. The
 * list filled on loading is for display: OK passes ReturnAllKeys the person and the date, not the
 * listed rows.
 */
#include "frmReturnAll.h"

#include <QDate>
#include <QListWidget>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

frmReturnAll::frmReturnAll(AppState& app, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(app, peopleId, "Return All Keys", "Keys Still Out", parent) {
    setObjectName("frmReturnAll");
    SetHelp(this, HelpTopic::kReturnKey);
    dcReturnDate = addDateField("dcReturnDate", "Return Date for All of Them");
}

void frmReturnAll::Form_Load() {
    dcReturnDate->setText(app_.dates().format(QDate::currentDate(), "ddddd"));
    app_.Guarded(
        [&] { fillKeyList(PersonHeldKeyCodes(*app_.KeyDatabase, app_.order(), peopleId_)); });
    if (lstKeys->count() > 0)
        lstKeys->setCurrentRow(0);
}

void frmReturnAll::cmdOk_Click() {
    const std::optional<QDate> returned = requiredDate(
        *dcReturnDate,
        "You must enter the date on which the keys were returned. Nothing has been recorded.");
    if (!returned)
        return;
    const std::optional<int> count = ReturnAllKeys(app_, peopleId_, *returned);
    if (!count)
        return;  // the register's error has been shown
    // Zero is separate from no value: the call succeeded but found no key to return. Only a
    // positive count is kept in returned_ and accepts the dialog.
    if (*count == 0) {
        reportChangedElsewhere("Another user has returned or deleted these keys meanwhile.");
        return;
    }
    returned_ = *count;
    accept();
}

}  // namespace bw

/*
 * Lists the keys a person has out, one entry per assignment, and rewrites the due date of the one
 * selected. Form_Load puts the assignment's number and its due date as text into each entry,
 * selecting an entry copies that text into the date field, and OK sends the number and the field's
 * date to SetDueDate. The dialog closes only when the write succeeds.
 */
#include "DueDateDialog.h"

#include <QListWidget>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

namespace {

// Beside each entry's code: its assignment, and its due date as shown.
constexpr int kAssignmentRole = Qt::UserRole + 1;
constexpr int kDueTextRole = Qt::UserRole + 2;

}  // namespace

DueDateDialog::DueDateDialog(RegisterSession& session, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Change Due Date"), tr("Keys the Person Holds"),
                       parent) {
    setObjectName("frmDueDate");
    SetHelp(this, HelpTopic::kIssuing);
    //: the day the key must be back; may be left empty
    dcDueDate = addDateField("dcDueDate", tr("Due Back"));
    connect(lstKeys, &QListWidget::itemSelectionChanged, this, &DueDateDialog::showSelectedDueDate);
}

void DueDateDialog::Form_Load() {
    QList<Assignment> held;
    session_.Guarded([&] {
        for (const Assignment& a :
             PersonAssignments(*session_.database(), session_.order(), peopleId_))
            if (!a.returned.isValid() && a.lost.isEmpty())
                held << a;
    });
    // The base's list is emptied first, then filled by hand: entries go by assignment, not by key
    // code, so two copies of one key get two entries, each with its own due date.
    fillKeyList({});
    QStringList shown;
    for (const Assignment& a : held) {
        const QString due = session_.dates().format(a.due, "ddddd");
        //: a key code and the day it is due back
        auto* item = new QListWidgetItem(
            due.isEmpty() ? a.keyId : tr("%1  (due %2)").arg(a.keyId, due), lstKeys);
        item->setData(Qt::UserRole, a.keyId);
        item->setData(kAssignmentRole, a.id);
        item->setData(kDueTextRole, due);
        shown << item->text();
    }
    // Each entry read whole, its due date too.
    fitKeyColumn(shown);
    dcDueDate->setText(QString());
}

// A selected entry that the filter has hidden does not count, so OK cannot change a key the user
// no longer sees.
qint64 DueDateDialog::selectedAssignment() const {
    for (const QListWidgetItem* item : lstKeys->selectedItems())
        if (!item->isHidden())
            return item->data(kAssignmentRole).toLongLong();
    return 0;
}

void DueDateDialog::showSelectedDueDate() {
    for (const QListWidgetItem* item : lstKeys->selectedItems())
        dcDueDate->setText(item->data(kDueTextRole).toString());
}

void DueDateDialog::cmdOk_Click() {
    const qint64 assignment = selectedAssignment();
    if (assignment == 0) {
        nothingSelected(
            tr("You must click on the key whose due date changes so that it appears highlighted."));
        return;
    }
    if (!TidyTypedDate(session_, *dcDueDate))
        return;
    // An empty field gives an invalid QDate, which is passed on as no due date; text that cannot
    // be read was already turned back above.
    const QDate due = session_.dates().toDate(dcDueDate->text()).value_or(QDate());
    switch (SetDueDate(session_, assignment, due)) {
        case WriteOutcome::Written:
            accept();
            return;
        case WriteOutcome::AssignmentGone:
            reportChangedElsewhere(
                tr("The key has been returned or deleted by another user meanwhile."));
            return;
        default:
            return;
    }
}

}  // namespace bw

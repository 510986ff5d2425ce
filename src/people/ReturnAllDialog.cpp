/*
 * Dates the return of several keys of one person in one go. Loading lists one ticked item per
 * assignment that is neither returned nor lost, and each item carries its assignment ID. OK reads
 * the ticks back, has the user confirm, and passes ReturnAllKeys the IDs of the unticked items as
 * exceptions. The dialog is accepted only when at least one return was recorded.
 */
#include "ReturnAllDialog.h"

#include <QDate>
#include <QListWidget>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

ReturnAllDialog::ReturnAllDialog(RegisterSession& session, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Return All Keys"), tr("Keys Still Out"), parent) {
    setObjectName("frmReturnAll");
    SetHelp(this, HelpTopic::kReturnKey);
    dcReturnDate = addDateField("dcReturnDate", tr("Return Date for All of Them"));
    addReceiptBox(session_.choices().printReturnReceipt);
}

void ReturnAllDialog::Form_Load() {
    dcReturnDate->setText(session_.dates().format(QDate::currentDate(), "ddddd"));
    QList<Assignment> assignments;
    session_.Guarded([&] {
        assignments = PersonAssignments(*session_.database(), session_.order(), peopleId_);
    });
    lstKeys->clear();
    for (const Assignment& assignment : std::as_const(assignments)) {
        // A lost key has no return date either, so it needs its own test. Being unlisted, it is
        // also not among the exceptions that OK passes on.
        if (assignment.returned.isValid() || !assignment.lost.isEmpty())
            continue;
        // Naming the list as parent appends the item and gives the list ownership, so clear() also
        // deletes it.
        auto* item = new QListWidgetItem(assignment.keyId, lstKeys);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
        item->setData(Qt::UserRole + 1, assignment.id);
    }
    if (lstKeys->count() > 0)
        lstKeys->setCurrentRow(0);
}

// Counts rows, not ticks: with everything unticked Enter still reaches cmdOk_Click, which answers
// with its message.
bool ReturnAllDialog::enterPressesOk() const {
    return lstKeys->count() > 0;
}

void ReturnAllDialog::cmdOk_Click() {
    const std::optional<QDate> returned = requiredDate(
        *dcReturnDate,
        tr("You must enter the date on which the keys were returned. Nothing has been recorded."));
    if (!returned)
        return;
    QStringList back, kept;
    QList<qint64> notHandedBack;
    for (int i = 0; i < lstKeys->count(); ++i) {
        const QListWidgetItem* item = lstKeys->item(i);
        if (item->checkState() == Qt::Checked) {
            back << item->text();
            continue;
        }
        kept << item->text();
        // With five keys listed and two unticked, back holds three key codes for the question and
        // this list holds two IDs for the register.
        notHandedBack << item->data(Qt::UserRole + 1).toLongLong();
    }
    if (back.isEmpty()) {
        session_.dialogs().message(tr("Tick the keys that were handed back; none is ticked."),
                                   tr("Return All Keys"));
        return;
    }
    if (!confirmed(back, kept, *returned))
        return;
    const std::optional<QList<qint64>> returnedIds =
        ReturnAllKeys(session_, peopleId_, *returned, notHandedBack);
    if (!returnedIds)
        return;  // the register's error has been shown
    // An empty list differs from no value: the call ran, but found nothing left to return.
    if (returnedIds->isEmpty()) {
        reportChangedElsewhere(tr("Another user has returned or deleted these keys meanwhile."));
        return;
    }
    returned_ = int(returnedIds->size());
    noteReceipt(*returnedIds);
    accept();
}

bool ReturnAllDialog::confirmed(const QStringList& back, const QStringList& kept,
                                const QDate& returned) {
    const QString day = session_.dates().format(returned, "ddddd");
    // The multi-argument arg() replaces all markers in one pass, so a "%1" inside a key code would
    // stay as it is.
    const QString question =
        kept.isEmpty()
            ? tr("Record these keys as returned on %1?\n\n%2").arg(day, back.join("\n"))
            : tr("Record these keys as returned on %1?\n\n%2\n\nNot handed back, and still "
                 "out:\n%3")
                  .arg(day, back.join("\n"), kept.join("\n"));
    return session_.dialogs().message(question, tr("Return All Keys"), MsgButtons::YesNo,
                                      MsgIcon::Question) == MsgResult::Yes;
}

}  // namespace bw

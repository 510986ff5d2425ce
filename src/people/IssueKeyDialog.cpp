/*
 * Records that a key goes out to a person, with an issue date, an optional due date and an
 * optional copy number. Form_Load starts from the issue date last used in the session and works
 * out a due date from the remembered loan length. OK checks in turn the issue date, the selected
 * key, the due date and the cabinet's count, and only then calls IssueKey. A successful write also
 * updates the remembered loan and notes the receipt before the dialog closes.
 */
#include "IssueKeyDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"
#include "LoanPeriod.h"

namespace bw {

IssueKeyDialog::IssueKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Issue a Key"), tr("Select Key to Issue"), parent) {
    setObjectName("frmIssueKey");
    SetHelp(this, HelpTopic::kIssuing);
    dcIssueDate = addDateField("dcIssueDate", tr("Issue Date"));
    //: the day the key must be back; may be left empty
    dcDueDate = addSecondDateField("dcDueDate", tr("Due Back"));
    //: the number stamped on this copy of the key; may be left empty
    txtCopyNo = addLineField("txtCopyNo", tr("Cop&y No."), kCopyNumberLength);
    addReceiptBox(session_.choices().printIssueReceipt);
    addKeyFilter();
    // The due date follows the issue date by the desk's loan until the user
    // types one of their own.
    connect(dcIssueDate, &DateField::left, this, [this] {
        // The due date moves only while it still reads exactly as the loan left it. With a loan of
        // 14 days, 1 March gives 15 March, and changing the issue date to 8 March gives 22 March;
        // a due date typed over or cleared by the user stays. The test for empty keeps a cleared
        // field from matching when no loan has filled it yet.
        if (!loanDueText_.isEmpty() && dcDueDate->text() == loanDueText_)
            fillDueFromLoan();
    });
}

void IssueKeyDialog::Form_Load() {
    dcIssueDate->setText(session_.choices().issueDate);
    // Must follow the line above, since the due date is counted from the text in the issue date
    // field.
    fillDueFromLoan();
    session_.Guarded([&] {
        fillKeyListWithStates(AllKeyCodes(*session_.database(), session_.order()),
                              KeyStates(*session_.database()));
    });
}

bool IssueKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter issues the key highlighted, from the list or from the filter.
    if ((watched == lstKeys || watched == txtFilter) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            // The key press ends here, so that the list, the filter or the dialog's default button
            // does not act on the same Enter again.
            return true;
        }
    }
    return AssignmentDialog::eventFilter(watched, event);
}

void IssueKeyDialog::cmdOk_Click() {
    // The date as leaving the field would leave it: tidied, or refused and
    // emptied; the next issue starts from it either way.
    const bool dateRead = TidyTypedDate(session_, *dcIssueDate);
    session_.choices().issueDate = dcIssueDate->text();
    if (!dateRead)
        return;
    const std::optional<QString> key = selectedKey();
    if (!key) {
        nothingSelected(
            tr("You need to click on the key to be issued so that it appears highlighted."));
        return;
    }
    // Stays without a value when the issue date is left empty; IssueKey receives it so, and the
    // check against the due date is then skipped.
    std::optional<QDate> issued;
    if (!dcIssueDate->text().isEmpty())
        issued = session_.dates().toDate(dcIssueDate->text());
    if (!TidyTypedDate(session_, *dcDueDate))
        return;
    const QDate due = session_.dates().toDate(dcDueDate->text()).value_or(QDate());
    // A key due back on the very day it is issued passes; only an earlier day is refused.
    if (due.isValid() && issued && due < *issued) {
        session_.dialogs().message(tr("The key cannot be due back before the day it is issued."));
        dcDueDate->setFocus();
        return;
    }
    if (!mayIssueFromCabinet(*key))
        return;
    const QString copyNo = txtCopyNo->text().trimmed();
    qint64 assignment = 0;
    switch (IssueKey(session_, peopleId_, *key, issued, &assignment, due, copyNo)) {
        case WriteOutcome::Written:
            // Done only after the write, so a refused issue does not alter the loan offered next
            // time. Without an issue date the loan is counted from today, as fillDueFromLoan does.
            RememberLoan(issued.value_or(QDate::currentDate()), due);
            noteReceipt({assignment});
            accept();
            return;
        case WriteOutcome::PersonGone:
            session_.dialogs().message(
                tr("This person has been deleted by another user, so the key was not issued."));
            reject();
            return;
        case WriteOutcome::CopyNumberOut:
            session_.dialogs().message(
                tr("Copy No. %1 of %2 is out already: check the number stamped on the key.")
                    .arg(copyNo, *key));
            txtCopyNo->setFocus();
            return;
        case WriteOutcome::KeyGone:
            reportChangedElsewhere(
                tr("The key %1 has been deleted by another user, so it was not issued.").arg(*key));
            return;
        default:
            return;
    }
}

bool IssueKeyDialog::mayIssueFromCabinet(const QString& keyId) {
    KeyState state;
    // A failed read counts as a refusal: the key is not issued on a count that could not be had.
    if (!session_.Guarded([&] { state = KeyStateOf(*session_.database(), keyId); }))
        return false;
    const std::optional<int> cabinet = state.inCabinet();
    // A key whose cabinet count is unknown is issued without a question. The question comes at
    // zero or below, for example with 3 cut and 3 out.
    if (!cabinet || *cabinet > 0)
        return true;
    // The key in hand says otherwise: one may have come back unrecorded.
    return session_.dialogs().message(
               tr("The register counts no copy of %1 in the cabinet: %2 cut, %3 out. One may "
                  "have been handed back without being recorded.\n\nIssue it anyway?")
                   .arg(keyId)
                   .arg(*state.copies)
                   .arg(state.out),
               tr("No Copy in the Cabinet"), MsgButtons::YesNo,
               MsgIcon::Question) == MsgResult::Yes;
}

void IssueKeyDialog::fillDueFromLoan() {
    const std::optional<int> days = RememberedLoanDays();
    if (!days)
        return;
    const QString issueText = dcIssueDate->text().trimmed();
    const QDate from = issueText.isEmpty() ? QDate::currentDate()
                                           : session_.dates().toDate(issueText).value_or(QDate());
    // An issue date that cannot be read leaves the due date and loanDueText_ as they were.
    if (!from.isValid())
        return;
    loanDueText_ = session_.dates().format(from.addDays(*days), "ddddd");
    dcDueDate->setText(loanDueText_);
}

}  // namespace bw

#include "IssueKeyDialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

IssueKeyDialog::IssueKeyDialog(AppState& app, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(app, peopleId, tr("Issue a Key"), tr("Select Key to Issue"), parent) {
    setObjectName("frmIssueKey");
    SetHelp(this, HelpTopic::kIssuing);
    dcIssueDate = addDateField("dcIssueDate", tr("Issue Date"));
    addReceiptBox(app_.PrintIssueReceipt);
    addKeyFilter();
}

void IssueKeyDialog::Form_Load() {
    dcIssueDate->setText(app_.DefaultIssueDate);
    app_.Guarded([&] {
        fillKeyListWithStates(AllKeyCodes(*app_.KeyDatabase, app_.order()),
                              KeyStates(*app_.KeyDatabase));
    });
}

bool IssueKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    // Enter issues the key highlighted, from the list or from the filter.
    if ((watched == lstKeys || watched == txtFilter) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            return true;
        }
    }
    return AssignmentDialog::eventFilter(watched, event);
}

void IssueKeyDialog::cmdOk_Click() {
    // The date as leaving the field would leave it: tidied, or refused and
    // emptied; the next issue starts from it either way.
    const bool dateRead = TidyTypedDate(app_, *dcIssueDate);
    app_.DefaultIssueDate = dcIssueDate->text();
    if (!dateRead)
        return;
    const std::optional<QString> key = selectedKey();
    if (!key) {
        nothingSelected(
            tr("You need to click on the key to be issued so that it appears highlighted."));
        return;
    }
    std::optional<QDate> issued;
    if (!dcIssueDate->text().isEmpty())
        issued = app_.dates().toDate(dcIssueDate->text());
    qint64 assignment = 0;
    switch (IssueKey(app_, peopleId_, *key, issued, &assignment)) {
        case WriteOutcome::Written:
            noteReceipt({assignment});
            accept();
            return;
        case WriteOutcome::PersonGone:
            app_.dialogs().message(
                tr("This person has been deleted by another user, so the key was not issued."));
            reject();
            return;
        case WriteOutcome::KeyGone:
            reportChangedElsewhere(
                tr("The key %1 has been deleted by another user, so it was not issued.").arg(*key));
            return;
        default:
            return;
    }
}

}  // namespace bw

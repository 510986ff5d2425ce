/*
 * Marks a key the person holds as lost or stolen, with the day it went missing and a note. The
 * constructor builds these fields in one panel and hands it to the base dialog to place, and
 * Form_Load fills in today's date and the list of held keys. OK passes the selected key and the
 * fields to MarkKeyLost; once that is written, it stores the check box for next time and, if it is
 * ticked, keeps the key code for the caller to read through impactWanted.
 */
#include "LostKeyDialog.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"

namespace bw {

namespace {

// Notes are for a line or two: a police reference, where it was last seen.
constexpr int kNoteLength = 255;
// Renaming this settings key would lose the choice already stored on a desk, and the box would
// start unticked.
const char* const kShowImpact = "LostKey/ShowImpact";

}  // namespace

LostKeyDialog::LostKeyDialog(RegisterSession& session, qint64 peopleId, QWidget* parent)
    : AssignmentDialog(session, peopleId, tr("Lost or Stolen Key"), tr("Keys the Person Holds"),
                       parent) {
    setObjectName("frmLostKey");
    SetHelp(this, HelpTopic::kReturnKey);
    auto* fraMark = new QWidget(this);
    fraMark->setObjectName("fraMark");
    fraMark->setAccessibleName(tr("Lost or Stolen"));
    // Both radio buttons have fraMark as parent, which is what makes Qt treat them as one group:
    // checking one unchecks the other. Lost is checked at the start, so one of them is set when OK
    // reads them.
    optLost = new QRadioButton(tr("&Lost"), fraMark);
    optLost->setObjectName("optLost");
    optLost->setChecked(true);
    optStolen = new QRadioButton(tr("&Stolen"), fraMark);
    optStolen->setObjectName("optStolen");
    auto* lblMissingSince = new QLabel(tr("&Missing Since"), fraMark);
    lblMissingSince->setObjectName("Label1");
    dcLostDate = new DateField(session_, fraMark);
    dcLostDate->setObjectName("dcLostDate");
    dcLostDate->setCenturyWindow(true);
    LabelFor(lblMissingSince, dcLostDate);
    auto* lblNote = new QLabel(tr("&Note"), fraMark);
    lblNote->setObjectName("Label4");
    txtNote = new QLineEdit(fraMark);
    txtNote->setObjectName("txtNote");
    txtNote->setMaxLength(kNoteLength);
    LabelFor(lblNote, txtNote);
    chkImpact = new QCheckBox(tr("Then show the Lost Key &Impact"), fraMark);
    chkImpact->setObjectName("chkImpact");
    // The desk's last choice.
    chkImpact->setChecked(QSettings().value(kShowImpact, false).toBool());

    auto* layout = new QGridLayout(fraMark);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(optLost, 0, 0);
    layout->addWidget(optStolen, 0, 1);
    layout->addWidget(lblMissingSince, 1, 0);
    layout->addWidget(dcLostDate, 1, 1);
    layout->addWidget(lblNote, 2, 0);
    layout->addWidget(txtNote, 2, 1);
    layout->addWidget(chkImpact, 3, 0, 1, 2);
    placeField(fraMark);
    // This chain puts the fields between the list and the OK button, in reading order; Qt would
    // otherwise tab through widgets in the order they were created.
    setTabOrder(lstFunctions, optLost);
    setTabOrder(optLost, optStolen);
    setTabOrder(optStolen, dcLostDate);
    setTabOrder(dcLostDate, txtNote);
    setTabOrder(txtNote, chkImpact);
    setTabOrder(chkImpact, cmdOk);
    connect(dcLostDate, &DateField::left, this, [this] { TidyTypedDate(session_, *dcLostDate); });
}

void LostKeyDialog::Form_Load() {
    dcLostDate->setText(session_.dates().format(QDate::currentDate(), "ddddd"));
    session_.Guarded([&] {
        fillKeyList(PersonHeldKeyCodes(*session_.database(), session_.order(), peopleId_));
    });
}

void LostKeyDialog::cmdOk_Click() {
    const std::optional<QString> key = selectedKey();
    if (!key) {
        nothingSelected(tr(
            "You must click on the key that was lost or stolen so that it appears highlighted."));
        return;
    }
    const std::optional<QDate> when = requiredDate(
        *dcLostDate,
        tr("You must enter the date on which the key went missing. Nothing has been recorded."));
    // Without a date nothing is written and the dialog stays open.
    if (!when)
        return;
    // These words are handed to the register as data, so they are not translated, unlike the
    // captions of the buttons.
    const QString kind = optStolen->isChecked() ? "Stolen" : "Lost";
    switch (MarkKeyLost(session_, peopleId_, *key, kind, *when, txtNote->text().trimmed())) {
        case WriteOutcome::Written:
            QSettings().setValue(kShowImpact, chkImpact->isChecked());
            // Set before accept, so that the key code is in place when the caller learns that the
            // dialog has closed; with the box unticked impactWanted stays empty.
            if (chkImpact->isChecked())
                impactOf_ = *key;
            accept();
            return;
        case WriteOutcome::AssignmentGone:
            // The list was read when the dialog opened, so the key may have changed at another
            // desk since then.
            reportChangedElsewhere(tr("The key %1 has already been returned, marked or "
                                      "deleted by another user.")
                                       .arg(*key));
            return;
        default:
            return;
    }
}

}  // namespace bw

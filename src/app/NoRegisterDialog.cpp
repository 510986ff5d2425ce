/*
 * Builds the dialog from one label and four buttons, and turns the button clicked into a Choice
 * the caller can read afterwards. The constructor writes the message and has addChoice make each
 * button. A click stores its choice before the dialog closes, so choice() is settled once the
 * modal call returns.
 */
#include "NoRegisterDialog.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "Controls.h"
#include "HelpTopics.h"

namespace bw {

NoRegisterDialog::NoRegisterDialog(const QString& folder, const QString& reason, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmNoRegister");
    setWindowTitle(tr("No Register in This Folder"));
    SetHelp(this, HelpTopic::kRegisters);
    const QString place = QDir::toNativeSeparators(QDir::cleanPath(folder));
    // The two-argument arg() fills both places in one pass, so a folder name that itself contains
    // "%2" is not replaced by the reason.
    lblNoRegister = MakeLabel(
        this, "lblNoRegister",
        reason.isEmpty()
            ? tr("There is no Brasswick register in %1.\n\nWhat would you like to do?").arg(place)
            : tr("There is no Brasswick register in %1.\n\n%2\n\nWhat would you like to do?")
                  .arg(place, reason));
    lblNoRegister->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblNoRegister);
    layout->addWidget(
        addChoice("cmdNewEmpty", tr("Create a &New, Empty Register Here"), Choice::NewEmpty));
    layout->addWidget(addChoice(
        "cmdNewDemo", tr("Create a &Demo Register Here, to Try the Program"), Choice::NewDemo));
    layout->addWidget(
        addChoice("cmdOpenOther", tr("&Open a Register in Another Folder..."), Choice::OpenOther));
    layout->addWidget(addChoice("cmdExit", tr("E&xit"), Choice::Exit));
}

QPushButton* NoRegisterDialog::addChoice(const QString& name, const QString& caption,
                                         Choice choice) {
    QPushButton* button = MakeButton(this, name, caption, HelpTopic::kRegisters);
    // Screen readers get the caption without its mnemonic mark and dots: "&Open a Register in
    // Another Folder..." becomes "Open a Register in Another Folder".
    button->setAccessibleName(QString(caption).remove('&').remove("..."));
    // Qt makes buttons in a dialog auto-default, which lets Enter press one; here a register
    // should be created only by a deliberate choice.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, choice] {
        choice_ = choice;
        choice == Choice::Exit ? reject() : accept();
    });
    return button;
}

}  // namespace bw

/*
 * Builds a small modal form that asks for one password and hands back what was typed. The
 * constructor creates the controls, connects them and lays them out; OK and Cancel end the dialog
 * through accept and reject. The caller reads the field through password() while the dialog object
 * still exists.
 */
#include "ServerPasswordDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "Controls.h"
#include "HelpTopics.h"

namespace bw {

ServerPasswordDialog::ServerPasswordDialog(const QString& server, bool again, QWidget* parent)
    : QDialog(parent) {
    setObjectName("frmServerPassword");
    setWindowTitle(tr("Server Password"));
    SetHelp(this, HelpTopic::kRegisters);
    const QString prompt =
        again ? tr("The password was not accepted. Type the password for the register on the "
                   "server (%1).")
              : tr("Type the password for the register on the server (%1).");
    // The server name goes in after translation, so a translated text can put %1 wherever its
    // grammar needs it.
    lblPrompt = MakeLabel(this, "lblPrompt", prompt.arg(server));
    lblPrompt->setWordWrap(true);
    lblPassword = MakeLabel(this, "lblPassword", tr("&Password:"));
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setAccessibleName(tr("Password"));
    LabelFor(lblPassword, txtPassword);
    cmdOk = MakeButton(this, "cmdOk", tr("&OK"), HelpTopic::kRegisters);
    // Enter in the password field then acts as a click on OK.
    cmdOk->setDefault(true);
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"), HelpTopic::kRegisters);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* fields = new QGridLayout;
    fields->addWidget(lblPassword, 0, 0);
    fields->addWidget(txtPassword, 0, 1);
    // The inner layouts start without a parent; addLayout below hands them to the dialog's own
    // layout.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblPrompt);
    layout->addLayout(fields);
    layout->addLayout(buttons);
    setTabOrder(txtPassword, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    txtPassword->setFocus();
}

// Gives the field's current text however the dialog ended, so the caller must check for acceptance
// first.
QString ServerPasswordDialog::password() const {
    return txtPassword->text();
}

}  // namespace bw

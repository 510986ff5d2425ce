/*
 * Edits one preference of the register, the receipt terms, in a plain text box. Form_Load fills
 * the box from the database, and Ok trims the text, checks its length and writes it back. The
 * dialog closes as accepted when the write succeeds; a text too long or a failed write leaves it
 * open with what was typed.
 */
#include "ReceiptTermsDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "Controls.h"
#include "Preferences.h"
#include "PressOnEnter.h"
#include "TextLimits.h"

namespace bw {

ReceiptTermsDialog::ReceiptTermsDialog(RegisterSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmReceiptTerms");
    setWindowTitle(tr("Receipt Terms"));
    SetHelp(this, 51);
    auto* lblTerms = MakeLabel(this, "Label1", tr("&Terms Printed on Every Key Receipt"));
    txtTerms = new QPlainTextEdit(this);
    txtTerms->setObjectName("txtTerms");
    txtTerms->setTabChangesFocus(true);
    LabelFor(lblTerms, txtTerms);
    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"));
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"));
    for (QPushButton* button : {cmdOk, cmdCancel})
        PressOnEnter(button);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblTerms, 0, 0);
    layout->addWidget(txtTerms, 1, 0);
    layout->addLayout(buttons, 2, 0);
    resize(480, 280);
    connect(cmdOk, &QPushButton::clicked, this, &ReceiptTermsDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool ReceiptTermsDialog::Form_Load() {
    QString terms;
    // The text goes into a local first, so a failed read leaves the box as it was.
    if (!session_.Guarded([&] { terms = ReadPreference(*session_.database(), kReceiptTerms); }))
        return false;
    txtTerms->setPlainText(terms);
    return true;
}

void ReceiptTermsDialog::cmdOk_Click() {
    const QString terms = txtTerms->toPlainText().trimmed();
    // Counted after trimming, so blank space at the ends costs nothing: 2000 characters pass, 2001
    // are refused.
    if (CharacterCount(terms) > kLongestTerms) {
        session_.dialogs().message(
            tr("The terms are %1 characters long; a receipt has room for %2. Please "
               "shorten them.")
                .arg(CharacterCount(terms))
                .arg(kLongestTerms),
            windowTitle());
        return;
    }
    if (WritePreference(session_, kReceiptTerms, terms))
        accept();
}

}  // namespace bw

/*
 * Asks for one function description and stores it for the key code given at construction. Return
 * or Enter in the box and a click on Ok all lead to cmdOk_Click, which cuts the text to its limit,
 * hands it to AddFunction and lets the outcome decide whether the dialog closes. The session is
 * held by reference and must outlive the dialog.
 */
#include "AddFunctionDialog.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Controls.h"
#include "HelpTopics.h"
#include "KeyCatalogue.h"
#include "LimitedLineEdit.h"

namespace bw {

AddFunctionDialog::AddFunctionDialog(RegisterSession& session, QString keyId, QWidget* parent)
    : QDialog(parent), session_(session), keyId_(std::move(keyId)) {
    setObjectName("frmAddFunct");
    SetHelp(this, HelpTopic::kKeys);
    setWindowTitle(tr("Add a Function"));
    lblDescription = new QLabel(tr("Enter the Function Description to be Added"), this);
    lblDescription->setObjectName("Label1");
    txtDescription = new LimitedLineEdit(kFunctionLength, this);
    txtDescription->setObjectName("Text1");
    LabelFor(lblDescription, txtDescription);
    txtDescription->setAccessibleName(lblDescription->text());
    // The message spells the limit out, so a change to kFunctionLength needs a change to this text
    // too.
    txtDescription->setOnCut([this] {
        session_.dialogs().message(
            tr("The function description cannot exceed 75 characters in length.  Add a separate "
               "function to store more information."),
            tr("Function Description Too Long"));
    });
    txtDescription->explainControlCharacters(session_.dialogs());
    txtDescription->installEventFilter(this);
    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    // Return typed in the box is handled by eventFilter, so neither button is left as an automatic
    // default that would answer it as well.
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblDescription, 0, 0, 1, 4);
    layout->addWidget(txtDescription, 1, 0, 1, 4);
    layout->addWidget(cmdOk, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);
    txtDescription->setMinimumWidth(420);

    connect(cmdOk, &QPushButton::clicked, this, &AddFunctionDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AddFunctionDialog::cmdOk_Click() {
    // An empty box counts as finished: the dialog is accepted and nothing is written.
    if (txtDescription->text().isEmpty()) {
        accept();
        return;
    }
    txtDescription->cutToLimit();
    switch (AddFunction(session_, keyId_, txtDescription->text())) {
        case CatalogueWrite::Written:
            accept();
            return;
        case CatalogueWrite::Gone:
            session_.dialogs().message(
                tr("The key %1 has been deleted by another user, so the function was not "
                   "added.")
                    .arg(keyId_));
            // Another try could not succeed for a deleted key, so the dialog closes.
            reject();
            return;
        // With other outcomes the dialog stays open and the typed text is kept for another try.
        default:
            return;
    }
}

// Returning true uses the key press up, so QDialog does not act on it a second time.
bool AddFunctionDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtDescription && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bw

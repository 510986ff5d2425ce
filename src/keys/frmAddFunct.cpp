/*
 * Asks for one function description and adds it to the key whose id was passed in when the dialog
 * was built. The Ok button and Enter in the text box both lead to cmdOk_Click, which trims the
 * text to its limit, passes it to AddFunction and turns the result into accept, reject or staying
 * open. The caller learns only accepted or rejected, and accepted also covers an empty box, where
 * nothing was written.
 */
#include "frmAddFunct.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "Controls.h"
#include "HelpTopics.h"
#include "KeyCatalogue.h"
#include "LimitedLineEdit.h"

namespace bw {

frmAddFunct::frmAddFunct(AppState& app, QString keyId, QWidget* parent)
    : QDialog(parent), app_(app), keyId_(std::move(keyId)) {
    setObjectName("frmAddFunct");
    SetHelp(this, HelpTopic::kKeys);
    setWindowTitle("Add a Function");
    Label1 = new QLabel("Enter the Function Description to be Added", this);
    Label1->setObjectName("Label1");
    Text1 = new LimitedLineEdit(kFunctionLength, this);
    Text1->setObjectName("Text1");
    LabelFor(Label1, Text1);
    Text1->setAccessibleName(Label1->text());
    Text1->setOnCut([this] {
        app_.dialogs().message(
            "The function description cannot exceed 75 characters in length.  Add a separate "
            "function to store more information.",
            "Function Description Too Long");
    });
    Text1->explainControlCharacters(app_.dialogs());
    Text1->installEventFilter(this);
    cmdOk = new QPushButton("&Ok", this);
    cmdOk->setObjectName("cmdOk");
    // With auto-default off on both buttons, QDialog does not pick one of them to press on Enter;
    // eventFilter handles that key for the text box.
    cmdOk->setAutoDefault(false);
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    cmdCancel->setAutoDefault(false);

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 4);
    layout->addWidget(Text1, 1, 0, 1, 4);
    layout->addWidget(cmdOk, 2, 1);
    layout->addWidget(cmdCancel, 2, 2);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(3, 1);
    Text1->setMinimumWidth(420);

    connect(cmdOk, &QPushButton::clicked, this, &frmAddFunct::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmAddFunct::cmdOk_Click() {
    if (Text1->text().isEmpty()) {
        accept();
        return;
    }
    // The cut must come before the text is read below, so that the description stored is the one
    // left in the box.
    Text1->cutToLimit();
    switch (AddFunction(app_, keyId_, Text1->text())) {
        case CatalogueWrite::Written:
            accept();
            return;
        case CatalogueWrite::Gone:
            app_.dialogs().message(
                QString("The key %1 has been deleted by another user, so the function was not "
                        "added.")
                    .arg(keyId_));
            // The key no longer exists, so trying again could not succeed and the dialog closes as
            // rejected.
            reject();
            return;
        // Any other result leaves the dialog open with the typed text still in place.
        default:
            return;
    }
}

bool frmAddFunct::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Text1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            // Returning true consumes the key press, so neither the line edit nor the dialog acts
            // on it a second time.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace bw

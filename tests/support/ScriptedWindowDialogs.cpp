#include "ScriptedWindowDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

#include "BackgroundWork.h"

namespace bw::test {

int ScriptedWindowDialogs::runModal(QDialog& dialog) {
    calls.append(
        {"modal", dialog.objectName(), dialog.windowTitle(), MsgButtons::Ok, MsgIcon::None, {}});
    if (modalActions.isEmpty()) {
        QTest::qFail(qPrintable("unexpected dialog " + dialog.objectName()), __FILE__, __LINE__);
        return QDialog::Rejected;
    }
    const auto act = modalActions.dequeue();
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    act(dialog);
    // Work the user started in the dialog runs in a worker, and the dialog
    // may close itself when it is done, as it would while it ran modally.
    if (dialog.isVisible() && BackgroundWork::anyRunning() &&
        !QTest::qWaitFor([] { return !BackgroundWork::anyRunning(); }, 60000))
        QTest::qFail("the dialog's work did not end", __FILE__, __LINE__);
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

}  // namespace bw::test

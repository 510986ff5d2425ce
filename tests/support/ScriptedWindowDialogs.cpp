#include "ScriptedWindowDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QTest>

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
    if (dialog.isVisible())
        dialog.reject();
    return dialog.result();
}

}  // namespace bw::test

/*
 * Finds out by a run-time cast whether the given dialogs can run this one.
 */
#include "ModalDialogs.h"

#include <QDialog>

#include "UserDialogs.h"

namespace bw {

int RunModal(UserDialogs& dialogs, QDialog& dialog) {
    if (auto* runner = dynamic_cast<ModalRunner*>(&dialogs))
        return runner->runModal(dialog);
    return dialog.exec();
}

}  // namespace bw

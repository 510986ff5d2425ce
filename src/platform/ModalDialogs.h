#pragma once

class QDialog;

namespace bw {

class UserDialogs;

// The program's own dialogs run modally through here: as the desktop runs
// them, or by a test's script when the user dialogs the program was given
// run dialogs themselves.
class ModalRunner {
  public:
    virtual ~ModalRunner() = default;
    // Shows the dialog modally; returns its result code.
    virtual int runModal(QDialog& dialog) = 0;
};

// Runs the dialog through `dialogs` when they are also a ModalRunner, else
// with the dialog's own event loop. Returns its result code.
int RunModal(UserDialogs& dialogs, QDialog& dialog);

}  // namespace bw

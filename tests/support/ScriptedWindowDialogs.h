#pragma once

#include <QQueue>
#include <functional>

#include "ModalDialogs.h"
#include "RegisterFixture.h"
#include "ScriptedDialogs.h"

class QDialog;

namespace bw::test {

// Scripted dialogs that also run the program's own dialogs, for tests that
// drive windows.
class ScriptedWindowDialogs : public ScriptedDialogs, public ModalRunner {
  public:
    // The next modal dialog is shown and handed to `act`, which works it as a
    // user would; it is closed afterwards if `act` left it open. A dialog that
    // opens with no action queued fails the test.
    void onModal(std::function<void(QDialog&)> act) { modalActions.enqueue(std::move(act)); }
    int runModal(QDialog& dialog) override;

    QQueue<std::function<void(QDialog&)>> modalActions;
};

// A register with an application object whose every dialog is scripted.
using WindowRegisterFixture = RegisterFixtureWith<ScriptedWindowDialogs>;

}  // namespace bw::test

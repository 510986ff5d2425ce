#pragma once

class QPushButton;

namespace bw {

// Enter presses the button while it has the focus, as Space does, without the
// button becoming its dialog's default: Enter elsewhere in the dialog does not
// press it.
void PressOnEnter(QPushButton* button);

}  // namespace bw

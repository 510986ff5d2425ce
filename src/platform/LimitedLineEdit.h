#pragma once

#include <QLineEdit>
#include <functional>

#include "UserDialogs.h"

namespace bw {

// A single-line text box that takes at most `limit` characters (as TextLimits
// counts them) from the keyboard. A longer text can still arrive by pasting;
// it is cut when the user leaves the box (or when the window asks), and the
// window is told so it can explain. Pasted control characters become blanks,
// and characters that show nothing (RemoveInvisibleCharacters) are dropped.
class LimitedLineEdit : public QLineEdit {
    Q_OBJECT
  public:
    LimitedLineEdit(int limit, QWidget* parent = nullptr);

    void setOnCut(std::function<void()> onCut) { onCut_ = std::move(onCut); }
    // Tells the user when pasted control characters became blanks.
    void explainControlCharacters(UserDialogs& dialogs);
    // Cuts a text over the limit; true when it did.
    bool cutToLimit();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int limit_;
    std::function<void()> onCut_;
    std::function<void()> onControlCharacters_;
};

}  // namespace bw

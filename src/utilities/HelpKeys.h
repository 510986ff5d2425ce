#pragma once

#include <QObject>
#include <functional>

namespace bw {

// F1 anywhere in the program: the help context number of the menu item under
// the pointer, or of the control with the focus (or the nearest of its
// containers that has one), or 0 for none, handed to `show`.
class HelpKeys : public QObject {
  public:
    explicit HelpKeys(std::function<void(int context)> show, QObject* parent = nullptr)
        : QObject(parent), show_(std::move(show)) {}

    // The context F1 would open now.
    static int currentContext();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    std::function<void(int)> show_;
};

}  // namespace bw

#pragma once

#include <QWidget>

class QToolButton;

namespace bw {

// Two small arrow buttons, one above the other, that report "up" and "down".
class SpinButton : public QWidget {
    Q_OBJECT
  public:
    explicit SpinButton(QWidget* parent = nullptr);
    QToolButton* upButton() const { return up_; }
    QToolButton* downButton() const { return down_; }

  signals:
    void SpinUp();
    void SpinDown();

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QToolButton* up_;
    QToolButton* down_;
};

}  // namespace bw

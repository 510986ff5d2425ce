#pragma once

#include <QLabel>

#include "RegisterSession.h"

namespace bw {

// The status bar's word on the open register: its people, keys and keys
// out, read again whenever a window says it changed the register.
class RegisterSummaryLabel : public QLabel {
    Q_OBJECT
  public:
    explicit RegisterSummaryLabel(RegisterSession& session, QWidget* parent = nullptr);

    void refresh();

  private:
    RegisterSession& session_;
};

}  // namespace bw

#pragma once

#include <QStringList>

#include "ModalDialogs.h"
#include "UserDialogs.h"

namespace bw::test {

// A user for benchmarks and the stress suite: every question is answered Yes
// (keep trying), every message OK, every dialog closed unseen, and the
// messages are kept to look at.
class SilentDialogs : public UserDialogs, public ModalRunner {
  public:
    QStringList shown;

    QString openFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString saveFileName(const QString&, const QString&, const QString&) override { return {}; }
    QString folderName(const QString&, const QString&) override { return {}; }
    void beep() override {}
    void setBusy(bool) override {}
    void showProgress(const QString&) override {}
    void endProgress() override {}
    int runModal(QDialog&) override { return 0; }
    bool openUrl(const QUrl&) override { return true; }

  protected:
    MsgResult showMessage(const QString& text, const QString&, MsgButtons buttons,
                          MsgIcon) override {
        shown << text;
        return buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
    }
    QString askText(const QString&, const QString&, const QString&, int) override { return {}; }
};

}  // namespace bw::test

#pragma once

#include <QPointer>
#include <QProgressDialog>
#include <QWidget>

#include "UserDialogs.h"

namespace bw {

// The desktop's own message boxes, input boxes and file dialogs.
class QtUserDialogs : public UserDialogs {
  public:
    // Dialogs open over the window that is active when they are shown.
    QString openFileName(const QString& title, const QString& filter,
                         const QString& initialPath) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialPath) override;
    QString folderName(const QString& title, const QString& initialPath) override;
    void beep() override;
    void setBusy(bool busy) override;
    void showProgress(const QString& text) override;
    void endProgress() override;
    bool openUrl(const QUrl& url) override;

    // "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" as a Qt filter list.
    static QString qtFilter(const QString& filter);

  protected:
    MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                          MsgIcon icon) override;
    QString askText(const QString& prompt, const QString& title, const QString& defaultText,
                    int help) override;

  private:
    QPointer<QProgressDialog> progress_;
};

}  // namespace bw

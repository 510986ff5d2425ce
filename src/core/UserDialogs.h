#pragma once

#include <QString>
#include <QUrl>

namespace bw {

enum class MsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MsgIcon { None, Question, Information, Warning, Critical };
enum class MsgResult { Ok, Cancel, Yes, No };

// Every message box, input box, file dialog, beep and busy cursor of the program
// goes through this interface: real dialogs on the desktop, scripted answers in
// tests.
class UserDialogs {
  public:
    static constexpr const char* kAppTitle = "Brasswick";

    virtual ~UserDialogs() = default;

    // A message without a title of its own carries the application's title.
    MsgResult message(const QString& text, const QString& title = QString(),
                      MsgButtons buttons = MsgButtons::Ok, MsgIcon icon = MsgIcon::None) {
        return showMessage(text, title.isEmpty() ? QString(kAppTitle) : title, buttons, icon);
    }
    // The typed text, or empty text when the user cancels. `help` is the help
    // topic F1 opens in the box.
    QString input(const QString& prompt, const QString& title = QString(),
                  const QString& defaultText = QString(), int help = 0) {
        return askText(prompt, title.isEmpty() ? QString(kAppTitle) : title, defaultText, help);
    }

    // filter is in the "Text Files (*.txt)|*.txt|All Files (*.*)|*.*" form.
    // Both return an empty path when the user cancels.
    virtual QString openFileName(const QString& title, const QString& filter,
                                 const QString& initialPath) = 0;
    virtual QString saveFileName(const QString& title, const QString& filter,
                                 const QString& initialPath) = 0;
    // A folder the user picks; empty when the user cancels.
    virtual QString folderName(const QString& title, const QString& initialPath) = 0;
    virtual void beep() = 0;
    virtual void setBusy(bool busy) = 0;
    // Long work runs in a worker thread: a box says what it is doing, and
    // keeps the user from the program's other windows, which go on painting,
    // until endProgress.
    virtual void showProgress(const QString& text) = 0;
    virtual void endProgress() = 0;
    // Opens a web page or a file in the desktop's own program for it.
    virtual bool openUrl(const QUrl& url) = 0;

  protected:
    virtual MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                                  MsgIcon icon) = 0;
    virtual QString askText(const QString& prompt, const QString& title, const QString& defaultText,
                            int help) = 0;
};

}  // namespace bw

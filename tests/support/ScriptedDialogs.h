#pragma once

#include <QList>
#include <QQueue>
#include <QString>
#include <functional>

#include "UserDialogs.h"

namespace bw::test {

// Answers dialogs from a queue and records every call, so a test asserts the
// exact message a user would have seen and the answer that was given.
class ScriptedDialogs : public UserDialogs {
  public:
    struct Call {
        QString kind;  // "message", "input", "open", "save", "folder", "modal"
        QString text;
        QString title;
        MsgButtons buttons = MsgButtons::Ok;
        MsgIcon icon = MsgIcon::None;
        QString filter;  // file dialogs: the filter; text holds the initial path
        int help = 0;    // input boxes: the help topic F1 opens
    };

    void answer(MsgResult result) { messageAnswers.enqueue(result); }
    void answerText(const QString& text) { textAnswers.enqueue(text); }

    QString openFileName(const QString& title, const QString& filter,
                         const QString& initialPath) override;
    QString saveFileName(const QString& title, const QString& filter,
                         const QString& initialPath) override;
    QString folderName(const QString& title, const QString& initialPath) override;
    void beep() override { ++beeps; }
    void setBusy(bool busy) override { busyChanges.append(busy); }
    // Progress boxes are kept apart from the calls: they come and go with
    // any long work.
    void showProgress(const QString& text) override {
        progressTexts << text;
        progressShown = true;
    }
    void endProgress() override { progressShown = false; }
    QStringList progressTexts;
    bool progressShown = false;
    bool openUrl(const QUrl& url) override {
        opened << url;
        return true;
    }
    QList<QUrl> opened;

    // Messages only, in the order shown.
    QList<Call> messages() const;
    QStringList messageTexts() const;

    QList<Call> calls;
    QQueue<MsgResult> messageAnswers;
    QQueue<QString> textAnswers;
    int beeps = 0;
    QList<bool> busyChanges;
    // Called as each message is shown, for tests that act while a box is up.
    std::function<void(const Call&)> onMessage;

  protected:
    MsgResult showMessage(const QString& text, const QString& title, MsgButtons buttons,
                          MsgIcon icon) override;
    QString askText(const QString& prompt, const QString& title, const QString& defaultText,
                    int help) override;
};

}  // namespace bw::test

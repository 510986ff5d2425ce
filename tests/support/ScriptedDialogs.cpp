/*
 * Plays the user's part at dialogs: each call is logged in `calls` with its kind and wording, then
 * answered from a queue the test filled beforehand. Messages draw on messageAnswers, while text
 * prompts and the file and folder dialogs share textAnswers, so texts must be queued in the order
 * the dialogs will open. With no text queued, a prompt keeps its default and a file dialog returns
 * an empty name, as a cancelled one does.
 */
#include "ScriptedDialogs.h"

#include <QTest>

namespace bw::test {

MsgResult ScriptedDialogs::showMessage(const QString& text, const QString& title,
                                       MsgButtons buttons, MsgIcon icon) {
    calls.append({"message", text, title, buttons, icon, {}});
    // Runs before the queue is looked at, so the callback can still queue the answer to the very
    // message it is handed.
    if (onMessage)
        onMessage(calls.last());
    if (!messageAnswers.isEmpty())
        return messageAnswers.dequeue();
    // A question no test expected fails the test, as an unexpected dialog
    // does; a message with only OK is recorded for the test to check.
    if (buttons != MsgButtons::Ok) {
        // qFail records the failure and returns, so the caller still needs a result to go on with.
        QTest::qFail(qPrintable("unexpected question: " + text), __FILE__, __LINE__);
        return MsgResult::Cancel;
    }
    return MsgResult::Ok;
}

QString ScriptedDialogs::askText(const QString& prompt, const QString& title,
                                 const QString& defaultText, int help) {
    calls.append({"input", prompt, title, MsgButtons::OkCancel, MsgIcon::None, {}, help});
    return textAnswers.isEmpty() ? defaultText : textAnswers.dequeue();
}

QString ScriptedDialogs::openFileName(const QString& title, const QString& filter,
                                      const QString& initialPath) {
    calls.append({"open", initialPath, title, MsgButtons::OkCancel, MsgIcon::None, filter});
    return textAnswers.isEmpty() ? QString() : textAnswers.dequeue();
}

QString ScriptedDialogs::saveFileName(const QString& title, const QString& filter,
                                      const QString& initialPath) {
    calls.append({"save", initialPath, title, MsgButtons::OkCancel, MsgIcon::None, filter});
    return textAnswers.isEmpty() ? QString() : textAnswers.dequeue();
}

QString ScriptedDialogs::folderName(const QString& title, const QString& initialPath) {
    calls.append({"folder", initialPath, title, MsgButtons::OkCancel, MsgIcon::None, {}});
    return textAnswers.isEmpty() ? QString() : textAnswers.dequeue();
}

QList<ScriptedDialogs::Call> ScriptedDialogs::messages() const {
    QList<Call> shown;
    for (const Call& call : calls)
        if (call.kind == "message")
            shown.append(call);
    return shown;
}

QStringList ScriptedDialogs::messageTexts() const {
    QStringList texts;
    for (const Call& call : messages())
        texts.append(call.text);
    return texts;
}

}  // namespace bw::test

/*
 * Puts questions, messages and file choices to the user through Qt's own dialogs, each opened over
 * the window active at that moment. Message and input boxes shown under a wait pointer switch to
 * the arrow while they are open. Long work gets a modal box with no button, which ignores attempts
 * to close it until endProgress() releases it. That box, setBusy() and the questions all push onto
 * the application's one stack of override pointers, so a push needs its matching pop.
 */
#include "QtUserDialogs.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QProgressDialog>

#include "Controls.h"

namespace bw {

namespace {

// Null when no window of the program is active; the dialog then opens without a parent.
QWidget* owner() {
    return QApplication::activeWindow();
}

// A question asked while the program waits shows the normal pointer.
struct NormalPointer {
    // The arrow is pushed only over an existing override pointer, and `pushed` remembers that, so
    // the destructor pops just what this object pushed.
    NormalPointer() : pushed(QGuiApplication::overrideCursor() != nullptr) {
        if (pushed)
            QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
    }
    ~NormalPointer() {
        if (pushed)
            QGuiApplication::restoreOverrideCursor();
    }
    bool pushed;
};

// The box shown while long work runs in a worker: it goes when the work
// has ended, not before, whatever key or button the user presses.
class WorkingBox : public QProgressDialog {
  public:
    using QProgressDialog::QProgressDialog;
    // The flag has to be set before close(): closeEvent() ignores the event while it is false, and
    // the box would stay on screen.
    void finish() {
        finished_ = true;
        close();
    }

  protected:
    // Esc reaches a dialog as reject(), which would hide the box while the work still runs.
    void reject() override {}
    void closeEvent(QCloseEvent* event) override {
        if (finished_)
            QProgressDialog::closeEvent(event);
        else
            event->ignore();
    }

  private:
    bool finished_ = false;
};

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
        case MsgIcon::Question:
            return QMessageBox::Question;
        case MsgIcon::Information:
            return QMessageBox::Information;
        case MsgIcon::Warning:
            return QMessageBox::Warning;
        case MsgIcon::Critical:
            return QMessageBox::Critical;
        case MsgIcon::None:
            break;
    }
    return QMessageBox::NoIcon;
}

}  // namespace

MsgResult QtUserDialogs::showMessage(const QString& text, const QString& title, MsgButtons buttons,
                                     MsgIcon icon) {
    // Declared before the box, so it is destroyed after it: the arrow lasts until the question is
    // answered.
    const NormalPointer pointer;
    QMessageBox box(qtIcon(icon), title, text, QMessageBox::NoButton, owner());
    // Left to itself Qt guesses the format, and a text that looks like HTML would be shown as
    // markup.
    box.setTextFormat(Qt::PlainText);
    switch (buttons) {
        case MsgButtons::Ok:
            box.setStandardButtons(QMessageBox::Ok);
            break;
        case MsgButtons::OkCancel:
            box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
            break;
        case MsgButtons::YesNo:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            break;
        case MsgButtons::YesNoCancel:
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            break;
    }
    switch (box.exec()) {
        case QMessageBox::Yes:
            return MsgResult::Yes;
        case QMessageBox::No:
            return MsgResult::No;
        case QMessageBox::Cancel:
            return MsgResult::Cancel;
        default:
            // The close box of a Yes/No box means No.
            return buttons == MsgButtons::YesNo ? MsgResult::No : MsgResult::Ok;
    }
}

QString QtUserDialogs::askText(const QString& prompt, const QString& title,
                               const QString& defaultText, int help) {
    const NormalPointer pointer;
    QInputDialog box(owner());
    box.setWindowTitle(title);
    box.setLabelText(prompt);
    box.setTextValue(defaultText);
    if (help)
        SetHelp(&box, help);
    // Cancel gives a null string and OK on an empty box an empty one; isEmpty() is true for both.
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

// Takes the parts in pairs of label and patterns; a last part without a partner is dropped, and an
// empty filter gives an empty list. "Logs (*.txt;*.log)|*.txt;*.log" becomes "Logs (*.txt *.log)".
QString QtUserDialogs::qtFilter(const QString& filter) {
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        // Qt reads "*.*" as a name with a dot in it, so "*" is needed to show the files without
        // one.
        patterns.replace("*.*", "*");
        QString label = parts[i];
        // The label usually repeats its patterns in brackets; it is cut at the first bracket so
        // that they do not appear twice.
        const int open = label.indexOf('(');
        if (open >= 0)
            label = label.left(open).trimmed();
        filters.append(label + " (" + patterns + ")");
    }
    return filters.join(";;");
}

// A cancelled dialog returns a null string, here and in the two methods below.
QString QtUserDialogs::openFileName(const QString& title, const QString& filter,
                                    const QString& initialPath) {
    return QFileDialog::getOpenFileName(owner(), title, initialPath, qtFilter(filter));
}

QString QtUserDialogs::saveFileName(const QString& title, const QString& filter,
                                    const QString& initialPath) {
    // The callers ask about replacing a file themselves, as the program always has.
    return QFileDialog::getSaveFileName(owner(), title, initialPath, qtFilter(filter), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString QtUserDialogs::folderName(const QString& title, const QString& initialPath) {
    return QFileDialog::getExistingDirectory(owner(), title, initialPath);
}

// True means the desktop took the request, not that the page was opened.
bool QtUserDialogs::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

void QtUserDialogs::beep() {
    QApplication::beep();
}

void QtUserDialogs::showProgress(const QString& text) {
    endProgress();
    // A range from 0 to 0 shows a bar that only signals activity, as the length of the work is not
    // known.
    auto* box = new WorkingBox(text, QString(), 0, 0, owner());
    box->setObjectName("progressBox");
    box->setWindowTitle(kAppTitle);
    box->setAccessibleName(text);
    // No Cancel: the work runs to its end, and nothing waits on the box.
    box->setCancelButton(nullptr);
    box->setWindowModality(Qt::ApplicationModal);
    box->setMinimumDuration(0);
    // The box frees itself after it closes, and the QPointer then turns null.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    progress_ = box;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
}

void QtUserDialogs::endProgress() {
    // With no box there is no wait pointer of ours to pop; restoring here would take away one
    // pushed elsewhere.
    if (!progress_)
        return;
    static_cast<WorkingBox*>(progress_.data())->finish();
    QGuiApplication::restoreOverrideCursor();
}

// Calls nest: the wait pointer goes when each true has had its false.
void QtUserDialogs::setBusy(bool busy) {
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

}  // namespace bw

#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "RegisterFixture.h"
#include "frmMain.h"

namespace bw::test {

// Runs `act` on the next modal window to open, while the code that opened it
// waits in its event loop; the window is closed afterwards if `act` left it open.
inline void whenModalOpens(std::function<void(QWidget*)> act) {
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [act, poll] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            QTimer::singleShot(5, *poll);
            return;
        }
        act(modal);
        if (modal->isVisible())
            modal->close();
    };
    QTimer::singleShot(0, *poll);
}

inline void click(QWidget* window, const QString& button) {
    auto* target = window->findChild<QAbstractButton*>(button);
    QVERIFY2(target, qPrintable(button));
    QVERIFY2(target->isEnabled() && target->isVisibleTo(target->window()),
             qPrintable(button + " not available"));
    QTest::mouseClick(target, Qt::LeftButton);
}

// Replaces a box's text the way a user would: select all, then type.
inline void typeInto(QWidget* window, const QString& box, const QString& text) {
    QWidget* target = window->findChild<QWidget*>(box);
    QVERIFY2(target, qPrintable(box));
    target->setFocus();
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        QTest::keyClicks(target, text);
}

// The main window over a fixture register, started as the program starts.
struct MainWindowFixture {
    RegisterFixture reg;
    std::unique_ptr<frmMain> window;

    void start(const QString& commandLine) {
        reg.closeDb();
        window = std::make_unique<frmMain>(reg.app, commandLine);
        window->Form_Load();
    }
    void start() { start("-d " + reg.dir()); }
    // Shown and active, for tests that follow the keyboard focus.
    void showActive() {
        window->show();
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    template <typename T>
    T* get(const QString& name) const {
        return window->findChild<T*>(name);
    }
    QString text(const QString& box) const {
        if (auto* line = get<QLineEdit>(box))
            return line->text();
        return get<QPlainTextEdit>(box)->toPlainText();
    }
    bool enabled(const QString& name) const { return get<QWidget>(name)->isEnabled(); }
    bool shown(const QString& name) const { return !get<QWidget>(name)->isHidden(); }
    void click(const QString& button) { bw::test::click(window.get(), button); }
    void type(const QString& box, const QString& text) { typeInto(window.get(), box, text); }
};

}  // namespace bw::test

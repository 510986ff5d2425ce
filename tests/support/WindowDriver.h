#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <functional>
#include <memory>

#include "BackgroundWork.h"
#include "MainWindow.h"
#include "ScriptedWindowDialogs.h"

namespace bw::test {

inline void click(QWidget* window, const QString& button) {
    auto* target = window->findChild<QAbstractButton*>(button);
    QVERIFY2(target, qPrintable(button));
    QVERIFY2(target->isEnabled() && target->isVisibleTo(target->window()),
             qPrintable(button + " not available"));
    // Controls just shown are laid out before the pointer reaches them.
    QApplication::processEvents();
    // Check boxes and option buttons take the click on their box and caption,
    // not anywhere in a row a layout stretched.
    const bool boxed = target->inherits("QCheckBox") || target->inherits("QRadioButton");
    QTest::mouseClick(target, Qt::LeftButton, {},
                      boxed ? QPoint(6, target->height() / 2) : QPoint());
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

// The entries of a list box, top to bottom.
inline QStringList listTexts(QWidget* window, const QString& list) {
    QStringList texts;
    auto* widget = window->findChild<QListWidget*>(list);
    if (!widget)
        return {"(no list " + list + ")"};
    for (int i = 0; i < widget->count(); ++i)
        texts << widget->item(i)->text();
    return texts;
}

// The main window over a fixture register, started as the program starts.
struct MainWindowFixture {
    MainWindowFixture() = default;
    // A desk whose regional settings are the locale's.
    explicit MainWindowFixture(const QLocale& locale) : reg(locale) {}

    WindowRegisterFixture reg;
    std::unique_ptr<MainWindow> window;

    void start(const QString& commandLine) {
        reg.closeDb();
        window = std::make_unique<MainWindow>(reg.session, commandLine);
        window->Form_Load();
        // As at a desk open a moment: the whole check of the file has run.
        QVERIFY(QTest::qWaitFor([] { return !BackgroundWork::anyRunning(); }, 60000));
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

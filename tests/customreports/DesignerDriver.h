#pragma once

#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>
#include <functional>

#include "ReportDesigner.h"
#include "WindowDriver.h"

namespace bw::test {

// The main window over a register, and the designer it opens from the Custom
// Reports menu. `fill` adds the register's rows before the program starts.
struct Designer : MainWindowFixture {
    QTemporaryDir files;
    ReportDesigner* designer = nullptr;

    explicit Designer(int menu = 2, const std::function<void(WindowRegisterFixture&)>& fill = {},
                      const QLocale& locale = QLocale(QLocale::English, QLocale::UnitedStates))
        : MainWindowFixture(locale) {
        if (fill)
            fill(reg);
        start();
        open(menu);
    }
    void open(int menu) {
        window->findChild<QAction*>(QString("mnuRptCustom(%1)").arg(menu))->trigger();
        designer = window->findChild<ReportDesigner*>();
        if (!designer)
            return;
        QApplication::setActiveWindow(designer);
        QVERIFY(QTest::qWaitForWindowActive(designer));
    }
    template <typename T>
    T* at(const QString& name) const {
        return designer->findChild<T*>(name);
    }
    QStringList entries(const QString& list) const {
        QStringList texts;
        auto* widget = at<QListWidget>(list);
        for (int i = 0; i < widget->count(); ++i)
            texts << widget->item(i)->text();
        return texts;
    }
    void add(const QString& caption) {
        auto* available = at<QListWidget>("List1");
        available->setCurrentItem(available->findItems(caption, Qt::MatchExactly).value(0));
        bw::test::click(designer, "cmdAdd");
    }
    // Shows a report field's details, as a click on it in the report's list.
    void select(const QString& caption) {
        auto* chosen = at<QListWidget>("List2");
        QApplication::processEvents();
        const QListWidgetItem* item = chosen->findItems(caption, Qt::MatchExactly).value(0);
        QVERIFY2(item, qPrintable(caption));
        QTest::mouseClick(chosen->viewport(), Qt::LeftButton, {},
                          chosen->visualItemRect(item).center());
    }
    // Types into a box and leaves it with Tab, as a user would.
    void type(const QString& box, const QString& text) {
        bw::test::typeInto(designer, box, text);
        QTest::keyClick(at<QWidget>(box), Qt::Key_Tab);
    }
    // Picks an item of a drop-down list from the keyboard.
    void choose(const QString& box, const QString& item) {
        auto* list = at<QComboBox>(box);
        const int index = list->findText(item);
        QVERIFY2(index >= 0, qPrintable(item));
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Home);
        for (int i = 0; i < index; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentIndex(), index);
    }
    void menu(const QString& item) { designer->findChild<QAction*>(item)->trigger(); }
    QString saveAs(const QString& name) {
        const QString path = files.filePath(name);
        reg.dialogs.answerText(path);
        menu("mnuSaveAs");
        return path;
    }
};

}  // namespace bw::test

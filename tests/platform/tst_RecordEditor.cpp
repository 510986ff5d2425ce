/*
 * Drives a RecordEditor through its four modes and checks which controls are enabled, shown or
 * captioned in each. The data function supplies one row per mode, and Qt Test runs the test
 * function once for each row, fetching the columns by name. Each run builds its own Window and
 * enters the row's mode from all four modes in turn, so the same widgets carry over from pass to
 * pass.
 */
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "RecordEditor.h"

using namespace bw;
using Mode = RecordEditor::Mode;

// One control of each group, and a record action still waiting for its page.
struct Window {
    // Declared first because the controls take it as their parent, which also deletes them. The
    // editor comes last, so it is destroyed while the controls it was given still exist.
    QWidget window;
    QLineEdit* field = new QLineEdit(&window);
    QLineEdit* entryField = new QLineEdit(&window);
    QPushButton* action = new QPushButton(&window);
    QPushButton* pendingAction = new QPushButton(&window);
    QPushButton* browseButton = new QPushButton(&window);
    QPushButton* editButton = new QPushButton(&window);
    QPushButton* add = new QPushButton(&window);
    RecordEditor editor{
        {{field}, {entryField}, {action, pendingAction}, {browseButton}, {editButton}, add}};

    Window() {
        pendingAction->setProperty("pending", true);
        // isVisible() is false for a child of a window that is not shown, so the visibility checks
        // need this.
        window.show();
    }
};

class TestRecordEditor : public QObject {
    Q_OBJECT
  private slots:
    void oneModeDecidesEveryControl_data();
    void oneModeDecidesEveryControl();
};

void TestRecordEditor::oneModeDecidesEveryControl_data() {
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<bool>("fieldEnabled");
    QTest::addColumn<bool>("entryEnabled");
    QTest::addColumn<bool>("actionEnabled");
    QTest::addColumn<bool>("browseShown");
    QTest::addColumn<bool>("editShown");
    QTest::addColumn<QString>("addCaption");  // empty: hidden
    QTest::newRow("empty") << Mode::Empty << false << false << false << true << false << "&Add New";
    QTest::newRow("browsing") << Mode::Browsing << true << false << true << true << false
                              << "&Add New";
    QTest::newRow("editing") << Mode::Editing << true << true << false << false << true
                             << QString();
    QTest::newRow("adding") << Mode::Adding << true << true << false << false << true
                            << "&Add Another";
}

void TestRecordEditor::oneModeDecidesEveryControl() {
    QFETCH(Mode, mode);
    QFETCH(bool, fieldEnabled);
    QFETCH(bool, entryEnabled);
    QFETCH(bool, actionEnabled);
    QFETCH(bool, browseShown);
    QFETCH(bool, editShown);
    QFETCH(QString, addCaption);
    Window w;
    // Each mode is reached from every other, so nothing depends on the way there.
    for (const Mode before : {Mode::Empty, Mode::Browsing, Mode::Editing, Mode::Adding}) {
        // When before equals mode, this also covers setting the same mode twice.
        w.editor.setMode(before);
        w.editor.setMode(mode);
        QCOMPARE(w.editor.mode(), mode);
        QCOMPARE(w.editor.typing(), mode == Mode::Editing || mode == Mode::Adding);
        QCOMPARE(w.field->isEnabled(), fieldEnabled);
        QCOMPARE(w.entryField->isEnabled(), entryEnabled);
        QCOMPARE(w.action->isEnabled(), actionEnabled);
        // Holds even in Browsing, where the action without the property is enabled.
        QVERIFY(!w.pendingAction->isEnabled());
        QCOMPARE(w.browseButton->isVisible(), browseShown);
        QCOMPARE(w.editButton->isVisible(), editShown);
        QCOMPARE(w.add->isVisible(), !addCaption.isEmpty());
        // Editing hides the button, so its caption is left unchecked there.
        if (!addCaption.isEmpty())
            QCOMPARE(w.add->text(), addCaption);
    }
}

QTEST_MAIN(TestRecordEditor)
#include "tst_RecordEditor.moc"

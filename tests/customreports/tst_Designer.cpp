#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "DateField.h"
#include "DesignerDriver.h"

using namespace bw;
using bw::test::crlf;
using bw::test::Designer;
using bw::test::MainWindowFixture;

// Qt Test runs the private slots in the order declared. Each slot builds its own fixture, so a
// test can be run alone or moved without changing the result of another.
class TestDesigner : public QObject {
    Q_OBJECT
  private slots:
    void opensFromTheMenuOnItsKind();
    void designIsSavedByteForByte();
    void savedDesignOpensAsItWasSaved();
    void fieldButtonsAndTheirMessages();
    void controlsKeepTheirPlacesAsDetailsAppear();
    void detailsRefuseWhatTheyCannotHold();
    void refusedFileLeavesNoPathBehind();
    void designOfAnotherKindSwitchesTheDesigner();
    void outputChoiceShowsTheLayoutFrames();
    void designerNeedsItsCatalogue();
};

void TestDesigner::opensFromTheMenuOnItsKind() {
    Designer d(2);  // "Peoples Names"
    QVERIFY(d.designer);
    QCOMPARE(d.designer->windowTitle(), "Custom Report");
    QVERIFY(QFileInfo::exists(d.reg.dir() + "rptspec.mdb"));  // written from the shipped rows
    QCOMPARE(
        d.entries("List1"),
        QStringList({"Comments", "First Name", "Holds Keys Now (Yes or No)", "Keys Ever Issued",
                     "Keys Held Now", "Last Key Issued", "Last Name", "Person Number"}));
    QCOMPARE(d.entries("List2"), QStringList());
    QCOMPARE(d.at<QLineEdit>("txtTitle")->text(), "Brasswick Report");
    QVERIFY(d.at<QRadioButton>("optReportTo(1)")->isChecked());
    QVERIFY(d.at<QRadioButton>("optOrient(0)")->isChecked());
    QVERIFY(d.at<QCheckBox>("chkDate")->isChecked());
    QCOMPARE(d.at<QComboBox>("cmbPageNum")->currentText(), "At Bottom");
    // No sort, then every field but Comments, a memo.
    QCOMPARE(d.at<QComboBox>("cmbSort1")->count(), 8);
    QCOMPARE(d.at<QComboBox>("cmbSort1")->currentText(), "(None)");
    d.choose("cmbSort1", "Last Name");
    QCOMPARE(d.designer->design().sort1, 5);
    d.choose("cmbSort1", "(None)");  // a sort can be cleared again
    QCOMPARE(d.designer->design().sort1, -1);
    QVERIFY(!d.at<QWidget>("frame1")->isVisibleTo(d.designer));
    QVERIFY(d.at<QWidget>("cmdGenerate")->isEnabled());
    // Asked for again it is brought forward as it is, whatever kind was chosen.
    d.open(3);
    QCOMPARE(d.designer->design().kind, "people");
    QCOMPARE(d.window->findChildren<ReportDesigner*>().size(), 1);
    for (QWidget* control : d.designer->findChildren<QWidget*>())
        if (control->focusPolicy() != Qt::NoFocus && qobject_cast<QLineEdit*>(control) &&
            !control->parent()->inherits("QComboBox"))
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
}

void TestDesigner::designIsSavedByteForByte() {
    Designer d(2);
    d.add("Last Name");
    d.add("First Name");
    d.add("Holds Keys Now (Yes or No)");
    d.add("Last Key Issued");
    // The first field: a wider column, names starting with "Ab".
    d.at<QListWidget>("List2")->setCurrentRow(0);
    // type() ends with the Tab key, so the box is left and its text reaches the design before the
    // next row is selected.
    d.type("txtWidth", "2.5");
    d.type("txtStarting", "Ab");
    // A yes/no criterion on a field hidden by a width of 0.
    d.at<QListWidget>("List2")->setCurrentRow(2);
    // Row 2 is the third field added, "Holds Keys Now (Yes or No)"; rows follow the order of
    // adding, not the SpecIDs.
    bw::test::click(d.designer, "optTrue");
    d.type("txtWidth", "0");
    // Typing a width of 0 ticks the hide box by itself. The saved file below shows both: width 0
    // and a 1 in the line after the widths, each in seventh place.
    QVERIFY(d.at<QCheckBox>("chkHide")->isChecked());
    // A date criterion.
    d.at<QListWidget>("List2")->setCurrentRow(3);
    d.type("dcStartDate", "3/5/2026");
    // Options and sorting.
    d.at<QTabWidget>("Tab1")->setCurrentIndex(1);
    // The tab page is changed first because a widget on a page that is not showing cannot take the
    // keyboard focus.
    d.type("txtTitle", "Who holds keys");
    bw::test::click(d.designer, "optReportTo(3)");
    d.at<QTabWidget>("Tab1")->setCurrentIndex(2);
    auto* sort1 = d.at<QComboBox>("cmbSort1");
    sort1->setCurrentIndex(sort1->findText("Last Name"));
    // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the user,
    // so the test emits it itself.
    emit sort1->activated(sort1->currentIndex());
    QVERIFY(d.designer->reportChanged());

    const QString path = d.saveAs("holders.rpt");
    QVERIFY(!d.designer->reportChanged());
    // The window title takes the full path without the extension.
    QCOMPARE(d.designer->windowTitle(), "Custom Report - " + d.files.filePath("holders"));
    // SpecIDs: 1 Last Name, 2 First Name, 7 Holds Keys Now, 8 Last Key Issued.
    QCOMPARE(bw::test::readFileBytes(path), crlf({"people",
                                                  "Who holds keys",
                                                  "3",
                                                  "0",
                                                  "1",
                                                  "0",
                                                  "0",
                                                  " 5 ",
                                                  "-1 ",
                                                  "4",
                                                  "1;2;7;8",
                                                  "0;0;0;0;0;0;1;0",
                                                  "0;0;0;0;0;0;0;0",
                                                  "Ab;;;;;;;",
                                                  "0;0;0;0;0;0;0;46086",
                                                  "0;0;0;0;0;0;0;0",
                                                  ";;;;;;;",
                                                  ";;;;;;;",
                                                  "2.5;1.6;3.5;0.9;0.9;0.9;0;1",
                                                  "0;0;0;0;0;0;1;0",
                                                  "0;0;0;0;0;0;0;0",
                                                  "0;0;0;0;0;0;0;0"}));
    // Save again writes to the same file; Save As over it asks first.
    d.type("txtTitle", "Key holders");
    d.menu("mnuSave");
    // The line ends on both sides make this match a whole line, not a piece of a longer title.
    QVERIFY(bw::test::readFileBytes(path).contains("\r\nKey holders\r\n"));
    // A name typed without an extension gets ".rpt", so Open shows the file.
    const QString bare = d.saveAs("weekly");
    // Both names are checked: the file must exist with the extension and must not also be left
    // under the bare name.
    QVERIFY(QFileInfo::exists(bare + ".rpt"));
    QVERIFY(!QFileInfo::exists(bare));
    QCOMPARE(d.designer->reportFilePath(), bare + ".rpt");
    // The No is queued before saveAs(), which queues the path itself and then triggers the menu.
    // The file dialog takes the path and the question about replacing takes the No.
    d.reg.dialogs.answer(MsgResult::No);
    d.saveAs("holders.rpt");
    QCOMPARE(d.reg.dialogs.messages().last().title, "File Exists");
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "The report file '" + path + "' already exists.  Do you wish to replace it?");
}

void TestDesigner::savedDesignOpensAsItWasSaved() {
    Designer d(2);
    d.add("Keys Held Now");
    d.add("Last Name");
    d.at<QListWidget>("List2")->setCurrentRow(0);
    d.type("txtLess", "5");
    bw::test::click(d.designer, "chkTotal");
    const QByteArray saved = bw::test::readFileBytes(d.saveAs("held.rpt"));

    // The design has just been saved, so New and the Open after it need no queued answer about
    // saving.
    d.menu("mnuNew");
    QCOMPARE(d.entries("List2"), QStringList());
    d.reg.dialogs.answerText(d.files.filePath("held.rpt"));
    d.menu("mnuOpen");
    QCOMPARE(d.entries("List2"), QStringList({"Keys Held Now", "Last Name"}));
    // Opening a file also takes its fields out of the available list, so a field cannot be offered
    // in both lists.
    QVERIFY(!d.entries("List1").contains("Last Name"));
    // The first field's details show.
    QVERIFY(d.at<QWidget>("frame1")->isVisibleTo(d.designer));
    QVERIFY(d.at<QWidget>("fraSel(2)")->isVisibleTo(d.designer));
    QCOMPARE(d.at<QLineEdit>("txtLess")->text(), "5");
    QVERIFY(d.at<QCheckBox>("chkTotal")->isChecked());
    QVERIFY(!d.designer->reportChanged());
    // Writing the opened design again must give the bytes of the first save. That covers settings
    // the checks above do not look at, such as widths and sorts.
    QCOMPARE(ReportFileBytes(d.designer->design(), QLocale::system()), saved);
}

void TestDesigner::fieldButtonsAndTheirMessages() {
    Designer d(2);
    // Nothing is selected in either list yet, so each of the four buttons answers with its own
    // message, recorded in the order of the clicks.
    bw::test::click(d.designer, "cmdAdd");
    bw::test::click(d.designer, "cmdRemove");
    bw::test::click(d.designer, "cmdUp");
    bw::test::click(d.designer, "cmdDown");
    QCOMPARE(d.reg.dialogs.messageTexts(),
             QStringList({"You must select a field from the list of available fields to add to "
                          "the report.",
                          "You must select a field to remove from the report.",
                          "You must select the field to move up in the list",
                          "You must select the field to move down in the list"}));
    for (const auto& call : d.reg.dialogs.messages())
        QCOMPARE(call.title, "Brasswick");
    d.add("Last Name");
    d.add("First Name");
    d.add("Person Number");
    // add() leaves the new field selected, so Up moves "Person Number" from third place to second.
    bw::test::click(d.designer, "cmdUp");
    QCOMPARE(d.entries("List2"), QStringList({"Last Name", "Person Number", "First Name"}));
    bw::test::click(d.designer, "cmdUp");
    bw::test::click(d.designer, "cmdUp");  // already first: nothing, no message
    QCOMPARE(d.entries("List2"), QStringList({"Person Number", "Last Name", "First Name"}));
    // Still the four messages from the start: moving up from first place added none.
    QCOMPARE(d.reg.dialogs.messages().size(), 4);
    // A field removed and added again keeps its settings.
    d.type("txtWidth", "1.25");
    bw::test::click(d.designer, "cmdRemove");
    // Removing leaves no field selected, so the details frame goes away until the field is added
    // again.
    QVERIFY(!d.at<QWidget>("frame1")->isVisibleTo(d.designer));
    QVERIFY(d.entries("List1").contains("Person Number"));
    d.add("Person Number");
    QCOMPARE(d.at<QLineEdit>("txtWidth")->text(), "1.25");
    // A double click adds too.
    auto* available = d.at<QListWidget>("List1");
    // The lists have just changed, so pending events are processed before the row's rectangle is
    // read; the clicks are aimed at its centre.
    QApplication::processEvents();
    const QRect first = available->visualItemRect(available->item(0));
    QTest::mouseClick(available->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseDClick(available->viewport(), Qt::LeftButton, {}, first.center());
    // Three fields were in the report, so four means that the click and the double click together
    // added one field, not two.
    QCOMPARE(d.entries("List2").size(), 4);
}

void TestDesigner::controlsKeepTheirPlacesAsDetailsAppear() {
    // Menu 1 is used because its catalogue has the four field types needed here, whose criteria
    // take up different controls.
    Designer d(1);  // people and their keys: fields of every type
    d.designer->show();
    QApplication::processEvents();
    // Notes position and size as text, so that a failed comparison names the control that moved.
    // Positions are measured from the designer, which makes them independent of where the window
    // stands on the screen.
    const auto places = [&] {
        QStringList where;
        for (const char* name : {"cmdAdd", "cmdRemove", "cmdUp", "cmdDown", "List1", "List2"}) {
            const QWidget* control = d.at<QWidget>(name);
            where << QString("%1 %2,%3 %4x%5")
                         .arg(name)
                         .arg(control->mapTo(d.designer, QPoint()).x())
                         .arg(control->mapTo(d.designer, QPoint()).y())
                         .arg(control->width())
                         .arg(control->height());
        }
        return where;
    };
    const QStringList before = places();
    // A text, a date, a number and a yes/no field: each shows its own criteria.
    for (const QString field : {"Last Name", "Issued", "Days Out", "Returned (Yes or No)"}) {
        d.add(field);
        // The layout is settled by processing events before measuring; without this the old places
        // could be read and a shift missed.
        QApplication::processEvents();
        QVERIFY(d.at<QWidget>("frame1")->isVisible());
        QCOMPARE(places(), before);
    }
    bw::test::click(d.designer, "cmdRemove");
    QApplication::processEvents();
    QCOMPARE(places(), before);
}

void TestDesigner::detailsRefuseWhatTheyCannotHold() {
    Designer d(1);  // people and their keys
    d.add("Last Name");
    d.type("txtStarting", "Ab;c");
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "A selection cannot contain the character \";\". Please remove it.");
    // The focus may come back after type() has returned, so the test keeps trying instead of
    // looking once.
    QTRY_VERIFY(d.at<QWidget>("txtStarting")->hasFocus());  // the focus returns
    // Clicking another field leaves the refused one on display, its entry in
    // view, until it is mended; Save As says why it cannot go on.
    d.add("First Name");
    d.select("Last Name");
    d.type("txtStarting", "Ab;c");
    // The count is taken after the first refusal, so exactly one further message can be put down
    // to the click on the other field.
    const qsizetype told = d.reg.dialogs.messages().size();
    d.select("First Name");
    QCOMPARE(d.reg.dialogs.messages().size(), told + 1);  // told again why it stays
    QCOMPARE(d.at<QListWidget>("List2")->currentItem()->text(), "Last Name");
    QVERIFY(d.at<QWidget>("txtStarting")->isVisibleTo(d.designer));
    QCOMPARE(d.at<QLineEdit>("txtStarting")->text(), "Ab;c");
    QTRY_VERIFY(d.at<QWidget>("txtStarting")->hasFocus());
    // The action is triggered directly because saveAs() would also queue a path, for which a
    // refused save has no use.
    d.designer->findChild<QAction*>("mnuSaveAs")->trigger();
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "A selection cannot contain the character \";\". Please remove it.");
    QVERIFY(d.at<QWidget>("txtStarting")->isVisibleTo(d.designer));
    // typeInto() does not press Tab, so here it is the click on "First Name" that takes "Ab" into
    // the design. Coming back to "Last Name" proves that it was kept.
    bw::test::typeInto(d.designer, "txtStarting", "Ab");
    d.select("First Name");
    QCOMPARE(d.at<QListWidget>("List2")->currentItem()->text(), "First Name");
    d.select("Last Name");
    QCOMPARE(d.at<QLineEdit>("txtStarting")->text(), "Ab");
    // "wide" is no number at all, while "1e60" is one but lies beyond the range of a float, about
    // 3.4e38, the type the width is compared as below. Both get the same message, once each.
    for (const char* width : {"wide", "1e60"}) {
        const auto before = d.reg.dialogs.messages().size();
        d.type("txtWidth", width);
        QCOMPARE(d.reg.dialogs.messages().size(), before + 1);
        QCOMPARE(d.reg.dialogs.messages().last().text,
                 "You must enter a valid number for the column width");
    }
    d.add("Days Out");
    d.type("txtGreater", "ten");
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "You must enter a number or leave this selection field blank");
    QTRY_VERIFY(d.at<QWidget>("txtGreater")->hasFocus());
    // Blank is an accepted value for this box, so clearing it lets the next field be added without
    // another refusal.
    bw::test::typeInto(d.designer, "txtGreater", "");
    d.add("Issued");
    // February 2024 has 29 days, so this has the shape of a date but names no day.
    d.type("dcStartDate", "2/30/2024");
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "You must enter a valid date or leave this selection field blank.");
    // The settings are indexed by SpecID, and 1 is "Last Name". The accepted text is there and the
    // two refused widths have left 1.4 as it was.
    QCOMPARE(d.designer->design().settings[1].critStartsWith, "Ab");
    QCOMPARE(d.designer->design().settings[1].width, 1.4f);  // the width stays as it was
}

void TestDesigner::refusedFileLeavesNoPathBehind() {
    Designer d(2);
    d.add("Last Name");
    const QString junk = d.files.filePath("junk.rpt");
    // The kind and the title can be read, but the third line, the output choice, must be a number.
    // Reading fails there, after the title has been taken over.
    QVERIFY(bw::test::writeFileBytes(junk, "people\r\nTitle\r\nnine\r\n"));
    // The added field makes the design unsaved, so Open first asks about saving and then for a
    // file; the two answers serve those two questions.
    d.reg.dialogs.answer(MsgResult::No);  // not saving the current report
    d.reg.dialogs.answerText(junk);
    d.menu("mnuOpen");
    QCOMPARE(d.reg.dialogs.messages().last().title, "Invalid Report File");
    QCOMPARE(d.reg.dialogs.messages().last().text,
             "This does not appear to be a valid report file for this program.");
    // With no path kept, Save cannot write over the file that was refused.
    QCOMPARE(d.designer->reportFilePath(), QString());
    QCOMPARE(d.at<QLineEdit>("txtTitle")->text(), "Title");  // what was read stays
    // Save asks for a name, and cancelling it writes nothing and leaves the
    // design unsaved: closing still asks.
    const int calls = int(d.reg.dialogs.calls.size());
    d.menu("mnuSave");
    QCOMPARE(d.reg.dialogs.calls[calls].kind, "save");
    QCOMPARE(bw::test::readFileBytes(junk), QByteArray("people\r\nTitle\r\nnine\r\n"));
    d.reg.dialogs.answer(MsgResult::No);
    d.designer->close();
    QCOMPARE(d.reg.dialogs.messages().last().title, "Save Current Report");
}

void TestDesigner::designOfAnotherKindSwitchesTheDesigner() {
    // Both designers live to the end of the test: the file lies in the first one's temporary
    // folder, which is deleted with it.
    Designer keys(3);
    keys.add("Opens");
    keys.add("Key Code");
    const QString path = keys.saveAs("keys.rpt");
    Designer people(2);
    // The second designer is untouched, so Open asks only for the file. The kind is the file's
    // first line, and it replaces "people" together with the catalogue that fills List1.
    people.reg.dialogs.answerText(path);
    people.menu("mnuOpen");
    QCOMPARE(people.designer->design().kind, "keys");
    QCOMPARE(people.entries("List2"), QStringList({"Opens", "Key Code"}));
    QVERIFY(people.entries("List1").contains("Times Issued"));
}

void TestDesigner::outputChoiceShowsTheLayoutFrames() {
    Designer d(2);
    // isVisible() is false for anything on a page that is not showing. The page is therefore
    // brought forward first, or the two checks for hidden frames would pass whatever the output
    // choice did.
    d.at<QTabWidget>("Tab1")->setCurrentIndex(1);
    bw::test::click(d.designer, "optOrient(1)");
    bw::test::click(d.designer, "optReportTo(2)");
    QVERIFY(!d.at<QWidget>("fraOrient")->isVisible());
    QVERIFY(!d.at<QWidget>("fraFormat")->isVisible());
    bw::test::click(d.designer, "optReportTo(1)");
    QVERIFY(d.at<QWidget>("fraOrient")->isVisible());
    QCOMPARE(d.designer->design().orientation, PageOrientation::Landscape);  // kept while hidden
}

void TestDesigner::designerNeedsItsCatalogue() {
    MainWindowFixture m;
    QVERIFY(bw::test::writeFileBytes(m.reg.dir() + "rptspec.mdb", "not a catalogue"));
    m.start();
    m.window->findChild<QAction*>("mnuRptCustom(1)")->trigger();
    QVERIFY(!m.window->findChild<ReportDesigner*>());
    // Named for what it is, not taken for a register.
    const QString said = m.reg.dialogs.messageTexts().last();
    QVERIFY2(said.startsWith("The report catalogue") &&
                 said.contains("is not a Brasswick report catalogue") && !said.contains("register"),
             qPrintable(said));
}

// QTEST_MAIN supplies main() with the application object that widgets need. As the test class is
// declared in this .cpp, its moc code is included after it.
QTEST_MAIN(TestDesigner)
#include "tst_Designer.moc"

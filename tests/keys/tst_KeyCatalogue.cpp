/*
 * Drives the key windows as a user would, through buttons, boxes and lists found by object name,
 * and then compares what they show with what the register holds. A test fills a register through
 * its fixture, opens the window on it, acts, and reads back the window, the tables and the
 * recorded messages and beeps. Dialogs run inside the click that raises them, so an answer or a
 * handler has to be set before that click. Each test function builds its own fixture, so no keys
 * carry over from one to the next.
 */
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <cmath>

#include "KeyByFunctionWindow.h"
#include "KeyCatalogue.h"
#include "LimitedLineEdit.h"
#include "MaintainKeysWindow.h"
#include "StandardReports.h"
#include "TextReport.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::click;
using bw::test::typeInto;
using bw::test::WindowRegisterFixture;

namespace {

// A fixture register with one MaintainKeysWindow over it, and short ways to read and press it. The
// window works on reg.session, so reg is declared first: members are destroyed in reverse order,
// and the window goes before the session it refers to.
struct Catalogue {
    WindowRegisterFixture reg;
    std::unique_ptr<MaintainKeysWindow> window;

    // Called once the test has put its keys in, since the window starts on the first key that the
    // load finds.
    void open() {
        reg.session.adoptRegister(Database::open(reg.path()));
        window = std::make_unique<MaintainKeysWindow>(reg.session);
        window->Form_Load();
        window->show();
        // Keyboard focus belongs to the active window, so the tests that compare
        // QApplication::focusWidget() need the window activated before they type.
        QApplication::setActiveWindow(window.get());
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }
    QString code() const { return window->findChild<QLineEdit*>("txtKeyID")->text(); }
    // Reads the list on screen, in its order. A test that needs to know what was stored asks the
    // register instead.
    QStringList functions() const {
        QStringList texts;
        auto* list = window->findChild<QListWidget*>("List1");
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    void click(const QString& button) { bw::test::click(window.get(), button); }
    bool enabled(const QString& name) const {
        return window->findChild<QWidget*>(name)->isEnabled();
    }
    // isHidden() tells whether the control itself was hidden, whatever its parents do, which is
    // how the window swaps its browsing buttons for its entry buttons.
    bool shown(const QString& name) const { return !window->findChild<QWidget*>(name)->isHidden(); }
    // Reads the codes from the register with a fresh snapshot at each call, so that a key merely
    // typed in the window, or one shown there after it was deleted, cannot pass for a stored one.
    QStringList keys() {
        QStringList codes;
        auto rows = reg.db().openSnapshot("SELECT KeyID FROM Keys ORDER BY KeyID");
        for (; !rows->eof(); rows->moveNext())
            codes << rows->text("KeyID");
        return codes;
    }
    // Adds a function through the dialog, typed or pasted.
    void addFunction(const QString& text, bool paste = false) {
        // The handler is set before the button is pressed because the click does not return until
        // the dialog has closed. It captures by value and so keeps its own copy of the text.
        reg.dialogs.onModal([=](QDialog& dialog) {
            auto* box = dialog.findChild<LimitedLineEdit*>("Text1");
            box->setFocus();
            // Pasting brings the whole text in at one stroke, which is how a text over the limit
            // reaches the box and is cut with a message.
            if (paste) {
                QApplication::clipboard()->setText(text);
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            } else {
                QTest::keyClicks(box, text);
            }
            bw::test::click(&dialog, "cmdOk");
        });
        click("cmdAddFunction");
    }
};

// Relative luminance as the web accessibility guidelines define it, from 0 for black to 1 for
// white. Each channel is scaled to 0 to 1 and its sRGB curve undone before weighting; the three
// weights add up to 1, so white gives 0.2126 + 0.7152 + 0.0722 = 1.
double luminance(QRgb pixel) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(pixel)) + 0.7152 * channel(qGreen(pixel)) +
           0.0722 * channel(qBlue(pixel));
}

// The contrast of a field's text against its background, as it is drawn: the
// commonest colour inside its frame against the one furthest from it.
double drawnContrast(QWidget* field) {
    // Grabbing the widget takes in palette, style and disabled state together, which reading the
    // palette would not. The fixed format makes equal colours equal numbers, fit to be counted.
    const QImage image = field->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    // Four pixels are left out on each side so that the frame's colours are not counted. A field
    // of eight pixels or less in either direction leaves nothing to count, and the result is then
    // 1.
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            ++counts[image.pixel(x, y)];
    // Zero has no alpha and an RGB32 pixel is opaque, so zero is not among the counted colours.
    // Its count is 0 and the first colour met replaces it.
    QRgb background = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(background))
            background = it.key();
    // Starting from the background itself gives a field with no text a contrast of 1. The furthest
    // colour is taken because smoothed letters also leave many blends between text and background,
    // which would understate the contrast.
    double text = luminance(background);
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (std::abs(luminance(it.key()) - luminance(background)) >
            std::abs(text - luminance(background)))
            text = luminance(it.key());
    const double lighter = std::max(text, luminance(background));
    const double darker = std::min(text, luminance(background));
    // The ratio runs from 1 for equal colours to 21 for black on white: (1 + 0.05) / (0 + 0.05).
    // The larger luminance has to be on top, whichever of the two the text has.
    return (lighter + 0.05) / (darker + 0.05);
}

}  // namespace

// Qt Test finds these functions as private slots and runs them in the order declared. A slot
// ending in _data fills a table, and the slot of the same name without the ending runs once for
// each row.
class TestKeyCatalogue : public QObject {
    Q_OBJECT
  private slots:
    void emptyCatalogue();
    void theKeyCodeReadsClearlyWhileBrowsing();
    void navigationBeepsAtEitherEnd();
    void findMatchesTheStartOfTheCode_data();
    void findMatchesTheStartOfTheCode();
    void newCodesAreChecked_data();
    void newCodesAreChecked();
    void addAnotherStoresAndStaysInEntry();
    void enterInTheCodeBoxStoresTheKey();
    void keysWithAssignmentsAreNeverDeleted();
    void deletingKeysWithTheirFunctions();
    void functionsAreAddedCopiedAndDeleted();
    void findKeyByFunction();
    void findKeyByFunctionOnAnEmptyCatalogue();
    void mainWindowOpensOneOfEach();
    void holdersOfTheKeyOnDisplayLeadToThem();
    void copiesCutAreCountedAndTheCabinetShown();
    void aMasterKeyOpensEverythingUnderIt();
    void reopensAtTheSizeItWasLeftAt();
    void followsARepairOfTheRegister();
    void aCodeStoredByAnotherCopyMeanwhileIsRefused();
    void descriptionsAreCutBetweenCharacters();
    void theKeyListLeadsFollowsAndFilters();
};

void TestKeyCatalogue::emptyCatalogue() {
    Catalogue c;
    c.open();
    QCOMPARE(c.window->windowTitle(), "Maintain Keys");
    for (const char* control : {"txtKeyID", "List1", "cmdAddFunction", "cmdDeleteFunction"})
        QVERIFY2(!c.enabled(control), control);
    // With no keys these buttons do nothing at all: no message, no question before a delete, and
    // not even the beep that marks an end of a filled catalogue. Find is the one that speaks.
    for (const char* button : {"cmdFirst", "cmdLast", "cmdNext", "cmdPrevious", "cmdDelete"})
        c.click(button);
    QVERIFY(c.reg.dialogs.calls.isEmpty());
    QCOMPARE(c.reg.dialogs.beeps, 0);
    c.click("cmdFind");
    QCOMPARE(c.reg.dialogs.messages().size(), 1);
    QCOMPARE(c.reg.dialogs.messages()[0].title, "No Keys Entered");
    QCOMPARE(c.reg.dialogs.messages()[0].text, "No Keys have been entered to find.");
}

void TestKeyCatalogue::theKeyCodeReadsClearlyWhileBrowsing() {
    Catalogue c;
    c.reg.addKey("K-1", {"Gate"});
    c.open();
    auto* code = c.window->findChild<QLineEdit*>("txtKeyID");
    QCOMPARE(code->text(), "K-1");
    QVERIFY(!code->isEnabled());  // typed only while adding
    // Qt styles commonly grey the text of a disabled box, and this box is disabled while browsing.
    // The measure is therefore taken from the drawn pixels; 4.5 is the accessibility guidelines'
    // minimum for text of normal size.
    const double contrast = drawnContrast(code);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
}

void TestKeyCatalogue::navigationBeepsAtEitherEnd() {
    Catalogue c;
    // Added out of order and in mixed case. The window has to show a-1, B-2, C-3; an order by
    // character code would put a-1 last, as small letters come after capitals.
    c.reg.addKey("B-2", {"Room 2"});
    c.reg.addKey("a-1");
    c.reg.addKey("C-3");
    c.open();
    QCOMPARE(c.code(), "a-1");
    QVERIFY(!c.enabled("txtKeyID"));
    c.click("cmdPrevious");
    QCOMPARE(c.reg.dialogs.beeps, 1);
    QCOMPARE(c.code(), "a-1");
    c.click("cmdNext");
    QCOMPARE(c.code(), "B-2");
    QCOMPARE(c.functions(), QStringList{"Room 2"});
    // Reaching the last key is silent; the Next after it beeps and stays. C-3 has no functions, so
    // the empty list also shows that Room 2 was cleared on leaving B-2.
    c.click("cmdLast");
    c.click("cmdNext");
    QCOMPARE(c.reg.dialogs.beeps, 2);
    QCOMPARE(c.code(), "C-3");
    QCOMPARE(c.functions(), QStringList());
    c.click("cmdFirst");
    QCOMPARE(c.code(), "a-1");
}

// Each row gives the text typed into Find and the code it should lead to among the six keys of the
// test. The typed text need only begin the code, in either case.
void TestKeyCatalogue::findMatchesTheStartOfTheCode_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // empty: "That key was not found."
    QTest::newRow("lower case") << "b"
                                << "B-20";
    QTest::newRow("upper case of a lower-case code") << "A-1"
                                                     << "a-10";
    QTest::newRow("whole code") << "C-3"
                                << "C-3";
    // Every code starts with the empty text, so the first in the window's order is found, and that
    // is the one made of signs.
    QTest::newRow("empty: the first key") << ""
                                          << "%_*";
    QTest::newRow("between two codes") << "B-3"
                                       << "";
    QTest::newRow("after every code") << "ZZZ"
                                      << "";
    QTest::newRow("percent is a percent") << "%"
                                          << "%_*";
    // Taken as an SQL LIKE wildcard, the underscore would stand for any character and match every
    // code. Taken as itself it begins none of them: %_* has it in second place.
    QTest::newRow("underscore is an underscore") << "_"
                                                 << "";
    QTest::newRow("non-ASCII code") << "Ö"
                                    << "Ö-1";
    QTest::newRow("non-ASCII code in the other case") << "ä"
                                                      << "Ä-2";
}

void TestKeyCatalogue::findMatchesTheStartOfTheCode() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    Catalogue c;
    for (const QString key : {"B-20", "a-10", "C-3", "%_*", "Ö-1", "Ä-2"})
        c.reg.addKey(key);
    c.open();
    // The keys in the user's order: "Ä-2" among the A's, "Ö-1" after "C-3".
    QStringList order;
    c.click("cmdFirst");
    // The sixth Next is pressed on the last key and only beeps, so the loop reads each of the six
    // codes once.
    for (int i = 0; i < 6; ++i) {
        order << c.code();
        c.click("cmdNext");
    }
    QCOMPARE(order, QStringList({"%_*", "a-10", "Ä-2", "B-20", "C-3", "Ö-1"}));
    // Last and then Previous leave the window on C-3, which is neither end. A find that fails must
    // stay there, and a jump to the first or last key would be noticed.
    c.click("cmdLast");
    c.click("cmdPrevious");
    c.reg.dialogs.answerText(typed);
    c.click("cmdFind");
    // Calls hold questions and messages together, so the input box is picked out by its kind. The
    // check against end() has to come before the iterator is used.
    const auto asked = std::find_if(c.reg.dialogs.calls.begin(), c.reg.dialogs.calls.end(),
                                    [](const auto& call) { return call.kind == "input"; });
    QVERIFY(asked != c.reg.dialogs.calls.end());
    QCOMPARE(asked->title, "Find Key");
    QCOMPARE(asked->text, "Enter the key code to find:");
    if (shown.isEmpty()) {
        QCOMPARE(c.reg.dialogs.messages().size(), 1);
        QCOMPARE(c.reg.dialogs.messages()[0].title, "No Records Match");
        QCOMPARE(c.reg.dialogs.messages()[0].text, "That key was not found.");
        QCOMPARE(c.code(), "C-3");
        QCOMPARE(c.window->keysRs()->text("KeyID"), "C-3");  // Delete acts on what is seen
    } else {
        QCOMPARE(c.reg.dialogs.messages().size(), 0);
        QCOMPARE(c.code(), shown);
    }
}

// A title is the message expected and a stored code is what the register should hold afterwards;
// either may be empty. The register already has A-1 and É-1, against which the duplicates are
// judged.
void TestKeyCatalogue::newCodesAreChecked_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("title");  // empty: stored
    QTest::addColumn<QString>("stored");
    QTest::newRow("spaces only") << "   " << false << "Missing Data"
                                 << "";
    // Quotes are taken out of a code before it is checked, so two quotes leave nothing and count
    // as missing, and the next row's quoted A-1 becomes the A-1 already there.
    QTest::newRow("quotes only") << "\"\"" << false << "Missing Data"
                                 << "";
    QTest::newRow("duplicate but for quotes") << "\"A-1\"" << false << "Duplicate Key"
                                              << "";
    QTest::newRow("duplicate but for case") << "a-1" << false << "Duplicate Key"
                                            << "";
    // The one row with both a title and a stored code: the cut is reported, yet the save goes
    // through with the first ten of the fifteen letters.
    QTest::newRow("long paste is cut") << "ABCDEFGHIJKLMNO" << true << "Key Code Too Long"
                                       << "ABCDEFGHIJ";
    QTest::newRow("quote removed") << "Q\"7" << false << ""
                                   << "Q7";
    QTest::newRow("wildcards kept") << "%_*" << false << ""
                                    << "%_*";
    QTest::newRow("non-ASCII letters") << "Ä-ÖÜ" << false << ""
                                       << "Ä-ÖÜ";
    QTest::newRow("duplicate but for non-ASCII case") << "é-1" << true << "Duplicate Key"
                                                      << "";
    // A zero-width space before the A and a byte order mark before the 1 look like nothing on
    // screen. Kept, they would make a second key that reads exactly like A-1.
    QTest::newRow("duplicate but for marks that show nothing")
        << QString::fromUtf8("\u200BA-\uFEFF1") << true << "Duplicate Key"
        << "";
    QTest::newRow("typing stops at ten") << "ABCDEFGHIJKL" << false << ""
                                         << "ABCDEFGHIJ";
}

void TestKeyCatalogue::newCodesAreChecked() {
    QFETCH(QString, typed);
    QFETCH(bool, paste);
    QFETCH(QString, title);
    QFETCH(QString, stored);
    Catalogue c;
    c.reg.addKey("A-1");
    c.reg.addKey("É-1");
    c.open();
    c.click("cmdAdd");
    auto* box = c.window->findChild<LimitedLineEdit*>("txtKeyID");
    // setText puts the whole text in at once, past the limit, as a paste does, while keyClicks
    // sends one key at a time and stops being accepted at ten characters.
    if (paste)
        box->setText(typed);
    else
        QTest::keyClicks(box, typed);
    c.click("cmdUpdate");
    if (title.isEmpty()) {
        QCOMPARE(c.reg.dialogs.messageTexts(), QStringList());
    } else {
        QCOMPARE(c.reg.dialogs.messages().size(), 1);
        QCOMPARE(c.reg.dialogs.messages()[0].title, title);
    }
    // A refusal must leave the register with its two keys and the window still in entry, so that
    // the code can be corrected. The rest of the function is for codes that were stored.
    if (stored.isEmpty()) {
        QCOMPARE(c.keys(), QStringList({"A-1", "É-1"}));
        QVERIFY(c.shown("cmdUpdate"));  // still entering
        return;
    }
    // Leaving the box for Update cut a pasted code and said so; the cut code is stored.
    QCOMPARE(c.code(), stored);
    QVERIFY(c.keys().contains(stored));
    QVERIFY(c.shown("cmdFind"));
    // Of the pasted rows only the overlong one gets this far, as the other two are refused as
    // duplicates.
    if (paste)
        QCOMPARE(c.reg.dialogs.messages()[0].text,
                 "The Key Code cannot exceed 10 characters.  Add a function to store more key "
                 "information.");
}

void TestKeyCatalogue::addAnotherStoresAndStaysInEntry() {
    Catalogue c;
    c.reg.addKey("M-1");
    c.reg.addKey("Z-9");
    c.open();
    c.click("cmdAdd");
    QVERIFY(c.enabled("txtKeyID"));
    QCOMPARE(c.code(), QString());
    // The first press of cmdAdd began the entry. During an entry the same button stores the typed
    // code and empties the box for the next one, so three codes are stored without Update being
    // pressed.
    for (const char* key : {"N-1", "N-2", "N-3"}) {
        typeInto(c.window.get(), "txtKeyID", key);
        c.click("cmdAdd");
    }
    QCOMPARE(c.keys(), QStringList({"M-1", "N-1", "N-2", "N-3", "Z-9"}));
    QCOMPARE(c.code(), QString());
    QVERIFY(c.shown("cmdUpdate"));
    QVERIFY(!c.shown("cmdNext"));
    // The box is empty again after N-3, so Cancel has no code to lose; it ends the entry and
    // brings the browsing buttons back.
    c.click("cmdCancel");
    QCOMPARE(c.code(), "Z-9");  // the key current before the entry
    QVERIFY(!c.enabled("txtKeyID"));
    QVERIFY(c.shown("cmdNext"));
    QCOMPARE(c.window->findChild<QPushButton*>("cmdAdd")->text(), "&Add New");
}

void TestKeyCatalogue::enterInTheCodeBoxStoresTheKey() {
    Catalogue c;
    c.open();
    c.click("cmdAdd");
    auto* box = c.window->findChild<QWidget*>("txtKeyID");
    QTest::keyClicks(box, "K-1");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(c.keys(), QStringList{"K-1"});
    QCOMPARE(c.code(), "K-1");
    // After a save by Return the focus goes on to cmdAddFunction, so the key's functions can
    // follow without the mouse. A refused code keeps the focus in the box, as the second half
    // checks.
    QCOMPARE(QApplication::focusWidget(), c.window->findChild<QWidget*>("cmdAddFunction"));
    QVERIFY(c.enabled("cmdAddFunction"));

    c.click("cmdAdd");
    QTest::keyClicks(box, "k-1");
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(c.reg.dialogs.messages().last().title, "Duplicate Key");
    QCOMPARE(QApplication::focusWidget(), box);
}

void TestKeyCatalogue::keysWithAssignmentsAreNeverDeleted() {
    Catalogue c;
    c.reg.addKey("K-1", {"Room 1"});
    c.reg.addKey("K-2");
    // The key came back in February 2020 and the record still blocks the delete: any assignment
    // counts, past or present.
    c.reg.assign(c.reg.addPerson("Able", "Ann"), "K-1", QDate(2020, 1, 1), QDate(2020, 2, 1));
    c.open();
    c.click("cmdDelete");
    QCOMPARE(c.reg.dialogs.messages().size(), 1);
    QCOMPARE(c.reg.dialogs.messages()[0].title, "Cannot Delete Assigned Key");
    QCOMPARE(c.reg.dialogs.messages()[0].text,
             "There are People who have been assigned this key.  It Cannot be deleted.");

    // Another desk issues K-2 while the question is on screen.
    c.click("cmdNext");
    const qint64 bea = c.reg.addPerson("Baker", "Bea");
    // The hook runs while the question is up, after the window has seen that K-2 has no
    // assignments and before Yes takes effect. The refusal therefore depends on a second look at
    // the assignments after the answer.
    c.reg.dialogs.onMessage = [&](const auto& call) {
        if (call.title == "Delete Key")
            c.reg.assign(bea, "K-2", QDate(2024, 1, 1));
    };
    c.reg.dialogs.answer(MsgResult::Yes);
    c.click("cmdDelete");
    QCOMPARE(c.reg.dialogs.messages().last().title, "Cannot Delete Assigned Key");
    QCOMPARE(c.keys(), QStringList({"K-1", "K-2"}));
    // The function of K-1 is still there, so a refused delete has not removed a part of the key.
    QCOMPARE(c.reg.scalar("SELECT count(*) FROM Functions").toInt(), 1);
}

void TestKeyCatalogue::deletingKeysWithTheirFunctions() {
    Catalogue c;
    c.reg.addKey("K-1", {"Room 1", "Hall"});
    c.reg.addKey("K-2", {"Room 2"});
    c.reg.addKey("K-3");
    c.open();
    c.click("cmdNext");
    // No must leave all three keys in place, and the window on K-2, since the next click deletes
    // that same key.
    c.reg.dialogs.answer(MsgResult::No);
    c.click("cmdDelete");
    QCOMPARE(c.keys().size(), 3);
    const auto ask = c.reg.dialogs.messages()[0];
    QCOMPARE(ask.title, "Delete Key");
    QCOMPARE(ask.text, "Are you sure that you want to delete this key?");
    QCOMPARE(ask.icon, MsgIcon::Question);
    c.reg.dialogs.answer(MsgResult::Yes);
    c.click("cmdDelete");
    QCOMPARE(c.keys(), QStringList({"K-1", "K-3"}));
    QCOMPARE(c.code(), "K-3");  // the next key
    // Deleting K-2 took its Room 2 along, while both functions of K-1 stay in the order they were
    // added.
    QCOMPARE(c.reg.joined("SELECT FunctDesc FROM Functions ORDER BY FunctID"), "Room 1,Hall");
    c.reg.dialogs.answer(MsgResult::Yes);
    c.click("cmdDelete");
    QCOMPARE(c.code(), "K-1");  // past the end: the new last key
    c.reg.dialogs.answer(MsgResult::Yes);
    c.click("cmdDelete");
    // With the last key gone the window falls back to its empty state: no code, no functions in
    // the register, and the function controls disabled as in a catalogue that never had a key.
    QCOMPARE(c.keys(), QStringList());
    QCOMPARE(c.reg.scalar("SELECT count(*) FROM Functions").toInt(), 0);
    QCOMPARE(c.code(), QString());
    QVERIFY(!c.enabled("List1"));
    QVERIFY(!c.enabled("cmdAddFunction"));
}

void TestKeyCatalogue::functionsAreAddedCopiedAndDeleted() {
    Catalogue c;
    c.reg.addKey("K-1");
    c.open();
    // Quotes, markup, an ampersand and a percent sign each mean something to SQL, rich text or
    // menus. The text has to come back unchanged from the list and later from the clipboard.
    const QString quoted = "Store \"B\" <i>& yard</i> 100%";
    c.addFunction(quoted);
    c.addFunction("Main entrance");
    QCOMPARE(c.functions(), QStringList({quoted, "Main entrance"}));
    QCOMPARE(c.reg.joined("SELECT FunctID FROM Functions ORDER BY FunctID"), "1,2");
    c.addFunction("");  // nothing written, the counter unchanged
    QCOMPARE(c.reg.scalar("SELECT NextFunctID FROM Settings").toInt(), 3);

    // Eighty letters are cut to 75 with a message. The row is number 3 because the empty
    // description before it used up no number.
    c.addFunction(QString(80, 'x'), true);
    QCOMPARE(c.reg.dialogs.messages().last().title, "Function Description Too Long");
    QCOMPARE(c.reg.scalar("SELECT length(FunctDesc) FROM Functions WHERE FunctID = 3").toInt(), 75);

    auto* list = c.window->findChild<QListWidget*>("List1");
    list->clearSelection();
    c.click("cmdDeleteFunction");
    QCOMPARE(c.reg.dialogs.messages().last().title, "Must Select Function");
    QCOMPARE(c.reg.dialogs.messages().last().text,
             "You must click with the mouse to select a function to delete.");

    // Copy takes the current row, so it is set first; row 0 is the description with the quotes and
    // markup.
    list->setCurrentRow(0);
    list->setFocus();
    QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), quoted);

    c.reg.dialogs.answer(MsgResult::Yes);
    c.click("cmdDeleteFunction");
    QCOMPARE(c.reg.dialogs.messages().last().title, "Delete Function");
    QCOMPARE(c.functions(), QStringList({"Main entrance", QString(75, 'x')}));
    QCOMPARE(c.reg.scalar("SELECT count(*) FROM Functions").toInt(), 2);

    // A key deleted by another copy gets no function.
    c.reg.db().execute("DELETE FROM Functions");
    c.reg.db().execute("DELETE FROM Keys");
    c.click("cmdAddFunction");
    QCOMPARE(c.reg.dialogs.messages().last().text,
             "The key K-1 has been deleted by another user of the register.");
    QCOMPARE(c.code(), QString());
    QVERIFY(!c.enabled("cmdAddFunction"));
    QCOMPARE(c.reg.scalar("SELECT count(*) FROM Functions").toInt(), 0);
}

void TestKeyCatalogue::findKeyByFunction() {
    WindowRegisterFixture reg;
    // Main entrance belongs to three keys and is listed once, while main entrance with a small m
    // is a description of its own. The keys are added out of order so that the sorting of both
    // lists is seen.
    reg.addKey("K-3", {"Main entrance", "Boiler room"});
    reg.addKey("K-1", {"Main entrance", "main entrance", "Say \"cheese\""});
    reg.addKey("K-2", {"Boiler room", "Main entrance"});
    reg.addKey("K-4", {"Kitchen", "École annexe", "Zone B"});
    reg.session.adoptRegister(Database::open(reg.path()));
    KeyByFunctionWindow window(reg.session);
    window.Form_Load();
    window.show();
    auto* functions = window.findChild<QListWidget*>("List1");
    auto* keys = window.findChild<QListWidget*>("List2");
    auto texts = [](QListWidget* list) {
        QStringList all;
        for (int i = 0; i < list->count(); ++i)
            all << list->item(i)->text();
        return all;
    };
    QCOMPARE(texts(functions),
             QStringList({"Boiler room", "École annexe", "Kitchen", "Main entrance",
                          "main entrance", "Say \"cheese\"", "Zone B"}));
    // Row 3 is Main entrance, and its three keys come out by code although K-3 was added first.
    // Row 5, with quotes in its text, must be looked up as it stands and leads to K-1 alone.
    functions->setCurrentRow(3);
    QCOMPARE(texts(keys), QStringList({"K-1", "K-2", "K-3"}));
    functions->setCurrentRow(5);
    QCOMPARE(texts(keys), QStringList{"K-1"});

    // Search steps through the matches and wraps to the top.
    functions->clearSelection();
    // The word main fits rows 3 and 4, letter case aside. Three searches therefore select row 3,
    // row 4 and then row 3 again.
    const QStringList expected{"Main entrance", "main entrance", "Main entrance"};
    for (const QString& next : expected) {
        reg.dialogs.answerText("main");
        click(&window, "cmdSearch");
        QCOMPARE(functions->selectedItems().first()->text(), next);
    }
    reg.dialogs.answerText("attic");
    click(&window, "cmdSearch");
    QCOMPARE(reg.dialogs.messages().last().title, "Not Found");
    QCOMPARE(reg.dialogs.messages().last().text, "No matching function found");
    // The list and its selections raise no dialog, so the first call on record is the input box of
    // the first search.
    QCOMPARE(reg.dialogs.calls[0].text, "Enter the function to search for:");
}

void TestKeyCatalogue::findKeyByFunctionOnAnEmptyCatalogue() {
    WindowRegisterFixture reg;
    reg.session.adoptRegister(Database::open(reg.path()));
    KeyByFunctionWindow window(reg.session);
    window.Form_Load();
    QCOMPARE(reg.dialogs.messages().size(), 1);
    QCOMPARE(reg.dialogs.messages()[0].title, "No Functions Found");
    QCOMPARE(reg.dialogs.messages()[0].text,
             "There are no key functions defined in the database yet.");
    click(&window, "cmdSearch");
    QCOMPARE(reg.dialogs.messages().last().title, "Not Found");

    // A single description is searched too.
    reg.addKey("K-1", {"Attic"});
    // Loading again reads the functions afresh, so the window can be used once the register has
    // some.
    window.Form_Load();
    // The text may stand inside a description: tic is found in Attic. The selection made by the
    // search also fills List2, which is why the key can be read there with no further click.
    reg.dialogs.answerText("tic");
    click(&window, "cmdSearch");
    QCOMPARE(window.findChild<QListWidget*>("List2")->item(0)->text(), "K-1");
}

void TestKeyCatalogue::mainWindowOpensOneOfEach() {
    bw::test::MainWindowFixture m;
    m.reg.addKey("K-1");
    m.start();
    m.window->show();
    auto* menu = m.window->findChild<QAction*>("mnuMaintKeys");
    QVERIFY(menu->isEnabled());
    // The second trigger must bring back the window already open and not build another.
    menu->trigger();
    menu->trigger();
    QCOMPARE(m.window->findChildren<MaintainKeysWindow*>().size(), 1);
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    QVERIFY(keys->isVisible());
    // There is a key but no function, so the window reports that none were found and opens
    // nevertheless.
    m.window->findChild<QAction*>("mnuKeybyFunction")->trigger();
    QCOMPARE(m.reg.dialogs.messages().last().title, "No Functions Found");
    auto* finder = m.window->findChild<KeyByFunctionWindow*>();
    QVERIFY(finder && finder->isVisible());
    // Closing the main window takes the open key window with it.
    m.window->close();
    QVERIFY(!keys->isVisible());
}

void TestKeyCatalogue::holdersOfTheKeyOnDisplayLeadToThem() {
    bw::test::MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    const qint64 zed = m.reg.addPerson("Zulu", "Zed");
    const qint64 bo = m.reg.addPerson("Baker", "Bo");
    m.reg.addKey("K-1");
    m.reg.addKey("K-2");
    // Assigned in the order Zulu, Able, Baker, while the list should run by name. Baker has two
    // records for K-1, and the one with a return date is left out; the lost one still counts as
    // held because it never came back.
    m.reg.assign(zed, "K-1", QDate(2024, 3, 1));
    m.reg.assign(ann, "K-1", QVariant());
    m.reg.assign(bo, "K-1", QDate(2024, 1, 5), QDate(2024, 2, 1));  // returned
    const qint64 lost = m.reg.assign(bo, "K-1", QDate(2024, 4, 2));
    m.reg.db().execute(
        "INSERT INTO LostKeys (PeopKeysID, Kind, LostDate) VALUES (?, 'Stolen', "
        "'2024-05-01')",
        {lost});
    m.start();
    m.window->findChild<QAction*>("mnuMaintKeys")->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    // Everyone who holds it now, in name order, with the day it went out.
    QCOMPARE(bw::test::listTexts(keys, "lstHolders"),
             (QStringList{"Able, Ann  (no issue date)",
                          "Baker, Bo  (issued 4/2/2024; marked lost or stolen)",
                          "Zulu, Zed  (issued 3/1/2024)"}));
    QCOMPARE(keys->findChild<QWidget*>("lstHolders")->accessibleName(), "Held Now By");
    // A holder picked is shown in the main window.
    auto* holders = keys->findChild<QListWidget*>("lstHolders");
    // Row 2 is Zulu, Zed, the last of the three names. Return on a row stands for picking it.
    holders->setCurrentRow(2);
    QTest::keyClick(holders, Qt::Key_Return);
    QCOMPARE(m.get<QLineEdit>("txtLastName")->text(), "Zulu");
    bw::test::click(keys, "cmdNext");
    QCOMPARE(bw::test::listTexts(keys, "lstHolders"), QStringList{"No one holds this key now."});
    // The list now holds one line saying that no one has the key. Return on it has no person to
    // lead to, so the main window keeps Zulu and no message appears.
    QTest::keyClick(holders, Qt::Key_Return);
    QCOMPARE(m.get<QLineEdit>("txtLastName")->text(), "Zulu");
    QVERIFY(m.reg.dialogs.calls.isEmpty());
    keys->close();
}

void TestKeyCatalogue::copiesCutAreCountedAndTheCabinetShown() {
    bw::test::MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.reg.addKey("K-1");
    m.reg.addKey("K-2");
    // Ann has three records for K-1: two still out, one of these lost, and one returned. The
    // cabinet line is therefore reckoned from two out.
    m.reg.assign(ann, "K-1", QDate(2024, 3, 1));
    m.reg.assign(ann, "K-1", QDate(2024, 1, 5), QDate(2024, 2, 1));  // back
    const qint64 lost = m.reg.assign(ann, "K-1", QDate(2024, 4, 2));
    m.reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Lost')", {lost});
    m.start();
    m.window->findChild<QAction*>("mnuMaintKeys")->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    auto* box = keys->findChild<QLineEdit*>("txtCopies");
    const auto cabinet = [&] { return keys->findChild<QLabel*>("lblCabinet")->text(); };
    // Selecting everything first makes the new text replace the old. Typing an empty text would
    // send no key at all and leave the old number, so Delete clears the box instead. Return stores
    // the count.
    const auto type = [&](const QString& text) {
        box->selectAll();
        if (text.isEmpty())
            QTest::keyClick(box, Qt::Key_Delete);
        else
            QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    };
    const QString counted = "SELECT KeyID || ' ' || Copies FROM KeyCopies ORDER BY KeyID";
    QCOMPARE(box->text(), "");
    QCOMPARE(box->accessibleName(), "Copies Cut");
    QCOMPARE(cabinet(), "");

    type("4");
    QCOMPARE(m.reg.joined(counted), "K-1 4");
    // Four were cut and two are out, which leaves two in the cabinet. A lost copy is counted among
    // those out, and named, so it is not taken off twice.
    QCOMPARE(cabinet(), "2 out (1 of them lost or stolen), 2 in the cabinet");
    // With one cut and two out the difference would be minus one; the line states the excess in
    // words and gives no negative number for the cabinet.
    type("1");
    QCOMPARE(cabinet(), "2 out: 1 more than were cut");
    // Nothing that is not a count is stored.
    for (const char* wrong : {"-1", "10000", "three"}) {
        type(wrong);
        QCOMPARE(m.reg.dialogs.messageTexts().last(),
                 "Give the number of copies of K-1 that were cut, from 0 to 9999, or leave the "
                 "box empty when they are not counted.");
        QCOMPARE(box->text(), "1");
    }
    QCOMPARE(m.reg.joined(counted), "K-1 1");
    // An emptied box means not counted, which differs from a count of 0: the row is deleted and
    // the cabinet line goes blank.
    type("");
    QCOMPARE(m.reg.joined(counted), "");
    QCOMPARE(cabinet(), "");
    // Three entries for the counts 4, 1 and empty. The three refused texts left no trace in the
    // history.
    QCOMPARE(m.reg.joined("SELECT Action FROM History WHERE Subject = 'copy count' ORDER BY "
                          "HistoryID"),
             "set,changed,deleted");

    // A key deleted goes with its count.
    click(keys, "cmdNext");
    type("3");
    QCOMPARE(cabinet(), "0 out, 3 in the cabinet");
    m.reg.dialogs.answer(MsgResult::Yes);
    click(keys, "cmdDelete");
    QCOMPARE(m.reg.joined(counted), "");
    // A count typed and the window closed at once is kept.
    QCOMPARE(keys->findChild<QLineEdit*>("txtKeyID")->text(), "K-1");
    box->selectAll();
    // No Return follows the 5, so the number is still only in the box when the window closes.
    // Closing has to store it.
    QTest::keyClicks(box, "5");
    keys->close();
    QCOMPARE(m.reg.joined(counted), "K-1 5");
}

void TestKeyCatalogue::aMasterKeyOpensEverythingUnderIt() {
    bw::test::MainWindowFixture m;
    m.reg.addKey("A-1", {"Room 1"});
    m.reg.addKey("A-2", {"Room 2", "Store"});
    m.reg.addKey("B-1", {"Store"});
    m.reg.addKey("GM");
    m.reg.addKey("M-1");
    m.reg.addKey("M-2", {"Plant room"});
    m.start();
    m.window->findChild<QAction*>("mnuMaintKeys")->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    const auto show = [&](const QString& code) {
        m.reg.dialogs.answerText(code);
        click(keys, "cmdFind");
    };
    // Puts the typed key directly under the key on display, so show() must have brought the right
    // master up first.
    const auto master = [&](const QString& code) {
        m.reg.dialogs.answerText(code);
        click(keys, "cmdAddMastered");
    };
    const auto mastered = [&] { return bw::test::listTexts(keys, "lstMastered"); };
    // Three levels: the grand master over two masters over the rooms.
    show("GM");
    master("M-2");
    master("m-1");  // as the register spells it
    QCOMPARE(mastered(), (QStringList{"M-1", "M-2"}));
    QCOMPARE(keys->findChild<QWidget*>("lstMastered")->accessibleName(),
             "Opens Everything That These Open");
    show("M-1");
    master("A-1");
    show("M-2");
    master("A-2");
    QVERIFY(m.reg.dialogs.messageTexts().isEmpty());

    // A key unknown, the key itself, and a loop at any depth are refused.
    const QString loops = "SELECT MasterKeyID || '>' || KeyID FROM MasterKeys ORDER BY 1";
    const QString before = m.reg.joined(loops);
    // GM opens M-2 and M-2 opens A-2, so GM is two steps above the key on display. A check of
    // direct links alone would let GM be added here and close the loop.
    show("A-2");
    for (const auto& [typed, message] :
         {std::pair{"ZZ-9", "There is no key ZZ-9."},
          {"a-2", "a-2 is the key on display: give another key it opens everything of."},
          {"GM",
           "GM already opens everything A-2 opens, so A-2 cannot also open everything GM "
           "opens: the keys would master each other in a loop."}}) {
        master(typed);
        QCOMPARE(m.reg.dialogs.messageTexts().last(), message);
    }
    QCOMPARE(m.reg.joined(loops), before);
    QCOMPARE(before, "GM>M-1,GM>M-2,M-1>A-1,M-2>A-2");

    // Find Key by Function names the masters that open it, after the keys.
    m.window->findChild<QAction*>("mnuKeybyFunction")->trigger();
    auto* find = m.window->findChild<KeyByFunctionWindow*>();
    auto* functions = find->findChild<QListWidget*>("List1");
    // A-2 and B-1 have Store themselves. M-2 opens it through A-2, and GM through M-2; M-1 has
    // only A-1 under it and is not named.
    functions->setCurrentRow(bw::test::listTexts(find, "List1").indexOf("Store"));
    QCOMPARE(bw::test::listTexts(find, "List2"),
             (QStringList{"A-2", "B-1", "GM  (master key)", "M-2  (master key)"}));
    find->close();

    // The report on the grand master says what it opens through whom.
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    TextReportWriter writer(text);
    // The code is given in small letters and reported as GM. Each line names the key that has the
    // function itself, so Room 1 is through A-1 and not through M-1, the master between them.
    RunKeyReport(m.reg.db(), m.reg.session.dates(), "gm", writer, QDate::currentDate());
    QCOMPARE(QString::fromUtf8(text.data()),
             "GM Opens as a Master Key:\r\n   Plant room  (through M-2)\r\n   Room 1  (through "
             "A-1)\r\n   Room 2  (through A-2)\r\n   Store  (through A-2)\r\n\r\n");

    // A key removed from the list opens no more through it.
    show("GM");
    // Row 1 is M-2, as the list runs M-1, M-2.
    keys->findChild<QListWidget*>("lstMastered")->setCurrentRow(1);
    click(keys, "cmdRemoveMastered");
    QCOMPARE(mastered(), QStringList{"M-1"});
    QStringList under = KeysUnderMaster(m.reg.db(), "GM");
    // Sorted here so that the comparison does not depend on the order in which the keys are
    // gathered. The result goes down all levels and leaves out GM itself; A-2 is gone too, since
    // GM reached it only through M-2.
    under.sort();
    QCOMPARE(under, (QStringList{"A-1", "M-1"}));
    keys->close();
}

void TestKeyCatalogue::reopensAtTheSizeItWasLeftAt() {
    // The size outlives the program in the settings, so one left by an earlier run is removed
    // before the first opening is measured. It is removed again at the end for later runs.
    QSettings().remove("windows/frmMaintKeys");
    bw::test::MainWindowFixture m;
    m.reg.addKey("K-1");
    m.start();
    auto* menu = m.window->findChild<QAction*>("mnuMaintKeys");
    menu->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    const QSize first = keys->size();
    // The lists take the room a larger window gives.
    const int functionsHeight = keys->findChild<QWidget*>("List1")->height();
    keys->resize(first + QSize(200, 240));
    // The new size reaches the lists through the layout, which needs its events handled before
    // their heights can be compared.
    QApplication::processEvents();
    QVERIFY(keys->findChild<QWidget*>("List1")->height() > functionsHeight);
    keys->close();
    // A closed window is deleted a little later, from the event loop. Without this wait findChild
    // could return the old window, and the size compared would not be a restored one.
    QTRY_VERIFY(!m.window->findChild<MaintainKeysWindow*>());
    menu->trigger();
    keys = m.window->findChild<MaintainKeysWindow*>();
    QCOMPARE(keys->size(), first + QSize(200, 240));
    keys->close();
    QSettings().remove("windows/frmMaintKeys");
}

void TestKeyCatalogue::followsARepairOfTheRegister() {
    SKIP_ON_SERVER("repair of a damaged file");
    Catalogue c;
    // Each description starts with a mark that can be looked for in the file, and the 3000 letters
    // after it make it fill much of the space around it.
    for (int i = 1; i <= 4; ++i)
        c.reg.addKey(QString("K-%1").arg(i), {QString("MARK-%1 ").arg(i) + QString(3000, 'x')});
    c.reg.closeDb();
    c.reg.session.setDataDirectory(c.reg.dir());
    c.open();
    c.click("cmdNext");
    QVERIFY(bw::test::damagePageHolding(c.reg.path(), "MARK-4"));
    // The window is on K-2 and has not read K-4. Asking for its description inside Guarded makes
    // the session itself run into the damage, while the window stays open.
    c.reg.session.Guarded([&] {
        c.reg.session.database()->scalar("SELECT FunctDesc FROM Functions WHERE KeyID = 'K-4'");
    });
    // The window must hold its place on K-2 while the register under it is replaced, and then go
    // on to K-3 with its function, without a message to the user.
    QCOMPARE(c.code(), "K-2");
    c.click("cmdNext");
    QVERIFY2(c.reg.dialogs.calls.isEmpty(), qPrintable(c.reg.dialogs.messageTexts().join('\n')));
    QCOMPARE(c.code(), "K-3");
    QCOMPARE(c.functions().size(), 1);
}

void TestKeyCatalogue::aCodeStoredByAnotherCopyMeanwhileIsRefused() {
    Catalogue c;
    c.reg.addKey("K-1");
    c.reg.closeDb();
    c.open();
    c.click("cmdAdd");
    auto* code = c.window->findChild<QLineEdit*>("txtKeyID");
    code->setFocus();
    QApplication::clipboard()->setText("ä9");
    QTest::keyClick(code, Qt::Key_V, Qt::ControlModifier);
    // Another copy holds the register as the key is saved, and stores "Ä9"
    // before the save gets its turn.
    auto other = std::make_unique<bw::test::SecondCopy>(c.reg.path(), "write");
    QVERIFY(other->started());
    // The pause is called between tries while the register is held. The first call lets go of the
    // other copy and stores Ä9, and the next try gets through. Later calls return at once;
    // otherwise the insert would be run a second time.
    c.reg.session.setRetryPause([&](int) {
        if (!other)
            return;
        other.reset();
        c.reg.db().execute("INSERT INTO Keys (KeyID) VALUES ('Ä9')");
    });
    c.click("cmdUpdate");
    // The pasted ä9 and the stored Ä9 are one key, letter case aside. The refusal shows that
    // duplicates are looked for once the save has the register, not only before it.
    QCOMPARE(c.reg.dialogs.messages().last().title, "Duplicate Key");
    QCOMPARE(c.keys(), QStringList({"K-1", "Ä9"}));
}

void TestKeyCatalogue::descriptionsAreCutBetweenCharacters() {
    Catalogue c;
    c.reg.addKey("K-1");
    c.reg.closeDb();
    c.open();
    // 74 letters and an accented e written as e and a combining accent: the
    // accent would be the 76th character, so the letter goes with it.
    c.addFunction(QString(74, 'a') + "e\u0301", true);
    // 74 letters and an emoji: 75 characters, kept whole.
    c.addFunction(QString(74, 'b') + "\U0001F511", true);
    // A pasted tab and line break become blanks, and the user is told.
    c.addFunction("Store\tnorth\nyard", true);
    auto rows = c.reg.db().openSnapshot("SELECT FunctDesc FROM Functions ORDER BY FunctID");
    QStringList stored;
    for (; !rows->eof(); rows->moveNext())
        stored << rows->text("FunctDesc");
    QCOMPARE(stored,
             QStringList({QString(74, 'a'), QString(74, 'b') + "\U0001F511", "Store north yard"}));
}

void TestKeyCatalogue::theKeyListLeadsFollowsAndFilters() {
    Catalogue c;
    const qint64 ann = c.reg.addPerson("Able", "Ann");
    c.reg.addKey("A-1", {"Main entrance", "Yard 10%"});
    c.reg.addKey("B-2", {"Boiler room"});
    c.reg.addKey("C-3");
    c.reg.addKey("Ü-4", {"Élysée Büro"});
    // The assignment and the copy count are written under a-1 while the key is A-1, and both have
    // to find it.
    c.reg.assign(ann, "a-1", QDate(2024, 1, 5));
    c.reg.assign(ann, "A-1", QDate(2024, 1, 5), QDate(2024, 2, 1));
    c.reg.db().execute("INSERT INTO KeyCopies VALUES ('a-1', 3)");
    c.open();
    auto* list = c.window->findChild<QTableView*>("lstKeys");
    QVERIFY(list && list->isVisible());
    // The four columns are the code, the functions joined by semicolons, the copies out and the
    // copies in the cabinet. For A-1 three were cut and one is out, as the other came back, which
    // gives 1 and 2.
    const auto row = [&](int at) {
        QStringList cells;
        for (int column = 0; column < 4; ++column)
            cells << list->model()->index(at, column).data().toString();
        return cells;
    };
    QCOMPARE(list->model()->rowCount(), 4);
    // A code written in another case is the same key; only keys with their
    // copies counted say what is in the cabinet.
    QCOMPARE(row(0), QStringList({"A-1", "Main entrance; Yard 10%", "1", "2"}));
    QCOMPARE(row(1), QStringList({"B-2", "Boiler room", "0", ""}));
    QCOMPARE(list->currentIndex().row(), 0);

    // Down in the list shows the key; Last moves the list.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(c.code(), "B-2");
    c.click("cmdLast");
    QCOMPARE(list->currentIndex().row(), 3);

    // The filter finds codes and functions, letter case aside, and takes
    // % for itself.
    auto* filter = c.window->findChild<QLineEdit*>("txtKeyFilter");
    const auto filtered = [&](const QString& text) {
        filter->clear();
        // As typed, non-Latin letters too.
        filter->insert(text);
        QStringList codes;
        for (int at = 0; at < list->model()->rowCount(); ++at)
            codes << row(at).first();
        return codes;
    };
    QCOMPARE(filtered("BOILER"), QStringList{"B-2"});
    QCOMPARE(filtered("c-"), QStringList{"C-3"});
    QCOMPARE(filtered("10%"), QStringList{"A-1"});
    QCOMPARE(filtered("0%"), QStringList{"A-1"});
    QCOMPARE(filtered("x%y"), QStringList{});
    QCOMPARE(filtered("entrance"), QStringList{"A-1"});
    // Letter case aside in every alphabet.
    QCOMPARE(filtered("ÉLYSÉE"), QStringList{"Ü-4"});
    QCOMPARE(filtered("ü-"), QStringList{"Ü-4"});
    // Nothing typed runs from a code into what the key opens.
    QCOMPARE(filtered("1main"), QStringList{});
    filtered("entrance");
    // An item view receives its mouse events in the viewport, and visualRect gives coordinates for
    // that. The window is still on Ü-4, and row 0 of the filtered list is A-1: the row has to be
    // turned into its key, not into a place among all the keys.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(0, 0)).center());
    QCOMPARE(c.code(), "A-1");
    filter->clear();
    QCOMPARE(list->model()->rowCount(), 4);
    QCOMPARE(list->currentIndex().row(), 0);

    // While a new key is typed the list does not move away from it.
    c.click("cmdAdd");
    // Down would move the current row. It beeps instead, and the row goes back to 0, so the list
    // does not point at one key while another is being typed.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(c.reg.dialogs.beeps, 1);
    QVERIFY(c.shown("cmdUpdate"));
    QCOMPARE(list->currentIndex().row(), 0);
    // A repair meanwhile reopens the keys under the list: a row picked is
    // still refused, and once the new key is given up the list shows the
    // keys as reopened.
    emit c.reg.session.replaced();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(2, 0)).center());
    QCOMPARE(c.reg.dialogs.beeps, 2);
    QCOMPARE(list->currentIndex().row(), 0);
    QVERIFY(c.shown("cmdUpdate"));
    c.click("cmdCancel");
    // The row is looked up through the list's own current index and compared with the code box, so
    // list and window must agree after the reopening, whichever key they are on.
    QCOMPARE(row(list->currentIndex().row()).first(), c.code());
    // A key added joins the list.
    c.click("cmdAdd");
    typeInto(c.window.get(), "txtKeyID", "D-4");
    c.click("cmdUpdate");
    QCOMPARE(list->model()->rowCount(), 5);
    QCOMPARE(row(list->currentIndex().row()).first(), "D-4");
}

// QTEST_MAIN provides main() with a QApplication, which widgets need. The moc file is included
// below because the class with Q_OBJECT is defined in this source file, and its generated code has
// to see that definition.
QTEST_MAIN(TestKeyCatalogue)
#include "tst_KeyCatalogue.moc"

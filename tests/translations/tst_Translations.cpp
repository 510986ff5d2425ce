/*
 * Checks the translations both as files and as shown on screen. The helpers in the unnamed
 * namespace each return a list of problems or a text, empty when nothing is wrong, and the test
 * slots gather these so that one failure can name many faults at once. One slot reads the .ts
 * files as XML; the others put a language into the running process, open windows or reports
 * through the test fixtures, and compare what is shown with what the translator gives. The last
 * slot runs the command line tool as a process of its own. An installed language is shared by the
 * whole process, so the slots that install one remove it through a scope guard, and the English
 * checks count on finding none in place.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "AppWindows.h"
#include "DesignerDriver.h"
#include "HistoryReport.h"
#include "OverdueReport.h"
#include "ReportFixture.h"
#include "ReportOutputWindow.h"
#include "Translations.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::MainWindowFixture;

namespace {

// Gives the test rows of the language-driven slots. Each entry is used both as the row name and in
// the file name, so "de" needs a file brasswick_de.ts.
const QStringList kLanguages{"de", "fr", "es", "nl"};

QString tsFile(const QString& language) {
    return QString(BRASSWICK_SOURCE_DIR) + "/translations/brasswick_" + language + ".ts";
}

// The set of placeholders in a text, sorted and without repeats, so that a translation may change
// their order or use one twice: "%2 of %1, %1" gives "%1", "%2". With numerus set, %n is left out,
// because a plural form may spell the number out, as "one key" does, and still be right.
QStringList placeholders(const QString& text, bool numerus) {
    QStringList found;
    static const QRegularExpression marker("%(\\d+|n)");
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        if (!(numerus && match.captured(1) == "n"))
            found << match.captured(0);
    found.sort();
    found.removeDuplicates();
    return found;
}

// Access keys: "&" before a letter; "&&" is a plain ampersand.
int accessKeys(QString text) {
    // The pairs have to go before the count, or each would add two: "Save && &Close" becomes "Save
    // &Close" and counts 1. The text is taken by value, so the caller's stays whole.
    text.remove("&&");
    return int(text.count('&'));
}

// What is wrong with a translation file: an entry missing or unfinished, a
// placeholder lost, an access key lost or doubled.
QStringList problemsIn(const QString& path) {
    // Walks the file once, carrying the context, the plural flag and the source text forward until
    // the translation element that they belong to. This relies on the order within a .ts file:
    // name before its messages, source before translation.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {"cannot read " + path};
    QStringList problems;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    bool numerus = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"name") {
            context = xml.readElementText();
        } else if (xml.name() == u"message") {
            // Set again at every message, so a plural entry does not leave its flag on the plain
            // one after it.
            numerus = xml.attributes().value("numerus") == u"yes";
        } else if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const QString where = context + ": " + source;
            // A finished entry has no type attribute, so whatever value stands here is reported as
            // the reason. It is read before the text below, because reading on moves the reader
            // past this element and its attributes.
            if (!xml.attributes().value("type").isEmpty())
                problems << xml.attributes().value("type").toString() + ": " + where;
            QStringList forms;
            // A plural entry holds one child element for each plural form of the language, and
            // each form is checked by itself. A plain entry becomes a list of one, so both go
            // through the same loop.
            if (numerus) {
                while (xml.readNextStartElement())
                    forms << xml.readElementText();
            } else {
                forms << xml.readElementText();
            }
            for (const QString& form : forms) {
                // A form is reported for the first of these faults only. The access key counts
                // just where the source has exactly one; a source without a key asks nothing of
                // its translation.
                if (form.isEmpty())
                    problems << "empty: " + where;
                else if (placeholders(form, numerus) != placeholders(source, numerus))
                    problems << "placeholders differ: " + where + " -> " + form;
                else if (accessKeys(source) == 1 && accessKeys(form) != 1)
                    problems << "access key: " + where + " -> " + form;
            }
        }
    }
    // The loop also ends at malformed XML, since atEnd() is true after an error. Without this
    // check a file cut short would pass on the entries read before the break.
    if (xml.hasError())
        problems << path + ": " + xml.errorString();
    return problems;
}

// The text of a menu or a menu item of the main window.
QString menuText(MainWindowFixture& m, const QString& name) {
    // Menus are looked up first, then actions. The name must belong to one of the two, because the
    // action found is used without a check.
    if (auto* menu = m.window->findChild<QMenu*>(name))
        return menu->title();
    return m.window->findChild<QAction*>(name)->text();
}

// Controls whose text is wider than the room they were given (a label made to
// give way, with its whole text in its tooltip, aside), headings of grids
// narrower than their text, hints cut in boxes, lists that must be scrolled
// across, and captions that run into the one beside them.
QStringList cutOffTexts(QWidget* window) {
    // The window must be on show already: hidden controls are passed over, and sizes count only
    // once the layout has run.
    QStringList cut;
    QList<QLabel*> labels;
    for (QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->isVisible())
            continue;
        QString text;
        if (auto* label = qobject_cast<QLabel*>(control)) {
            text = label->text();
            if (label->toolTip() == text)
                continue;
            // A caption wrapped onto lines of its own ends within its width.
            if (!text.isEmpty() && !label->wordWrap())
                labels << label;
            if (label->wordWrap()) {
                // Wrapped text gives way in width, so a lack of room shows in the height instead:
                // the label must be as high as its text needs at the present width. The width
                // check further down is skipped for it.
                if (!text.isEmpty() && label->height() < label->heightForWidth(label->width()))
                    cut << text;
                continue;
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            text = button->text();
        } else if (auto* header = qobject_cast<QHeaderView*>(control)) {
            // Headings are measured section by section and reported here. The variable text stays
            // empty for headers, boxes and lists, which keeps them out of the general width check
            // below.
            for (int i = 0; i < header->count(); ++i)
                if (!header->isSectionHidden(i) && header->orientation() == Qt::Horizontal &&
                    header->sectionSize(i) < header->sectionSizeHint(i))
                    cut << QString("heading %1 (%2 of %3 pixels)")
                               .arg(header->model()->headerData(i, Qt::Horizontal).toString())
                               .arg(header->sectionSize(i))
                               .arg(header->sectionSizeHint(i));
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            // A hint shows only while the box is empty. 30 pixels of the box are kept back from
            // the text, so a box 200 pixels wide takes a hint of up to 170.
            const QString hint = box->placeholderText();
            if (box->text().isEmpty() && !hint.isEmpty() &&
                box->fontMetrics().horizontalAdvance(hint) > box->width() - 30)
                cut << "hint " + hint;
        } else if (auto* list = qobject_cast<QListWidget*>(control)) {
            // The scroll bar's range has a maximum above 0 only when the entries are wider than
            // the view.
            if (list->horizontalScrollBar()->maximum() > 0)
                cut << list->objectName() + " must be scrolled across";
        }
        // The size hint takes in the margins and frame as well as the text, so a control is
        // reported before its letters are actually lost.
        if (!text.isEmpty() && control->width() < control->sizeHint().width())
            cut << QString("%1 (%2 of %3 pixels)")
                       .arg(text)
                       .arg(control->width())
                       .arg(control->sizeHint().width());
    }
    // Captions side by side keep a gap that shows where one ends.
    constexpr int kLeastGap = 10;
    for (QLabel* left : labels)
        for (QLabel* right : labels) {
            // Every ordered pair comes up, so two captions meet twice; the test on the left edges
            // lets through only the turn in which the first stands further left. Captions of
            // different parents are skipped because their geometry counts from different origins,
            // and so are those on different rows.
            const QRect a = left->geometry(), b = right->geometry();
            if (left == right || left->parentWidget() != right->parentWidget() ||
                a.bottom() < b.top() || b.bottom() < a.top() || b.left() <= a.left())
                continue;
            // Measures where the text ends, not the label, which may be wider than its words. The
            // "&" is not drawn and so not counted. Text 75 pixels wide starting at 20 ends at 95:
            // a neighbour at 100 leaves 5 and is reported, one at 105 leaves 10 and passes.
            const int textEnd =
                a.left() + left->fontMetrics().horizontalAdvance(QString(left->text()).remove('&'));
            if (b.left() - textEnd < kLeastGap)
                cut << QString("'%1' runs into '%2'").arg(left->text(), right->text());
        }
    return cut;
}

// Controls side by side in one window that cover one another.
QStringList overlappingControls(QWidget* window) {
    // Takes only controls that show or hold something themselves. Plain containers are left out,
    // and so are controls in child windows, which have a window() of their own.
    QList<QWidget*> controls;
    for (QWidget* control : window->findChildren<QWidget*>())
        if (control->isVisible() && control->window() == window &&
            (qobject_cast<QLabel*>(control) || qobject_cast<QAbstractButton*>(control) ||
             qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control)) &&
            !control->geometry().isEmpty())
            controls << control;
    QStringList overlaps;
    for (qsizetype i = 0; i < controls.size(); ++i)
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            QWidget* a = controls[i];
            QWidget* b = controls[j];
            // Geometry is relative to the parent, so rectangles can be compared only between
            // siblings. Starting j at i + 1 names each pair once.
            if (a->parentWidget() == b->parentWidget() && a->geometry().intersects(b->geometry()))
                overlaps << QString("%1 covers %2").arg(a->objectName(), b->objectName());
        }
    return overlaps;
}

// The window on its screen, whole: the screen less a panel and a title bar.
QString offScreen(QWidget* window) {
    // Returns an empty string when the window fits. On a 1366 x 768 screen a window may be 1366
    // wide and 768 - 32 - 30 = 706 high, frame included.
    const QSize screen = window->screen()->size();
    const int panel = 32, titleBar = 30;
    const QSize size = window->frameGeometry().size();
    if (size.width() <= screen.width() && size.height() <= screen.height() - panel - titleBar)
        return {};
    return QString("%1 x %2 on %3 x %4")
        .arg(size.width())
        .arg(size.height())
        .arg(screen.width())
        .arg(screen.height());
}

// What is wrong with how a window shows in the language installed.
QStringList looksWrong(QWidget* window) {
    // Call this only on a window that is shown and whose events have been processed, because both
    // lists pass over controls that are not visible and would come back empty.
    QStringList wrong = cutOffTexts(window) + overlappingControls(window);
    if (const QString off = offScreen(window); !off.isEmpty())
        wrong << "larger than the screen: " + off;
    return wrong;
}

}  // namespace

// Qt Test calls a slot ending in _data before the slot it is named for, then runs that slot once
// for each row.
class TestTranslations : public QObject {
    Q_OBJECT
  private slots:
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void programSpeaksEachLanguage_data();
    void programSpeaksEachLanguage();
    void englishNeedsNoTranslation();
    void textsFitInEveryLanguage_data();
    void textsFitInEveryLanguage();
    void germanCustomReportsSpeakGermanInCentimetres();
    void helpSaysItsPagesAreEnglish();
    void commandLineSpeaksTheLanguageLangAsks();
};

void TestTranslations::everyTextIsTranslated_data() {
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

// Every text of the program as it is now, not only those the file holds:
// the file is brought up to date with the sources first, in a copy.
void TestTranslations::everyTextIsTranslated() {
    QFETCH(QString, language);
    QTemporaryDir dir;
    const QString copy = dir.filePath("brasswick_" + language + ".ts");
    // Works on a copy in a temporary directory, so that lupdate never writes to the source tree.
    QVERIFY(QFile::copy(tsFile(language), copy));
    QProcess lupdate;
    // Texts new in the sources enter the copy as unfinished and are then reported by problemsIn.
    // -no-obsolete drops entries that the sources no longer use, which would otherwise carry a
    // type and be reported too.
    lupdate.start(BRASSWICK_LUPDATE, {"-silent", "-no-obsolete", "-locations", "none",
                                      QString(BRASSWICK_SOURCE_DIR) + "/src",
                                      QString(BRASSWICK_SOURCE_DIR) + "/tools", "-ts", copy});
    QVERIFY(lupdate.waitForFinished(120000));
    QCOMPARE(lupdate.exitCode(), 0);
    const QStringList problems = problemsIn(copy);
    // Gives the full count but at most 15 of the problems, to keep the message readable.
    QVERIFY2(problems.isEmpty(), qPrintable(QString("%1 problems, the first: %2")
                                                .arg(problems.size())
                                                .arg(problems.mid(0, 15).join("\n"))));
}

void TestTranslations::programSpeaksEachLanguage_data() {
    everyTextIsTranslated_data();
}

void TestTranslations::programSpeaksEachLanguage() {
    QFETCH(QString, language);
    QCOMPARE(InstallTranslations(QLocale(language)), language);
    // Declared before the fixture and so destroyed after it: the window is gone by the time the
    // language is removed, also when a check fails and returns early.
    const auto english = qScopeGuard([] { RemoveTranslations(); });
    MainWindowFixture m;
    bw::test::FillReportRegister(m.reg);
    m.start();

    // The menus.
    for (const auto& [name, source] :
         {std::pair{"mnuKeys", "&Keys"}, std::pair{"mnuMaintKeys", "&Maintain Keys"},
          std::pair{"mnuReports", "&Reports"}}) {
        // Both checks are needed. translate() returns the source text when it finds no
        // translation, so the first alone would pass with the menu still in English.
        QCOMPARE(menuText(m, name), QCoreApplication::translate("MainMenus", source));
        QVERIFY2(menuText(m, name) != source, name);
    }
    // A message box.
    m.reg.dialogs.answerText("many");
    // The answer queued above is no whole number, so the command replies with the message checked
    // here. The numbers are filled in after the lookup, since the translator knows the text only
    // with its %1 and %2.
    m.window->findChild<QAction*>("mnuOverdue")->trigger();
    const QString expected =
        QCoreApplication::translate("ReportCommands",
                                    "Please enter a whole number of days from 0 to %1, such as %2.")
            .arg(kLongestOverdueDays)
            .arg(kDefaultOverdueDays);
    QCOMPARE(m.reg.dialogs.messageTexts().last(), expected);
    QVERIFY(!expected.startsWith("Please"));
    // A report's heading.
    m.window->findChild<QAction*>("mnuReport(3)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QStringList cells;
    // Only the cells of the first page are gathered; the translated column heading must be among
    // them. The report is made in the background, so the wait above has to come first.
    for (const PlacedText& item : ExistingOutputWindow()->engine().page(0).items)
        if (item.cell)
            cells << item.text;
    const QString keyCode = QCoreApplication::translate("StandardReports", "Key Code");
    QVERIFY(keyCode != "Key Code");
    QVERIFY2(cells.contains(keyCode), qPrintable(cells.join(", ")));
    delete ExistingOutputWindow();
    // A change in the history, told in the language with names and the desk's dates.
    HistoryFilter aboutAnn;
    aboutAnn.peopleId = 1;
    const QList<HistoryEntry> changes = ReadHistory(m.reg.db(), aboutAnn);
    // Pins down which entry is told below: the second one about person 1 must be an assignment.
    QCOMPARE(changes[1].subject, "assignment");
    const QString told =
        HistorySentence(changes[1], HistoryNames::Read(m.reg.db(), changes), m.reg.session.dates());
    const QString issued =
        QCoreApplication::translate("HistorySentence", "Key %1 issued to %2 on %3");
    QVERIFY(issued != "Key %1 issued to %2 on %3");
    // The three values go in with one call, which fills all places in a single pass. A translation
    // may therefore put %3 first, and a value containing a percent sign is not filled in again.
    QCOMPARE(told, issued.arg("A-1 (Main entrance, Store; north | yard)", "Ann Able", "1/5/2024"));
}

void TestTranslations::englishNeedsNoTranslation() {
    // English is the language of the sources, so nothing is installed, the language reported is
    // empty and lookups return their own text.
    QCOMPARE(InstallTranslations(QLocale(QLocale::English, QLocale::UnitedKingdom)), QString());
    QCOMPARE(TranslatedLanguage(), QString());
    QCOMPARE(QCoreApplication::translate("MainMenus", "&Keys"), "&Keys");
}

void TestTranslations::textsFitInEveryLanguage_data() {
    everyTextIsTranslated_data();
}

// Every window fits a 1366 x 768 screen (also at twice the scale, when run
// so) with every label, button, heading and hint whole and no control over
// another, in every language and the desk's own date format.
void TestTranslations::textsFitInEveryLanguage() {
    QFETCH(QString, language);
    const QLocale locale(language);
    QCOMPARE(InstallTranslations(locale), language);
    const auto english = qScopeGuard([] { RemoveTranslations(); });
    // The main window comes from the fixture itself; the others are opened by name. HelpWindow is
    // left out of the measuring.
    QStringList windows{"frmMain"};
    for (const auto& [window, page] : bw::test::kWindowsAndHelpPages)
        if (QString(window) != "HelpWindow")
            windows << window;
    // Collects the problems of all windows before failing, so one run shows everything that has to
    // be shortened.
    QStringList wrong;
    for (const QString& window : std::as_const(windows)) {
        // Each window at its first opening, as on a new desk.
        QSettings().remove("windows");
        // A fresh fixture for each window, made after the saved window settings are removed, so
        // that no window takes its size or state from the one before.
        MainWindowFixture m(locale);
        const qint64 ann = m.reg.addPerson("Able", "Ann");
        m.reg.addKey("K-1", {"Gate"});
        m.reg.addKey("WORKSHOP-12", {"Workshop"});
        // A key out many times, and lost: the longest entry of the key lists.
        for (int i = 0; i < 12; ++i)
            m.reg.assign(m.reg.addPerson(QString("Holder %1").arg(i), "H"), "WORKSHOP-12",
                         QDate(2024, 12, 28));
        m.reg.db().execute("INSERT INTO LostKeys VALUES (1, 'Stolen', '2024-12-28', NULL)");
        m.reg.assign(ann, "K-1", QDate(2024, 12, 28));
        m.start();
        if (window == "frmIssueKey") {
            // As the user opens it: for the person on display, keys listed.
            m.reg.dialogs.onModal([&](QDialog& issue) {
                QApplication::processEvents();
                for (const QString& problem : looksWrong(&issue))
                    wrong << window + ": " + problem;
                bw::test::click(&issue, "cmdCancel");
            });
            m.click("cmdAddKey");
            continue;
        }
        QWidget* shown = window == "frmMain" ? m.window.get() : bw::test::OpenWindow(m, window);
        QVERIFY2(shown, qPrintable(window));
        shown->show();
        // Lets the layout and pending resizes finish, so that the sizes measured are the final
        // ones.
        QApplication::processEvents();
        for (const QString& problem : looksWrong(shown))
            wrong << window + ": " + problem;
        // The main window belongs to the fixture and must not be deleted here; the others are
        // deleted before the fixture goes.
        if (shown != m.window.get())
            delete shown;
    }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("\n")));
}

void TestTranslations::germanCustomReportsSpeakGermanInCentimetres() {
    QCOMPARE(InstallTranslations(QLocale(QLocale::German, QLocale::Germany)), "de");
    const auto english = qScopeGuard([] { RemoveTranslations(); });
    bw::test::Designer d(1, {}, QLocale(QLocale::German, QLocale::Germany));
    QVERIFY(d.designer);
    const QString lastName = QCoreApplication::translate("ReportCatalogue", "Last Name");
    QVERIFY(lastName != "Last Name");
    // The translated caption must be there and the English one gone, which rules out a list that
    // holds both.
    QVERIFY(d.entries("List1").contains(lastName));
    QVERIFY(!d.entries("List1").contains("Last Name"));
    // In the order German readers look for them.
    QStringList sorted = d.entries("List1");
    std::sort(sorted.begin(), sorted.end(), [](const QString& a, const QString& b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    QCOMPARE(d.entries("List1"), sorted);
    // A new design measures in centimetres: 1.4 inches are 3.6 cm.
    d.add(lastName);
    // 1.4 x 2.54 = 3.556, rounded to one decimal place and written with the German comma.
    QCOMPARE(d.at<QLineEdit>("txtWidth")->text(), "3,6");
    QVERIFY(d.at<QRadioButton>("optWidth(1)")->isChecked());
    // The sort lists name the fields in German too, and a sort chosen there
    // is the field's.
    d.choose("cmbSort1", lastName);
    // The design keeps a position among the sortable fields, not the caption shown. The expected
    // position is found through the English caption, by which the catalogue is searched even with
    // German installed.
    QCOMPARE(d.designer->design().sort1,
             SortableFields(d.designer->catalogue())
                 .indexOf(d.designer->catalogue().findCaption("Last Name")->specId));
}

void TestTranslations::helpSaysItsPagesAreEnglish() {
    for (const QString language : {"en", "fr"}) {
        if (language != "en")
            QCOMPARE(InstallTranslations(QLocale(language)), language);
        // Inside the loop, so each round ends with the language removed. In the English round
        // there is nothing to remove.
        const auto english = qScopeGuard([] { RemoveTranslations(); });
        MainWindowFixture m;
        m.start();
        QWidget* help = bw::test::OpenWindow(m, "HelpWindow");
        QVERIFY(help);
        auto* note = help->findChild<QLabel*>("lblEnglishOnly");
        if (language == "en") {
            QVERIFY(!note);
        } else {
            QVERIFY(note);
            QCOMPARE(note->text(), QCoreApplication::translate(
                                       "bw::HelpWindow", "The help pages are in English only."));
            // The French note says the word in French, so finding "English" would mean the source
            // text was shown untranslated; the comparison above could not tell.
            QVERIFY(!note->text().contains("English"));
        }
        delete help;
    }
}

void TestTranslations::commandLineSpeaksTheLanguageLangAsks() {
    // Runs the tool with its language set by LANG alone and returns what it prints. A run that
    // fails to start gives an empty string, which the checks for the command names below reject.
    const auto help = [](const QString& lang) {
        QProcess admin;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These three outrank LANG, so one left over from the tester's own desk would decide the
        // language instead.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            environment.remove(name);
        environment.insert("LANG", lang);
        admin.setProcessEnvironment(environment);
        admin.start(QCoreApplication::applicationDirPath() + "/brasswick-admin", {"--help"});
        admin.waitForFinished(30000);
        return QString::fromUtf8(admin.readAllStandardOutput());
    };
    const QString english = help("en_US.UTF-8");
    const QString german = help("de_DE.UTF-8");
    QVERIFY(english.contains("brasswick-admin"));
    QVERIFY(german != english);
    // Commands and options are the same words in every language.
    for (const QString word : {"report", "import", "backup", "--pdf", "--keep"}) {
        QVERIFY2(english.contains(word), qPrintable(word));
        QVERIFY2(german.contains(word), qPrintable(word));
    }
    // The C locale names no language, so the tool must fall back to its English texts.
    QCOMPARE(help("C"), english);
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestTranslations)
#include "tst_Translations.moc"

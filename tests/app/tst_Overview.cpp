/*
 * Exercises the overview window, its charts and the main toolbar through real key presses and
 * clicks, and compares what they show with register rows the test has just inserted. A test fills
 * the register first, then calls start and showActive, and only then looks for widgets. Replies
 * for dialogs are queued before the click that opens the dialog. Reading figures and saving charts
 * finish some time after the click, so the checks poll with a limit of ten seconds before they
 * look at labels or files.
 */
#include <QAction>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "MainWindow.h"
#include "OfficeOverview.h"
#include "OverviewWindow.h"
#include "ScriptedWindowDialogs.h"
#include "WindowDriver.h"

using namespace bw;
using Started = bw::test::MainWindowFixture;

namespace {

// The "-" sends the extracted text to standard output instead of a file beside the PDF. If the
// tool cannot be started or finds no file, the result is an empty string, so the caller's contains
// check fails.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Ctrl+1 at the main window: the Overview, once it has read its figures.
OverviewWindow* openOverview(Started& s) {
    QTest::keyClick(s.window.get(), Qt::Key_1, Qt::ControlModifier);
    auto* overview = s.window->findChild<OverviewWindow*>("frmOverview");
    // A null result means either that no window was found or that its figures did not arrive in
    // time. Without the wait, a caller could read labels that are not filled in yet.
    if (overview && !QTest::qWaitFor([&] { return overview->shown().has_value(); }, 10000))
        return nullptr;
    return overview;
}

// Casting to the common base class lets one helper read both upright and horizontal bars. The
// series at that index has to be a bar series, because the cast is not checked.
QList<qreal> barValues(const QChartView* view, int series, int set) {
    auto* bars = qobject_cast<QAbstractBarSeries*>(view->chart()->series().at(series));
    QList<qreal> values;
    for (int i = 0; i < bars->barSets().at(set)->count(); ++i)
        values << bars->barSets().at(set)->at(i);
    return values;
}

}  // namespace

class TestOverview : public QObject {
    Q_OBJECT
  private slots:
    void figuresAndChartsAreTheRegisters();
    void chartsSaveAsPngAndPdf();
    void theToolbarOffersTheEverydayActions();
    void chartsFollowADarkDesktop();
};

void TestOverview::figuresAndChartsAreTheRegisters() {
    Started s;
    // Read once, so that the rows and the expected figures are worked out from the same day.
    const QDate today = QDate::currentDate();
    const qint64 ann = s.reg.addPerson("Able", "Ann");
    const qint64 bo = s.reg.addPerson("Baker", "Bo");
    for (const char* key : {"A-1", "B-2", "C-3"})
        s.reg.addKey(key);
    // Four loans: B-2 came back today and C-3 is recorded as lost, which leaves A-1 with Ann and
    // A-1 with Bo. That gives 2 keys out, 2 people holding and 1 lost. A-1 is also the key issued
    // most often, twice.
    s.reg.assign(ann, "A-1", today.addMonths(-2));
    s.reg.assign(ann, "B-2", today.addMonths(-1), today);
    s.reg.assign(bo, "A-1", today);
    const qint64 lost = s.reg.assign(bo, "C-3", today.addDays(-3));
    s.reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', ?, NULL)", {lost, today});
    s.start();
    s.showActive();
    OverviewWindow* overview = openOverview(s);
    QVERIFY(overview && overview->isVisible());
    // The monthly bars are checked against this separate read of the same database, while the
    // labels are checked against numbers worked out by hand from the rows above.
    const OfficeOverview expected = ReadOfficeOverview(s.reg.db(), today);
    const auto shown = [&](const char* name) { return overview->findChild<QLabel*>(name)->text(); };
    QCOMPARE(shown("lblKeysOut"), "2");
    QCOMPARE(shown("lblOverdue"), "0");
    QCOMPARE(shown("lblLostThisYear"), "1");
    QCOMPARE(shown("lblPeopleHolding"), "2");
    QList<qreal> issued, returned;
    for (const OverviewMonth& month : expected.months)
        issued << qreal(month.issued), returned << qreal(month.returned);
    const auto* chtIssues = overview->findChild<QChartView*>("chtIssues");
    QCOMPARE(barValues(chtIssues, 0, 0), issued);
    QCOMPARE(barValues(chtIssues, 0, 1), returned);
    auto* line = qobject_cast<QLineSeries*>(
        overview->findChild<QChartView*>("chtKeysOut")->chart()->series().first());
    QCOMPARE(line->count(), 12);
    // The last of the twelve points has to agree with the label for keys out.
    QCOMPARE(line->at(11).y(), 2);
    const auto* chtMostOut = overview->findChild<QChartView*>("chtMostOut");
    // The most issued key stands at the top of the bars.
    QCOMPARE(barValues(chtMostOut, 0, 0).last(), 2);

    // A key returned at this desk is one fewer out; Refresh reads what
    // another desk did.
    s.reg.dialogs.onModal([&](QDialog& give) {
        // The handler is registered before the click because the dialog is modal: the click does
        // not return until the dialog has been answered.
        give.findChild<QListWidget*>("List1")->setCurrentRow(0);
        bw::test::click(&give, "cmdOk");
    });
    s.click("cmdReturnKey");
    // Nobody presses Refresh here, so this passes only if the return itself makes the overview
    // read again.
    QVERIFY(QTest::qWaitFor([&] { return shown("lblKeysOut") == "1"; }, 10000));
    // Written straight to the register, past the window, as another desk would do. Ann now holds
    // C-3 and Bo still holds A-1, so two people are holding keys again.
    s.reg.assign(ann, "C-3", today);
    bw::test::click(overview, "cmdRefresh");
    QVERIFY(QTest::qWaitFor([&] { return shown("lblKeysOut") == "2"; }, 10000));
    QCOMPARE(shown("lblPeopleHolding"), "2");
    // Ctrl+1 again brings the same window forward.
    QCOMPARE(openOverview(s), overview);
    QCOMPARE(s.window->findChildren<OverviewWindow*>().size(), 1);

    // Another register opened: its figures.
    bw::test::WindowRegisterFixture other;
    other.addPerson("Other", "Olive");
    other.closeDb();
    // The folder must be queued before the action is triggered, since the action asks for it. The
    // other register has one person and no loans, hence the zeros below.
    s.reg.dialogs.answerText(other.dir());
    s.window->findChild<QAction*>("mnuOpenRegister")->trigger();
    QVERIFY(QTest::qWaitFor([&] { return shown("lblKeysOut") == "0"; }, 10000));
    QCOMPARE(shown("lblPeopleHolding"), "0");
}

void TestOverview::chartsSaveAsPngAndPdf() {
    Started s;
    const qint64 ann = s.reg.addPerson("Able", "Ann");
    s.reg.addKey("A-1");
    s.reg.assign(ann, "A-1", QDate::currentDate());
    s.start();
    s.showActive();
    OverviewWindow* overview = openOverview(s);
    QVERIFY(overview);
    QTemporaryDir dir;
    const QString png = dir.filePath("issues.png");
    s.reg.dialogs.answerText(png);
    bw::test::click(overview, "cmdSavePng");
    // The file is written in the background, so reading it before the work ends could find it
    // absent or incomplete.
    QVERIFY(QTest::qWaitFor([&] { return !BackgroundWork::anyRunning(); }, 10000));
    // The recorded text is the name the window proposed, not issues.png, which is the path given
    // as the answer.
    QCOMPARE(s.reg.dialogs.calls.last().text, "overview-issues-and-returns.png");
    const QImage image(png);
    const QSize view = overview->findChild<QChartView*>("chtIssues")->size();
    // The picture has twice the view's width and height: a view of 600 by 400 gives 1200 by 800.
    QCOMPARE(image.size(), view * 2);
    overview->findChild<QTabWidget*>("tabCharts")->setCurrentIndex(2);
    // Given without an extension on purpose: the file is expected as often.pdf. The tab chosen
    // above decides which chart is saved.
    const QString pdf = dir.filePath("often");
    s.reg.dialogs.answerText(pdf);
    bw::test::click(overview, "cmdSavePdf");
    QVERIFY(QTest::qWaitFor([&] { return !BackgroundWork::anyRunning(); }, 10000));
    const QString text = pdfText(pdf + ".pdf");
    QVERIFY2(text.contains("Most Often Issued") && text.contains("A-1"), qPrintable(text));

    // Print on a desk without a printer offers the PDF instead.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        const QString instead = dir.filePath("printed.pdf");
        // Two replies are needed, in this order: Yes to the question, then the path for the file.
        s.reg.dialogs.answer(MsgResult::Yes);
        s.reg.dialogs.answerText(instead);
        bw::test::click(overview, "cmdPrint");
        QVERIFY(QTest::qWaitFor([&] { return !BackgroundWork::anyRunning(); }, 10000));
        QCOMPARE(s.reg.dialogs.messages().last().text,
                 "No printer is set up on this computer.\nDo you want to save the chart as a PDF "
                 "file instead?");
        QVERIFY(pdfText(instead).contains("Most Often Issued"));
    }
}

void TestOverview::theToolbarOffersTheEverydayActions() {
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.reg.addKey("A-1");
    s.start();
    s.showActive();
    auto* bar = s.get<QToolBar>("tbrMain");
    QVERIFY(bar && bar->isVisible());
    QStringList captions;
    for (QAction* action : bar->actions())
        if (!action->isSeparator())
            captions << action->iconText();
    QCOMPARE(captions, QStringList({"Search", "Issue Key", "Return Key", "Return All", "Reports",
                                    "Overview"}));
    for (QAction* action : bar->actions())
        if (!action->isSeparator()) {
            QVERIFY2(!action->icon().isNull(), qPrintable(action->iconText()));
            QCOMPARE(bar->widgetForAction(action)->accessibleName(), action->iconText());
        }
    // Its buttons do what the window's do, and are enabled when those are.
    auto* returnKey = s.window->findChild<QAction*>("tbrReturnKey");
    // Compared with the button rather than with a fixed value, so the two have to agree whatever
    // the state is.
    QCOMPARE(returnKey->isEnabled(), s.enabled("cmdReturnKey"));
    QVERIFY(s.window->findChild<QAction*>("tbrIssueKey")->isEnabled());
    s.reg.dialogs.onModal([&](QDialog& issue) {
        issue.findChild<QListWidget*>("List1")->setCurrentRow(0);
        bw::test::click(&issue, "cmdOk");
    });
    QTest::mouseClick(bar->widgetForAction(s.window->findChild<QAction*>("tbrIssueKey")),
                      Qt::LeftButton);
    // No wait is needed, because the click returns only after the modal dialog has closed. Ann now
    // has a key to give back, so the return action must be enabled.
    QCOMPARE(s.reg.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 1);
    QVERIFY(returnKey->isEnabled());
    // A widget has focus only while its window is the active one, so the window is activated again
    // after the dialog.
    s.showActive();
    QTest::mouseClick(bar->widgetForAction(s.window->findChild<QAction*>("tbrSearch")),
                      Qt::LeftButton);
    QVERIFY(s.get<QWidget>("txtSearch")->hasFocus());
    // View > Toolbar hides it, and the desk remembers.
    s.window->findChild<QAction*>("mnuToolbar")->trigger();
    QVERIFY(!bar->isVisible());
    Started again;
    // The second window opens the first one's register folder and must start with the toolbar
    // hidden.
    again.start("-d " + s.reg.dir());
    again.showActive();
    QVERIFY(!again.get<QToolBar>("tbrMain")->isVisible());
    QVERIFY(!again.window->findChild<QAction*>("mnuToolbar")->isChecked());
    // Shows the toolbar again, so that the hidden state is not what stays remembered.
    again.window->findChild<QAction*>("mnuToolbar")->trigger();
}

void TestOverview::chartsFollowADarkDesktop() {
    const QPalette light = QApplication::palette();
    // The palette belongs to the whole application, and a failed check returns early from the
    // test. The guard restores it on every way out, after the window declared below it has been
    // destroyed.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(light); });
    QPalette dark = light;
    dark.setColor(QPalette::Window, QColor(32, 32, 36));
    dark.setColor(QPalette::Base, QColor(20, 20, 24));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    // Set before the window exists, so the charts are built under the dark palette.
    QApplication::setPalette(dark);
    Started s;
    s.reg.addPerson("Able", "Ann");
    s.start();
    s.showActive();
    OverviewWindow* overview = openOverview(s);
    QVERIFY(overview);
    for (const char* name : {"chtIssues", "chtKeysOut", "chtMostOut"}) {
        const QChart* chart = overview->findChild<QChartView*>(name)->chart();
        QCOMPARE(chart->theme(), QChart::ChartThemeDark);
        QCOMPARE(chart->backgroundBrush().color(), dark.color(QPalette::Base));
        QCOMPARE(chart->titleBrush().color(), dark.color(QPalette::Text));
    }
}

QTEST_MAIN(TestOverview)
#include "tst_Overview.moc"

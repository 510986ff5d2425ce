/*
 * Drives a report window's Print button through Qt's own print dialog and checks what a CUPS queue
 * then wrote out. PrintedReport builds a report with numbered pages; its print() clicks the button
 * while a timer waits for the dialog and hands it to choose(), which enters a DialogChoices. The
 * queue writes its job to a file, and printedPages() reads the page numbers back from it. The
 * tests share the queues office and annex, so the one that removes them puts them back before its
 * final checks.
 */
#include <cups/cups.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "ReportOutputWindow.h"
#include "ScriptedWindowDialogs.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::WindowRegisterFixture;

namespace {

// The print system the fixture started: its folder, where each queue's
// device file holds the last job the queue printed.
QString printersFolder() {
    return qEnvironmentVariable("BRASSWICK_TEST_PRINTERS");
}

QString deviceFile(const QString& queue) {
    return printersFolder() + "/out/" + queue + ".pdf";
}

// False when the program cannot start, takes longer than 30 seconds or exits with a code other
// than 0.
bool runs(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(30000) && process.exitCode() == 0;
}

void addQueue(const QString& queue) {
    QVERIFY(runs("lpadmin", {"-p", queue, "-E", "-v", "file://" + deviceFile(queue), "-P",
                             printersFolder() + "/queue.ppd"}));
}

bool queueBusy(const QString& queue) {
    cups_job_t* jobs = nullptr;
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.toUtf8().constData(), 0,
                                   CUPS_WHICHJOBS_ACTIVE);
    // A failed query gives -1, which counts as busy below, so a caller that polls keeps waiting
    // instead of taking the error for an idle queue.
    cupsFreeJobs(count, jobs);
    return count != 0;
}

// The page numbers ("Page 7") of the pages the queue's last job printed.
QList<int> printedPages(const QString& queue) {
    QProcess process;
    process.start("pdftotext", {deviceFile(queue), "-"});
    process.waitForFinished(30000);
    QList<int> pages;
    const QStringList texts = QString::fromUtf8(process.readAllStandardOutput()).split('\f');
    static const QRegularExpression number("\\bPage (\\d+)\\b");
    // pdftotext ends each page with a form feed, so the split leaves one empty text after the last
    // page: "a\fb\f" gives three texts for two pages. Dropping the last also turns empty output
    // into an empty list.
    for (const QString& text : texts.mid(0, texts.size() - 1)) {
        const QRegularExpressionMatch match = number.match(text);
        // A page without a number is kept as 0, so it still shows up in the comparison.
        pages << (match.hasMatch() ? match.captured(1).toInt() : 0);
    }
    return pages;
}

// What the user does in the print dialog before pressing Print.
struct DialogChoices {
    enum class Range { All, FromTo, PagesBox, Current };
    QString queue = "office";
    Range range = Range::All;
    QString pages;  // "2-3" for From and To, or the Pages box's text
    int copies = 1;
    bool collate = true;
    bool reverse = false;
    QString pageSet;  // the dialog's own words: "Odd Pages", "Even Pages"
    // Runs once the choices are entered, just before the click on Print; may be empty.
    std::function<void()> beforePrinting;
};

// Works on a newly opened dialog: reverse is clicked only when wanted, which relies on it starting
// unchecked.
void choose(QPrintDialog& dialog, const DialogChoices& choices) {
    auto* printers = dialog.findChild<QComboBox*>("printers");
    QVERIFY(printers);
    printers->setCurrentIndex(printers->findText(choices.queue));
    // findText() gives -1 for a queue the dialog does not list, which clears the selection, so a
    // missing queue stops here.
    QCOMPARE(printers->currentText(), choices.queue);
    // "Options >>" opens the part with the pages and copies.
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
        if (button->text().startsWith("&Options"))
            QTest::mouseClick(button, Qt::LeftButton);
    switch (choices.range) {
        case DialogChoices::Range::All:
            break;
        case DialogChoices::Range::Current:
            bw::test::click(&dialog, "printCurrentPage");
            break;
        case DialogChoices::Range::FromTo:
            bw::test::click(&dialog, "printRange");
            // For "2-3", section 1 is "3" for To and section 0 is "2" for From.
            bw::test::typeInto(&dialog, "to", choices.pages.section('-', 1, 1));
            bw::test::typeInto(&dialog, "from", choices.pages.section('-', 0, 0));
            break;
        case DialogChoices::Range::PagesBox:
            bw::test::click(&dialog, "pagesRadioButton");
            bw::test::typeInto(&dialog, "pagesLineEdit", choices.pages);
            break;
    }
    bw::test::typeInto(&dialog, "copies", QString::number(choices.copies));
    // A click toggles the box, so it is clicked only when its state differs from the one wanted.
    if (dialog.findChild<QAbstractButton*>("collate")->isChecked() != choices.collate)
        bw::test::click(&dialog, "collate");
    if (choices.reverse)
        bw::test::click(&dialog, "reverse");
    if (!choices.pageSet.isEmpty()) {
        auto* pageSet = dialog.findChild<QComboBox*>("pageSetCombo");
        pageSet->setCurrentIndex(pageSet->findText(choices.pageSet));
    }
    if (choices.beforePrinting)
        choices.beforePrinting();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

// The report output window with a report of 24 pages, each saying its number.
struct PrintedReport {
    WindowRegisterFixture reg;
    ReportOutputWindow* window = nullptr;
    QString notice;

    PrintedReport() {
        // The lambda holds this, so a PrintedReport must stay where it was built.
        QObject::connect(&reg.session, &bw::RegisterSession::noticed,
                         [this](const QString& text) { notice = text; });
        window = &OutputWindow(reg.session);
        PrintDocument& engine = window->engine();
        engine.setPaperSize(QPageSize(QPageSize::Letter));
        engine.startDocument();
        engine.setHeader("Key Report||Page %d");
        for (int page = 1; page <= kPages; ++page) {
            engine.startNewPage();
            // The body says "Sheet", not "Page", so the number printedPages() finds comes from the
            // header.
            engine.appendText(QString("Sheet %1").arg(page));
        }
        engine.endDocument();
        window->ShowOutput();
    }
    // The window is gone after a successful print, which leaves the window member dangling, so the
    // one that still exists, if any, is looked up. This runs before reg is destroyed, so the
    // session outlives the window.
    ~PrintedReport() { delete ExistingOutputWindow(); }

    // Prints through the real dialog; the dialog's work is `choices`.
    void print(const DialogChoices& choices) {
        // Old output must go first, or a file from an earlier job could pass for this one.
        for (const QString& queue : {QString("office"), QString("annex")})
            QFile::remove(deviceFile(queue));
        bool chose = false;
        QTimer poll;
        // The click on cmdPrint does not return while the modal dialog is open, so the timer has
        // to be running before it and does its work from inside the dialog's event loop.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || chose)
                return;
            // Set before choose(), whose simulated input can let the timer fire again while the
            // dialog is still open.
            chose = true;
            choose(*dialog, choices);
        });
        poll.start(20);
        bw::test::click(window, "cmdPrint");
        bw::test::WaitForBackgroundWork(reg.session);
    }

    // The rows and messages below spell out 24 and pages beyond it, so they change along with
    // this.
    static constexpr int kPages = 24;
};

}  // namespace

class TestPrintQueue : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyPageChoiceReachesTheQueueOnce_data();
    void everyPageChoiceReachesTheQueueOnce();
    void aPrintTheQueueDidNotTakeKeepsTheReport();
    void withNoPrinterAPdfFileIsOffered();
};

void TestPrintQueue::initTestCase() {
    if (printersFolder().isEmpty())
        QSKIP("needs the tests' own print system (CTest starts it)");
    QVERIFY(QFile::exists(printersFolder() + "/cups.sock"));
}

void TestPrintQueue::everyPageChoiceReachesTheQueueOnce_data() {
    using Range = DialogChoices::Range;
    QTest::addColumn<int>("range");
    QTest::addColumn<QString>("pages");
    QTest::addColumn<int>("copies");
    QTest::addColumn<bool>("collate");
    QTest::addColumn<bool>("reverse");
    QTest::addColumn<QString>("pageSet");
    QTest::addColumn<QList<int>>("printed");
    // Fills the first two columns; each call streams the other five in the order they were added
    // above. The range travels as an int and is cast back in the test.
    const auto row = [](const char* name, Range range, const QString& pages) -> QTestData& {
        return QTest::newRow(name) << int(range) << pages;
    };
    QList<int> all;
    for (int page = 1; page <= PrintedReport::kPages; ++page)
        all << page;
    row("all", Range::All, "") << 1 << true << false << "" << all;
    row("from 2 to 3, two copies", Range::FromTo, "2-3")
        << 2 << true << false << "" << QList<int>{2, 3, 2, 3};
    row("from 2 to 3, two copies uncollated", Range::FromTo, "2-3")
        << 2 << false << false << "" << QList<int>{2, 2, 3, 3};
    row("pages box, a run", Range::PagesBox, "2-3") << 1 << true << false << "" << QList<int>{2, 3};
    row("pages box, runs and a page", Range::PagesBox, "2-3,24")
        << 1 << true << false << "" << QList<int>{2, 3, 24};
    row("pages box, one page", Range::PagesBox, "5") << 1 << true << false << "" << QList<int>{5};
    // Pages past the last are dropped: 22-30 prints 22 to 24.
    row("pages box, past the end", Range::PagesBox, "22-30")
        << 1 << true << false << "" << QList<int>{22, 23, 24};
    row("current page", Range::Current, "") << 1 << true << false << "" << QList<int>{7};
    row("reverse order", Range::FromTo, "1-3") << 1 << true << true << "" << QList<int>{3, 2, 1};
    // Odd and even go by the page's own number, not its place in the selection: 2-6 gives 3 and 5,
    // where counting places would give 2, 4 and 6.
    row("odd pages from 2", Range::FromTo, "2-6")
        << 1 << true << false << "Odd Pages" << QList<int>{3, 5};
    row("even pages of the pages box", Range::PagesBox, "2-3,5-6")
        << 1 << true << false << "Even Pages" << QList<int>{2, 6};
}

void TestPrintQueue::everyPageChoiceReachesTheQueueOnce() {
    QFETCH(int, range);
    QFETCH(QString, pages);
    QFETCH(int, copies);
    QFETCH(bool, collate);
    QFETCH(bool, reverse);
    QFETCH(QString, pageSet);
    QFETCH(QList<int>, printed);
    PrintedReport report;
    QCOMPARE(report.window->engine().pageCount(), PrintedReport::kPages);
    // showPage() counts from 0, so this shows page 7, the one the "current page" row expects.
    report.window->preview()->showPage(6);
    DialogChoices choices;
    choices.range = DialogChoices::Range(range);
    choices.pages = pages;
    choices.copies = copies;
    choices.collate = collate;
    choices.reverse = reverse;
    choices.pageSet = pageSet;
    report.print(choices);
    // The window closing marks the print as taken; only then is the queue polled until its job is
    // done and the file is there to read.
    QTRY_VERIFY_WITH_TIMEOUT(!ExistingOutputWindow(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!queueBusy("office") && QFile::exists(deviceFile("office")), 30000);
    QCOMPARE(printedPages("office"), printed);
    // The notice counts pages without copies: 2, 3, 2, 3 in two copies is "2 pages", and a single
    // page drops the "s".
    const int sent = int(printed.size()) / copies;
    QCOMPARE(report.notice,
             QString("Sent %1 page%2 to office").arg(sent).arg(sent == 1 ? "" : "s"));
}

void TestPrintQueue::aPrintTheQueueDidNotTakeKeepsTheReport() {
    addQueue("gone");
    PrintedReport report;
    DialogChoices choices;
    // The queue has to exist when the dialog opens so that it can be picked; the hook then removes
    // it before Print is clicked.
    choices.queue = "gone";
    // Removed while the user was choosing.
    choices.beforePrinting = [] { QVERIFY(runs("lpadmin", {"-x", "gone"})); };
    report.print(choices);
    QTRY_COMPARE(report.reg.dialogs.messageTexts().size(), 1);
    QVERIFY2(report.reg.dialogs.messageTexts()[0].startsWith(
                 "The report could not be sent to the printer gone: "),
             qPrintable(report.reg.dialogs.messageTexts()[0]));
    QVERIFY(report.window->isVisible());
    QVERIFY(report.notice.isEmpty());

    // Pages the report does not have: said, and nothing printed.
    choices = DialogChoices();
    // The queue is back to the default, office, whose file print() deletes first, so finding none
    // afterwards shows that this attempt printed nothing.
    choices.range = DialogChoices::Range::PagesBox;
    choices.pages = "30,31";
    report.print(choices);
    QTRY_COMPARE(report.reg.dialogs.messageTexts().size(), 2);
    QCOMPARE(report.reg.dialogs.messageTexts()[1],
             "None of the pages chosen is in the report; its last page is 24.");
    QVERIFY(report.window->isVisible());
    QVERIFY(!QFile::exists(deviceFile("office")));
}

void TestPrintQueue::withNoPrinterAPdfFileIsOffered() {
    QTemporaryDir dir;
    const QStringList queues{"office", "annex"};
    for (const QString& queue : queues)
        QVERIFY(runs("lpadmin", {"-x", queue}));
    PrintedReport report;
    // Both answers are set before the click, as the question and the file name are asked for while
    // it is handled. PrintedReport::print() is not used, since no print dialog is expected here.
    report.reg.dialogs.answer(MsgResult::Yes);
    report.reg.dialogs.answerText(dir.filePath("keys.pdf"));
    bw::test::click(report.window, "cmdPrint");
    bw::test::WaitForBackgroundWork(report.reg.session);
    // Restored before the comparisons, because a failed one returns at once and would leave later
    // runs without queues. addQueue() does not choose a default printer, so that is set
    // separately.
    for (const QString& queue : queues)
        addQueue(queue);
    QVERIFY(runs("lpadmin", {"-d", "office"}));
    QCOMPARE(report.reg.dialogs.messageTexts(),
             QStringList{"No printer is set up on this computer.\nDo you want to save the "
                         "report as a PDF file instead?"});
    QVERIFY(QFile::exists(dir.filePath("keys.pdf")));
}

QTEST_MAIN(TestPrintQueue)
#include "tst_PrintQueue.moc"

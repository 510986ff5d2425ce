/*
 * Lays out documents with the print engine and checks what lands on the pages, in the preview, in
 * PDF files and on the printer. A test usually writes text or table rows between startDocument and
 * endDocument, then reads the pages back as placed items or runs the written PDF through pdftotext
 * and pdfinfo. Positions and widths are in twips, 1440 to the inch. Tests that press a button
 * queue the scripted dialog answers first and wait for the background work before looking at the
 * file. The output window, the saved settings and the TMPDIR variable outlive a single check, so
 * the tests that change them put them back or clear them.
 */
#include <QAction>
#include <QBuffer>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <unistd.h>

#include <array>
#include <functional>

#include "AllPages.h"
#include "EngineReport.h"
#include "LostKeysReport.h"
#include "OverdueReport.h"
#include "PageFonts.h"
#include "PdfExport.h"
#include "ReceiptReport.h"
#include "ReportFixture.h"
#include "ReportOutputWindow.h"
#include "ScriptedWindowDialogs.h"
#include "TextReport.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::WindowRegisterFixture;

namespace {

// The shade given to heading rows. Tests tell a heading cell from an ordinary one by its valid
// shade, so this has to stay a valid colour.
const QColor kGrey(200, 200, 200);

// The output window over a fixed paper size, as a report routine uses it.
struct Output {
    // Declared before the window pointer and destroyed after the destructor's body has run, so the
    // session is still there while the window is being deleted.
    WindowRegisterFixture reg;
    // Borrowed from OutputWindow(), which hands out the current window. It dangles once printing
    // has closed that window, and a test that goes on after that has to set it again.
    ReportOutputWindow* window = nullptr;

    // The paper is fixed to Letter because body() and the page counts expected below rest on a
    // page of 12240 by 15840 twips, whatever the machine's default paper is.
    Output() {
        window = &OutputWindow(reg.session);
        engine().setPaperSize(QPageSize(QPageSize::Letter));
    }
    // Asks for the window that exists now instead of using the stored pointer: after a print the
    // old window is already gone, and deleting a null pointer does nothing.
    ~Output() { delete ExistingOutputWindow(); }
    PrintDocument& engine() { return window->engine(); }
    // Takes the captions as a table string that ends in ";". The last character is cut off without
    // a check, so "Key Code|Function;" gives "Key Code" and "Function", while a heading without
    // the ";" would lose a letter.
    void setHeading(const QString& format, const QString& heading) {
        QString captions = heading;
        captions.chop(1);
        engine().setRepeatedHeading(ParseTableFormat(format), captions.split('|'), kGrey);
    }
    std::vector<PrintPage> pages() { return bw::test::AllPages(engine()); }
    // Writes a whole document in which row i has its number in place of "%1". With the default
    // text, row 7 of format "2000|4320;" is sent as "2000|4320;K-7|Room 7;". The heading and the
    // header are set after startDocument, because starting a document drops those of the one
    // before.
    void tableReport(const QString& format, const QString& heading, int rows,
                     const QString& rowText = "K-%1|Room %1;") {
        engine().startDocument();
        setHeading(format, heading);
        engine().setHeader("Key Report||Page %d");
        // One table string per row, as the table-format reports write them.
        for (int i = 1; i <= rows; ++i)
            engine().setTableString(format + rowText.arg(i));
        engine().endDocument();
    }
};

// The page's placed items, top to bottom, without the page header and footer.
std::vector<PlacedText> body(const PrintPage& page) {
    // The limits are those of an upright Letter page, 15840 twips high, so a landscape or A4 page
    // needs limits of its own. The one twip of slack at the top lets an item that starts on the
    // margin pass in spite of rounding.
    std::vector<PlacedText> items;
    for (const PlacedText& item : page.items)
        if (item.rect.top() >= PrintDocument::kMargin - 1 && item.rect.top() < 15840 - 1440)
            items.push_back(item);
    // A stable sort leaves the cells of one row, which share a top, in the order they were placed.
    // Tests rely on this when they take items[0] and items[1] for the first and second column.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a.rect.top() < b.rect.top(); });
    return items;
}

// Every cell's text on every page, in order, each page's heading row left out.
QStringList cellTexts(const std::vector<PrintPage>& pages) {
    // A valid shade is what marks the heading row here, so the cells of a shaded data row are left
    // out as well. Use it on tables whose own rows have no shade.
    QStringList texts;
    for (const PrintPage& page : pages)
        for (const PlacedText& item : page.items)
            if (item.cell && !item.shade.isValid())
                texts << item.text;
    return texts;
}

// Gives what pdfinfo prints about the file. If the tool cannot be started or finds no file, the
// result is empty, so a test that compares two results also has to check that there is something
// in them.
QString pdfInfo(const QString& path) {
    QProcess process;
    process.start("pdfinfo", {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// With "-layout" the text keeps its place on the line, and "-" sends it to standard output. Each
// page ends in a form feed, so splitting on it gives one more piece than there are pages, the last
// one empty.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A table of a dozen pages in several scripts, shaded rows and cells that
// wrap, under a header with `pageNumber` at its right.
void layOutLongTable(PrintDocument& engine, const QString& pageNumber) {
    // Starts and ends its own document, so it can be run again on an engine that already holds
    // one, as the tests that write while laying out do.
    engine.setPaperSize(QPageSize(QPageSize::Letter));
    engine.startDocument();
    engine.setHeaderSections({"Keys", "People && Keys", pageNumber});
    engine.setTitle("People && Keys");
    const QList<TableColumn> columns{
        {1800, Qt::AlignLeft}, {3600, Qt::AlignLeft}, {1600, Qt::AlignRight}};
    engine.setRepeatedHeading(columns, {"Key Code", "Holder", "Issued"}, kGrey);
    const QStringList names{"Ann Able", "مريم الحسيني", "山田 太郎",
                            "A name long enough to wrap onto a second line of its cell"};
    // The names go round by the remainder: row 1 takes the Arabic name, row 2 the Japanese one,
    // row 3 the long one and row 4 Ann Able. Page 1 therefore has every script on it. The month is
    // the remainder by 12 plus one, so row 12 is issued on 1/1/2024 and no month is out of range.
    for (int row = 1; row <= 400; ++row)
        engine.addTableRow(columns,
                           {QString("K-%1").arg(row), names[row % names.size()],
                            QString("%1/1/2024").arg(row % 12 + 1)},
                           row % 5 == 0 ? kGrey : QColor());
    engine.endDocument();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot ending in "_data"
// supplies the rows for the test of the same name. A new test has to be declared here to be run at
// all.
class TestPrintEngine : public QObject {
    Q_OBJECT
  private slots:
    void headingRowOpensEveryPage();
    void secondTableReportUsesItsOwnHeading();
    void textPagesOpenWithTheHeadingToo();
    void listFormatHasNoHeading();
    void headerAndFooterSections();
    void columnsAlignAndCellsWrap();
    void textContinuesWrapsAndBreaksAtCrLf();
    void newDocumentDiscardsTheOldOne();
    void landscapeSwapsTheSides();
    void fontsAreArialOrItsMetricTwin();
    void textWidthsAreTheFontsOwn();
    void linesDrawnAgainLookTheSame();
    void pdfHoldsTheReportText();
    void pdfThatCannotBeWrittenLeavesNothing();
    void pagesKeptOnDiskComeBackExactly();
    void pdfWrittenWhileLaidOutIsTheSame_data();
    void pdfWrittenWhileLaidOutIsTheSame();
    void pdfWhileLaidOutWritesNothingWhenTheLayoutGivesUp();
    void printingClosesTheWindowClosingPrintsNothing();
    void previewNavigationAndZoom();
    void previewMovesThroughALongDocument();
    void pagesSayWhatReportTheyAre();
    void cellsKeepEveryLine();
    void groupsGoingOnNameThemselvesAtThePageTop_data();
    void groupsGoingOnNameThemselvesAtThePageTop();
    void plainLineFeedsEndLines();
    void wideTablesFitThePage();
    void datesCodesAndNumbersAreNeverBroken();
    void receiptCopiesStayWhole();
    void rightToLeftNamesKeepTheirPlace_data();
    void rightToLeftNamesKeepTheirPlace();
    void longHeaderSectionsDoNotOverprint();
    void aLongNameWrapsTheHeaderDownInsideTheMargin();
    void widthsInTheDesktopNumberFormat_data();
    void widthsInTheDesktopNumberFormat();
    void printDialogChoicesAreHonoured();
    void everyButtonHasItsOwnMnemonic();
};

// Checks that no row is lost, doubled or hidden under the heading where a table goes over a page.
// The count of rows seen so far says which row must come first on the next page.
void TestPrintEngine::headingRowOpensEveryPage() {
    Output out;
    out.tableReport("2000|4320;", "Key Code|Function;", 150);
    QVERIFY(out.pages().size() >= 3);
    int bodyRows = 0;
    for (size_t p = 0; p < out.pages().size(); ++p) {
        const auto items = body(out.pages()[p]);
        QVERIFY(items.size() >= 4);
        QCOMPARE(items[0].text, "Key Code");
        QCOMPARE(items[1].text, "Function");
        QCOMPARE(items[0].shade, kGrey);
        // The heading starts exactly on the margin, and the shade checked just before shows that
        // this is the heading row and not a data row with the same words.
        QCOMPARE(items[0].rect.top(), PrintDocument::kMargin);
        // The row that overflowed onto this page follows the heading.
        QCOMPARE(items[2].text, QString("K-%1").arg(bodyRows + 1));
        QVERIFY(items[2].rect.top() >= items[0].rect.bottom() - 0.01);
        QVERIFY(!items[2].shade.isValid());
        for (const PlacedText& item : items)
            QVERIFY(item.rect.bottom() <=
                    out.engine().PageHeight() - PrintDocument::kMargin + 0.01);
        // The first two items are the heading's cells and the rest come in pairs. A page with 82
        // items holds 40 rows, so the next page has to begin with K-41.
        bodyRows += int(items.size() - 2) / 2;
    }
    QCOMPARE(bodyRows, 150);
}

// Lays out two reports on one engine, with different columns. A heading kept from the first would
// show up as "Key Code", or as a wrong number of cells before the first row.
void TestPrintEngine::secondTableReportUsesItsOwnHeading() {
    Output out;
    out.tableReport("2000|4320;", "Key Code|Function;", 120);
    out.tableReport("3000|3000|2000;", "Last Name|First Name|Key;", 120, "N%1|F%1|K%1;");
    QVERIFY(out.pages().size() >= 2);
    for (const PrintPage& page : out.pages()) {
        const auto items = body(page);
        QCOMPARE(items[0].text, "Last Name");
        QCOMPARE(items[2].text, "Key");
        // The three columns add up to 8000 twips, which the page can hold, so they keep the widths
        // they were given.
        QCOMPARE(items[2].rect.width(), 2000.0);
        for (const PlacedText& item : items)
            QVERIFY(item.text != "Key Code");
    }
}

// A repeated heading belongs to the document and not to its tables, so pages filled by appendText
// open with it too.
void TestPrintEngine::textPagesOpenWithTheHeadingToo() {
    Output out;
    out.engine().startDocument();
    out.setHeading("4000;", "Heading;");
    for (int i = 0; i < 120; ++i)
        out.engine().appendText(QString("Line %1\r\n").arg(i));
    out.engine().endDocument();
    QVERIFY(out.pages().size() >= 2);
    for (const PrintPage& page : out.pages())
        QCOMPARE(body(page)[0].text, "Heading");
    // No page is left empty at the end: the last line break opens nothing.
    QVERIFY(body(out.pages().back()).size() > 1);
}

// Starts a document twice in a row: the heading set after the first start must be gone after the
// second, which leaves the text as the page's one item.
void TestPrintEngine::listFormatHasNoHeading() {
    Output out;
    out.engine().startDocument();
    out.setHeading("4000;", "Heading;");
    out.engine().startDocument();  // a new document has no heading of its own
    out.engine().appendText("Only text");
    out.engine().endDocument();
    QCOMPARE(out.pages().size(), size_t(1));
    const auto items = body(out.pages()[0]);
    QCOMPARE(items.size(), size_t(1));
    QCOMPARE(items[0].text, "Only text");
}

// Looks at the second page, where "%d" has to be 2 in the header and the footer alike. A line is
// more than 240 twips high, so 80 lines need over 19200 and cannot go on one page of 15840.
void TestPrintEngine::headerAndFooterSections() {
    Output out;
    out.engine().startDocument();
    out.engine().setHeader("Keys|Centre|Page %d");
    out.engine().setFooter("|Page %d|");
    for (int i = 0; i < 80; ++i)
        out.engine().appendText("x\r\n");
    out.engine().endDocument();
    QCOMPARE(out.pages().size(), size_t(2));
    const PrintPage second = out.pages()[1];
    QStringList header, footer;
    for (const PlacedText& item : second.items) {
        // Right is tested before centre, and whatever has neither flag counts as left, so an item
        // with no horizontal flag is reported as left too.
        const QString where = item.alignment & Qt::AlignRight     ? "right"
                              : item.alignment & Qt::AlignHCenter ? "centre"
                                                                  : "left";
        // Items between the two margins are the text lines and are passed over. Only what lies
        // wholly in the top or bottom margin counts as header or footer.
        if (item.rect.top() < PrintDocument::kMargin)
            header << where + ":" + item.text;
        else if (item.rect.top() > out.engine().PageHeight() - PrintDocument::kMargin)
            footer << where + ":" + item.text;
    }
    QCOMPARE(header, QStringList({"left:Keys", "centre:Centre", "right:Page 2"}));
    QCOMPARE(footer, QStringList({"centre:Page 2"}));  // the empty left section stays blank
}

// Sends two rows in one table string. Up to the first ";" is the format, in which ">" aligns a
// column right. After it, each ";" ends a row, so "12|" with the long text is the first row and
// "|" alone is a row of two blank cells. That makes four items.
void TestPrintEngine::columnsAlignAndCellsWrap() {
    Output out;
    out.engine().startDocument();
    const QString longText = "The quick brown fox jumps over the lazy dog near the boiler room";
    out.engine().setTableString(">1500|2500;12|" + longText + ";|;");
    out.engine().endDocument();
    const auto items = body(out.pages()[0]);
    QCOMPARE(items.size(), size_t(4));
    QCOMPARE(items[0].alignment, Qt::AlignRight);
    QCOMPARE(items[1].alignment, Qt::AlignLeft);
    QCOMPARE(items[0].rect.left(), PrintDocument::kMargin);
    QCOMPARE(items[1].rect.left(), PrintDocument::kMargin + 1500);
    const QStringList lines = items[1].text.split('\n');
    QVERIFY(lines.size() >= 3);
    // A wrapped cell keeps its text in one item, with a line feed where a blank was. Putting the
    // blanks back must give the original, so no word may be split or dropped.
    QCOMPARE(lines.join(' '), longText);  // wrapped at word boundaries
    // The engine's font is sized in twips, so its advances can be compared with the column width
    // directly. The cell's padding is taken off on both sides, and half a twip is allowed for
    // rounding.
    const QFontMetricsF metrics(out.engine().font(0));
    for (const QString& line : lines)
        QVERIFY(metrics.horizontalAdvance(line) <= 2500 - 2 * PrintDocument::kCellPadX + 0.5);
    // Measured on the cell that holds just "12": the cells of a row share the height of the
    // tallest one, here the lines of the long text plus the padding above and below.
    QCOMPARE(items[0].rect.height(),
             lines.size() * out.engine().lineHeight() + 2 * PrintDocument::kCellPadY);
    QCOMPARE(items[2].text, QString());  // an empty row keeps its blank cells
    QCOMPARE(items[2].rect.top(), items[0].rect.bottom());
}

// Follows the place where the next text goes from one appendText call to the next. Text goes on
// where the last piece ended, and a "\r\n" takes it back to the left margin one line lower, even
// when it is the first thing in a call.
void TestPrintEngine::textContinuesWrapsAndBreaksAtCrLf() {
    Output out;
    PrintDocument& e = out.engine();
    e.startDocument();
    e.appendText("Key A-1");
    e.appendText(" opens Room 1\r\nNext line");
    QString longLine;
    for (int i = 0; i < 60; ++i)
        longLine += QString("word%1 ").arg(i);
    e.appendText("\r\n" + longLine.trimmed());
    e.appendText("\r\n" + QString(300, 'W'));  // a word longer than a line
    e.endDocument();
    const auto items = body(out.pages()[0]);
    QCOMPARE(items[0].text, "Key A-1");
    QCOMPARE(items[1].text, " opens Room 1");
    QCOMPARE(items[1].rect.top(), items[0].rect.top());  // the same line, continued
    QCOMPARE(items[1].rect.left(), items[0].rect.right());
    QCOMPARE(items[2].text, "Next line");
    QCOMPARE(items[2].rect.top(), items[0].rect.top() + e.lineHeight());
    QCOMPARE(items[2].rect.left(), PrintDocument::kMargin);
    QStringList wrapped;
    double lastTop = items[2].rect.top();
    // The test is case sensitive, so the runs of "word0", "word1" and so on are collected here,
    // and the loop stops at the first piece of the long run of capital W.
    for (size_t i = 3; i < items.size() && !items[i].text.startsWith('W'); ++i) {
        QVERIFY(items[i].rect.top() > lastTop);  // each run on a line of its own
        lastTop = items[i].rect.top();
        wrapped << items[i].text.trimmed();
        QVERIFY(items[i].rect.right() <= e.PageWidth() - PrintDocument::kMargin + 0.5);
    }
    QVERIFY(wrapped.size() >= 3);
    // Each run may end in the blank it was wrapped at, which trimming takes away. One blank
    // between the runs must then give back the sixty words in order.
    QCOMPARE(wrapped.join(' '), longLine.trimmed());
    // A word wider than the line has no blank to break at, so it is cut between letters. The
    // pieces joined together must still be 300 letters, with none lost at a cut.
    QString broken;
    for (const PlacedText& item : items)
        if (item.text.startsWith('W')) {
            QVERIFY(item.rect.right() <= e.PageWidth() - PrintDocument::kMargin + 0.5);
            broken += item.text;
        }
    QCOMPARE(broken, QString(300, 'W'));
}

// After a report of several pages, a new document has to leave nothing behind: neither pages, nor
// heading, nor header.
void TestPrintEngine::newDocumentDiscardsTheOldOne() {
    Output out;
    out.tableReport("2000;", "H;", 200, "R%1;");
    QVERIFY(out.pages().size() > 2);
    out.engine().startDocument();
    out.engine().appendText("Fresh");
    out.engine().endDocument();
    QCOMPARE(out.pages().size(), size_t(1));
    QCOMPARE(body(out.pages()[0]).size(), size_t(1));
    QCOMPARE(out.pages()[0].items.size(), size_t(1));  // the old header went too
}

// The orientation swaps the page's sides at once, and a document laid out afterwards takes the
// swapped size.
void TestPrintEngine::landscapeSwapsTheSides() {
    Output out;
    QCOMPARE(out.engine().PageWidth(), 12240.0);  // Letter, portrait
    QCOMPARE(out.engine().PageHeight(), 15840.0);
    out.engine().setOrientation(1);
    QCOMPARE(out.engine().PageWidth(), 15840.0);
    QCOMPARE(out.engine().PageHeight(), 12240.0);
    out.engine().startDocument();
    out.engine().setTableString("13000;wide;");
    out.engine().endDocument();
    // Read before the paper is changed below, while the finished document and the engine's current
    // settings still agree on the size.
    QCOMPARE(out.engine().pageSize(), QSizeF(15840, 12240));
    // Changing the paper keeps the orientation, so the long side of A4 becomes the width: 842
    // points times 20 twips gives 16840.
    out.engine().setPaperSize(QPageSize(QPageSize::A4));
    QCOMPARE(out.engine().PageWidth(), 16840.0);  // A4 is 842 points wide in landscape
}

// Liberation Sans has the same letter widths as Arial, so lines wrap at the same words with
// either. Any other family would move the line breaks and page breaks that the reports are laid
// out by.
void TestPrintEngine::fontsAreArialOrItsMetricTwin() {
    PrintDocument engine;
    const QString family = QFontInfo(engine.font(0)).family();
    QVERIFY2(family == "Arial" || family == "Liberation Sans", qPrintable(family));
    // A pixel of these fonts stands for one twip, as 12 points times 20 gives 240 and 14.25 times
    // 20 gives 285. This lets the layout use the font's measurements as page lengths without
    // converting them.
    QCOMPARE(engine.font(0).pixelSize(), 240);  // 12 pt in twips
    QCOMPARE(engine.font(1).pixelSize(), 285);  // 14.25 pt
    QVERIFY(engine.font(1).bold());
    QVERIFY(engine.lineHeight() > 240 && engine.lineHeight() < 320);
}

// Texts in every script and every page font measure as the font measures them
// whole, the second time too.
void TestPrintEngine::textWidthsAreTheFontsOwn() {
    // Measuring the whole text matters for Arabic, where letters change shape and width as they
    // join, so widths added up letter by letter would not agree. The empty text and the single
    // blank are there as the smallest cases.
    const PageFonts fonts;
    const QStringList texts = {"Room 115, Building A",
                               "Date Returned",
                               "Øster Ærø, Łódź",
                               QString::fromUtf8("محمد العلي"),
                               QString::fromUtf8("山田 太郎"),
                               "",
                               " ",
                               QString::fromUtf8("Ana 山田 12")};
    for (const int which : {PageFonts::kText, PageFonts::kTitle, PageFonts::kHeading}) {
        const QFontMetricsF metrics(fonts.font(which));
        for (const QString& text : texts)
            for (int time = 1; time <= 2; ++time)
                QVERIFY2(
                    qAbs(fonts.textWidth(text, which) - metrics.horizontalAdvance(text)) < 0.01,
                    qPrintable(QString("%1 in font %2, time %3").arg(text).arg(which).arg(time)));
    }
}

// A line is drawn from glyphs kept since it was last drawn, and looks as it did
// the first time and as the painter draws it itself: in every script, each
// piece of a mixed line in its own direction.
void TestPrintEngine::linesDrawnAgainLookTheSame() {
    // Compares pictures pixel by pixel: one drawn by the painter's own drawText, the others by
    // drawLine with the same font, place and scale.
    const PageFonts fonts;
    const QStringList lines = {"Room 115, Building A", QString::fromUtf8("محمد العلي"),
                               QString::fromUtf8("山田 太郎"),
                               QString::fromUtf8("Ana محمد 山田 12")};
    const auto drawn = [&](const std::function<void(QPainter&)>& draw) {
        QImage image(900, 90, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        // At a fifth of the size, the image of 900 by 90 pixels covers 4500 by 450 twips, and the
        // starting point at 100, 300 falls on pixel 20, 60. The lines have to fit in that space
        // for the whole of them to be compared.
        painter.scale(0.2, 0.2);
        // Fixes the base direction for both ways of drawing, so that the result does not depend on
        // the direction the application runs in.
        painter.setLayoutDirection(Qt::LeftToRight);
        draw(painter);
        return image;
    };
    const QPointF origin(100, 300);
    for (const int which : {PageFonts::kText, PageFonts::kHeading})
        for (const QString& line : lines) {
            const QImage expected = drawn([&](QPainter& painter) {
                painter.setFont(fonts.font(which));
                painter.drawText(origin, line);
            });
            // Makes sure the expected picture is not blank. Without this, a line that neither way
            // draws would pass as equal.
            QVERIFY(expected != drawn([](QPainter&) {}));
            for (int time = 1; time <= 3; ++time) {
                const QImage image =
                    drawn([&](QPainter& painter) { fonts.drawLine(painter, origin, line, which); });
                QVERIFY2(
                    image == expected,
                    qPrintable(QString("%1 in font %2, time %3").arg(line).arg(which).arg(time)));
            }
        }
}

void TestPrintEngine::pagesKeptOnDiskComeBackExactly() {
    // The same long document twice: its finished pages kept in a temporary
    // file, and kept in memory because the temporary folder cannot be used.
    const auto layOut = [](PrintDocument& engine) { layOutLongTable(engine, "Page %d of %n"); };
    // The variable belongs to the whole process, so its value is kept here and put back as soon as
    // both documents have been laid out.
    const QByteArray temp = qgetenv("TMPDIR");
    QTemporaryDir pagesDir;
    qputenv("TMPDIR", QFile::encodeName(pagesDir.path()));
    PrintDocument onDisk;
    layOut(onDisk);
    // The file has no name (it goes when the program does, however it ends),
    // but the process holds it open in the temporary folder.
    int openInPagesDir = 0;
    const QDir fds("/proc/self/fd");
    // A file without a name leaves a link in this folder that points nowhere, and Qt lists such
    // broken links only when QDir::System is among the filters.
    for (const QString& fd : fds.entryList(QDir::AllEntries | QDir::System | QDir::Hidden)) {
        // readlink does not end its result with a zero. The buffer starts out as zeros and one
        // byte is held back from the call, so the text in it is ended whatever its length.
        std::array<char, 4096> target{};
        const ssize_t length = ::readlink(QFile::encodeName(fds.filePath(fd)).constData(),
                                          target.data(), target.size() - 1);
        if (length > 0 && QFile::decodeName(target.data()).startsWith(pagesDir.path() + "/"))
            ++openInPagesDir;
    }
    // One open file for the whole document, not one for each page. It is counted before the second
    // document exists, so it can only belong to the first.
    QCOMPARE(openInPagesDir, 1);
    PrintDocument inMemory;
    // A folder that does not exist makes creating the temporary file fail, which must lead to
    // pages kept in memory and not to a failed report.
    qputenv("TMPDIR", "/nonexistent/brasswick");
    layOut(inMemory);
    qputenv("TMPDIR", temp);
    QVERIFY(onDisk.pageCount() > 10);
    QCOMPARE(inMemory.pageCount(), onDisk.pageCount());
    // Compares each field of a placed item that decides how it looks, so anything lost on the way
    // to the file and back is noticed. A field added to PlacedText has to be added here as well.
    const auto same = [](const PrintPage& a, const PrintPage& b) {
        if (a.items.size() != b.items.size())
            return false;
        for (size_t i = 0; i < a.items.size(); ++i) {
            const PlacedText &x = a.items[i], &y = b.items[i];
            if (x.rect != y.rect || x.text != y.text || x.font != y.font ||
                x.alignment != y.alignment || x.shade != y.shade || x.cell != y.cell)
                return false;
        }
        return true;
    };
    // Asked for in any order, as a preview jumps about: the last page, the
    // first, every one backwards.
    for (const int page : {onDisk.pageCount() - 1, 0, 5})
        QVERIFY2(same(onDisk.page(page), inMemory.page(page)), qPrintable(QString::number(page)));
    for (int page = onDisk.pageCount() - 1; page >= 0; --page)
        QVERIFY2(same(onDisk.page(page), inMemory.page(page)), qPrintable(QString::number(page)));
    // Page indexes start at 0, so index 3 is the fourth page. The last item placed on it is the
    // page number at the right of the header.
    QVERIFY(onDisk.page(3).items.back().text.startsWith("Page 4 of"));

    // And so are their PDF files, page for page.
    QTemporaryDir dir;
    QVERIFY(WritePdf(onDisk, dir.filePath("disk.pdf")));
    QVERIFY(WritePdf(inMemory, dir.filePath("memory.pdf")));
    const QStringList diskPages = pdfText(dir.filePath("disk.pdf")).split('\f');
    QCOMPARE(diskPages.size() - 1, onDisk.pageCount());  // a form feed ends every page
    QCOMPARE(pdfText(dir.filePath("memory.pdf")).split('\f'), diskPages);
    QVERIFY2(diskPages[1].contains("Page 2 of") && diskPages[1].contains("onto a second line"),
             qPrintable(diskPages[1].left(600)));
    // Every script prints: a Japanese name from the CJK font the program
    // installs, an Arabic one (pdftotext gives its presentation forms).
    QVERIFY2(diskPages[0].contains(QString::fromUtf8("山田 太郎")), qPrintable(diskPages[0]));
    QVERIFY2(
        diskPages[0].contains(QRegularExpression("[\\x{0621}-\\x{064A}\\x{FE70}-\\x{FEFF}]{3}")),
        qPrintable(diskPages[0]));
}

// Goes the way a user does, through the Save button, with the file name already waiting in the
// scripted dialogs. The PDF is written in the background, so the wait has to come before the file
// is looked at.
void TestPrintEngine::pdfHoldsTheReportText() {
    Output out;
    out.tableReport("2000|>3000;", "Key Code|Issued;", 90, "K-%1|%1/1/2024;");
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    out.reg.dialogs.answerText(path);
    bw::test::click(out.window, "cmdSavePdf");
    bw::test::WaitForBackgroundWork(out.reg.session);
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(out.reg.dialogs.messages().isEmpty());
    const QString text = pdfText(path);
    QVERIFY2(text.contains("Key Code") && text.contains("K-90") && text.contains("Page 2"),
             qPrintable(text.left(400)));
    // The heading row is repeated on each page and "Key Code" appears nowhere else, so its count
    // in the PDF has to equal the number of pages.
    QCOMPARE(text.count("Key Code"), int(out.pages().size()));
    QVERIFY(ExistingOutputWindow());  // the window stays open

    // Saving over it asks first; No leaves the file as it was.
    const QDateTime before = QFileInfo(path).lastModified();
    // The answers are used in the order they are asked for: first the file name, then No to the
    // question about replacing the file. The unchanged time of change shows that nothing was
    // written.
    out.reg.dialogs.answerText(path);
    out.reg.dialogs.answer(MsgResult::No);
    bw::test::click(out.window, "cmdSavePdf");
    bw::test::WaitForBackgroundWork(out.reg.session);
    QCOMPARE(out.reg.dialogs.messages().last().title, "Save as PDF");
    QCOMPARE(QFileInfo(path).lastModified(), before);
}

void TestPrintEngine::pdfThatCannotBeWrittenLeavesNothing() {
    Output out;
    out.engine().startDocument();
    out.engine().appendText("x");
    out.engine().endDocument();
    QTemporaryDir dir;
    const QString path = dir.filePath("missing-folder/report.pdf");
    // Starts as true so that the check below also proves the callback was called: only a call with
    // false can turn it round.
    bool written = true;
    out.window->SaveAsPdf(path, [&](bool saved) { written = saved; });
    bw::test::WaitForBackgroundWork(out.reg.session);
    QVERIFY(!written);
    QVERIFY(out.reg.dialogs.messages().last().text.startsWith("The PDF file"));
    QVERIFY(!QFileInfo::exists(path));
}

// The two rows take different ways through the writer, since a total number of pages cannot be
// filled in until the last page has been laid out.
void TestPrintEngine::pdfWrittenWhileLaidOutIsTheSame_data() {
    QTest::addColumn<QString>("pageNumber");
    QTest::newRow("pages written as they are finished") << "Page %d";
    QTest::newRow("pages held until their number is known") << "Page %d of %n";
}

// Written by a thread of its own as the pages are laid out, a PDF is the one
// written from the whole document: the same text on every page, the same
// title and paper.
void TestPrintEngine::pdfWrittenWhileLaidOutIsTheSame() {
    QFETCH(QString, pageNumber);
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.pdf"), streamed = dir.filePath("streamed.pdf");
    PrintDocument laidOut;
    layOutLongTable(laidOut, pageNumber);
    QVERIFY(WritePdf(laidOut, whole));
    PrintDocument engine;
    QString error;
    // The callback lays the document out while the writer takes its pages, and returns true to say
    // that there is a document to keep.
    QVERIFY(WritePdfWhileLayingOut(
        engine,
        [&] {
            layOutLongTable(engine, pageNumber);
            return true;
        },
        streamed, &error));
    QVERIFY(error.isEmpty());
    QCOMPARE(engine.pageCount(), laidOut.pageCount());
    // The pages are compared as a list, so a page written twice, left out or put in the wrong
    // order shows up as a difference.
    const QStringList pages = pdfText(streamed).split('\f');
    QCOMPARE(pages.size() - 1, laidOut.pageCount());
    QCOMPARE(pages, pdfText(whole).split('\f'));
    QVERIFY2(pages[1].contains(QString(pageNumber)
                                   .replace("%d", "2")
                                   .replace("%n", QString::number(laidOut.pageCount()))),
             qPrintable(pages[1].left(300)));
    QVERIFY(pages[1].contains(QString::fromUtf8("山田 太郎")));
    const auto described = [](const QString& pdf) {
        return pdfInfo(pdf).split('\n').filter(QRegularExpression("^(Title|Pages|Page size):"));
    };
    // Three lines have to be found before the two results are compared, because two empty results
    // from pdfinfo would be equal as well.
    QCOMPARE(described(streamed).size(), 3);
    QCOMPARE(described(streamed), described(whole));
}

// A layout that finds nothing to show, or fails, leaves the file as it was; a
// file that cannot be written does not leave the layout waiting.
void TestPrintEngine::pdfWhileLaidOutWritesNothingWhenTheLayoutGivesUp() {
    // Uses one engine for four calls in turn: a layout with nothing to show, one that throws, one
    // whose file cannot be written and one that never ends its document. Each must leave the
    // engine ready for the next.
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    // The known content put here first is what the two failed calls have to leave in place. It
    // would be lost if the file were emptied before the layout was known to succeed.
    QFile earlier(path);
    QVERIFY(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier report");
    earlier.close();
    PrintDocument engine;
    QVERIFY(!WritePdfWhileLayingOut(
        engine, [] { return false; }, path));
    QVERIFY_THROWS_EXCEPTION(DbError, WritePdfWhileLayingOut(
                                          engine,
                                          [&]() -> bool {
                                              // A dozen pages are laid out before the error is
                                              // thrown, so the writer has already been given work.
                                              // The error must still reach the caller as the
                                              // DbError it was.
                                              layOutLongTable(engine, "Page %d");
                                              throw DbError(DbErr::DiskError, "the register broke");
                                          },
                                          path));
    QFile kept(path);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("an earlier report"));

    QString error;
    QVERIFY(!WritePdfWhileLayingOut(
        engine,
        [&] {
            layOutLongTable(engine, "Page %d");
            return true;
        },
        dir.filePath("no such folder/report.pdf"), &error));
    QVERIFY2(!error.isEmpty(), "the reason is given");
    // Having all the pages shows that the layout ran to its end although the writer had no file to
    // put them in.
    QVERIFY(engine.pageCount() > 10);

    // A layout that never ends its document still gets its last page.
    QVERIFY(WritePdfWhileLayingOut(
        engine,
        [&] {
            // There is no endDocument on purpose. The lines on the last, unfilled page would be
            // missing from the file if nobody closed the document after the callback returns.
            engine.startDocument();
            for (int line = 1; line <= 120; ++line)
                engine.appendText(QString("Line %1\r\n").arg(line));
            return true;
        },
        path));
    QVERIFY(engine.pageCount() > 1);
    const QStringList pages = pdfText(path).split('\f');
    QCOMPARE(pages.size() - 1, engine.pageCount());
    // The piece after the last form feed is empty, so the last page is the one before it.
    QVERIFY(pages[pages.size() - 2].contains("Line 120"));
}

void TestPrintEngine::printingClosesTheWindowClosingPrintsNothing() {
    QTemporaryDir dir;
    // Counts how often a print was really chosen, over both blocks below. The cancelled dialogs
    // use choosers of their own and do not add to it.
    int chosen = 0;
    auto printToFile = [&](QPrinter& printer) {
        ++chosen;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        return true;
    };
    {
        Output out;
        out.tableReport("2000;", "Heading;", 100, "Row %1;");
        // Returning false stands for Cancel in the print dialog. Nothing is printed then, and the
        // window has to stay open.
        out.window->setPrinterChooser([&](QPrinter&) { return false; });
        out.window->ShowOutput();
        bw::test::click(out.window, "cmdPrint");  // the print dialog cancelled
        bw::test::WaitForBackgroundWork(out.reg.session);
        QVERIFY(out.window->isVisible());
        // Ctrl+P is the Print button.
        int asked = 0;
        // Counts the call and cancels in one step: asked is 1 after the increment, so the
        // comparison with 0 gives false.
        out.window->setPrinterChooser([&](QPrinter&) { return ++asked == 0; });
        // Shortcuts are delivered to the active window, so the window is made active before the
        // keys are sent.
        QApplication::setActiveWindow(out.window);
        QTest::keyClick(out.window, Qt::Key_P, Qt::ControlModifier);
        QCOMPARE(asked, 1);

        out.window->setPrinterChooser(printToFile);
        // Counted before printing, because the engine and its pages go when the window closes.
        const int pages = int(out.pages().size());
        // A QPointer turns null by itself when the window is destroyed, so the test can watch for
        // that without touching a deleted object.
        QPointer<ReportOutputWindow> window = ExistingOutputWindow();
        bw::test::click(out.window, "cmdPrint");
        bw::test::WaitForBackgroundWork(out.reg.session);
        // The window may be destroyed a little after the print has finished, so this keeps running
        // the event loop until it is gone or the time is up.
        QTRY_VERIFY(!window);  // printed and closed: the next report opens a fresh window
        QCOMPARE(chosen, 1);
        const QString text = pdfText(dir.filePath("printed.pdf"));
        QCOMPARE(text.count("Heading"), pages);  // every page printed
        QVERIFY(text.contains("Row 100"));
        out.window = &OutputWindow(out.reg.session);
        QVERIFY(out.window != window.data());
    }
    {
        // The OK button closes the window without opening the print dialog: the count is still the
        // 1 left by the first block.
        Output out;
        out.window->setPrinterChooser(printToFile);
        out.window->ShowOutput();
        bw::test::click(out.window, "cmdOk");
        QTRY_VERIFY(!ExistingOutputWindow());
        QCOMPARE(chosen, 1);
    }
}

void TestPrintEngine::previewNavigationAndZoom() {
    // A window opens at the zoom saved in the settings, so they are cleared before Output creates
    // one. Otherwise a zoom left by an earlier run would hide the default checked below.
    QSettings("Brasswick", "Brasswick").clear();
    Output out;
    out.tableReport("2000;", "H;", 300, "R%1;");
    const int pages = int(out.pages().size());
    // A window a page can be read in, at the page's width.
    QVERIFY(out.window->width() >= 700 && out.window->height() >= 540);
    QCOMPARE(out.window->preview()->zoom(), PagePreview::Zoom::PageWidth);
    out.window->resize(900, 700);
    out.window->ShowOutput();
    QVERIFY(QTest::qWaitForWindowExposed(out.window));
    auto* label = out.window->findChild<QLabel*>("lblPage");
    QCOMPARE(label->text(), QString("Page 1 of %1").arg(pages));
    bw::test::click(out.window, "cmdNextPage");
    QCOMPARE(label->text(), QString("Page 2 of %1").arg(pages));
    bw::test::click(out.window, "cmdLastPage");
    QCOMPARE(label->text(), QString("Page %1 of %1").arg(pages));
    bw::test::click(out.window, "cmdFirstPage");
    QCOMPARE(label->text(), QString("Page 1 of %1").arg(pages));

    PagePreview* preview = out.window->preview();
    const QSize viewport = preview->viewport()->size();
    QCOMPARE(preview->columns(), 1);
    // At page width, the page takes the viewport's width less 24 pixels, give or take rounding.
    QVERIFY(std::abs(preview->pageSizePixels().width() - (viewport.width() - 24)) < 2);
    out.window->findChild<QAction*>("zoomWholePage")->trigger();
    QVERIFY(preview->pageSizePixels().height() <= viewport.height());
    out.window->findChild<QAction*>("zoomTwoPages")->trigger();
    QCOMPARE(preview->columns(), 2);
    out.window->findChild<QAction*>("zoomThumbnail")->trigger();
    QVERIFY(preview->columns() >= 4);
    QCOMPARE(preview->zoom(), PagePreview::Zoom::Thumbnail);

    // Among the thumbnails, the page clicked is the current one, and framed.
    const QRectF third = preview->pageRect(2);
    QTest::mouseClick(preview->viewport(), Qt::LeftButton, {}, third.center().toPoint());
    QCOMPARE(preview->currentPage(), 2);
    QCOMPARE(label->text(), QString("Page 3 of %1").arg(pages));
    const QImage shown = preview->viewport()->grab().toImage();
    const QColor frame = preview->palette().color(QPalette::Highlight);
    // Looks at one pixel, 3 above the middle of the page's top edge, where the frame of the
    // current page runs. The same spot above page 2 must have another colour, or the check would
    // pass with a frame round every page.
    QCOMPARE(shown.pixelColor(QPoint(int(third.center().x()), int(third.top()) - 3)), frame);
    const QRectF second = preview->pageRect(1);
    QVERIFY(shown.pixelColor(QPoint(int(second.center().x()), int(second.top()) - 3)) != frame);

    // The next report opens at the zoom chosen last.
    delete ExistingOutputWindow();
    QCOMPARE(OutputWindow(out.reg.session).preview()->zoom(), PagePreview::Zoom::Thumbnail);
    QSettings("Brasswick", "Brasswick").clear();
}

void TestPrintEngine::previewMovesThroughALongDocument() {
    QSettings("Brasswick", "Brasswick").clear();
    Output out;
    // Far more pages than are kept at hand: the rest come back from the
    // temporary file as the preview reaches them.
    out.tableReport("2000;", "H;", 6000, "R%1;");
    const int pages = out.engine().pageCount();
    QVERIFY(pages > 100);
    out.window->resize(900, 700);
    out.window->ShowOutput();
    QVERIFY(QTest::qWaitForWindowExposed(out.window));
    auto* label = out.window->findChild<QLabel*>("lblPage");
    PagePreview* preview = out.window->preview();
    // Grabbing the viewport paints it there and then, so the pages in view have to be fetched
    // during the call and not at some later paint event.
    const auto painted = [&] { return !preview->viewport()->grab().toImage().isNull(); };
    // The buttons keep their places as "Page 1" becomes "Page 130".
    const auto* next = out.window->findChild<QWidget*>("cmdNextPage");
    // Noted while the label still shows a short page number. If the label grew with its text, the
    // button would move away from under the mouse.
    const QPoint nextAt = next->pos();
    bw::test::click(out.window, "cmdLastPage");
    QVERIFY(painted());
    QCOMPARE(label->text(), QString("Page %1 of %1").arg(pages));
    QCOMPARE(next->pos(), nextAt);
    QVERIFY(cellTexts({out.engine().page(pages - 1)}).contains("R6000"));
    out.window->findChild<QAction*>("zoomThumbnail")->trigger();
    bw::test::click(out.window, "cmdFirstPage");
    QVERIFY(painted());
    QCOMPARE(preview->currentPage(), 0);
    // Next moves on by a row of thumbnails.
    bw::test::click(out.window, "cmdNextPage");
    // With four thumbnails in a row, Next goes from page 1 to page 5. The number is taken from the
    // preview because it depends on the window's width.
    QCOMPARE(label->text(), QString("Page %1 of %2").arg(1 + preview->columns()).arg(pages));

    // Saved whole, every page in its place.
    QTemporaryDir dir;
    const QString path = dir.filePath("long.pdf");
    out.reg.dialogs.answerText(path);
    bw::test::click(out.window, "cmdSavePdf");
    bw::test::WaitForBackgroundWork(out.reg.session);
    const QStringList saved = pdfText(path).split('\f');
    QCOMPARE(saved.size() - 1, pages);
    // The word boundaries matter here: a plain search for "R1" would also find R10 or R100.
    QVERIFY(saved[0].contains(QRegularExpression("\\bR1\\b")));
    QVERIFY(saved[pages - 1].contains("R6000"));
    // The index counts from 0 and the printed number from 1: of 130 pages, piece 65 has to say
    // "Page 66".
    QVERIFY(
        saved[pages / 2].contains(QRegularExpression(QString("\\bPage %1\\b").arg(pages / 2 + 1))));

    // And printed, a few pages from deep inside it.
    out.window->setPrinterChooser([&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("printed.pdf"));
        printer.setPrintRange(QPrinter::PageRange);
        // The printer counts pages from 1, so with 130 pages this prints 128 and 129, which are
        // pieces 127 and 128 of the saved file. Their text must be the same, page numbers
        // included.
        printer.setFromTo(pages - 2, pages - 1);
        return true;
    });
    bw::test::click(out.window, "cmdPrint");
    bw::test::WaitForBackgroundWork(out.reg.session);
    const QStringList printed = pdfText(dir.filePath("printed.pdf")).split('\f');
    QCOMPARE(printed.size() - 1, 2);
    QCOMPARE(printed[0], saved[pages - 3]);
    QCOMPARE(printed[1], saved[pages - 2]);
    QSettings("Brasswick", "Brasswick").clear();
}

void TestPrintEngine::pagesSayWhatReportTheyAre() {
    Output out;
    // The report reads this second register, while the pages go to the engine of the first one's
    // window. The dialogs used for saving are therefore those of the first.
    bw::test::ReportRegisterWith<bw::test::WindowRegisterFixture> r;
    EngineReportSink sink(out.engine(), kGrey);
    RunStandardReport(r.reg.db(), r.reg.session.dates(), {3, ReportForm::Table, true, false}, sink,
                      QDate(2026, 12, 12));
    const QString title = "Brasswick Report of People and Keys";
    QCOMPARE(out.engine().title(), title);
    // The title larger and bold, the options under it, the heading row bold.
    QMap<QString, int> fonts;
    for (const PlacedText& item : out.engine().page(0).items)
        fonts.insert(item.text, item.font);
    // A text that is not on the page gives -1, which is no font's number, so a missing line fails
    // just like one in the wrong font.
    QCOMPARE(fonts.value(title, -1), PrintDocument::kTitleFont);
    QCOMPARE(fonts.value("Returned keys left out; issue dates shown.", -1),
             PrintDocument::kTextFont);
    QCOMPARE(fonts.value("Name", -1), PrintDocument::kHeadingFont);
    QCOMPARE(fonts.value("Ann Able", -1), PrintDocument::kTextFont);
    QVERIFY(out.engine().font(PrintDocument::kTitleFont).bold());
    QVERIFY(out.engine().font(PrintDocument::kHeadingFont).bold());

    // Saved as a PDF: the name offered and the PDF's own title are the report's.
    QTemporaryDir dir;
    const QString pdf = dir.filePath("people.pdf");
    out.reg.dialogs.answerText(pdf);
    out.window->ShowOutput();
    bw::test::click(out.window, "cmdSavePdf");
    bw::test::WaitForBackgroundWork(out.reg.session);
    // The last dialog call is the one for the file name, and its text is the name that was
    // offered, built from the report's title.
    QCOMPARE(out.reg.dialogs.calls.last().text, title + ".pdf");
    QVERIFY2(pdfInfo(pdf).contains(QRegularExpression("Title: +" + title + "\\n")),
             qPrintable(pdfInfo(pdf)));
    QVERIFY(pdfText(pdf).contains("Returned keys left out; issue dates shown."));
}

void TestPrintEngine::groupsGoingOnNameThemselvesAtThePageTop_data() {
    // Each row gives the first cells expected in the top two rows of page 2. The blanks in the
    // second row show that a group is named once at the top of the page and not again on each row.
    QTest::addColumn<int>("report");  // a standard report; 0 lost keys, -1 overdue keys
    QTest::addColumn<QStringList>("pageTop");
    QTest::addColumn<QStringList>("rowAfter");
    // Ann holds A-1, which opens 70 rooms (marked lost for the lost keys); Bo
    // holds it too, and B-2, which opens 70 zones; for report 7, 70 more hold A-1.
    QTest::newRow("4 people, keys and functions")
        << 4 << QStringList{"Ann Able (continued)", "A-1  1/5/2024-"} << QStringList{"", ""};
    QTest::newRow("2 keys, functions and people")
        << 2 << QStringList{"A-1 (continued)"} << QStringList{""};
    QTest::newRow("7 functions, keys and people")
        << 7 << QStringList{"Room 001 (continued)", "A-1"} << QStringList{"", ""};
    QTest::newRow("lost keys") << 0 << QStringList{"A-1", "", "Ann Able (continued)", ""}
                               << QStringList{"", "", "", ""};
    QTest::newRow("overdue keys") << -1 << QStringList{"", "", "Ann Able (continued)", "A-1"}
                                  << QStringList{"", "", "", ""};
}

// A person's or key's rows that go on over a page name them again at its top,
// marked as continued; the file form stays as it was.
void TestPrintEngine::groupsGoingOnNameThemselvesAtThePageTop() {
    // Builds a register in which one group is too long for a page, runs the chosen report and
    // reads the top of page 2. Reports above 0 go through RunStandardReport, while 0 and -1 have
    // routines of their own.
    QFETCH(int, report);
    QFETCH(QStringList, pageTop);
    QFETCH(QStringList, rowAfter);
    Output out;
    const qint64 ann = out.reg.addPerson("Able", "Ann");
    const qint64 bo = out.reg.addPerson("Baker", "Bo");
    QStringList rooms, moreRooms;
    for (int room = 1; room <= 70; ++room) {
        // The numbers are padded to three digits so that sorting them as text keeps them in order:
        // "Room 002" comes before "Room 010".
        rooms << QString("Room %1").arg(room, 3, 10, QChar('0'));
        moreRooms << QString("Zone %1").arg(room, 3, 10, QChar('0'));
    }
    out.reg.addKey("A-1", rooms);
    out.reg.addKey("B-2", moreRooms);
    const qint64 lost = out.reg.assign(ann, "A-1", QDate(2024, 1, 5));
    out.reg.assign(bo, "B-2", QDate(2024, 1, 6));
    out.reg.assign(bo, "A-1", QDate(2024, 1, 7));
    if (report == 7) {
        // Many holders of one room's key.
        for (int i = 0; i < 70; ++i)
            out.reg.assign(out.reg.addPerson(QString("Holder %1").arg(i, 2, 10, QChar('0')), "H"),
                           "A-1", QDate(2024, 2, 1));
    }
    // The lost entry refers to Ann's assignment by its id and not to the key, so Bo's copy of A-1
    // is not marked as lost.
    if (report == 0)
        out.reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', '2024-06-01', NULL)", {lost});
    out.reg.session.dates().ChkDateFmt();
    EngineReportSink sink(out.engine(), kGrey);
    // A fixed day keeps the result the same whenever the test is run. The assignments of January
    // 2024 are far more than 30 days old by then, so the overdue report finds them.
    const QDate today(2026, 12, 12);
    if (report > 0)
        RunStandardReport(out.reg.db(), out.reg.session.dates(),
                          {report, ReportForm::Table, true, false}, sink, today);
    else if (report == 0)
        RunLostKeysReport(out.reg.db(), out.reg.session.dates(), ReportForm::Table, sink, today);
    else
        RunOverdueReport(out.reg.db(), out.reg.session.dates(), 30, ReportForm::Table, sink, today);
    const std::vector<PrintPage> pages = out.pages();
    QVERIFY(pages.size() >= 2);
    // The first two rows of the body of page 2, cell by cell from the left.
    QMap<double, QMap<double, QString>> rows;
    // Sorting by top and then by left gives the cells in reading order, however they were placed.
    // The cells of one row share exactly the same top, which is what makes the number usable as a
    // key.
    for (const PlacedText& item : pages[1].items)
        if (item.cell && !item.shade.isValid())
            rows[item.rect.top()][item.rect.left()] = item.text;
    QVERIFY(rows.size() >= 2);
    // A narrow column wraps the mark at its blank.
    QCOMPARE(rows.first().values().mid(0, pageTop.size()).replaceInStrings("\n", " "), pageTop);
    QCOMPARE(rows[rows.keys()[1]].values().mid(0, rowAfter.size()), rowAfter);
    // Page 1 starts with groups of its own.
    for (const PlacedText& item : pages[0].items)
        QVERIFY2(!item.text.contains("(continued)"), qPrintable(item.text));

    if (report > 0) {
        // The same report in its file form has no pages, so the mark must not get into what is
        // written there.
        QBuffer file;
        file.open(QIODevice::WriteOnly);
        TextReportWriter writer(file);
        RunStandardReport(out.reg.db(), out.reg.session.dates(),
                          {report, ReportForm::File, true, false}, writer, today);
        QVERIFY(!file.data().contains("continued"));
    }
}

void TestPrintEngine::cellsKeepEveryLine() {
    Output out;
    PrintDocument& e = out.engine();
    e.startDocument();
    const QList<TableColumn> columns{{1000, Qt::AlignLeft}, {3000, Qt::AlignLeft}};
    // A short cell with line breaks of every kind, a word wider than its cell,
    // and a row taller than a whole page.
    e.addTableRow(columns, {"A-1", "First line\nSecond\r\nThird\rFourth"});
    const QString word = "Supercalifragilisticexpialidocious";
    e.addTableRow(columns, {word, "x"});
    QStringList many;
    for (int i = 1; i <= 120; ++i)
        many << QString("Line %1").arg(i);
    e.addTableRow(columns, {"B-2", many.join('\n')});
    e.endDocument();

    // No heading is set, so the cells come in pairs: 0 and 1 are the first row, 2 and 3 the
    // second, 4 and 5 the start of the tall one.
    const QStringList cells = cellTexts(out.pages());
    // "\r\n" counts as one line break, so the four lines come back without a blank one between
    // them.
    QCOMPARE(cells[1], "First line\nSecond\nThird\nFourth");
    QCOMPARE(QString(cells[2]).remove('\n'), word);
    const QFontMetricsF metrics(e.font(0));
    for (const QString& piece : cells[2].split('\n'))
        QVERIFY(metrics.horizontalAdvance(piece) <= 1000 - 2 * PrintDocument::kCellPadX + 0.5);
    QStringList continued;
    // From 5 on, each second cell is the right-hand part of the tall row, one for each page it
    // covers. Their lines put together must be all 120, with none lost or repeated where the row
    // was split.
    for (int i = 5; i < cells.size(); i += 2)
        continued << cells[i].split('\n');
    QCOMPARE(continued, many);
    QVERIFY(out.pages().size() >= 3);
    for (const PrintPage& page : out.pages())
        for (const PlacedText& item : page.items)
            if (item.cell)
                QVERIFY(item.rect.bottom() <= e.PageHeight() - PrintDocument::kMargin + 0.5);
}

// "\n", "\r" and "\r\n" each move down by exactly one line. Reading "\r\n" as two breaks would
// leave a gap before "end".
void TestPrintEngine::plainLineFeedsEndLines() {
    Output out;
    out.engine().startDocument();
    out.engine().appendText("Typed here\nand here\rand there\r\nend");
    out.engine().endDocument();
    const auto items = body(out.pages()[0]);
    QCOMPARE(items.size(), size_t(4));
    for (size_t i = 1; i < items.size(); ++i)
        QCOMPARE(items[i].rect.top(), items[i - 1].rect.top() + out.engine().lineHeight());
    QCOMPARE(items[3].text, "end");
}

void TestPrintEngine::wideTablesFitThePage() {
    Output out;
    // The widths asked for add up to 10640 twips of the 12240 that a Letter page has. The last
    // column must still end at the right margin and not run past it.
    out.tableReport("2000|4320|4320;", "Key Code|Function|Name;", 3, "K-%1|Room %1|Ann Able;");
    const double right = out.engine().PageWidth() - PrintDocument::kMargin;
    for (const PlacedText& item : out.engine().page(0).items)
        if (item.cell)
            QVERIFY2(item.rect.right() <= right + 0.5, qPrintable(item.text));
    // The whole name has to be one cell text. A line feed in it would mean that the column had
    // been made too narrow for it.
    QVERIFY(cellTexts(out.pages()).contains("Ann Able"));
}

void TestPrintEngine::datesCodesAndNumbersAreNeverBroken() {
    // Tables wider than the page narrow the columns that may wrap, and keep
    // dates, key codes and numbers on one line.
    bw::test::ReportRegisterWith<bw::test::WindowRegisterFixture> r;
    // The long name and the long descriptions below force the table to be wider than the page, so
    // that some column has to give way.
    const qint64 eve = r.reg.addPerson("Evans-Fotheringham", "Evangeline Maximiliana");
    r.reg.addKey("KEYCODE-10", {"The north wing's back entrance, beside the loading bay"});
    r.reg.assign(eve, "KEYCODE-10", QDate(2020, 12, 15));
    const qint64 lost = r.reg.assign(eve, "B-2", QDate(2020, 11, 30));
    r.reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Stolen', '2021-12-28', ?)",
                       {lost, "Taken from a locked car in the staff car park overnight"});
    const QDate today(2026, 12, 12);
    for (const bool overdue : {true, false}) {
        PrintDocument engine;
        engine.setPaperSize(QPageSize(QPageSize::Letter));
        EngineReportSink sink(engine, kGrey);
        if (overdue)
            RunOverdueReport(r.reg.db(), r.reg.session.dates(), 365, ReportForm::Table, sink,
                             today);
        else
            RunLostKeysReport(r.reg.db(), r.reg.session.dates(), ReportForm::Table, sink, today);
        const QStringList cells = cellTexts(bw::test::AllPages(engine));
        // From 15 December 2020 to 12 December 2026 are 2188 days: six years with one leap day
        // make 2191, less 3. Cells are compared whole, so a date, number or code broken over two
        // lines would not be found.
        const QStringList whole = overdue ? QStringList{"12/15/2020", "2188", "KEYCODE-10"}
                                          : QStringList{"Stolen 12/28/2021", "B-2"};
        for (const QString& text : whole)
            QVERIFY2(cells.contains(text), qPrintable(text + " in " + cells.join(" / ")));
        const double right = engine.PageWidth() - PrintDocument::kMargin;
        for (const PlacedText& item : engine.page(0).items)
            QVERIFY(!item.cell || item.rect.right() <= right + 0.5);
    }
}

void TestPrintEngine::receiptCopiesStayWhole() {
    // The text of each page, header and all.
    const auto pageTexts = [](const PrintDocument& engine) {
        QStringList texts;
        for (const PrintPage& page : bw::test::AllPages(engine)) {
            QStringList items;
            for (const PlacedText& item : page.items)
                items << item.text;
            texts << items.join('\n');
        }
        return texts;
    };
    Receipt receipt;
    receipt.holder = "Ann Able";
    // A key with eight doors makes the list long enough for a page break to fall inside a copy if
    // copies were not kept together.
    ReceiptKey key{"M-1", {}, QDate(2024, 3, 4), {}, {}, {}};
    for (int door = 1; door <= 8; ++door)
        key.functions << QString("Door %1 of the east wing").arg(door);
    receipt.keys = {key};
    // Names the locale outright, so the dates on the receipt do not depend on the machine's
    // settings.
    RegionalDates dates(QLocale(QLocale::English, QLocale::UnitedStates));
    dates.ChkDateFmt();
    for (const bool longTerms : {false, true}) {
        // The sentence has 32 characters with its blank, so 62 of them make 1984. That is too much
        // for two copies on one page, while one copy still fits on a page by itself.
        receipt.terms = longTerms ? QString("The holder keeps this key safe. ").repeated(62)
                                  : QString("Keys remain our property.");
        PrintDocument engine;
        engine.setPaperSize(QPageSize(QPageSize::Letter));
        EngineReportSink sink(engine, kGrey);
        WriteReceipt(receipt, dates, sink, QDate(2026, 12, 12));
        const QStringList pages = pageTexts(engine);
        // Two copies fit one page, cut at its middle; when they do not, each
        // copy has a page of its own, numbered.
        QCOMPARE(pages.size(), longTerms ? 2 : 1);
        QCOMPARE(pages.join('\n').contains("cut here"), !longTerms);
        for (const QString& page : pages) {
            // Both sides have to agree: with long terms each page has its number, and with short
            // terms the single page has none.
            QCOMPARE(page.contains("Page 1 of 2") || page.contains("Page 2 of 2"), longTerms);
            // Whatever copy a page holds, it holds all of it.
            const int copies = int(page.count("Key Receipt: copy for"));
            QCOMPARE(int(page.count("Opens:")), copies);
            QCOMPARE(int(page.count("Door 8 of the east wing")), copies);
            QCOMPARE(int(page.count("Issued by:")), copies);
        }
    }
}

void TestPrintEngine::rightToLeftNamesKeepTheirPlace_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("form");
    // The form is stored as a plain number and turned back into a ReportForm in the test.
    for (const int report : {2, 7}) {
        QTest::addRow("%d, table", report) << report << int(ReportForm::Table);
        QTest::addRow("%d, list", report) << report << int(ReportForm::List);
    }
}

void TestPrintEngine::rightToLeftNamesKeepTheirPlace() {
    QFETCH(int, report);
    QFETCH(int, form);
    // An Arabic name, then its date: the date stays after the name, as it is
    // written, in the preview, the PDF and the file.
    WindowRegisterFixture reg;
    // Numbers next to Arabic text can change sides when a line is put in display order, so a date
    // right after the name is the case that goes wrong most easily.
    reg.addKey("A-1", {"Gate"});
    reg.assign(reg.addPerson(QString::fromUtf8("العربي"), QString::fromUtf8("محمد")), "A-1",
               QDate(2026, 5, 27));
    PrintDocument engine;
    EngineReportSink sink(engine, kGrey);
    RunStandardReport(reg.db(), reg.session.dates(), {report, ReportForm(form), true, false}, sink,
                      QDate(2026, 12, 12));
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    QVERIFY(WritePdf(engine, pdf));
    const QStringList lines = pdfText(pdf).split('\n').filter("5/27/2026");
    // One holder with one key gives one line with that date, so the position checks below cannot
    // be looking at another line.
    QCOMPARE(lines.size(), 1);
    // pdftotext writes Arabic in its presentation forms.
    static const QRegularExpression arabic(
        "[\\x{0600}-\\x{06FF}\\x{FB50}-\\x{FDFF}\\x{FE70}-\\x{FEFF}]");
    // A missing name gives -1, so the check asks for a position of at least 0 first. Otherwise a
    // name that was not printed would count as standing before the date.
    const qsizetype name = lines[0].indexOf(arabic);
    QVERIFY2(name >= 0 && name < lines[0].indexOf("5/27/2026"), qPrintable(lines[0]));
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    TextReportWriter writer(file);
    RunStandardReport(reg.db(), reg.session.dates(), {report, ReportForm::File, true, false},
                      writer, QDate(2026, 12, 12));
    // The file has the name between U+2068 and U+2069, the Unicode marks that isolate a piece of
    // text, so a program showing the file does not let the name's direction move the text around
    // it.
    QVERIFY(QString::fromUtf8(file.data()).contains(QString::fromUtf8("\u2068محمد العربي\u2069")));
}

// The three sections share one strip of the page. When their texts are too long for one line they
// have to wrap and not run into each other.
void TestPrintEngine::longHeaderSectionsDoNotOverprint() {
    Output out;
    PrintDocument& e = out.engine();
    e.startDocument();
    const QString title =
        "Brasswick Report of People, Keys and Functions for the North "
        "Campus and the Old Library Annexe";
    e.setHeader("Wednesday, 30 September 1998|" + title + "|Page %d of the report");
    e.appendText("x");
    e.endDocument();
    QList<PlacedText> header;
    for (const PlacedText& item : out.engine().page(0).items)
        if (item.rect.top() < PrintDocument::kMargin)
            header << item;
    QCOMPARE(header.size(), 3);
    QString joined;
    for (int i = 0; i < 3; ++i) {
        joined += header[i].text.replace('\n', ' ') + "|";
        QVERIFY(header[i].rect.top() >= 0);
        QVERIFY(header[i].rect.bottom() <= PrintDocument::kMargin);
        // Compares each pair once: left with centre, left with right and centre with right.
        for (int j = i + 1; j < 3; ++j)
            QVERIFY(!header[i].rect.intersects(header[j].rect));
    }
    // With the line feeds turned back into blanks, the full texts must still be there, so nothing
    // was cut off to make the sections fit.
    QCOMPARE(joined, "Wednesday, 30 September 1998|" + title + "|Page 1 of the report|");
}

void TestPrintEngine::aLongNameWrapsTheHeaderDownInsideTheMargin() {
    WindowRegisterFixture reg;
    const QString first = "Maximiliana Evangeline Wilhelmina Joanna";
    const QString last = "Fotheringham-Cholmondeley-Featherstonehaugh";
    PrintDocument engine;
    engine.setPaperSize(QPageSize(QPageSize::Letter));
    EngineReportSink sink(engine, kGrey);
    // The last name has 43 characters and is cut to 40 here, so the expected header below has to
    // use the same cut.
    RunPersonReport(reg.db(), reg.session.dates(), {1, first, last.left(40), "Works nights."}, sink,
                    QDate(2026, 12, 12));
    QStringList texts;
    for (const PlacedText& item : engine.page(0).items) {
        if (item.rect.top() >= PrintDocument::kMargin)
            continue;
        // Inside the top margin, clear of the paper's edge.
        QVERIFY2(item.rect.top() >= 360 - 0.5 && item.rect.bottom() <= PrintDocument::kMargin + 0.5,
                 qPrintable(item.text));
        texts << QString(item.text).replace('\n', ' ');
    }
    QCOMPARE(texts, QStringList({"12/12/2026",
                                 "Brasswick Report for " + first + " " + last.left(40), "Page 1"}));
}

void TestPrintEngine::widthsInTheDesktopNumberFormat_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QList<double>>("widths");
    QTest::newRow("whole twips") << "2000|>4320;" << QList<double>{2000, 4320};
    QTest::newRow("point fraction") << "730.08|1404" << QList<double>{730.08, 1404};
    QTest::newRow("comma fraction") << ">730,08|1440;" << QList<double>{730.08, 1440};
    // A width that cannot be read and a width of 0 both fall back to 1440, one inch, so a column
    // never vanishes because of a faulty format.
    QTest::newRow("not a number") << "wide|0" << QList<double>{1440, 1440};
}

void TestPrintEngine::widthsInTheDesktopNumberFormat() {
    QFETCH(QString, format);
    QFETCH(QList<double>, widths);
    QList<double> read;
    // Only the widths are compared. The ">" in front of a number and the ";" at the end must not
    // disturb how it is read, and either a point or a comma may mark the fraction.
    for (const TableColumn& column : ParseTableFormat(format))
        read << column.width;
    QCOMPARE(read, widths);
}

void TestPrintEngine::printDialogChoicesAreHonoured() {
    QTemporaryDir dir;
    Output out;
    out.tableReport("2000;", "Heading;", 150, "Row %1;");
    QVERIFY(out.pages().size() >= 4);
    out.window->setPrinterChooser([&](QPrinter& printer) {
        // The dialog opens on the report's paper and every page.
        if (printer.pageLayout().pageSize().id() != QPageSize::Letter || printer.fromPage() != 1)
            return false;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("chosen.pdf"));
        // Paper, orientation and range all differ from what the report was laid out with, so each
        // of them shows in the file if it is followed and is missed if it is not.
        printer.setPageSize(QPageSize(QPageSize::A5));
        printer.setPageOrientation(QPageLayout::Landscape);
        printer.setPrintRange(QPrinter::PageRange);
        printer.setFromTo(2, 3);
        return true;
    });
    out.window->ShowOutput();
    bw::test::click(out.window, "cmdPrint");
    bw::test::WaitForBackgroundWork(out.reg.session);
    const QString info = pdfInfo(dir.filePath("chosen.pdf"));
    QVERIFY2(info.contains(QRegularExpression("Pages:\\s+2\\n")), qPrintable(info));
    QVERIFY2(info.contains("595 x 420 pts"), qPrintable(info));  // A5, landscape
    const QString text = pdfText(dir.filePath("chosen.pdf"));
    // The line feed makes this look for row 1 alone, as "Row 1" by itself is also the start of
    // "Row 10" and "Row 100".
    QVERIFY(!text.contains("Row 1\n") && text.contains("Page 2") && text.contains("Page 3"));
    QVERIFY(!text.contains("Page 4"));
}

void TestPrintEngine::everyButtonHasItsOwnMnemonic() {
    Output out;
    QStringList keys;
    for (const QAbstractButton* button : out.window->findChildren<QAbstractButton*>()) {
        // The letter after the "&" is the button's mnemonic, and capitals make "&p" and "&P" count
        // as the same key. Buttons without an "&" are passed over.
        const int amp = int(button->text().indexOf('&'));
        if (amp >= 0)
            keys << button->text().mid(amp + 1, 1).toUpper();
    }
    QVERIFY(keys.size() >= 3);
    // A set drops repeated letters, so the two sizes are equal only if no letter was used twice.
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), keys.size());
}

// Makes the main function, with the application object that windows and fonts need. The .moc file
// has to be included below because the class with Q_OBJECT is declared in a .cpp file.
QTEST_MAIN(TestPrintEngine)
#include "tst_PrintEngine.moc"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "AllPages.h"
#include "AppIdentity.h"
#include "CustomReport.h"
#include "DesignerDriver.h"
#include "RegisterSchema.h"
#include "ReportOutputWindow.h"

using namespace bw;
using bw::test::crlf;
using bw::test::Designer;
using bw::test::WindowRegisterFixture;

namespace {

// Quotes, "%", "_", "<", "&", a tab and a line break in the register's values;
// a column in money that the site added to its catalogue.
//   1  O'Brien     K'1  issued 1/5/2024
//   2  O'Brien     K%2  issued 2/1/2024, returned 3/1/2024
//   3  100% Smith  K_3  issued 4/2/2024 (the key opens nothing on record)
//   4  Ng          K%2  issued 5/6/2024, returned 6/1/2024
void fillHostile(WindowRegisterFixture& reg) {
    const qint64 ann = reg.addPerson("O'Brien", "Ann\t<b>", "Tab\there");
    const qint64 bo = reg.addPerson("100% Smith", "_Bo & Co");
    const qint64 cy = reg.addPerson("Ng", "Line\r\nbreak");
    reg.addKey("K'1", {"Door <1> & 2"});
    reg.addKey("K%2", {"Store; yard"});
    reg.addKey("K_3");
    reg.assign(ann, "K'1", QDate(2024, 1, 5));
    reg.assign(ann, "K%2", QDate(2024, 2, 1), QDate(2024, 3, 1));
    reg.assign(bo, "K_3", QDate(2024, 4, 2));
    reg.assign(cy, "K%2", QDate(2024, 5, 6), QDate(2024, 6, 1));

    QTemporaryDir scratch;
    CreateCatalogue(scratch.filePath("shipped.mdb"));
    QFile shipped(":/brasswick/rptspec.sql");
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(shipped.readAll()) +
                           "INSERT INTO RptSpec VALUES (20, 'peopleskeys', 'Deposit', "
                           "'peopleskeys.PeopKeysID * 2.5', 2, 0, 1, 1);";
    CreateFileFromScript(CataloguePath(reg.dir()), script);
}

// The designer on "Peoples Names and Their Keys" over that register, asked
// for every assignment: the keys held now, which a new design starts with,
// and the returned ones too.
struct Generator : Designer {
    explicit Generator(const std::function<void(WindowRegisterFixture&)>& fill = fillHostile)
        : Designer(1, fill) {
        select(kHeldNowCaption);
        bw::test::click(designer, "cmdRemove");
    }

    void tab(int index) {
        auto* bar = at<QTabWidget>("Tab1")->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(at<QTabWidget>("Tab1")->currentIndex(), index);
    }
    void output(int destination) {
        tab(1);
        bw::test::click(designer, QString("optReportTo(%1)").arg(destination));
    }
    void sortBy(const QString& first, const QString& second = QString()) {
        tab(2);
        if (!first.isEmpty())
            choose("cmbSort1", first);
        if (!second.isEmpty())
            choose("cmbSort2", second);
    }
    // Generates into a file as the user names it; its bytes.
    QByteArray generateTo(const QString& name) {
        const QString path = files.filePath(name);
        reg.dialogs.answerText(path);
        bw::test::click(designer, "cmdGenerate");
        bw::test::WaitForBackgroundWork(reg.session);
        return bw::test::readFileBytes(path);
    }
    // A text file's lines.
    QStringList textLines() {
        QStringList lines = QString::fromUtf8(generateTo("out.txt")).split("\r\n");
        lines.removeLast();  // after the last CR LF
        return lines;
    }
    // The output window once the report is laid out.
    ReportOutputWindow* outputWindow() const {
        bw::test::WaitForBackgroundWork(reg.session);
        return ExistingOutputWindow();
    }
};

// One designer step: add a field, then set one of its details.
struct Step {
    // The start of the control's name decides how the step is done: "opt" and "chk" are clicked
    // and `value` is ignored, other controls are typed into.
    QString field;
    QString control;  // empty to add the field only
    QString value;
};

}  // namespace

// The test data table carries lists of steps as a column, which needs the type known to Qt's
// meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QList<Step>)

class TestGenerator : public QObject {
    Q_OBJECT
  private slots:
    void textAndHtmlFilesByteForByte();
    void criteria_data();
    void criteria();
    void sorts_data();
    void sorts();
    void rowsComeOncePerIssueInTheFirstFieldsOrder();
    void noRowsStillCreateTheFile();
    void noAndCancelLeaveTheFileAlone();
    void designsThatCannotRunSaySo();
    void detailStillInItsBoxCounts();
    void pagesFollowTheDesign();
    void screenOutputInTheOutputWindow();
    void aNewDesignListsTheKeysHeldNow();
    void pagesKeepDatesHeadingWordsAndMoneyWhole();
    void keysSortedFirstGiveTheSameRows();
};

void TestGenerator::textAndHtmlFilesByteForByte() {
    Generator g;
    for (const char* field : {"Last Name", "First Name", "Key Code", "Opens", "Issued",
                              "Returned (Yes or No)", "Deposit", "Assignment Number"}) {
        g.add(field);
        // add() leaves the new field selected, so the total is ticked for the field just added.
        if (QString(field) == "Deposit" || QString(field) == "Assignment Number")
            bw::test::click(g.designer, "chkTotal");
    }
    g.sortBy("Last Name", "Key Code");
    g.output(2);
    const QByteArray text = g.generateTo("keys.txt");
    // The dialog's own record is kept to check what it offered: the design's kind as the file
    // name, with the extension of the chosen output.
    const auto save = g.reg.dialogs.calls.last();
    QCOMPARE(save.kind, "save");
    QCOMPARE(save.text, "peopleskeys.txt");
    QCOMPARE(save.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // Tabs and line breaks inside values become blanks; K%2 sorts before K'1.
    QCOMPARE(text, crlf({"100% Smith\t_Bo & Co\tK_3\t\t4/2/2024\tNo\t$7.50\t3",
                         "Ng\tLine  break\tK%2\tStore; yard\t5/6/2024\tYes\t$10.00\t4",
                         "O'Brien\tAnn <b>\tK%2\tStore; yard\t2/1/2024\tYes\t$5.00\t2",
                         "O'Brien\tAnn <b>\tK'1\tDoor <1> & 2\t1/5/2024\tNo\t$2.50\t1",
                         "\t\t\t\t\t\t$25.00\t10"}));

    g.output(3);
    // The title box is on the options page, which output() has just brought forward.
    g.type("txtTitle", "Keys <out> & \"due\"");
    const QByteArray html = g.generateTo("keys.htm");
    QCOMPARE(g.reg.dialogs.calls.last().text, "peopleskeys.htm");
    QCOMPARE(g.reg.dialogs.calls.last().filter, "Html Files (*.htm)|*.htm|All Files (*.*)|*.*");
    const QString title = "Keys &lt;out&gt; &amp; &quot;due&quot;";
    // Unlike the text file, HTML keeps a value's tabs and line breaks, so Ng's row runs over two
    // lines of the file. "<", ">" and "&" are escaped in headings and cells alike, while an
    // apostrophe stays as it is. Columns of numbers and money are aligned right, and the title
    // spans the eight columns.
    QCOMPARE(html,
             crlf({"<html>",
                   "<head><meta charset=\"utf-8\"><title>" + title + "</title></head>",
                   "<body>",
                   "<table border=1>",
                   "<tr><th colspan = 8>" + title + "</th></tr>",
                   "<tr>",
                   "<th>Last Name</th>",
                   "<th>First Name</th>",
                   "<th>Key Code</th>",
                   "<th>Opens</th>",
                   "<th>Issued</th>",
                   "<th>Returned (Yes or No)</th>",
                   "<th>Deposit</th>",
                   "<th>Assignment Number</th>",
                   "</tr>",
                   "<tr><td>100% Smith</td><td>_Bo &amp; Co</td><td>K_3</td><td></td>"
                   "<td>4/2/2024</td><td>No</td><td align=right>$7.50</td>"
                   "<td align=right>3</td></tr>",
                   "<tr><td>Ng</td><td>Line\r\nbreak</td><td>K%2</td><td>Store; yard</td>"
                   "<td>5/6/2024</td><td>Yes</td><td align=right>$10.00</td>"
                   "<td align=right>4</td></tr>",
                   "<tr><td>O'Brien</td><td>Ann\t&lt;b&gt;</td><td>K%2</td><td>Store; yard</td>"
                   "<td>2/1/2024</td><td>Yes</td><td align=right>$5.00</td>"
                   "<td align=right>2</td></tr>",
                   "<tr><td>O'Brien</td><td>Ann\t&lt;b&gt;</td><td>K'1</td>"
                   "<td>Door &lt;1&gt; &amp; 2</td><td>1/5/2024</td><td>No</td>"
                   "<td align=right>$2.50</td><td align=right>1</td></tr>",
                   "<tr><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>&nbsp;</TD><TD>&nbsp;</TD>"
                   "<TD>&nbsp;</TD><TD>&nbsp;</TD><td align=right>$25.00</td>"
                   "<td align=right>10</td></tr>",
                   "</table>",
                   QString("<H6>List Produced by <A HREF=\"%1\">The Brasswick Program</A></H6>")
                       .arg(kWebsite),
                   "</body>",
                   "</html>"}));
}

void TestGenerator::criteria_data() {
    QTest::addColumn<QList<Step>>("steps");
    QTest::addColumn<QStringList>("lines");
    // criteria() adds "Assignment Number" before the steps, so each expected line starts with the
    // number of the issue. An empty list stands for no rows and also for the message that says so.
    const auto rows = [](const QString& name, const QList<Step>& steps, const QStringList& lines) {
        QTest::newRow(qPrintable(name)) << steps << lines;
    };
    rows("starts with, whatever the case", {{"Last Name", "txtStarting", "o'b"}},
         {"1\tO'Brien", "2\tO'Brien"});
    // As a LIKE wildcard "%" would match any text. Here it has to be the character itself, so one
    // name fits.
    rows("a percent sign is itself", {{"Last Name", "txtStarting", "100%"}}, {"3\t100% Smith"});
    rows("a lone percent sign matches no name", {{"Last Name", "txtStarting", "%"}}, {});
    // As a wildcard the underscore would stand for any character, and "K_" would find K'1 and K%2
    // as well.
    rows("an underscore is itself", {{"Key Code", "txtStarting", "K_"}}, {"3\tK_3"});
    // The apostrophe is part of the text looked for. If it closed the string in the SQL, "or 1=1"
    // would bring back all four issues.
    rows("a quote cannot end the text", {{"Last Name", "txtStarting", "x' or 1=1 --"}}, {});
    // Both limits are exclusive: of 1 to 4, less than 4 and greater than 1 leaves 2 and 3. The two
    // steps name the same field, which is still one column.
    rows("less than and greater than",
         {{"Assignment Number", "txtLess", "4"}, {"Assignment Number", "txtGreater", "1"}},
         {"2", "3"});
    rows("less than alone", {{"Assignment Number", "txtLess", "2"}}, {"1"});
    rows("a range of dates, both days in",
         {{"Issued", "dcStartDate", "2/1/2024"}, {"Issued", "dcEndDate", "4/2/2024"}},
         {"2\t2/1/2024", "3\t4/2/2024"});
    // Issues 1 and 3 have no return date and are left out. The start day itself counts, as issue 2
    // came back on 3/1/2024.
    rows("a start date alone passes over empty dates", {{"Returned", "dcStartDate", "3/1/2024"}},
         {"2\t3/1/2024", "4\t6/1/2024"});
    rows("yes", {{"Returned (Yes or No)", "optTrue", ""}}, {"2\tYes", "4\tYes"});
    rows("no", {{"Returned (Yes or No)", "optFalse", ""}}, {"1\tNo", "3\tNo"});
    rows("a hidden field filters without a column",
         {{"Last Name", "chkHide", ""}, {"Last Name", "txtStarting", "O"}, {"Key Code", "", ""}},
         {"1\tK'1", "2\tK%2"});
    // The criteria narrow each other: "o" leaves issues 1 and 2, being returned leaves 2, and its
    // date lies within the limit. The visible columns follow the order in which the fields were
    // added.
    rows("combined",
         {{"Last Name", "chkHide", ""},
          {"Last Name", "txtStarting", "o"},
          {"Returned (Yes or No)", "optTrue", ""},
          {"Issued", "dcEndDate", "12/31/2024"}},
         {"2\tYes\t2/1/2024"});
}

void TestGenerator::criteria() {
    QFETCH(QList<Step>, steps);
    QFETCH(QStringList, lines);
    Generator g;
    g.add("Assignment Number");
    for (const Step& step : steps) {
        // A field may have several steps; it is added at the first and only selected again for the
        // others, so that its details are the ones showing.
        if (!g.entries("List2").contains(step.field))
            g.add(step.field);
        g.select(step.field);
        if (step.control.startsWith("opt") || step.control.startsWith("chk"))
            bw::test::click(g.designer, step.control);
        else if (!step.control.isEmpty())
            g.type(step.control, step.value);
    }
    // A refused value would have raised a message and left the criterion unset, so this is checked
    // before the rows are.
    QVERIFY(g.reg.dialogs.messages().isEmpty());
    // Sorting by the issue number fixes the order of the rows, so the lists can be compared as
    // they stand.
    g.sortBy("Assignment Number");
    g.output(2);
    const QStringList written = g.textLines();
    if (lines.isEmpty()) {
        QCOMPARE(g.reg.dialogs.messageTexts(), QStringList{kNoRecordsMessage});
        // With no rows the file is still created, but empty, and textLines() turns that into an
        // empty list.
        QCOMPARE(written, QStringList());
    } else {
        QCOMPARE(written, lines);
    }
}

void TestGenerator::sorts_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("lines");
    // Where rows tie on the sort, only the sorted column is compared.
    QTest::newRow("primary only") << "Last Name"
                                  << "" << QStringList{"100% Smith", "Ng", "O'Brien", "O'Brien"};
    QTest::newRow("secondary only") << ""
                                    << "Key Code" << QStringList{"K%2", "K%2", "K'1", "K_3"};
    QTest::newRow("both") << "Last Name"
                          << "Key Code"
                          << QStringList{"100% Smith\tK_3", "Ng\tK%2", "O'Brien\tK%2",
                                         "O'Brien\tK'1"};
}

void TestGenerator::sorts() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, lines);
    Generator g;
    g.add("Last Name");
    g.add("Key Code");
    g.sortBy(first, second);
    g.output(2);
    QStringList written = g.textLines();
    // Keeps the sorted column and drops the other: with no first sort that is the second column,
    // section 1, otherwise section 0. "Ng\tK%2" becomes "Ng" for the primary sort and "K%2" for
    // the secondary one.
    if (first.isEmpty() || second.isEmpty())
        for (QString& line : written)
            line = line.section('\t', first.isEmpty() ? 1 : 0, first.isEmpty() ? 1 : 0);
    QCOMPARE(written, lines);
}

// A key that opens two things gives its issues two rows only when the design
// shows what keys open; without a sort, the first field orders the rows.
void TestGenerator::rowsComeOncePerIssueInTheFirstFieldsOrder() {
    Generator g([](WindowRegisterFixture& reg) {
        const qint64 zoe = reg.addPerson("Zed", "Zoe");
        const qint64 ann = reg.addPerson("Able", "Ann");
        reg.addKey("A-1", {"Main door", "Store"});
        reg.addKey("B-2", {"Yard"});
        reg.assign(zoe, "A-1", QDate(2024, 1, 5));
        reg.assign(ann, "B-2", QDate(2024, 1, 6));
        reg.assign(ann, "A-1", QDate(2024, 1, 7));
    });
    g.add("Last Name");
    g.add("First Name");
    g.add("Key Code");
    g.output(2);
    QCOMPARE(g.textLines(), QStringList({"Able\tAnn\tB-2", "Able\tAnn\tA-1", "Zed\tZoe\tA-1"}));
    g.tab(0);
    g.add("Opens");
    g.reg.dialogs.answer(MsgResult::Yes);  // replace the file
    QCOMPARE(g.textLines(), QStringList({"Able\tAnn\tB-2\tYard", "Able\tAnn\tA-1\tMain door",
                                         "Able\tAnn\tA-1\tStore", "Zed\tZoe\tA-1\tMain door",
                                         "Zed\tZoe\tA-1\tStore"}));
    // A hidden field that selects by what keys open multiplies them too.
    g.tab(0);
    g.select("Opens");
    bw::test::click(g.designer, "chkHide");
    g.type("txtStarting", "S");
    g.reg.dialogs.answer(MsgResult::Yes);
    QCOMPARE(g.textLines(), QStringList({"Able\tAnn\tA-1", "Zed\tZoe\tA-1"}));
}

void TestGenerator::noRowsStillCreateTheFile() {
    Generator g;
    g.add("Last Name");
    g.add("Key Code");
    // "Key Code" was added last and is selected, so the criterion goes to it. No key code begins
    // with "Q".
    g.type("txtStarting", "Q");
    const QString path = g.files.filePath("out.txt");
    QVERIFY(bw::test::writeFileBytes(path, "an older report\r\n"));
    g.output(2);
    g.reg.dialogs.answer(MsgResult::Yes);  // replace it
    // Replacing comes before the rows are known, so the older report is gone although nothing took
    // its place.
    QCOMPARE(g.generateTo("out.txt"), QByteArray());
    QCOMPARE(
        g.reg.dialogs.messageTexts(),
        QStringList({QString("The file '%1' already exists.  Do you wish to replace it?").arg(path),
                     kNoRecordsMessage}));
    g.output(3);
    const QStringList html = QString::fromUtf8(g.generateTo("out.htm")).split("\r\n");
    // Six lines come before the captions, two are captions and one closes the row, which makes
    // nine. The split adds an empty piece after the last CR LF.
    QCOMPARE(html.size(), 10);  // nine lines, up to the end of the caption row
    QCOMPARE(html[8], "</tr>");
    QCOMPARE(html[9], "");

    // On screen nothing is shown, and a report already in the window stays.
    g.output(1);
    bw::test::click(g.designer, "cmdGenerate");
    // Two outcomes will do: the window was never made, or it exists but is not showing.
    QVERIFY(!g.outputWindow() || !g.outputWindow()->isVisible());
    QCOMPARE(g.reg.dialogs.messageTexts().last(), kNoRecordsMessage);
}

void TestGenerator::noAndCancelLeaveTheFileAlone() {
    Generator g;
    g.add("Last Name");
    g.output(2);
    const QString path = g.files.filePath("out.txt");
    QVERIFY(bw::test::writeFileBytes(path, "kept\r\n"));
    g.reg.dialogs.answer(MsgResult::No);
    // The path is given but replacing is declined, so the bytes read back are those written above.
    QCOMPARE(g.generateTo("out.txt"), QByteArray("kept\r\n"));
    QCOMPARE(g.reg.dialogs.messages().last().title, "File Exists");
    QCOMPARE(g.reg.dialogs.messages().last().buttons, MsgButtons::YesNo);
    const auto shown = g.reg.dialogs.messages().size();
    bw::test::click(g.designer, "cmdGenerate");  // the file dialog is cancelled
    QCOMPARE(bw::test::readFileBytes(path), QByteArray("kept\r\n"));
    // Cancelling the file dialog raises no message of its own, neither a question nor an error.
    QCOMPARE(g.reg.dialogs.messages().size(), shown);
}

void TestGenerator::designsThatCannotRunSaySo() {
    Generator g;
    g.output(2);
    bw::test::click(g.designer, "cmdGenerate");
    QCOMPARE(g.reg.dialogs.messageTexts(),
             QStringList{"You have not selected any fields to include in the report"});

    g.tab(0);
    g.add("Last Name");
    bw::test::click(g.designer, "chkHide");
    bw::test::click(g.designer, "cmdGenerate");
    QVERIFY(g.reg.dialogs.messageTexts().last().startsWith("Every field of this report is hidden"));

    // A less-than text the designer would not take, from a report file.
    const QString path = g.files.filePath("days.rpt");
    QStringList lines =
        QString::fromUtf8(ReportFileBytes(g.designer->design(), QLocale::c())).split("\r\n");
    lines[10] = "8";                 // Days Out
    lines[16] = ";;;;;;;ten;;;;;;";  // less than
    QVERIFY(bw::test::writeFileBytes(path, lines.join("\r\n").toUtf8()));
    g.reg.dialogs.answer(MsgResult::No);  // not saving the design on screen
    g.reg.dialogs.answerText(path);
    g.menu("mnuOpen");
    bw::test::click(g.designer, "cmdGenerate");
    QCOMPARE(g.reg.dialogs.messageTexts().last(),
             "The selection for \"Days Out\" is not a number: ten");
    // The loaded file still carries the text output choice, so a run that was not refused would
    // have asked where to save. The list also holds the dialogs from before.
    for (const auto& call : g.reg.dialogs.calls)
        QVERIFY(call.kind != "save");  // refused before any file was asked for
}

void TestGenerator::detailStillInItsBoxCounts() {
    Generator g;
    g.add("Last Name");
    g.output(2);
    g.tab(0);
    g.select("Last Name");
    // Typed without leaving the box, so the design does not have the text until something fetches
    // it. Generate has to do that before it builds the query.
    bw::test::typeInto(g.designer, "txtStarting", "ng");
    // Alt+G presses the button and leaves the focus where it is.
    g.reg.dialogs.answerText(g.files.filePath("out.txt"));
    QTest::keyClick(g.designer->focusWidget(), Qt::Key_G, Qt::AltModifier);
    // A button pressed by its shortcut is shown pressed for a moment before it acts, so the file
    // is waited for and not read at once.
    QTRY_COMPARE(bw::test::readFileBytes(g.files.filePath("out.txt")), crlf({"Ng"}));
    QVERIFY(g.at<QWidget>("txtStarting")->hasFocus());
    QCOMPARE(g.designer->design().settings[1].critStartsWith, "ng");
    // The same for Save As from the menu.
    bw::test::typeInto(g.designer, "txtStarting", "O'B");
    // A menu action does not take the focus from the box either, so Save As has to fetch the text
    // in the same way.
    const QStringList saved =
        QString::fromUtf8(bw::test::readFileBytes(g.saveAs("o.rpt"))).split("\r\n");
    QVERIFY2(saved.value(13).startsWith("O'B;"), qPrintable(saved.value(13)));
}

void TestGenerator::pagesFollowTheDesign() {
    struct Transcript : ReportSink {
        PageSections header, footer;
        RepeatedHeading heading;
        QList<QStringList> rows;
        int begins = 0, ends = 0;
        void begin(const PageSections& h, const RepeatedHeading& r) override {
            header = h;
            heading = r;
            ++begins;
        }
        void setFooter(const PageSections& f) override { footer = f; }
        void writeLine(const QString&) override {}
        void row(const QList<ReportColumn>&, const QStringList& cells) override { rows << cells; }
        void end() override { ++ends; }
    };
    Generator g;
    g.add("Last Name");
    g.type("txtWidth", "1.5");
    g.add("Deposit");
    bw::test::click(g.designer, "chkTotal");
    g.type("txtTitle", "Deposits | held; %");
    g.sortBy("Assignment Number");
    const auto run = [&](Transcript& pages) {
        QString problem;
        const auto query = BuildCustomQuery(g.designer->design(), g.designer->catalogue(),
                                            g.reg.session.dates().locale(), &problem);
        QVERIFY2(query, qPrintable(problem));
        RunCustomPages(*g.reg.session.database(), g.designer->design(), *query,
                       {g.reg.session.dates(), QDate(2026, 12, 12), kWebsite}, pages);
    };
    Transcript inches;
    run(inches);
    QCOMPARE(inches.begins, 1);
    QCOMPARE(inches.ends, 1);
    QCOMPARE(inches.header.left, "12/12/2026");
    QCOMPARE(inches.header.centre, "Deposits | held; %");
    QCOMPARE(inches.header.right, "");
    QCOMPARE(inches.footer.centre, "Page %d");  // "At Bottom"
    QCOMPARE(inches.heading.captions, QStringList({"Last Name", "Deposit"}));
    QCOMPARE(inches.heading.columns[0].width, 2160.0);
    QCOMPARE(inches.heading.columns[1].width, 1440.0);
    QVERIFY(!inches.heading.columns[0].rightAligned);
    QVERIFY(inches.heading.columns[1].rightAligned);
    QCOMPARE(inches.rows, QList<QStringList>({{"O'Brien", "$2.50"},
                                              {"O'Brien", "$5.00"},
                                              {"100% Smith", "$7.50"},
                                              {"Ng", "$10.00"},
                                              {"", "$25.00"}}));

    g.tab(1);
    bw::test::click(g.designer, "optWidth(1)");
    bw::test::click(g.designer, "chkDate");
    g.choose("cmbPageNum", "In Header");
    g.tab(0);
    g.select("Last Name");
    g.type("txtWidth", "2.5");
    Transcript centimetres;
    run(centimetres);
    QCOMPARE(centimetres.heading.columns[0].width, 1404.0);
    QCOMPARE(centimetres.header.left, "");
    QCOMPARE(centimetres.header.right, "Page %d");
    QCOMPARE(centimetres.footer.centre, "");
}

void TestGenerator::screenOutputInTheOutputWindow() {
    Generator g;
    g.add("Last Name");
    g.add("Opens");
    g.output(1);
    bw::test::click(g.designer, "optOrient(1)");
    bw::test::click(g.designer, "cmdGenerate");
    QVERIFY(g.outputWindow() && g.outputWindow()->isVisible());
    PrintDocument& engine = g.outputWindow()->engine();
    QCOMPARE(engine.orientation(), 1);
    // The orientation must reach the page itself, not just the setting: a landscape page is wider
    // than it is high.
    QVERIFY(engine.pageSize().width() > engine.pageSize().height());
    QCOMPARE(engine.pageCount(), 1);
    QCOMPARE(g.reg.dialogs.messages().size(), 0);
    // The busy sign goes on once and off once; a missing false would leave it showing after the
    // report.
    QCOMPARE(g.reg.dialogs.busyChanges, QList<bool>({true, false}));
}

void TestGenerator::aNewDesignListsTheKeysHeldNow() {
    // Who holds a key to the server room: of four issues, one key came back
    // and one was lost. The catalogue is one an earlier version made, without
    // the column that tells, which the program supplies.
    Designer d(1, [](WindowRegisterFixture& reg) {
        reg.addKey("S-1", {"Server room"});
        reg.addKey("S-2", {"Server room", "Comms cupboard"});
        const QStringList names{"Able", "Baker", "Carter", "Dunn"};
        for (const QString& name : names) {
            const qint64 id = reg.addPerson(name, "");
            const qint64 issue =
                reg.assign(id, name == "Baker" ? "S-2" : "S-1", QDate(2024, 1, 5),
                           name == "Carter" ? QVariant(QDate(2024, 2, 1)) : QVariant());
            if (name == "Dunn")
                reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', '2024-03-01', NULL)",
                                 {issue});
        }
        QTemporaryDir scratch;
        CreateCatalogue(scratch.filePath("shipped.mdb"));  // loads the shipped script
        QFile shipped(":/brasswick/rptspec.sql");
        QVERIFY(shipped.open(QIODevice::ReadOnly));
        const QString older = QString::fromUtf8(shipped.readAll()) +
                              "DELETE FROM RptSpec WHERE usewith = 'peopleskeys' AND SpecID = 15;";
        CreateFileFromScript(CataloguePath(reg.dir()), older);
    });
    QCOMPARE(d.entries("List2"), QStringList{kHeldNowCaption});
    d.select(kHeldNowCaption);
    QVERIFY(d.at<QRadioButton>("optTrue")->isChecked());
    QVERIFY(d.at<QCheckBox>("chkHide")->isChecked());
    d.add("Last Name");
    d.add("Opens");
    d.type("txtStarting", "Server");
    auto* tabs = d.at<QTabWidget>("Tab1");
    tabs->setCurrentIndex(1);
    bw::test::click(d.designer, "optReportTo(2)");
    const QString path = d.files.filePath("server.txt");
    d.reg.dialogs.answerText(path);
    bw::test::click(d.designer, "cmdGenerate");
    bw::test::WaitForBackgroundWork(d.reg.session);
    QStringList lines = QString::fromUtf8(bw::test::readFileBytes(path)).split("\r\n");
    lines.removeLast();
    lines.sort();
    QCOMPARE(lines, QStringList({"Able\tServer room", "Baker\tServer room"}));
}

void TestGenerator::pagesKeepDatesHeadingWordsAndMoneyWhole() {
    Generator g;
    // The high issue number makes a long amount: 1135 * 2.5 = 2837.50, shown as $2,837.50, with a
    // thousands separator.
    g.reg.db().execute("INSERT INTO PeoplesKeys VALUES (1135, 1, 'K_3', '2020-12-15', NULL)");
    // More than the page is wide: the columns are narrowed to fit.
    const QStringList fields{"Last Name", "First Name", "Key Code",         "Opens",
                             "Issued",    "Deposit",    "Assignment Number"};
    for (const QString& field : fields)
        g.add(field);
    g.output(1);
    bw::test::click(g.designer, "cmdGenerate");
    QVERIFY(g.outputWindow());
    QStringList cells, headings;
    for (const PrintPage& page : bw::test::AllPages(g.outputWindow()->engine()))
        for (const PlacedText& item : page.items)
            if (item.cell)
                (item.shade.isValid() ? headings : cells) << item.text;
    // The date on one line, money with its thousands separated, and the
    // heading broken between its words only.
    QVERIFY2(cells.contains("12/15/2020"), qPrintable(cells.join(" / ")));
    QVERIFY2(cells.contains("$2,837.50"), qPrintable(cells.join(" / ")));
    // With line breaks turned into blanks, "Assignment\nNumber" is a caption again. A break inside
    // a word would leave something like "Num ber", which is not in the list.
    for (const QString& heading : headings)
        QVERIFY2(fields.contains(QString(heading).replace('\n', ' ')), qPrintable(heading));
}

// A register file sorts a report's rows by their keys first and reads each
// row after: the rows and their order are those of the query that sorts whole
// rows, for every kind, each sortable field first and second, ties, empty
// values and a criterion.
void TestGenerator::keysSortedFirstGiveTheSameRows() {
    WindowRegisterFixture reg;
    fillHostile(reg);
    Database& db = reg.db();
    if (db.isServer())
        QSKIP("A server register sorts whole rows.");
    const auto rowsOf = [&](const QString& sql, const CustomQuery& query) {
        QList<QStringList> rows;
        auto cursor = db.openCursor(sql, query.params);
        while (cursor->next()) {
            QStringList row;
            for (int column = 0; column < query.columns.size(); ++column)
                row << (cursor->isNull(column) ? "(null)" : cursor->value(column).toString());
            rows << row;
        }
        return rows;
    };
    for (const QString kind : {"peopleskeys", "people", "keys"}) {
        const ReportCatalogue catalogue = *ReadCatalogue(CataloguePath(reg.dir()), kind);
        ReportDesign design;
        design.reset(catalogue);
        design.kind = kind;
        for (const FieldSpec& field : catalogue.fields)
            design.fields << field.specId;
        const auto sortable = int(SortableFields(catalogue).size());
        const auto text = std::find_if(catalogue.fields.begin(), catalogue.fields.end(),
                                       [](const FieldSpec& field) { return field.dataType == 1; });
        for (const bool criterion : {false, true}) {
            if (criterion)
                design.settings[text->specId].critStartsWith = "K";
            for (int first = -1; first < sortable; ++first)
                for (const int second : {-1, 0, sortable - 1}) {
                    design.sort1 = first;
                    design.sort2 = second;
                    const auto query = BuildCustomQuery(design, catalogue, QLocale::c(), nullptr);
                    QVERIFY(query);
                    const QString where = QString("%1, sorted by %2 and %3%4")
                                              .arg(kind)
                                              .arg(first)
                                              .arg(second)
                                              .arg(criterion ? ", with a criterion" : "");
                    if (query->sortedFirstSql.isEmpty()) {
                        QVERIFY2(first < 0 && second < 0, qPrintable(where));
                        continue;
                    }
                    const QList<QStringList> expected = rowsOf(query->sql, *query);
                    QVERIFY2(criterion || !expected.isEmpty(), qPrintable(where));
                    QVERIFY2(rowsOf(query->sortedFirstSql, *query) == expected, qPrintable(where));
                }
        }
    }
}

// Supplies main() with the application object for the widgets. The moc code is included here
// because the test class is declared in this .cpp.
QTEST_MAIN(TestGenerator)
#include "tst_Generator.moc"

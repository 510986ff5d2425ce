/*
 * Runs the reports of a key register against small in-memory-style fixtures and compares what they
 * write, cell by cell and line by line, with literal expectations. Each test builds its own
 * register, often adds loans, marks or due dates by plain SQL, then runs a report into a
 * transcript that keeps header, heading, rows, lines and an end flag, or into a text file. The day
 * counted as today is passed in where a report needs it, so the counts of days do not move with
 * the clock. The history sentences, the overview figures and the receipt are checked against the
 * same kind of data.
 */
#include <QRegularExpression>
#include <QTest>

#include "HistoryReport.h"
#include "LostKeysReport.h"
#include "OfficeOverview.h"
#include "OverdueReport.h"
#include "ReceiptReport.h"
#include "ReportFixture.h"

using namespace bw;
using bw::test::crlf;
using bw::test::ReportRegister;

// Qt Test runs the private slots in the order declared here and calls a slot ending in _data
// first, to fill the rows for the slot of the same name without the suffix. No state is kept in
// the class, so a test may be moved, added or run alone without upsetting the others.
class TestStandardReports : public QObject {
    Q_OBJECT
  private slots:
    void fileForm_data();
    void fileForm();
    void tableForm_data();
    void tableForm();
    void optionsWidenAndNarrow_data();
    void optionsWidenAndNarrow();
    void listFormIsTheFileFormOnPages();
    void headersAndHeadings();
    void singleRecordReports();
    void overdueKeysOldestFirst();
    void keysPastTheirDueDateEarliestFirst();
    void lostAndStolenKeys();
    void theOverviewCountsWhatTheRegisterHolds();
    void mastersFollowTheKeysOfWhatTheyOpen();
    void historyIsToldInSentences();
    void everyHolderOfEveryCodeIsListed_data();
    void everyHolderOfEveryCodeIsListed();
    void functionsSortWithoutRegardToCase();
    void lineBreaksInsideDataKeepTheItemsIndent_data();
    void lineBreaksInsideDataKeepTheItemsIndent();
};

// One row for each standard report, keyed by its number, with the whole text file expected. Spaces
// at the ends of lines count: C-3 opens something with an empty description, which still gets its
// line, made of the three-space indent alone. Main entrance and main entrance are kept as written,
// since the comparison is exact.
void TestStandardReports::fileForm_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("1 keys and functions") << 1
                                          << QStringList{"A-1's Functions",
                                                         "   Main entrance",
                                                         "   Store; north | yard",
                                                         "",
                                                         "B-2's Functions",
                                                         "   Boiler room",
                                                         "",
                                                         "C-3's Functions",
                                                         "   ",
                                                         "",
                                                         "D-4's Functions",
                                                         "   Main entrance",
                                                         "",
                                                         "E-5's Functions",
                                                         "   main entrance",
                                                         ""};
    // Z-9 has no key of its own: its holder is still listed under it; B-2 was
    // returned, yet its "'s Owners" line stays while holders of later keys remain.
    QTest::newRow("2 keys, functions and people") << 2
                                                  << QStringList{"A-1's Functions",
                                                                 "   Main entrance",
                                                                 "   Store; north | yard",
                                                                 "A-1's Owners",
                                                                 "   Ann Able   Issued: 1/5/2024",
                                                                 "   Dee Dunn   Issued: 5/6/2024",
                                                                 "",
                                                                 "B-2's Functions",
                                                                 "   Boiler room",
                                                                 "B-2's Owners",
                                                                 "",
                                                                 "C-3's Functions",
                                                                 "   ",
                                                                 "C-3's Owners",
                                                                 "   Cy; Carter | Jr",
                                                                 "",
                                                                 "D-4's Functions",
                                                                 "   Main entrance",
                                                                 "D-4's Owners",
                                                                 "",
                                                                 "E-5's Functions",
                                                                 "   main entrance",
                                                                 "E-5's Owners",
                                                                 "",
                                                                 "Z-9's Functions",
                                                                 "Z-9's Owners",
                                                                 "   Dee Dunn   Issued: 4/2/2024",
                                                                 ""};
    // Returned keys are left out here, so Ann shows A-1 but not B-2. Bo holds nothing and still
    // gets his name and the closing blank line. Cy's key has no issue date, so its line ends after
    // the two spaces that follow the code, with no dash.
    QTest::newRow("3 people and keys") << 3
                                       << QStringList{"Ann Able",
                                                      "   A-1  1/5/2024-",
                                                      "",
                                                      "Bo Baker",
                                                      "",
                                                      "Cy; Carter | Jr",
                                                      "   C-3  ",
                                                      "",
                                                      "Dee Dunn",
                                                      "   A-1  5/6/2024-",
                                                      "   Z-9  4/2/2024-",
                                                      ""};
    // Shared by reports 4 and 5, which differ only in the comments. Z-9 has no function lines
    // under it because it has no key of its own, while C-3 has one line of bare indent for its
    // empty description.
    const QStringList withFunctions{"Ann Able",
                                    "   A-1  1/5/2024-",
                                    "      Main entrance",
                                    "      Store; north | yard",
                                    "",
                                    "Bo Baker",
                                    "",
                                    "Cy; Carter | Jr",
                                    "   C-3  ",
                                    "      ",
                                    "",
                                    "Dee Dunn",
                                    "   A-1  5/6/2024-",
                                    "      Main entrance",
                                    "      Store; north | yard",
                                    "   Z-9  4/2/2024-",
                                    ""};
    QTest::newRow("4 people, keys and functions") << 4 << withFunctions;
    QStringList withComments = withFunctions;
    // Index 4 is the blank line that closes Ann's block, after her name, one key and two
    // functions, so the comments land inside the block and before that blank. They go in as a
    // single element with the line break inside it, and they are not indented.
    withComments.insert(4, "Works nights.\r\nHolds a master key.");
    QTest::newRow("5 with comments") << 5 << withComments;
    // Descriptions that differ only in case stay apart, each written once.
    QTest::newRow("6 functions and keys")
        << 6 << QStringList{"   C-3", "Boiler room",   "   B-2", "Main entrance",       "   A-1",
                            "   D-4", "main entrance", "   E-5", "Store; north | yard", "   A-1"};
    // The key with the empty description comes first and has no heading line above it. A key
    // appears under each thing it opens, so A-1 and both its holders are written twice. Cy has no
    // issue date but keeps the dash in this report, unlike the key lines of reports 3 to 5, and
    // keys nobody holds are listed without a name below.
    QTest::newRow("7 functions, keys and people") << 7
                                                  << QStringList{"   C-3",
                                                                 "      Cy; Carter | Jr  -",
                                                                 "Boiler room",
                                                                 "   B-2",
                                                                 "Main entrance",
                                                                 "   A-1",
                                                                 "      Ann Able  1/5/2024-",
                                                                 "      Dee Dunn  5/6/2024-",
                                                                 "   D-4",
                                                                 "main entrance",
                                                                 "   E-5",
                                                                 "Store; north | yard",
                                                                 "   A-1",
                                                                 "      Ann Able  1/5/2024-",
                                                                 "      Dee Dunn  5/6/2024-"};
}

// Runs with the default options of file(), which by these expectations show dates and leave out
// returned keys. Both sides are turned into QString because a failed QCOMPARE then prints readable
// text rather than the hex dump it gives for a QByteArray.
void TestStandardReports::fileForm() {
    QFETCH(int, report);
    QFETCH(QStringList, lines);
    ReportRegister r;
    QCOMPARE(QString::fromUtf8(r.file(report)), QString::fromUtf8(crlf(lines)));
}

// The same seven reports as table rows. A value that carries on from the row above is left blank
// instead of being repeated: the second function of A-1 stands beside an empty key cell.
void TestStandardReports::tableForm_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("1") << 1
                       << QList<QStringList>{{"A-1", "Main entrance"}, {"", "Store; north | yard"},
                                             {"B-2", "Boiler room"},   {"C-3", ""},
                                             {"D-4", "Main entrance"}, {"E-5", "main entrance"}};
    // Functions and holders side by side, not combined.
    QTest::newRow("2") << 2
                       << QList<QStringList>{{"A-1", "Main entrance", "Ann Able 1/5/2024-"},
                                             {"", "Store; north | yard", "Dee Dunn 5/6/2024-"},
                                             {"B-2", "Boiler room", ""},
                                             {"C-3", "", "Cy; Carter | Jr -"},
                                             {"D-4", "Main entrance", ""},
                                             {"E-5", "main entrance", ""},
                                             {"Z-9", "", "Dee Dunn 4/2/2024-"}};
    // Someone without keys makes a row of one cell, not a row padded with empty cells. The
    // comparison tells {"Bo Baker"} from {"Bo Baker", ""}, so the number of cells is part of what
    // is tested.
    QTest::newRow("3") << 3
                       << QList<QStringList>{{"Ann Able", "A-1  1/5/2024-"},
                                             {"Bo Baker"},
                                             {"Cy; Carter | Jr", "C-3  "},
                                             {"Dee Dunn", "A-1  5/6/2024-"},
                                             {"", "Z-9  4/2/2024-"}};
    // Blanking works level by level: Ann's second function leaves both name and key empty, while
    // Dee's second key leaves only the name empty. The third cell is present but empty both for
    // C-3, whose description is empty, and for Z-9, which has no functions at all.
    const QList<QStringList> withFunctions{{"Ann Able", "A-1  1/5/2024-", "Main entrance"},
                                           {"", "", "Store; north | yard"},
                                           {"Bo Baker"},
                                           {"Cy; Carter | Jr", "C-3  ", ""},
                                           {"Dee Dunn", "A-1  5/6/2024-", "Main entrance"},
                                           {"", "", "Store; north | yard"},
                                           {"", "Z-9  4/2/2024-", ""}};
    QTest::newRow("4") << 4 << withFunctions;
    QList<QStringList> withComments = withFunctions;
    // Rows 0 and 1 are Ann's two functions, so the comments follow her last row and come before
    // Bo. They form a row of a single cell and carry the label "Comments: ", which the file form
    // does not write.
    withComments.insert(2, {"Comments: Works nights.\r\nHolds a master key."});
    QTest::newRow("5") << 5 << withComments;
    QTest::newRow("6") << 6 << QList<QStringList>{{"", "C-3"},
                                                  {"Boiler room", "B-2"},
                                                  {"Main entrance", "A-1"},
                                                  {"", "D-4"},
                                                  {"main entrance", "E-5"},
                                                  {"Store; north | yard", "A-1"}};
    // A key without a current holder still gets its row, with an empty name, as B-2 does. When a
    // key has a second holder, both the function and the key cell are blank, so a row can be read
    // only together with the ones above it.
    QTest::newRow("7") << 7
                       << QList<QStringList>{{"", "C-3", "Cy; Carter | Jr  -"},
                                             {"Boiler room", "B-2", ""},
                                             {"Main entrance", "A-1", "Ann Able  1/5/2024-"},
                                             {"", "", "Dee Dunn  5/6/2024-"},
                                             {"", "D-4", ""},
                                             {"main entrance", "E-5", ""},
                                             {"Store; north | yard", "A-1", "Ann Able  1/5/2024-"},
                                             {"", "", "Dee Dunn  5/6/2024-"}};
}

// A table run must deliver its data through rows alone, so any loose line fails the test. The end
// flag shows that the report closed its output instead of merely stopping after the last row.
void TestStandardReports::tableForm() {
    QFETCH(int, report);
    QFETCH(QList<QStringList>, rows);
    ReportRegister r;
    const auto transcript = r.run(report, ReportForm::Table);
    QCOMPARE(transcript.rows, rows);
    QVERIFY(transcript.lines.isEmpty());
    QVERIFY(transcript.ended);
    // Row 2 is the comments row that the data function inserted at index 2. Its only column is
    // expected to be 10080 wide, so a row may bring columns of its own that differ from those of
    // the heading. The index must move along with the expected rows if these change.
    if (report == 5)
        QCOMPARE(transcript.rowColumns[2].first().width, 10080.0);
}

// Each row gives only an excerpt of the file, a run of consecutive lines that shows the effect of
// the two options. The rest of the report is covered by the complete files of fileForm.
void TestStandardReports::optionsWidenAndNarrow_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<bool>("dates");
    QTest::addColumn<bool>("returned");
    QTest::addColumn<QStringList>("lines");
    // With returned keys let in, B-2 joins A-1 under Ann. With dates off, a key line stops after
    // the code and its two spaces, so a returned key looks the same as one still out.
    QTest::newRow("3 returned keys in, no dates")
        << 3 << false << true
        << QStringList{"Ann Able", "   A-1  ",        "   B-2  ", "", "Bo Baker",
                       "",         "Cy; Carter | Jr", "   C-3  ", "", "Dee Dunn",
                       "   A-1  ", "   Z-9  ",        ""};
    // B-2 has no current holder, so Ann can appear under it only because returned keys are let in.
    // Both dates are written on her line, each with its own label.
    QTest::newRow("2 returned keys in, with dates")
        << 2 << true << true
        << QStringList{"B-2's Functions", "   Boiler room", "B-2's Owners",
                       "   Ann Able   Issued: 2/1/2024   Returned: 3/1/2024", ""};
    // Switching dates off takes away the dash as well: Cy's line ends with his name, where the
    // same line with dates reads "Jr  -". The line that follows in the excerpt proves that nothing
    // trails the name.
    QTest::newRow("7 no dates") << 7 << false << false
                                << QStringList{"   C-3", "      Cy; Carter | Jr", "Boiler room"};
}

// The excerpt is joined with CRLF before it is looked for, so its lines must stand next to each
// other in that order. On failure the whole file is printed, because the excerpt alone would not
// show what was written in its place.
void TestStandardReports::optionsWidenAndNarrow() {
    QFETCH(int, report);
    QFETCH(bool, dates);
    QFETCH(bool, returned);
    QFETCH(QStringList, lines);
    ReportRegister r;
    const QString all = QString::fromUtf8(r.file(report, dates, returned));
    QVERIFY2(all.contains(QString::fromUtf8(crlf(lines))), qPrintable(all));
    // The excerpt covers only part of the file, so this searches all of it for a date left behind.
    // It works because the dates in this register fall in 2024 and are printed with the year last.
    if (!dates)
        QVERIFY(!all.contains("/2024"));
}

// The loop runs to kStandardReportCount, so a report added to that count is checked here without a
// new row. The two forms agree only while the register holds no due dates or master keys: with
// those, the pages say more than the file, as later tests show.
void TestStandardReports::listFormIsTheFileFormOnPages() {
    ReportRegister r;
    for (int report = 1; report <= kStandardReportCount; ++report) {
        const auto list = r.run(report, ReportForm::List);
        // The transcript holds lines without their endings, so they are given CRLF before being
        // compared with the bytes of the file. A list must come as lines alone, which is why
        // heading and rows are required to be empty.
        QCOMPARE(QString::fromUtf8(bw::test::crlf(list.lines)), QString::fromUtf8(r.file(report)));
        QVERIFY(list.heading.isEmpty());
        QVERIFY(list.rows.isEmpty());
    }
}

// The left header is the day given to the report, not the day of the test run. The page number
// stays as the placeholder "Page %d" in the transcript, because the report hands on the pattern
// and does not number pages itself.
void TestStandardReports::headersAndHeadings() {
    ReportRegister r;
    const auto table = r.run(7, ReportForm::Table);
    QCOMPARE(table.header.left, "12/12/2026");
    QCOMPARE(table.header.centre, "Brasswick Report of Functions, Keys and People");
    QCOMPARE(table.header.right, "Page %d");
    QCOMPARE(table.heading.captions, QStringList({"Function", "Key Code", "Name"}));
    QCOMPARE(table.heading.columns[1].width, 2000.0);
    // An empty register: the header and the heading row, nothing else.
    bw::test::RegisterFixture empty;
    // The four options are the report number, the form, whether dates are shown and whether
    // returned keys are let in. Report 2 has three captions, and they must be there even though no
    // row follows.
    bw::test::ReportTranscript nothing;
    RunStandardReport(empty.db(), empty.session.dates(), {2, ReportForm::Table, true, false},
                      nothing, QDate(2026, 12, 12));
    QVERIFY(nothing.rows.isEmpty() && nothing.ended);
    QCOMPARE(nothing.heading.captions.size(), 3);
}

// The reports on one person and on one key print a heading line for each section and leave out a
// section that has nothing in it. Unlike the standard reports in their default form, they also
// list what has been returned.
void TestStandardReports::singleRecordReports() {
    ReportRegister r;
    // The person as the window shows them: an empty first name leaves no blank.
    bw::test::ReportTranscript person;
    RunPersonReport(r.reg.db(), r.reg.session.dates(),
                    {1, "Ann", "Able", "Works nights.\nHolds a master key."}, person,
                    QDate(2026, 12, 12));
    // The comments come from the record passed in and not from the register: they are printed with
    // the bare line feed given here, while the register's own copy has a carriage return before
    // it.
    QCOMPARE(person.header.centre, "Brasswick Report for Ann Able");
    QCOMPARE(person.lines,
             QStringList({"Ann Able's Keys:", "   A-1   Issued: 1/5/2024", "      Main entrance",
                          "      Store; north | yard",
                          "   B-2   Issued: 2/1/2024   Returned: 3/1/2024", "      Boiler room", "",
                          "Ann Able's Comments:", "Works nights.\nHolds a master key."}));
    QVERIFY(person.heading.isEmpty());
    // Bo has neither keys nor comments, so both sections fall away and no line is written, yet the
    // page header still names the person. An empty first name must not leave a space before Baker.
    bw::test::ReportTranscript bo;
    RunPersonReport(r.reg.db(), r.reg.session.dates(), {2, "", "Baker", ""}, bo,
                    QDate(2026, 12, 12));
    QCOMPARE(bo.header.centre, "Brasswick Report for Baker");
    QVERIFY(bo.lines.isEmpty());

    // A key still out ends in a dash and a space, with nothing after it, so the trailing space
    // belongs to the expected text. When the key has come back, the return date stands in that
    // place, as for B-2 below.
    bw::test::ReportTranscript key;
    RunKeyReport(r.reg.db(), r.reg.session.dates(), "A-1", key, QDate(2026, 12, 12));
    QCOMPARE(key.header.centre, "Brasswick Report for A-1");
    QCOMPARE(
        key.lines,
        QStringList({"A-1's Functions:", "   Main entrance", "   Store; north | yard", "",
                     "A-1's Owners:", "   Ann Able  1/5/2024 - ", "   Dee Dunn  5/6/2024 - "}));
    bw::test::ReportTranscript returned;
    RunKeyReport(r.reg.db(), r.reg.session.dates(), "B-2", returned, QDate(2026, 12, 12));
    QCOMPARE(returned.lines.last(), "   Ann Able  2/1/2024 - 3/1/2024");
    // Asked for in another case, the key is named as the register spells it.
    bw::test::ReportTranscript typed;
    RunKeyReport(r.reg.db(), r.reg.session.dates(), "a-1", typed, QDate(2026, 12, 12));
    QCOMPARE(typed.header.centre, "Brasswick Report for A-1");
    QCOMPARE(typed.lines, key.lines);
    // D-4 opens something but nobody has held it, so the owners section is missing altogether. The
    // blank line that closes the functions is still written.
    bw::test::ReportTranscript bare;
    RunKeyReport(r.reg.db(), r.reg.session.dates(), "D-4", bare, QDate(2026, 12, 12));
    QCOMPARE(bare.lines, QStringList({"D-4's Functions:", "   Main entrance", ""}));
}

// Days out are counted from the issue date to the day passed in, and the limit is exclusive. The
// limits 949 and 950 are chosen around Dee's A-1, which has been out exactly 950 days: the first
// lets it in and the second keeps it out.
void TestStandardReports::overdueKeysOldestFirst() {
    ReportRegister r;
    // On 12/12/2026 Ann's A-1 has been out 1072 days, Dee's Z-9 984 and Dee's
    // A-1 950; a returned key and a key issued without a date never count.
    bw::test::ReportTranscript table;
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 949, ReportForm::Table, table,
                     QDate(2026, 12, 12));
    QCOMPARE(table.header.left, "12/12/2026");
    QCOMPARE(table.header.centre, "Brasswick Report of Keys Out More Than 949 Days");
    QCOMPARE(table.heading.captions,
             QStringList({"Issued", "Days Out", "Name", "Key Code", "Function"}));
    QVERIFY(table.heading.columns[1].rightAligned);
    // Only the first row of a loan carries date, days, name and code, and each further function
    // adds a row with these left blank. Z-9 has no functions and still gets its one row, so a loan
    // is not lost for want of something to open.
    QCOMPARE(table.rows,
             QList<QStringList>({{"1/5/2024", "1072", "Ann Able", "A-1", "Main entrance"},
                                 {"", "", "", "", "Store; north | yard"},
                                 {"4/2/2024", "984", "Dee Dunn", "Z-9", ""},
                                 {"5/6/2024", "950", "Dee Dunn", "A-1", "Main entrance"},
                                 {"", "", "", "", "Store; north | yard"}}));
    // "More than 950 days" leaves out the key out exactly 950 days.
    bw::test::ReportTranscript list;
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 950, ReportForm::List, list,
                     QDate(2026, 12, 12));
    QCOMPARE(list.lines, QStringList({"Ann Able   A-1   Issued: 1/5/2024   1072 days out",
                                      "      Main entrance", "      Store; north | yard",
                                      "Dee Dunn   Z-9   Issued: 4/2/2024   984 days out"}));
    QVERIFY(list.heading.isEmpty());
    // Nothing out that long: a line says so.
    bw::test::ReportTranscript none;
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 2000, ReportForm::Table, none,
                     QDate(2026, 12, 12));
    QCOMPARE(none.lines, QStringList{"No key still out was issued more than 2000 days ago."});
    // Even in the table form the message arrives as a line and not as a row, and the report must
    // still end its output properly.
    QVERIFY(none.rows.isEmpty() && none.ended);
    // Issue dates that are empty or not dates (a file may hold them; a server
    // refuses them) cannot be counted from; one day out is one day.
    const qint64 bo = r.reg.addPerson("Baker", "Bo");
    // Neither value must reach the report: one issue date is empty, and the other is a text not in
    // year-month-day form, which would count as thousands of days if it were read as a date. This
    // part is left out on a test server, because the inserts themselves would fail there.
    if (!bw::test::OnTestServer()) {
        r.reg.assign(bo, "B-2", "");
        r.reg.assign(bo, "C-3", "1/5/2020");
    }
    // Issued the day before the report's today, this loan is the shortest one that a limit of 0
    // lets in. It is also the newest, so it has to come last, which is why the check below takes
    // the final two lines.
    r.reg.assign(bo, "D-4", QDate(2026, 12, 11));
    bw::test::ReportTranscript recent;
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 0, ReportForm::List, recent,
                     QDate(2026, 12, 12));
    QCOMPARE(
        recent.lines.mid(recent.lines.size() - 2),
        QStringList({"Bo Baker   D-4   Issued: 12/11/2026   1 day out", "      Main entrance"}));
    // The space in front of the 0 matters: "950 days out" also ends in "0 days out" but has a 5
    // before the zero, so only a true count of zero would match.
    QVERIFY(recent.lines.filter(QRegularExpression(" 0 days out$")).isEmpty());
    // Of Bo's loans only D-4 may appear. Were either unreadable issue date counted, his name would
    // be found more than once.
    QCOMPARE(recent.lines.filter("Bo Baker").size(), 1);
}

// This report goes by the due date, where the one before it goes by time since issue. A key is
// late only from the day after it was due, and loans that were returned or marked lost drop out
// even if their due date has passed.
void TestStandardReports::keysPastTheirDueDateEarliestFirst() {
    ReportRegister r;
    const qint64 bo =
        r.reg.scalar("SELECT PeopleID FROM People WHERE FirstName = 'Bo'").toLongLong();
    const QDate today(2026, 12, 12);
    // Lends a key to Bo, gives the loan its due date and returns the loan's id for later marks.
    // All loans share one issue date, so the order in the report can come only from the due dates.
    const auto lend = [&](const QString& key, const QDate& due, const QVariant& returned = {}) {
        const qint64 id = r.reg.assign(bo, key, QDate(2026, 11, 1), returned);
        r.reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {id, due});
        return id;
    };
    lend("D-4", today);                                   // due today: not late yet
    const qint64 b2 = lend("B-2", QDate(2026, 12, 1));    // 11 days late
    lend("A-1", QDate(2026, 12, 20));                     // due in 8 days
    lend("C-3", QDate(2026, 12, 11));                     // 1 day late
    lend("E-5", QDate(2026, 11, 2), QDate(2026, 11, 3));  // back
    // Its due date lies five weeks back, so it would head the report if the mark set on the next
    // line did not take it out.
    const qint64 lost = lend("E-5", QDate(2026, 11, 5));
    r.reg.db().execute("INSERT INTO LostKeys (PeopKeysID, Kind) VALUES (?, 'Lost')", {lost});

    bw::test::ReportTranscript table;
    // Without a number of days, only loans already late are listed. From 12/1 to 12/12 makes 11
    // days for B-2 and from 12/11 makes 1 for C-3, while D-4, due today, is left out. The earliest
    // due date comes first.
    RunDueReport(r.reg.db(), r.reg.session.dates(), std::nullopt, ReportForm::Table, table, today);
    QCOMPARE(table.header.centre, "Brasswick Report of Keys Overdue");
    QCOMPARE(table.heading.captions,
             QStringList({"Due Back", "Days Late", "Name", "Key Code", "Function"}));
    QCOMPARE(table.rows, QList<QStringList>({{"12/1/2026", "11", "Bo Baker", "B-2", "Boiler room"},
                                             {"12/11/2026", "1", "Bo Baker", "C-3", ""}}));
    bw::test::ReportTranscript soon;
    // The limit is inclusive: A-1 is due on 12/20, exactly 8 days after today, and is listed.
    // Lines for keys that are not yet late, D-4 due today among them, end with the due date and
    // give no count of days.
    RunDueReport(r.reg.db(), r.reg.session.dates(), 8, ReportForm::List, soon, today);
    QCOMPARE(soon.header.centre, "Brasswick Report of Keys Overdue or Due Within 8 Days");
    QCOMPARE(soon.lines,
             QStringList({"Bo Baker   B-2   Due: 12/1/2026   11 days late", "      Boiler room",
                          "Bo Baker   C-3   Due: 12/11/2026   1 day late", "      ",
                          "Bo Baker   D-4   Due: 12/12/2026", "      Main entrance",
                          "Bo Baker   A-1   Due: 12/20/2026", "      Main entrance",
                          "      Store; north | yard"}));
    // With 12/1 taken as today, B-2 is due that very day and is not late. The two loans of E-5
    // were due in November, but one was returned and the other is lost, so nothing remains.
    bw::test::ReportTranscript none;
    RunDueReport(r.reg.db(), r.reg.session.dates(), std::nullopt, ReportForm::List, none,
                 QDate(2026, 12, 1));
    QCOMPARE(none.lines, QStringList{"No key still out is overdue."});

    // The person report, the pages of reports 3 to 5 and the receipt say when
    // a key is due back; the text file of a report keeps its lines.
    bw::test::ReportTranscript person;
    RunPersonReport(r.reg.db(), r.reg.session.dates(), {bo, "Bo", "Baker", ""}, person, today);
    // The due date is shown only while the key is still out. For the two loans of E-5, the return
    // date or the word Lost stands in its place, although both have a due date on record.
    QVERIFY(person.lines.contains("   B-2   Issued: 11/1/2026   Due: 12/1/2026"));
    QVERIFY(person.lines.contains("   E-5   Issued: 11/1/2026   Returned: 11/3/2026"));
    QVERIFY(person.lines.contains("   E-5   Issued: 11/1/2026   Lost"));
    QVERIFY(r.run(4, ReportForm::Table)
                .rows.contains({"", "B-2  11/1/2026-  Due: 12/1/2026", "Boiler room"}));
    QVERIFY(r.run(3, ReportForm::List).lines.contains("   B-2  11/1/2026-  Due: 12/1/2026"));
    // The third argument switches dates off, and due dates must go with them. The search runs over
    // all lines at once, so one forgotten place is enough to fail it.
    QVERIFY(!r.run(3, ReportForm::List, false).lines.join('\n').contains("Due"));
    QVERIFY(!QString::fromUtf8(r.file(5)).contains("Due"));
    // A receipt is read by the ids of loans, not by key codes, and comes back as an optional, so
    // it is checked before it is used. The due date read with it is then printed on a line of its
    // own.
    const std::optional<Receipt> receipt = ReadReceipt(r.reg.db(), {b2});
    QVERIFY(receipt);
    bw::test::ReportTranscript printed;
    WriteReceipt(*receipt, r.reg.session.dates(), printed, today);
    QVERIFY(printed.lines.contains("Due back: 12/1/2026"));
}

void TestStandardReports::theOverviewCountsWhatTheRegisterHolds() {
    // Before these, the register holds four keys out since 2024 (one without
    // an issue day) with three people, and one returned in 2024.
    ReportRegister r;
    const auto id = [&](const char* first) {
        return r.reg.scalar("SELECT PeopleID FROM People WHERE FirstName = ?", {first})
            .toLongLong();
    };
    const auto due = [&](qint64 assignment, const QDate& day) {
        r.reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {assignment, day});
    };
    // These loans try the borders of each figure. The E-5 returned on 3/5 came back after its due
    // date and must not count as overdue now. The stolen key is lent as e-5, so it must be counted
    // together with E-5, and it must not count as overdue either, although it was due on 12/1.
    const qint64 bo = id("Bo");
    due(r.reg.assign(bo, "D-4", QDate(2026, 11, 1)), QDate(2026, 12, 1));  // overdue
    due(r.reg.assign(bo, "E-5", QDate(2026, 2, 10), QDate(2026, 3, 5)), QDate(2026, 2, 20));
    const qint64 stolen = r.reg.assign(bo, "e-5", QDate(2026, 11, 20));
    due(stolen, QDate(2026, 12, 1));
    r.reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Stolen', ?, NULL)",
                       {stolen, QDate(2026, 12, 2)});
    // This lookup must run before B-2 is lent again further down: as yet there is only one loan of
    // B-2, the one from 2024. Marked lost in 2025, it must stay out of this year's count of lost
    // keys.
    const qint64 lastYear = r.reg
                                .scalar(
                                    "SELECT PeopKeysID FROM PeoplesKeys WHERE KeyID = "
                                    "'B-2'")
                                .toLongLong();
    r.reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', ?, NULL)",
                       {lastYear, QDate(2025, 6, 1)});
    r.reg.assign(id("Dee"), "B-2", QDate(2026, 1, 31), QDate(2026, 12, 12));       // back today
    due(r.reg.assign(id("Cy;"), "E-5", QDate(2026, 12, 1)), QDate(2026, 12, 12));  // due today

    const OfficeOverview overview = ReadOfficeOverview(r.reg.db(), QDate(2026, 12, 12));
    // Out now are the four from before, Bo's D-4 and Cy's E-5, which makes 6. The stolen key and
    // the B-2 returned today are no longer out. Only D-4 is overdue, since the E-5 due today is
    // not late yet, and the holders are Ann, Bo, Cy and Dee.
    QCOMPARE(overview.keysOut, 6);
    QCOMPARE(overview.overdue, 1);
    QCOMPARE(overview.lostThisYear, 1);
    QCOMPARE(overview.peopleHolding, 4);
    QCOMPARE(overview.months.size(), 12);
    QCOMPARE(overview.months.first().month, QDate(2026, 1, 1));
    QCOMPARE(overview.months.last().month, QDate(2026, 12, 1));
    QList<qint64> issued, returned, out;
    for (const OverviewMonth& month : overview.months)
        issued << month.issued, returned << month.returned, out << month.outAtEnd;
    // The two issues in November are D-4 and the later stolen key. Neither the theft nor the mark
    // on the old B-2 counts as a return, so December has only the B-2 brought back today.
    QCOMPARE(issued, QList<qint64>({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 1}));
    QCOMPARE(returned, QList<qint64>({0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    // The stolen key was still out at the end of November.
    QCOMPARE(out, QList<qint64>({5, 6, 5, 5, 5, 5, 5, 5, 5, 5, 7, 6}));
    // Only issues of this year are ranked: A-1 was issued twice in 2024 and does not appear. E-5
    // has three, including the one written e-5. B-2 and D-4 have one each and stand in the order
    // of their codes.
    QCOMPARE(overview.mostOftenOut.size(), 3);
    QCOMPARE(overview.mostOftenOut[0].keyId, "E-5");
    QCOMPARE(overview.mostOftenOut[0].timesIssued, 3);
    QCOMPARE(overview.mostOftenOut[1].keyId, "B-2");
    QCOMPARE(overview.mostOftenOut[2].keyId, "D-4");

    // The text form is for reading, with columns lined up by spaces and month names taken from the
    // locale passed in, so English is fixed here. The table form instead writes a month as 2026-11
    // and puts one figure in each row.
    const QStringList text = OverviewText(overview, QLocale(QLocale::English)).split('\n');
    QVERIFY(text.contains("Keys out now: 6"));
    QVERIFY(text.contains("Nov 2026         2         0               7"));
    QVERIFY(text.contains("  E-5: issued 3 times"));
    const QList<QStringList> table = OverviewTable(overview);
    QCOMPARE(table.first(), QStringList({"Figure", "Of", "Value"}));
    QVERIFY(table.contains(QStringList({"keys lost or stolen", "2026", "1"})));
    QVERIFY(table.contains(QStringList({"out at the end", "2026-11", "7"})));
    QVERIFY(table.contains(QStringList({"times issued", "D-4", "1"})));
}

void TestStandardReports::mastersFollowTheKeysOfWhatTheyOpen() {
    ReportRegister r;
    // M-1 masters A-1 and D-4, GM masters M-1; Bo holds M-1, Ann holds GM.
    r.reg.addKey("M-1");
    r.reg.addKey("GM");
    r.reg.db().execute(
        "INSERT INTO MasterKeys VALUES ('M-1', 'A-1'), ('M-1', 'D-4'), ('GM', 'M-1')");
    // People are given by their ids in the register, 2 for Bo and 1 for Ann. Both loans are needed
    // for report 7, which has to name the holders of a master under everything that it opens.
    r.reg.assign(2, "M-1", QDate(2024, 7, 1));
    r.reg.assign(1, "GM", QDate(2024, 7, 2));
    // Runs a report on the register as it stands now, with dates shown and returned keys left out.
    // GM opens the main entrance through M-1 by way of both A-1 and D-4 and must still be listed
    // there once.
    const auto run = [&](int report, ReportForm form) {
        bw::test::ReportTranscript sink;
        RunStandardReport(r.reg.db(), r.reg.session.dates(), {report, form, true, false}, sink,
                          QDate(2026, 12, 12));
        return sink;
    };
    // Each master once per description, after the keys that open it.
    QCOMPARE(run(6, ReportForm::Table).rows, QList<QStringList>({{"", "C-3"},
                                                                 {"Boiler room", "B-2"},
                                                                 {"Main entrance", "A-1"},
                                                                 {"", "D-4"},
                                                                 {"", "GM  (master key)"},
                                                                 {"", "M-1  (master key)"},
                                                                 {"main entrance", "E-5"},
                                                                 {"Store; north | yard", "A-1"},
                                                                 {"", "GM  (master key)"},
                                                                 {"", "M-1  (master key)"}}));
    // Looks only at the block of the last description, where A-1, GM and M-1 each stand above
    // their own holders. GM gets there through two steps, by M-1 and then A-1, so masters of
    // masters must be followed.
    const QStringList list = run(7, ReportForm::List).lines;
    const qsizetype store = list.indexOf("Store; north | yard");
    QCOMPARE(list.mid(store, 7),
             QStringList({"Store; north | yard", "   A-1", "      Ann Able  1/5/2024-",
                          "      Dee Dunn  5/6/2024-", "   GM  (master key)",
                          "      Ann Able  7/2/2024-", "   M-1  (master key)"}));
    // value() gives an empty string for a position past the end, so a missing line fails as a
    // comparison instead of stopping the program on a bad index.
    QCOMPARE(list.value(store + 7), "      Bo Baker  7/1/2024-");
    // The text file keeps its lines.
    QVERIFY(!run(6, ReportForm::File).lines.join('|').contains("master"));
}

// Loans with a mark are reported key by key, with what the key opens and who else still holds one.
// The second half follows the same marks through the other reports.
void TestStandardReports::lostAndStolenKeys() {
    ReportRegister r;
    bw::test::ReportTranscript nothing;
    RunLostKeysReport(r.reg.db(), r.reg.session.dates(), ReportForm::Table, nothing,
                      QDate(2026, 12, 12));
    QCOMPARE(nothing.lines, QStringList{"No key is marked lost or stolen."});
    // Dee's A-1 (assignment 5) is stolen, Cy's C-3 (3) lost; Ann still holds
    // her copy of A-1.
    r.reg.db().execute(
        "INSERT INTO LostKeys VALUES (5, 'Stolen', '2024-06-01', "
        "'Car broken into; police ref <77>'), (3, 'Lost', '2024-02-02', NULL)");
    bw::test::ReportTranscript table;
    RunLostKeysReport(r.reg.db(), r.reg.session.dates(), ReportForm::Table, table,
                      QDate(2026, 12, 12));
    QCOMPARE(table.header.centre, "Brasswick Report of Lost and Stolen Keys");
    QCOMPARE(table.heading.captions,
             QStringList({"Key Code", "Missing", "From", "Note", "Opens", "Still Held By"}));
    // The note has a column of its own; the code and the day are kept whole.
    QCOMPARE(table.rows,
             QList<QStringList>(
                 {{"A-1", "Stolen 6/1/2024", "Dee Dunn", "Car broken into; police ref <77>",
                   "Main entrance", "Ann Able  1/5/2024"},
                  {"", "", "", "", "Store; north | yard", ""},
                  {"C-3", "Lost 2/2/2024", "Cy; Carter | Jr", "", "", ""}}));
    QCOMPARE(table.heading.columns[0].widest.size(), 3);  // the longest code marked
    // The copy stamped on a stolen key, when it was recorded, names it.
    r.reg.db().execute("INSERT INTO CopyNumbers VALUES (5, '12')");
    // The copy number is recorded for this one run and deleted again below, because the later list
    // expects a plain "A-1" at the start of its first line.
    bw::test::ReportTranscript numbered;
    RunLostKeysReport(r.reg.db(), r.reg.session.dates(), ReportForm::List, numbered,
                      QDate(2026, 12, 12));
    QCOMPARE(numbered.lines.first(), "A-1 No. 12   Stolen 6/1/2024   from Dee Dunn");
    QCOMPARE(ReadReceipt(r.reg.db(), {5})->keys.first().copyNo, "12");
    r.reg.db().execute("DELETE FROM CopyNumbers");
    // The sample that sets the width of this column is a fixed text and not taken from the data:
    // it has the longer word of the two marks and a month and day of two digits, so real entries
    // such as "Stolen 6/1/2024" fit in it.
    QCOMPARE(table.heading.columns[1].widest, "Stolen 12/28/2000");
    bw::test::ReportTranscript list;
    RunLostKeysReport(r.reg.db(), r.reg.session.dates(), ReportForm::List, list,
                      QDate(2026, 12, 12));
    QCOMPARE(list.lines,
             QStringList({"A-1   Stolen 6/1/2024   from Dee Dunn",
                          "   Note: Car broken into; police ref <77>",
                          "   Opens:", "      Main entrance", "      Store; north | yard",
                          "   Still held by:", "      Ann Able  1/5/2024", "",
                          "C-3   Lost 2/2/2024   from Cy; Carter | Jr", "   Opens:", "      ",
                          "   No one else holds this key.", ""}));

    // The standard reports no longer count them as held; with returned keys
    // they show their mark.
    const auto lines = [](const QByteArray& file) { return QString::fromUtf8(file).split("\r\n"); };
    QVERIFY(!QString::fromUtf8(r.file(3)).contains("5/6/2024"));
    QVERIFY(!QString::fromUtf8(r.file(3)).contains("C-3"));
    // The mark stands where the return date would be, after the dash. C-3 has no issue date and
    // therefore no dash, so there the word follows the code directly.
    QVERIFY(lines(r.file(3, true, true)).contains("   A-1  5/6/2024-Stolen"));
    QVERIFY(lines(r.file(3, true, true)).contains("   C-3  Lost"));
    QVERIFY(lines(r.file(2, true, true)).contains("   Dee Dunn   Issued: 5/6/2024   Stolen"));
    QVERIFY(!QString::fromUtf8(r.file(2)).contains("Stolen"));
    QVERIFY(lines(r.file(7, false, true)).contains("      Dee Dunn  Stolen"));
    bw::test::ReportTranscript dee;
    RunPersonReport(r.reg.db(), r.reg.session.dates(), {4, "Dee", "Dunn", ""}, dee,
                    QDate(2026, 12, 12));
    QVERIFY(dee.lines.contains("   A-1   Issued: 5/6/2024   Stolen"));
    bw::test::ReportTranscript key;
    RunKeyReport(r.reg.db(), r.reg.session.dates(), "A-1", key, QDate(2026, 12, 12));
    QVERIFY(key.lines.contains("   Dee Dunn  5/6/2024 - Stolen"));
    bw::test::ReportTranscript overdue;
    // Before the mark, a limit of 949 listed Dee's A-1 at 950 days, as overdueKeysOldestFirst
    // shows. Its issue date must now be missing from the report.
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 949, ReportForm::List, overdue,
                     QDate(2026, 12, 12));
    QVERIFY(!overdue.lines.join('\n').contains("5/6/2024"));
}

// Nothing here writes to the history directly: ordinary inserts, updates and deletes on the tables
// are what leave the entries. The statements run in the order of the sentences expected below, so
// a change in one place needs the matching change in the other.
void TestStandardReports::historyIsToldInSentences() {
    bw::test::RegisterFixture reg;
    reg.session.dates().ChkDateFmt();
    const qint64 ann = reg.addPerson("Able", "Ann", "Works nights.\r\nHolds a master key.");
    reg.addKey("A-113", {"Room 113"});
    // Two columns changed by one statement make one entry, whose sentence joins both changes with
    // a semicolon. A comment that is cleared is told together with its old text.
    reg.db().execute("UPDATE People SET LastName = 'Abel', Comments = NULL WHERE PeopleID = ?",
                     {ann});
    const qint64 issue = reg.assign(ann, "A-113", QDate(2026, 12, 14));
    reg.db().execute("UPDATE PeoplesKeys SET ReturnedDate = ? WHERE PeopKeysID = ?",
                     {QDate(2026, 12, 15), issue});
    reg.db().execute("UPDATE Functions SET FunctDesc = 'Room 113a' WHERE KeyID = 'A-113'");
    const qint64 lost = reg.assign(ann, "A-113", QDate(2026, 12, 16));
    reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {lost, QDate(2026, 12, 30)});
    reg.db().execute("UPDATE DueDates SET DueDate = ?", {QDate(2027, 1, 6)});
    reg.db().execute("DELETE FROM DueDates");
    reg.db().execute("INSERT INTO CopyNumbers VALUES (?, '4')", {lost});
    reg.db().execute("DELETE FROM CopyNumbers");
    reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', ?, 'On the bus\nto the depot')",
                     {lost, QDate(2026, 12, 17)});
    reg.db().execute("DELETE FROM LostKeys");
    // The loan is deleted only after its due date, copy number and mark have come and gone, so
    // that each of them leaves its own pair of entries while the loan still exists.
    reg.db().execute("DELETE FROM PeoplesKeys WHERE PeopKeysID = ?", {lost});
    reg.db().execute("INSERT INTO Contacts VALUES (?, 'ann@example.org')", {ann});
    reg.db().execute("UPDATE Contacts SET Email = 'ann.abel@example.org'");
    // The keys are stored as a JSON array and told as a plain list. B-2 is not in the register at
    // this point, so the sentence has to take the codes from the notice itself. The letter below
    // has no address, and its sentence names none.
    reg.db().execute(
        "INSERT INTO Notices (PeopleID, SentDate, Via, SentTo, KeyIDs) VALUES (?, ?, 'mail', "
        "'ann.abel@example.org', '[\"A-113\",\"B-2\"]')",
        {ann, QDate(2026, 12, 18)});
    reg.db().execute(
        "INSERT INTO Notices (PeopleID, SentDate, Via, KeyIDs) VALUES (?, ?, 'letter', "
        "'[\"A-113\"]')",
        {ann, QDate(2026, 12, 19)});
    reg.db().execute("DELETE FROM Contacts");
    reg.db().execute("INSERT INTO KeyCopies VALUES ('A-113', 3)");
    reg.db().execute("UPDATE KeyCopies SET Copies = 4");
    reg.db().execute("DELETE FROM KeyCopies");
    reg.addKey("GM-1");
    reg.db().execute("INSERT INTO MasterKeys VALUES ('GM-1', 'A-113')");
    reg.db().execute("DELETE FROM MasterKeys");
    // A person deleted since is named as the history last knew them.
    const qint64 bob = reg.addPerson("Bates", "Bob");
    reg.db().execute("DELETE FROM People WHERE PeopleID = ?", {bob});
    reg.db().execute("DELETE FROM Functions WHERE KeyID = 'A-113'");
    reg.db().execute("DELETE FROM Keys WHERE KeyID = 'A-113'");

    // An empty filter reads the whole history, oldest entry first. The names are gathered from the
    // register and the entries together, since by now Bob and key A-113 exist only in the entries.
    const QList<HistoryEntry> entries = ReadHistory(reg.db(), {});
    const HistoryNames names = HistoryNames::Read(reg.db(), entries);
    QStringList told;
    // Entries about the subject counter are skipped, as the list below tells only of people and
    // keys. The part before the bar says whom an entry is about under the current name, and the
    // part after it tells what happened: the first entry reads "Ann Abel | Person Ann Able added".
    for (const HistoryEntry& entry : entries)
        if (entry.subject != "counter")
            told << HistoryAboutNamed(entry, names) + " | " +
                        HistorySentence(entry, names, reg.session.dates());
    QCOMPARE(told,
             QStringList({
                 "Ann Abel | Person Ann Able added (comments: Works nights. / Holds a master key.)",
                 "key A-113 | Key A-113 added",
                 "key A-113 | Key A-113 now opens Room 113",
                 "Ann Abel | Last name changed from Able to Abel; Comments cleared (was Works "
                 "nights. / Holds a master key.)",
                 "Ann Abel, key A-113 | Key A-113 issued to Ann Abel on 12/14/2026",
                 "Ann Abel, key A-113 | Key A-113 returned by Ann Abel on 12/15/2026 (issued "
                 "12/14/2026)",
                 "key A-113 | What key A-113 opens changed from Room 113 to Room 113a",
                 "Ann Abel, key A-113 | Key A-113 issued to Ann Abel on 12/16/2026",
                 "Ann Abel, key A-113 | Key A-113 held by Ann Abel due back on 12/30/2026",
                 "Ann Abel, key A-113 | Key A-113 held by Ann Abel now due back on 1/6/2027 "
                 "instead of 12/30/2026",
                 "Ann Abel, key A-113 | Key A-113 held by Ann Abel no longer due back on a set "
                 "day",
                 "Ann Abel, key A-113 | Key A-113 held by Ann Abel is copy No. 4",
                 "Ann Abel, key A-113 | Key A-113 held by Ann Abel: copy number 4 no longer "
                 "recorded",
                 "Ann Abel, key A-113 | Key A-113 marked lost by Ann Abel on 12/17/2026: On the "
                 "bus / to the depot",
                 "Ann Abel, key A-113 | Key A-113 no longer marked lost by Ann Abel",
                 "Ann Abel, key A-113 | Issue of key A-113 to Ann Abel deleted (issued "
                 "12/16/2026)",
                 "Ann Abel | E-mail address of Ann Abel set to ann@example.org",
                 "Ann Abel | E-mail address of Ann Abel changed from ann@example.org to "
                 "ann.abel@example.org",
                 "Ann Abel | Reminder to Ann Abel of keys A-113, B-2 sent by e-mail to "
                 "ann.abel@example.org on 12/18/2026",
                 "Ann Abel | Reminder to Ann Abel of keys A-113 printed as a letter on 12/19/2026",
                 "Ann Abel | E-mail address of Ann Abel removed",
                 "key A-113 | Copies of key A-113 cut: 3",
                 "key A-113 | Copies of key A-113 cut: 4 instead of 3",
                 "key A-113 | Copies of key A-113 no longer counted",
                 "key GM-1 | Key GM-1 added",
                 "key GM-1 | Key GM-1 now opens everything key A-113 opens",
                 "key GM-1 | Key GM-1 no longer opens everything key A-113 opens",
                 "Bob Bates | Person Bob Bates added",
                 "Bob Bates | Person Bob Bates deleted",
                 "key A-113 | Key A-113 no longer opens Room 113a",
                 "key A-113 | Key A-113 deleted",
             }));
    // While the key opens something, the sentences say what.
    reg.addKey("B-2", {"Boiler room", "Yard", "Store", "Roof"});
    reg.assign(ann, "B-2", QDate(2026, 12, 18));
    // The filter is given in small letters and must still find the entries of B-2. The issue is
    // the latest of them, hence last().
    HistoryFilter aboutB2;
    aboutB2.keyId = "b-2";
    const QList<HistoryEntry> b2 = ReadHistory(reg.db(), aboutB2);
    // At most three functions are named and the fourth is cut to dots. They stand in the order in
    // which they were added, not sorted: Yard comes before Store.
    QCOMPARE(HistorySentence(b2.last(), HistoryNames::Read(reg.db(), b2), reg.session.dates()),
             "Key B-2 (Boiler room, Yard, Store, ...) issued to Ann Abel on 12/18/2026");
}

// Makes six rows, each of the three forms with and without returned keys. The form travels as an
// int because the column is declared as one, and QFETCH has to ask for the same type.
void TestStandardReports::everyHolderOfEveryCodeIsListed_data() {
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("returned");
    for (const auto& [name, form] : {std::pair{"file", ReportForm::File},
                                     {"list", ReportForm::List},
                                     {"table", ReportForm::Table}}) {
        // addRow() builds the row's name from a format, which suits names put together in a loop.
        // The name must stay unique so that a single row can be picked out on the command line.
        QTest::addRow("%s", name) << int(form) << false;
        QTest::addRow("%s, returned keys in", name) << int(form) << true;
    }
}

void TestStandardReports::everyHolderOfEveryCodeIsListed() {
    QFETCH(int, form);
    QFETCH(bool, returned);
    // Codes whose order without regard to case is not their byte order:
    // lower case, "[ \ ] ^ _ `" between the capitals and the small letters,
    // mixed-case neighbours, and a small-letter code with no key of its own.
    bw::test::RegisterFixture reg;
    // Each code gets a key, a function and a holder whose first name is the code itself. If an
    // ordering slip drops a group from the report, the missing name tells at once which code was
    // hit.
    const QStringList codes{"A-1", "_X", "MB-1", "Ma-1", "a-2", "[1", "`b", "^c", "Z-9"};
    QStringList holders;
    for (const QString& code : codes) {
        reg.addKey(code, {"Opens " + code});
        const qint64 person = reg.addPerson("Holder", code);
        reg.assign(person, code, QDate(2024, 1, 5));
        holders << code + " Holder";
    }
    reg.assign(reg.addPerson("Holder", "q-405"), "q-405", QDate(2024, 1, 5));
    holders << "q-405 Holder";
    // Returned, lost and stolen holders of such codes.
    const QStringList gone{"_X", "Ma-1", "a-2"};
    // These codes also have a current holder, so their groups appear in either case and only the
    // former holder may come and go. One loan is returned, one lost and one stolen, to cover each
    // way of no longer holding a key.
    for (const QString& code : gone) {
        const qint64 id = reg.assign(reg.addPerson("Gone", code), code, QDate(2023, 3, 3),
                                     code == "_X" ? QVariant(QDate(2023, 4, 4)) : QVariant());
        if (code != "_X")
            reg.db().execute("INSERT INTO LostKeys VALUES (?, ?, '2023-05-05', NULL)",
                             {id, code == "Ma-1" ? "Lost" : "Stolen"});
    }
    bw::test::ReportTranscript report;
    RunStandardReport(reg.db(), reg.session.dates(), {2, ReportForm(form), true, returned}, report,
                      QDate(2026, 12, 12));
    // The file and list forms deliver lines and the table form rows, so both are gathered into one
    // text and the same checks serve all three.
    QString shown = report.lines.join('\n');
    for (const QStringList& row : report.rows)
        shown += '\n' + row.join('\t');
    for (const QString& holder : holders)
        QVERIFY2(shown.contains(holder), qPrintable(holder + " missing from\n" + shown));
    // Former holders must be there exactly when returned keys are asked for, so this fails both
    // when one is missing and when one shows up uninvited.
    for (const QString& code : gone)
        QCOMPARE(shown.contains(code + " Gone"), returned);
    for (const QString& code : codes)
        QVERIFY2(shown.contains("Opens " + code), qPrintable(code));
}

// In byte order the capitals would come first, giving Back door, Front door, Zone B, attic, front
// door. The order wanted has attic first and keeps the two spellings of front door side by side,
// with the small letter first.
void TestStandardReports::functionsSortWithoutRegardToCase() {
    bw::test::RegisterFixture reg;
    reg.addKey("K-1", {"front door", "Front door", "Back door", "attic", "Zone B"});
    const qint64 ann = reg.addPerson("Able", "Ann");
    const qint64 id = reg.assign(ann, "K-1", QDate(2020, 1, 1));
    const QStringList order{"attic", "Back door", "front door", "Front door", "Zone B"};
    const auto indented = [](const QStringList& texts, const QString& indent) {
        QStringList lines;
        for (const QString& text : texts)
            lines << indent + text;
        return lines;
    };
    bw::test::ReportTranscript person, key, overdue;
    const QDate today(2026, 12, 12);
    RunPersonReport(reg.db(), reg.session.dates(), {ann, "Ann", "Able", ""}, person, today);
    // Two lines come before the functions, the section heading and the line of the key. The other
    // reports skip as many lines as they put before their first function, so each slice holds just
    // the five functions at that report's own indent.
    QCOMPARE(person.lines.mid(2, 5), indented(order, "      "));
    RunKeyReport(reg.db(), reg.session.dates(), "K-1", key, today);
    QCOMPARE(key.lines.mid(1, 5), indented(order, "   "));
    RunOverdueReport(reg.db(), reg.session.dates(), 30, ReportForm::List, overdue, today);
    QCOMPARE(overdue.lines.mid(1, 5), indented(order, "      "));
    // The mark is set only now, because the overdue report above would no longer list a lost key.
    // The receipt can still be read for the marked loan and must give the same order.
    reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', '2024-01-01', NULL)", {id});
    bw::test::ReportTranscript lost;
    RunLostKeysReport(reg.db(), reg.session.dates(), ReportForm::List, lost, today);
    QCOMPARE(lost.lines.mid(2, 5), indented(order, "      "));
    QCOMPARE(ReadReceipt(reg.db(), {id})->keys.first().functions, order);
}

// Each row gives text that must appear in the file, with the line endings written out. A second
// line inside a value takes the indent of the item it belongs to, and Gate shows that the next
// item is not disturbed. Report number 0 stands for the report of lost keys.
void TestStandardReports::lineBreaksInsideDataKeepTheItemsIndent_data() {
    QTest::addColumn<int>("report");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1, a function") << 1 << "   Line1\r\n   Line2\r\n   Gate\r\n";
    QTest::newRow("4, a function") << 4 << "      Line1\r\n      Line2\r\n      Gate\r\n";
    // The break before Nights proves that the comments start at the margin. They are stored with a
    // bare line feed and must still be written with CRLF, like the rest of the file.
    QTest::newRow("5, the comments stay at the margin") << 5 << "\r\nNights\r\nand weekends\r\n";
    QTest::newRow("lost, a note") << 0 << "   Note: In the lake\r\n   by the pier\r\n";
}

void TestStandardReports::lineBreaksInsideDataKeepTheItemsIndent() {
    QFETCH(int, report);
    QFETCH(QString, expected);
    bw::test::RegisterFixture reg;
    reg.addKey("A-1", {"Line1\r\nLine2", "Gate"});
    const qint64 id =
        reg.assign(reg.addPerson("Able", "Ann", "Nights\nand weekends"), "A-1", QDate(2024, 1, 5));
    // One loan serves all four rows: the key carries the two-line function, Ann the two-line
    // comments and the mark the two-line note. Since the key is now lost, the standard reports
    // below are run with returned keys let in, or report 4 would not show it under Ann.
    reg.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', '2024-02-02', ?)",
                     {id, "In the lake\nby the pier"});
    // The buffer must be open before the writer uses it, and it is declared first so that it
    // outlives the writer. Its contents are read while the writer still exists, so the report has
    // to have written everything by the time it returns.
    QBuffer file;
    file.open(QIODevice::WriteOnly);
    TextReportWriter writer(file);
    if (report == 0)
        RunLostKeysReport(reg.db(), reg.session.dates(), ReportForm::File, writer,
                          QDate(2026, 12, 12));
    else
        RunStandardReport(reg.db(), reg.session.dates(), {report, ReportForm::File, true, true},
                          writer, QDate(2026, 12, 12));
    const QString text = QString::fromUtf8(file.data());
    QVERIFY2(text.contains(expected), qPrintable(text));
}

// Starts the tests with a QCoreApplication and no window system, so they can run without a
// display. The include below brings in the code that moc generates, needed here because a class
// with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStandardReports)
#include "tst_StandardReports.moc"

/*
 * Tests for saving report designs to bytes and loading them again. The usual round trip takes the
 * design from sampleDesign(), writes it with ReportFileBytes() and reads it into a second design
 * that was first reset against a copy of the catalogue. Design and catalogue travel together,
 * because reading a file of another kind replaces both. Other tests alter single lines of the
 * bytes to see them refused, or check the catalogue database and the conversion between dates and
 * day numbers. The tests share no state, so they can run singly.
 */
#include <QFile>
#include <QTest>

#include "RegisterFixture.h"
#include "ReportDesign.h"

using namespace bw;

namespace {

// The temporary directory is deleted on return, so the catalogue is handed back by value. The
// result of ReadCatalogue() is dereferenced unchecked: pass only a kind that the catalogue has.
ReportCatalogue shipped(const QString& kind) {
    QTemporaryDir dir;
    CreateCatalogue(CataloguePath(dir.path()));
    return *ReadCatalogue(CataloguePath(dir.path()), kind);
}

// The lookup knows three kinds and answers nullopt for anything else, which is how "lockers" comes
// to be refused further down. The locale decides the decimal sign, so pass the one the bytes were
// written with.
ReportFileReader reader(const QLocale& locale = QLocale::c()) {
    return ReportFileReader(
        [](const QString& kind) -> std::optional<ReportCatalogue> {
            if (kind == "people" || kind == "keys" || kind == "peopleskeys")
                return shipped(kind);
            return std::nullopt;
        },
        locale);
}

// Puts CR LF after the last line too, as the writer does; without that final pair the byte
// comparison would fail.
QByteArray crlf(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The people design the tests write and read: two fields, a hidden one with a
// criterion, a sort, a date and a width with a fraction.
ReportDesign sampleDesign(ReportCatalogue& catalogue) {
    // The caller's catalogue is overwritten so that it matches the design returned. reset() comes
    // before the assignments, which rely on settings having an entry for each SpecID used as an
    // index.
    catalogue = shipped("people");
    ReportDesign design;
    design.reset(catalogue);
    design.title = "Who holds keys";
    design.output = ReportOutput::WebTable;
    design.orientation = PageOrientation::Landscape;
    design.dateInHeader = false;
    design.pageNumbers = 2;
    design.widthUnit = WidthUnit::Centimetres;
    design.sort1 = 3;
    design.fields = {1, 2, 7};
    design.settings[1].critStartsWith = "Ab";
    design.settings[7].critTrue = true;
    design.settings[7].hidden = true;
    // Fields 6 and 8 are not among the chosen ones, yet their criteria reach the file: the lists
    // there have an item for every SpecID, chosen or not.
    design.settings[6].critLess = "10";
    design.settings[8].critStart = DateSerial(QDateTime(QDate(2026, 3, 5), QTime(0, 0)));
    design.settings[1].width = 2.5f;
    return design;
}

}  // namespace

// QTest runs the private slots in the order declared here and takes a slot ending in _data as the
// table of rows for the test of the same name.
class TestReportDesign : public QObject {
    Q_OBJECT
  private slots:
    void catalogueOffersEveryKindAndCriterionType();
    void fileIsWrittenByteForByte();
    void fileReadsBackAsItWasWritten();
    void numbersInTheDesktopsFormat();
    void fileOfAnotherKindSwitchesTheKind();
    void refusedFilesKeepWhatWasRead_data();
    void refusedFilesKeepWhatWasRead();
    void olderFilesInWindows1252Open();
    void dateSerials();
};

void TestReportDesign::catalogueOffersEveryKindAndCriterionType() {
    // Gathered over the three kinds together, so a single kind need not offer all four types.
    QSet<int> types;
    for (const QString kind : {"peopleskeys", "people", "keys"}) {
        const ReportCatalogue catalogue = shipped(kind);
        QVERIFY(catalogue.fields.size() >= 5);
        for (const FieldSpec& field : catalogue.fields)
            types << field.dataType;
        // In caption order, as the field list shows them.
        for (qsizetype i = 1; i < catalogue.fields.size(); ++i)
            QVERIFY(catalogue.fields[i - 1].caption.compare(catalogue.fields[i].caption,
                                                            Qt::CaseInsensitive) <= 0);
    }
    QCOMPARE(types, QSet<int>({1, 2, 3, 4}));  // no time column exists in the register
    QTemporaryDir dir;
    CreateCatalogue(CataloguePath(dir.path()));
    // An unknown kind gives an empty result, not an exception. An existing file, tried next, does
    // raise one.
    QVERIFY(!ReadCatalogue(CataloguePath(dir.path()), "nothing"));
    bool refused = false;
    try {
        CreateCatalogue(CataloguePath(dir.path()));  // never over an existing file
    } catch (const DbError&) {
        refused = true;
    }
    QVERIFY(refused);
}

void TestReportDesign::fileIsWrittenByteForByte() {
    ReportCatalogue catalogue;
    const ReportDesign design = sampleDesign(catalogue);
    QCOMPARE(catalogue.maxSpecId, 8);
    QCOMPARE(ReportFileBytes(design, QLocale::c()), crlf({"people",
                                                          "Who holds keys",
                                                          "3",
                                                          "1",
                                                          "0",
                                                          "2",
                                                          "1",
                                                          " 3 ",
                                                          "-1 ",
                                                          "3",
                                                          "1;2;7",
                                                          "0;0;0;0;0;0;1;0",
                                                          "0;0;0;0;0;0;0;0",
                                                          "Ab;;;;;;;",
                                                          "0;0;0;0;0;0;0;46086",
                                                          "0;0;0;0;0;0;0;0",
                                                          ";;;;;10;;",
                                                          ";;;;;;;",
                                                          "2.5;1.6;3.5;0.9;0.9;0.9;0.9;1",
                                                          "0;0;0;0;0;0;1;0",
                                                          "0;0;0;0;0;0;0;0",
                                                          "0;0;0;0;0;0;0;0"}));
    // No fields: an empty line 11.
    ReportDesign empty;
    empty.reset(catalogue);
    const QStringList lines = QString::fromUtf8(ReportFileBytes(empty, QLocale::c())).split("\r\n");
    // 22 lines, plus the empty part that split() leaves after the final CR LF.
    QCOMPARE(lines.size(), 23);
    QCOMPARE(lines[9], "0");
    QCOMPARE(lines[10], QString());
}

void TestReportDesign::fileReadsBackAsItWasWritten() {
    ReportCatalogue catalogue;
    const ReportDesign written = sampleDesign(catalogue);
    const QByteArray bytes = ReportFileBytes(written, QLocale::c());
    ReportCatalogue current = catalogue;
    ReportDesign read;
    read.reset(current);
    QVERIFY(reader().read(bytes, read, current));
    // Writing the result again compares everything the file holds at once, so a setting lost in
    // reading shows up without a check of its own.
    QCOMPARE(ReportFileBytes(read, QLocale::c()), bytes);
    QCOMPARE(read.sort1, 3);  // " 3 " reads through its spaces
    QCOMPARE(read.fields, QList<int>({1, 2, 7}));
    // A SpecID listed twice is added once.
    QByteArray twice = bytes;
    twice.replace("\r\n1;2;7\r\n", "\r\n1;2;1;7;99\r\n");
    QVERIFY(reader().read(twice, read, current));
    QCOMPARE(read.fields, QList<int>({1, 2, 7}));
}

void TestReportDesign::numbersInTheDesktopsFormat() {
    ReportCatalogue catalogue;
    ReportDesign design = sampleDesign(catalogue);
    design.settings[8].critStart += 0.375;  // 9 in the morning
    const QLocale german(QLocale::German, QLocale::Germany);
    const QByteArray bytes = ReportFileBytes(design, german);
    // Only the decimal sign follows the locale; items are still separated by semicolons, so a
    // comma within a number is not ambiguous.
    QVERIFY(bytes.contains("\r\n0;0;0;0;0;0;0;46086,375\r\n"));
    QVERIFY(bytes.contains("\r\n2,5;1,6;3,5;0,9;"));
    ReportCatalogue current = catalogue;
    ReportDesign read;
    read.reset(current);
    QVERIFY(reader(german).read(bytes, read, current));
    // Equality can be exact here: 46086.375 and 2.5 have finite binary fractions, so nothing is
    // lost on the way through text.
    QCOMPARE(read.settings[8].critStart, design.settings[8].critStart);
    QCOMPARE(read.settings[1].width, 2.5f);
}

void TestReportDesign::fileOfAnotherKindSwitchesTheKind() {
    ReportCatalogue catalogue = shipped("keys");
    ReportDesign keys;
    keys.reset(catalogue);
    // Deliberately not ascending, to show that the order of the fields survives.
    keys.fields = {2, 1};
    const QByteArray bytes = ReportFileBytes(keys, QLocale::c());
    ReportCatalogue current = shipped("people");
    ReportDesign design;
    design.reset(current);
    QVERIFY(reader().read(bytes, design, current));
    QCOMPARE(design.kind, "keys");
    QCOMPARE(current.kind, "keys");
    QCOMPARE(design.maxSpecId(), current.maxSpecId);
    QCOMPARE(design.fields, QList<int>({2, 1}));
}

void TestReportDesign::refusedFilesKeepWhatWasRead_data() {
    QTest::addColumn<int>("line");  // 1-based; 0 to cut the file after line 5
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("titleAfter");  // what stays in the design
    QTest::newRow("kind of 21 characters") << 1 << QString(21, 'k') << "Brasswick Report";
    QTest::newRow("kind not in the catalogue") << 1 << "lockers"
                                               << "Brasswick Report";
    QTest::newRow("output not a number") << 3 << "web"
                                         << "Who holds keys";
    // The sample itself has 3 on this line and is accepted, so 4 tests the value just above.
    QTest::newRow("output out of range") << 3 << "4"
                                         << "Who holds keys";
    QTest::newRow("sort beyond the list") << 8 << " 40 "
                                          << "Who holds keys";
    QTest::newRow("negative page numbers") << 6 << "-1"
                                           << "Who holds keys";
    QTest::newRow("a flag of 2") << 12 << "0;0;0;0;0;0;2;0"
                                 << "Who holds keys";
    QTest::newRow("too many items") << 20 << "0;0;0;0;0;0;0;0;0"
                                    << "Who holds keys";
    QTest::newRow("width not a number") << 19 << "wide;1;1;1;1;1;1;1"
                                        << "Who holds keys";
    // 1e60 is a valid double but far above the largest float, about 3.4e38.
    QTest::newRow("width too large for a column") << 19 << "1e60;1;1;1;1;1;1;1"
                                                  << "Who holds keys";
    QTest::newRow("cut short") << 0 << ""
                               << "Who holds keys";
    // Dates the calendar does not have, written by hand: dropped, they would
    // let every row through.
    QTest::newRow("start date far beyond the calendar") << 15 << "0;0;0;0;1e300;0;0;0"
                                                        << "Who holds keys";
    // 31 December 9999 is day 2958465, so 3100000 lies past it.
    QTest::newRow("end date beyond the year 9999") << 16 << "0;0;0;0;3100000;0;0;0"
                                                   << "Who holds keys";
    QTest::newRow("start date before the year 100") << 15 << "0;0;0;0;-700000;0;0;0"
                                                    << "Who holds keys";
}

void TestReportDesign::refusedFilesKeepWhatWasRead() {
    QFETCH(int, line);
    QFETCH(QString, text);
    QFETCH(QString, titleAfter);
    ReportCatalogue catalogue;
    // sampleDesign() fills catalogue while this statement runs, so the copy into current has to
    // come later.
    QStringList lines =
        QString::fromUtf8(ReportFileBytes(sampleDesign(catalogue), QLocale::c())).split("\r\n");
    if (line == 0)
        lines = lines.mid(0, 5);
    else
        lines[line - 1] = text;
    ReportCatalogue current = catalogue;
    ReportDesign design;
    design.reset(current);
    QVERIFY(!reader().read(lines.join("\r\n").toUtf8(), design, current));
    // A refusal does not roll the design back: what was read before the bad line remains.
    QCOMPARE(design.title, titleAfter);
}

void TestReportDesign::olderFilesInWindows1252Open() {
    ReportCatalogue catalogue;
    ReportDesign design = sampleDesign(catalogue);
    design.title = QString::fromUtf8("Schlüssel – Übersicht");
    QByteArray bytes = ReportFileBytes(design, QLocale::c());
    // In Windows-1252 the bytes fc, 96 and dc are ü, the en dash and Ü; in this sequence they are
    // not valid UTF-8. The literal must be broken after \xdc, because the b and e that follow are
    // hex digits and would be taken into the escape.
    bytes.replace(QString::fromUtf8("Schlüssel – Übersicht").toUtf8(), QByteArray("Schl\xfc"
                                                                                  "ssel \x96 \xdc"
                                                                                  "bersicht"));
    ReportCatalogue current = catalogue;
    ReportDesign read;
    read.reset(current);
    QVERIFY(reader().read(bytes, read, current));
    QCOMPARE(read.title, QString::fromUtf8("Schlüssel – Übersicht"));
}

void TestReportDesign::dateSerials() {
    // Day 0 is 30 December 1899, and the time is the fraction of a day: 9 hours are 9/24 = 0.375.
    QCOMPARE(DateSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), 0.0);
    QCOMPARE(DateSerial(QDateTime(QDate(2026, 3, 5), QTime(9, 0))), 46086.375);
    QCOMPARE(FromDateSerial(46086.375), QDateTime(QDate(2026, 3, 5), QTime(9, 0)));
    // The lists in the file use 0 for a date that is not set, so 0 can't be read back as a date,
    // although DateSerial() yields it for that midnight.
    QVERIFY(!FromDateSerial(0).isValid());  // midnight of the first day is no criterion
    QVERIFY(!FromDateSerial(1e300).isValid());
}

QTEST_GUILESS_MAIN(TestReportDesign)
#include "tst_ReportDesign.moc"

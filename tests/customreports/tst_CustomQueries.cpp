#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

#include "AppIdentity.h"
#include "CustomReport.h"
#include "RegisterFixture.h"
#include "ReportFixture.h"

Q_DECLARE_METATYPE(bw::ReportCatalogue)
Q_DECLARE_METATYPE(bw::ReportDesign)

using namespace bw;
using bw::test::RegisterFixture;

// The figures of people and keys worked out once per person and key give
// the rows the catalogue's own subqueries give, row by row: for every field
// of every kind, alone, sorted, and choosing rows by each criterion, on a
// register with what makes figures differ.
class TestCustomQueries : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void everyFieldGivesTheRowsOfItsSubqueries_data();
    void everyFieldGivesTheRowsOfItsSubqueries();
    void knownFiguresAreJoinedOthersKeptAsWritten();

  private:
    std::unique_ptr<RegisterFixture> reg_;
};

namespace {

ReportCatalogue shipped(const QString& kind) {
    QTemporaryDir dir;
    CreateCatalogue(CataloguePath(dir.path()));
    return *ReadCatalogue(CataloguePath(dir.path()), kind);
}

// A catalogue as an earlier version wrote it: its held counts do not yet
// leave lost and stolen keys out.
ReportCatalogue earlier(ReportCatalogue catalogue) {
    for (FieldSpec& field : catalogue.fields)
        field.fieldName.remove(" AND held.PeopKeysID NOT IN (SELECT PeopKeysID FROM LostKeys)");
    return catalogue;
}

// A criterion of the design on one field.
enum class Criterion { None, StartsWith, Less, Greater, Yes, No, From, Until };

ReportDesign designOf(const ReportCatalogue& catalogue, const FieldSpec& field, bool sorted,
                      Criterion criterion) {
    ReportDesign design;
    design.reset(catalogue);
    design.output = ReportOutput::TextFile;
    // The field, and before it another that ties often: rows that tie on
    // both come in the tables' own order.
    const QString other = catalogue.kind == "keys" ? "Key Code" : "Last Name";
    const FieldSpec* first = catalogue.findCaption(other);
    if (first && first->specId != field.specId)
        design.fields << first->specId;
    design.fields << field.specId;
    if (sorted) {
        const QList<int> sortable = SortableFields(catalogue);
        design.sort1 = int(sortable.indexOf(field.specId));
        design.sort2 = first ? int(sortable.indexOf(first->specId)) : -1;
    }
    FieldSettings& settings = design.settings[field.specId];
    switch (criterion) {
        case Criterion::None:
            break;
        case Criterion::StartsWith:
            settings.critStartsWith = "a";
            break;
        case Criterion::Less:
            settings.critLess = "2";
            break;
        case Criterion::Greater:
            settings.critGreater = "0";
            break;
        case Criterion::Yes:
            settings.critTrue = true;
            break;
        case Criterion::No:
            settings.critFalse = true;
            break;
        case Criterion::From:
            settings.critStart = DateSerial(QDateTime(QDate(2024, 2, 1), QTime()));
            break;
        case Criterion::Until:
            settings.critEnd = DateSerial(QDateTime(QDate(2024, 3, 1), QTime()));
            break;
    }
    return design;
}

QList<Criterion> criteriaOf(const FieldSpec& field) {
    switch (field.dataType) {
        case 1:
            return {Criterion::StartsWith};
        case 2:
            return {Criterion::Less, Criterion::Greater};
        case 3:
            return {Criterion::From, Criterion::Until};
        case 4:
            return {Criterion::Yes, Criterion::No};
        default:
            return {};
    }
}

}  // namespace

void TestCustomQueries::initTestCase() {
    reg_ = std::make_unique<RegisterFixture>();
    RegisterFixture& r = *reg_;
    // Two people of one name, and one who never had a key.
    const qint64 ann = r.addPerson("Able", "Ann", "Nights");
    const qint64 ann2 = r.addPerson("Able", "Ann");
    const qint64 bo = r.addPerson("Baker", "Bo");
    r.addPerson("Cole", "Cy");
    // A key that opens two things, one that opens nothing, one never issued.
    r.addKey("K-1", {"Main door", "Yard"});
    r.addKey("K-2");
    r.addKey("K-3", {"Store"});
    r.addKey("K-4", {"Attic"});
    r.assign(ann, "K-1", QDate(2024, 1, 5));
    // The same key twice to one person: one holder, two issues.
    r.assign(ann, "K-1", QDate(2024, 2, 2));
    r.assign(ann, "K-2", QDate(2024, 1, 9), QDate(2024, 2, 9));
    const qint64 lost = r.assign(ann2, "K-1", QDate(2024, 3, 1));
    const qint64 stolen = r.assign(bo, "K-3", QDate(2024, 2, 20));
    r.assign(bo, "K-2", QDate(2024, 4, 4));
    // A code written in another case, a key with no row of its own, a
    // person the register no longer has, and an issue without a day.
    r.assign(bo, "k-1", QDate(2024, 5, 1));
    r.assign(ann2, "Z-9", QDate(2024, 1, 1));
    r.assign(999, "K-3", QDate(2024, 6, 6), QDate(2024, 7, 7));
    r.assign(bo, "K-4", QVariant());
    r.db().execute("INSERT INTO LostKeys VALUES (?, 'Lost', '2024-03-10', NULL)", {lost});
    r.db().execute("INSERT INTO LostKeys VALUES (?, 'Stolen', '2024-03-11', 'Car')", {stolen});
    r.session.adoptRegister(Database::open(r.path()));
}

void TestCustomQueries::everyFieldGivesTheRowsOfItsSubqueries_data() {
    QTest::addColumn<ReportCatalogue>("catalogue");
    QTest::addColumn<ReportDesign>("design");
    for (const char* kind : {"peopleskeys", "people", "keys"}) {
        for (const bool earlierVersion : {false, true}) {
            const ReportCatalogue catalogue =
                earlierVersion ? earlier(shipped(kind)) : shipped(kind);
            for (const FieldSpec& field : catalogue.fields) {
                QList<Criterion> criteria{Criterion::None};
                criteria += criteriaOf(field);
                for (const Criterion criterion : criteria)
                    for (const bool sorted : {false, true}) {
                        if (sorted && field.isMemo)
                            continue;
                        QTest::addRow("%s%s %s, criterion %d%s", kind,
                                      earlierVersion ? " (earlier catalogue)" : "",
                                      qPrintable(field.caption), int(criterion),
                                      sorted ? ", sorted" : "")
                            << catalogue << designOf(catalogue, field, sorted, criterion);
                    }
            }
        }
    }
}

void TestCustomQueries::everyFieldGivesTheRowsOfItsSubqueries() {
    QFETCH(ReportCatalogue, catalogue);
    QFETCH(ReportDesign, design);
    const RegionalDates dates(QLocale(QLocale::English, QLocale::UnitedStates));
    const CustomReportContext context{dates, QDate(2026, 12, 12), kWebsite};
    // A file's bytes, and the rows of the pages, which a register file
    // reads by another query.
    const auto rows = [&](FigureQueries figures) {
        QString problem;
        const std::optional<CustomQuery> query =
            BuildCustomQuery(design, catalogue, dates.locale(), &problem, figures);
        if (!query)
            return std::pair{"refused: " + problem.toUtf8(), QList<QStringList>()};
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        RunCustomText(*reg_->session.database(), design, *query, context, out);
        bw::test::ReportTranscript pages;
        RunCustomPages(*reg_->session.database(), design, *query, context, pages);
        return std::pair{out.data(), pages.rows};
    };
    const auto [text, pages] = rows(FigureQueries::Once);
    const auto [textPerRow, pagesPerRow] = rows(FigureQueries::PerRow);
    QVERIFY(!text.startsWith("refused"));
    QCOMPARE(text, textPerRow);
    QCOMPARE(pages, pagesPerRow);
}

void TestCustomQueries::knownFiguresAreJoinedOthersKeptAsWritten() {
    // Every figure the catalogues ship is worked out once; an expression of
    // someone's own stays as written, and still runs.
    for (const char* kind : {"peopleskeys", "people", "keys"}) {
        for (const ReportCatalogue& catalogue : {shipped(kind), earlier(shipped(kind))}) {
            for (const FieldSpec& field : catalogue.fields) {
                ReportDesign design = designOf(catalogue, field, false, Criterion::None);
                const std::optional<CustomQuery> query =
                    BuildCustomQuery(design, catalogue, QLocale::c(), nullptr);
                QVERIFY(query);
                QVERIFY2(!query->sql.contains("PeoplesKeys held WHERE held.PeopleID") &&
                             !query->sql.contains("PeoplesKeys held WHERE held.KeyID"),
                         qPrintable(kind + (": " + field.caption)));
            }
        }
    }
    ReportCatalogue own = shipped("people");
    FieldSpec& keys = *std::find_if(own.fields.begin(), own.fields.end(), [](const FieldSpec& f) {
        return f.caption == "Keys Ever Issued";
    });
    keys.fieldName =
        "(SELECT count(*) FROM PeoplesKeys held WHERE held.PeopleID = "
        "people.PeopleID AND held.KeyID LIKE 'K%')";
    const ReportDesign design = designOf(own, keys, true, Criterion::None);
    const std::optional<CustomQuery> query = BuildCustomQuery(design, own, QLocale::c(), nullptr);
    QVERIFY(query && query->sql.contains(keys.fieldName));
    QVERIFY(!query->sql.contains("personFigures"));
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    const RegionalDates dates(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(RunCustomText(*reg_->session.database(), design, *query,
                           {dates, QDate(2026, 12, 12), kWebsite}, out),
             4);
    // Sorted by the count: Ann Able's namesake has one issue of a K key.
    QCOMPARE(out.data(), "Cole\t0\r\nAble\t1\r\nAble\t3\r\nBaker\t4\r\n");
}

QTEST_GUILESS_MAIN(TestCustomQueries)
#include "tst_CustomQueries.moc"

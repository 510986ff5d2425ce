// Spreadsheets in and out on a large register: the export of each kind, and
// the import of as many people as the register holds (read, planned against
// the register and added in one transaction) into an empty register; the
// command line's import and the import window on a large file.
//
// BRASSWICK_BENCH_PEOPLE sets the register's size (default 100,000 people and
// a fifth as many keys).

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QTemporaryDir>

#include "ChildRun.h"
#include "CsvExport.h"
#include "CsvImport.h"
#include "DemoRegister.h"
#include "ImportDialog.h"
#include "RegisterSchema.h"
#include "SilentDialogs.h"
#include "TextCodec.h"
#include "WidgetsBenchmark.h"

namespace {

struct Register {
    QTemporaryDir dir;
    int people = 100000;
    QString path;
    Register() {
        people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
        if (people <= 0)
            people = 100000;
        path = QDir(dir.path()).filePath("brasswick.mdb");
        bw::createDemoRegister(path, {people, std::max(1, people / 5)});
    }
    static Register& get() {
        static Register demo;
        return demo;
    }
};

void BM_Export(benchmark::State& state) {
    const auto kind = bw::ExportKind(state.range(0));
    auto db = bw::Database::openReadOnly(Register::get().path);
    qsizetype bytes = 0;
    for (auto _ : state)
        bytes = bw::ExportCsv(*db, kind).size();
    state.SetLabel(bw::ExportKindName(kind).toStdString());
    state.counters["MB"] = double(bytes) / 1e6;
    state.counters["MB/s"] =
        benchmark::Counter(double(bytes) / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Export)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_ImportPeople(benchmark::State& state) {
    auto source = bw::Database::openReadOnly(Register::get().path);
    const QByteArray file = bw::ExportCsv(*source, bw::ExportKind::People);
    int added = 0;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir target;
        const QString path = QDir(target.path()).filePath("brasswick.mdb");
        bw::createRegister(path);
        auto db = bw::Database::open(path);
        state.ResumeTiming();
        const bw::CsvTable table = bw::ReadCsv(bw::DecodeTextFile(file).text);
        QList<bw::ImportRow> rows =
            bw::PlanImport(*db, bw::ImportKind::People, table,
                           bw::GuessImportColumns(bw::ImportKind::People, table));
        // The demo's namesakes are added too, so every row is written.
        for (bw::ImportRow& row : rows)
            row.chosen = bw::RowCanBeChosen(bw::ImportKind::People, row);
        bw::ImportResult result;
        db->transaction([&] { result = bw::AddImportRows(*db, bw::ImportKind::People, rows); });
        added = result.records;
    }
    state.counters["people"] = added;
    state.counters["people/s"] =
        benchmark::Counter(added, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ImportPeople)->Unit(benchmark::kMillisecond);

// A file of ten times the register's people (a million rows at the default
// size): the register's own export, its rows repeated.
QString writeLargePeopleFile(const QTemporaryDir& dir) {
    auto source = bw::Database::openReadOnly(Register::get().path);
    const QByteArray people = bw::ExportCsv(*source, bw::ExportKind::People);
    const qsizetype header = people.indexOf('\n') + 1;
    QByteArray csv = people;
    for (int copy = 1; copy < 10; ++copy)
        csv += people.mid(header);
    const QString path = QDir(dir.path()).filePath("people.csv");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return {};
    return path;
}

// brasswick-admin import of that file into an empty register, every row
// added (namesakes too): its time and the peak memory of its process.
void BM_ImportCommandLine(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = writeLargePeopleFile(dir);
    if (file.isEmpty())
        state.SkipWithError("the file could not be written");
    bw::bench::ChildRun run;
    for (auto _ : state) {
        state.PauseTiming();
        const QString target = QDir(dir.path()).filePath("register");
        QDir(target).removeRecursively();
        QDir().mkpath(target);
        bw::createRegister(QDir(target).filePath("brasswick.mdb"));
        state.ResumeTiming();
        run = bw::bench::runChild(
            {BRASSWICK_ADMIN, "import", target, "--people", file, "--duplicates"});
        if (!run.ok)
            state.SkipWithError("brasswick-admin import failed");
    }
    const double rows = 10.0 * Register::get().people;
    state.counters["rows"] = rows;
    state.counters["seconds"] = run.seconds;
    state.counters["rows/s"] = rows / run.seconds;
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_ImportCommandLine)->Iterations(1)->Unit(benchmark::kMillisecond);

// The import window on a file ten times the register's people (a million
// rows at the default size): how soon its first rows are listed, how long
// until every row is planned, the window answering all along, and the peak
// memory of the process by then.
void BM_ImportWindow(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = writeLargePeopleFile(dir);
    if (path.isEmpty())
        state.SkipWithError("the file could not be written");
    bw::test::SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.adoptRegister(bw::Database::openReadOnly(Register::get().path));
    double firstRows = 0, whole = 0;
    int rows = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        bw::ImportText text = bw::ReadImportText(path);
        const bw::ImportScan scan = bw::ScanImportText(text, path);
        bw::ImportDialog window(session, bw::ImportKind::People, path, std::move(text), scan);
        window.show();
        QApplication::processEvents();
        firstRows = timer.nsecsElapsed() / 1e9;
        while (window.planning())
            QApplication::processEvents();
        whole = timer.nsecsElapsed() / 1e9;
        rows = window.findChild<QListView*>("lstRows")->model()->rowCount();
    }
    state.counters["rows"] = rows;
    state.counters["first_rows_s"] = firstRows;
    state.counters["all_planned_s"] = whole;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / 1e6;
    state.counters["peak_MB"] = bw::bench::PeakMegabytes();
}
BENCHMARK(BM_ImportWindow)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWidgetsBenchmarks(argc, argv);
}

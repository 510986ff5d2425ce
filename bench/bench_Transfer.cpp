// Spreadsheets in and out on a large register: the export of each kind, and
// the import of as many people as the register holds (read, planned against
// the register and added in one transaction) into an empty register.
//
// BRASSWICK_BENCH_PEOPLE sets the register's size (default 100,000 people and
// a fifth as many keys).

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include "CsvExport.h"
#include "CsvImport.h"
#include "DemoRegister.h"
#include "RegisterSchema.h"
#include "TextCodec.h"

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

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

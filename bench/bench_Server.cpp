// A register on a PostgreSQL server, on a large demo register moved there by
// brasswick-admin migrate: the move itself; start-up to the first person; each
// standard report's file form and the custom report of people and their keys,
// the Overview's figures, a step down the main window's people list,
// by brasswick-admin, each beside psql running the same statements on the
// same database; each kind's custom report of every field beside the
// standard report over the same rows; and the peak memory of each run.
//
// BRASSWICK_BENCH_SERVER names the server (a libpq connection string whose
// role may create databases); without it nothing runs. BRASSWICK_BENCH_PEOPLE
// sets the register's size (default 100,000 people and a fifth as many keys).

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "BenchServer.h"
#include "ChildRun.h"
#include "DataFolder.h"
#include "DemoRegister.h"
#include "MainWindow.h"
#include "PeopleKeysDesign.h"
#include "PeopleListStep.h"
#include "RegisterSession.h"
#include "ServerRegister.h"
#include "SilentDialogs.h"
#include "StandardReports.h"

namespace {

using namespace bw::bench;

// The large register, made as a file and moved onto the server, with the
// design of the custom report; and a small one for the memory a run needs
// regardless of size.
struct ServerRegisters {
    int people = 100000;
    QTemporaryDir large;
    QTemporaryDir small;
    OwnDatabase largeDatabase{"large"};
    OwnDatabase smallDatabase{"small"};
    ChildRun migrate;
    bw::ReportCatalogue catalogue;
    bw::ReportDesign design;

    ServerRegisters() {
        people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
        if (people <= 0)
            people = 100000;
        bw::createDemoRegister(QDir(large.path()).filePath("brasswick.mdb"),
                               {people, std::max(1, people / 5)});
        migrate = runChild(
            {BRASSWICK_ADMIN, "migrate", large.path(), "--server", largeDatabase.conninfo()});
        bw::CreateRegisterFolder(small.path(), bw::DemoSize{1000, 200}, smallDatabase.conninfo());
        bw::CreateCatalogue(bw::CataloguePath(large.path()));
        catalogue = *bw::ReadCatalogue(bw::CataloguePath(large.path()), "peopleskeys");
        design = PeopleAndKeysDesign(catalogue);
        for (const QTemporaryDir* dir : {&large, &small})
            SaveDesign(design, QDir(dir->path()).filePath("all.rpt"));
        SaveKindDesigns(large.path());
    }
    static ServerRegisters& get() {
        static ServerRegisters registers;
        return registers;
    }
    // psql running statements on the large register's database, its rows
    // written as unaligned text with `separator` between fields.
    QStringList psql(const QStringList& statements, const QString& separator = "|") const {
        QStringList command{
            "psql", "-X", "-q", "-A", "-t", "-F", separator, "-d", largeDatabase.conninfo()};
        for (const QString& statement : statements)
            command << "-c" << statement;
        return command;
    }
};

// The program's run on the large and the small register beside psql's.
void reportBesidePsql(benchmark::State& state, const ChildRun& ours, const ChildRun& shell,
                      const ChildRun& small) {
    if (!ours.ok || !shell.ok || !small.ok)
        state.SkipWithError("a run failed");
    state.counters["people"] = ServerRegisters::get().people;
    state.counters["psql_s"] = shell.seconds;
    state.counters["ratio"] = ours.seconds / shell.seconds;
    state.counters["peak_MB"] = ours.peakMegabytes;
    state.counters["peak_MB_1000_people"] = small.peakMegabytes;
}

void BM_ServerMigrate(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    for (auto _ : state)
        state.SetIterationTime(registers.migrate.seconds);
    if (!registers.migrate.ok)
        state.SkipWithError("the move onto the server failed");
    state.counters["people"] = registers.people;
    state.counters["peak_MB"] = registers.migrate.peakMegabytes;
}
BENCHMARK(BM_ServerMigrate)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ServerStartUp(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    ChildRun shell;
    for (auto _ : state) {
        bw::test::SilentDialogs dialogs;
        bw::RegisterSession session(dialogs);
        bw::MainWindow window(session, "-d " + registers.large.path());
        window.Form_Load();
        if (!window.peopleRs() || window.peopleRs()->recordCount() != registers.people)
            state.SkipWithError("the register did not open");
    }
    // What start-up reads: every person, and the counters.
    shell = bestOf(
        5, registers.psql({"SELECT * FROM People ORDER BY PeopleID", "SELECT * FROM Settings"}));
    if (!shell.ok)
        state.SkipWithError("psql failed");
    state.counters["people"] = registers.people;
    state.counters["psql_s"] = shell.seconds;
}
BENCHMARK(BM_ServerStartUp)->Unit(benchmark::kMillisecond);

// The Overview's figures as brasswick-admin prints them, the whole process.
void BM_ServerOverview(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    ChildRun run;
    for (auto _ : state) {
        run = bestOf(3, {BRASSWICK_ADMIN, "overview", registers.large.path()});
        state.SetIterationTime(run.seconds);
    }
    if (!run.ok)
        state.SkipWithError("the overview failed");
    state.counters["people"] = registers.people;
    state.counters["peak_MB"] = run.peakMegabytes;
}
BENCHMARK(BM_ServerOverview)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Down in the main window's people list: the next person read from the server
// and shown, the list painted again.
void BM_ServerPeopleListStep(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    bw::bench::StepDownThePeopleList(state, registers.large.path());
}
BENCHMARK(BM_ServerPeopleListStep)->Unit(benchmark::kMillisecond)->Iterations(100);

void BM_ServerReportFileForm(benchmark::State& state) {
    const int report = int(state.range(0));
    ServerRegisters& registers = ServerRegisters::get();
    const bw::ReportOptions options{report, bw::ReportForm::File, true, false};
    const QStringList queries = bw::StandardReportQueries(
        *bw::Database::openReadOnly(QDir(registers.large.path()).filePath("brasswick.mdb")),
        options);
    ChildRun ours, shell, small;
    for (auto _ : state) {
        // The best of five runs each: the machine's other work only adds time.
        ours = bestOf(5, {BRASSWICK_ADMIN, "report", registers.large.path(), "--report",
                          QString::number(report)});
        shell = bestOf(5, registers.psql(queries));
        small = runChild({BRASSWICK_ADMIN, "report", registers.small.path(), "--report",
                          QString::number(report)});
        state.SetIterationTime(ours.seconds);
    }
    reportBesidePsql(state, ours, shell, small);
}
BENCHMARK(BM_ServerReportFileForm)
    ->DenseRange(1, bw::kStandardReportCount)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_ServerCustomReportToText(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    bw::RegionalDates dates;
    dates.ChkDateFmt();
    const auto query =
        bw::BuildCustomQuery(registers.design, registers.catalogue, dates.locale(), nullptr);
    const auto design = [](const QTemporaryDir& dir) {
        return QDir(dir.path()).filePath("all.rpt");
    };
    ChildRun ours, shell, small;
    for (auto _ : state) {
        ours =
            bestOf(5, {BRASSWICK_ADMIN, "custom", registers.large.path(), design(registers.large)});
        shell = bestOf(5, registers.psql({query->sql}, "\t"));
        small =
            runChild({BRASSWICK_ADMIN, "custom", registers.small.path(), design(registers.small)});
        state.SetIterationTime(ours.seconds);
    }
    reportBesidePsql(state, ours, shell, small);
}
BENCHMARK(BM_ServerCustomReportToText)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Each kind's design of every field to a text file beside the standard
// report over the same rows, both by brasswick-admin on the large register.
void BM_ServerCustomKindBesideStandardReport(benchmark::State& state) {
    ServerRegisters& registers = ServerRegisters::get();
    TimeKindBesideReport(state, KindsBesideReports()[int(state.range(0))], registers.large.path(),
                         registers.people);
}
BENCHMARK(BM_ServerCustomKindBesideStandardReport)
    ->DenseRange(0, int(KindsBesideReports().size()) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (serverAddress().isEmpty()) {
        std::fputs(
            "bench_Server: set BRASSWICK_BENCH_SERVER to a libpq connection string of a "
            "server whose role may create databases; nothing ran.\n",
            stderr);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// A custom report of people and their keys with every visible field, sorted
// by name and key, on a large demo register: to a text file by brasswick-admin
// beside the sqlite3 shell exporting the same query as tab-separated text from
// the same file, with the peak memory of each run against a small register;
// each kind's design of every field beside the standard report over the same
// rows;
// and the same design laid out on pages and written to PDF, in the benchmark
// and from the command line with its peak memory, and with only its first
// eleven fields from the command line; and the same pages in the output
// window, with the time until it shows the first.
//
// BRASSWICK_BENCH_PEOPLE sets the register's size (default 100,000 people and
// a fifth as many keys).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "AppIdentity.h"
#include "ChildRun.h"
#include "CustomReport.h"
#include "DemoRegister.h"
#include "EngineReport.h"
#include "MemoryReuse.h"
#include "PdfExport.h"
#include "PeopleKeysDesign.h"
#include "PreviewTiming.h"

namespace {

using namespace bw::bench;

// A register with its report catalogue, and the design saved in it as
// "all.rpt" for the text file.
struct CustomRegister {
    QTemporaryDir dir;
    bw::ReportCatalogue catalogue;
    bw::ReportDesign design;

    CustomRegister(int people, int keys) {
        bw::createDemoRegister(QDir(dir.path()).filePath("brasswick.mdb"), {people, keys});
        bw::CreateCatalogue(bw::CataloguePath(dir.path()));
        catalogue = *bw::ReadCatalogue(bw::CataloguePath(dir.path()), "peopleskeys");
        design = PeopleAndKeysDesign(catalogue);
        SaveDesign(design, designPath());
        SaveKindDesigns(dir.path());
    }
    QString path() const { return dir.path(); }
    QString designPath(const QString& name = "all") const {
        return QDir(dir.path()).filePath(name + ".rpt");
    }
};

struct Registers {
    int people = 100000;
    std::unique_ptr<CustomRegister> large;
    std::unique_ptr<CustomRegister> small;
    Registers() {
        people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
        if (people <= 0)
            people = 100000;
        large = std::make_unique<CustomRegister>(people, std::max(1, people / 5));
        small = std::make_unique<CustomRegister>(1000, 200);
    }
    static Registers& get() {
        static Registers registers;
        return registers;
    }
};

void BM_CustomReportToText(benchmark::State& state) {
    Registers& registers = Registers::get();
    const CustomRegister& large = *registers.large;
    bw::RegionalDates dates;
    dates.ChkDateFmt();
    const auto query = bw::BuildCustomQuery(large.design, large.catalogue, dates.locale(), nullptr);
    ChildRun ours, shell, small;
    for (auto _ : state) {
        // The best of five runs each: the machine's other work only adds time.
        ours = bestOf(5, {BRASSWICK_ADMIN, "custom", large.path(), large.designPath()});
        shell = bestOf(5, {"sqlite3", "-readonly", "-tabs",
                           QDir(large.path()).filePath("brasswick.mdb"), query->sql});
        small = runChild(
            {BRASSWICK_ADMIN, "custom", registers.small->path(), registers.small->designPath()});
        state.SetIterationTime(ours.seconds);
    }
    if (!ours.ok || !shell.ok || !small.ok)
        state.SkipWithError("a run failed");
    auto db = bw::Database::openReadOnly(QDir(large.path()).filePath("brasswick.mdb"));
    state.counters["people"] = registers.people;
    state.counters["rows"] =
        double(db->scalar("SELECT count(*) FROM (" + query->sql + ")").toLongLong());
    state.counters["sqlite3_s"] = shell.seconds;
    state.counters["ratio"] = ours.seconds / shell.seconds;
    state.counters["peak_MB"] = ours.peakMegabytes;
    state.counters["peak_MB_1000_people"] = small.peakMegabytes;
}
BENCHMARK(BM_CustomReportToText)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Each kind's design of every field to a text file beside the standard
// report over the same rows, both by brasswick-admin on the large register.
void BM_CustomKindBesideStandardReport(benchmark::State& state) {
    const Registers& registers = Registers::get();
    TimeKindBesideReport(state, KindsBesideReports()[int(state.range(0))], registers.large->path(),
                         registers.people);
}
BENCHMARK(BM_CustomKindBesideStandardReport)
    ->DenseRange(0, int(KindsBesideReports().size()) - 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The design laid out on pages from the large register, as the screen and
// printer output runs it.
struct PagesRun {
    const CustomRegister& large = *Registers::get().large;
    std::shared_ptr<bw::Database> db =
        bw::Database::openReadOnly(QDir(large.path()).filePath("brasswick.mdb"));
    bw::RegionalDates dates;
    bw::ReportDesign design = large.design;
    std::optional<bw::CustomQuery> query;

    PagesRun() {
        dates.ChkDateFmt();
        design.output = bw::ReportOutput::ScreenPrinter;
        query = bw::BuildCustomQuery(design, large.catalogue, dates.locale(), nullptr);
    }
    void layOut(bw::ReportSink& sink) {
        bw::RunCustomPages(*db, design, *query, {dates, QDate::currentDate(), bw::kWebsite}, sink);
    }
};

void BM_CustomReportToPdf(benchmark::State& state) {
    PagesRun report;
    const CustomRegister& large = report.large;
    const QString pdf = QDir(large.path()).filePath("custom.pdf");
    // The layout and the writing timed apart, one after the other...
    double layoutSeconds = 0, pdfSeconds = 0;
    {
        QElapsedTimer timer;
        timer.start();
        bw::PrintDocument engine;
        bw::EngineReportSink sink(engine, bw::kReportShade, int(report.design.orientation));
        report.layOut(sink);
        layoutSeconds = timer.nsecsElapsed() / 1e9;
        timer.restart();
        if (!bw::WritePdf(engine, pdf))
            state.SkipWithError("the PDF could not be written");
        pdfSeconds = timer.nsecsElapsed() / 1e9;
    }
    // ...and end to end as the program writes it, each page as it is laid out.
    int pages = 0;
    for (auto _ : state) {
        bw::PrintDocument engine;
        bw::EngineReportSink sink(engine, bw::kReportShade, int(report.design.orientation));
        const auto layOut = [&] {
            report.layOut(sink);
            return true;
        };
        if (!bw::WritePdfWhileLayingOut(engine, layOut, pdf))
            state.SkipWithError("the PDF could not be written");
        pages = engine.pageCount();
    }
    // The same design saved for the screen and run from the command line, for
    // the peak memory of a whole process that lays out and writes it.
    const QString pagesDesign = QDir(large.path()).filePath("pages.rpt");
    SaveDesign(report.design, pagesDesign);
    const ChildRun run = runChild({BRASSWICK_ADMIN, "custom", large.path(), pagesDesign, "-o",
                                   QDir(large.path()).filePath("custom-command.pdf")});
    if (!run.ok)
        state.SkipWithError("the command line run failed");
    state.counters["pages"] = pages;
    state.counters["layout_s"] = layoutSeconds;
    state.counters["pdf_s"] = pdfSeconds;
    state.counters["command_s"] = run.seconds;
    state.counters["command_peak_MB"] = run.peakMegabytes;
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CustomReportToPdf)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// The same design with its first eleven fields, to PDF from the command line.
void BM_CustomReportElevenFieldsToPdf(benchmark::State& state) {
    const CustomRegister& large = *Registers::get().large;
    bw::ReportDesign design = large.design;
    design.output = bw::ReportOutput::ScreenPrinter;
    design.fields = design.fields.mid(0, 11);
    const QString path = QDir(large.path()).filePath("eleven.rpt");
    SaveDesign(design, path);
    const QString pdf = QDir(large.path()).filePath("eleven.pdf");
    TimePdfCommand(state, {BRASSWICK_ADMIN, "custom", large.path(), path, "-o", pdf}, pdf);
}
BENCHMARK(BM_CustomReportElevenFieldsToPdf)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_CustomReportPreview(benchmark::State& state) {
    PagesRun report;
    PreviewTiming timing;
    for (auto _ : state)
        timing = TimePreview(
            QDir(report.large.path()).filePath("brasswick.mdb"),
            [design = report.design, query = *report.query, dates = report.dates](
                bw::Database& db, bw::ReportSink& sink) {
                bw::RunCustomPages(db, design, query, {dates, QDate::currentDate(), bw::kWebsite},
                                   sink);
                return true;
            },
            int(report.design.orientation));
    state.counters["pages"] = timing.pages;
    state.counters["first_page_s"] = timing.firstPageSeconds;
    state.counters["whole_s"] = timing.wholeSeconds;
}
BENCHMARK(BM_CustomReportPreview)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    bw::KeepFreedMemoryForReuse();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The standard reports on a large demo register: each report's file form, run
// by brasswick-admin, beside the sqlite3 shell emitting the same rows from the
// same file; the peak memory of each run; and report 4 in table form laid out
// and written to PDF, in the benchmark and from the command line with its peak
// memory, and into the output window, with the time until its first page
// shows; report 4 in list form and the keys out longer than a year, to PDF
// from the command line; the keys overdue beside the shell, and the reminder
// letters to PDF.
//
// BRASSWICK_BENCH_PEOPLE sets the register's size (default 100,000 people and
// a fifth as many keys).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "ChildRun.h"
#include "DemoRegister.h"
#include "EngineReport.h"
#include "MemoryReuse.h"
#include "OverdueReport.h"
#include "PdfExport.h"
#include "PreviewTiming.h"
#include "StandardReports.h"

namespace {

using namespace bw::bench;

struct Registers {
    QTemporaryDir large;
    QTemporaryDir small;
    int people = 100000;
    Registers() {
        people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
        if (people <= 0)
            people = 100000;
        bw::createDemoRegister(QDir(large.path()).filePath("brasswick.mdb"),
                               {people, std::max(1, people / 5)});
        bw::createDemoRegister(QDir(small.path()).filePath("brasswick.mdb"), {1000, 200});
    }
    static Registers& get() {
        static Registers registers;
        return registers;
    }
};

void BM_ReportFileForm(benchmark::State& state) {
    const int report = int(state.range(0));
    Registers& registers = Registers::get();
    const QString dir = registers.large.path();
    const QString file = QDir(dir).filePath("brasswick.mdb");
    const bw::ReportOptions options{report, bw::ReportForm::File, true, false};
    ChildRun ours, shell, small;
    const QString queries =
        bw::StandardReportQueries(*bw::Database::openReadOnly(file), options).join(";\n") + ";";
    for (auto _ : state) {
        // The best of five runs each: the machine's other work only adds time.
        ours = bestOf(5, {BRASSWICK_ADMIN, "report", dir, "--report", QString::number(report)});
        shell = bestOf(5, {"sqlite3", "-readonly", file, queries});
        small = runChild({BRASSWICK_ADMIN, "report", registers.small.path(), "--report",
                          QString::number(report)});
        state.SetIterationTime(ours.seconds);
    }
    if (!ours.ok || !shell.ok)
        state.SkipWithError("a run failed");
    state.counters["people"] = registers.people;
    state.counters["sqlite3_s"] = shell.seconds;
    state.counters["ratio"] = ours.seconds / shell.seconds;
    state.counters["peak_MB"] = ours.peakMegabytes;
    state.counters["peak_MB_1000_people"] = small.peakMegabytes;
}
BENCHMARK(BM_ReportFileForm)
    ->DenseRange(1, bw::kStandardReportCount)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_Report4TableToPdf(benchmark::State& state) {
    Registers& registers = Registers::get();
    auto db = bw::Database::openReadOnly(QDir(registers.large.path()).filePath("brasswick.mdb"));
    bw::RegionalDates dates;
    dates.ChkDateFmt();
    const QString pdf = QDir(registers.large.path()).filePath("report4.pdf");
    const auto layOut = [&](bw::EngineReportSink& sink) {
        bw::RunStandardReport(*db, dates, {4, bw::ReportForm::Table, true, false}, sink,
                              QDate::currentDate());
        return true;
    };
    // The layout and the writing timed apart, one after the other...
    double layoutSeconds = 0, pdfSeconds = 0;
    {
        QElapsedTimer timer;
        timer.start();
        bw::PrintDocument engine;
        bw::EngineReportSink sink(engine, bw::kReportShade);
        layOut(sink);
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
        bw::EngineReportSink sink(engine, bw::kReportShade);
        if (!bw::WritePdfWhileLayingOut(
                engine, [&] { return layOut(sink); }, pdf))
            state.SkipWithError("the PDF could not be written");
        pages = engine.pageCount();
    }
    // The same end to end from the command line, for the peak memory of a
    // whole process that lays out and writes it.
    const ChildRun run = runChild({BRASSWICK_ADMIN, "report", registers.large.path(), "--report",
                                   "4", "--format", "table", "--pdf", pdf});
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
BENCHMARK(BM_Report4TableToPdf)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Other long reports to PDF from the command line, each a whole process with
// its peak memory: report 4 in list form, and the keys out longer than a year
// in table form.
void BM_ReportPdfCommandLine(benchmark::State& state) {
    Registers& registers = Registers::get();
    const QString pdf = QDir(registers.large.path()).filePath("command.pdf");
    const QStringList report = state.range(0) == 0
                                   ? QStringList{"--report", "4", "--format", "list"}
                                   : QStringList{"--overdue", "365", "--format", "table"};
    TimePdfCommand(state,
                   QStringList{BRASSWICK_ADMIN, "report", registers.large.path()} + report +
                       QStringList{"--pdf", pdf},
                   pdf);
    state.SetLabel(report.join(' ').toStdString());
}
BENCHMARK(BM_ReportPdfCommandLine)
    ->DenseRange(0, 1)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Keys overdue from the command line beside the sqlite3 shell running the
// same statement on the same file; and the reminder letters of everyone
// without an e-mail address whose keys are overdue, to PDF.
void BM_DueReportFileForm(benchmark::State& state) {
    Registers& registers = Registers::get();
    const QString dir = registers.large.path();
    const QString file = QDir(dir).filePath("brasswick.mdb");
    const QString yesterday = QDate::currentDate().addDays(-1).toString(Qt::ISODate);
    const QString query =
        bw::DueReportQuery(*bw::Database::openReadOnly(file)).replace("?", "'" + yesterday + "'") +
        ";";
    ChildRun ours, shell;
    for (auto _ : state) {
        ours = bestOf(5, {BRASSWICK_ADMIN, "report", dir, "--due"});
        shell = bestOf(5, {"sqlite3", "-readonly", file, query});
        state.SetIterationTime(ours.seconds);
    }
    if (!ours.ok || !shell.ok)
        state.SkipWithError("a run failed");
    state.counters["sqlite3_s"] = shell.seconds;
    state.counters["ratio"] = ours.seconds / shell.seconds;
    state.counters["peak_MB"] = ours.peakMegabytes;
}
BENCHMARK(BM_DueReportFileForm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ReminderLettersPdf(benchmark::State& state) {
    Registers& registers = Registers::get();
    const QString pdf = QDir(registers.large.path()).filePath("letters.pdf");
    TimePdfCommand(
        state, {BRASSWICK_ADMIN, "remind", registers.large.path(), "--pdf", pdf, "--again"}, pdf);
}
BENCHMARK(BM_ReminderLettersPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Tags for 10,000 keys, Code 128 on A4 sheets of 24, from the command line.
void BM_KeyTagsPdf(benchmark::State& state) {
    static QTemporaryDir keys;
    static const bool made = [] {
        bw::createDemoRegister(QDir(keys.path()).filePath("brasswick.mdb"), {1000, 10000});
        return true;
    }();
    const QString pdf = QDir(keys.path()).filePath("tags.pdf");
    if (made)
        TimePdfCommand(state, {BRASSWICK_ADMIN, "tags", keys.path(), "--pdf", pdf}, pdf);
}
BENCHMARK(BM_KeyTagsPdf)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// Report 4 in table form into the output window: when its first page shows.
void BM_Report4Preview(benchmark::State& state) {
    Registers& registers = Registers::get();
    bw::RegionalDates dates;
    dates.ChkDateFmt();
    PreviewTiming timing;
    for (auto _ : state)
        timing = TimePreview(QDir(registers.large.path()).filePath("brasswick.mdb"),
                             [dates](bw::Database& db, bw::ReportSink& sink) {
                                 bw::RunStandardReport(db, dates,
                                                       {4, bw::ReportForm::Table, true, false},
                                                       sink, QDate::currentDate());
                                 return true;
                             });
    state.counters["pages"] = timing.pages;
    state.counters["first_page_s"] = timing.firstPageSeconds;
    state.counters["whole_s"] = timing.wholeSeconds;
}
BENCHMARK(BM_Report4Preview)->Iterations(1)->Unit(benchmark::kMillisecond);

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

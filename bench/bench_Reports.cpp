// Report layout and preview figures: a 60,000-row table report, a 2,000-page
// text report, and opening the preview on the result.

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>

#include "RegisterSession.h"
#include "ReportOutputWindow.h"
#include "SilentDialogs.h"
#include "UserDialogs.h"

namespace {

using bw::test::SilentDialogs;

// Memory the program holds on the heap right now. Resident size alone would
// hide what a document takes once freed pages of an earlier run are reused.
double heapMegabytes() {
    return double(mallinfo2().uordblks) / (1024.0 * 1024.0);
}

struct Fixture {
    SilentDialogs dialogs;
    bw::RegisterSession session{dialogs};
    bw::ReportOutputWindow window{session};

    Fixture() { window.engine().setPaperSize(QPageSize(QPageSize::Letter)); }

    void tableReport(int rows) {
        const QString format = "1500|3500|1500|>1500;";
        bw::PrintDocument& e = window.engine();
        e.startDocument();
        e.setRepeatedHeading(bw::ParseTableFormat(format),
                             {"Key Code", "Function", "Issued", "Returned"}, Qt::lightGray);
        e.setHeader("Keys and Functions||Page %d");
        // One table string per row, as the table-format reports write them.
        for (int i = 0; i < rows; ++i)
            e.setTableString(format +
                             QString("A-%1|Room %1, north wing|3/15/2024|4/1/2024;").arg(i));
        e.endDocument();
    }

    void textReport(int pages) {
        bw::PrintDocument& e = window.engine();
        e.startDocument();
        e.setHeader("People and Keys||Page %d");
        for (int line = 0; e.pageCount() < pages || line == 0; ++line)
            e.appendText(
                QString("Smith, Ann J.   A-%1  Room %1   Issued: 3/15/2024\r\n").arg(line));
        e.endDocument();
    }
};

void BM_TableReportLayout(benchmark::State& state) {
    Fixture f;
    double documentMegabytes = 0;
    for (auto _ : state) {
        f.window.engine().startDocument();
        const double before = heapMegabytes();
        f.tableReport(60000);
        documentMegabytes = heapMegabytes() - before;
    }
    const int pages = f.window.engine().pageCount();
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["document_MB"] = documentMegabytes;
}
BENCHMARK(BM_TableReportLayout)->Unit(benchmark::kMillisecond);

void BM_TextReportLayout(benchmark::State& state) {
    Fixture f;
    for (auto _ : state)
        f.textReport(2000);
    const int pages = f.window.engine().pageCount();
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] =
        benchmark::Counter(double(pages) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextReportLayout)->Unit(benchmark::kMillisecond);

void BM_OpenPreview(benchmark::State& state) {
    Fixture f;
    f.textReport(2000);
    f.window.resize(900, 700);
    const double before = heapMegabytes();
    QImage screen(f.window.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Showing the window and painting what is in view, at the start and
        // at the end of the document.
        f.window.ShowOutput();
        f.window.render(&screen);
        f.window.preview()->showPage(1999);
        f.window.render(&screen);
    }
    state.counters["pages"] = f.window.engine().pageCount();
    state.counters["preview_MB"] = heapMegabytes() - before;
}
BENCHMARK(BM_OpenPreview)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

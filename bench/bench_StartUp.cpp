// Start-up on a large register: the main window's load routine (open with the
// check of the file's structure, the people in the user's order, the first
// person shown; the whole check follows in the background), the window shown
// with its people list, a step down that list, the Overview's figures, the
// open with the
// whole check and with the structure's alone, and the Key Audit window on an
// audit of every key out.

#include <benchmark/benchmark.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include "DemoRegister.h"
#include "IssueKeyDialog.h"
#include "KeyAuditWindow.h"
#include "MainWindow.h"
#include "MaintainKeysWindow.h"
#include "OfficeOverview.h"
#include "PeopleListStep.h"
#include "RegisterSession.h"
#include "SilentDialogs.h"
#include "WidgetsBenchmark.h"

namespace {

using bw::test::SilentDialogs;

struct Register {
    QTemporaryDir dir;
    int people = 100000;
    Register() {
        // An unset or non-numeric variable reads as 0, so those cases and negative values fall
        // back to 100000.
        people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
        if (people <= 0)
            people = 100000;
        // Half as many keys as people, so 100000 people get 50000 keys; a register of one person
        // would round down to 0, and the max keeps it at 1.
        bw::createDemoRegister(QDir(dir.path()).filePath("brasswick.mdb"),
                               {people, std::max(1, people / 2)});
    }
    // Made on the first call and shared by both benchmarks, which fetch it ahead of their loops so
    // that creating it is not timed.
    static Register& get() {
        static Register reg;
        return reg;
    }
};

void BM_MainWindowLoad(benchmark::State& state) {
    Register& reg = Register::get();
    for (auto _ : state) {
        SilentDialogs dialogs;
        bw::RegisterSession session(dialogs);
        bw::MainWindow window(session, "-d " + reg.dir.path());
        window.Form_Load();
        if (!window.peopleRs() || window.peopleRs()->recordCount() != reg.people)
            state.SkipWithError("the register did not open");
    }
    state.counters["people"] = reg.people;
}
BENCHMARK(BM_MainWindowLoad)->Unit(benchmark::kMillisecond);

// From the load routine until the window, with the people list beside the
// person, has been laid out and painted.
void BM_MainWindowShownWithList(benchmark::State& state) {
    Register& reg = Register::get();
    for (auto _ : state) {
        SilentDialogs dialogs;
        bw::RegisterSession session(dialogs);
        bw::MainWindow window(session, "-d " + reg.dir.path());
        window.Form_Load();
        window.show();
        const QPixmap painted = window.grab();
        auto* list = window.findChild<QTableView*>("lstPeople");
        if (painted.isNull() || !list || list->model()->rowCount() != reg.people)
            state.SkipWithError("the list is not shown");
        state.PauseTiming();
        session.stopBackgroundWork();
        state.ResumeTiming();
    }
    state.counters["people"] = reg.people;
}
BENCHMARK(BM_MainWindowShownWithList)->Unit(benchmark::kMillisecond);

// Down in the people list: the next person shown and the list painted again.
void BM_PeopleListStep(benchmark::State& state) {
    Register& reg = Register::get();
    bw::bench::StepDownThePeopleList(state, reg.dir.path());
}
BENCHMARK(BM_PeopleListStep)->Unit(benchmark::kMillisecond)->Iterations(200);

// Issue a Key over the first person: every key listed with its copies out,
// from its making until it has been painted.
void BM_IssueKeyDialogOpen(benchmark::State& state) {
    Register& reg = Register::get();
    SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.setDataDirectory(reg.dir.path());
    if (!session.openRegister()) {
        state.SkipWithError("the register did not open");
        return;
    }
    int keys = 0;
    for (auto _ : state) {
        bw::IssueKeyDialog dialog(session, 1);
        dialog.Form_Load();
        dialog.show();
        dialog.grab();
        keys = dialog.findChild<QListWidget*>("List1")->count();
    }
    state.counters["keys"] = keys;
}
BENCHMARK(BM_IssueKeyDialogOpen)->Unit(benchmark::kMillisecond);

// Maintain Keys over every key in the user's order, the first shown, from
// its making until it has been painted with its key list.
void BM_MaintainKeysOpen(benchmark::State& state) {
    Register& reg = Register::get();
    SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.setDataDirectory(reg.dir.path());
    if (!session.openRegister()) {
        state.SkipWithError("the register did not open");
        return;
    }
    int keys = 0;
    for (auto _ : state) {
        bw::MaintainKeysWindow window(session);
        window.Form_Load();
        window.show();
        window.grab();
        keys = window.keysRs() ? window.keysRs()->recordCount() : 0;
    }
    state.counters["keys"] = keys;
}
BENCHMARK(BM_MaintainKeysOpen)->Unit(benchmark::kMillisecond);

// The Overview's figures and the data of its three charts.
void BM_OverviewFigures(benchmark::State& state) {
    Register& reg = Register::get();
    auto db = bw::Database::open(QDir(reg.dir.path()).filePath("brasswick.mdb"), false,
                                 bw::Database::OpenCheck::Structure);
    qint64 keysOut = 0;
    for (auto _ : state)
        keysOut = bw::ReadOfficeOverview(*db, QDate::currentDate()).keysOut;
    state.counters["keys_out"] = double(keysOut);
    state.counters["peak_MB"] = bw::bench::PeakMegabytes();
}
BENCHMARK(BM_OverviewFigures)->Unit(benchmark::kMillisecond);

void BM_IntegrityCheckAtOpen(benchmark::State& state) {
    Register& reg = Register::get();
    // The result is dropped at once, so no pass reuses a database that is already open.
    for (auto _ : state)
        bw::Database::open(QDir(reg.dir.path()).filePath("brasswick.mdb"));
}
BENCHMARK(BM_IntegrityCheckAtOpen)->Unit(benchmark::kMillisecond);

void BM_StructureCheckAtOpen(benchmark::State& state) {
    Register& reg = Register::get();
    for (auto _ : state)
        bw::Database::open(QDir(reg.dir.path()).filePath("brasswick.mdb"), false,
                           bw::Database::OpenCheck::Structure);
}
BENCHMARK(BM_StructureCheckAtOpen)->Unit(benchmark::kMillisecond);

// The Key Audit window on an audit of every key out of the register: from
// its making until it lists them.
void BM_KeyAuditWindowOpen(benchmark::State& state) {
    Register& reg = Register::get();
    SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.setDataDirectory(reg.dir.path());
    if (!session.openRegister()) {
        state.SkipWithError("the register did not open");
        return;
    }
    static const bool started = [&] {
        bw::Database& db = *session.database();
        db.transaction([&] { bw::StartAudit(db, "Benchmark", QDate::currentDate()); });
        return true;
    }();
    qint64 keysOut = 0;
    for (auto _ : state) {
        bw::KeyAuditWindow window(session);
        if (!started || !window.Form_Load())
            state.SkipWithError("the audit did not open");
        keysOut = window.findChild<QAbstractItemView*>("grdItems")->model()->rowCount();
    }
    state.counters["keys_out"] = double(keysOut);
    state.counters["peak_MB"] = bw::bench::PeakMegabytes();
}
BENCHMARK(BM_KeyAuditWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWidgetsBenchmarks(argc, argv);
}

// The search box above the person browser on a large register: reading the
// names when a search begins, and each keystroke after that, from one letter
// (many matches) to a name that matches no one (every name looked at), and a
// key code. On a file always, and on a server when BRASSWICK_BENCH_SERVER
// names one. BRASSWICK_BENCH_PEOPLE sets the register's size (default
// 100,000 people and half as many keys).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <memory>

#include "BenchServer.h"
#include "DataFolder.h"
#include "DemoRegister.h"
#include "PeopleSearchBox.h"
#include "RegisterSession.h"
#include "SilentDialogs.h"
#include "WidgetsBenchmark.h"

namespace {

using namespace bw::bench;
using bw::test::SilentDialogs;

int benchPeople() {
    const int people = qEnvironmentVariableIntValue("BRASSWICK_BENCH_PEOPLE");
    return people > 0 ? people : 100000;
}

// The demo register, on a file or on the server, open in an application.
struct Desk {
    QTemporaryDir dir;
    std::unique_ptr<OwnDatabase> database;
    SilentDialogs dialogs;
    bw::RegisterSession session{dialogs};

    explicit Desk(bool server) {
        std::optional<QString> conninfo;
        if (server) {
            database = std::make_unique<OwnDatabase>("search");
            conninfo = database->conninfo();
        }
        const int people = benchPeople();
        bw::CreateRegisterFolder(dir.path(), bw::DemoSize{people, std::max(1, people / 2)},
                                 conninfo);
        session.setDataDirectory(dir.path());
        session.adoptRegister(bw::Database::open(session.databasePath()));
    }
    ~Desk() { session.closeRegister(); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    static Desk& get(bool server) {
        static std::unique_ptr<Desk> onFile, onServer;
        std::unique_ptr<Desk>& desk = server ? onServer : onFile;
        if (!desk)
            desk = std::make_unique<Desk>(server);
        return *desk;
    }
};

bool skipWithoutServer(benchmark::State& state, bool server) {
    if (server && serverAddress().isEmpty()) {
        state.SkipWithError("set BRASSWICK_BENCH_SERVER to time a register on a server");
        return true;
    }
    return false;
}

// The names read as a search begins.
void readNames(benchmark::State& state, bool server) {
    if (skipWithoutServer(state, server))
        return;
    Desk& desk = Desk::get(server);
    for (auto _ : state) {
        bw::PeopleSearch search;
        search.load(*desk.session.database());
    }
    state.counters["people"] = benchPeople();
    state.counters["peak_MB"] = PeakMegabytes();
}

// One keystroke: the box's text becomes `typed`, the list is filled.
void keystroke(benchmark::State& state, bool server, const QString& typed) {
    if (skipWithoutServer(state, server))
        return;
    Desk& desk = Desk::get(server);
    bw::PeopleSearchBox box(desk.session);
    auto* text = box.findChild<QLineEdit*>("txtSearch");
    text->setText("x");  // the names are read here, before the timing
    for (auto _ : state) {
        text->setText(QString());
        text->setText(typed);
    }
    state.counters["people"] = benchPeople();
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_SearchReadNames_File(benchmark::State& state) {
    readNames(state, false);
}
void BM_SearchReadNames_Server(benchmark::State& state) {
    readNames(state, true);
}
BENCHMARK(BM_SearchReadNames_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchReadNames_Server)->Unit(benchmark::kMillisecond);

// From one letter, which half the register matches, to a name nobody has,
// which every name is compared with; and a key code.
const char* const kTyped[] = {"m", "mo", "mor", "morr", "qqqq", "A-101"};

void BM_SearchKeystroke_File(benchmark::State& state) {
    keystroke(state, false, kTyped[state.range(0)]);
    state.SetLabel(kTyped[state.range(0)]);
}
void BM_SearchKeystroke_Server(benchmark::State& state) {
    keystroke(state, true, kTyped[state.range(0)]);
    state.SetLabel(kTyped[state.range(0)]);
}
BENCHMARK(BM_SearchKeystroke_File)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchKeystroke_Server)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWidgetsBenchmarks(argc, argv);
}

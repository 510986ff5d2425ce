// What the history costs: issuing and returning a key through the program's
// own write path, on a register with its history triggers and on the same
// register with them off; and the History window for one person when the
// register holds 1,000,000 changes. Each figure comes with the process's peak
// memory.
//
// On a file always; on a server too when BRASSWICK_BENCH_SERVER names one (a
// libpq connection string whose role may create databases).
// BRASSWICK_BENCH_CHANGES sets the size of the large history (default
// 1,000,000), BRASSWICK_BENCH_CHANGED_PEOPLE how many people it is spread
// over (default the demo's 1,000).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "Assignments.h"
#include "BenchServer.h"
#include "DataFolder.h"
#include "DemoRegister.h"
#include "HistoryWindow.h"
#include "RegisterSession.h"
#include "ServerRegister.h"
#include "SilentDialogs.h"
#include "WidgetsBenchmark.h"

namespace {

using namespace bw::bench;
using bw::test::SilentDialogs;

constexpr int kPeople = 1000;
constexpr int kKeys = 200;

// A demo register in a folder of its own, on a file or in an empty database
// of the benchmark's on the server, open in an application object.
struct Desk {
    QTemporaryDir dir;
    std::unique_ptr<OwnDatabase> database;
    SilentDialogs dialogs;
    bw::RegisterSession session{dialogs};
    QStringList keys;

    Desk(bool server, const QString& name) {
        std::optional<QString> conninfo;
        if (server) {
            database = std::make_unique<OwnDatabase>(name);
            conninfo = database->conninfo();
        }
        bw::CreateRegisterFolder(dir.path(), bw::DemoSize{kPeople, kKeys}, conninfo);
        session.setDataDirectory(dir.path());
        session.adoptRegister(bw::Database::open(session.databasePath()));
        auto rows = session.database()->openCursor("SELECT KeyID FROM Keys ORDER BY KeyID");
        while (rows->next())
            keys << rows->text(0);
    }
    // The register is closed before its database goes.
    ~Desk() { session.closeRegister(); }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // The triggers that write the history, off for the rest of the run.
    void turnHistoryOff() {
        bw::Database& db = *session.database();
        if (db.isServer()) {
            for (const char* table : {"People", "Keys", "Functions", "PeoplesKeys", "LostKeys",
                                      "Preferences", "Settings"})
                db.execute(QString("ALTER TABLE %1 DISABLE TRIGGER history").arg(table));
            return;
        }
        QStringList triggers;
        auto rows = db.openCursor(
            "SELECT name FROM sqlite_master WHERE type = 'trigger' AND name LIKE 'History\\_%' "
            "ESCAPE '\\' AND name NOT LIKE 'History\\_Kept\\_%' ESCAPE '\\'");
        while (rows->next())
            triggers << rows->text(0);
        for (const QString& trigger : triggers)
            db.execute("DROP TRIGGER " + trigger);
    }
};

// Issues a key to a person and returns it, as the desk's windows do: two
// writes, each with its counter and its history.
void issueAndReturn(benchmark::State& state, bool server, bool history) {
    if (server && serverAddress().isEmpty()) {
        state.SkipWithError("set BRASSWICK_BENCH_SERVER to time a register on a server");
        return;
    }
    Desk desk(server, history ? "with" : "without");
    if (!history)
        desk.turnHistoryOff();
    const QDate day(2026, 12, 1);
    qint64 person = 1;
    for (auto _ : state) {
        const QString& key = desk.keys[int(person % desk.keys.size())];
        if (bw::IssueKey(desk.session, person, key, day) != bw::WriteOutcome::Written ||
            bw::ReturnKey(desk.session, person, key, day) != bw::WriteOutcome::Written) {
            state.SkipWithError("a write did not land");
            break;
        }
        person = person % kPeople + 1;
    }
    state.counters["writes_per_s"] =
        benchmark::Counter(double(state.iterations()) * 2, benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_IssueAndReturn_File_WithHistory(benchmark::State& state) {
    issueAndReturn(state, false, true);
}
void BM_IssueAndReturn_File_WithoutHistory(benchmark::State& state) {
    issueAndReturn(state, false, false);
}
void BM_IssueAndReturn_Server_WithHistory(benchmark::State& state) {
    issueAndReturn(state, true, true);
}
void BM_IssueAndReturn_Server_WithoutHistory(benchmark::State& state) {
    issueAndReturn(state, true, false);
}
BENCHMARK(BM_IssueAndReturn_File_WithHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IssueAndReturn_File_WithoutHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IssueAndReturn_Server_WithHistory)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IssueAndReturn_Server_WithoutHistory)->Unit(benchmark::kMillisecond);

// The History window for one person, opened and filled, on a register whose
// history holds the given number of changes, spread over every person.
void historyWindow(benchmark::State& state, bool server) {
    if (server && serverAddress().isEmpty()) {
        state.SkipWithError("set BRASSWICK_BENCH_SERVER to time a register on a server");
        return;
    }
    int changes = qEnvironmentVariableIntValue("BRASSWICK_BENCH_CHANGES");
    if (changes <= 0)
        changes = 1000000;
    // The people the changes are spread over: the demo's, or as many as
    // BRASSWICK_BENCH_CHANGED_PEOPLE says (a long history of a large office).
    int changed = qEnvironmentVariableIntValue("BRASSWICK_BENCH_CHANGED_PEOPLE");
    if (changed <= 0)
        changed = kPeople;
    Desk desk(server, "window");
    // Made-up changes, written by the owner as migrate copies a history.
    const QString fill =
        server ? "INSERT INTO History (ChangedAt, ChangedBy, Desk, Subject, Action, PeopleID, "
                 "ValuesBefore, ValuesAfter) SELECT '2026-01-01T00:00:00.000Z', 'clerk', 'desk', "
                 "'person', 'changed', 1 + i % ?, '{\"Comments\":\"a\"}', '{\"Comments\":\"b\"}' "
                 "FROM generate_series(1, ?) AS s(i)"
               : "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2) "
                 "INSERT INTO History (ChangedAt, ChangedBy, Desk, Subject, Action, PeopleID, "
                 "ValuesBefore, ValuesAfter) SELECT '2026-01-01T00:00:00.000Z', 'clerk', 'desk', "
                 "'person', 'changed', 1 + i % ?1, '{\"Comments\":\"a\"}', '{\"Comments\":\"b\"}' "
                 "FROM n";
    desk.session.database()->execute(fill, {changed, changes});
    const qint64 person = kPeople / 2;
    bw::HistoryFilter filter;
    filter.peopleId = person;
    for (auto _ : state) {
        bw::HistoryWindow window(desk.session, {"a person", filter});
        if (!window.Form_Load())
            state.SkipWithError("the history could not be read");
    }
    state.counters["changes"] = changes;
    state.counters["changes_shown"] = double(changes) / changed;
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_HistoryWindowForOnePerson_File(benchmark::State& state) {
    historyWindow(state, false);
}
void BM_HistoryWindowForOnePerson_Server(benchmark::State& state) {
    historyWindow(state, true);
}
BENCHMARK(BM_HistoryWindowForOnePerson_File)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryWindowForOnePerson_Server)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWidgetsBenchmarks(argc, argv);
}

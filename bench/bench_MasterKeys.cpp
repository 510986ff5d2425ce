// Master keys on the demo register of 100,000 people and 20,000 keys, with a
// master hierarchy three levels deep over every key: a master for each floor
// of a hundred rooms, one for each building over its floors, and a grand
// master over the buildings. Find Key by Function on a door many keys open,
// the report of what the grand master opens through the keys under it, and
// what losing the grand master costs.

#include <benchmark/benchmark.h>

#include <QBuffer>
#include <QDir>
#include <QListWidget>
#include <QSet>
#include <QTemporaryDir>

#include "DemoRegister.h"
#include "ImpactReport.h"
#include "KeyByFunctionWindow.h"
#include "RegisterSession.h"
#include "SilentDialogs.h"
#include "StandardReports.h"
#include "TextReport.h"
#include "WidgetsBenchmark.h"

namespace {

using bw::test::SilentDialogs;

struct Register {
    QTemporaryDir dir;
    int masters = 0;
    Register() {
        const QString path = QDir(dir.path()).filePath("brasswick.mdb");
        bw::createDemoRegister(path, {100000, 20000});
        auto db = bw::Database::open(path, true);
        db->transactionWithoutHistory([&] {
            const auto addKey = db->prepareWrite("INSERT INTO Keys (KeyID) VALUES (?)");
            const auto master =
                db->prepareWrite("INSERT INTO MasterKeys (MasterKeyID, KeyID) VALUES (?, ?)");
            addKey->run({"GM"});
            ++masters;
            QSet<QString> made;
            auto keys = db->openCursor("SELECT KeyID FROM Keys WHERE KeyID <> 'GM'");
            QStringList codes;
            while (keys->next())
                codes << keys->text(0);
            for (const QString& code : std::as_const(codes)) {
                // "B-345": building B, floor 3.
                const QString building = "MB-" + code.section('-', 0, 0);
                const QString floor =
                    "MF-" + code.section('-', 0, 0) + code.section('-', 1).left(1);
                for (const auto& [upper, lower] :
                     {std::pair{QString("GM"), building}, {building, floor}}) {
                    if (made.contains(lower))
                        continue;
                    made.insert(lower);
                    addKey->run({lower});
                    master->run({upper, lower});
                    ++masters;
                }
                master->run({floor, code});
            }
        });
    }
    static Register& get() {
        static Register reg;
        return reg;
    }
};

void BM_FindKeyByFunctionWithMasters(benchmark::State& state) {
    Register& reg = Register::get();
    SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    session.setDataDirectory(reg.dir.path());
    if (!session.openRegister()) {
        state.SkipWithError("the register did not open");
        return;
    }
    bw::KeyByFunctionWindow window(session);
    window.Form_Load();
    auto* functions = window.findChild<QListWidget*>("List1");
    auto* keys = window.findChild<QListWidget*>("List2");
    const QList<QListWidgetItem*> found = functions->findItems("Main entrance", Qt::MatchExactly);
    if (found.isEmpty()) {
        state.SkipWithError("no key opens the main entrance");
        return;
    }
    const int door = functions->row(found.first());
    for (auto _ : state) {
        functions->clearSelection();
        functions->setCurrentRow(door);
    }
    state.counters["keys_listed"] = keys->count();
    state.counters["masters"] = reg.masters;
    state.counters["peak_MB"] = bw::bench::PeakMegabytes();
}
BENCHMARK(BM_FindKeyByFunctionWithMasters)->Unit(benchmark::kMillisecond);

// A report on the grand master as a text file, in memory.
template <typename RunReport>
void timeGrandMasterReport(benchmark::State& state, RunReport run) {
    Register& reg = Register::get();
    auto db = bw::Database::openReadOnly(QDir(reg.dir.path()).filePath("brasswick.mdb"));
    bw::RegionalDates dates;
    dates.ChkDateFmt();
    qint64 bytes = 0;
    for (auto _ : state) {
        QBuffer text;
        text.open(QIODevice::WriteOnly);
        bw::TextReportWriter writer(text);
        run(*db, dates, writer);
        bytes = text.size();
    }
    state.counters["report_kB"] = double(bytes) / 1024;
    state.counters["peak_MB"] = bw::bench::PeakMegabytes();
}

void BM_GrandMasterKeyReport(benchmark::State& state) {
    timeGrandMasterReport(
        state, [](bw::Database& db, const bw::RegionalDates& dates, bw::ReportSink& sink) {
            bw::RunKeyReport(db, dates, "GM", sink, QDate::currentDate());
        });
}
BENCHMARK(BM_GrandMasterKeyReport)->Unit(benchmark::kMillisecond);

// Losing the grand master: every lock of the register, every key, and
// everyone who holds a key now.
void BM_GrandMasterImpactReport(benchmark::State& state) {
    timeGrandMasterReport(
        state, [](bw::Database& db, const bw::RegionalDates& dates, bw::ReportSink& sink) {
            bw::RunImpactReport(db, dates, "GM", sink, QDate::currentDate());
        });
}
BENCHMARK(BM_GrandMasterImpactReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    return bw::bench::RunWidgetsBenchmarks(argc, argv);
}

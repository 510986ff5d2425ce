#pragma once

// A step down the main window's people list, timed the same way on a file
// and on a server: Down pressed, the next person read and shown, the list
// painted again.

#include <benchmark/benchmark.h>

#include <QTableView>
#include <QTest>

#include "MainWindow.h"
#include "RegisterSession.h"
#include "SilentDialogs.h"

namespace bw::bench {

inline void StepDownThePeopleList(benchmark::State& state, const QString& dataDirectory) {
    bw::test::SilentDialogs dialogs;
    bw::RegisterSession session(dialogs);
    bw::MainWindow window(session, "-d " + dataDirectory);
    window.Form_Load();
    window.show();
    auto* list = window.findChild<QTableView*>("lstPeople");
    if (!list) {
        state.SkipWithError("no people list");
        return;
    }
    list->setFocus();
    for (auto _ : state) {
        QTest::keyClick(list, Qt::Key_Down);
        list->viewport()->grab();
    }
    state.counters["row_reached"] = double(list->currentIndex().row());
}

}  // namespace bw::bench

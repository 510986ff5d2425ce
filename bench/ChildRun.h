#pragma once

// Timing another program from a benchmark: its wall time and peak memory.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

extern char** environ;

namespace bw::bench {

struct ChildRun {
    double seconds = 0;
    double peakMegabytes = 0;
    bool ok = false;
};

// Runs a program with its standard output thrown away. Its peak resident
// memory comes from brasswick-peakrun, which starts it: a child of the
// benchmark itself would report the benchmark's own peak if that were larger.
inline ChildRun runChild(const QStringList& command) {
    const QTemporaryDir scratch;
    const QString peakFile = scratch.filePath("peak");
    std::vector<QByteArray> words{BRASSWICK_PEAKRUN, peakFile.toLocal8Bit()};
    for (const QString& word : command)
        words.push_back(word.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    QElapsedTimer timer;
    timer.start();
    pid_t pid = 0;
    ChildRun run;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.seconds = timer.nsecsElapsed() / 1e9;
        QFile peak(peakFile);
        run.peakMegabytes =
            peak.open(QIODevice::ReadOnly) ? peak.readAll().trimmed().toDouble() / 1024.0 : 0;
        run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    posix_spawn_file_actions_destroy(&actions);
    return run;
}

inline ChildRun bestOf(int runs, const QStringList& command) {
    ChildRun best = runChild(command);
    for (int i = 1; i < runs; ++i) {
        const ChildRun run = runChild(command);
        if (run.seconds < best.seconds)
            best = run;
    }
    return best;
}

// The pages of a PDF file, as pdfinfo counts them; 0 when it cannot.
inline int PdfPages(const QString& pdf) {
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(-1);
    const QRegularExpressionMatch pages =
        QRegularExpression(R"(^Pages:\s+(\d+))", QRegularExpression::MultilineOption)
            .match(QString::fromUtf8(info.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// Times a command that writes the PDF file `pdf`, once an iteration, and
// reports the pages it wrote, the pages a second and its peak memory.
inline void TimePdfCommand(benchmark::State& state, const QStringList& command,
                           const QString& pdf) {
    ChildRun run;
    for (auto _ : state) {
        run = runChild(command);
        state.SetIterationTime(run.seconds);
    }
    if (!run.ok)
        state.SkipWithError("the command line run failed");
    const int pages = PdfPages(pdf);
    state.counters["pages"] = pages;
    state.counters["pages_per_s"] = pages / run.seconds;
    state.counters["peak_MB"] = run.peakMegabytes;
}

}  // namespace bw::bench

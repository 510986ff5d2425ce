#pragma once

// The custom reports the benchmarks time: a kind's every field, sorted by two
// of them, to a text file; people and their keys sorted by last name and key
// code above all.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QSaveFile>

#include "ChildRun.h"
#include "CustomReport.h"

namespace bw::bench {

inline ReportDesign AllFieldsDesign(const ReportCatalogue& catalogue, const QString& firstSort,
                                    const QString& secondSort) {
    ReportDesign design;
    design.reset(catalogue);
    design.kind = catalogue.kind;
    design.output = ReportOutput::TextFile;
    design.orientation = PageOrientation::Landscape;
    for (const FieldSpec& field : catalogue.fields)
        design.fields << field.specId;
    const QList<int> sortable = SortableFields(catalogue);
    for (int i = 0; i < sortable.size(); ++i) {
        const QString caption = catalogue.find(sortable[i])->caption;
        if (caption == firstSort)
            design.sort1 = i;
        if (caption == secondSort)
            design.sort2 = i;
    }
    return design;
}

inline ReportDesign PeopleAndKeysDesign(const ReportCatalogue& catalogue) {
    return AllFieldsDesign(catalogue, "Last Name", "Key Code");
}

// Each kind's design beside the standard report over the same rows (as
// near as one comes: people are listed with their keys).
struct KindBesideReport {
    const char* kind;
    const char* firstSort;
    const char* secondSort;
    QStringList report;  // brasswick-admin report's options
};

inline const QList<KindBesideReport>& KindsBesideReports() {
    static const QList<KindBesideReport> kinds{
        {"peopleskeys", "Last Name", "Key Code", {"--report", "4", "--returned"}},
        {"people", "Last Name", "First Name", {"--report", "3", "--returned"}},
        {"keys", "Key Code", "Opens", {"--report", "1"}},
    };
    return kinds;
}

// Times a kind's design (KIND.rpt in `dir`) to a text file beside its
// standard report, both by brasswick-admin on the register in `dir`.
inline void TimeKindBesideReport(benchmark::State& state, const KindBesideReport& kind,
                                 const QString& dir, int people) {
    ChildRun custom, standard;
    for (auto _ : state) {
        custom = bestOf(
            3, {BRASSWICK_ADMIN, "custom", dir, QDir(dir).filePath(QString(kind.kind) + ".rpt")});
        standard = bestOf(3, QStringList{BRASSWICK_ADMIN, "report", dir} + kind.report);
        state.SetIterationTime(custom.seconds);
    }
    if (!custom.ok || !standard.ok)
        state.SkipWithError("a run failed");
    state.SetLabel(QString("%1 beside report %2").arg(kind.kind, kind.report[1]).toStdString());
    state.counters["people"] = people;
    state.counters["standard_s"] = standard.seconds;
    state.counters["ratio"] = custom.seconds / standard.seconds;
    state.counters["peak_MB"] = custom.peakMegabytes;
    state.counters["standard_peak_MB"] = standard.peakMegabytes;
}

inline void SaveDesign(const ReportDesign& design, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(ReportFileBytes(design, QLocale::system())) < 0 || !file.commit())
        qFatal("The design could not be written");
}

}  // namespace bw::bench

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
// near as one comes: people are listed with their keys). A key's figures
// count its issues, so the keys design of every field stands beside the
// report that reads every issue of each key, and the design of the key's
// own fields beside the report of keys and what they open.
struct KindBesideReport {
    const char* name;  // the design's file is NAME.rpt
    const char* kind;
    const char* firstSort;
    const char* secondSort;
    QStringList report;  // brasswick-admin report's options
    QStringList fields;  // the captions of the fields; none for every field
};

inline const QList<KindBesideReport>& KindsBesideReports() {
    static const QList<KindBesideReport> kinds{
        {"peopleskeys",
         "peopleskeys",
         "Last Name",
         "Key Code",
         {"--report", "4", "--returned"},
         {}},
        {"people", "people", "Last Name", "First Name", {"--report", "3", "--returned"}, {}},
        {"keys", "keys", "Key Code", "Opens", {"--report", "2", "--returned"}, {}},
        {"keys-own",
         "keys",
         "Key Code",
         "Opens",
         {"--report", "1"},
         {"Key Code", "Opens", "Function Number"}},
    };
    return kinds;
}

// Times a kind's design (NAME.rpt in `dir`) to a text file beside its
// standard report, both by brasswick-admin on the register in `dir`.
inline void TimeKindBesideReport(benchmark::State& state, const KindBesideReport& kind,
                                 const QString& dir, int people) {
    ChildRun custom, standard;
    for (auto _ : state) {
        custom = bestOf(
            3, {BRASSWICK_ADMIN, "custom", dir, QDir(dir).filePath(QString(kind.name) + ".rpt")});
        standard = bestOf(3, QStringList{BRASSWICK_ADMIN, "report", dir} + kind.report);
        state.SetIterationTime(custom.seconds);
    }
    if (!custom.ok || !standard.ok)
        state.SkipWithError("a run failed");
    state.SetLabel(QString("%1 beside report %2").arg(kind.name, kind.report[1]).toStdString());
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

// Saves each kind's design as NAME.rpt in `dir`, from the catalogue there.
inline void SaveKindDesigns(const QString& dir) {
    for (const KindBesideReport& kind : KindsBesideReports()) {
        const ReportCatalogue catalogue = *ReadCatalogue(CataloguePath(dir), kind.kind);
        ReportDesign design = AllFieldsDesign(catalogue, kind.firstSort, kind.secondSort);
        if (!kind.fields.isEmpty()) {
            design.fields.clear();
            for (const QString& caption : kind.fields)
                design.fields << catalogue.findCaption(caption)->specId;
        }
        SaveDesign(design, QDir(dir).filePath(QString(kind.name) + ".rpt"));
    }
}

}  // namespace bw::bench

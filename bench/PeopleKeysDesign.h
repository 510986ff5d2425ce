#pragma once

// The custom report the benchmarks time: people and their keys with every
// visible field, sorted by last name and key code, to a text file.

#include <QSaveFile>

#include "CustomReport.h"

namespace bw::bench {

inline ReportDesign PeopleAndKeysDesign(const ReportCatalogue& catalogue) {
    ReportDesign design;
    design.reset(catalogue);
    design.kind = "peopleskeys";
    design.output = ReportOutput::TextFile;
    design.orientation = PageOrientation::Landscape;
    for (const FieldSpec& field : catalogue.fields)
        design.fields << field.specId;
    const QList<int> sortable = SortableFields(catalogue);
    for (int i = 0; i < sortable.size(); ++i) {
        const QString caption = catalogue.find(sortable[i])->caption;
        if (caption == "Last Name")
            design.sort1 = i;
        if (caption == "Key Code")
            design.sort2 = i;
    }
    return design;
}

inline void SaveDesign(const ReportDesign& design, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(ReportFileBytes(design, QLocale::system())) < 0 || !file.commit())
        qFatal("The design could not be written");
}

}  // namespace bw::bench

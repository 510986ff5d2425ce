#include "EngineReport.h"

#include <algorithm>

namespace bw {

QList<TableColumn> EngineReportSink::tableColumns(const QList<ReportColumn>& columns) const {
    QList<TableColumn> table;
    for (const ReportColumn& column : columns) {
        const bool whole = !column.widest.isEmpty();
        const double fits =
            whole ? engine_.textWidth(column.widest) + 2 * VSPrinter::kCellPadX + 1 : 0;
        table.append({std::max(column.width, fits),
                      column.rightAligned ? Qt::AlignRight : Qt::AlignLeft, whole});
    }
    return table;
}

void EngineReportSink::begin(const PageSections& header, const RepeatedHeading& heading) {
    engine_.setPreview(true);
    engine_.setPreDocument(3);
    engine_.setOrientation(orientation_);
    engine_.Action(VSPrinter::kStartDoc);
    engine_.setHeaderSections({header.left, header.centre, header.right, header.subtitle});
    engine_.setTitle(header.centre);
    engine_.setRepeatedHeading(tableColumns(heading.columns), heading.captions, shade_);
}

void EngineReportSink::setFooter(const PageSections& footer) {
    engine_.setFooterSections({footer.left, footer.centre, footer.right});
}

void EngineReportSink::writeLine(const QString& text) {
    engine_.appendText(text + "\r\n");
}

void EngineReportSink::lowerHalfOfPage(const QStringList& divider, const QStringList& part) {
    if (engine_.moveToLowerHalf(divider + part)) {
        for (const QString& text : divider)
            line(text);
    } else {
        engine_.startNewPage();
    }
    for (const QString& text : part)
        line(text);
}

void EngineReportSink::row(const QList<ReportColumn>& columns, const QStringList& cells) {
    engine_.addTableRow(tableColumns(columns), cells);
}

void EngineReportSink::end() {
    engine_.Action(VSPrinter::kEndDoc);
}

}  // namespace bw

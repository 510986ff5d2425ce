#pragma once

#include <QColor>
#include <functional>

#include "PrintDocument.h"
#include "ReportSink.h"

namespace bw {

// The grey of a printed report's heading row, on every page.
inline const QColor kReportShade(200, 200, 200);

// A report laid out by the print engine, for the preview, the printer and
// PDF: lines as appended text, rows as table rows, the heading row shaded at
// the top of every page, and a group that goes on at the top of a page named
// again there.
class EngineReportSink : public ReportSink {
  public:
    // orientation: 0 portrait, 1 landscape.
    EngineReportSink(PrintDocument& engine, const QColor& shade, int orientation = 0)
        : engine_(engine), shade_(shade), orientation_(orientation) {}

    void begin(const PageSections& header, const RepeatedHeading& heading) override;
    void setFooter(const PageSections& footer) override;
    void lowerHalfOfPage(const QStringList& divider, const QStringList& part) override;
    void pageBreak() override;
    void row(const QList<ReportColumn>& columns, const QStringList& cells) override;
    void end() override;

    // Called after every line and row is laid out: the window showing the
    // report keeps answering meanwhile.
    void setBetweenLines(std::function<void()> hook) { betweenLines_ = std::move(hook); }

  protected:
    void writeLine(const QString& text) override;

    // The columns as the engine lays them out: wide enough for their widest
    // text where they keep their cells whole, and for the heading's words.
    QList<TableColumn> tableColumns(const QList<ReportColumn>& columns) const;

  private:
    // How wide a cell must be to hold a text on one line.
    double cellWidthFor(const QString& text, int font = PrintDocument::kTextFont) const;
    void afterLine() const {
        if (betweenLines_)
            betweenLines_();
    }
    QList<double> headingMinimums_;
    GroupedRows groups_;
    std::function<void()> betweenLines_;
    PrintDocument& engine_;
    QColor shade_;
    int orientation_;
};

}  // namespace bw

#pragma once

#include "ReportSink.h"

class QIODevice;

namespace bw {

// The file form of a report: its lines as UTF-8 text, each ended by CR LF (line
// breaks inside a line too); no page header. Table rows, which the file form
// never has, are written with their cells joined by tabs.
class TextReportWriter : public ReportSink {
  public:
    explicit TextReportWriter(QIODevice& out) : out_(out) {}

    void begin(const PageSections&, const RepeatedHeading&) override {}
    void row(const QList<ReportColumn>& columns, const QStringList& cells) override;
    void end() override {}

    // False once a write has failed.
    bool ok() const { return ok_; }

  protected:
    void writeLine(const QString& text) override;

  private:
    void write(const QString& text);
    QIODevice& out_;
    bool ok_ = true;
};

}  // namespace bw

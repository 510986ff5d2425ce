#pragma once

#include <QBuffer>

#include "RegisterFixture.h"
#include "StandardReports.h"
#include "TextReport.h"

namespace bw::test {

// A sink that keeps what a report produced: its header, heading, lines and
// rows of cells, for a test to compare with what it expects.
struct ReportTranscript : ReportSink {
    PageSections header;
    RepeatedHeading heading;
    QStringList lines;
    QList<QStringList> rows;
    QList<QList<ReportColumn>> rowColumns;
    bool ended = false;

    void begin(const PageSections& h, const RepeatedHeading& r) override {
        header = h;
        heading = r;
    }
    void writeLine(const QString& text) override { lines << text; }
    void row(const QList<ReportColumn>& columns, const QStringList& cells) override {
        rows << cells;
        rowColumns << columns;
    }
    void end() override { ended = true; }
};

// A small register with what the reports must get right: a person without
// keys, a key without functions or holders, a function without a description,
// a returned key, an assignment whose key has no row of its own, descriptions
// that differ only in case, and "|" and ";" in names and descriptions.
template <typename Fixture>
void FillReportRegister(Fixture& reg) {
    const qint64 ann = reg.addPerson("Able", "Ann", "Works nights.\r\nHolds a master key.");
    reg.addPerson("Baker", "Bo");
    const qint64 cy = reg.addPerson("Carter | Jr", "Cy;");
    const qint64 dee = reg.addPerson("Dunn", "Dee");
    reg.addKey("A-1", {"Main entrance", "Store; north | yard"});
    reg.addKey("B-2", {"Boiler room"});
    reg.addKey("C-3");
    reg.db().execute("INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (90, 'C-3', NULL)");
    reg.addKey("D-4", {"Main entrance"});
    reg.addKey("E-5", {"main entrance"});
    reg.assign(ann, "A-1", QDate(2024, 1, 5));
    reg.assign(ann, "B-2", QDate(2024, 2, 1), QDate(2024, 3, 1));
    reg.assign(cy, "C-3", QVariant());
    reg.assign(dee, "Z-9", QDate(2024, 4, 2));
    reg.assign(dee, "A-1", QDate(2024, 5, 6));
    reg.session.dates().ChkDateFmt();
}

// That register, with its fixture's application object.
template <typename Fixture>
struct ReportRegisterWith {
    Fixture reg;

    ReportRegisterWith() { FillReportRegister(reg); }

    ReportTranscript run(int report, ReportForm form, bool dates = true, bool returned = false) {
        ReportTranscript transcript;
        RunStandardReport(reg.db(), reg.session.dates(), {report, form, dates, returned},
                          transcript, QDate(2026, 12, 12));
        return transcript;
    }

    // The file form's bytes.
    QByteArray file(int report, bool dates = true, bool returned = false) {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TextReportWriter writer(buffer);
        RunStandardReport(reg.db(), reg.session.dates(),
                          {report, ReportForm::File, dates, returned}, writer, QDate(2026, 12, 12));
        return buffer.data();
    }
};

using ReportRegister = ReportRegisterWith<RegisterFixture>;

}  // namespace bw::test

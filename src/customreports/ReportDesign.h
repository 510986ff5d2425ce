#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <optional>

#include "ReportCatalogue.h"

namespace bw {

// The design of one custom report, as the designer holds it and report files
// keep it. Per-field settings are indexed by SpecID, 1 to maxSpecId (index 0
// is unused); entries of numbers the kind does not use keep their defaults.
struct ReportDesign {
    QString kind;
    QString title = "Brasswick Report";
    int output = 1;       // 1 Screen/Printer, 2 Text File, 3 Web Table (html)
    int orientation = 0;  // 0 portrait, 1 landscape
    bool dateInHeader = true;
    int pageNumbers = 0;  // list position: 0 at bottom... as the designer lists them
    int widthUnit = 0;    // 0 inches, 1 centimetres
    int sort1 = -1;       // list position among the sortable fields; -1 for none
    int sort2 = -1;
    QList<int> fields;  // the report's fields, in report order

    QList<bool> critTrue;
    QList<bool> critFalse;
    QStringList critStartsWith;
    QList<double> critStart;  // date serial numbers; 0 for none
    QList<double> critEnd;
    QStringList critLess;
    QStringList critGreater;
    QList<float> fieldWidth;
    QList<bool> fieldHidden;
    QList<bool> fieldTotal;
    QList<bool> fieldIsCurrency;

    int maxSpecId() const { return int(fieldWidth.size()) - 1; }
    // Every setting back to its default over the kind's catalogue.
    void reset(const ReportCatalogue& catalogue);
};

// The SpecIDs the sort lists offer, in their list order: every field that is
// not a memo.
QList<int> SortableFields(const ReportCatalogue& catalogue);

// A column width as designs keep it; nothing when the number is too large
// for one.
std::optional<float> ColumnWidth(double value);

// Days since 30 December 1899, the time of day as the fraction; 0 stands for
// no value.
double DateSerial(const QDateTime& moment);
QDateTime FromDateSerial(double serial);

// The report file of a design: 22 lines ended by CR LF, in UTF-8. Numbers are
// written in the locale's number format.
QByteArray ReportFileBytes(const ReportDesign& design, const QLocale& locale);

// Reads a report file into a design as Open does, line by line: a file of
// another kind switches the design to that kind first. When the file is
// refused, what was read up to that point stays in the design.
class ReportFileReader {
  public:
    // The catalogue of a kind; nothing when there is none.
    using CatalogueFinder = std::function<std::optional<ReportCatalogue>(const QString& kind)>;

    ReportFileReader(CatalogueFinder catalogueFor, QLocale locale)
        : catalogueFor_(std::move(catalogueFor)), locale_(std::move(locale)) {}

    // Files larger than this are refused unread.
    static constexpr qint64 kLargestFile = 4 * 1024 * 1024;

    // True when the file was read whole; `catalogue` is the kind's catalogue
    // the design now stands on.
    bool read(const QByteArray& bytes, ReportDesign& design, ReportCatalogue& catalogue) const;

    // The text of a file: UTF-8, or Windows-1252 when it is not valid UTF-8.
    static QString decode(const QByteArray& bytes);

  private:
    std::optional<double> number(const QString& text) const;

    CatalogueFinder catalogueFor_;
    QLocale locale_;
};

}  // namespace bw

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <functional>
#include <optional>

#include "ReportCatalogue.h"

namespace bw {

// Where a design's report goes, and how its pages and widths are set; the
// numbers are those report files keep.
enum class ReportOutput { ScreenPrinter = 1, TextFile = 2, WebTable = 3 };
enum class PageOrientation { Portrait = 0, Landscape = 1 };
enum class WidthUnit { Inches = 0, Centimetres = 1 };

// One field's settings in a design: what it selects and how its column shows.
struct FieldSettings {
    bool critTrue = false;
    bool critFalse = false;
    QString critStartsWith;
    double critStart = 0;  // date serial numbers; 0 for none
    double critEnd = 0;
    QString critLess;
    QString critGreater;
    float width = 0;
    bool hidden = false;
    bool total = false;
    bool isCurrency = false;
};

// The design of one custom report, as the designer holds it and report files
// keep it. Field settings are indexed by SpecID, 1 to maxSpecId (index 0 is
// unused); numbers the kind does not use keep their defaults.
struct ReportDesign {
    QString kind;
    QString title = QCoreApplication::translate("ReportDesign", "Brasswick Report");
    ReportOutput output = ReportOutput::ScreenPrinter;
    PageOrientation orientation = PageOrientation::Portrait;
    bool dateInHeader = true;
    int pageNumbers = 0;  // list position: 0 at bottom... as the designer lists them
    WidthUnit widthUnit = WidthUnit::Inches;
    int sort1 = -1;  // list position among the sortable fields; -1 for none
    int sort2 = -1;
    QList<int> fields;  // the report's fields, in report order
    QList<FieldSettings> settings;

    int maxSpecId() const { return int(settings.size()) - 1; }
    // A field's settings; the defaults for a number the kind does not use.
    FieldSettings setting(int specId) const { return settings.value(specId); }
    // Every setting back to its default over the kind's catalogue, with the
    // columns' widths in `unit`.
    void reset(const ReportCatalogue& catalogue, WidthUnit unit = WidthUnit::Inches);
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
        : catalogueFor_(std::move(catalogueFor)), locale_(locale) {}

    // Files larger than this are refused unread.
    static constexpr qint64 kLargestFile = 4 * 1024 * 1024;

    // True when the file was read whole; `catalogue` is the kind's catalogue
    // the design now stands on.
    bool read(const QByteArray& bytes, ReportDesign& design, ReportCatalogue& catalogue) const;

    // The text of a file: UTF-8, or Windows-1252 when it is not valid UTF-8.
    static QString decode(const QByteArray& bytes);

  private:
    struct Lines;
    std::optional<double> number(const QString& text) const;
    // The parts of a file after its kind and title; each false when the file
    // is refused.
    bool readChoices(const Lines& lines, ReportDesign& design,
                     const ReportCatalogue& catalogue) const;
    static void readFieldList(const QString& line, ReportDesign& design,
                              const ReportCatalogue& catalogue);
    bool readFieldSettings(const Lines& lines, ReportDesign& design, int maxSpecId) const;

    CatalogueFinder catalogueFor_;
    QLocale locale_;
};

}  // namespace bw

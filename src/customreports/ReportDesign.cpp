/*
 * Turns a report design into the lines of a report file and back, and holds the number, date and
 * width conversions both directions share. ReportFileBytes writes 22 lines in a fixed order, with
 * the per-field lines carrying one item per SpecID from 1 to the kind's largest.
 * ReportFileReader::read takes the lines in that same order: it settles the kind and its
 * catalogue, resets the design over that catalogue, then lets readChoices, readFieldList and
 * readFieldSettings fill it. The reset must come before the field settings, because it gives the
 * settings list its size. A change to the line order has to be made on both sides.
 */
#include "ReportDesign.h"

#include "RegionalDates.h"
#include "TextCodec.h"

#include <cmath>

namespace bw {

namespace {

// Serial 0 falls on this moment, so 18:00 on the same day is 0.75. Times without a date are kept
// as fractions of this day.
const QDateTime kSerialZero(QDate(1899, 12, 30), QTime(0, 0));
// In characters; a longer first line is refused before any catalogue is looked up for it.
constexpr int kLongestKind = 20;

// One setting of every field, as a line of a report file holds them.
template <typename Value>
using FieldMember = Value FieldSettings::*;

// Items stand in SpecID order whether or not the number belongs to a field, so an item's place
// gives its SpecID. With a largest SpecID of 3 and the flag set for 2 alone, the line is "0;1;0".
QString flagsLine(const ReportDesign& design, FieldMember<bool> member) {
    QStringList items;
    for (int id = 1; id <= design.maxSpecId(); ++id)
        items << (design.setting(id).*member ? "1" : "0");
    return items.join(';');
}

QString textsLine(const ReportDesign& design, FieldMember<QString> member) {
    QStringList items;
    for (int id = 1; id <= design.maxSpecId(); ++id)
        items << design.setting(id).*member;
    return items.join(';');
}

// Covers the double and the float settings alike: the member's type picks Number, and `written`
// decides the format. The items are parted by ";", so a decimal comma in an item does not split
// it.
template <typename Number>
QString numbersLine(const ReportDesign& design, FieldMember<Number> member,
                    const std::function<QString(double)>& written) {
    QStringList items;
    for (int id = 1; id <= design.maxSpecId(); ++id)
        items << written(double(design.setting(id).*member));
    return items.join(';');
}

// A date criterion is none (0) or a day the calendar has: one beyond it was not
// written by the designer, and dropping it would widen the report.
bool isDateCriterion(double serial) {
    // A serial FromDateSerial cannot convert gives a null date here. Zero gives one too, which is
    // why it is accepted by its own test.
    const QDate day = FromDateSerial(serial).date();
    return serial == 0 || IsRegisterDay(day);
}

}  // namespace

// Dropping the old design also drops its fields, sorts, title and criteria. Every specId in the
// catalogue must lie between 0 and maxSpecId, since it is used as an index into the new settings.
void ReportDesign::reset(const ReportCatalogue& catalogue, WidthUnit unit) {
    const QString keptKind = catalogue.kind;
    *this = ReportDesign();
    kind = keptKind;
    widthUnit = unit;
    settings = QList<FieldSettings>(catalogue.maxSpecId + 1);
    // A default width of 1.5 inches is 38.1 millimetres, rounded to 38 and kept as 3.8
    // centimetres.
    for (const FieldSpec& field : catalogue.fields) {
        // The catalogue's widths are in inches; in centimetres to a millimetre.
        settings[field.specId].width = unit == WidthUnit::Inches
                                           ? float(field.defaultWidth)
                                           : float(std::round(field.defaultWidth * 25.4) / 10);
        settings[field.specId].isCurrency = field.isCurrency;
    }
}

// The order is the catalogue's, not that of the captions on screen. Since sort1 and sort2 are
// positions in this list, reordering it would make saved designs sort by other fields.
QList<int> SortableFields(const ReportCatalogue& catalogue) {
    QList<int> ids;
    for (const FieldSpec& field : catalogue.fields)
        if (!field.isMemo)
            ids << field.specId;
    return ids;
}

std::optional<float> ColumnWidth(double value) {
    const auto width = float(value);
    // Tested after the narrowing, because a double such as 1e39 is finite but becomes infinite as
    // a float.
    if (!std::isfinite(width))
        return std::nullopt;
    return width;
}

double DateSerial(const QDateTime& moment) {
    if (!moment.isValid())
        return 0;
    return double(kSerialZero.msecsTo(moment)) / 86400000.0;
}

QDateTime FromDateSerial(double serial) {
    // The limit on size keeps the product in milliseconds, about 2.6e14 at most, well inside a
    // qint64. Zero is turned away as the mark for no value.
    if (serial == 0 || !std::isfinite(serial) || std::abs(serial) > 3.0e6)
        return {};
    return kSerialZero.addMSecs(qint64(std::llround(serial * 86400000.0)));
}

QByteArray ReportFileBytes(const ReportDesign& design, const QLocale& locale) {
    QLocale numbers = locale;
    // Without this, 1234.5 could be written with a thousands separator.
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    // The padding spaces are harmless on reading, because number() trims its text. Position 3 is
    // written as " 3 ".
    const auto sortLine = [](int position) {
        return position >= 0 ? QString(" %1 ").arg(position) : QString("-1 ");
    };
    const auto serial = [&](double value) {
        // Fifteen digits leave a five-digit day count ten decimals, and a millisecond is about
        // 1.2e-8 of a day.
        return value == 0 ? QString("0") : numbers.toString(value, 'g', 15);
    };
    const auto width = [&](double value) { return numbers.toString(value, 'g', 7); };
    QStringList fields;
    for (const int id : design.fields)
        fields << QString::number(id);
    const QStringList lines{design.kind,
                            design.title,
                            QString::number(int(design.output)),
                            QString::number(int(design.orientation)),
                            design.dateInHeader ? "1" : "0",
                            QString::number(design.pageNumbers),
                            QString::number(int(design.widthUnit)),
                            sortLine(design.sort1),
                            sortLine(design.sort2),
                            QString::number(design.fields.size()),
                            fields.join(';'),
                            flagsLine(design, &FieldSettings::critTrue),
                            flagsLine(design, &FieldSettings::critFalse),
                            textsLine(design, &FieldSettings::critStartsWith),
                            numbersLine(design, &FieldSettings::critStart, serial),
                            numbersLine(design, &FieldSettings::critEnd, serial),
                            textsLine(design, &FieldSettings::critLess),
                            textsLine(design, &FieldSettings::critGreater),
                            numbersLine(design, &FieldSettings::width, width),
                            flagsLine(design, &FieldSettings::hidden),
                            flagsLine(design, &FieldSettings::total),
                            flagsLine(design, &FieldSettings::isCurrency)};
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QString ReportFileReader::decode(const QByteArray& bytes) {
    return DecodeUtf8OrWindows1252(bytes);
}

// Blank text is no number, and neither are infinity and NaN, even where the conversion accepts
// them.
std::optional<double> ReportFileReader::number(const QString& text) const {
    bool ok = false;
    double value = locale_.toDouble(text.trimmed(), &ok);
    // A file may come from a desk with another number format. Where the comma is the decimal sign,
    // "2,54" is read by the first attempt and "2.54" by this one.
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The lines of a file, numbered from 1; a line past the end is none.
struct ReportFileReader::Lines {
    QStringList lines;

    std::optional<QString> operator()(int n) const {
        // Every written line ends in CR LF, so the split leaves an empty piece after the last one.
        // "a", CR LF, "b", CR LF gives three pieces but two lines.
        if (n > lines.size() || (n == lines.size() && lines.last().isEmpty()))
            return std::nullopt;
        return lines[n - 1];
    }
};

// On entry `catalogue` must be the one for design.kind, as a file of that kind is read against it
// without a new lookup. A refusal before the reset leaves both arguments untouched.
bool ReportFileReader::read(const QByteArray& bytes, ReportDesign& design,
                            ReportCatalogue& catalogue) const {
    if (bytes.size() > kLargestFile)
        return false;
    const Lines line{decode(bytes).split("\r\n")};
    const std::optional<QString> kind = line(1);
    if (!kind)
        return false;
    if (*kind != design.kind) {
        if (kind->size() > kLongestKind)
            return false;
        std::optional<ReportCatalogue> other = catalogueFor_(*kind);
        if (!other)
            return false;
        catalogue = std::move(*other);
    }
    design.reset(catalogue);
    design.kind = catalogue.kind;
    const std::optional<QString> title = line(2);
    if (!title)
        return false;
    design.title = *title;
    if (!readChoices(line, design, catalogue))
        return false;
    if (const auto count = line(10); !count || !number(*count))
        return false;
    const std::optional<QString> fieldLine = line(11);
    if (!fieldLine)
        return false;
    readFieldList(*fieldLine, design, catalogue);
    return readFieldSettings(line, design, catalogue.maxSpecId);
}

bool ReportFileReader::readChoices(const Lines& line, ReportDesign& design,
                                   const ReportCatalogue& catalogue) const {
    const int sortable = int(SortableFields(catalogue).size());
    struct Choice {
        int low, high;
        std::function<void(int)> apply;
    };
    const Choice choices[] = {
        {1, 3, [&](int v) { design.output = ReportOutput(v); }},
        {0, 1, [&](int v) { design.orientation = PageOrientation(v); }},
        {0, 1, [&](int v) { design.dateInHeader = v == 1; }},
        {0, 2, [&](int v) { design.pageNumbers = v; }},
        {0, 1, [&](int v) { design.widthUnit = WidthUnit(v); }},
        {-1, sortable - 1, [&](int v) { design.sort1 = v; }},
        {-1, sortable - 1, [&](int v) { design.sort2 = v; }},
    };
    int n = 3;
    for (const Choice& choice : choices) {
        const std::optional<QString> text = line(n++);
        const std::optional<double> value = text ? number(*text) : std::nullopt;
        // Range and wholeness are checked before the value becomes an enum or a list position,
        // since the designer indexes its buttons with these numbers. A 2.5 is refused, not
        // rounded.
        if (!value || *value != std::floor(*value) || *value < choice.low || *value > choice.high)
            return false;
        choice.apply(int(*value));
    }
    return true;
}

void ReportFileReader::readFieldList(const QString& line, ReportDesign& design,
                                     const ReportCatalogue& catalogue) {
    if (line.isEmpty())
        return;
    // The order of the line becomes the report order. If the catalogue has 5 and 2 but not 99,
    // "5;5;99;2" gives 5, 2.
    for (const QString& item : line.split(';')) {
        bool ok = false;
        const int id = item.trimmed().toInt(&ok);
        // A number with no field, or a field listed twice, is passed over.
        if (ok && catalogue.find(id) && !design.fields.contains(id))
            design.fields << id;
    }
}

bool ReportFileReader::readFieldSettings(const Lines& line, ReportDesign& design, int max) const {
    // Each line holds one setting of every field, up to the kind's largest
    // SpecID; `store` takes an item and says whether it was one.
    const auto each = [&](int n, const std::function<bool(FieldSettings&, const QString&)>& store) {
        const std::optional<QString> text = line(n);
        if (!text)
            return false;
        QStringList items = text->split(';');
        if (items.size() > max)
            return false;
        // The filled-in items are empty. Text settings accept that as no criterion, while flags,
        // dates and widths refuse it, so a short line of those refuses the file.
        while (items.size() < max)
            items << QString();
        for (int id = 1; id <= max; ++id)
            if (!store(design.settings[id], items[id - 1]))
                return false;
        return true;
    };
    const auto flag = [&](int n, FieldMember<bool> member) {
        return each(n, [&](FieldSettings& field, const QString& item) {
            field.*member = item == "1";
            return item == "0" || item == "1";
        });
    };
    const auto text = [&](int n, FieldMember<QString> member) {
        return each(n, [&](FieldSettings& field, const QString& item) {
            field.*member = item;
            return true;
        });
    };
    const auto date = [&](int n, FieldMember<double> member) {
        return each(n, [&](FieldSettings& field, const QString& item) {
            const std::optional<double> value = number(item);
            if (!value || !isDateCriterion(*value))
                return false;
            field.*member = *value;
            return true;
        });
    };
    const auto width = [&](FieldSettings& field, const QString& item) {
        const std::optional<double> value = number(item);
        const std::optional<float> column = value ? ColumnWidth(*value) : std::nullopt;
        if (column)
            field.width = *column;
        return column.has_value();
    };
    // The chain stops at the first refused line, leaving the later settings at their defaults.
    return flag(12, &FieldSettings::critTrue) && flag(13, &FieldSettings::critFalse) &&
           text(14, &FieldSettings::critStartsWith) && date(15, &FieldSettings::critStart) &&
           date(16, &FieldSettings::critEnd) && text(17, &FieldSettings::critLess) &&
           text(18, &FieldSettings::critGreater) && each(19, width) &&
           flag(20, &FieldSettings::hidden) && flag(21, &FieldSettings::total);
}

}  // namespace bw

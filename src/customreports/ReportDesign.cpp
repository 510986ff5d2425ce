#include "ReportDesign.h"

#include "TextCodec.h"

#include <cmath>

namespace bw {

namespace {

const QDateTime kSerialZero(QDate(1899, 12, 30), QTime(0, 0));
constexpr int kLongestKind = 20;

QStringList joinable(const QList<bool>& flags, int maxSpecId) {
    QStringList items;
    for (int id = 1; id <= maxSpecId; ++id)
        items << (flags.value(id) ? "1" : "0");
    return items;
}

QStringList itemsOf(const QStringList& texts, int maxSpecId) {
    QStringList items;
    for (int id = 1; id <= maxSpecId; ++id)
        items << texts.value(id);
    return items;
}

}  // namespace

void ReportDesign::reset(const ReportCatalogue& catalogue) {
    const ReportDesign defaults;
    const QString keptKind = catalogue.kind;
    *this = defaults;
    kind = keptKind;
    const int size = catalogue.maxSpecId + 1;
    critTrue = critFalse = fieldHidden = fieldTotal = fieldIsCurrency = QList<bool>(size, false);
    critStartsWith = critLess = critGreater = QStringList(size, QString());
    critStart = critEnd = QList<double>(size, 0);
    fieldWidth = QList<float>(size, 0);
    for (const FieldSpec& field : catalogue.fields) {
        fieldWidth[field.specId] = float(field.defaultWidth);
        fieldIsCurrency[field.specId] = field.isCurrency;
    }
}

QList<int> SortableFields(const ReportCatalogue& catalogue) {
    QList<int> ids;
    for (const FieldSpec& field : catalogue.fields)
        if (!field.isMemo)
            ids << field.specId;
    return ids;
}

std::optional<float> ColumnWidth(double value) {
    const auto width = float(value);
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
    if (serial == 0 || !std::isfinite(serial) || std::abs(serial) > 3.0e6)
        return {};
    return kSerialZero.addMSecs(qint64(std::llround(serial * 86400000.0)));
}

QByteArray ReportFileBytes(const ReportDesign& design, const QLocale& locale) {
    QLocale numbers = locale;
    numbers.setNumberOptions(QLocale::OmitGroupSeparator);
    const int max = design.maxSpecId();
    const auto sortLine = [](int position) {
        return position >= 0 ? QString(" %1 ").arg(position) : QString("-1 ");
    };
    QStringList fields;
    for (const int id : design.fields)
        fields << QString::number(id);
    QStringList starts, ends, widths;
    for (int id = 1; id <= max; ++id) {
        const double start = design.critStart.value(id), end = design.critEnd.value(id);
        starts << (start == 0 ? "0" : numbers.toString(start, 'g', 15));
        ends << (end == 0 ? "0" : numbers.toString(end, 'g', 15));
        widths << numbers.toString(double(design.fieldWidth.value(id)), 'g', 7);
    }
    const QStringList lines{design.kind,
                            design.title,
                            QString::number(design.output),
                            QString::number(design.orientation),
                            design.dateInHeader ? "1" : "0",
                            QString::number(design.pageNumbers),
                            QString::number(design.widthUnit),
                            sortLine(design.sort1),
                            sortLine(design.sort2),
                            QString::number(design.fields.size()),
                            fields.join(';'),
                            joinable(design.critTrue, max).join(';'),
                            joinable(design.critFalse, max).join(';'),
                            itemsOf(design.critStartsWith, max).join(';'),
                            starts.join(';'),
                            ends.join(';'),
                            itemsOf(design.critLess, max).join(';'),
                            itemsOf(design.critGreater, max).join(';'),
                            widths.join(';'),
                            joinable(design.fieldHidden, max).join(';'),
                            joinable(design.fieldTotal, max).join(';'),
                            joinable(design.fieldIsCurrency, max).join(';')};
    QByteArray bytes;
    for (const QString& line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes;
}

QString ReportFileReader::decode(const QByteArray& bytes) {
    return DecodeUtf8OrWindows1252(bytes);
}

std::optional<double> ReportFileReader::number(const QString& text) const {
    bool ok = false;
    double value = locale_.toDouble(text.trimmed(), &ok);
    if (!ok)
        value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

bool ReportFileReader::read(const QByteArray& bytes, ReportDesign& design,
                            ReportCatalogue& catalogue) const {
    if (bytes.size() > kLargestFile)
        return false;
    QStringList lines = decode(bytes).split("\r\n");
    // Lines are read up to the 21st; a missing line is no report file.
    const auto line = [&](int n) -> std::optional<QString> {
        if (n > lines.size() || (n == lines.size() && lines.last().isEmpty()))
            return std::nullopt;
        return lines[n - 1];
    };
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
    if (const auto title = line(2))
        design.title = *title;
    else
        return false;

    const int sortable = int(SortableFields(catalogue).size());
    struct Setting {
        int low, high;
        std::function<void(int)> apply;
    };
    const Setting settings[] = {
        {1, 3, [&](int v) { design.output = v; }},
        {0, 1, [&](int v) { design.orientation = v; }},
        {0, 1, [&](int v) { design.dateInHeader = v == 1; }},
        {0, 2, [&](int v) { design.pageNumbers = v; }},
        {0, 1, [&](int v) { design.widthUnit = v; }},
        {-1, sortable - 1, [&](int v) { design.sort1 = v; }},
        {-1, sortable - 1, [&](int v) { design.sort2 = v; }},
    };
    for (int i = 0; i < 7; ++i) {
        const std::optional<QString> text = line(3 + i);
        const std::optional<double> value = text ? number(*text) : std::nullopt;
        if (!value || *value != std::floor(*value) || *value < settings[i].low ||
            *value > settings[i].high)
            return false;
        settings[i].apply(int(*value));
    }
    if (const auto count = line(10); !count || !number(*count))
        return false;

    const std::optional<QString> fieldLine = line(11);
    if (!fieldLine)
        return false;
    if (!fieldLine->isEmpty()) {
        for (const QString& item : fieldLine->split(';')) {
            bool ok = false;
            const int id = item.trimmed().toInt(&ok);
            // A number with no field, or a field listed twice, is passed over.
            if (ok && catalogue.find(id) && !design.fields.contains(id))
                design.fields << id;
        }
    }

    const int max = catalogue.maxSpecId;
    const auto itemsOfLine = [&](int n) -> std::optional<QStringList> {
        const std::optional<QString> text = line(n);
        if (!text)
            return std::nullopt;
        QStringList items = text->split(';');
        if (items.size() > max)
            return std::nullopt;
        while (items.size() < max)
            items << QString();
        return items;
    };
    const auto flags = [&](int n, QList<bool>& into) {
        const auto items = itemsOfLine(n);
        if (!items)
            return false;
        for (int id = 1; id <= max; ++id) {
            const QString& item = (*items)[id - 1];
            if (item != "0" && item != "1")
                return false;
            into[id] = item == "1";
        }
        return true;
    };
    const auto texts = [&](int n, QStringList& into) {
        const auto items = itemsOfLine(n);
        if (!items)
            return false;
        for (int id = 1; id <= max; ++id)
            into[id] = (*items)[id - 1];
        return true;
    };
    // `store` says whether it took the value.
    const auto values = [&](int n, const std::function<bool(int, double)>& store) {
        const auto items = itemsOfLine(n);
        if (!items)
            return false;
        for (int id = 1; id <= max; ++id) {
            const std::optional<double> value = number((*items)[id - 1]);
            if (!value || !store(id, *value))
                return false;
        }
        return true;
    };
    // A date criterion is none (0) or a day the calendar has: one beyond it
    // was not written by the designer, and dropping it would widen the report.
    const auto dateInto = [](QList<double>& into) {
        return [&into](int id, double v) {
            const QDate day = FromDateSerial(v).date();
            if (v != 0 && (!day.isValid() || day.year() < 100 || day.year() > 9999))
                return false;
            into[id] = v;
            return true;
        };
    };
    return flags(12, design.critTrue) && flags(13, design.critFalse) &&
           texts(14, design.critStartsWith) && values(15, dateInto(design.critStart)) &&
           values(16, dateInto(design.critEnd)) &&
           texts(17, design.critLess) && texts(18, design.critGreater) &&
           values(19,
                  [&](int id, double v) {
                      const std::optional<float> width = ColumnWidth(v);
                      if (width)
                          design.fieldWidth[id] = *width;
                      return width.has_value();
                  }) &&
           flags(20, design.fieldHidden) && flags(21, design.fieldTotal);
}

}  // namespace bw

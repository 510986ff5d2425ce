#include "RegionalDates.h"

#include <QRegularExpression>

namespace bw {

namespace {

QString fourDigitYears(QString format) {
    if (!format.contains("yyyy"))
        format.replace(QRegularExpression("y+"), "yyyy");
    return format;
}

bool isAllNumeric(const QString& format) {
    // Month or weekday names ("MMM", "ddd") make a format that cannot be typed
    // back as three numbers.
    return !format.contains("MMM") && !format.contains("ddd") && format.contains('y') &&
           format.contains('M') && format.contains('d');
}

int expandYear(int year, int digits) {
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

}  // namespace

QString GetDelimitedField(const QString& text, const QString& separator, int n) {
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    int start = 0;
    for (int field = 1; field < n; ++field) {
        const int at = text.indexOf(separator, start, Qt::CaseSensitive);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const int end = text.indexOf(separator, start, Qt::CaseSensitive);
    return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

RegionalDates::RegionalDates(QLocale locale) : locale_(std::move(locale)) {
    const QString system = fourDigitYears(locale_.dateFormat(QLocale::ShortFormat));
    format_ = isAllNumeric(system) ? system : QString("yyyy-MM-dd");
}

void RegionalDates::ChkDateFmt() {
    const QString sample = shortDate(QDate(1998, 5, 30));
    for (const QString separator : {"/", ".", " ", "-"}) {
        if (sample.contains(separator)) {
            DateSeparator = separator;
            break;
        }
    }
    QString order;
    for (int n = 1; n <= 3; ++n) {
        const int field = GetDelimitedField(sample, DateSeparator, n).trimmed().toInt();
        order += field == 5 ? "m" : field == 30 ? "d" : "y";
    }
    DateOrder = order;
}

QString RegionalDates::FormatDate(int intMonth, int intDay, int intYear) const {
    const QString m = QString::number(intMonth), d = QString::number(intDay),
                  y = QString::number(intYear);
    if (DateOrder == "dmy")
        return d + " " + m + " " + y;
    if (DateOrder == "ymd")
        return y + " " + m + " " + d;
    if (DateOrder == "ydm")
        return y + " " + d + " " + m;
    return m + " " + d + " " + y;
}

QString RegionalDates::shortDate(const QDate& date) const {
    return date.isValid() ? locale_.toString(date, format_) : QString();
}

QString RegionalDates::monthName(int month) const {
    return locale_.standaloneMonthName(month, QLocale::LongFormat);
}

QString RegionalDates::weekdayName(int dayOfWeek) const {
    return locale_.dayName(dayOfWeek, QLocale::ShortFormat);
}

QString RegionalDates::format(const QDate& date, const QString& style) const {
    if (!date.isValid())
        return {};
    if (style == "mmmm")
        return monthName(date.month());
    if (style == "ddd")
        return weekdayName(date.dayOfWeek());
    return shortDate(date);
}

std::optional<int> RegionalDates::monthFromName(const QString& word) const {
    for (int m = 1; m <= 12; ++m) {
        for (const QString& name :
             {locale_.monthName(m, QLocale::LongFormat), locale_.monthName(m, QLocale::ShortFormat),
              locale_.standaloneMonthName(m, QLocale::LongFormat),
              locale_.standaloneMonthName(m, QLocale::ShortFormat)}) {
            QString bare = name;
            bare.remove('.');
            if (!bare.isEmpty() && bare.compare(word, Qt::CaseInsensitive) == 0)
                return m;
        }
    }
    return std::nullopt;
}

std::optional<QDate> RegionalDates::toDate(const QString& text) const {
    static const QRegularExpression separators(R"([/.\-,\s]+)");
    const QStringList parts = text.trimmed().split(separators, Qt::SkipEmptyParts);
    if (parts.size() != 3)
        return std::nullopt;

    int values[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int monthPart = -1;
    for (int i = 0; i < 3; ++i) {
        bool number = false;
        values[i] = parts[i].toInt(&number);
        digits[i] = int(parts[i].size());
        if (number && parts[i].size() <= 4)
            continue;
        const std::optional<int> month = monthFromName(parts[i]);
        if (!month || monthPart >= 0)
            return std::nullopt;
        monthPart = i;
        values[i] = *month;
    }

    int day = 0, month = 0, year = 0, yearDigits = 0;
    if (monthPart >= 0) {
        // The two numbers are day and year: a long number is the year, otherwise
        // they stand in the system order.
        int others[2], n = 0;
        for (int i = 0; i < 3; ++i)
            if (i != monthPart)
                others[n++] = i;
        const bool dayFirst = digits[others[1]] > 2 || values[others[1]] > 31 ||
                              (digits[others[0]] <= 2 && values[others[0]] <= 31 &&
                               DateOrder.indexOf('d') < DateOrder.indexOf('y'));
        const int d = dayFirst ? others[0] : others[1], y = dayFirst ? others[1] : others[0];
        month = values[monthPart];
        day = values[d];
        year = values[y];
        yearDigits = digits[y];
    } else {
        // A four-digit first number is a year written first, whatever the order.
        const QString order = digits[0] > 2 ? QString("ymd") : DateOrder;
        for (int i = 0; i < 3; ++i) {
            switch (order[i].toLatin1()) {
                case 'd':
                    day = values[i];
                    break;
                case 'm':
                    month = values[i];
                    break;
                default:
                    year = values[i];
                    yearDigits = digits[i];
            }
        }
    }
    year = expandYear(year, yearDigits);
    const QDate date(year, month, day);
    if (!date.isValid() || year < 100 || year > 9999)
        return std::nullopt;
    return date;
}

}  // namespace bw

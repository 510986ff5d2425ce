#include "RegionalDates.h"

#include <QRegularExpression>

namespace bw {

namespace {

// Characters that separate the numbers of a short date the program can read
// back; any other literal text in the locale's format makes it fall back.
bool isDateSeparator(QChar ch) {
    return ch == '/' || ch == '.' || ch == '-' || ch == ' ';
}

// Marks that only steer the direction of right-to-left text.
bool isDirectionMark(QChar ch) {
    return ch.category() == QChar::Other_Format;
}

// Every kind of decimal digit as its Latin digit; direction marks dropped.
// Some scripts' digits lie outside the basic plane, so code points are read.
QString plainDigits(const QString& text) {
    QString plain;
    plain.reserve(text.size());
    for (const char32_t code : text.toUcs4()) {
        if (QChar::category(code) == QChar::Other_Format)
            continue;
        const int digit = QChar::isDigit(code) ? QChar::digitValue(code) : -1;
        if (digit >= 0)
            plain += QChar(u'0' + digit);
        else
            plain += QString::fromUcs4(&code, 1);
    }
    return plain;
}

// The locale's short format reduced to what can be typed back: literal text in
// quotes left out, years with four digits. Empty when the format holds names or
// separators a reader could not tell apart.
QString typeableFormat(const QString& system) {
    QString format;
    bool quoted = false;
    for (const QChar ch : system) {
        if (ch == '\'')
            quoted = !quoted;
        else if (!quoted)
            format += ch;
    }
    // What stood around the numbers goes, but a full stop right after the last
    // one, as some languages write it.
    static const QRegularExpression fieldLetter("[dMy]");
    const qsizetype first = format.indexOf(fieldLetter);
    const qsizetype last = format.lastIndexOf(fieldLetter);
    if (first < 0)
        return {};
    const bool stop = format.mid(last + 1).startsWith('.');
    format = format.mid(first, last - first + 1) + (stop ? "." : "");
    if (!format.contains("yyyy"))
        format.replace(QRegularExpression("y+"), "yyyy");
    static const QRegularExpression fields(R"(^(d{1,2}|M{1,2}|yyyy)$)");
    int seen = 0;
    for (int i = 0; i < format.size();) {
        const QChar ch = format[i];
        if (isDateSeparator(ch) || isDirectionMark(ch)) {
            ++i;
            continue;
        }
        int end = i;
        while (end < format.size() && format[end] == ch)
            ++end;
        if (!fields.match(format.mid(i, end - i)).hasMatch())
            return {};
        seen |= ch == 'd' ? 1 : ch == 'M' ? 2 : 4;
        i = end;
    }
    return seen == 7 && format.count('d') <= 2 && format.count('M') <= 2 && format.count('y') == 4
               ? format
               : QString();
}

int expandYear(int year, int digits) {
    if (digits <= 2)
        return year < 30 ? 2000 + year : 1900 + year;
    return year;
}

struct DetectedOrder {
    QString separator;
    QString order;
};

DetectedOrder detectOrder(const QString& shownSample, const QString& previousSeparator) {
    const QString sample = plainDigits(shownSample);
    DetectedOrder found{previousSeparator, QString()};
    for (const QString separator : {"/", ".", " ", "-"}) {
        if (sample.contains(separator)) {
            found.separator = separator;
            break;
        }
    }
    for (int n = 1; n <= 3; ++n) {
        const int field = GetDelimitedField(sample, found.separator, n).trimmed().toInt();
        found.order += field == 5 ? "m" : field == 30 ? "d" : "y";
    }
    return found;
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

RegionalDates::RegionalDates(QLocale locale) : locale_(locale) {
    format_ = typeableFormat(locale_.dateFormat(QLocale::ShortFormat));
    if (format_.isEmpty() || !readsBackWhatItShows())
        format_ = "yyyy-MM-dd";
}

// A few telling days written out and read back, before the format is trusted.
bool RegionalDates::readsBackWhatItShows() const {
    RegionalDates probe(*this);
    probe.ChkDateFmt();
    if (probe.DateOrder.size() != 3 || !probe.DateOrder.contains('d') ||
        !probe.DateOrder.contains('m') || !probe.DateOrder.contains('y'))
        return false;
    for (const QDate& day : {QDate(1998, 5, 30), QDate(2026, 12, 1), QDate(2001, 2, 3)}) {
        if (probe.toDate(probe.shortDate(day)) != day ||
            probe.toDate(probe.FormatDate(day.month(), day.day(), day.year())) != day)
            return false;
    }
    return true;
}

void RegionalDates::ChkDateFmt() {
    const DetectedOrder detected = detectOrder(shortDate(QDate(1998, 5, 30)), DateSeparator);
    DateSeparator = detected.separator;
    DateOrder = detected.order;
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
    if (!date.isValid())
        return {};
    // Reports write the same few thousand days again and again.
    QString& shown = shown_[date.toJulianDay()];
    if (shown.isEmpty())
        shown = locale_.toString(date, format_);
    return shown;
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
    // Numbers and words, between runs of blanks and at most one other mark each;
    // a sign before a number ("-5") is no separator.
    static const QRegularExpression shape(
        R"(^[\p{L}\p{N}\p{M}]+(?:(?:\s+|\s*[^\p{L}\p{N}\p{M}\s]\s*)[\p{L}\p{N}\p{M}]+)*[^\p{L}\p{N}\p{M}\s]?$)",
        QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression separators(R"([^\p{L}\p{N}\p{M}]+)",
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QString plain = plainDigits(text).trimmed();
    if (!shape.match(plain).hasMatch())
        return std::nullopt;
    const QStringList parts = plain.split(separators, Qt::SkipEmptyParts);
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
    if (!IsRegisterDay(date))
        return std::nullopt;
    return date;
}

}  // namespace bw

#pragma once

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <optional>

namespace bw {

// The n-th field (from 1) of a text cut at a separator; empty when the text has
// fewer fields.
QString GetDelimitedField(const QString& text, const QString& separator, int n);

// The years a date of the register may fall in, as a date field, the calendar
// and a report design take them: four digits, no earlier than 100.
constexpr int kFirstRegisterYear = 100;
constexpr int kLastRegisterYear = 9999;
// Whether a day is one the register holds: a day of the calendar in those
// years.
inline bool IsRegisterDay(const QDate& day) {
    return day.isValid() && day.year() >= kFirstRegisterYear && day.year() <= kLastRegisterYear;
}

// Dates as the desktop's regional settings show them. Years always have four
// digits; a short format that cannot be read back as three numbers (month
// names, literal text between the numbers) falls back to year-month-day.
// Digits of any script are read, so Latin digits can be typed everywhere.
class RegionalDates {
  public:
    explicit RegionalDates(QLocale locale = QLocale::system());

    // Detects DateSeparator and DateOrder from the short date of 30 May 1998.
    void ChkDateFmt();
    // Month, day and year joined by blanks in the order of DateOrder.
    QString FormatDate(int intMonth, int intDay, int intYear) const;

    // "ddddd" and "short date": the short date; "mmmm": the month's name;
    // "ddd": the weekday's short name.
    QString format(const QDate& date, const QString& style) const;
    QString shortDate(const QDate& date) const;
    // A short date that takes as much room as any: two-digit day and month,
    // for sizing a column that must hold every date whole.
    QString widestShortDate() const { return shortDate(QDate(2000, 12, 28)); }
    QString monthName(int month) const;
    QString weekdayName(int dayOfWeek) const;

    // Reads a typed date the way users write it: three numbers in the system
    // order separated by "/", ".", "-" or blanks, or with a month name.
    std::optional<QDate> toDate(const QString& text) const;
    bool isDate(const QString& text) const { return toDate(text).has_value(); }

    const QLocale& locale() const { return locale_; }
    QString shortDateFormat() const { return format_; }

    QString DateOrder = "mdy";
    QString DateSeparator;

  private:
    bool readsBackWhatItShows() const;
    std::optional<int> monthFromName(const QString& word) const;

    QLocale locale_;
    QString format_;
    mutable QHash<qint64, QString> shown_;
};

}  // namespace bw

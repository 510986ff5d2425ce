#include <QTest>

#include "RegionalDates.h"

using bw::RegionalDates;

class TestRegionalDates : public QObject {
    Q_OBJECT
  private slots:
    void detectsOrderAndSeparator_data();
    void detectsOrderAndSeparator();
    void getDelimitedField_data();
    void getDelimitedField();
    void readsTypedDates_data();
    void readsTypedDates();
    void namesFollowTheSystemLanguage();
    void shortDateRoundTripsThroughTheReader();
    void everyLocaleReadsBackWhatItShows();
};

void TestRegionalDates::detectsOrderAndSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("formatted");
    QTest::addColumn<QString>("shortDate");
    QTest::newRow("month/day/year") << QLocale(QLocale::English, QLocale::UnitedStates) << "/"
                                    << "mdy"
                                    << "5 30 1998"
                                    << "5/30/1998";
    QTest::newRow("day.month.year") << QLocale(QLocale::German, QLocale::Germany) << "."
                                    << "dmy"
                                    << "30 5 1998"
                                    << "30.05.1998";
    QTest::newRow("year-month-day") << QLocale(QLocale::Swedish, QLocale::Sweden) << "-"
                                    << "ymd"
                                    << "1998 5 30"
                                    << "1998-05-30";
    QTest::newRow("day/month/year") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "/"
                                    << "dmy"
                                    << "30 5 1998"
                                    << "30/05/1998";
    // The C locale's short date has a month name: it falls back to year-month-day.
    QTest::newRow("named month falls back") << QLocale::c() << "-"
                                            << "ymd"
                                            << "1998 5 30"
                                            << "1998-05-30";
}

void TestRegionalDates::detectsOrderAndSeparator() {
    QFETCH(QLocale, locale);
    RegionalDates dates(locale);
    dates.ChkDateFmt();
    QFETCH(QString, separator);
    QCOMPARE(dates.DateSeparator, separator);
    QFETCH(QString, order);
    QCOMPARE(dates.DateOrder, order);
    QFETCH(QString, formatted);
    QCOMPARE(dates.FormatDate(5, 30, 1998), formatted);
    QFETCH(QString, shortDate);
    QCOMPARE(dates.format(QDate(1998, 5, 30), "ddddd"), shortDate);
    QCOMPARE(dates.format(QDate(1998, 5, 30), "short date"),
             dates.format(QDate(1998, 5, 30), "ddddd"));
}

void TestRegionalDates::getDelimitedField_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("field");
    QTest::newRow("second") << "30.05.1998"
                            << "." << 2 << "05";
    QTest::newRow("third is the rest") << "30.05.1998"
                                       << "." << 3 << "1998";
    QTest::newRow("past the end") << "30.05.1998"
                                  << "." << 4 << "";
    QTest::newRow("no separator, first") << "30.05.1998"
                                         << "/" << 1 << "30.05.1998";
    QTest::newRow("no separator, second") << "30.05.1998"
                                          << "/" << 2 << "";
    QTest::newRow("empty fields") << "a||b"
                                  << "|" << 2 << "";
    QTest::newRow("long separator") << "a--b--c"
                                    << "--" << 3 << "c";
    QTest::newRow("case-sensitive") << "aXbxc"
                                    << "x" << 2 << "c";
}

void TestRegionalDates::getDelimitedField() {
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(int, n);
    QFETCH(QString, field);
    QCOMPARE(bw::GetDelimitedField(text, separator, n), field);
}

void TestRegionalDates::readsTypedDates_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QDate>("date");  // invalid: not a date
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    const QLocale se(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("us slashes") << us << "3/15/2024" << QDate(2024, 3, 15);
    QTest::newRow("us blanks") << us << "3 15 2024" << QDate(2024, 3, 15);
    QTest::newRow("us dots and dashes") << us << "3.15-2024" << QDate(2024, 3, 15);
    QTest::newRow("us two-digit year") << us << "3/15/24" << QDate(2024, 3, 15);
    QTest::newRow("us 1930s two-digit year") << us << "3/15/35" << QDate(1935, 3, 15);
    QTest::newRow("us month name") << us << "March 15, 2035" << QDate(2035, 3, 15);
    QTest::newRow("us day first with name") << us << "15 Mar 2035" << QDate(2035, 3, 15);
    QTest::newRow("us far future") << us << "12/31/9999" << QDate(9999, 12, 31);
    QTest::newRow("us year written first") << us << "2024-03-15" << QDate(2024, 3, 15);
    QTest::newRow("us day and month swapped") << us << "15/3/2024" << QDate();
    QTest::newRow("30 February") << us << "2/30/2024" << QDate();
    QTest::newRow("29 February leap") << us << "2/29/2024" << QDate(2024, 2, 29);
    QTest::newRow("29 February common") << us << "2/29/2023" << QDate();
    QTest::newRow("zeros") << us << "0/0/0" << QDate();
    QTest::newRow("words") << us << "next tuesday" << QDate();
    QTest::newRow("two numbers") << us << "3/15" << QDate();
    QTest::newRow("beyond 9999") << us << "1/1/10000" << QDate();
    QTest::newRow("empty") << us << "" << QDate();
    QTest::newRow("signs are no separators") << us << "-5/-5/-5" << QDate();
    QTest::newRow("two marks in a row") << us << "5/-5/2005" << QDate();
    QTest::newRow("Arabic-Indic digits") << us << "٣/١٥/٢٠٢٤" << QDate(2024, 3, 15);
    QTest::newRow("de dots") << de << "15.03.2024" << QDate(2024, 3, 15);
    QTest::newRow("de slashes") << de << "15/3/2024" << QDate(2024, 3, 15);
    QTest::newRow("de month name") << de << "15. März 2024" << QDate(2024, 3, 15);
    QTest::newRow("de us order refused") << de << "3/15/2024" << QDate();
    QTest::newRow("se dashes") << se << "2024-03-15" << QDate(2024, 3, 15);
    QTest::newRow("se blanks") << se << "2024 3 15" << QDate(2024, 3, 15);
}

void TestRegionalDates::readsTypedDates() {
    QFETCH(QLocale, locale);
    QFETCH(QDate, date);
    RegionalDates dates(locale);
    dates.ChkDateFmt();
    QFETCH(QString, typed);
    const std::optional<QDate> read = dates.toDate(typed);
    QCOMPARE(read.has_value(), date.isValid());
    if (read)
        QCOMPARE(*read, date);
}

void TestRegionalDates::namesFollowTheSystemLanguage() {
    RegionalDates de(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(de.format(QDate(1998, 3, 1), "mmmm"), "März");
    RegionalDates us(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(us.format(QDate(1998, 5, 31), "ddd"), "Sun");
    QCOMPARE(us.format(QDate(1998, 5, 1), "mmmm"), "May");
    QCOMPARE(us.format(QDate(), "ddddd"), QString());
}

void TestRegionalDates::shortDateRoundTripsThroughTheReader() {
    // What the program shows, it reads back as the same day, in every order and
    // in every century.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates),
                                  QLocale(QLocale::German, QLocale::Germany),
                                  QLocale(QLocale::Swedish, QLocale::Sweden), QLocale::c()}) {
        RegionalDates dates(locale);
        dates.ChkDateFmt();
        for (const QDate& day : {QDate(1905, 1, 2), QDate(1935, 12, 31), QDate(2029, 2, 28),
                                 QDate(2150, 7, 4), QDate(9999, 12, 31)}) {
            const QString shown = dates.shortDate(day);
            QCOMPARE(dates.toDate(shown).value_or(QDate()), day);
            const QString built = dates.FormatDate(day.month(), day.day(), day.year());
            QCOMPARE(dates.toDate(built).value_or(QDate()), day);
        }
    }
}

void TestRegionalDates::everyLocaleReadsBackWhatItShows() {
    // Literal text in the format (Bulgarian "г."), native digits and direction
    // marks (Arabic, Persian): each locale either shows its own short date and
    // reads it back, typed or picked, or falls back to year-month-day.
    const QList<QLocale> all =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    QVERIFY(all.size() > 300);
    int ownFormat = 0;
    for (const QLocale& locale : all) {
        RegionalDates dates(locale);
        dates.ChkDateFmt();
        const QString name = locale.name() + " " + locale.dateFormat(QLocale::ShortFormat);
        QString order = dates.DateOrder;
        std::sort(order.begin(), order.end());
        QVERIFY2(order == "dmy", qPrintable(name + " order " + dates.DateOrder));
        for (const QDate& day :
             {QDate(1998, 5, 30), QDate(2026, 12, 12), QDate(1905, 1, 2), QDate(2150, 7, 4)}) {
            const QString shown = dates.format(day, "ddddd");
            QVERIFY2(dates.toDate(shown) == day, qPrintable(name + ": " + shown));
            const QString typed = dates.FormatDate(day.month(), day.day(), day.year());
            QVERIFY2(dates.toDate(typed) == day, qPrintable(name + ": " + typed));
            // The same numbers typed with slashes, in Latin digits.
            QString slashed = typed;
            slashed.replace(' ', '/');
            QVERIFY2(dates.toDate(slashed) == day, qPrintable(name + ": " + slashed));
        }
        ownFormat += dates.shortDateFormat() != "yyyy-MM-dd";
    }
    // Most locales keep their own short date.
    QVERIFY2(ownFormat > all.size() * 3 / 4, qPrintable(QString::number(ownFormat)));
    RegionalDates bulgarian(QLocale(QLocale::Bulgarian, QLocale::Bulgaria));
    bulgarian.ChkDateFmt();
    QCOMPARE(bulgarian.format(QDate(2026, 12, 12), "ddddd"), "12.12.2026");
}

QTEST_GUILESS_MAIN(TestRegionalDates)
#include "tst_RegionalDates.moc"

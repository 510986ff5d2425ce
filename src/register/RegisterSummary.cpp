/*
 * Counts the people, keys and unreturned assignments of the register and words the three counts as
 * one line of text.
 */
#include "RegisterSummary.h"

#include <QCoreApplication>

namespace bw {

RegisterSummary ReadRegisterSummary(Database& db) {
    RegisterSummary summary;
    // Three subqueries in one statement bring all the counts back in a single row.
    auto counts = db.openCursor(
        "SELECT (SELECT count(*) FROM People), (SELECT count(*) FROM Keys), (SELECT count(*) "
        "FROM PeoplesKeys WHERE ReturnedDate IS NULL)");
    if (counts->next()) {
        summary.people = counts->value(0).toLongLong();
        summary.keys = counts->value(1).toLongLong();
        summary.keysOut = counts->value(2).toLongLong();
    }
    return summary;
}

QString SummaryText(const RegisterSummary& summary, const QLocale& locale) {
    // The singular is a phrase of its own, while the plural passes the number along so that a
    // language with several plural forms can pick one. Zero takes the plural, "0 keys". The number
    // goes in through the locale, so 1234 can show as "1,234".
    const auto counted = [&](qint64 n, const char* one, const char* many) {
        return (n == 1 ? QCoreApplication::translate("RegisterSummary", one)
                       : QCoreApplication::translate("RegisterSummary", many, nullptr, int(n)))
            .arg(locale.toString(n));
    };
    // The macros mark the phrases for the translation tools, which cannot see them in the
    // variables that translate is given.
    return counted(summary.people, QT_TRANSLATE_NOOP("RegisterSummary", "%1 person"),
                   QT_TRANSLATE_N_NOOP("RegisterSummary", "%1 people")) +
           ", " +
           counted(summary.keys, QT_TRANSLATE_NOOP("RegisterSummary", "%1 key"),
                   QT_TRANSLATE_N_NOOP("RegisterSummary", "%1 keys")) +
           ", " +
           counted(summary.keysOut, QT_TRANSLATE_NOOP("RegisterSummary", "%1 key out"),
                   QT_TRANSLATE_N_NOOP("RegisterSummary", "%1 keys out"));
}

}  // namespace bw

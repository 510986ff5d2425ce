#include "RegisterSummary.h"

namespace bw {

RegisterSummary ReadRegisterSummary(Database& db) {
    RegisterSummary summary;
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
    const auto counted = [&](qint64 n, const QString& one, const QString& many) {
        return locale.toString(n) + " " + (n == 1 ? one : many);
    };
    return counted(summary.people, "person", "people") + ", " +
           counted(summary.keys, "key", "keys") + ", " +
           counted(summary.keysOut, "key out", "keys out");
}

}  // namespace bw

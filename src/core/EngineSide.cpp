/*
 * Turns SQL into the engine's own prepared statement and returns its rows as typed values, with
 * helpers that quote names and read stored dates.
 */
#include "EngineSide.h"

#include <QDate>
#include <QDateTime>

namespace bw {

QString QuoteIdentifier(const QString& name) {
    QString quoted = name.toLower();
    quoted.replace('"', "\"\"");
    return '"' + quoted + '"';
}

QVariant dateFromStorage(const QString& text) {
    // Ten characters are tried as a bare date first; text that parses neither way comes back
    // unchanged.
    if (text.size() == 10) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            return date;
    }
    const QDateTime stamp = QDateTime::fromString(text, Qt::ISODate);
    if (stamp.isValid())
        return stamp;
    return text;
}

Statement::Statement(Connection& conn, const QString& sql, const Params& params)
    : side_(conn.prepare(sql, params)) {}

Statement::Statement(Connection& conn, const QString& sql, const Params& params, ForwardRows)
    : side_(conn.prepareRows(sql, params)) {}

Statement::~Statement() = default;

Row Statement::row(const QStringList& types, int first) const {
    Row values;
    const int n = columnCount();
    values.reserve(n - first);
    // `types` counts from `first`: with first 1, column 1 takes types[0].
    for (int i = first; i < n; ++i)
        values.append(column(i, i - first < types.size() ? types[i - first] : columnType(i)));
    return values;
}

}  // namespace bw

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

Statement::~Statement() = default;

Row Statement::row(const QStringList& types, int first) const {
    Row values;
    const int n = columnCount();
    values.reserve(n - first);
    for (int i = first; i < n; ++i)
        values.append(column(i, i - first < types.size() ? types[i - first] : columnType(i)));
    return values;
}

void Connection::insertRows(const QString& table, const QStringList& columns,
                            const std::function<bool(Params&)>& next) {
    QStringList quoted, marks;
    for (const QString& column : columns) {
        quoted.append(QuoteIdentifier(column));
        marks.append("?");
    }
    Statement insert(*this, QString("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(QuoteIdentifier(table), quoted.join(", "), marks.join(", ")));
    Params values;
    while (next(values))
        insert.rerun(values);
}

qint64 Connection::run(const QString& sql, const Params& params) {
    Statement statement(*this, sql, params);
    while (statement.step()) {
    }
    return statement.changes();
}

void Connection::inTransaction(const std::function<void()>& work) {
    if (transactionDepth_ == 0) {
        runOutermostTransaction(work);
        return;
    }
    // A part of a larger write: when it fails, what it wrote is undone, so a
    // caller that catches the failure never commits half of the part.
    const QString savepoint = QString("part%1").arg(transactionDepth_);
    run("SAVEPOINT " + savepoint);
    ++transactionDepth_;
    try {
        work();
    } catch (...) {
        --transactionDepth_;
        undoPart(savepoint);
        throw;
    }
    --transactionDepth_;
    run("RELEASE SAVEPOINT " + savepoint);
}

}  // namespace bw

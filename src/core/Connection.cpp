#include "Connection.h"

#include "EngineSide.h"

namespace bw {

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

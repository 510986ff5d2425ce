#pragma once

// What each engine side (the SQLite file, the PostgreSQL server) gives the
// engine layer: statements over a Connection, with its failures turned into
// the program's numbered errors. Only the engine layer and the register tools
// use it.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <memory>

#include "Connection.h"
#include "Recordsets.h"

namespace bw {

// A table or column name as an SQL identifier. Names are written in lower case:
// the file compares names without regard to case, and the server keeps the
// unquoted names it was given in lower case.
QString QuoteIdentifier(const QString& name);
// A stored date text read back as a QDate (or QDateTime when it has a time).
QVariant dateFromStorage(const QString& text);

// One prepared statement of an engine, with its values bound.
class StatementSide {
  public:
    virtual ~StatementSide() = default;
    // True while a row is ready.
    virtual bool step() = 0;
    // Runs the statement again to its end with new values.
    virtual void rerun(const Params& params) = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int i) const = 0;
    // "DATE", "DATETIME", "INTEGER", "TEXT" and the like; empty when unknown.
    virtual QString columnType(int i) const = 0;
    virtual QVariant column(int i, const QString& declaredType) const = 0;
    virtual bool isNull(int i) const = 0;
    // The value as text in UTF-8, without a copy: valid until the next step.
    virtual QByteArrayView bytes(int i) const = 0;
    // Rows the statement added, changed or deleted.
    virtual qint64 changes() const = 0;
};

// A statement on a connection, whichever engine it is.
class Statement {
  public:
    Statement(Connection& conn, const QString& sql, const Params& params = {});
    // For rows read once, forward (Connection::prepareRows).
    struct ForwardRows {};
    Statement(Connection& conn, const QString& sql, const Params& params, ForwardRows);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool step() { return side_->step(); }
    void rerun(const Params& params) { side_->rerun(params); }
    int columnCount() const { return side_->columnCount(); }
    QString columnName(int i) const { return side_->columnName(i); }
    QString columnType(int i) const { return side_->columnType(i); }
    QVariant column(int i, const QString& declaredType = QString()) const {
        return side_->column(i, declaredType);
    }
    bool isNull(int i) const { return side_->isNull(i); }
    QByteArrayView bytes(int i) const { return side_->bytes(i); }
    qint64 changes() const { return side_->changes(); }
    Row row(const QStringList& types, int first = 0) const;

  private:
    std::unique_ptr<StatementSide> side_;
};

}  // namespace bw

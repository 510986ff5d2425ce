#pragma once

#include <QString>
#include <QStringList>

namespace bw {

class Connection;

// The register's five tables, as created by the administration tool and
// checked when a file is opened.
QStringList registerTables();
QStringList registerCounters();
QStringList missingRegisterTables(Connection& conn);

// Creates the tables and indexes (no Settings row) in an empty file.
void createRegisterSchema(Connection& conn);

// Creates an empty register (counters at 1). Refuses to touch an existing file.
void createRegister(const QString& path);

// Findings of an integrity check; empty when the register is sound.
QStringList checkRegister(const QString& path);

}  // namespace bw

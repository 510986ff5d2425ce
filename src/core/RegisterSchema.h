#pragma once

#include <QString>
#include <QStringList>
#include <functional>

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

// Creates a new SQLite file filled by `fill` in one transaction; it appears
// under its name only when it is complete. Refuses to touch an existing file.
void CreateNewFile(const QString& path, const std::function<void(Connection&)>& fill);

// Findings of an integrity check; empty when the register is sound.
QStringList checkRegister(const QString& path);

}  // namespace bw

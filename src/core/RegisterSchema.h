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

// The table beyond the five that marks an assignment still out as lost or
// stolen, for a schema ("main" or "temp"). Kind is "Lost" or "Stolen".
QString lostKeysTableSql(const QString& schema);

// The table beyond the five for the day an assignment is due back; an
// assignment without a row has no due date.
QString dueDatesTableSql(const QString& schema);
// The tables beyond the five for a person's e-mail address, and for each
// reminder sent (by mail or letter) with the key codes it named, as a JSON
// array.
QString contactsTableSql(const QString& schema);
QString noticesTableSql(const QString& schema);
// Key audits: each named and dated, covering the assignments out when it
// started (those up to LastPeopKeysID); and what it found, key by key (an
// assignment's finding "seen", "not seen" or "reported lost"), or for a key
// code in the cabinet (PeopKeysID 0, KeyID the code, Finding the copies
// counted).
QString auditsTableSql(const QString& schema);
QString auditChecksTableSql(const QString& schema);

// The table beyond the five for how many copies of a key code were cut; a
// code without a row is not counted.
QString keyCopiesTableSql(const QString& schema);
// The table beyond the five for master keys: MasterKeyID opens everything
// KeyID opens, and so everything the keys KeyID masters open, at any depth.
QString masterKeysTableSql(const QString& schema);
// The table beyond the five for the copy number stamped on the key an
// assignment handed out; an assignment without a row has none recorded.
QString copyNumbersTableSql(const QString& schema);

// The table beyond the five for what the administrator sets once for the
// whole register (the terms printed on receipts): a value for each name.
QString preferencesTableSql(const QString& schema);

// A register without the tables beyond the five gets them when it is opened
// for writing. Opened for reading only, or held by another copy at that
// moment, it gets empty ones for the session instead, which the first write
// that needs them replaces with lasting ones (see lostKeysTableSql).
void addExtraTables(Connection& conn, bool writable);

// Replaces a table beyond the five that exists for the session only with a
// lasting one; nothing to do where the register has it already.
void keepExtraTable(Connection& conn, const QString& table);

// Copies every row of the register's tables (the five and those beyond them)
// from one register to another whose tables are empty, whichever engines hold
// them, in the order each table keeps its rows.
void copyRegisterRows(Connection& from, Connection& to);
// Where the two registers' rows differ, table by table; empty when every row
// is the same in both.
QStringList compareRegisterRows(Connection& a, Connection& b);

// Creates the tables and indexes (no Settings row) in an empty file.
void createRegisterSchema(Connection& conn);

// Creates an empty register (counters at 1). Refuses to touch an existing file.
void createRegister(const QString& path);

// Creates a new SQLite file filled by `fill` in one transaction; it appears
// under its name only when it is complete. Refuses to touch an existing file.
void CreateNewFile(const QString& path, const std::function<void(Connection&)>& fill);
// A new file made by a script of several statements, as shipped with the
// program; as CreateNewFile.
void CreateFileFromScript(const QString& path, const QString& script);

// Findings of an integrity check; empty when the register is sound. A read
// waits up to `waitMilliseconds` for another copy's lock, then raises the
// lock conflict. `checked`, when given, is set to what was checked: the file,
// or the database and server ("keys on db.example.org").
QStringList checkRegister(const QString& path, int waitMilliseconds = 10000,
                          QString* checked = nullptr);

}  // namespace bw

#pragma once

// The register's history: every change to its tables, written by the
// register's own triggers in the same transaction as the change, so that no
// program or hand-typed SQL changes the register without leaving its trace.

#include <QString>
#include <QStringList>
#include <functional>

namespace bw {

class Connection;

// The History table and, on a file, the one-row HistoryDesk table through
// which the program tells the triggers who is writing from which desk.
QStringList fileHistoryTablesSql();
// The triggers that write History on a register file.
QStringList fileHistoryTriggersSql();
// Whether a register file holds the history tables.
bool hasFileHistory(Connection& conn);
// Adds what a register file lacks of its history: the tables, and the
// triggers. Inside the caller's transaction.
void addFileHistory(Connection& conn);

// The history on a server: the table, the trigger functions and the triggers,
// as one step of the server's tables. `schema` is the register's schema as
// SQL names it // quoted). Triggers are made for `tables`, those of the register's tables
// that exist at that step.
QString serverHistoryScript(const QString& schema, const QStringList& tables);
// What keeps a closed key audit as it was closed, on a server.
QString serverClosedAuditsScript(const QString& schema);
// The triggers alone, for tables a later step adds.
QString serverHistoryTriggersScript(const QString& schema, const QStringList& tables);
// The trigger functions alone, made anew in place of older ones: they write
// the history with the owner's rights, and only the triggers may call them.
QString serverHistoryFunctionsScript(const QString& schema);

// Runs `work` in one transaction with the history triggers off, and those
// that keep closed audits as they are, for filling a register that was just
// made (a demo register, or a copy of another register with its own history
// and audits).
void WithoutHistory(Connection& conn, const std::function<void()>& work);

// Who writes: the desktop's login name, and the desk's host name.
QString HistoryUser();
QString HistoryDesk();

}  // namespace bw

#pragma once

// Who may do what. A register file has no permissions beyond the file's own:
// whoever opens it for writing may do everything. On a server, each user has
// one of three roles, which the server itself enforces through its grants;
// the windows ask the same table so that they offer only what will be let
// through.

#include <QString>
#include <QStringList>
#include <optional>

namespace bw {

enum class RegisterRole {
    Owner,          // made the register (or the server's superuser): everything
    Administrator,  // key administrator: everything but altering the history
    Clerk,          // key clerk: the everyday work of the key desk
    Auditor,        // reads and reports, the history included; changes nothing
    None,           // a user of the server given no role on this register
};

enum class RegisterRight {
    ChangePeople,       // add people, change their names and comments
    DeletePeople,       //
    IssueKeys,          // issue and return keys, mark keys lost or found
    DeleteAssignments,  //
    KeyCatalogue,       // add, change and delete keys and what they open
    Import,             // people and keys from CSV files
    Preferences,        // the receipt terms
    ReadHistory,        // the history of changes, and backups, which hold it
    RunAudits,          // start key audits
    ConfirmKeys,        // record what an audit found, key by key
    CloseAudits,        //
};

bool RoleMay(RegisterRole role, RegisterRight right);
// The role as messages name it: "key clerk".
QString RoleCaption(RegisterRole role);
// Why a command is not available: "Your role, key clerk, may not delete people."
QString WhyNot(RegisterRole role, RegisterRight right);

// The roles of a server register as the word the admin tool takes ("clerk",
// "admin", "auditor"); nothing for the owner and none.
QString RoleWord(RegisterRole role);
std::optional<RegisterRole> RoleFromWord(const QString& word);
// The server's name of a register's role group: the database's name, the
// register's own identity and the role's word ("keys_k4q7xm2a_clerk"), the
// database's name cut to fit the server's limit on names. The identity keeps
// the groups of registers whose databases share a long start apart, and
// travels with the register's rows into a backup. A register made before it
// had an identity (none given) had groups named after its database alone.
QString RoleGroupName(const QString& database, const QString& registerId, RegisterRole role);

// What the server refused, in words: "Your role, key clerk, may not delete
// people." from the statement it refused.
QString RefusalMessage(RegisterRole role, const QString& sql);

}  // namespace bw

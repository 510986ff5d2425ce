#pragma once

// A register on a PostgreSQL server, named by a data folder's brasswick.conf
// instead of a brasswick.mdb file.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "RegisterRoles.h"

namespace bw {

// The file beside a register's path that names a server register instead.
QString ServerConfPath(const QString& registerPath);
// The connection string the conf beside a register's path ("brasswick.mdb")
// names, or nothing when there is no conf. A conf without a server line raises the numbered error.
std::optional<QString> ServerOf(const QString& registerPath);
// Writes the conf of a server register into `folder`. The connection string
// must not carry a password: passwords live in ~/.pgpass, PGPASSWORD or the
// user's answer to the prompt.
void WriteServerConf(const QString& folder, const QString& conninfo);
// Why a connection string cannot go into a conf (it carries a password, or is
// more than one line); empty when it can.
QString ServerConfProblem(const QString& conninfo);

// Asks the user for the password of the server named ("clerk for keys on
// keys.example.org"); nothing when the user cancels. `again` when the password
// given before was refused. The window shows a dialog; the tool asks on its
// terminal.
using ServerPasswordPrompt =
    std::function<std::optional<QString>(const QString& server, bool again)>;
void SetServerPasswordPrompt(ServerPasswordPrompt prompt);
const ServerPasswordPrompt& ServerPasswordPromptInUse();

// The version of the register's tables on a server that this program writes;
// an older one is brought up to it when the register is opened.
constexpr int kServerSchemaVersion = 6;

// Creates the register's tables, indexes and counters on an empty server
// database, in one transaction. Refuses a database that holds a register.
void CreateServerRegister(const QString& conninfo);

// Moves the register file at `registerPath` onto an empty server database:
// every table and counter is copied in one transaction on the server and
// compared row for row before it commits; then the conf naming the server
// goes beside the file, and the file is renamed out of the way and kept. The
// file is held to itself throughout, so no other copy writes to it meanwhile.
struct MigratedRegister {
    QString server;    // the database and server, as messages name them
    QString keptFile;  // the path the file now has
};
MigratedRegister MigrateRegisterToServer(const QString& registerPath, const QString& conninfo);

class Database;

// The users of a server register and the role each has; the owner first.
struct RegisterUser {
    QString name;
    RegisterRole role;
};
QList<RegisterUser> RegisterUsers(Database& db);
// Gives a user of the server one of the register's three roles in place of any
// other, making the server's login for the name when there is none. A
// password given becomes a new login's password, sent to the server only as
// its own salted hash, never as text a log could keep; an existing login's
// password, which other databases may use, is replaced only when asked to.
// Refuses the server's own roles, groups, superusers and database owners.
void AddRegisterUser(Database& db, const QString& user, RegisterRole role,
                     const std::optional<QString>& password, bool replacePassword = false);
// Whether the server has a login (or any role) of that name.
bool ServerLoginExists(Database& db, const QString& user);
// Makes the register's role groups again where the server lacks them (a
// register restored onto another server) and gives them their rights. Then
// names the users the history shows at work on the register who have no role
// on it now, to be given their logins and roles again.
struct RepairedRoles {
    QStringList made;         // the groups made
    QStringList withoutRole;  // users of the history without a role
};
RepairedRoles RepairRegisterRoles(Database& db);
// Takes the register's roles from a user; the server's login stays, as other
// databases may use it. False when the user had none.
bool RemoveRegisterUser(Database& db, const QString& user);

}  // namespace bw

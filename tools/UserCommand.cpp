/*
 * Manages who may work on a server register: it gives and takes roles, lists the users and repairs
 * missing roles. The words are parsed into a request first, and the rest relies on what that
 * parsing guarantees. The register is then opened once, and each database step after it runs in
 * its own wait.run on that connection. Password questions come between these steps, so no retry
 * asks for the password again. A DbError from any step ends the command with status 1.
 */
#include "UserCommand.h"

#include <QCoreApplication>

#include "DataFolder.h"
#include "Database.h"
#include "ServerRegister.h"
#include "TerminalPassword.h"

namespace bw {

namespace {

// Filled by parseUser. Name, role and the two password flags stay at their defaults for list and
// repair.
struct UserRequest {
    QString dir;
    QString action;  // add, remove, list, repair
    QString name;
    // Optional so that a missing --role can be told from a given one. parseUser lets no add
    // through without it, which is what allows the plain *request.role later.
    std::optional<RegisterRole> role;
    // Set by --password, which is for a login that does not exist yet; one that is there is
    // refused instead.
    bool password = false;
    // The login's password replaced even when the login was there before.
    bool resetPassword = false;
};

// Empty when the request is sound; otherwise what is wrong with it.
QString parseUser(const QStringList& args, UserRequest& request) {
    // A folder and an action are the least that makes sense. An option in first place means that
    // the folder was forgotten.
    if (args.size() < 2 || args[0].startsWith('-'))
        return QCoreApplication::translate(
            "UserCommand", "give the register's folder and add, remove, list or repair.");
    request.dir = args[0];
    request.action = args[1];
    // These two end the parsing here, so the code below deals with add and remove alone.
    if (request.action == "list" || request.action == "repair")
        return args.size() == 2
                   ? QString()
                   //: %1 is the command word list or repair
                   : QCoreApplication::translate("UserCommand", "%1 takes nothing more.")
                         .arg(request.action);
    if (request.action != "add" && request.action != "remove")
        return QCoreApplication::translate("UserCommand",
                                           "'%1' is not add, remove, list or repair.")
            .arg(request.action);
    // Refusing a leading dash catches a forgotten name: in "add --role clerk" the word --role
    // would otherwise become the user.
    if (args.size() < 3 || args[2].startsWith('-'))
        //: %1 is the command word add or remove
        return QCoreApplication::translate("UserCommand", "%1 needs the user's name.")
            .arg(request.action);
    request.name = args[2];
    // Each option is tied to add and to not having been seen before. So "remove ann --password", a
    // repeated --role and a --role at the very end all reach the last branch, whose message covers
    // them.
    for (int i = 3; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (request.action == "add" && arg == "--password" && !request.password) {
            request.password = true;
        } else if (request.action == "add" && arg == "--reset-password" && !request.resetPassword) {
            request.resetPassword = true;
        } else if (request.action == "add" && arg == "--role" && !request.role &&
                   i + 1 < args.size()) {
            // ++i moves onto the value, which is why the message below shows args[i] and not arg.
            request.role = RoleFromWord(args[++i]);
            if (!request.role)
                return QCoreApplication::translate(
                           "UserCommand",
                           "--role is clerk, admin or auditor; '%1' is none of them.")
                    .arg(args[i]);
        } else {
            return QCoreApplication::translate("UserCommand",
                                               "'%1' is not understood (or is given twice).")
                .arg(arg);
        }
    }
    // Checked after the loop, since --role may stand before or after the password options.
    if (request.action == "add" && !request.role)
        return QCoreApplication::translate("UserCommand",
                                           "add needs --role clerk, admin or auditor.");
    // The two contradict each other: one requires that the login is new, the other replaces the
    // password of a login that is there.
    if (request.password && request.resetPassword)
        return QCoreApplication::translate(
            "UserCommand",
            "give --password for a new login or --reset-password to replace a login's "
            "password, not both.");
    return {};
}

// The new login's password, typed twice on the terminal; nothing after a
// message when it cannot be had.
std::optional<QString> askNewPassword(const QString& name, QTextStream& err) {
    // The false keeps the question free of the words that a password was not accepted. The name
    // goes into the place where the prompt otherwise names a server.
    std::optional<QString> first = AskPasswordOnTerminal(
        //: Completes "Password for %1: "
        QCoreApplication::translate("UserCommand", "%1's new login").arg(name), false);
    // No terminal, ended input and a bare Enter are treated alike: none of them yields a password
    // to set.
    if (!first || first->isEmpty()) {
        err << "brasswick-admin user: "
            << QCoreApplication::translate(
                   "UserCommand",
                   "no password was typed (a password is asked for on a terminal); nothing was "
                   "changed.")
            << "\n";
        return std::nullopt;
    }
    const std::optional<QString> second = AskPasswordOnTerminal(
        //: Completes "Password for %1: "
        QCoreApplication::translate("UserCommand", "%1's new login, once more").arg(name), false);
    // Compares the optionals themselves. If the input ended at the second question, second is
    // empty while first holds a value, so that case is refused here as well.
    if (second != first) {
        err << "brasswick-admin user: "
            << QCoreApplication::translate("UserCommand",
                                           "the two passwords differ; nothing was changed.")
            << "\n";
        return std::nullopt;
    }
    return first;
}

// The owner's word is written here because owner is not among the roles that --role accepts. Tabs
// separate the three parts, and one arg() call fills them, so a name with a percent sign in it
// stays intact.
QString listLine(const RegisterUser& user) {
    const QString word = user.role == RegisterRole::Owner ? QString("owner") : RoleWord(user.role);
    return QString("%1\t%2\t%3").arg(user.name, word, RoleCaption(user.role));
}

}  // namespace

// The command's lines differ only after the word user, so asking for help on user collects all of
// them, together with the indented notes below the last.
QString UserCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "UserCommand",
        "  brasswick-admin user DIR add NAME --role clerk|admin|auditor\n"
        "                                    [--password | --reset-password]\n"
        "  brasswick-admin user DIR remove NAME\n"
        "  brasswick-admin user DIR list\n"
        "  brasswick-admin user DIR repair\n"
        "      who may work on a register on a server, which enforces each role:\n"
        "      clerk (key clerk: people, issuing and returning keys, receipts,\n"
        "      reports), admin (key administrator: everything) or auditor (reads\n"
        "      and reports, the history included). add gives NAME the role in place\n"
        "      of any other and makes the server's login NAME when there is none;\n"
        "      --password asks for the new login's password on the terminal; a\n"
        "      login that is there already keeps its password (other databases may\n"
        "      use it) unless --reset-password asks to replace it. The server's own\n"
        "      roles, groups, superusers and owners of databases are refused. remove\n"
        "      takes the roles away and leaves the login. list shows the owner and\n"
        "      each user, a line each: name, role, role in words. repair makes the\n"
        "      register's roles again where the server lacks them (a register\n"
        "      restored onto another server) and names the users its history shows\n"
        "      who have no role on it now. A register file has no users.\n");
}

// Everything that can be refused is refused before the first change: wrong words with status 2,
// then an existing login and a missing password with 1.
int RunUserCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                   QTextStream& err) {
    UserRequest request;
    if (const QString problem = parseUser(args, request); !problem.isEmpty()) {
        err << "brasswick-admin user: " << problem << "\n";
        return 2;
    }
    try {
        // Held outside the lambda so that the later steps share one connection. Typing a password
        // can take long, and it happens outside every wait.run.
        std::shared_ptr<Database> db;
        wait.run([&] { db = Database::open(RegisterPathIn(request.dir)); });
        // Refused before the password is typed, not after.
        bool loginThere = false;
        // Only --password needs the answer. With --reset-password, or with neither, loginThere
        // stays false and the check below lets the command pass.
        if (request.password)
            wait.run([&] { loginThere = ServerLoginExists(*db, request.name); });
        if (loginThere) {
            err << "brasswick-admin user: "
                << QCoreApplication::translate(
                       "UserCommand",
                       "%1 has a login on the server already, and other databases may use it: "
                       "its password stays as it is. To replace the password, give "
                       "--reset-password instead of --password; nothing was changed.")
                       .arg(request.name)
                << "\n";
            // The words were well formed and it is the server's state that stands in the way,
            // hence 1 and not 2.
            return 1;
        }
        // Stays empty when neither password option was given, and is passed on to AddRegisterUser
        // like that.
        std::optional<QString> password;
        // The assignment in the condition runs only when a password is wanted. askNewPassword has
        // printed its reason by then, so nothing is added here.
        if ((request.password || request.resetPassword) &&
            !(password = askNewPassword(request.name, err)))
            return 1;
        if (request.action == "repair") {
            RepairedRoles repaired;
            // The result is assigned whole, so a try that is repeated leaves nothing of the
            // earlier one behind.
            wait.run([&] { repaired = RepairRegisterRoles(*db); });
            out << (repaired.made.isEmpty()
                        ? QCoreApplication::translate("UserCommand",
                                                      "The register's roles are all there.")
                        : QCoreApplication::translate("UserCommand",
                                                      "Made the register's roles again: %1.")
                              .arg(repaired.made.join(", ")))
                << "\n";
            // Users without a role are a hint for the administrator, not a failure: the status
            // stays 0.
            if (!repaired.withoutRole.isEmpty())
                out << QCoreApplication::translate(
                           "UserCommand",
                           "These users changed the register and have no role on it now; give "
                           "each a login and a role (brasswick-admin user DIR add NAME --role "
                           "clerk|admin|auditor): %1")
                           .arg(repaired.withoutRole.join(", "))
                    << "\n";
        } else if (request.action == "list") {
            QList<RegisterUser> users;
            // The list is fetched completely before the first line is printed, so a retry cannot
            // print some users twice.
            wait.run([&] { users = RegisterUsers(*db); });
            for (const RegisterUser& user : users)
                out << listLine(user) << "\n";
        } else if (request.action == "add") {
            // A retry after a lock uses the password typed before; the user is not asked again.
            wait.run([&] {
                AddRegisterUser(*db, request.name, *request.role, password, request.resetPassword);
            });
            out << QCoreApplication::translate("UserCommand", "%1 has the role %2 now.")
                       .arg(request.name, RoleCaption(*request.role))
                << "\n";
        } else {
            // What is left is remove: parseUser has let just four actions through.
            bool had = false;
            wait.run([&] { had = RemoveRegisterUser(*db, request.name); });
            // Removing someone who has no role counts as failed work, so that a script notices a
            // mistyped name.
            if (!had) {
                err << "brasswick-admin user: "
                    << QCoreApplication::translate("UserCommand",
                                                   "%1 has no role on this register.")
                           .arg(request.name)
                    << "\n";
                return 1;
            }
            out << QCoreApplication::translate("UserCommand",
                                               "%1 has no role on this register now.")
                       .arg(request.name)
                << "\n";
        }
    } catch (const DbError& e) {
        // Covers the opening as well as each action. The success messages come after their step,
        // so none is printed for work that threw.
        err << "brasswick-admin user: " << wait.explain(e) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

// brasswick-admin: creates, fills and checks registers from the command line.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

#include "AuditCommand.h"
#include "BackupCommand.h"
#include "CustomCommand.h"
#include "DataFolder.h"
#include "Engine.h"
#include "HistoryCommand.h"
#include "LockWait.h"
#include "MemoryReuse.h"
#include "OverviewCommand.h"
#include "RegisterSchema.h"
#include "RemindCommand.h"
#include "ReportCatalogue.h"
#include "ReportCommand.h"
#include "ServerRegister.h"
#include "TagsCommand.h"
#include "TerminalPassword.h"
#include "TransferCommand.h"
#include "Translations.h"
#include "UserCommand.h"

namespace {

// Runs one command per call: main takes the shared options off the argument list, then hands the
// remaining words to a Run function or, for init, demo, migrate and check, to the helpers here.
// Both kinds write to these two streams and return the exit status that main passes on.
// Translations are installed before any text is built, and the options are taken out before the
// commands look at their words, because the helpers' commands accept no leftovers.
QTextStream out(stdout);
QTextStream err(stderr);

// commandUsageText cuts this text up by its layout, so the layout is a rule, for translations too:
// a command's line starts with two spaces and "brasswick-admin ", its notes are indented, and the
// closing part shared by the commands starts in the first column.
QString usageText() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
               "admin",
               "Usage:\n"
               "  brasswick-admin init DIR [--server URI]  create an empty register "
               "DIR/brasswick.mdb\n"
               "  brasswick-admin demo DIR [--people N] [--keys N] [--server URI]\n"
               "                                           create a demo register\n"
               "      DIR is created when only it is missing; a report catalogue already in\n"
               "      DIR is kept. An existing register is never overwritten.\n"
               "      --server URI  keep the register on a PostgreSQL server instead, in the\n"
               "                    empty database a libpq connection string or URI names\n"
               "                    (postgresql://keys.example.org/brasswick); DIR gets a\n"
               "                    brasswick.conf naming it. Passwords come from ~/.pgpass,\n"
               "                    PGPASSWORD or a prompt, never from the URI.\n"
               "  brasswick-admin migrate DIR --server URI move the register file in DIR onto\n"
               "                                           an empty server database: every row\n"
               "                                           is copied in one transaction and\n"
               "                                           compared, DIR gets a brasswick.conf,\n"
               "                                           and the file is kept beside it as\n"
               "                                           brasswick-migrated-DATE-TIME.mdb\n"
               "  brasswick-admin check DIR                check a register's integrity\n") +
           bw::ReportCommandUsage() + bw::CustomCommandUsage() + bw::TransferCommandUsage() +
           bw::HistoryCommandUsage() + bw::RemindCommandUsage() + bw::AuditCommandUsage() +
           bw::UserCommandUsage() + bw::BackupCommandUsage() + bw::TagsCommandUsage() +
           bw::OverviewCommandUsage() +
           //: Command and option names and the words in capitals stay as they are
           QCoreApplication::translate(
               "admin",
               "  brasswick-admin --help                   this text\n"
               "Every command that opens a register waits while another copy of the program\n"
               "holds a lock on it, and tries again:\n"
               "      --wait SECONDS  how long to wait at most (default 60), then give up and\n"
               "                      say which lock was held\n"
               "Exit status: 0 on success, 1 when the work failed, 2 for a wrong command line.\n");
}

// For a wrong command line: the text goes to standard error and the status is 2, so callers can
// return the result directly. Help that was asked for goes to standard output with status 0
// instead.
int usage() {
    err << usageText();
    return 2;
}

// One command's lines of the usage, with what every command shares; empty
// for a command the tool does not have.
QString commandUsageText(const QString& command) {
    // A line with the command prefix opens a block, and the indented lines below belong to it
    // until the next such line.
    const QStringList lines = usageText().split(u'\n');
    QStringList picked{lines.first()};
    bool found = false, inCommand = false, shared = false;
    for (const QString& line : lines.mid(1)) {
        static const QString kCommandLine = "  brasswick-admin ";
        if (line.startsWith(kCommandLine)) {
            // After the prefix, "demo DIR [--people N]" is left, and its first word, "demo", is
            // the name.
            const QString name = line.mid(kCommandLine.size()).section(u' ', 0, 0);
            // The notes on DIR and --server stand under demo, and hold for init.
            inCommand = name == command || (command == "init" && name == "demo");
            // Only an exact match counts as found; the demo block shown for init does not.
            found = found || name == command;
        } else if (!line.isEmpty() && !line.startsWith(u' ')) {
            // The first unindented line after the heading starts the closing part. The flag is
            // never reset, so the rest of the text is kept.
            shared = true;
        }
        // The text ends in a newline, so the split leaves an empty last line. It is picked too,
        // and the joined help ends in a newline again.
        if (inCommand || shared)
            picked << line;
    }
    return found ? picked.join(u'\n') : QString();
}

// Takes "--server URI" out of the arguments. False when it is given without a
// value or twice.
bool takeServer(QStringList& args, std::optional<QString>& server) {
    const qsizetype at = args.indexOf("--server");
    if (at < 0)
        return true;
    // --server as the last word has no value to take.
    if (at + 1 >= args.size())
        return false;
    server = args[at + 1];
    args.remove(at, 2);
    // The first pair is gone by now, so another --server here means it was given twice. The list
    // has changed even then; the caller only shows the usage.
    return !args.contains("--server");
}

// Reads the number after the option at args[i] and moves i onto it, so the caller's loop steps
// past both words. False when no word follows, or when it is not a whole number or is negative; 0
// is accepted.
bool readCount(const QStringList& args, int& i, int& value) {
    if (i + 1 >= args.size())
        return false;
    bool ok = false;
    value = args[++i].toInt(&ok);
    return ok && value >= 0;
}

// init and demo: a new register, and the report catalogue unless one is there.
int createRegister(const QString& dir, std::optional<bw::DemoSize> demo,
                   const std::optional<QString>& server) {
    // Nothing is caught here: a DbError goes up to main, which reports it and returns 1.
    const bw::NewRegister created = bw::CreateRegisterFolder(dir, demo, server);
    if (demo)
        out << QCoreApplication::translate("admin",
                                           "Created a demo register with %1 people and %2 keys: %3")
                   .arg(QString::number(demo->people), QString::number(demo->keys),
                        created.registerPath)
            << "\n";
    else
        out << QCoreApplication::translate("admin", "Created an empty register: %1")
                   .arg(created.registerPath)
            << "\n";
    if (created.catalogueKept)
        out << QCoreApplication::translate("admin", "Kept the report catalogue already there: %1")
                   .arg(bw::CataloguePath(dir))
            << "\n";
    return 0;
}

// Starts from DemoSize's own defaults and overwrites what the options give; when an option is
// repeated the last one counts. nullopt makes main show the usage.
std::optional<bw::DemoSize> readDemoSize(const QStringList& args) {
    bw::DemoSize size;
    bool keysGiven = false;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--people" && readCount(args, i, size.people))
            continue;
        if (args[i] == "--keys" && readCount(args, i, size.keys)) {
            keysGiven = true;
            continue;
        }
        return std::nullopt;
    }
    // More people bring more keys unless --keys was given: --people 1000 makes at least 500 keys,
    // and a larger default stays. A number given with --keys is used as it is, even 0.
    if (!keysGiven)
        size.keys = std::max(size.keys, size.people / 2);
    return size;
}

int migrate(const QString& dir, const QString& server, const bw::LockWait& wait) {
    const QString path = bw::RegisterPathIn(dir);
    bw::MigratedRegister moved;
    // The work may be tried again while a lock is held, so the result is assigned whole inside the
    // lambda and printed only after the run has ended.
    wait.run([&] { moved = bw::MigrateRegisterToServer(path, server); });
    out << QCoreApplication::translate("admin", "Moved the register onto the server: %1")
               .arg(moved.server)
        << "\n"
        << QCoreApplication::translate("admin", "The register file is kept as %1")
               .arg(moved.keptFile)
        << "\n";
    return 0;
}

int check(const QString& dir, const bw::LockWait& wait) {
    const QString path = bw::RegisterPathIn(dir);
    QStringList findings;
    QString checked;
    // Assigned rather than appended, so a repeated attempt does not list its findings twice.
    wait.run([&] { findings = bw::checkRegister(path, 1000, &checked); });
    if (findings.isEmpty()) {
        out << QCoreApplication::translate("admin", "The register is sound: %1").arg(checked)
            << "\n";
        return 0;
    }
    // Findings are the result of the command and go to standard output, but the status is 1, so a
    // script can tell them from a sound register.
    for (const QString& finding : findings)
        out << finding << "\n";
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    bw::KeepFreedMemoryForReuse();
    // Reports laid out on pages need fonts, so a GUI application without a
    // screen of its own.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Only the tool's own messages reach standard error.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Installed before the application object exists, so that messages from its start are
        // filtered as well. Warnings and critical messages are dropped along with debug output.
        if (type == QtFatalMsg)
            err << message << "\n";
    });
    // Only a PDF needs fonts, and so a GUI application; text starts faster. A
    // custom report's output is known only once its file is read.
    bool pages = argc > 1 && qstrcmp(argv[1], "custom") == 0;
    // Read from argv because QCoreApplication::arguments() needs the application object, whose
    // type is being chosen here.
    for (int i = 1; i < argc; ++i)
        pages = pages || qstrcmp(argv[i], "--pdf") == 0;
    std::unique_ptr<QCoreApplication> application;
    if (pages)
        application = std::make_unique<QGuiApplication>(argc, argv);
    else
        application = std::make_unique<QCoreApplication>(argc, argv);
    // Messages in the language LANG asks for; what the tool writes as data
    // stays as it is.
    bw::InstallTranslations();
    // Set before any command runs, since opening a register on a server may need the password.
    bw::SetServerPasswordPrompt(bw::AskPasswordOnTerminal);
    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << usageText();
        return 0;
    }
    if (args.isEmpty())
        return usage();
    const QString command = args.takeFirst();
    // Help wins over the other words, which are not checked then: "init DIR --help" creates
    // nothing. An unknown command gets the whole usage and status 2.
    if (args.contains("--help") || args.contains("-h")) {
        const QString help = commandUsageText(command);
        if (help.isEmpty())
            return usage();
        out << help;
        return 0;
    }
    int waitSeconds = bw::LockWait::kDefaultSeconds;
    QString problem;
    // --wait has to be off the list before the commands are told apart: "check DIR --wait 5" must
    // leave nothing after DIR.
    if (!bw::LockWait::takeOption(args, waitSeconds, problem)) {
        err << "brasswick-admin " << command << ": " << problem << "\n";
        return 2;
    }
    const bw::LockWait wait(waitSeconds);
    // These commands parse their own words. They run outside the try block below, so a DbError has
    // to be handled inside them.
    if (command == "report")
        return bw::RunReportCommand(args, wait, out, err);
    if (command == "custom")
        return bw::RunCustomCommand(args, wait, out, err);
    if (command == "import")
        return bw::RunImportCommandLine(args, wait, out, err);
    if (command == "export")
        return bw::RunExportCommandLine(args, wait, out, err);
    if (command == "history")
        return bw::RunHistoryCommand(args, wait, out, err);
    if (command == "user")
        return bw::RunUserCommand(args, wait, out, err);
    if (command == "audit")
        return bw::RunAuditCommand(args, wait, out, err);
    if (command == "remind")
        return bw::RunRemindCommand(args, wait, out, err);
    if (command == "mail-server")
        return bw::RunMailServerCommand(args, wait, out, err);
    if (command == "backup")
        return bw::RunBackupCommand(args, wait, out, err);
    if (command == "tags")
        return bw::RunTagsCommand(args, wait, out, err);
    if (command == "overview")
        return bw::RunOverviewCommand(args, wait, out, err);
    // The remaining commands need DIR as their first word.
    if (args.isEmpty())
        return usage();
    const QString dir = args.takeFirst();
    std::optional<QString> server;
    // check does not take --server; the words stay in the list and lead to the usage.
    if ((command == "init" || command == "demo" || command == "migrate") &&
        !takeServer(args, server))
        return usage();
    try {
        if (command == "init" && args.isEmpty())
            return createRegister(dir, std::nullopt, server);
        if (command == "demo") {
            const std::optional<bw::DemoSize> size = readDemoSize(args);
            return size ? createRegister(dir, size, server) : usage();
        }
        // Without --server there is nowhere to move the register, so migrate falls through to the
        // usage.
        if (command == "migrate" && args.isEmpty() && server)
            return migrate(dir, *server, wait);
        if (command == "check" && args.isEmpty())
            return check(dir, wait);
    } catch (const bw::DbError& e) {
        err << "brasswick-admin: " << wait.explain(e) << "\n";
        return 1;
    }
    // Reached by an unknown command, and by a known one with words missing or left over.
    return usage();
}

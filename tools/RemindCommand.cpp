/*
 * Holds two commands: one reminds people of keys due back, the other shows or sets the mail server
 * used for it. Reminders are read once, then split by whether the person has an e-mail address:
 * those with one are mailed, the others get letters in a PDF. Each reminder is recorded in its own
 * transaction once it has gone out, so a run that stops midway leaves a true history and the next
 * one that day skips those people. Database work is retried through LockWait; sending stays
 * outside the retried blocks, since repeating it would mail people twice.
 */
#include "RemindCommand.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSet>

#include "DataFolder.h"
#include "EngineReport.h"
#include "MailSettings.h"
#include "OutputFile.h"
#include "OverdueReport.h"
#include "PdfExport.h"
#include "Preferences.h"
#include "Reminders.h"
#include "TerminalPassword.h"

namespace bw {

namespace {

// `within` left unset differs from 0: unset asks for keys past their due date, 0 for those due
// back within 0 days. An empty pdfPath means that no letters were asked for.
struct RemindRequest {
    QString dir;
    std::optional<int> within;
    QString pdfPath;
    bool send = false;
    bool dryRun = false;
    bool again = false;
};

// Empty when the request is sound; otherwise what is wrong with it.
QString parseRemind(const QStringList& args, RemindRequest& request) {
    for (int i = 0; i < args.size(); ++i) {
        const QString& arg = args[i];
        if (arg == "--within") {
            bool ok = false;
            // With no word left, `ok` stays false, so "--within" at the end is refused just like
            // "--within x". Both 0 and the upper limit itself are accepted.
            const int days = i + 1 < args.size() ? args[++i].toInt(&ok) : 0;
            if (!ok || days < 0 || days > kLongestOverdueDays)
                return QCoreApplication::translate("RemindCommand",
                                                   "--within needs a number of days from 0 to %1.")
                    .arg(kLongestOverdueDays);
            request.within = days;
        } else if (arg == "--pdf") {
            // An empty name would read as "no --pdf" later on, so it is refused here.
            if (i + 1 >= args.size() || args[i + 1].isEmpty())
                return QCoreApplication::translate(
                    "RemindCommand", "--pdf needs a file name, or - for standard output.");
            request.pdfPath = args[++i];
        } else if (arg == "--send") {
            request.send = true;
        } else if (arg == "--dry-run") {
            request.dryRun = true;
        } else if (arg == "--again") {
            request.again = true;
        } else if (request.dir.isEmpty() && !arg.startsWith('-')) {
            // Takes the first plain word only; once dir is filled, another one ends up as an
            // unknown option.
            request.dir = arg;
        } else {
            return QCoreApplication::translate("RemindCommand", "Unknown option '%1'.").arg(arg);
        }
    }
    if (request.dir.isEmpty())
        return QCoreApplication::translate("RemindCommand",
                                           "Give the data directory that holds the register.");
    // One of the three must be there, but they may be combined: --send with --pdf serves both
    // groups in one run, and --dry-run overrides the other two.
    if (!request.send && request.pdfPath.isEmpty() && !request.dryRun)
        return QCoreApplication::translate("RemindCommand",
                                           "Give --send, --pdf FILE or --dry-run.");
    return {};
}

// The password for the server's login: ~/.netrc when it names the host (the
// mail library reads it), else asked on the terminal.
std::optional<QString> passwordFor(const MailServer& server) {
    // The two kinds of empty result differ: an empty string leaves the password to the mail
    // library, while nullopt means that none could be had and the caller has to stop.
    QFile netrc(QDir::home().filePath(".netrc"));
    // The file is split at white space and whole words are compared, so a host "mail" is not found
    // in an entry for "mail2".
    if (netrc.open(QIODevice::ReadOnly) &&
        QString::fromUtf8(netrc.readAll()).split(QRegularExpression("\\s+")).contains(server.host))
        return QString();
    return AskPasswordOnTerminal(server.user + "@" + server.host, false);
}

}  // namespace

QString RemindCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "RemindCommand",
        "  brasswick-admin remind DIR [--within DAYS] [--send] [--pdf FILE] [--dry-run]\n"
        "                         [--again]\n"
        "      one reminder per person of every key they hold that is past its due\n"
        "      date (or, with --within, due back within DAYS days), in the words set\n"
        "      in the program (Keys > Send Reminders):\n"
        "      --send         e-mail it to each person with an address, through the\n"
        "                     mail server set with mail-server; the login's password\n"
        "                     comes from ~/.netrc or a prompt\n"
        "      --pdf FILE     letters, a page or more each, for the people without an\n"
        "                     address\n"
        "      --dry-run      list who would be reminded of what, and how; nothing is\n"
        "                     sent or recorded\n"
        "      --again        remind also the people reminded today already\n"
        "      Each reminder sent or printed is recorded in the history. A message the\n"
        "      server refuses is named on standard error, not recorded, and the\n"
        "      command exits with 1.\n"
        "  brasswick-admin mail-server DIR [HOST --sender ADDRESS [--port N]\n"
        "                         [--security starttls|tls|none] [--user NAME]]\n"
        "                         [--certificate FILE|none]\n"
        "      shows, or sets, the mail server reminders are sent through (port 587\n"
        "      with STARTTLS by default, 465 with tls); no password is kept\n"
        "      --certificate FILE  trust the server by its own certificate, or its\n"
        "                     authority's (PEM), kept in the register for every\n"
        "                     desk; none: by the system's authorities again\n");
}

int RunRemindCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err) {
    RemindRequest request;
    if (const QString problem = parseRemind(args, request); !problem.isEmpty()) {
        err << "brasswick-admin remind: " << problem << "\n";
        return 2;
    }
    const auto fail = [&](const QString& problem) {
        err << "brasswick-admin remind: " << problem << "\n";
        return 1;
    };
    // Taken once, so a run that passes midnight still selects, words and records its reminders
    // under one date.
    const QDate today = QDate::currentDate();
    RegionalDates dates;
    dates.ChkDateFmt();
    try {
        std::shared_ptr<Database> db;
        // A dry run writes nothing and opens for reading. The other runs add to the history, so
        // they open the register in full, inside run() so that a lock met while opening is waited
        // for as well.
        if (request.dryRun)
            db = wait.openForReading(RegisterPathIn(request.dir));
        else
            wait.run([&] { db = Database::open(RegisterPathIn(request.dir)); });
        QList<Reminder> reminders;
        QString words, subject;
        std::optional<MailServer> server;
        QList<qint64> remindedToday;
        // The reads form one unit: after a lock all of them are repeated, and each assignment
        // replaces what an earlier attempt left. RemindedOn() comes last because it needs the
        // reminders just read.
        wait.run([&] {
            reminders = ReadReminders(*db, today, request.within);
            words = ReadPreference(*db, kReminderWords);
            subject = ReadPreference(*db, kReminderSubject);
            server = ReadMailServer(*db);
            remindedToday = RemindedOn(*db, reminders, today);
        });
        // Empty stored words or an empty subject mean that the default is used.
        if (words.isEmpty())
            words = DefaultReminderWords();
        if (subject.isEmpty())
            subject = DefaultReminderSubject();
        // Once a day unless asked again: a second run of a cron job, say.
        if (!request.again) {
            // With people 4, 7 and 9 due and 7 reminded today, 7 is named on `err` and 4 and 9 go
            // on. The loop has to run before removeIf(), which takes away the names it prints. As
            // this precedes the dry run, its list leaves those people out as well.
            const QSet<qint64> skip(remindedToday.begin(), remindedToday.end());
            for (const Reminder& reminder : reminders)
                if (skip.contains(reminder.peopleId))
                    err << QCoreApplication::translate(
                               "RemindCommand",
                               "%1 was reminded today already; --again reminds them once more.")
                               .arg(reminder.name)
                        << "\n";
            reminders.removeIf([&](const Reminder& r) { return skip.contains(r.peopleId); });
        }
        QList<Reminder> byMail, byLetter;
        // Puts each reminder in exactly one of the lists, in the order read. Everything below
        // depends on this split: byMail is never printed as letters, byLetter never mailed.
        for (const Reminder& reminder : reminders)
            (reminder.email.isEmpty() ? byLetter : byMail) << reminder;
        // Returns before the mail server, the password and the PDF are looked at, so a dry run
        // works without any of them being set up.
        if (request.dryRun) {
            for (const Reminder& reminder : reminders)
                out << (reminder.email.isEmpty()
                            ? QCoreApplication::translate("RemindCommand", "%1: by letter: %2")
                                  .arg(reminder.name, ReminderKeyCodes(reminder))
                            : QCoreApplication::translate("RemindCommand", "%1 <%2>: by e-mail: %3")
                                  .arg(reminder.name, reminder.email, ReminderKeyCodes(reminder)))
                    << "\n";
            if (reminders.isEmpty())
                out << QCoreApplication::translate("RemindCommand",
                                                   "No one holds a key to remind them of.")
                    << "\n";
            return 0;
        }
        // Counts refused messages. They do not stop the run; they only turn the exit status into 1
        // at the end.
        int failed = 0;
        // Each call is one transaction of its own, so a retry repeats only the record and not the
        // sending before it. A lock that outlasts the limit throws from here to the handler at the
        // end, and the records already made stay.
        const auto record = [&](const Reminder& reminder, const QString& via, const QString& to) {
            wait.run(
                [&] { db->transaction([&] { RecordReminder(*db, reminder, via, to, today); }); });
        };
        if (request.send && !byMail.isEmpty()) {
            // Asked for only when there is somebody to mail, so a run with nothing but letters
            // needs no server. Leaving here also skips the PDF.
            if (!server)
                return fail(QCoreApplication::translate(
                    "RemindCommand",
                    "no mail server is set: set one with brasswick-admin mail-server "
                    "DIR HOST --sender ADDRESS."));
            // A server without a user needs no login, so no password is looked for. Otherwise it
            // is fetched once, before the first message, and serves the whole batch.
            if (!server->user.isEmpty()) {
                const std::optional<QString> password = passwordFor(*server);
                if (!password)
                    return fail(QCoreApplication::translate(
                                    "RemindCommand",
                                    "no password for %1 on %2: put it in ~/.netrc, or run the "
                                    "command at a terminal.")
                                    .arg(server->user, server->host));
                server->password = *password;
            }
            for (const Reminder& reminder : byMail) {
                // An empty result means that the message was accepted. For a refused one,
                // `continue` skips the record, so the next run does not take that person for
                // reminded.
                const QString problem =
                    SendMail(*server, {reminder.email, reminder.name, subject,
                                       ReminderText(reminder, words, dates, today)});
                if (!problem.isEmpty()) {
                    err << QCoreApplication::translate("RemindCommand", "%1 <%2>: not sent: %3")
                               .arg(reminder.name, reminder.email, problem)
                        << "\n";
                    ++failed;
                    continue;
                }
                // Recorded before the next message is sent: if the run breaks off at the third
                // person, the first two are already in the history.
                record(reminder, "mail", reminder.email);
                out << QCoreApplication::translate("RemindCommand", "%1 <%2>: sent: %3")
                           .arg(reminder.name, reminder.email, ReminderKeyCodes(reminder))
                    << "\n";
            }
        }
        if (!request.pdfPath.isEmpty()) {
            PrintDocument engine;
            EngineReportSink sink(engine, kReportShade);
            QString problem;
            const auto layOut = [&] {
                // Only people without an address get a letter, even when --send was not given.
                WriteReminderLetters(byLetter, words, dates, sink, today);
                return true;
            };
            // The whole file is written before a single letter is recorded, so a failed PDF leaves
            // no letter in the history. E-mails sent above keep their records.
            if (!WritePdfWhileLayingOut(engine, layOut, request.pdfPath, &problem))
                return fail(QCoreApplication::translate("RemindCommand", "could not write %1: %2")
                                .arg(OutputDisplayName(request.pdfPath), problem));
            for (const Reminder& reminder : byLetter) {
                record(reminder, "letter", QString());
                // With "-" the PDF itself goes to standard output, where these lines would mix
                // with it.
                if (request.pdfPath != OutputFile::kStandardOutput)
                    out << QCoreApplication::translate("RemindCommand", "%1: letter: %2")
                               .arg(reminder.name, ReminderKeyCodes(reminder))
                        << "\n";
            }
        } else if (request.send) {
            // Without --pdf these people get nothing in this run, so they are listed for someone
            // to follow up. They are not recorded and do not change the exit status.
            for (const Reminder& reminder : byLetter)
                out << QCoreApplication::translate(
                           "RemindCommand", "%1: no e-mail address; needs a letter (--pdf): %2")
                           .arg(reminder.name, ReminderKeyCodes(reminder))
                    << "\n";
        }
        return failed > 0 ? 1 : 0;
    } catch (const DbError& e) {
        return fail(wait.explain(e));
    }
}

// Does one of three jobs, chosen after all words are read: a host stores the server, a certificate
// without a host changes only the certificate, and neither shows what is set. Wrong words give 2,
// a database error 1.
int RunMailServerCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                         QTextStream& err) {
    const auto wrong = [&](const QString& problem) {
        err << "brasswick-admin mail-server: " << problem << "\n";
        return 2;
    };
    // The directory has to come first here, unlike for remind, which takes it anywhere among the
    // options.
    if (args.isEmpty() || args[0].startsWith('-'))
        return wrong(QCoreApplication::translate(
            "RemindCommand", "Give the data directory that holds the register."));
    const QString& dir = args[0];
    MailServer server;
    // Remembered because the default port depends on --security, which may come later in the
    // words.
    bool portGiven = false;
    // Has three states: unset leaves the stored certificate alone, empty stands for "none", and
    // anything else is the content of the file.
    std::optional<QByteArray> certificate;
    for (int i = 1; i < args.size(); ++i) {
        const QString& arg = args[i];
        // The first plain word after the directory is the host; a further one drops through to the
        // options and is refused.
        if (!arg.startsWith('-') && server.host.isEmpty()) {
            server.host = arg;
            continue;
        }
        // Every option of this command takes a value, so one test serves them all.
        if (i + 1 >= args.size())
            return wrong(
                QCoreApplication::translate("RemindCommand", "%1 needs a value.").arg(arg));
        const QString& value = args[++i];
        if (arg == "--sender") {
            server.sender = value;
        } else if (arg == "--user") {
            server.user = value;
        } else if (arg == "--port") {
            bool ok = false;
            // Tests only that the value is a number; the complete server goes through
            // MailServerProblem() before it is stored.
            server.port = value.toInt(&ok);
            if (!ok)
                return wrong(QCoreApplication::translate("RemindCommand",
                                                         "'%1' is not a port: give 1 to 65535.")
                                 .arg(value));
            portGiven = true;
        } else if (arg == "--certificate") {
            // Set to empty first, so that "none" has nothing more to do and goes on to the next
            // word.
            certificate = QByteArray();
            if (value == "none")
                continue;
            QFile file(value);
            if (!file.open(QIODevice::ReadOnly))
                return wrong(QCoreApplication::translate("RemindCommand",
                                                         "The file %1 could not be read: %2")
                                 .arg(value, file.errorString()));
            // Reads at most 1,048,577 bytes, one more than 1 MiB: a huge file is not loaded whole,
            // yet one over 1 MiB can still be told from one of exactly that size.
            certificate = file.read(1024 * 1024 + 1);
            if (const QString problem = MailCertificateProblem(*certificate); !problem.isEmpty())
                return wrong(value + ": " + problem);
        } else if (arg == "--security") {
            if (value == "starttls")
                server.security = MailSecurity::StartTls;
            else if (value == "tls")
                server.security = MailSecurity::Tls;
            else if (value == "none")
                server.security = MailSecurity::None;
            else
                return wrong(QCoreApplication::translate(
                                 "RemindCommand",
                                 "'%1' is not a kind of security: give starttls, tls or none.")
                                 .arg(value));
        } else {
            return wrong(
                QCoreApplication::translate("RemindCommand", "Unknown option '%1'.").arg(arg));
        }
    }
    try {
        // Opening is part of the retried work, so each attempt starts with a newly opened
        // register. Host, port and sender are not touched.
        if (server.host.isEmpty() && certificate) {
            wait.run([&] {
                auto db = Database::open(RegisterPathIn(dir));
                db->transaction([&] { StoreMailCertificate(*db, *certificate); });
            });
            return 0;
        }
        if (server.host.isEmpty()) {
            auto db = wait.openForReading(RegisterPathIn(dir));
            std::optional<MailServer> set;
            wait.run([&] { set = ReadMailServer(*db); });
            if (!set) {
                out << QCoreApplication::translate("RemindCommand", "No mail server is set.")
                    << "\n";
                return 0;
            }
            // Turns the setting back into the word that --security takes, with STARTTLS as the
            // remaining case.
            const QString security = set->security == MailSecurity::Tls    ? "tls"
                                     : set->security == MailSecurity::None ? "none"
                                                                           : "starttls";
            out << QCoreApplication::translate("RemindCommand", "%1 port %2 (%3), from %4")
                       .arg(set->host)
                       .arg(set->port)
                       .arg(security, set->sender);
            if (!set->user.isEmpty())
                out << QCoreApplication::translate("RemindCommand", ", user %1").arg(set->user);
            if (!set->certificate.isEmpty())
                out << QCoreApplication::translate("RemindCommand",
                                                   ", trusted by its own certificate");
            out << "\n";
            return 0;
        }
        // Done after the loop so that the order of options does not matter: "--security tls" alone
        // gives 465, starttls or none 587, and "--port 2525 --security tls" keeps 2525.
        if (!portGiven)
            server.port = server.security == MailSecurity::Tls ? 465 : 587;
        if (server.sender.isEmpty())
            return wrong(QCoreApplication::translate(
                "RemindCommand", "--sender needs the address reminders are sent from."));
        if (const QString problem = MailServerProblem(server); !problem.isEmpty())
            return wrong(problem);
        // Server and certificate share one transaction, so a failure cannot leave a new server
        // beside the old certificate. Without --certificate the second store is not called.
        wait.run([&] {
            auto db = Database::open(RegisterPathIn(dir));
            db->transaction([&] {
                StoreMailServer(*db, server);
                if (certificate)
                    StoreMailCertificate(*db, *certificate);
            });
        });
    } catch (const DbError& e) {
        err << "brasswick-admin mail-server: " << wait.explain(e) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

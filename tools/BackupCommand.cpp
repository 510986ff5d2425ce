/*
 * Makes one dated backup from the command line and answers with an exit status: 0 when done, 2
 * when the arguments are wrong, 1 when a DbError stops the work. The arguments are parsed before
 * the database is opened, so a mistyped command touches no register. The copying itself is left to
 * MakeDatedBackup, run inside the LockWait that also opens the register and words the errors.
 * Results go to `out` and problems to `err`.
 */
#include "BackupCommand.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocale>
#include <QThread>

#include "DataFolder.h"
#include "Database.h"
#include "DatedBackups.h"

namespace bw {

namespace {

// A `keep` of 0 means that --keep was not given, since the parser accepts only 1 or more.
struct BackupRequest {
    QString dir;
    QString destination;
    int keep = 0;
};

// Empty when the request is sound; otherwise what is wrong with it.
QString parseBackup(const QStringList& args, BackupRequest& request) {
    // Both folders must come first: a leading '-' in either place is refused, so an option can't
    // be taken for a folder.
    if (args.size() < 2 || args[0].startsWith('-') || args[1].startsWith('-'))
        return QCoreApplication::translate(
            "BackupCommand", "give the register's folder and the folder the backup goes to.");
    request.dir = args[0];
    request.destination = args[1];
    for (int i = 2; i < args.size(); ++i) {
        bool ok = false;
        // `keep` still being 0 shows that this is the first --keep. In "--keep 3 --keep 5" the
        // second one falls through to the else branch, as does a --keep with no word after it.
        if (args[i] == "--keep" && request.keep == 0 && i + 1 < args.size()) {
            request.keep = args[++i].toInt(&ok);
            if (!ok || request.keep < 1)
                return QCoreApplication::translate(
                           "BackupCommand",
                           "--keep needs a number of backups, 1 or more; '%1' is not one.")
                    .arg(args[i]);
        } else {
            return QCoreApplication::translate("BackupCommand",
                                               "'%1' is not understood (or is given twice).")
                .arg(args[i]);
        }
    }
    return {};
}

}  // namespace

QString BackupCommandUsage() {
    //: Command and option names and the words in capitals stay as they are
    return QCoreApplication::translate(
        "BackupCommand",
        "  brasswick-admin backup DIR DEST [--keep N]\n"
        "      copies the register in DIR, as it stands at one moment while other\n"
        "      copies of the program go on working, into the folder DEST as\n"
        "      brasswick-YYYYMMDD-HHMM.mdb, checked before it is put in place, with\n"
        "      the report catalogue beside it as rptspec-YYYYMMDD-HHMM.mdb\n"
        "      --keep N       then remove all but the newest N dated backups in DEST\n");
}

int RunBackupCommand(const QStringList& args, const LockWait& wait, QTextStream& out,
                     QTextStream& err) {
    BackupRequest request;
    if (const QString problem = parseBackup(args, request); !problem.isEmpty()) {
        err << "brasswick-admin backup: " << problem << "\n";
        return 2;
    }
    try {
        auto db = wait.openForReading(RegisterPathIn(request.dir));
        DatedBackup made;
        // Another copy's write holds the online copy up in small steps; after
        // a while the attempt counts as a lock met, which --wait then waits
        // out like any other.
        wait.run([&] {
            // Created inside the lambda so that each attempt wait.run makes starts with a fresh
            // two seconds; outside it, a retry would begin already expired.
            const QDeadlineTimer deadline(2000);
            made = MakeDatedBackup(*db, request.dir, request.destination, request.keep, [&] {
                if (deadline.hasExpired())
                    throw DbError(DbErr::PageLocked, "The register stayed locked.");
                // The pause gives the other copy time to finish its write before the next step.
                QThread::msleep(20);
            });
        });
        // The C locale keeps the size the same on every machine: 1536 bytes reads "1.5 KB".
        const QString size =
            QLocale::c().formattedDataSize(made.bytes, 1, QLocale::DataSizeTraditionalFormat);
        // The strings go to one arg() call, so a path that itself contains "%2" is not substituted
        // again.
        if (made.catalogue.isEmpty())
            out << QCoreApplication::translate("BackupCommand",
                                               "Backed up the register to %1 (%2).")
                       .arg(made.path, size);
        else
            out << QCoreApplication::translate(
                       "BackupCommand",
                       "Backed up the register to %1 (%2), and the report catalogue to %3.")
                       .arg(made.path, size, made.catalogue);
        out << "\n";
        for (const QString& removed : made.removed)
            out << QCoreApplication::translate("BackupCommand", "Removed the older backup %1.")
                       .arg(removed)
                << "\n";
    } catch (const DbError& e) {
        err << "brasswick-admin backup: " << wait.explain(e) << "\n";
        return 1;
    }
    return 0;
}

}  // namespace bw

/*
 * Copies the open register into a folder under a minute stamp, puts the report catalogue beside it
 * under the same stamp, then thins out older copies. The file name is the whole record: one
 * regular expression reads the stamp back out of it, both to name the catalogue's copy and to sort
 * by age. MakeDatedBackup copies first and removes last, so an error thrown on the way leaves the
 * older backups in place.
 */
#include "DatedBackups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>

#include "Database.h"
#include "DbError.h"
#include "OutputFile.h"
#include "ReportCatalogue.h"

namespace bw {

namespace {

// "brasswick-20261213-1805.mdb", or with "-2" and on for a second in the
// same minute; the stamp is what the catalogue's copy shares.
const QRegularExpression& backupName() {
    // The captured stamp includes the counter: "brasswick-20261213-1805-2.mdb" gives
    // "20261213-1805-2".
    static const QRegularExpression name(R"(^brasswick-(\d{8}-\d{4}(?:-\d+)?)\.mdb$)");
    return name;
}

// The dated backups in the folder, newest first.
QStringList datedBackups(const QDir& folder) {
    QStringList names;
    // The wildcard also lets in names such as "brasswick-old.mdb"; the expression drops them, so
    // they are neither counted nor removed.
    for (const QString& name : folder.entryList({"brasswick-*.mdb"}, QDir::Files))
        if (backupName().match(name).hasMatch())
            names << name;
    // The stamps sort as they read; a "-2" of the same minute after the first.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const QString sa = backupName().match(a).captured(1);
        const QString sb = backupName().match(b).captured(1);
        // The first 13 characters are date, hyphen and time (8 + 1 + 4).
        if (sa.left(13) != sb.left(13))
            return sa.left(13) > sb.left(13);
        // The counter is compared as a number, so "-10" is newer than "-9"; a stamp without one
        // reads as 0.
        return sa.mid(14).toInt() > sb.mid(14).toInt();
    });
    return names;
}

}  // namespace

bool CopyReportCatalogue(const QString& dataDirectory, const QString& to) {
    const QString from = CataloguePath(dataDirectory);
    const QFileInfo source(from);
    // A target that does not exist yet has an empty canonical path, which cannot equal that of an
    // existing source.
    if (!source.exists() || source.canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return false;
    QFile file(from);
    if (!file.open(QIODevice::ReadOnly))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate("DatedBackups",
                                                  "Could not read the report catalogue '%1': %2")
                          .arg(from, file.errorString()));
    const QByteArray bytes = file.readAll();
    QString problem;
    // A short write makes the callback return false, so it counts as a failure.
    if (!WriteOutputFile(
            to, [&](QIODevice& out) { return out.write(bytes) == bytes.size(); }, &problem))
        throw DbError(DbErr::DiskError,
                      QCoreApplication::translate(
                          "DatedBackups", "Could not write the report catalogue's copy '%1': %2")
                          .arg(to, problem));
    return true;
}

QString DatedBackupPath(const QString& folder, const QDateTime& when) {
    const QDir dir(folder);
    const QString stamp = when.toString("yyyyMMdd-HHmm");
    QString path = dir.filePath(QString("brasswick-%1.mdb").arg(stamp));
    for (int n = 2; QFileInfo::exists(path); ++n)
        path = dir.filePath(QString("brasswick-%1-%2.mdb").arg(stamp).arg(n));
    return path;
}

DatedBackup MakeDatedBackup(Database& db, const QString& dataDirectory, const QString& folder,
                            int keep, const std::function<void()>& wait) {
    const QDir dir(folder);
    if (!dir.exists())
        throw DbError(
            DbErr::FileNotFound,
            QCoreApplication::translate("DatedBackups", "The backup folder '%1' does not exist.")
                .arg(folder));
    DatedBackup made;
    made.path = DatedBackupPath(folder, QDateTime::currentDateTime());
    db.backupTo(made.path, wait);
    made.bytes = QFileInfo(made.path).size();
    // Read back from the chosen name, not the clock, so that the catalogue's copy carries the same
    // counter.
    const QString stamp = backupName().match(QFileInfo(made.path).fileName()).captured(1);
    const QString catalogue = dir.filePath(QString("rptspec-%1.mdb").arg(stamp));
    if (CopyReportCatalogue(dataDirectory, catalogue))
        made.catalogue = catalogue;
    if (keep <= 0)
        return made;
    const QStringList backups = datedBackups(dir);
    // With `keep` 3 and five backups, i takes 3 and 4: the two at the old end of the list.
    for (qsizetype i = keep; i < backups.size(); ++i) {
        const QString stamp = backupName().match(backups[i]).captured(1);
        if (QFile::remove(dir.filePath(backups[i])))
            made.removed << dir.filePath(backups[i]);
        QFile::remove(dir.filePath(QString("rptspec-%1.mdb").arg(stamp)));
    }
    return made;
}

}  // namespace bw

#pragma once

// Backups kept by date in a folder of the user's choosing: each one
// "brasswick-YYYYMMDD-HHMM.mdb" with its report catalogue beside it
// ("rptspec-YYYYMMDD-HHMM.mdb"), and only the newest few kept.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace bw {

class Database;

struct DatedBackup {
    QString path;         // the register's copy
    qint64 bytes = 0;     // its size
    QString catalogue;    // the report catalogue's copy; empty when there was none
    QStringList removed;  // older backups taken away to keep the number asked for
};

// Copies the report catalogue of `dataDirectory` to `to`; false when there is
// none to copy (or `to` is the catalogue itself). Raises the numbered error
// when the copy cannot be written.
bool CopyReportCatalogue(const QString& dataDirectory, const QString& to);

// The name of a backup made at `when`, unique in `folder`.
QString DatedBackupPath(const QString& folder, const QDateTime& when);

// Copies the open register (an online copy, checked before it is put in
// place) and the report catalogue of `dataDirectory` into `folder` under
// dated names, then removes all but the newest `keep` dated backups there (0
// keeps them all). `wait` is called while another copy holds the register.
// Raises the engine's errors; nothing is removed when the copy fails.
DatedBackup MakeDatedBackup(Database& db, const QString& dataDirectory, const QString& folder,
                            int keep, const std::function<void()>& wait);

}  // namespace bw

#pragma once

#include <QList>
#include <QString>

namespace bw {

// A mounted volume the user may write a backup to.
struct Volume {
    QString label;     // as the list shows it: name and place
    QString rootPath;  // the top folder of the volume
    bool removable = false;
};

// The mounted volumes the user can write to: removable media, other disks,
// network mounts. Read-only and pseudo file systems are left out; removable
// ones come first.
QList<Volume> WritableVolumes();

// The top folder of the system disk, under any name a link gives it: never a
// place for a backup, though a root user may write to it.
bool IsSystemRoot(const QString& path);
// The volumes a backup may go to: all but the system's root.
QList<Volume> BackupDestinations(QList<Volume> volumes);

}  // namespace bw

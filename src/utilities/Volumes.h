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

}  // namespace bw

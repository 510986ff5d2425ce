/*
 * Lists the mounted volumes a user can write to and narrows that list to places for a backup. A
 * volume is dropped as the system root by its resolved path, not by its label.
 */
#include "Volumes.h"

#include <QFileInfo>
#include <QSet>
#include <QStorageInfo>
#include <algorithm>

namespace bw {

QList<Volume> WritableVolumes() {
    // Some of these can be written to, but tmpfs and ramfs live in memory, so a backup there would
    // be lost at shutdown.
    static const QSet<QByteArray> pseudo{
        "proc",       "sysfs",     "devtmpfs", "devpts",      "tmpfs",    "cgroup",      "cgroup2",
        "securityfs", "pstore",    "bpf",      "debugfs",     "tracefs",  "configfs",    "fusectl",
        "mqueue",     "hugetlbfs", "autofs",   "ramfs",       "efivarfs", "binfmt_misc", "nsfs",
        "rpc_pipefs", "overlay",   "squashfs", "fuse.portal", "nfsd"};
    QList<Volume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady() || storage.isReadOnly() ||
            pseudo.contains(storage.fileSystemType()) ||
            !QFileInfo(storage.rootPath()).isWritable())
            continue;
        const QString root = storage.rootPath();
        // Desktops mount sticks and discs under /media or /run/media.
        const bool removable = root.startsWith("/media/") || root.startsWith("/run/media/");
        const QString name = storage.name().isEmpty() ? storage.displayName() : storage.name();
        // A volume named KEYS at /media/KEYS shows as "KEYS (/media/KEYS)"; one whose name is just
        // its path shows the path once.
        volumes.append({name == root ? root : QString("%1 (%2)").arg(name, root), root, removable});
    }
    // A stable sort keeps the system's order within each group.
    std::stable_sort(volumes.begin(), volumes.end(),
                     [](const Volume& a, const Volume& b) { return a.removable && !b.removable; });
    return volumes;
}

bool IsSystemRoot(const QString& path) {
    // A path that does not exist resolves to an empty string and gives false.
    return QFileInfo(path).canonicalFilePath() == "/";
}

QList<Volume> BackupDestinations(QList<Volume> volumes) {
    volumes.removeIf([](const Volume& volume) { return IsSystemRoot(volume.rootPath); });
    return volumes;
}

}  // namespace bw

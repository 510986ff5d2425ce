/*
 * Tries the share folder next to the running program's own folder first, then the installed data
 * folder, and returns the first match with links resolved.
 */
#include "ShippedData.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "AppIdentity.h"

namespace bw {

QString FindShippedFile(const QString& relativePath) {
    for (const QString& root : {QCoreApplication::applicationDirPath() + "/../share/brasswick",
                                QString(kInstalledDataDir)}) {
        const QFileInfo candidate(root + "/" + relativePath);
        if (candidate.isFile())
            return candidate.canonicalFilePath();
    }
    return {};
}

}  // namespace bw

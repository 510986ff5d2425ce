/*
 * Builds the address the help menu can open for the tutorial, trying the data folder, then the
 * installed copy; the web address comes last and is returned without checking that it can be
 * reached.
 */
#include "Tutorial.h"

#include <QFileInfo>

#include "AppIdentity.h"
#include "ShippedData.h"

namespace bw {

QUrl TutorialPage(const RegisterSession& session) {
    const QString local = session.dataDirectory() + "tutorial/tutorial.htm";
    if (QFileInfo(local).isFile())
        return QUrl::fromLocalFile(QFileInfo(local).absoluteFilePath());
    const QString installed = FindShippedFile("tutorial/tutorial.htm");
    if (!installed.isEmpty())
        return QUrl::fromLocalFile(installed);
    return QUrl(QString(kWebsite) + "/brasswick/tutorial/tutorial.htm");
}

}  // namespace bw

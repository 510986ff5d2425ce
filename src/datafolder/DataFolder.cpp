/*
 * Sets up data folders, each holding a register with a report catalogue beside it, and keeps a
 * per-user list of recent folders in QSettings. CreateRegisterFolder works in a fixed order:
 * folder, register, catalogue, so a register that fails with an exception leaves no new catalogue
 * behind. Whether a folder holds a register is judged by the presence of files alone, without
 * opening them.
 */
#include "DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "DbError.h"
#include "Engine.h"
#include "RegisterSchema.h"
#include "ReportCatalogue.h"
#include "ServerRegister.h"

namespace bw {

namespace {

const char* const kRecentKey = "registers/recent";

// QSettings cannot be copied; this return relies on C++17 building the object in place. Each
// caller's temporary writes its pending changes when destroyed.
QSettings settings() {
    return QSettings("Brasswick", "Brasswick");
}

}  // namespace

// Symbolic links are not resolved, so two routes to one folder stay two entries.
QString CleanFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString RegisterPathIn(const QString& folder) {
    return QDir(folder).filePath("brasswick.mdb");
}

bool HoldsRegister(const QString& folder) {
    return QFileInfo(RegisterPathIn(folder)).isFile() ||
           QFileInfo(ServerConfPath(RegisterPathIn(folder))).isFile();
}

namespace {

// A register on a server: its tables and the demo's rows when asked for, in
// one transaction, and last the folder's conf that names it.
QString createServerRegisterFor(const QString& folder, const QString& server,
                                std::optional<DemoSize> demo) {
    if (HoldsRegister(folder))
        throw DbError(DbErr::Other,
                      QCoreApplication::translate(
                          "DataFolder", "'%1' already holds a register; it has not been changed.")
                          .arg(folder));
    if (const QString problem = ServerConfProblem(server); !problem.isEmpty())
        throw DbError(DbErr::Other, problem);
    const std::shared_ptr<Database> db = Database::createServer(server, [&](Database& made) {
        if (demo)
            FillDemoRegister(made, *demo);
    });
    // HoldsRegister goes by this conf, so if createServer throws, the folder still counts as empty
    // and a retry is not refused.
    WriteServerConf(folder, server);
    return db->path();
}

}  // namespace

NewRegister CreateRegisterFolder(const QString& folder, std::optional<DemoSize> demo,
                                 const std::optional<QString>& server) {
    const QFileInfo info(CleanFolder(folder));
    // mkdir makes one level: with only /data present, /data/new is made, while /data/new/deep is
    // passed over here without an error.
    if (!info.exists() && info.dir().exists() && !info.dir().mkdir(info.fileName()))
        throw DbError(DbErr::NoPermission, QCoreApplication::translate(
                                               "DataFolder", "The folder '%1' cannot be created.")
                                               .arg(info.filePath()));
    NewRegister created{RegisterPathIn(info.filePath()), false};
    if (server)
        created.registerPath = createServerRegisterFor(info.filePath(), *server, demo);
    else if (demo)
        createDemoRegister(created.registerPath, *demo);
    else
        createRegister(created.registerPath);
    const QString catalogue = CataloguePath(info.filePath());
    // Must be read before CreateCatalogue, after which the file would exist either way.
    created.catalogueKept = QFileInfo::exists(catalogue);
    if (!created.catalogueKept)
        CreateCatalogue(catalogue);
    return created;
}

QStringList RecentRegisters::folders() const {
    return settings().value(kRecentKey).toStringList();
}

QString RecentRegisters::last() const {
    // Folders without a register are skipped but stay listed, so one on a detached drive can
    // return later.
    for (const QString& folder : folders())
        if (HoldsRegister(folder))
            return folder;
    return {};
}

void RecentRegisters::remember(const QString& folder) {
    const QString remembered = CleanFolder(folder);
    QStringList recent = folders();
    // Removing before prepending moves a known folder to the front: remembering C in A, B, C gives
    // C, A, B.
    recent.removeAll(remembered);
    recent.prepend(remembered);
    settings().setValue(kRecentKey, recent.mid(0, kKept));
}

}  // namespace bw

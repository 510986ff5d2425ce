#include "DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "DbError.h"
#include "RegisterSchema.h"
#include "ReportCatalogue.h"

namespace bw {

namespace {

const char* const kRecentKey = "registers/recent";

QSettings settings() {
    return QSettings("Brasswick", "Brasswick");
}

}  // namespace

QString CleanFolder(const QString& folder) {
    return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString RegisterPathIn(const QString& folder) {
    return QDir(folder).filePath("brasswick.mdb");
}

bool HoldsRegister(const QString& folder) {
    return QFileInfo(RegisterPathIn(folder)).isFile();
}

NewRegister CreateRegisterFolder(const QString& folder, std::optional<DemoSize> demo) {
    const QFileInfo info(CleanFolder(folder));
    if (!info.exists() && info.dir().exists() && !info.dir().mkdir(info.fileName()))
        throw DbError(DbErr::NoPermission,
                      QString("The folder '%1' cannot be created.").arg(info.filePath()));
    NewRegister created{RegisterPathIn(info.filePath()), false};
    if (demo)
        createDemoRegister(created.registerPath, *demo);
    else
        createRegister(created.registerPath);
    const QString catalogue = CataloguePath(info.filePath());
    created.catalogueKept = QFileInfo::exists(catalogue);
    if (!created.catalogueKept)
        CreateCatalogue(catalogue);
    return created;
}

QStringList RecentRegisters::folders() const {
    return settings().value(kRecentKey).toStringList();
}

QString RecentRegisters::last() const {
    for (const QString& folder : folders())
        if (HoldsRegister(folder))
            return folder;
    return {};
}

void RecentRegisters::remember(const QString& folder) {
    const QString remembered = CleanFolder(folder);
    QStringList recent = folders();
    recent.removeAll(remembered);
    recent.prepend(remembered);
    settings().setValue(kRecentKey, recent.mid(0, kKept));
}

}  // namespace bw

#include "ReportCatalogue.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "Engine.h"
#include "RegisterSchema.h"
#include "SqliteLayer.h"

// The shipped catalogue is a resource of this library, which a static library
// must load by hand.
static void loadShippedCatalogue() {
    Q_INIT_RESOURCE(catalogue);
}

namespace bw {

QString CataloguePath(const QString& dataDirectory) {
    return QDir(dataDirectory).filePath("rptspec.mdb");
}

void CreateCatalogue(const QString& path) {
    loadShippedCatalogue();
    QFile shipped(":/brasswick/rptspec.sql");
    if (!shipped.open(QIODevice::ReadOnly))
        throw DbError(DbErr::FileNotFound,
                      "The report catalogue shipped with the program is missing.");
    const QString script = QString::fromUtf8(shipped.readAll());
    CreateNewFile(path, [&](Connection& conn) { conn.runScript(script); });
}

std::optional<ReportCatalogue> ReadCatalogue(const QString& path, const QString& kind) {
    auto db = Database::openOtherFile(path);
    auto rows = db->openCursor(
        "SELECT SpecID, \"Desc\", fieldname, datatype, ismemo, defwidth, IsCurrency FROM RptSpec "
        "WHERE usewith = ? ORDER BY \"Desc\" COLLATE NOCASE, SpecID",
        {kind});
    ReportCatalogue catalogue{kind, {}, 0};
    while (rows->next()) {
        FieldSpec field;
        field.specId = int(rows->number(0));
        field.caption = rows->text(1);
        field.fieldName = rows->text(2);
        field.dataType = int(rows->number(3));
        field.isMemo = rows->number(4) != 0;
        field.defaultWidth = rows->isNull(5) ? 1.0 : rows->value(5).toDouble();
        field.isCurrency = rows->number(6) != 0;
        // Rows the program cannot use are left out rather than trusted.
        if (field.specId < 1 || field.specId > 32767 || field.dataType < 1 || field.dataType > 5 ||
            field.fieldName.isEmpty())
            continue;
        catalogue.maxSpecId = std::max(catalogue.maxSpecId, field.specId);
        catalogue.fields.append(field);
    }
    if (catalogue.fields.isEmpty())
        return std::nullopt;
    return catalogue;
}

}  // namespace bw

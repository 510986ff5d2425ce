#include "ReportCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "Engine.h"
#include "RegisterSchema.h"

// The shipped catalogue is a resource of this library, which a static library
// must load by hand.
static void loadShippedCatalogue() {
    Q_INIT_RESOURCE(catalogue);
}

namespace bw {

QString CataloguePath(const QString& dataDirectory) {
    return QDir(dataDirectory).filePath("rptspec.mdb");
}

namespace {

QString shippedScript() {
    loadShippedCatalogue();
    QFile shipped(":/brasswick/rptspec.sql");
    if (!shipped.open(QIODevice::ReadOnly))
        throw DbError(
            DbErr::FileNotFound,
            QCoreApplication::translate(
                "ReportCatalogue", "The report catalogue shipped with the program is missing."));
    return QString::fromUtf8(shipped.readAll());
}

// The rows of a kind in a catalogue, in the order of their captions.
QList<FieldSpec> rowsOf(Database& db, const QString& kind) {
    auto rows = db.openCursor(
        "SELECT SpecID, \"Desc\", fieldname, datatype, ismemo, defwidth, IsCurrency FROM RptSpec "
        "WHERE usewith = ? ORDER BY " +
            db.caseBlindOrder("\"Desc\"") + ", SpecID",
        {kind});
    QList<FieldSpec> fields;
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
        fields.append(field);
    }
    return fields;
}

}  // namespace

void CreateCatalogue(const QString& path) {
    CreateFileFromScript(path, shippedScript());
}

std::optional<ReportCatalogue> ReadCatalogue(const QString& path, const QString& kind) {
    //: Named in messages such as "The report catalogue '...' is damaged."
    const char* const what = QT_TRANSLATE_NOOP("Database", "report catalogue");
    QList<FieldSpec> fields = rowsOf(*Database::openOtherFile(path, what), kind);
    if (fields.isEmpty())
        return std::nullopt;
    // A catalogue made by an earlier version gains the columns this one ships,
    // where it has no column of that number; the file is not changed.
    static const std::shared_ptr<Database> shipped = Database::inMemory(shippedScript());
    const QList<FieldSpec> ownFields = fields;
    for (const FieldSpec& field : rowsOf(*shipped, kind)) {
        const bool taken =
            std::any_of(ownFields.begin(), ownFields.end(),
                        [&](const FieldSpec& own) { return own.specId == field.specId; });
        if (!taken)
            fields.append(field);
    }
    std::stable_sort(fields.begin(), fields.end(), [](const FieldSpec& a, const FieldSpec& b) {
        const int order = a.caption.compare(b.caption, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.specId < b.specId;
    });
    ReportCatalogue catalogue{kind, fields, 0};
    for (const FieldSpec& field : fields)
        catalogue.maxSpecId = std::max(catalogue.maxSpecId, field.specId);
    return catalogue;
}

}  // namespace bw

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

// The captions of the catalogue the program ships, for the translators: the
// file keeps them in English.
[[maybe_unused]] const char* const kShippedCaptions[] = {
    QT_TRANSLATE_NOOP("ReportCatalogue", "Last Name"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "First Name"),
    //: Key Code is the short code stamped on a physical key
    QT_TRANSLATE_NOOP("ReportCatalogue", "Key Code"),
    //: What a key opens: a door, a room or a thing
    QT_TRANSLATE_NOOP("ReportCatalogue", "Opens"),
    //: The day a key was issued
    QT_TRANSLATE_NOOP("ReportCatalogue", "Issued"),
    //: The day a key was returned
    QT_TRANSLATE_NOOP("ReportCatalogue", "Returned"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Returned (Yes or No)"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Days Out"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Comments"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Person Number"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Assignment Number"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Keys the Person Holds Now"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "People Holding the Key Now"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Lost or Stolen"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Held Now (Yes or No)"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Keys Held Now"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Keys Ever Issued"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Holds Keys Now (Yes or No)"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Last Key Issued"),
    //: The number of a thing a key opens
    QT_TRANSLATE_NOOP("ReportCatalogue", "Function Number"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "People Holding It Now"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Times Issued"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Out Now (Yes or No)"),
    QT_TRANSLATE_NOOP("ReportCatalogue", "Last Issued"),
};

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
        field.translated =
            QCoreApplication::translate("ReportCatalogue", field.caption.toUtf8().constData());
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

QList<FieldSpec> FieldsAsShown(const ReportCatalogue& catalogue) {
    QList<FieldSpec> fields = catalogue.fields;
    std::stable_sort(fields.begin(), fields.end(), [](const FieldSpec& a, const FieldSpec& b) {
        return a.shown().compare(b.shown(), Qt::CaseInsensitive) < 0;
    });
    return fields;
}

}  // namespace bw

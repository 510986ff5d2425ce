#pragma once

#include <QList>
#include <QString>
#include <optional>

namespace bw {

// One column a custom report may use: a row of RptSpec.
struct FieldSpec {
    int specId = 0;
    QString caption;    // Desc, as the catalogue file holds it
    QString fieldName;  // the column as the query writes it
    int dataType = 1;   // 1 text, 2 number, 3 date, 4 yes/no, 5 time
    bool isMemo = false;
    double defaultWidth = 1;  // defwidth, in inches; 1 when Null
    bool isCurrency = false;
    QString translated;  // the caption in the user's language, where the program has it

    // The caption as the user reads it.
    const QString& shown() const { return translated.isEmpty() ? caption : translated; }
};

// The columns of one kind of report ("peopleskeys", "people", "keys"), in the
// order of their captions in the file (saved designs name sorts by place in
// it).
struct ReportCatalogue {
    QString kind;
    QList<FieldSpec> fields;
    int maxSpecId = 0;

    const FieldSpec* find(int specId) const {
        for (const FieldSpec& field : fields)
            if (field.specId == specId)
                return &field;
        return nullptr;
    }
    const FieldSpec* findCaption(const QString& caption) const {
        for (const FieldSpec& field : fields)
            if (field.caption == caption)
                return &field;
        return nullptr;
    }
};

// The yes/no column of people and their keys that tells the keys held now:
// not returned, and not lost or stolen.
constexpr const char* kHeldNowCaption = "Held Now (Yes or No)";

// The fields in the order of the captions the user reads.
QList<FieldSpec> FieldsAsShown(const ReportCatalogue& catalogue);

// The report catalogue "rptspec.mdb" in a data folder.
QString CataloguePath(const QString& dataDirectory);

// Writes the catalogue shipped with the program to `path`; never over an
// existing file. Raises the engine's errors.
void CreateCatalogue(const QString& path);

// The catalogue of a kind, read from the file; nothing when the file holds no
// row for it. Raises the engine's errors for a file it cannot read.
std::optional<ReportCatalogue> ReadCatalogue(const QString& path, const QString& kind);

}  // namespace bw

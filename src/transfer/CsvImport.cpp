#include "CsvImport.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include "KeyCatalogue.h"
#include "PeopleRegister.h"
#include "TextCodec.h"
#include "TextLimits.h"

namespace bw {

namespace {

// The names a spreadsheet's heading may give each field, folded and without
// blanks, dashes or underscores.
const QList<QStringList>& headingNames(ImportKind kind) {
    static const QList<QStringList> people{
        {"firstname", "first", "givenname", "given", "forename", "forenames"},
        {"lastname", "last", "surname", "familyname", "family"},
        {"comments", "comment", "notes", "note", "remarks"}};
    static const QList<QStringList> keys{
        {"keycode", "key", "keyid", "code"},
        {"opens", "function", "functions", "description", "door", "doors", "lock", "room"}};
    return kind == ImportKind::People ? people : keys;
}

QString headingKey(const QString& heading) {
    QString key = heading.toCaseFolded();
    key.removeIf([](QChar c) { return c.isSpace() || c == u'_' || c == u'-'; });
    return key;
}

bool holdsControl(const QString& text, bool lineBreaksAllowed) {
    for (const QChar c : text) {
        if (lineBreaksAllowed && (c == u'\n' || c == u'\t'))
            continue;
        if (c.category() == QChar::Other_Control)
            return true;
    }
    return false;
}

// The fields of a row; names, key codes and what keys open without the
// characters that show nothing. Comments stay as they were written.
QStringList valuesOf(const QStringList& row, const ImportColumns& columns, ImportKind kind) {
    QStringList values;
    for (const int column : columns.columns) {
        QString cell = column >= 0 && column < row.size() ? row[column] : QString();
        if (kind == ImportKind::Keys || values.size() < 2)
            RemoveInvisibleCharacters(cell);
        values.append(FromSpreadsheetSafe(cell.trimmed()));
    }
    return values;
}

QString nameProblem(const QString& name, const QString& which) {
    if (CharacterCount(name) > kNameLength)
        return QString("The %1 is longer than %2 characters.").arg(which).arg(kNameLength);
    if (holdsControl(name, false))
        return QString("The %1 holds a line break or another control character.").arg(which);
    return {};
}

QString personProblem(const QStringList& values) {
    if (values[0].isEmpty() && values[1].isEmpty())
        return "No first or last name.";
    if (QString problem = nameProblem(values[0], "first name"); !problem.isEmpty())
        return problem;
    if (QString problem = nameProblem(values[1], "last name"); !problem.isEmpty())
        return problem;
    if (holdsControl(values[2], true))
        return "The comments hold a control character.";
    return {};
}

QString keyProblem(const QStringList& values) {
    const QString& code = values[0];
    if (code.isEmpty())
        return "No key code.";
    if (CharacterCount(code) > kKeyCodeLength)
        return QString("The key code is longer than %1 characters.").arg(kKeyCodeLength);
    if (code.contains(u'"'))
        return "A key code cannot hold double quotes.";
    if (holdsControl(code, false))
        return "The key code holds a line break or another control character.";
    if (CharacterCount(values[1]) > kFunctionLength)
        return QString("What the key opens is longer than %1 characters.").arg(kFunctionLength);
    if (holdsControl(values[1], false))
        return "What the key opens holds a line break or another control character.";
    return {};
}

// Where a thing was seen before: 0 for the register, else the file's line.
using SeenAt = QHash<QString, int>;

QString duplicateReason(int seenAt) {
    return seenAt == 0 ? QString("Already in the register.")
                       : QString("The same as line %1.").arg(seenAt);
}

void planPeople(Database& db, QList<ImportRow>& rows) {
    SeenAt seen;
    const auto nameKey = [](const QString& first, const QString& last) {
        return CaseBlindKey(last) + QChar(0x1F) + CaseBlindKey(first);
    };
    auto people = db.openCursor("SELECT FirstName, LastName FROM People");
    while (people->next())
        seen.insert(nameKey(people->text(0), people->text(1)), 0);
    for (ImportRow& row : rows) {
        row.reason = personProblem(row.values);
        if (!row.reason.isEmpty()) {
            row.status = RowStatus::Bad;
            continue;
        }
        const QString key = nameKey(row.values[0], row.values[1]);
        if (const auto it = seen.constFind(key); it != seen.cend()) {
            row.status = RowStatus::Duplicate;
            row.reason = duplicateReason(*it);
        } else {
            seen.insert(key, row.line);
        }
    }
}

void planKeys(Database& db, QList<ImportRow>& rows) {
    SeenAt keys;
    SeenAt functions;
    const auto functionKey = [](const QString& code, const QString& function) {
        return CaseBlindKey(code) + QChar(0x1F) + CaseBlindKey(function);
    };
    auto stored = db.openCursor("SELECT KeyID FROM Keys");
    while (stored->next())
        keys.insert(CaseBlindKey(stored->text(0)), 0);
    auto opens = db.openCursor("SELECT KeyID, FunctDesc FROM Functions");
    while (opens->next())
        functions.insert(functionKey(opens->text(0), opens->text(1)), 0);
    for (ImportRow& row : rows) {
        row.reason = keyProblem(row.values);
        if (!row.reason.isEmpty()) {
            row.status = RowStatus::Bad;
            continue;
        }
        const QString code = CaseBlindKey(row.values[0]);
        const QString function = functionKey(row.values[0], row.values[1]);
        const auto keySeen = keys.constFind(code);
        const auto functionSeen = functions.constFind(function);
        if (keySeen != keys.cend() && row.values[1].isEmpty()) {
            row.status = RowStatus::Duplicate;
            row.reason = duplicateReason(*keySeen);
        } else if (functionSeen != functions.cend()) {
            row.status = RowStatus::Duplicate;
            row.reason = duplicateReason(*functionSeen);
        }
        if (row.status != RowStatus::New)
            continue;
        keys.insert(code, keySeen == keys.cend() ? row.line : *keySeen);
        if (!row.values[1].isEmpty())
            functions.insert(function, row.line);
    }
}

void addPeople(Database& db, const QList<ImportRow>& rows, ImportResult& result) {
    for (const ImportRow& row : rows) {
        InsertPerson(db, {row.values[0], row.values[1], row.values[2]});
        ++result.records;
    }
}

void addKeys(Database& db, const QList<ImportRow>& rows, ImportResult& result) {
    for (const ImportRow& row : rows) {
        // Another copy may have added the key since the plan: its functions go
        // to the key as it is stored.
        QString key = StoredKeyCode(db, row.values[0]);
        if (key.isEmpty()) {
            key = row.values[0];
            InsertKey(db, key);
            ++result.records;
        }
        if (row.values[1].isEmpty())
            continue;
        InsertFunction(db, key, row.values[1]);
        ++result.functions;
    }
}

}  // namespace

QString ImportTitle(ImportKind kind) {
    return kind == ImportKind::People ? "Import People" : "Import Keys";
}

ImportFile ReadImportFile(const QString& path) {
    ImportFile read;
    QFile file(path);
    if (QFileInfo(path).size() > kLargestImportFile) {
        read.error = QString("The file %1 is larger than 64 MB, too large to import.").arg(path);
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QString("The file %1 cannot be read: %2").arg(path, file.errorString());
        return read;
    }
    const DecodedText decoded = DecodeTextFile(file.readAll());
    if (!decoded.problem.isEmpty()) {
        read.error = QString("The file %1 cannot be imported. %2").arg(path, decoded.problem);
        return read;
    }
    read.encoding = decoded.encoding;
    read.table = ReadCsv(decoded.text);
    if (!read.table.error.isEmpty())
        read.error = QString("The file %1 cannot be imported. %2").arg(path, read.table.error);
    else if (read.table.rows.isEmpty())
        read.error = QString("The file %1 holds no rows.").arg(path);
    return read;
}

QStringList ImportFieldNames(ImportKind kind) {
    if (kind == ImportKind::People)
        return {"First Name", "Last Name", "Comments"};
    return {"Key Code", "Opens"};
}

ImportColumns GuessImportColumns(ImportKind kind, const CsvTable& table) {
    const QList<QStringList>& names = headingNames(kind);
    ImportColumns guess;
    guess.columns = QList<int>(names.size(), -1);
    const QStringList first = table.rows.value(0);
    for (int column = 0; column < first.size(); ++column) {
        const QString key = headingKey(first[column]);
        for (int field = 0; field < names.size(); ++field)
            if (guess.columns[field] < 0 && names[field].contains(key)) {
                guess.columns[field] = column;
                guess.headerRow = true;
                break;
            }
    }
    if (guess.headerRow)
        return guess;
    const qsizetype width = first.size();
    for (int field = 0; field < names.size(); ++field)
        guess.columns[field] = field < width ? field : -1;
    return guess;
}

QList<ImportRow> PlanImport(Database& db, ImportKind kind, const CsvTable& table,
                            const ImportColumns& columns) {
    QList<ImportRow> rows;
    for (qsizetype i = columns.headerRow ? 1 : 0; i < table.rows.size(); ++i) {
        ImportRow row;
        row.line = table.lines[i];
        row.values = valuesOf(table.rows[i], columns, kind);
        rows.append(row);
    }
    if (kind == ImportKind::People)
        planPeople(db, rows);
    else
        planKeys(db, rows);
    for (ImportRow& row : rows)
        row.chosen = row.status == RowStatus::New;
    return rows;
}

bool RowCanBeChosen(ImportKind kind, const ImportRow& row) {
    return row.status == RowStatus::New ||
           (kind == ImportKind::People && row.status == RowStatus::Duplicate);
}

QString ImportResultText(ImportKind kind, const ImportResult& result) {
    const auto count = [](int n, const char* one, const char* many) {
        return n == 1 ? QString("1 %1").arg(one) : QString("%1 %2").arg(n).arg(many);
    };
    if (kind == ImportKind::People)
        return count(result.records, "person was", "people were") + " added.";
    return count(result.records, "key", "keys") + " and " +
           count(result.functions, "function", "functions") + " were added.";
}

ImportResult AddImportRows(Database& db, ImportKind kind, const QList<ImportRow>& rows) {
    QList<ImportRow> chosen;
    for (const ImportRow& row : rows)
        if (row.chosen && RowCanBeChosen(kind, row))
            chosen.append(row);
    ImportResult result;
    if (kind == ImportKind::People)
        addPeople(db, chosen, result);
    else
        addKeys(db, chosen, result);
    return result;
}

std::optional<ImportResult> RunImport(AppState& app, ImportKind kind,
                                      const QList<ImportRow>& rows) {
    return app.RetriedTransaction(std::optional<ImportResult>(), [&](Database& db) {
        return std::optional<ImportResult>(AddImportRows(db, kind, rows));
    });
}

}  // namespace bw

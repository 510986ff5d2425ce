/*
 * Takes people or keys from a spreadsheet's file into the register in steps: decode the text,
 * split it into rows, match columns to fields, judge each row, write the chosen ones.
 * ReadImportFile holds the whole table, while ScanImportText walks the text once for its size and
 * first row. GuessImportColumns or ColumnsInOrder gives the field-to-column map that ImportPlanner
 * applies, comparing each row with the register and the rows before it. ImportWriter inserts the
 * rows and claims their ids in finish, which has to follow the last add.
 */
#include "CsvImport.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>

#include "KeyCatalogue.h"
#include "PeopleRegister.h"
#include "TextCodec.h"
#include "TextLimits.h"

namespace bw {

namespace {

// The names a spreadsheet's heading may give each field, in English, German,
// French, Spanish and Dutch, whatever the program's language: written as
// headingKey leaves them (folded, without accents, blanks or punctuation).
const QList<QStringList>& headingNames(ImportKind kind) {
    // The position of a list is the field number used in the rest of the import: 0 first name, 1
    // last name, 2 comments, 3 e-mail address. Reordering the lists would put values in the wrong
    // fields. Within a list the order does not matter.
    static const QList<QStringList> people{
        {"firstname", "first", "givenname", "given", "forename", "forenames", "christianname",
         "vorname", "vornamen", "rufname", "prenom", "prenoms", "nombre", "nombres", "nombredepila",
         "voornaam", "voornamen", "roepnaam"},
        {"lastname", "last", "surname", "familyname", "family", "name", "nachname", "familienname",
         "zuname", "nom", "nomdefamille", "nomfamille", "apellido", "apellidos", "primerapellido",
         "achternaam", "familienaam", "naam"},
        {"comments",  "comment",     "notes",       "note",        "remarks",       "remark",
         "bemerkung", "bemerkungen", "kommentar",   "kommentare",  "anmerkung",     "anmerkungen",
         "notiz",     "notizen",     "hinweis",     "commentaire", "commentaires",  "remarque",
         "remarques", "comentario",  "comentarios", "observacion", "observaciones", "nota",
         "notas",     "opmerking",   "opmerkingen", "commentaar",  "notitie",       "notities"},
        {"emailaddress", "email", "mail", "mailaddress", "emailadresse", "mailadresse", "courriel",
         "adressecourriel", "adresseemail", "correo", "correoelectronico", "emailadres",
         "mailadres"}};
    // Field 0 is the key code, field 1 what it opens. Umlauts are listed both ways: headingKey
    // turns "Tür" into "tur", but "Tuer" into "tuer".
    static const QList<QStringList> keys{{"keycode",
                                          "key",
                                          "keyid",
                                          "code",
                                          "keynumber",
                                          "keyno",
                                          "number",
                                          "no",
                                          "schlussel",
                                          "schluessel",
                                          "schlusselnr",
                                          "schluesselnr",
                                          "schlusselnummer",
                                          "schluesselnummer",
                                          "schlusselcode",
                                          "schluesselcode",
                                          "nr",
                                          "nummer",
                                          "cle",
                                          "codecle",
                                          "numerocle",
                                          "ncle",
                                          "nocle",
                                          "numero",
                                          "llave",
                                          "codigo",
                                          "codigollave",
                                          "numerollave",
                                          "nllave",
                                          "clave",
                                          "sleutel",
                                          "sleutelcode",
                                          "sleutelnr",
                                          "sleutelnummer"},
                                         {"opens",
                                          "function",
                                          "functions",
                                          "description",
                                          "door",
                                          "doors",
                                          "lock",
                                          "room",
                                          "offnet",
                                          "oeffnet",
                                          "schliessbereich",
                                          "bereich",
                                          "tur",
                                          "tuer",
                                          "turen",
                                          "tueren",
                                          "raum",
                                          "raume",
                                          "raeume",
                                          "schloss",
                                          "funktion",
                                          "beschreibung",
                                          "ouvre",
                                          "porte",
                                          "portes",
                                          "fonction",
                                          "piece",
                                          "salle",
                                          "serrure",
                                          "local",
                                          "abre",
                                          "puerta",
                                          "puertas",
                                          "funcion",
                                          "descripcion",
                                          "sala",
                                          "cerradura",
                                          "habitacion",
                                          "opent",
                                          "deur",
                                          "deuren",
                                          "functie",
                                          "omschrijving",
                                          "beschrijving",
                                          "ruimte",
                                          "kamer",
                                          "slot"}};
    return kind == ImportKind::People ? people : keys;
}

// Other names spreadsheets give their columns: a first row made only of these
// and the fields' own names is a row of headings, whichever import it is.
const QSet<QString>& otherHeadingNames() {
    static const QSet<QString> names{
        "id",       "email",          "emailaddress", "mail",     "phone",     "telephone",
        "tel",      "mobile",         "department",   "dept",     "company",   "title",
        "date",     "address",        "city",         "building", "position",  "role",
        "status",   "issued",         "returned",     "fullname", "telefon",   "abteilung",
        "firma",    "titel",          "datum",        "adresse",  "ort",       "gebaude",
        "gebaeude", "personalnummer", "courriel",     "service",  "societe",   "ville",
        "batiment", "telefono",       "departamento", "empresa",  "direccion", "ciudad",
        "edificio", "fecha",          "correo",       "telefoon", "afdeling",  "bedrijf",
        "adres",    "plaats",         "gebouw"};
    return names;
}

// A heading as the lists above spell it: "Schlüssel-Nr." is "schlusselnr".
QString headingKey(const QString& heading) {
    QString key;
    // Form D splits an accented letter into the letter and a combining mark, and the mark is
    // dropped as neither letter nor number: "Código" becomes "codigo". Blanks, hyphens and full
    // stops fall out the same way.
    for (const QChar c : heading.normalized(QString::NormalizationForm_D).toCaseFolded()) {
        // ß has no decomposition, so it is spelled out: "Schließbereich" gives "schliessbereich",
        // as in the list.
        if (c == u'\u00DF')
            key += "ss";
        else if (c.isLetterOrNumber() && c.category() != QChar::Mark_NonSpacing)
            key += c;
    }
    return key;
}

// The longest heading a spreadsheet's first row is taken to hold.
constexpr qsizetype kLongestHeading = 30;

bool isKnownHeading(const QString& key) {
    if (otherHeadingNames().contains(key))
        return true;
    for (const ImportKind kind : {ImportKind::People, ImportKind::Keys})
        for (const QStringList& names : headingNames(kind))
            if (names.contains(key))
                return true;
    return false;
}

// A first row none of whose names is a field's, yet every one a heading.
bool looksLikeHeadings(const QStringList& first) {
    bool any = false;
    for (const QString& cell : first) {
        const QString text = cell.trimmed();
        if (text.isEmpty())
            continue;
        // One cell that is too long or unknown settles that the row is data.
        if (text.size() > kLongestHeading || !isKnownHeading(headingKey(text)))
            return false;
        any = true;
    }
    return any;
}

// Tab, line feed and carriage return are control characters too. With lineBreaksAllowed the first
// two pass; a carriage return does not, but ReadCsv has already turned the line breaks in quoted
// fields into LF.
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
        // A field without a column (-1) and a row too short for its column both give an empty
        // text, so there is one value for each entry of the map and later code can index by field.
        QString cell = column >= 0 && column < row.size() ? row[column] : QString();
        // values.size() is the number of the field being filled, so 2 means a person's comments.
        if (kind == ImportKind::Keys || values.size() != 2)
            RemoveInvisibleCharacters(cell);
        // Trimming comes first, as a blank in front would hide the apostrophe that marks a
        // protected text.
        values.append(FromSpreadsheetSafe(cell.trimmed()));
    }
    return values;
}

QString nameProblem(const QString& name, bool first) {
    if (CharacterCount(name) > kNameLength)
        return (first ? QCoreApplication::translate("CsvImport",
                                                    "The first name is longer than %1 characters.")
                      : QCoreApplication::translate("CsvImport",
                                                    "The last name is longer than %1 characters."))
            .arg(kNameLength);
    if (holdsControl(name, false))
        return first ? QCoreApplication::translate(
                           "CsvImport",
                           "The first name holds a line break or another control character.")
                     : QCoreApplication::translate(
                           "CsvImport",
                           "The last name holds a line break or another control character.");
    return {};
}

// The first check that fails gives the row its reason; an empty text means the row can be used.
// One of the two names is enough, and the e-mail address may be missing.
QString personProblem(const QStringList& values) {
    if (values[0].isEmpty() && values[1].isEmpty())
        return QCoreApplication::translate("CsvImport", "No first or last name.");
    if (QString problem = nameProblem(values[0], true); !problem.isEmpty())
        return problem;
    if (QString problem = nameProblem(values[1], false); !problem.isEmpty())
        return problem;
    if (holdsControl(values[2], true))
        return QCoreApplication::translate("CsvImport", "The comments hold a control character.");
    if (values.size() > 3 && !values[3].isEmpty() && !IsEmailAddress(values[3]))
        return QCoreApplication::translate("CsvImport", "'%1' is not an e-mail address.")
            .arg(values[3]);
    return {};
}

// An empty second value passes, so a key can be imported without saying what it opens. Control
// characters must be refused here, because pairKey relies on one as its separator.
QString keyProblem(const QStringList& values) {
    const QString& code = values[0];
    if (code.isEmpty())
        return QCoreApplication::translate("CsvImport", "No key code.");
    if (CharacterCount(code) > kKeyCodeLength)
        return QCoreApplication::translate("CsvImport",
                                           "The key code is longer than %1 characters.")
            .arg(kKeyCodeLength);
    if (code.contains(u'"'))
        return QCoreApplication::translate("CsvImport", "A key code cannot hold double quotes.");
    if (holdsControl(code, false))
        return QCoreApplication::translate(
            "CsvImport", "The key code holds a line break or another control character.");
    if (CharacterCount(values[1]) > kFunctionLength)
        return QCoreApplication::translate("CsvImport",
                                           "What the key opens is longer than %1 characters.")
            .arg(kFunctionLength);
    if (holdsControl(values[1], false))
        return QCoreApplication::translate(
            "CsvImport", "What the key opens holds a line break or another control character.");
    return {};
}

// 0 marks an entry loaded from the register; it cannot be mistaken for a line of the file, as
// those count from 1.
QString duplicateReason(int seenAt) {
    return seenAt == 0
               ? QCoreApplication::translate("CsvImport", "Already in the register.")
               : QCoreApplication::translate("CsvImport", "The same as line %1.").arg(seenAt);
}

// The control character keeps the parts apart: without it "ab" with "c" and "a" with "bc" would
// give the same key. Values from the file cannot hold it, since the checks above refuse control
// characters before a key is built. A set must be filled and searched with the parts in the same
// order.
QByteArray pairKey(const QString& first, const QString& second) {
    return (CaseBlindKey(first) + QChar(0x1F) + CaseBlindKey(second)).toUtf8();
}

}  // namespace

QString ImportTitle(ImportKind kind) {
    return kind == ImportKind::People ? QCoreApplication::translate("CsvImport", "Import People")
                                      : QCoreApplication::translate("CsvImport", "Import Keys");
}

ImportText ReadImportText(const QString& path) {
    ImportText read;
    QFile file(path);
    // The size is asked before reading, so that a huge file is not loaded into memory. A missing
    // file has size 0 here and is reported by the failed open below. The 64 MB in the message is
    // fixed text and has to follow kLargestImportFile.
    if (QFileInfo(path).size() > kLargestImportFile) {
        read.error = QCoreApplication::translate(
                         "CsvImport", "The file %1 is larger than 64 MB, too large to import.")
                         .arg(path);
        return read;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        read.error = QCoreApplication::translate("CsvImport", "The file %1 cannot be read: %2")
                         .arg(path, file.errorString());
        return read;
    }
    const DecodedText decoded = DecodeTextFile(file.readAll());
    if (!decoded.problem.isEmpty()) {
        read.error = QCoreApplication::translate("CsvImport", "The file %1 cannot be imported. %2")
                         .arg(path, decoded.problem);
        return read;
    }
    read.encoding = decoded.encoding;
    read.text = decoded.text;
    return read;
}

ImportFile ReadImportFile(const QString& path) {
    ImportFile read;
    ImportText text = ReadImportText(path);
    read.encoding = text.encoding;
    read.error = text.error;
    if (!read.error.isEmpty())
        return read;
    read.table = ReadCsv(text.text);
    if (!read.table.error.isEmpty())
        read.error = QCoreApplication::translate("CsvImport", "The file %1 cannot be imported. %2")
                         .arg(path, read.table.error);
    else if (read.table.rows.isEmpty())
        read.error =
            QCoreApplication::translate("CsvImport", "The file %1 holds no rows.").arg(path);
    return read;
}

QStringList ImportFieldNames(ImportKind kind) {
    if (kind == ImportKind::People)
        return {"First Name", "Last Name", "Comments", "E-mail Address"};
    return {"Key Code", "Opens"};
}

// Walks the rows without keeping them. The row count includes a heading, and width is that of the
// widest row: rows of 3, 5 and 2 fields give 5. At a quoted field that never closes, the counts
// cover the rows before it and error is set.
ImportScan ScanImportText(const ImportText& text, const QString& path) {
    ImportScan scan;
    CsvReader reader(text.text);
    QStringList row;
    int line = 0;
    bool any = false;
    while (reader.next(row, line)) {
        if (!any)
            scan.firstRow = row;
        any = true;
        ++scan.rows;
        scan.width = std::max(scan.width, row.size());
    }
    if (!reader.error().isEmpty())
        scan.error = QCoreApplication::translate("CsvImport", "The file %1 cannot be imported. %2")
                         .arg(path, reader.error());
    else if (!any)
        scan.error =
            QCoreApplication::translate("CsvImport", "The file %1 holds no rows.").arg(path);
    return scan;
}

ImportColumns GuessImportColumns(ImportKind kind, const CsvTable& table) {
    // An empty table gives an empty first row here, which leaves each field without a column.
    return GuessImportColumns(kind, table.rows.value(0));
}

ImportColumns GuessImportColumns(ImportKind kind, const QStringList& first) {
    const QList<QStringList>& names = headingNames(kind);
    ImportColumns guess;
    guess.columns = QList<int>(names.size(), -1);
    for (int column = 0; column < first.size(); ++column) {
        const QString key = headingKey(first[column]);
        // Each column, from left to right, fills at most one field: the first free one that knows
        // its name. For people, "First Name, Last Name, Name" gives 0, 1, -1, -1; the third
        // heading also means the last name, but that field is taken, so the column is ignored. One
        // recognised heading is enough to make the row a heading.
        for (int field = 0; field < names.size(); ++field)
            if (guess.columns[field] < 0 && names[field].contains(key)) {
                guess.columns[field] = column;
                guess.headerRow = true;
                break;
            }
    }
    if (guess.headerRow)
        return guess;
    // For people, "Key Code, Department" names no field, yet both are known headings. The columns
    // then stay at -1; without this test the two words would be planned as a person's names.
    if (looksLikeHeadings(first)) {
        guess.unknownHeadings = true;
        return guess;
    }
    return ColumnsInOrder(kind, first.size());
}

// Assigns the fields from left to right: a people file of width 2 gives 0, 1, -1, -1. Columns
// beyond the last field are left out.
ImportColumns ColumnsInOrder(ImportKind kind, qsizetype width) {
    ImportColumns columns;
    for (int field = 0; field < headingNames(kind).size(); ++field)
        columns.columns.append(field < width ? field : -1);
    return columns;
}

// Each spelling shown comes out of headingKey as an entry of headingNames, as "Code clé" gives
// "codecle". A name added here needs its entry there, or the user is told of a heading that is not
// recognised.
QStringList KnownHeadingsText(ImportKind kind) {
    // Words of the files, not of the program: the same in every language.
    if (kind == ImportKind::People)
        return {"First Name (Given Name, Forename, Vorname, Prénom, Nombre, Voornaam)",
                "Last Name (Surname, Family Name, Nachname, Name, Nom, Apellidos, Achternaam)",
                "Comments (Notes, Remarks, Bemerkungen, Commentaires, Observaciones, "
                "Opmerkingen)",
                "E-mail Address (E-mail, Mail, E-Mail-Adresse, Courriel, Correo electrónico, "
                "E-mailadres)"};
    return {"Key Code (Key, Code, Schlüssel-Nr., Code clé, Código, Sleutelnummer)",
            "Opens (Door, Room, Function, Schließbereich, Öffnet, Porte, Puerta, Deur)"};
}

QList<ImportRow> PlanImport(Database& db, ImportKind kind, const CsvTable& table,
                            const ImportColumns& columns) {
    ImportPlanner planner(db, kind, columns);
    QList<ImportRow> rows;
    // One planner sees the rows in file order, since it compares each with those before it. The
    // same index gives a row and its line.
    for (qsizetype i = columns.headerRow ? 1 : 0; i < table.rows.size(); ++i)
        rows.append(planner.plan(table.rows[i], table.lines[i]));
    return rows;
}

// Joins the values into one string and keeps the end of each in ends_: "Ann", "Lee" and two empty
// texts give "AnnLee" with 3, 6, 6, 6. ends_ is not enlarged here, so where Q_ASSERT is compiled
// out, values beyond its size are dropped.
void ImportRow::setValues(const QStringList& values) {
    Q_ASSERT(values.size() <= qsizetype(ends_.size()));
    packed_.clear();
    count_ = qint32(std::min(values.size(), qsizetype(ends_.size())));
    qsizetype length = 0;
    for (qint32 i = 0; i < count_; ++i)
        length += values[i].size();
    packed_.reserve(length);
    for (qint32 i = 0; i < count_; ++i) {
        packed_ += values[i];
        ends_[size_t(i)] = qint32(packed_.size());
    }
}

// A field starts where the one before it ends: with ends 3 and 6, field 1 is the 3 characters from
// position 3. A number out of range gives an empty view. The view points into packed_, so it holds
// only until the row is changed or destroyed.
QStringView ImportRow::value(int field) const {
    if (field < 0 || field >= count_)
        return {};
    const qint32 start = field == 0 ? 0 : ends_[size_t(field - 1)];
    return QStringView(packed_).sliced(start, ends_[size_t(field)] - start);
}

QStringList ImportRow::values() const {
    QStringList values;
    for (int i = 0; i < count_; ++i)
        values.append(value(i).toString());
    return values;
}

std::optional<int> SeenKeys::find(QByteArrayView key) const {
    const auto it = lines_.constFind(key);
    return it == lines_.cend() ? std::nullopt : std::optional<int>(*it);
}

void SeenKeys::insert(QByteArrayView key, int line) {
    // A known key keeps its first line, so later duplicates point to the row that came first.
    if (lines_.contains(key))
        return;
    // Keys are packed one after another into blocks. When one does not fit, a new block starts and
    // the rest of the old one stays unused; a key longer than kBlock gets a block of its own
    // length.
    if (used_ + key.size() > blockSize_) {
        blockSize_ = std::max(kBlock, key.size());
        blocks_.push_back(std::make_unique<char[]>(size_t(blockSize_)));
        used_ = 0;
    }
    char* kept = blocks_.back().get() + used_;
    std::copy(key.begin(), key.end(), kept);
    used_ += key.size();
    // The table holds views, so they must point to the kept bytes and not to the caller's key,
    // which may be a temporary. Growing blocks_ moves the pointers, while the bytes stay where
    // they are.
    lines_.insert(QByteArrayView(kept, key.size()), line);
}

ImportPlanner::ImportPlanner(Database& db, ImportKind kind, ImportColumns columns)
    : kind_(kind), columns_(std::move(columns)) {
    if (kind_ == ImportKind::People) {
        auto people = db.openCursor("SELECT FirstName, LastName FROM People");
        // Last name first, as planPerson builds its keys, although the SELECT has them the other
        // way round.
        while (people->next())
            names_.insert(pairKey(people->text(1), people->text(0)), 0);
        return;
    }
    auto stored = db.openCursor("SELECT KeyID FROM Keys");
    while (stored->next())
        keys_.insert(CaseBlindKey(stored->text(0)).toUtf8(), 0);
    auto opens = db.openCursor("SELECT KeyID, FunctDesc FROM Functions");
    while (opens->next())
        functions_.insert(pairKey(opens->text(0), opens->text(1)), 0);
}

ImportRow ImportPlanner::plan(const QStringList& fields, int line) {
    ImportRow row;
    row.line = line;
    const QStringList values = valuesOf(fields, columns_, kind_);
    if (kind_ == ImportKind::People)
        planPerson(row, values);
    else
        planKey(row, values);
    // planPerson and planKey set a status only for bad and duplicate rows; a new row keeps the one
    // ImportRow starts with. Bad rows get their values too, but do not start out chosen.
    row.setValues(values);
    row.chosen = row.status == RowStatus::New;
    return row;
}

// Namesakes in the register or earlier in the file are duplicates.
void ImportPlanner::planPerson(ImportRow& row, const QStringList& values) {
    row.reason = personProblem(values);
    if (!row.reason.isEmpty()) {
        row.status = RowStatus::Bad;
        return;
    }
    const QByteArray key = pairKey(values[1], values[0]);
    if (const std::optional<int> seen = names_.find(key)) {
        row.status = RowStatus::Duplicate;
        row.reason = duplicateReason(*seen);
    } else {
        names_.insert(key, row.line);
    }
}

// A row is a duplicate when it adds nothing: the key without a function when
// the key is known, or a function the key has already.
void ImportPlanner::planKey(ImportRow& row, const QStringList& values) {
    row.reason = keyProblem(values);
    if (!row.reason.isEmpty()) {
        row.status = RowStatus::Bad;
        return;
    }
    const QByteArray code = CaseBlindKey(values[0]).toUtf8();
    const QByteArray function = pairKey(values[0], values[1]);
    const std::optional<int> keySeen = keys_.find(code);
    const std::optional<int> functionSeen = functions_.find(function);
    if (keySeen && values[1].isEmpty()) {
        row.status = RowStatus::Duplicate;
        row.reason = duplicateReason(*keySeen);
    } else if (functionSeen) {
        row.status = RowStatus::Duplicate;
        row.reason = duplicateReason(*functionSeen);
    }
    if (row.status != RowStatus::New)
        return;
    // For a known key with a new function this changes nothing, and the key keeps its earlier
    // line. An empty function is not entered, as the bare key is found through keys_.
    keys_.insert(code, row.line);
    if (!values[1].isEmpty())
        functions_.insert(function, row.line);
}

// Two people may share a name, so a duplicate person can still be taken; a duplicate key row would
// add nothing. Bad rows are out for both kinds.
bool RowCanBeChosen(ImportKind kind, const ImportRow& row) {
    return row.status == RowStatus::New ||
           (kind == ImportKind::People && row.status == RowStatus::Duplicate);
}

QString ImportResultText(ImportKind kind, const ImportResult& result) {
    const auto text = [](const char* sentence) {
        return QCoreApplication::translate("CsvImport", sentence);
    };
    const int n = result.records;
    if (kind == ImportKind::People)
        return (n == 1 ? text("1 person was added.") : text("%1 people were added.").arg(n));
    // n can be 0 when the functions went to keys already stored: 0 and 3 give "0 keys and 3
    // functions were added."
    const int f = result.functions;
    if (n == 1)
        return (f == 1 ? text("1 key and 1 function were added.")
                       : text("1 key and %1 functions were added.").arg(f));
    return (f == 1 ? text("%1 keys and 1 function were added.")
                   : text("%1 keys and %2 functions were added."))
        .arg(n)
        .arg(f);
}

// Ids are counted up from firstId_ in memory, and finish claims them all at once. Members are
// initialised in the order of their declaration, so counter_ must be declared before firstId_, and
// firstId_ before nextId_. Keys take no number, as their code is their id; their functions do.
ImportWriter::ImportWriter(Database& db, ImportKind kind)
    : db_(db),
      kind_(kind),
      counter_(kind == ImportKind::People ? "NextPeopleID" : "NextFunctID"),
      firstId_(db.holdNextId(counter_)),
      nextId_(firstId_),
      insert_(db.prepareWrite(
          kind == ImportKind::People
              ? "INSERT INTO People (PeopleID, FirstName, LastName, Comments) VALUES (?, ?, ?, ?)"
              : "INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (?, ?, ?)")) {
    if (kind == ImportKind::People) {
        db.keepExtraTable("Contacts");
        insertAddress_ = db.prepareWrite("INSERT INTO Contacts (PeopleID, Email) VALUES (?, ?)");
    }
}

ImportWriter::~ImportWriter() = default;

// Returns whether the row was taken. That can be true with nothing counted, for a key stored since
// the plan and without a function. The second test keeps out a bad row even if it is marked as
// chosen.
bool ImportWriter::add(const ImportRow& row) {
    if (!row.chosen || !RowCanBeChosen(kind_, row))
        return false;
    if (kind_ == ImportKind::Keys) {
        addKey(row.value(0).toString(), row.value(1).toString());
        return true;
    }
    const qint64 id = nextId_++;
    insert_->run({id, StoredText(row.value(0).toString()), StoredText(row.value(1).toString()),
                  StoredText(row.value(2).toString(), true)});
    if (const QStringView address = row.value(3); !address.isEmpty())
        insertAddress_->run({id, address.toString()});
    ++result_.records;
    return true;
}

// Another copy may have added the key since the plan: its functions go to the
// key as it is stored.
void ImportWriter::addKey(const QString& code, const QString& function) {
    // A new key with two functions arrives as two rows: the first inserts the key, the second
    // finds it, which counts 1 key and 2 functions.
    QString key = StoredKeyCode(db_, code);
    if (key.isEmpty()) {
        key = code;
        InsertKey(db_, key);
        ++result_.records;
    }
    if (!function.isEmpty()) {
        insert_->run({nextId_++, key, CutToCharacters(function, kFunctionLength)});
        ++result_.functions;
    }
}

ImportResult ImportWriter::finish() {
    // Three people numbered from 41 leave nextId_ at 44, so 3 ids are taken and the counter has to
    // answer 41. Another answer means the counter no longer stands where the numbering began, so
    // the ids written may not be free. With nothing numbered the counter is left alone.
    if (nextId_ > firstId_ && db_.takeNextIds(counter_, nextId_ - firstId_) != firstId_)
        throw DbError(DbErr::DataChanged,
                      QString("The counter %1 moved during the import.").arg(counter_));
    // A second finish then claims only the ids used after the first, while result_ goes on
    // counting from the start.
    firstId_ = nextId_;
    return result_;
}

// The rows are already written when finish finds the counter moved and throws, so this has to run
// in a transaction, as RunImport does, for them to be undone.
ImportResult AddImportRows(Database& db, ImportKind kind, const QList<ImportRow>& rows) {
    ImportWriter writer(db, kind);
    for (const ImportRow& row : rows)
        writer.add(row);
    return writer.finish();
}

std::optional<ImportResult> RunImport(RegisterSession& session, ImportKind kind,
                                      const QList<ImportRow>& rows) {
    // Each call of the lambda makes a new ImportWriter, so a repeated attempt starts with fresh
    // ids and counts. An import that added nothing still returns a filled optional.
    return session.RetriedTransaction(std::optional<ImportResult>(), [&](Database& db) {
        return std::optional<ImportResult>(AddImportRows(db, kind, rows));
    });
}

}  // namespace bw

/*
 * Takes staff and key lists through the whole import path: bytes are decoded to text, text is
 * split into CSV rows, headings are matched to fields, rows are planned as new, duplicate or bad,
 * and the chosen ones are written to a register. The data-driven tests call one or two of these
 * steps directly; others drive the main window and its import dialog, or plan and run an import
 * without a window. In the window tests, answers and a callback for the next modal dialog are
 * queued first, because triggering the menu action runs those dialogs before it returns. The last
 * test closes the circle by exporting a register and importing the files into an empty one. Each
 * test builds the fixtures it needs itself, so none relies on what another left behind.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <random>

#include "Csv.h"
#include "CsvExport.h"
#include "CsvImport.h"
#include "MainWindow.h"
#include "PersonBrowser.h"
#include "ScriptedDialogs.h"
#include "TextCodec.h"
#include "WindowDriver.h"

using bw::test::MainWindowFixture;
using bw::test::WindowRegisterFixture;

namespace {

// A failed open ends this helper and marks the test failed, but the calling test runs on.
// WriteOnly empties a file that exists, which lets a test write a second version to the same path;
// the bytes are flushed when the QFile goes out of scope on return.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Each row as its fields joined with "|", after its line number.
QStringList rowsOf(const bw::CsvTable& table) {
    QStringList rows;
    for (qsizetype i = 0; i < table.rows.size(); ++i)
        rows << QString::number(table.lines[i]) + ":" + table.rows[i].join('|');
    return rows;
}

// Shows the import list as text, with a prefix of four characters: "[x] " checked, "[ ] "
// unchecked, blanks for a row that has no check box. It reads the model, not the view, so rows
// scrolled out of sight are included.
QStringList checkStates(QDialog& dialog) {
    QStringList states;
    const QAbstractItemModel* rows = dialog.findChild<QListView*>("lstRows")->model();
    for (int i = 0; i < rows->rowCount(); ++i) {
        const QModelIndex row = rows->index(i, 0);
        // Tested before the check state, so that a bad row, which cannot be chosen, is told apart
        // from one that is merely unchecked.
        const bool checkable = rows->flags(row) & Qt::ItemIsUserCheckable;
        states << (checkable ? (row.data(Qt::CheckStateRole) == Qt::Checked ? "[x] " : "[ ] ")
                             : "    ") +
                      row.data().toString();
    }
    return states;
}

}  // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is not a test
// itself: it fills the table from which the slot of the same name is run once per row.
class TestTransfer : public QObject {
    Q_OBJECT
  private slots:
    void readsWhatSpreadsheetsWrite_data();
    void readsWhatSpreadsheetsWrite();
    void unclosedQuoteNamesItsLine();
    void decodesWhatOtherProgramsWrite_data();
    void decodesWhatOtherProgramsWrite();
    void refusesWhatIsNotTextInOneEncoding_data();
    void refusesWhatIsNotTextInOneEncoding();
    void invisibleCharactersAreDroppedAndIgnoredInDuplicates();
    void headingsInFiveLanguagesChooseTheColumns_data();
    void headingsInFiveLanguagesChooseTheColumns();
    void aRowOfHeadingsItDoesNotKnowIsAsked();
    void writtenFieldsReadBackUnchanged();
    void importPeopleShowsDuplicatesAndBadRows();
    void importKeepsTheOpenWindowsRight();
    void importKeysAddsWhatTheyOpen();
    void duplicatesAreFoundFarApartInALargeFile();
    void largeFileIsListedWhileItIsWorkedThrough();
    void exportedRegisterImportsIntoAnEmptyOne();
};

void TestTransfer::readsWhatSpreadsheetsWrite_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("comma, CR LF") << "a,b\r\nc,d\r\n" << QStringList{"1:a|b", "2:c|d"};
    // The separator is the one that occurs more: two semicolons against one comma in the first
    // line, so "b,c" stays one field.
    QTest::newRow("semicolon, LF") << "a;b,c;d\ne;f" << QStringList{"1:a|b,c|d", "2:e|f"};
    // Two tabs outweigh one semicolon, and a carriage return alone ends a row.
    QTest::newRow("tab, CR") << "a\tb;c\td\re\tf" << QStringList{"1:a|b;c|d", "2:e|f"};
    // A doubled quote inside a quoted field stands for one quote, and the final pair of quotes is
    // an empty third field, hence the "|" at the end.
    QTest::newRow("quotes") << "\"a,1\",\"say \"\"hi\"\"\",\"\"\n"
                            << QStringList{"1:a,1|say \"hi\"|"};
    QTest::newRow("line break in a field, line numbers after it")
        << "\"one\r\ntwo\",x\r\n\r\nlast,y" << QStringList{"1:one\ntwo|x", "4:last|y"};
    // A plain count would find two semicolons and one comma and split the line wrongly. Leaving
    // out what is quoted, the comma wins.
    QTest::newRow("separator counted outside quotes only")
        << "\"a;b;c\",d\ne,f" << QStringList{"1:a;b;c|d", "2:e|f"};
    // A quote opens a quoted field only at the field's start. Here it follows the 5, so it is
    // ordinary text and the comma after it still separates.
    QTest::newRow("stray quote inside a field stays")
        << "5\" pipe,x" << QStringList{"1:5\" pipe|x"};
    // Two commas make three empty fields. Such a line is a row, unlike a blank line, which is
    // skipped.
    QTest::newRow("empty fields kept") << ",,\n" << QStringList{"1:||"};
}

void TestTransfer::readsWhatSpreadsheetsWrite() {
    QFETCH(QString, text);
    QFETCH(QStringList, rows);
    const bw::CsvTable table = bw::ReadCsv(text);
    QVERIFY(table.error.isEmpty());
    QCOMPARE(rowsOf(table), rows);
}

void TestTransfer::unclosedQuoteNamesItsLine() {
    const bw::CsvTable table = bw::ReadCsv("a,b\nc,\"d\ne,f\n");
    QCOMPARE(table.error, "Line 2 opens a quoted field that is never closed.");
    QVERIFY(table.rows.isEmpty());
}

void TestTransfer::decodesWhatOtherProgramsWrite_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("encoding");
    // The two characters beyond ASCII tell the encodings apart: ë is one byte in Windows-1252 and
    // two in UTF-8, while € is the byte 0x80 in Windows-1252, a control character in Latin-1.
    const QString text = QString::fromUtf8("Zoë,€5");
    QTest::newRow("UTF-8") << text.toUtf8() << text << "UTF-8";
    // The expected text has no mark in front: left in, it would become part of the first heading
    // or name.
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + text.toUtf8() << text << "UTF-8";
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    // Both byte orders are built by hand, so the result does not depend on the machine's own
    // order. For €, U+20AC, the little-endian pair is AC 20 and the big-endian one 20 AC.
    for (const QChar c : text) {
        le += char(c.unicode() & 0xFF);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xFF);
    }
    QTest::newRow("UTF-16 LE") << le << text << "UTF-16";
    QTest::newRow("UTF-16 BE") << be << text << "UTF-16";
    // As some HR systems write it: known by the zero byte of each pair.
    QTest::newRow("UTF-16 LE without a mark") << le.mid(2) << text << "UTF-16";
    // Dropping the first two bytes removes the mark. Five of the six pairs then hold a zero byte,
    // but € has none, so the guess must stand a pair without one.
    QTest::newRow("UTF-16 BE without a mark") << be.mid(2) << text << "UTF-16";
    // The literal is split before the 5 because a hex escape takes in every hex digit that
    // follows: "\x805" would be one escape, not the byte 0x80 and a 5.
    QTest::newRow("Windows-1252") << QByteArray(
                                         "Zo\xEB,\x80"
                                         "5")
                                  << text << "Windows-1252";
}

void TestTransfer::decodesWhatOtherProgramsWrite() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, encoding);
    const bw::DecodedText decoded = bw::DecodeTextFile(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding, encoding);
}

void TestTransfer::refusesWhatIsNotTextInOneEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("problem");
    QByteArray noise(200 * 1024, '\0');
    // The fixed seed gives the same noise in every run, so a failure can be repeated.
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = char(random());
    const QString notText = "It is not a text file";
    QTest::newRow("random bytes") << noise << notText;
    // Eight of the thirteen bytes are control characters other than line breaks. They are valid
    // UTF-8 as bytes, so the refusal has to come from what they are, not from a decoding error.
    QTest::newRow("mostly control characters")
        << QByteArray("\x01\x02\x03,\x04\x05\x06\n\x07\x08,a\n") << notText;
    // "José" in UTF-8 beside "Müller" in Windows-1252: two encodings at once.
    QTest::newRow("UTF-8 with a Windows-1252 byte")
        << QByteArray("First,Last\nJos\xC3\xA9,Smith\nAnn,M\xFCller\n")
        << "Line 3 holds the byte 0xFC, which is not UTF-8, though the rest of the file is: the "
           "file mixes two encodings.";
    // The mark settles the encoding, so Windows-1252 is not tried as a fallback, although 0xFC is
    // ü there; the message blames the mark rather than a mix. The literal is split because the F
    // of "First" would be read as part of the hex escape.
    QTest::newRow("marked UTF-8 that is not")
        << QByteArray(
               "\xEF\xBB\xBF"
               "First,Last\nAnn,M\xFCller\n")
        << "Line 2 holds the byte 0xFC, which is not UTF-8, though the file says it is UTF-8.";
    // 0x81 cannot start a character in UTF-8 and has no character assigned in Windows-1252, so
    // both readings fail.
    QTest::newRow("a byte no encoding defines")
        << QByteArray("First,Last\nAnn,Ab\x81le\n")
        << "Line 2 holds the byte 0x81, which is neither UTF-8 nor Windows-1252";
}

void TestTransfer::refusesWhatIsNotTextInOneEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, problem);
    // The table gives the start of each message, and what may follow it is not compared. The same
    // start is looked for again below, after the file's name.
    QVERIFY2(bw::DecodeTextFile(bytes).problem.startsWith(problem),
             qPrintable(bw::DecodeTextFile(bytes).problem));
    // The import refuses the file whole, naming it.
    WindowRegisterFixture reg;
    const QString path = reg.dir() + "staff.csv";
    writeFile(path, bytes);
    const bw::ImportFile file = bw::ReadImportFile(path);
    QVERIFY2(file.error.startsWith("The file " + path + " cannot be imported. " + problem),
             qPrintable(file.error));
}

void TestTransfer::invisibleCharactersAreDroppedAndIgnoredInDuplicates() {
    WindowRegisterFixture reg;
    reg.addPerson("Brown", "Bert");
    reg.addKey("A-1", {"Gate"});
    // The session gets a Database of its own on the same register. Plans below are made through
    // reg.db() and imports are written through the session, so each must see what the other has
    // committed.
    reg.session.adoptRegister(bw::Database::open(reg.path()));
    // Plans the text, runs the plan at once and returns it as one string per row: the fields
    // joined with "|", then the status as a number, 0 new, 1 duplicate, 2 bad. A failed import
    // adds "not imported", so an exact match of the list also proves that the import ran.
    const auto import = [&](bw::ImportKind kind, const QString& csv) {
        const bw::CsvTable table = bw::ReadCsv(csv);
        const QList<bw::ImportRow> rows =
            bw::PlanImport(reg.db(), kind, table, bw::GuessImportColumns(kind, table));
        QStringList plan;
        for (const bw::ImportRow& row : rows)
            plan << QString("%1 %2").arg(row.values().join('|')).arg(int(row.status));
        if (!bw::RunImport(reg.session, kind, rows))
            plan << "not imported";
        return plan;
    };
    // Names lose the invisible characters, so the marked Bert equals the Bert Brown already there
    // and gets status 1, while Carl Cole is new. A comment is free text and keeps its zero-width
    // space.
    QCOMPARE(import(bw::ImportKind::People,
                    QString::fromUtf8("First Name,Last Name,Comments\n"
                                      "\uFEFFBert,Brown,\n"
                                      "Ca\u200Brl,\u202ECole\u202C,as \u200Bsent\n")),
             QStringList({"Bert|Brown|| 1", QString::fromUtf8("Carl|Cole|as \u200Bsent| 0")}));
    QCOMPARE(reg.joined("SELECT FirstName || ' ' || LastName FROM People ORDER BY PeopleID", ", "),
             "Bert Brown, Carl Cole");
    // A key code with a zero-width space is the key the register has.
    QCOMPARE(import(bw::ImportKind::Keys, QString::fromUtf8("Key,Opens\n\u200Ba-1,Store\n")),
             QStringList({"a-1|Store 0"}));
    // The row for "a-1" is new because of what it opens, not because of its code: "Store" is added
    // to the existing key, which keeps its spelling "A-1".
    QCOMPARE(reg.joined("SELECT KeyID || ':' || FunctDesc FROM Functions ORDER BY FunctID", ", "),
             "A-1:Gate, A-1:Store");
    // No second key was made that looks the same on screen but differs by an invisible character.
    QCOMPARE(reg.scalar("SELECT count(*) FROM Keys").toInt(), 1);
}

void TestTransfer::headingsInFiveLanguagesChooseTheColumns_data() {
    QTest::addColumn<bool>("people");
    QTest::addColumn<QString>("csv");
    QTest::addColumn<QString>("planned");  // the first data row's fields
    // The surname comes first here, while the planned fields run first name, last name, comments,
    // e-mail. A test row therefore passes only if the headings, not the positions, decide.
    const QString peopleRow = "Able;Ann;x\n";
    const QString keyRow = "A-1;Gate\n";
    QTest::newRow("German") << true << "Nachname;Vorname;Bemerkungen\n" + peopleRow
                            << "Ann|Able|x|";
    // "Name" alone could mean either name; beside "Vorname" it is taken as the last name. The
    // third value has no heading and is left out.
    QTest::newRow("German, Name") << true << "Name;Vorname\n" + peopleRow << "Ann|Able||";
    QTest::newRow("French") << true << QString::fromUtf8("Nom;Prénom;Remarques\n") + peopleRow
                            << "Ann|Able|x|";
    // Spaces around a heading, letter case and a missing accent make no difference to the match.
    QTest::newRow("French, no accent, odd case")
        << true << " NOM DE FAMILLE ; prenom \n" + peopleRow << "Ann|Able||";
    QTest::newRow("Spanish") << true << "Apellidos;Nombre;Observaciones\n" + peopleRow
                             << "Ann|Able|x|";
    QTest::newRow("Dutch") << true << "Achternaam;Voornaam;Opmerkingen\n" + peopleRow
                           << "Ann|Able|x|";
    // The third column is e-mail, so x lands in the fourth field and the comments stay empty.
    QTest::newRow("English variants")
        << true << "Surname;Forename;E-mail\n" + peopleRow << "Ann|Able||x";
    QTest::newRow("English, family and given")
        << true << "Family_Name;Given Name;Notes\n" + peopleRow << "Ann|Able|x|";
    QTest::newRow("French, courriel")
        << true << QString::fromUtf8("Nom;Prénom;Courriel\nAble;Ann;ann@example.org\n")
        << "Ann|Able||ann@example.org";
    QTest::newRow("German keys") << false
                                 << QString::fromUtf8("Schlüssel-Nr.;Schließbereich\n") + keyRow
                                 << "A-1|Gate";
    QTest::newRow("German keys, spelt out")
        << false << "Schluessel-Nummer;Tuer\n" + keyRow << "A-1|Gate";
    QTest::newRow("French keys") << false << QString::fromUtf8("Code clé;Porte\n") + keyRow
                                 << "A-1|Gate";
    QTest::newRow("Spanish keys") << false << QString::fromUtf8("Código;Puerta\n") + keyRow
                                  << "A-1|Gate";
    QTest::newRow("Dutch keys") << false << "Sleutelnummer;Deur\n" + keyRow << "A-1|Gate";
    // With the columns the other way round, the key code must still come first in the plan.
    QTest::newRow("keys, opens first") << false << "Room;Key\nGate;A-1\n"
                                       << "A-1|Gate";
}

void TestTransfer::headingsInFiveLanguagesChooseTheColumns() {
    QFETCH(bool, people);
    QFETCH(QString, csv);
    QFETCH(QString, planned);
    const bw::ImportKind kind = people ? bw::ImportKind::People : bw::ImportKind::Keys;
    WindowRegisterFixture reg;
    const bw::CsvTable table = bw::ReadCsv(csv);
    const bw::ImportColumns columns = bw::GuessImportColumns(kind, table);
    // Checked before planning: without a header row the headings would be planned as a person or
    // key, giving two rows instead of one.
    QVERIFY(columns.headerRow);
    const QList<bw::ImportRow> rows = bw::PlanImport(reg.db(), kind, table, columns);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].values().join('|'), planned);
}

void TestTransfer::aRowOfHeadingsItDoesNotKnowIsAsked() {
    // Headings of a key list, or of columns the import has no field for.
    for (const char* first : {"Schl\xC3\xBCssel;T\xC3\xBCr", "Abteilung;Telefon;Raum"}) {
        const QStringList row = QString::fromUtf8(first).split(';');
        // This form takes the first row's fields alone, without a whole table.
        const bw::ImportColumns guess = bw::GuessImportColumns(bw::ImportKind::People, row);
        // The two flags differ: headerRow means headings were recognised, unknownHeadings that the
        // row looks like headings but none is known. The second leaves the choice to the user, so
        // no column is guessed: -1 stands for none in each of the four fields.
        QVERIFY(guess.unknownHeadings && !guess.headerRow);
        QCOMPARE(guess.columns, QList<int>({-1, -1, -1, -1}));
    }
    // Names are data, and so is a heading-like word beside one.
    for (const char* first : {"Brown;Bea", "Brown;Door", "Key;A very long sentence of comments"})
        QVERIFY(!bw::GuessImportColumns(bw::ImportKind::People, QString(first).split(';'))
                     .unknownHeadings);

    MainWindowFixture m;
    m.start();
    const QString file = m.reg.dir() + "staff.csv";
    // The bytes are Windows-1252, where 0xFC is ü, so the question below also shows that the
    // headings were decoded before being quoted to the user.
    writeFile(file, "Schl\xFCssel;T\xFCr\r\nBrown;Bea\r\n");
    for (const bw::MsgResult answer : {bw::MsgResult::Yes, bw::MsgResult::No}) {
        // Queued in the order they are asked for: first the file's name, then the answer about the
        // first row. Both must be in place before the action is triggered.
        m.reg.dialogs.answerText(file);
        m.reg.dialogs.answer(answer);
        bool headings = false;
        QStringList boxes;
        // Capturing by reference works because the dialog opens and closes within trigger(), while
        // the variables still exist. Cancel keeps the register empty for the second pass.
        m.reg.dialogs.onModal([&](QDialog& dialog) {
            headings = dialog.findChild<QCheckBox*>("chkHeaderRow")->isChecked();
            for (const char* name : {"cboFirstName", "cboLastName"})
                boxes << dialog.findChild<QComboBox*>(name)->currentText();
            bw::test::click(&dialog, "cmdCancel");
        });
        m.window->findChild<QAction*>("mnuImportPeople")->trigger();
        QCOMPARE(m.reg.dialogs.messageTexts().last(),
                 QString::fromUtf8("The first row of the file looks like column names "
                                   "(Schlüssel; Tür), but Brasswick does not know them.\n\nIs "
                                   "the first row column names? Yes leaves it out, and you "
                                   "choose the column for each field below."));
        QCOMPARE(headings, answer == bw::MsgResult::Yes);
        // After Yes the first row is left out and no column is chosen, as the headings told
        // nothing. After No it is data: the columns are taken in order, and its values serve as
        // the samples shown in the boxes.
        QCOMPARE(boxes, answer == bw::MsgResult::Yes
                            ? QStringList({"(none)", "(none)"})
                            : QStringList({QString::fromUtf8("Column 1 (such as Schlüssel)"),
                                           QString::fromUtf8("Column 2 (such as Tür)")}));
    }
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 0);
}

void TestTransfer::writtenFieldsReadBackUnchanged() {
    // Besides separators, quotes and line breaks, these are the cases where a spreadsheet may read
    // text as a formula: a leading =, - or @. "-5" starts like one but is a plain number. The
    // empty and the padded field show that nothing is trimmed.
    const QStringList fields{"plain", "a,b",   "say \"hi\"", "two\nlines", "=1+1",
                             "-5",    "@home", "",           " padded "};
    QList<QStringList> rows{fields};
    QList<QStringList> safe;
    QStringList guarded;
    for (const QString& field : fields)
        guarded << bw::SpreadsheetSafe(field);
    const QByteArray bytes = bw::WriteCsv({guarded});
    // The mark at the start tells spreadsheet programs that the file is UTF-8; without it, some
    // read it in the local code page.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    // A formula is never a cell's first character; a plain number still is.
    QVERIFY(bytes.contains(",'=1+1,-5,'@home,"));
    // Decoding comes first because it removes the mark, which would otherwise stick to "plain" and
    // fail the comparison.
    const bw::CsvTable table = bw::ReadCsv(bw::DecodeTextFile(bytes).text);
    QCOMPARE(table.rows.size(), 1);
    QStringList back;
    // Undoes the guard field by field: "'=1+1" becomes "=1+1" again, and "-5", which was never
    // guarded, passes through unchanged.
    for (const QString& field : table.rows[0])
        back << bw::FromSpreadsheetSafe(field);
    QCOMPARE(back, fields);
}

void TestTransfer::importPeopleShowsDuplicatesAndBadRows() {
    MainWindowFixture m;
    // Ann Able is there to be matched by "ann;ABLE" in the file. Zed Zane sorts after all the
    // imported names, which shows later that the window orders people by name and not by number.
    m.reg.addPerson("Able", "Ann");
    m.reg.addPerson("Zane", "Zed");
    m.start();
    const auto counterChanges = [&] {
        return m.reg.scalar("SELECT count(*) FROM History WHERE Subject = 'counter'").toInt();
    };
    // Taken after the start, so that counter changes made while setting up are not charged to the
    // import.
    const int countersBefore = counterChanges();
    const QString file = m.reg.dir() + "staff.csv";
    // An HR export on a Windows desk: semicolons, Windows-1252, its own order.
    writeFile(file, QByteArray("Department;Surname;Given name;Notes\r\n"
                               "Works;Brown;Bea;\"Night shift;\r\nkeys at gate\"\r\n"
                               "Works;ABLE;ann;\r\n"
                               "Office;;;no name\r\n"
                               "Office;Cr\xE8me;Cl\xE9o;\r\n"
                               "Works;brown;BEA;\r\n"
                               "Works;") +
                        QByteArray(41, 'x') + ";Long;\r\n");
    m.reg.dialogs.answerText(file);
    QStringList shown;
    QStringList boxes;
    QString summary;
    // Runs while the import dialog is open. The list and summary are copied before the row is
    // checked and Import clicked, so the comparisons further down see the dialog's first proposal.
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        shown = checkStates(dialog);
        summary = dialog.findChild<QLabel*>("lblSummary")->text();
        for (const char* name : {"cboFirstName", "cboLastName", "cboComments"})
            boxes << dialog.findChild<QComboBox*>(name)->currentText();
        QVERIFY(dialog.findChild<QCheckBox*>("chkHeaderRow")->isChecked());
        // Every control the keyboard reaches is named for screen readers.
        for (QWidget* control : dialog.findChildren<QWidget*>())
            if ((control->focusPolicy() & Qt::TabFocus) && !control->inherits("QAbstractButton"))
                QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(control->objectName()));
        // The user keeps the namesake of Ann Able: a different person.
        auto* list = dialog.findChild<QListView*>("lstRows");
        list->setFocus();
        list->setCurrentIndex(list->model()->index(1, 0));
        QTest::keyClick(list, Qt::Key_Space);
        bw::test::click(&dialog, "cmdImport");
    });
    m.window->findChild<QAction*>("mnuImportPeople")->trigger();
    QCOMPARE(boxes, QStringList({"Column 3: Given name", "Column 2: Surname", "Column 4: Notes"}));
    QCOMPARE(shown, QStringList({
                        "[x] Line 2: Bea Brown",
                        "[ ] Line 4: ann ABLE (duplicate: Already in the register.)",
                        "    Line 5: (empty) (not imported: No first or last name.)",
                        QString::fromUtf8("[x] Line 6: Cléo Crème"),
                        "[ ] Line 7: BEA brown (duplicate: The same as line 2.)",
                        "    Line 8: Long " + QString(41, 'x') +
                            " (not imported: The last name is longer than 40 characters.)",
                    }));
    QCOMPARE(summary, "2 new, 2 duplicate, 2 bad.");
    // Two new rows plus the duplicate that was checked by hand make three.
    QCOMPARE(m.reg.dialogs.messageTexts(), QStringList{"3 people were added."});
    QCOMPARE(m.reg.joined("SELECT PeopleID || ' ' || FirstName || ' ' || LastName FROM People "
                          "ORDER BY PeopleID",
                          ", "),
             QString::fromUtf8("1 Ann Able, 2 Zed Zane, 3 Bea Brown, 4 ann ABLE, 5 Cléo Crème"));
    // The reader turns a quoted line break into LF, but the comment is stored with CR LF, so the
    // import must convert it back.
    QCOMPARE(m.reg.scalar("SELECT Comments FROM People WHERE PeopleID = 3").toString(),
             "Night shift;\r\nkeys at gate");
    QCOMPARE(m.reg.scalar("SELECT NextPeopleID FROM Settings").toInt(), 6);
    // The history has each person, and the counter moved once for them all.
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM History WHERE Subject = 'person' AND PeopleID > 2")
                 .toInt(),
             3);
    QCOMPARE(counterChanges(), countersBefore + 1);
    // The main window has the new people at once.
    m.click("cmdLast");
    // By last name the order is Able, ABLE, Brown, Crème, Zane, so the newly added Crème comes
    // just before the last record.
    QCOMPARE(m.text("txtLastName"), "Zane");
    m.click("cmdPrevious");
    QCOMPARE(m.text("txtLastName"), QString::fromUtf8("Crème"));

    // A file that cannot be read as CSV is refused whole.
    writeFile(file, "Surname,Given name\nBrown,\"Bea\n");
    m.reg.dialogs.answerText(file);
    m.window->findChild<QAction*>("mnuImportPeople")->trigger();
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "The file " + file +
                 " cannot be imported. Line 2 opens a quoted field that is never closed.");
    // Still the two people from the start and the three imported: the refused file added nobody,
    // not even from the part before the open quote.
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 5);
}

void TestTransfer::importKeepsTheOpenWindowsRight() {
    MainWindowFixture m;
    m.start();
    // With nobody in the register there is no record to edit. The import has to bring the field to
    // life without a restart.
    QVERIFY(!m.enabled("txtLastName"));
    const QString file = m.reg.dir() + "staff.csv";
    writeFile(file, "First Name,Last Name\nBea,Brown\nAnn,Able\n");
    m.reg.dialogs.answerText(file);
    m.reg.dialogs.onModal([](QDialog& dialog) { bw::test::click(&dialog, "cmdImport"); });
    m.window->findChild<QAction*>("mnuImportPeople")->trigger();
    // The progress notice is shown once while the rows are written, and must be gone again when
    // the result is reported.
    QCOMPARE(m.reg.dialogs.progressTexts, QStringList{"Importing the rows checked..."});
    QVERIFY(!m.reg.dialogs.progressShown);
    QCOMPARE(m.reg.dialogs.messageTexts(), QStringList{"2 people were added."});
    QVERIFY(m.enabled("txtLastName"));
    // The window moves to the first person by name, although Brown came first in the file.
    QCOMPARE(m.text("txtLastName"), "Able");
    m.click("cmdNext");
    QCOMPARE(m.text("txtLastName"), "Brown");

    // Keys wait until Maintain Keys is closed, which lists the keys it opened on.
    m.window->findChild<QAction*>("mnuMaintKeys")->trigger();
    // Maintain Keys is still open at this point. No file name is queued, as the refusal is
    // expected before a file is asked for.
    m.window->findChild<QAction*>("mnuImportKeys")->trigger();
    QCOMPARE(m.reg.dialogs.messageTexts().last(), "Close Maintain Keys before importing keys.");
}

void TestTransfer::duplicatesAreFoundFarApartInALargeFile() {
    WindowRegisterFixture reg;
    reg.addPerson("Able", "Ann");
    // Enough names to fill several of the planner's blocks of keys, planned
    // one row at a time as the command line does: a name repeated a hundred
    // thousand lines on, in another letter case, is still a duplicate.
    const QString longName = QString("Q").repeated(30);
    // No header row, and columns 0, 1 and 2 for first name, last name and comments. The planner
    // remembers the rows it has been given, so one object must see all the lines in order for a
    // repeat to be found.
    bw::ImportPlanner planner(reg.db(), bw::ImportKind::People, {false, {0, 1, 2}});
    QStringList notNew;
    for (int line = 1; line <= 120000; ++line) {
        QStringList fields{"Fay", QString("%1%2").arg(longName).arg(line), ""};
        if (line == 100000)
            fields = {"FAY", QString("%1%2").arg(longName.toLower()).arg(7), ""};
        else if (line == 110000)
            fields = {"ann", "ABLE", ""};
        const bw::ImportRow row = planner.plan(fields, line);
        // A new row must also be chosen by default, so the list would catch a row with the right
        // status that was left unchecked.
        if (row.status != bw::RowStatus::New || !row.chosen)
            notNew << QString("%1 %2").arg(line).arg(row.reason);
    }
    QCOMPARE(notNew,
             QStringList({"100000 The same as line 7.", "110000 Already in the register."}));
}

void TestTransfer::largeFileIsListedWhileItIsWorkedThrough() {
    MainWindowFixture m;
    m.reg.addPerson("Able", "Ann");
    m.start();
    const QString file = m.reg.dir() + "many.csv";
    const int people = 200000;
    QByteArray csv = "First Name,Last Name\n";
    for (int i = 1; i <= people; ++i)
        csv += QByteArray(i == people ? "ann,ABLE" : "Fay,Q" + QByteArray::number(i)) + "\n";
    writeFile(file, csv);
    m.reg.dialogs.answerText(file);
    QString progress;
    QStringList firstListed;
    QStringList lastListed;
    QString summary;
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        // The first rows are there at once; the rest follow while the window
        // answers: the user unchecks the first row meanwhile.
        auto* list = dialog.findChild<QListView*>("lstRows");
        auto* import = dialog.findChild<QPushButton*>("cmdImport");
        // Counts afresh on every call, as the list grows while the dialog is open.
        const auto listed = [list] { return list->model()->rowCount(); };
        // The file is large enough that planning cannot be finished when the dialog appears. A
        // list already complete would mean that the window had been held up until then.
        QVERIFY(listed() > 0 && listed() < people);
        // Import stays disabled until the last row is planned, or it could write an incomplete
        // list.
        QVERIFY(!import->isEnabled());
        progress = dialog.findChild<QLabel*>("lblSummary")->text();
        list->setFocus();
        list->setCurrentIndex(list->model()->index(0, 0));
        QTest::keyClick(list, Qt::Key_Space);
        // Waiting this way keeps the event loop running, which lets the remaining rows arrive. The
        // button becoming enabled is the sign that the list is complete.
        QTRY_VERIFY_WITH_TIMEOUT(import->isEnabled(), 120000);
        QCOMPARE(listed(), people);
        const QStringList states = checkStates(dialog);
        firstListed = states.mid(0, 2);
        lastListed = states.mid(people - 2);
        summary = dialog.findChild<QLabel*>("lblSummary")->text();
        bw::test::click(&dialog, "cmdCancel");
    });
    m.window->findChild<QAction*>("mnuImportPeople")->trigger();
    QVERIFY2(progress.startsWith("Checking the rows: ") && progress.endsWith(" of 200,000..."),
             qPrintable(progress));
    // The first row is still unchecked after some 200,000 more were added: rows that arrive later
    // must not reset a choice the user has made.
    QCOMPARE(firstListed, QStringList({"[ ] Line 2: Fay Q1", "[x] Line 3: Fay Q2"}));
    QCOMPARE(lastListed, QStringList({"[x] Line 200000: Fay Q199999",
                                      "[ ] Line 200001: ann ABLE (duplicate: Already in the "
                                      "register.)"}));
    // The summary counts what the rows are, not what is checked, so the unchecked first row is
    // still among the 199999 new ones.
    QCOMPARE(summary, "199999 new, 1 duplicate, 0 bad.");
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM People").toInt(), 1);
}

void TestTransfer::importKeysAddsWhatTheyOpen() {
    WindowRegisterFixture reg;
    reg.addKey("A-1", {"Front door"});
    reg.session.adoptRegister(bw::Database::open(reg.path()));
    const bw::CsvTable table = bw::ReadCsv(
        "Key,Opens\n"
        "a-1,FRONT DOOR\n"
        "A-1,Back door\n"
        "B-2,Store\n"
        "B-2,\n"
        "b-2,Store\n"
        "C-3,\n"
        ",Nothing\n"
        "TOO-LONG-CODE,x\n"
        "Q\"1,x\n");
    const bw::ImportColumns columns = bw::GuessImportColumns(bw::ImportKind::Keys, table);
    QVERIFY(columns.headerRow);
    QList<bw::ImportRow> rows = bw::PlanImport(reg.db(), bw::ImportKind::Keys, table, columns);
    QStringList plan;
    for (const bw::ImportRow& row : rows)
        plan << QString("%1 %2 %3").arg(row.line).arg(int(row.status)).arg(row.reason).trimmed();
    QCOMPARE(plan,
             QStringList({"2 1 Already in the register.", "3 0", "4 0", "5 1 The same as line 4.",
                          "6 1 The same as line 4.", "7 0", "8 2 No key code.",
                          "9 2 The key code is longer than 10 characters.",
                          "10 2 A key code cannot hold double quotes."}));
    // Choosing every row shows that the import goes by status as well as by choice: duplicates and
    // bad rows must not get in even when marked.
    for (bw::ImportRow& row : rows)
        row.chosen = true;  // what cannot be chosen stays out all the same
    const auto result = bw::RunImport(reg.session, bw::ImportKind::Keys, rows);
    QVERIFY(result);
    // B-2 and C-3 are the new keys; A-1 was there already and is not counted. The two functions
    // are "Back door" on A-1 and "Store" on B-2.
    QCOMPARE(result->records, 2);
    QCOMPARE(result->functions, 2);
    // The left join keeps C-3, which has no function and would drop out of an inner join.
    QCOMPARE(reg.joined("SELECT k.KeyID || ':' || coalesce(f.FunctDesc, '') FROM Keys k LEFT JOIN "
                        "Functions f ON f.KeyID = k.KeyID ORDER BY k.KeyID, f.FunctID",
                        ", "),
             "A-1:Front door, A-1:Back door, B-2:Store, C-3:");
}

void TestTransfer::exportedRegisterImportsIntoAnEmptyOne() {
    MainWindowFixture m;
    // Chosen to strain the format: a comment with a line break and a formula-like second line,
    // then names with an apostrophe, a comma and quotes, and a key that opens nothing.
    const qint64 ann = m.reg.addPerson("Able", "Ann", "Line one\r\n=SUM(A1)");
    m.reg.addPerson("O'Neil, Jr", "Cy \"Sy\"");
    m.reg.addKey("K-1", {"Front door", "Gate, north"});
    m.reg.addKey("K-2");
    const qint64 lent = m.reg.assign(ann, "K-1", QDate(2024, 1, 5));
    m.reg.assign(ann, "K-2", QDate(2024, 2, 1), QDate(2024, 3, 1));
    // Only the first assignment gets a due date, so the export must cope with a date that is
    // present and one that is absent.
    m.reg.db().execute("INSERT INTO DueDates VALUES (?, ?)", {lent, QDate(2024, 2, 5)});
    m.start();
    const QString people = m.reg.dir() + "People.csv";
    const QString keys = m.reg.dir() + "Keys.csv";
    const QString assignments = m.reg.dir() + "Assignments.csv";
    for (const auto& [action, path] : {std::pair{"mnuExportPeople", people},
                                       {"mnuExportKeys", keys},
                                       {"mnuExportAssignments", assignments}}) {
        m.reg.dialogs.answerText(path);
        m.window->findChild<QAction*>(action)->trigger();
        // The export is written in the background, after the action has returned. The wait is
        // needed before the file is read or the next export is started.
        bw::test::WaitForBackgroundWork(m.reg.session);
    }
    QVERIFY(m.reg.dialogs.messageTexts().isEmpty());
    // A name typed without an extension gets ".csv".
    m.reg.dialogs.answerText(m.reg.dir() + "Everyone");
    m.window->findChild<QAction*>("mnuExportPeople")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(bw::test::readFileBytes(m.reg.dir() + "Everyone.csv"),
             bw::test::readFileBytes(people));
    QFile written(assignments);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // Compares whole bytes, which fixes the mark, the heading order, dates as year-month-day and
    // CR LF at each row's end. Values that are absent are empty fields, so both rows keep all
    // eleven columns.
    QCOMPARE(written.readAll(),
             "\xEF\xBB\xBF"
             "Assignment ID,Person ID,First Name,Last Name,Key Code,Issued,Returned,Lost or "
             "Stolen,Missing Since,Note,Due Back\r\n"
             "1,1,Ann,Able,K-1,2024-01-05,,,,,2024-02-05\r\n"
             "2,1,Ann,Able,K-2,2024-02-01,2024-03-01,,,,\r\n");

    WindowRegisterFixture empty;
    empty.session.adoptRegister(bw::Database::open(empty.path()));
    // People and keys do not refer to each other, so either could go first. Assignments are
    // exported but there is no import for them here.
    for (const auto& [kind, path] :
         {std::pair{bw::ImportKind::People, people}, {bw::ImportKind::Keys, keys}}) {
        const bw::ImportFile file = bw::ReadImportFile(path);
        QVERIFY2(file.error.isEmpty(), qPrintable(file.error));
        QCOMPARE(file.encoding, "UTF-8");
        const bw::CsvTable& table = file.table;
        // The headings written by the export must be recognised by the guess without help, or the
        // columns would not fall into place.
        const QList<bw::ImportRow> rows =
            bw::PlanImport(empty.db(), kind, table, bw::GuessImportColumns(kind, table));
        QVERIFY(bw::RunImport(empty.session, kind, rows));
    }
    // Sorted by name and without the numbers, because the import gives people numbers of its own.
    // An absent comment and an empty one count as equal.
    const QString peopleRows =
        "SELECT FirstName || '|' || LastName || '|' || coalesce(Comments, '') FROM People ORDER "
        "BY LastName";
    const QString keyRows =
        "SELECT k.KeyID || '|' || coalesce(f.FunctDesc, '') FROM Keys k LEFT JOIN Functions f ON "
        "f.KeyID = k.KeyID ORDER BY k.KeyID, f.FunctID";
    QCOMPARE(empty.joined(peopleRows, ";"), m.reg.joined(peopleRows, ";"));
    QCOMPARE(empty.joined(keyRows, ";"), m.reg.joined(keyRows, ";"));
}

// Starts a GUI application before the tests, which the windows and dialogs need; a test without
// widgets could do with the guiless form.
QTEST_MAIN(TestTransfer)
#include "tst_Transfer.moc"

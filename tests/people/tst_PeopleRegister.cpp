/*
 * Checks the functions that add, save and delete people and that issue, return and date their
 * keys, calling them directly with no window. A test that needs a register builds one with
 * RegisterFixture, seeds rows, has the session open that same path, and then calls the functions
 * through the session. Results are read back with SQL as well as from the functions' return
 * values, so a check covers what was stored. The list of recorded dialogs is the other witness: it
 * shows whether a call spoke to the user. Two rules, the stored form of text and the due state of
 * a loan, are checked on plain values without a register.
 */
#include <QCollatorSortKey>
#include <QTest>

#include "Assignments.h"
#include "PeopleRegister.h"
#include "RegisterFixture.h"

using namespace bw;
using bw::test::RegisterFixture;

// Qt Test runs the private slots one after another. A slot whose name ends in _data is not a test:
// it fills the table of rows for the slot of the same name, which then runs once per row.
class TestPeopleRegister : public QObject {
    Q_OBJECT
  private slots:
    void storedTextKeepsNullsAndLineEnds();
    void addSaveAppendDelete();
    void peopleComeInTheUsersOrder_data();
    void peopleComeInTheUsersOrder();
    void aDayOutsideTheRegistersYearsIsRefused();
    void dueDatesGoWithTheirAssignments();
    void dueStateCountsFromToday_data();
    void dueStateCountsFromToday();
};

// An empty string must become null, so that an empty box and a missing value are stored alike.
// With the second argument true, line ends become CR LF: the lone \n after "one" gains a \r, while
// the \r\n after "two" stays as it is and is not doubled.
void TestPeopleRegister::storedTextKeepsNullsAndLineEnds() {
    QVERIFY(StoredText("").isNull());
    QCOMPARE(StoredText("Ann").toString(), "Ann");
    QCOMPARE(StoredText("one\ntwo\r\nthree", true).toString(), "one\r\ntwo\r\nthree");
}

void TestPeopleRegister::addSaveAppendDelete() {
    RegisterFixture f;
    const qint64 able = f.addPerson("Able", "Ann");
    f.addKey("K-1");
    f.assign(able, "K-1", QDate(2024, 3, 15));
    f.session.adoptRegister(Database::open(f.path()));
    // The cursor is opened while Able is the one person in the table, so finding Bea in it later
    // shows that AddPerson adds to the open records as well as to the table.
    auto people = OpenPeopleInOrder(*f.session.database(), f.session.order());

    // A new person takes the counter's ID and joins the records.
    const qint64 id = AddPerson(f.session, *people, {"Bea", "", "first line\nsecond"});
    QCOMPARE(id, able + 1);
    QCOMPARE(f.scalar("SELECT NextPeopleID FROM Settings").toLongLong(), able + 2);
    // The last name was given as "", and it must arrive in the table as NULL, not as empty text.
    QVERIFY(f.scalar("SELECT LastName IS NULL FROM People WHERE PeopleID = ?", {id}).toBool());
    people->findFirst("PeopleID = ?", {id});
    QVERIFY(!people->noMatch());

    // Saved over, then a line appended to the comments.
    people->edit();
    // SavePerson works on the record the cursor stands on, after edit(). It replaces the whole
    // comment: the two lines given at first become "first line", which the append below then
    // builds on.
    QVERIFY(SavePerson(f.session, *people, {"Bea", "Baker", "first line"}));
    QVERIFY(AppendToComments(f.session, *people, "Key K-1  Deleted: 1/2/2025"));
    QCOMPARE(f.scalar("SELECT Comments FROM People WHERE PeopleID = ?", {id}).toString(),
             "first line\r\nKey K-1  Deleted: 1/2/2025");

    // The person and every assignment go together.
    QVERIFY(DeletePerson(f.session, able));
    // Bea is the one left. The single assignment belonged to Able, so PeoplesKeys must be empty.
    QCOMPARE(f.scalar("SELECT count(*) FROM People").toInt(), 1);
    QCOMPARE(f.scalar("SELECT count(*) FROM PeoplesKeys").toInt(), 0);
    QVERIFY(f.dialogs.calls.isEmpty());
}

// The three languages disagree about the same letters: Swedish puts Öberg after Zorn, while German
// and English keep it beside Oberg. An order fixed for one language would fail in another.
void TestPeopleRegister::peopleComeInTheUsersOrder_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("Swedish") << QLocale(QLocale::Swedish, QLocale::Sweden);
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
}

// The records come in the order the browser has always shown them: by each
// name in the user's order, then by the names as written (so that names
// differing only in letter case keep a fixed order), then as added. The
// reference is that rule written out row by row.
void TestPeopleRegister::peopleComeInTheUsersOrder() {
    QFETCH(QLocale, locale);
    RegisterFixture f(locale);
    // The list is built from near ties: names apart only by case, by accent or by an apostrophe, a
    // two-letter spelling beside an umlaut, and null beside empty text.
    const QList<std::pair<QVariant, QVariant>> names{
        {"able", "Ann"},   {"Able", "ann"},     {"ABLE", "Ann"},        {"Able", "Ann"},
        {"Ångström", "Å"}, {"Angstrom", "A"},   {"Zorn", "Z"},          {"Öberg", "Ö"},
        {"Oberg", "O"},    {"Ærø", "Æ"},        {QVariant(), "Nobody"}, {"", "Empty"},
        {"Müller", "M"},   {"Mueller", "M"},    {"Muller", "M"},        {"O'Hara", "O"},
        {"Ohara", "O"},    {"de la Cruz", "D"}, {"De la Cruz", "D"},    {"Able", QVariant()}};
    // Three rounds of 20 names give 60 people with IDs 1 to 60. Each pair of names occurs three
    // times, 20 IDs apart, so "able, Ann" is 1, 21 and 41 and must be shown in that order.
    qint64 id = 0;
    for (int round = 0; round < 3; ++round)
        for (const auto& [last, first] : names)
            f.db().execute("INSERT INTO People (PeopleID, LastName, FirstName) VALUES (?, ?, ?)",
                           {++id, last, first});
    f.session.adoptRegister(Database::open(f.path()));
    auto people = OpenPeopleInOrder(*f.session.database(), f.session.order());

    // Index 0 is the last name and index 1 the first name, in texts and keys alike. The sort keys
    // are made once per person, so the comparisons below need not collate the texts again.
    struct Person {
        qint64 id;
        QStringList texts;
        std::vector<QCollatorSortKey> keys;
    };
    std::vector<Person> expected;
    // Reading by PeopleID matters: the stable sort below leaves equal names in the order they are
    // read, which is how "then as added" comes about.
    auto rows = f.db().openCursor(
        "SELECT PeopleID, LastName, FirstName FROM People ORDER BY "
        "PeopleID");
    while (rows->next()) {
        Person person{rows->number(0), {rows->text(1), rows->text(2)}, {}};
        for (const QString& text : std::as_const(person.texts))
            person.keys.push_back(f.session.order().sortKey(text));
        expected.push_back(person);
    }
    // Both sort keys are compared before either raw text, so a difference in the first name
    // outranks a mere difference in case in the last name. The raw comparison goes by code unit:
    // where the keys tie, "ABLE" comes before "Able" and "Able" before "able".
    std::stable_sort(expected.begin(), expected.end(), [](const Person& a, const Person& b) {
        for (size_t i = 0; i < 2; ++i)
            if (const int order = a.keys[i].compare(b.keys[i]))
                return order < 0;
        for (qsizetype i = 0; i < 2; ++i)
            if (const int order = QString::compare(a.texts[i], b.texts[i]))
                return order < 0;
        return false;
    });
    QList<qint64> shown, reference;
    for (people->moveFirst(); !people->eof(); people->moveNext())
        shown << people->value("PeopleID").toLongLong();
    for (const Person& person : expected)
        reference << person.id;
    // IDs are compared and not names, since three people share each pair of names and a swap among
    // them would not show in the text.
    QCOMPARE(shown, reference);
}

// This main creates no GUI application, so the test runs without a display. It needs just the
// class declaration above; the bodies that follow it are still part of the test.
QTEST_GUILESS_MAIN(TestPeopleRegister)
void TestPeopleRegister::aDayOutsideTheRegistersYearsIsRefused() {
    RegisterFixture f;
    const qint64 able = f.addPerson("Able", "Ann");
    f.addKey("K-1");
    f.addKey("K-2");
    f.assign(able, "K-2", QDate(2024, 3, 15));
    f.session.adoptRegister(Database::open(f.path()));
    // The %1 stays open here and is filled in the loop with the day that was refused.
    const QString refused =
        "3421  Data type conversion error: %1 is not a day the register can "
        "hold (the years 100 to 9999).";
    // Each write that dates an assignment, with a day past either end; none
    // writes, and each says why in the numbered message.
    const QList<QPair<QString, std::function<bool(const QDate&)>>> writes = {
        {"issue",
         [&](const QDate& day) {
             return IssueKey(f.session, able, "K-1", day) == WriteOutcome::Written;
         }},
        {"return",
         [&](const QDate& day) {
             return ReturnKey(f.session, able, "K-2", day) == WriteOutcome::Written;
         }},
        {"mark lost",
         [&](const QDate& day) {
             return MarkKeyLost(f.session, able, "K-2", "Lost", day, {}) == WriteOutcome::Written;
         }},
        {"return all",
         [&](const QDate& day) { return ReturnAllKeys(f.session, able, day).has_value(); }},
        {"issue due back",
         [&](const QDate& day) {
             // The day of issue is a good one here, so the refusal can come only from the due
             // date. The null pointer says that the new assignment's ID is not wanted.
             return IssueKey(f.session, able, "K-1", QDate(2024, 3, 1), nullptr, day) ==
                    WriteOutcome::Written;
         }},
        {"set due date",
         [&](const QDate& day) { return SetDueDate(f.session, 1, day) == WriteOutcome::Written; }},
    };
    // This boils the table down to an ID and "out" or "back" per row, so an added row or a
    // recorded return would change the string.
    const QString assignments =
        "SELECT PeopKeysID || CASE WHEN ReturnedDate IS NULL THEN ' out' ELSE ' back' END FROM "
        "PeoplesKeys ORDER BY PeopKeysID";
    const QString before = f.joined(assignments);
    for (const auto& [what, write] : writes) {
        // These are the first day past the upper end and the last day before the lower one. With
        // six writes that makes twelve refusals.
        for (const QDate& day : {QDate(10000, 1, 1), QDate(99, 12, 31)}) {
            // Cleared for each attempt, so that the comparison below demands exactly one message
            // from this write.
            f.dialogs.calls.clear();
            QVERIFY2(!write(day), qPrintable(what));
            QCOMPARE(f.dialogs.messageTexts(),
                     QStringList{refused.arg(day.year() == 10000 ? "10000-01-01" : "99-12-31")});
        }
    }
    QCOMPARE(f.joined(assignments), before);
    // The summary above does not cover lost marks or due dates, so those tables are counted on
    // their own.
    QCOMPARE(f.scalar("SELECT count(*) FROM LostKeys").toInt(), 0);
    QCOMPARE(f.scalar("SELECT count(*) FROM DueDates").toInt(), 0);
    // The years' own ends are days like any other.
    QCOMPARE(IssueKey(f.session, able, "K-1", QDate(9999, 12, 31)), WriteOutcome::Written);
    QCOMPARE(ReturnKey(f.session, able, "K-1", QDate(9999, 12, 31)), WriteOutcome::Written);
    QCOMPARE(IssueKey(f.session, able, "K-1", QDate(100, 1, 1)), WriteOutcome::Written);
}

void TestPeopleRegister::dueDatesGoWithTheirAssignments() {
    RegisterFixture f;
    const qint64 able = f.addPerson("Able", "Ann");
    const qint64 baker = f.addPerson("Baker", "Bo");
    f.addKey("K-1");
    f.addKey("K-2");
    f.session.adoptRegister(Database::open(f.path()));
    const QString dues = "SELECT PeopKeysID || ' ' || DueDate FROM DueDates ORDER BY PeopKeysID";
    qint64 first = 0, second = 0, third = 0;
    QCOMPARE(IssueKey(f.session, able, "K-1", QDate(2025, 3, 1), &first, QDate(2025, 3, 15)),
             WriteOutcome::Written);
    QCOMPARE(IssueKey(f.session, able, "K-2", QDate(2025, 3, 1), &second), WriteOutcome::Written);
    // K-2 goes to Baker while Able still has it: one key code may be out to several people at
    // once. The missing day of issue does not prevent a due date.
    QCOMPARE(IssueKey(f.session, baker, "K-2", std::nullopt, &third, QDate(2025, 4, 1)),
             WriteOutcome::Written);
    // The second loan was issued without a due date and has no row here at all, not a row with a
    // null.
    QCOMPARE(f.joined(dues), QString("%1 2025-03-15,%2 2025-04-01").arg(first).arg(third));
    QList<QDate> shown;
    for (const Assignment& a : PersonAssignments(*f.session.database(), f.session.order(), able))
        shown << a.due;
    // For a loan without a due date the reader gives a null QDate.
    QCOMPARE(shown, QList<QDate>({QDate(2025, 3, 15), QDate()}));

    // A loan is extended, given a date, or has its date taken away; a key
    // back can no longer be given one.
    QCOMPARE(SetDueDate(f.session, first, QDate(2025, 3, 29)), WriteOutcome::Written);
    QCOMPARE(SetDueDate(f.session, second, QDate(2025, 5, 1)), WriteOutcome::Written);
    // A null date takes the due date away by deleting its row.
    QCOMPARE(SetDueDate(f.session, third, QDate()), WriteOutcome::Written);
    QCOMPARE(f.joined(dues), QString("%1 2025-03-29,%2 2025-05-01").arg(first).arg(second));
    QCOMPARE(ReturnKey(f.session, able, "K-2", QDate(2025, 4, 2)), WriteOutcome::Written);
    // A returned key and an unknown ID get the same answer. Neither refusal may reach the history,
    // which below lists five changes: two made by issuing with a date and three by SetDueDate.
    QCOMPARE(SetDueDate(f.session, second, QDate(2025, 6, 1)), WriteOutcome::AssignmentGone);
    QCOMPARE(SetDueDate(f.session, 999, QDate(2025, 6, 1)), WriteOutcome::AssignmentGone);

    // Each change is in the history, with whose key it was.
    QCOMPARE(f.joined("SELECT Action || ' ' || PeopleID || ' ' || KeyID FROM History WHERE "
                      "Subject = 'due date' ORDER BY HistoryID"),
             QString("set %1 K-1,set %2 K-2,changed %1 K-1,set %1 K-2,deleted %2 K-2")
                 .arg(able)
                 .arg(baker));

    // The date goes with its assignment, and with its person.
    QString note;
    QCOMPARE(DeleteAssignment(f.session, able, "K-1", &note), WriteOutcome::Written);
    // The due date of K-2 is still there although the key came back on 2 April: a return keeps it,
    // a deletion does not.
    QCOMPARE(f.joined(dues), QString("%1 2025-05-01").arg(second));
    QVERIFY(DeletePerson(f.session, able));
    QCOMPARE(f.scalar("SELECT count(*) FROM DueDates").toInt(), 0);
    QVERIFY(f.dialogs.calls.isEmpty());
}

void TestPeopleRegister::dueStateCountsFromToday_data() {
    QTest::addColumn<QDate>("due");
    QTest::addColumn<QDate>("returned");
    QTest::addColumn<QString>("lost");
    QTest::addColumn<int>("state");
    // This must be the same day as the one handed to DueStateOn in the test itself, since the rows
    // are worked out from it.
    const QDate today(2025, 6, 10);
    const QDate none;
    QTest::newRow("no date") << none << none << "" << int(DueState::None);
    QTest::newRow("yesterday") << today.addDays(-1) << none << "" << int(DueState::Overdue);
    // The edges of the range: the due day itself counts as soon and not as overdue, the seventh
    // day ahead is still soon, and the eighth is not.
    QTest::newRow("today") << today << none << "" << int(DueState::DueSoon);
    QTest::newRow("in a week") << today.addDays(7) << none << "" << int(DueState::DueSoon);
    QTest::newRow("in eight days") << today.addDays(8) << none << "" << int(DueState::None);
    // A key that is back or lost has no due state, even when its date is five days past.
    QTest::newRow("back") << today.addDays(-5) << today << "" << int(DueState::None);
    QTest::newRow("lost") << today.addDays(-5) << none << "Lost" << int(DueState::None);
}

void TestPeopleRegister::dueStateCountsFromToday() {
    QFETCH(QDate, due);
    QFETCH(QDate, returned);
    QFETCH(QString, lost);
    QFETCH(int, state);
    Assignment a;
    a.due = due;
    a.returned = returned;
    a.lost = lost;
    QCOMPARE(int(DueStateOn(a, QDate(2025, 6, 10))), state);
}

#include "tst_PeopleRegister.moc"

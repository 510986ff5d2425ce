/*
 * Fills an empty register with made-up people, keys, functions, issues, loans, addresses and copy
 * counts. FillDemoRegister does the work inside one transactionWithoutHistory call: indexes
 * dropped, keys and functions written, then people with their issues, then copy counts worked out
 * from the issues still open, and finally the next free numbers and the indexes. Every random
 * choice comes from one of three generators with fixed seeds, so the order of the draws is part of
 * the result: an added, removed or moved draw changes what its generator yields afterwards.
 */
#include "DemoRegister.h"

#include <QDate>
#include <QHash>
#include <QStringList>
#include <random>

#include "Engine.h"
#include "EngineSide.h"
#include "RegisterSchema.h"

namespace bw {

namespace {

// Names are drawn by position, so adding, removing or reordering entries in these lists gives
// other people for the same seed.
const QStringList kFirstNames{
    "Aisha",   "Alan",    "Alice",  "Amir",      "Anna",    "Arjun",   "Beatriz", "Ben",
    "Bridget", "Carlos",  "Chen",   "Chloe",     "Daniel",  "Deborah", "Dmitri",  "Eleanor",
    "Emeka",   "Fatima",  "Fiona",  "Francesca", "George",  "Grace",   "Hannah",  "Hiroshi",
    "Ian",     "Ingrid",  "Isabel", "Jack",      "Jamal",   "Jane",    "Joanna",  "José",
    "Karen",   "Kwame",   "Laura",  "Liam",      "Lucy",    "Mark",    "Maria",   "Matthew",
    "Mei",     "Michael", "Nadia",  "Niamh",     "Oliver",  "Olga",    "Patrick", "Priya",
    "Rachel",  "Rajesh",  "Robert", "Rosa",      "Samuel",  "Sarah",   "Siobhan", "Sofia",
    "Thomas",  "Ursula",  "Victor", "Wei",       "William", "Yusuf",   "Zara",    "Zoë"};

const QStringList kMiddleNames{"", "", "", "", "J.", "Marie", "Ann", "Lee", "R.", "Louise", "P."};

// Some surnames hold spaces, apostrophes or accents, which demoAddress has to reduce to plain
// letters before they can stand in an address.
const QStringList kLastNames{
    "Abbott",       "Adeyemi",    "Andersson", "Baker",      "Bianchi",  "Brennan",    "Brown",
    "Campbell",     "Chatterjee", "Clarke",    "Costa",      "Davies",   "de la Cruz", "Dubois",
    "Evans",        "Fernández",  "Fischer",   "Fitzgerald", "García",   "Green",      "Gupta",
    "Hall",         "Hansen",     "Hughes",    "Ivanova",    "Jackson",  "Jones",      "Kaur",
    "Kelly",        "Khan",       "Kowalski",  "Lee",        "Lewis",    "MacDonald",  "Martin",
    "McCarthy",     "Moore",      "Morris",    "Müller",     "Nakamura", "Nguyen",     "Novak",
    "O'Brien",      "Okafor",     "Patel",     "Petrov",     "Phillips", "Quinn",      "Roberts",
    "Rossi",        "Santos",     "Schmidt",   "Singh",      "Smith",    "Taylor",     "Thompson",
    "van der Berg", "Walker",     "Wang",      "White",      "Williams", "Wilson",     "Wright",
    "Young",        "Zhang"};

const QStringList kSharedFunctions{
    "Main entrance",    "Side entrance",     "Boiler room", "Store cupboard",
    "Car park barrier", "Bicycle shed",      "Server room", "Kitchen",
    "Staff room",       "Fire exit, north",  "Roof access", "Archive",
    "Post room",        "Cleaning cupboard", "Plant room",  "Loading bay"};

const QStringList kComments{"Works part-time.",
                            "Contractor: keys to be returned at end of contract.",
                            "Building manager.",
                            "Night security.",
                            "Caretaker; holds the master keys.",
                            "On leave until further notice.",
                            "Visiting researcher."};

// Drops a register file's indexes and returns the statements that make them
// again; nothing on a server.
QStringList DropIndexesForFilling(Database& db) {
    // The query below reads sqlite_master, which belongs to SQLite files, so a server keeps its
    // indexes and the caller gets an empty list to run at the end.
    if (db.isServer())
        return {};
    QStringList made;
    // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY constraints have a null sql; no
    // statement can drop them or make them again, so they are left out.
    auto indexes = db.openCursor(
        "SELECT name, sql FROM sqlite_master WHERE type = 'index' AND "
        "sql IS NOT NULL ORDER BY name");
    QStringList names;
    while (indexes->next()) {
        names << indexes->text(0);
        made << indexes->text(1);
    }
    // The cursor is closed before the first DROP INDEX because SQLite refuses to drop an index
    // while a SELECT is still open on the connection. That is also why the names are gathered
    // first.
    indexes.reset();
    for (const QString& name : std::as_const(names))
        db.execute("DROP INDEX " + QuoteIdentifier(name));
    return made;
}

// Writes the block in base 26 with A as zero, building from the last letter: 0 gives A, 25 gives Z
// and 26 gives BA. It stops at four letters and drops any higher digits.
QString keyPrefix(int block) {
    QString prefix;
    do {
        prefix.prepend(QChar('A' + block % 26));
        block /= 26;
    } while (block > 0 && prefix.size() < 4);
    return prefix;
}

// "ann.able.17@example.org": letters without their accents, one address each.
QString demoAddress(const QString& first, const QString& last, int person) {
    // Only the first given name is used. Decomposing splits an accented letter into a plain one
    // and a combining mark, which the filter removes along with spaces and apostrophes: "José
    // Marie" and "de la Cruz" become "jose.delacruz". The person's number then keeps two people of
    // the same name apart.
    QString local = first.section(' ', 0, 0) + "." + last;
    local = local.normalized(QString::NormalizationForm_D).toLower();
    local.removeIf(
        [](QChar c) { return !(c.isLetterOrNumber() && c.unicode() < 128) && c != '.'; });
    return QString("%1.%2@example.org").arg(local).arg(person);
}

}  // namespace

void createDemoRegister(const QString& path, DemoSize size) {
    createRegister(path);
    FillDemoRegister(*Database::open(path, true), size);
}

void FillDemoRegister(Database& register_, DemoSize size) {
    Database* db = &register_;
    std::mt19937 random(19980530);
    // The list must hold at least one entry, or the upper bound would fall below the lower one.
    auto pick = [&](const QStringList& list) {
        return list[std::uniform_int_distribution<int>(0, int(list.size()) - 1)(random)];
    };
    auto chance = [&](double p) { return std::bernoulli_distribution(p)(random); };
    auto between = [&](int low, int high) {
        return std::uniform_int_distribution<int>(low, high)(random);
    };

    db->transactionWithoutHistory([&] {
        // Millions of rows go in faster without indexes to keep in order as
        // they come: a file's are made again, whole, once the rows are in.
        const QStringList indexes = DropIndexesForFilling(*db);
        const auto addKey = db->prepareWrite("INSERT INTO Keys (KeyID) VALUES (?)");
        const auto addFunction =
            db->prepareWrite("INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (?, ?, ?)");
        QStringList keys;
        qint64 functId = 1;
        for (int i = 0; i < size.keys; ++i) {
            // Rooms run from 101 to 1000 within a prefix, so the codes stay distinct: key 0 is
            // A-101, key 899 is A-1000 and key 900 is B-101.
            const int room = 101 + i % 900;
            const QString key = QString("%1-%2").arg(keyPrefix(i / 900)).arg(room);
            keys.append(key);
            addKey->run({key});
            // Most keys open their own room; some open shared doors as well, and
            // a few have no function recorded yet.
            if (!chance(0.04))
                addFunction->run({functId++, key, QString("Room %1").arg(room)});
            // The extras are drawn whether or not the key got its own room, so a key can open
            // shared doors alone. functId rises only when a row is written, which leaves no gaps.
            for (int extra = between(0, 2); extra > 0; --extra)
                if (chance(0.45))
                    addFunction->run({functId++, key, pick(kSharedFunctions)});
        }

        const auto addPerson = db->prepareWrite(
            "INSERT INTO People (PeopleID, LastName, FirstName, Comments) VALUES (?, ?, ?, ?)");
        const auto addAssignment = db->prepareWrite(
            "INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID, IssuedDate, "
            "ReturnedDate) VALUES (?, ?, ?, ?, ?)");
        // Loans until a day and e-mail addresses come from a stream of their
        // own, so the people, keys and issues stay those of earlier demos.
        std::mt19937 loans(20270103);
        const auto loanChance = [&](double p) { return std::bernoulli_distribution(p)(loans); };
        const auto addDueDate =
            db->prepareWrite("INSERT INTO DueDates (PeopKeysID, DueDate) VALUES (?, ?)");
        const auto addAddress =
            db->prepareWrite("INSERT INTO Contacts (PeopleID, Email) VALUES (?, ?)");
        const QDate today = QDate::currentDate();
        // A fifth of the issues are loans of two weeks to half a year; those of
        // the last two years come with their due date.
        const auto lend = [&](qint64 assignment, const QDate& issued) {
            // Both draws are made even when no due date is written, so moving the two-year limit
            // leaves later loans as they were. An issue 730 days old can still get a due date, one
            // of 731 days cannot.
            const bool loan = loanChance(0.2);
            const QDate due = issued.addDays(std::uniform_int_distribution<int>(14, 180)(loans));
            if (loan && issued.daysTo(today) <= 730)
                addDueDate->run({assignment, due});
        };
        const QDate firstDay = today.addYears(-6);
        const int span = int(firstDay.daysTo(today));
        qint64 assignmentId = 1;
        for (int person = 1; person <= size.people; ++person) {
            QString first = pick(kFirstNames);
            const QString middle = pick(kMiddleNames);
            if (!middle.isEmpty())
                first += " " + middle;
            const QVariant comment = chance(0.15) ? QVariant(pick(kComments)) : QVariant();
            const QString last = pick(kLastNames);
            addPerson->run({person, last, first, comment});
            if (loanChance(0.4))
                addAddress->run({person, demoAddress(first, last, person)});
            // The check on keys ends the loop for a register without any, where drawing an index
            // would have no valid range.
            for (int n = between(0, 4); n > 0 && !keys.isEmpty(); --n) {
                // A key is drawn without regard to who holds it, so several people can have the
                // same code out at once; the copies counted further down allow for that.
                const QString key = keys[between(0, int(keys.size()) - 1)];
                const QDate issued = firstDay.addDays(between(0, span));
                QVariant returned;
                if (chance(0.35)) {
                    // A return that would lie in the future is dropped and the key stays out:
                    // issued 100 days ago with a draw of 300, it is still held.
                    const QDate back = issued.addDays(between(1, 700));
                    if (back <= today)
                        returned = back;
                }
                // The due date is tied to the issue by this number, so lend has to take it before
                // the next line moves it on.
                lend(assignmentId, issued);
                addAssignment->run({assignmentId++, person, key, issued, returned});
                // Now and then a key comes back and goes out to the same person again.
                if (!returned.isNull() && chance(0.2)) {
                    // The second issue starts at least a day after the return, has its own number
                    // and stays open. If it would start after today, it is left out.
                    const QDate again = returned.toDate().addDays(between(1, 200));
                    if (again <= today) {
                        lend(assignmentId, again);
                        addAssignment->run({assignmentId++, person, key, again, QVariant()});
                    }
                }
            }
        }
        // Half the key codes have their copies counted: those out now and up to
        // three in the cabinet, from a stream of their own too.
        std::mt19937 cabinet(20270104);
        QHash<QString, int> out;
        auto held = db->openCursor(
            "SELECT KeyID, count(*) FROM PeoplesKeys WHERE ReturnedDate IS NULL GROUP BY KeyID");
        while (held->next())
            out.insert(held->text(0), int(held->number(1)));
        const auto addCopies =
            db->prepareWrite("INSERT INTO KeyCopies (KeyID, Copies) VALUES (?, ?)");
        // The copies are never fewer than the open issues: with 2 out and a draw of 3 the key has
        // 5. A key with none out is missing from the hash and counts as 0.
        for (const QString& key : std::as_const(keys))
            if (std::bernoulli_distribution(0.5)(cabinet))
                addCopies->run(
                    {key, out.value(key) + std::uniform_int_distribution<int>(0, 3)(cabinet)});
        // functId and assignmentId already stand one past the last number used, while people were
        // numbered up to size.people itself, hence the + 1.
        db->execute("UPDATE Settings SET NextPeopleID = ?, NextFunctID = ?, NextPeopKeysID = ?",
                    {size.people + 1, functId, assignmentId});
        for (const QString& index : indexes)
            db->execute(index);
    });
}

}  // namespace bw

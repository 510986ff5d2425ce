/*
 * Checks what each role may do in a register, both in the database itself and in the windows,
 * which should disable what the role may not use and say why. AsRole prepares a register and a
 * user, then either opens a connection as that user or starts the main window as that user, while
 * asOwner keeps an independent view of the result. Roles exist only for a register on a server, so
 * on a register file the tests either expect no restrictions or skip. The last test takes a
 * register back to an older state and checks that opening it as its owner restores the roles.
 */
#include <QAction>
#include <QCheckBox>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "MaintainKeysWindow.h"
#include "RegisterRoles.h"
#include "ServerRegister.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::JoinedRows;
using bw::test::MainWindowFixture;
using bw::test::OnTestServer;

namespace {

// A user of the fixture's register given a role (on a server), and the
// register as that user opens it; on a file, the register as it is.
struct AsRole {
    // Inserts the rows the tests rely on: person 1, key A-1 and a loan of that key. On a file it
    // stops there, and user and both connection strings stay empty.
    explicit AsRole(MainWindowFixture& m, RegisterRole role) : m(m) {
        m.reg.addPerson("Able", "Ann");
        m.reg.addKey("A-1", {"Front door"});
        m.reg.assign(1, "A-1", QDate(2024, 1, 5));
        if (!OnTestServer())
            return;
        const QString database = m.reg.scalar("SELECT current_database()").toString();
        // Server users are shared by all databases of a PostgreSQL server, so the database name
        // keeps users of different test registers apart. A clerk in a database named reg1 would be
        // reg1_, then the role's word, then _user.
        user = database + "_" + RoleWord(role) + "_user";
        AddRegisterUser(m.reg.db(), user, role, std::nullopt);
        // Taken now, while the register's settings still name the owner, because start()
        // overwrites them. The dereference needs a register on a server, which the early return
        // above ensures.
        ownerConninfo = *ServerOf(m.reg.path());
        conninfo = ownerConninfo + " user=" + user;
    }
    // The register as its owner reads it, whoever the conf names now.
    Database& asOwner() {
        if (!OnTestServer())
            return m.reg.db();
        // Opened at the first call and kept, so the returned reference stays valid as long as this
        // object does.
        if (!owner)
            owner = Database::openServer(ownerConninfo);
        return *owner;
    }
    // The register opened as the user.
    std::shared_ptr<Database> open() const {
        // A second connection beside the fixture's own. The register's settings are not touched,
        // so m.reg keeps reading as the owner.
        return OnTestServer() ? Database::openServer(conninfo) : Database::open(m.reg.path());
    }
    // The main window started as the user.
    void start() {
        // The owner's connection is closed first, then the settings are rewritten, and only then
        // does the window start, so that it connects as the user. A later start of the settings
        // rewrite would open the window as the owner.
        m.reg.closeDb();
        if (OnTestServer())
            WriteServerConf(m.reg.dir(), conninfo);
        m.start();
    }

    // Held by reference, so the fixture must outlive this object. The tests declare the fixture
    // first, which destroys it last.
    MainWindowFixture& m;
    QString user;
    QString conninfo;
    QString ownerConninfo;
    std::shared_ptr<Database> owner;
};

// What the user's attempt gave: "ok", or the refusal's text.
QString attempt(Database& db, const QString& sql) {
    try {
        db.execute(sql);
        return "ok";
    } catch (const DbError& error) {
        // Any other failure gets the prefix "error ", so a mistake such as a duplicate number
        // cannot be taken for a refusal by role.
        return error.isRefusedToRole() ? error.text() : "error " + error.text();
    }
}

}  // namespace

class TestRoles : public QObject {
    Q_OBJECT
  private slots:
    void theServerEnforcesEachRole_data();
    void theServerEnforcesEachRole();
    void windowsOfferOnlyWhatTheRoleMay_data();
    void windowsOfferOnlyWhatTheRoleMay();
    void aClerksDayGoesThroughAndARefusalReadsAsWords();
    void anOlderRegisterGetsItsRolesWhenItsOwnerOpensIt();
};

// Each row is a role, one statement and the exact refusal expected. The verb in the refusal
// follows the statement: INSERT gives "add", UPDATE "change", DELETE "delete" and SELECT "read".
void TestRoles::theServerEnforcesEachRole_data() {
    QTest::addColumn<RegisterRole>("role");
    QTest::addColumn<QString>("sql");
    QTest::addColumn<QString>("refusal");  // empty: let through
    const auto clerk = RegisterRole::Clerk;
    const auto admin = RegisterRole::Administrator;
    const auto auditor = RegisterRole::Auditor;
    // The new numbers 7 and 9 and the key Z-9 do not clash with the prepared person 1, loan and
    // key A-1, so an allowed insert has no other reason to fail.
    const QString add = "INSERT INTO People (PeopleID, LastName) VALUES (7, 'New')";
    const QString issue =
        "INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID) VALUES (9, 1, "
        "'A-1')";
    const QString deletePeople = "DELETE FROM People WHERE PeopleID = 1";
    const QString newKey = "INSERT INTO Keys (KeyID) VALUES ('Z-9')";
    const QString terms = "INSERT INTO Preferences (Name, Value) VALUES ('Terms', 'x')";
    const QString readHistory = "SELECT count(*) FROM History";
    const QString changeHistory = "UPDATE History SET ChangedBy = 'someone else'";
    const QString eraseHistory = "DELETE FROM History";
    QTest::newRow("clerk adds a person") << clerk << add << "";
    QTest::newRow("clerk issues a key") << clerk << issue << "";
    QTest::newRow("clerk deletes people")
        << clerk << deletePeople << "Your role, key clerk, may not delete people.";
    QTest::newRow("clerk adds a key")
        << clerk << newKey << "Your role, key clerk, may not add keys.";
    QTest::newRow("clerk sets the terms")
        << clerk << terms
        << "Your role, key clerk, may not add the receipt terms and other settings.";
    QTest::newRow("clerk reads the history")
        << clerk << readHistory << "Your role, key clerk, may not read the history of changes.";
    QTest::newRow("auditor reads the history") << auditor << readHistory << "";
    QTest::newRow("auditor adds a person")
        << auditor << add << "Your role, auditor, may not add people.";
    QTest::newRow("auditor issues a key")
        << auditor << issue << "Your role, auditor, may not add key assignments.";
    QTest::newRow("auditor changes the history")
        << auditor << changeHistory << "Your role, auditor, may not change the history of changes.";
    QTest::newRow("administrator deletes people") << admin << deletePeople << "";
    QTest::newRow("administrator adds a key") << admin << newKey << "";
    QTest::newRow("administrator sets the terms") << admin << terms << "";
    // Even the administrator may not alter or erase the history, which keeps it usable as a record
    // of that role's own changes.
    QTest::newRow("administrator changes the history")
        << admin << changeHistory
        << "Your role, key administrator, may not change the history of changes.";
    QTest::newRow("administrator erases the history")
        << admin << eraseHistory
        << "Your role, key administrator, may not delete the history of changes.";
}

void TestRoles::theServerEnforcesEachRole() {
    QFETCH(RegisterRole, role);
    QFETCH(QString, sql);
    QFETCH(QString, refusal);
    MainWindowFixture m;
    AsRole user(m, role);
    auto db = user.open();
    // Read over the owner's connection, since a clerk may not read the history.
    const QString historyBefore = m.reg.joined("SELECT HistoryID FROM History ORDER BY 1");
    // A register file has no permissions of its own: everything goes through
    // but a change to the history, which the file itself refuses to anyone.
    if (!OnTestServer()) {
        QCOMPARE(db->role(), RegisterRole::Owner);
        // Only the UPDATE and the DELETE on History match. Reading the history passes on a file,
        // and so does a clerk deleting people.
        const bool history = sql.contains("History") && !sql.startsWith("SELECT");
        QCOMPARE(attempt(*db, sql),
                 history ? "error The history of the register cannot be changed." : "ok");
        return;
    }
    QCOMPARE(db->role(), role);
    QCOMPARE(attempt(*db, sql), refusal.isEmpty() ? "ok" : refusal);
    const QString historyAfter = m.reg.joined("SELECT HistoryID FROM History ORDER BY 1");
    if (!refusal.isEmpty()) {
        // A refused statement must leave no new history row behind.
        QCOMPARE(historyAfter, historyBefore);
        return;
    }
    // What a role may change is recorded, under the user's own name.
    if (!sql.startsWith("SELECT"))
        QCOMPARE(m.reg.scalar("SELECT ChangedBy FROM History ORDER BY HistoryID DESC LIMIT 1")
                     .toString(),
                 user.user);
}

// Each line is a control's object name, a colon and its tooltip. The prefix "maintain " marks
// controls of the key catalogue window, since names such as cmdAdd and cmdDelete occur in both
// windows.
void TestRoles::windowsOfferOnlyWhatTheRoleMay_data() {
    QTest::addColumn<RegisterRole>("role");
    QTest::addColumn<QStringList>("forbidden");  // "control: reason"
    const QString clerk = "Your role, key clerk, may not ";
    const QString catalogue = "change the key catalogue.";
    const QString history = "see the history of changes or back up the register.";
    // cmdAdd without the prefix and cmdAddKey are left out because a clerk adds people and issues
    // keys. Listing them would demand that they be disabled.
    QTest::newRow("clerk") << RegisterRole::Clerk
                           << QStringList{
                                  "cmdDelete: " + clerk + "delete people.",
                                  "cmdDeleteKey: " + clerk + "delete key assignments.",
                                  "maintain cmdAdd: " + clerk + catalogue,
                                  "maintain cmdAddFunction: " + clerk + catalogue,
                                  "maintain cmdAddMastered: " + clerk + catalogue,
                                  "maintain cmdDelete: " + clerk + catalogue,
                                  "maintain cmdDeleteFunction: " + clerk + catalogue,
                                  "maintain cmdHistory: " + clerk + history,
                                  "maintain cmdRemoveMastered: " + clerk + catalogue,
                                  "maintain txtCopies: " + clerk + catalogue,
                                  "mnuBackup: " + clerk + history,
                                  "mnuHistory: " + clerk + history,
                                  "mnuHistoryPerson: " + clerk + history,
                                  "mnuImport: " + clerk + "import people or keys.",
                                  "mnuReceiptTerms: " + clerk + "change the receipt terms."};
    const QString auditor = "Your role, auditor, may not ";
    const QString issue = "issue or return keys.";
    // The history and backup items are absent, since an auditor may use them. Names ending in
    // Button are looked up as widgets, apart from the actions they belong to.
    QTest::newRow("auditor") << RegisterRole::Auditor
                             << QStringList{
                                    "cmdAdd: " + auditor + "add or change people.",
                                    "cmdAddKey: " + auditor + issue,
                                    "cmdDelete: " + auditor + "delete people.",
                                    "cmdDeleteKey: " + auditor + "delete key assignments.",
                                    "cmdReturnKey: " + auditor + issue,
                                    "maintain cmdAdd: " + auditor + catalogue,
                                    "maintain cmdAddFunction: " + auditor + catalogue,
                                    "maintain cmdAddMastered: " + auditor + catalogue,
                                    "maintain cmdDelete: " + auditor + catalogue,
                                    "maintain cmdDeleteFunction: " + auditor + catalogue,
                                    "maintain cmdRemoveMastered: " + auditor + catalogue,
                                    "maintain txtCopies: " + auditor + catalogue,
                                    "mnuImport: " + auditor + "import people or keys.",
                                    "mnuDueDate: " + auditor + issue,
                                    "mnuReminders: " + auditor + issue,
                                    "mnuLostKey: " + auditor + issue,
                                    "mnuReceiptTerms: " + auditor + "change the receipt terms.",
                                    "mnuReturnAll: " + auditor + issue,
                                    "mnuReturnAllButton: " + auditor + issue,
                                    "tbrIssueKey: " + auditor + issue,
                                    "tbrIssueKeyButton: " + auditor + issue,
                                    "tbrReturnKey: " + auditor + issue,
                                    "tbrReturnKeyButton: " + auditor + issue,
                                    "txtLastName: " + auditor + "add or change people."};
    // An empty list demands that no control be disabled on account of the role.
    QTest::newRow("administrator") << RegisterRole::Administrator << QStringList{};
}

void TestRoles::windowsOfferOnlyWhatTheRoleMay() {
    QFETCH(RegisterRole, role);
    QFETCH(QStringList, forbidden);
    MainWindowFixture m;
    AsRole user(m, role);
    user.start();
    // Created directly and never shown. Form_Load is called by hand to fill it and set its
    // controls, and the test deletes it once they have been read.
    auto* keys = new MaintainKeysWindow(m.reg.session);
    keys->Form_Load();
    // Every control the role may not use is disabled and says why; on a file,
    // which has no roles, none is.
    QStringList shown;
    // Widgets and actions share no class with an enabled state, so both are read through QObject
    // properties by name.
    const auto look = [&](QObject* control, const QString& prefix) {
        const bool enabled = control->property("enabled").toBool();
        const QString tip = control->property("toolTip").toString();
        // A control can also be disabled because nothing is selected, for example. Only a tooltip
        // that starts with "Your role" counts as a restriction by role.
        if (!enabled && tip.startsWith("Your role"))
            shown << prefix + control->objectName() + ": " + tip;
    };
    for (QWidget* control : m.window->findChildren<QWidget*>())
        look(control, "");
    // Items that merely open a submenu are passed over, except mnuImport, which is itself expected
    // to be disabled.
    for (QAction* item : m.window->findChildren<QAction*>())
        if (item->objectName() == "mnuImport" || !item->menu())
            look(item, "");
    for (QWidget* control : keys->findChildren<QWidget*>())
        look(control, "maintain ");
    delete keys;
    QStringList expected = OnTestServer() ? forbidden : QStringList{};
    // The order of the widget tree and that of the table differ, so both lists are sorted and
    // stripped of repeats before they are compared.
    for (QStringList* list : {&shown, &expected}) {
        list->sort();
        list->removeDuplicates();
    }
    // The first name, the e-mail address and the comments are forbidden with the
    // last name.
    shown.removeIf([](const QString& line) {
        return line.startsWith("txtFirstName:") || line.startsWith("txtComments:") ||
               line.startsWith("txtEmail:");
    });
    // On a mismatch the message prints every restriction found, which can be compared with the
    // table.
    QVERIFY2(shown == expected, qPrintable(shown.join("\n")));
    // What stays: a clerk still issues keys, an auditor still reads history.
    if (role == RegisterRole::Clerk)
        QVERIFY(m.enabled("cmdAddKey") && m.enabled("cmdAdd"));
    if (role == RegisterRole::Auditor) {
        // Needs no branch for files: the history opens there too, as nothing is restricted.
        m.window->findChild<QAction*>("mnuHistoryPerson")->trigger();
        auto* history = m.window->findChild<QWidget*>("frmHistory");
        QVERIFY(history && history->isVisible());
        history->close();
    }
    // Opening the register and browsing it asked nothing the role may not do.
    QVERIFY2(m.reg.dialogs.messageTexts().isEmpty(),
             qPrintable(m.reg.dialogs.messageTexts().join("\n")));
}

void TestRoles::aClerksDayGoesThroughAndARefusalReadsAsWords() {
    if (!OnTestServer())
        QSKIP("a register file has no roles");
    MainWindowFixture m;
    AsRole user(m, RegisterRole::Clerk);
    user.start();
    // A newcomer is added and given a key, and the key comes back.
    m.click("cmdAdd");
    m.type("txtFirstName", "Bo");
    m.type("txtLastName", "Baker");
    m.click("cmdUpdate");
    // Registered before cmdAddKey is clicked, because that click opens the modal dialog and waits
    // for it. The receipt box is unticked where there is one, so that issuing the key does not go
    // on to print.
    m.reg.dialogs.onModal([&](QDialog& issue) {
        issue.findChild<QListWidget*>("List1")->setCurrentRow(0);
        if (auto* receipt = issue.findChild<QCheckBox*>("chkPrintReceipt"))
            receipt->setChecked(false);
        bw::test::click(&issue, "cmdOk");
    });
    m.click("cmdAddKey");
    QVERIFY2(m.reg.dialogs.messageTexts().isEmpty(),
             qPrintable(m.reg.dialogs.messageTexts().join("\n")));
    // Read as the owner, because the window's own connection is the clerk's and may not read the
    // history queried next.
    QCOMPARE(JoinedRows(user.asOwner(), "SELECT LastName FROM People ORDER BY PeopleID"),
             "Able,Baker");
    // Each of the two actions leaves two rows, first the changed counter and then the record
    // itself, so adding a person and issuing a key give four in this order. The filter leaves out
    // the rows the owner made while preparing the register.
    QCOMPARE(JoinedRows(user.asOwner(),
                        "SELECT ChangedBy || ' ' || Subject || ' ' || Action FROM History "
                        "WHERE ChangedBy = '" +
                            user.user + "' ORDER BY HistoryID"),
             QStringList({user.user + " counter changed", user.user + " person added",
                          user.user + " counter changed", user.user + " assignment issued"})
                 .join(","));
    // Refused by the server although the window would not offer it: the
    // user reads what the role may not do, and nothing changes.
    m.reg.session.Guarded([&] { m.reg.session.database()->execute("DELETE FROM People"); });
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"Your role, key clerk, may not delete people."});
    // Ann and the newcomer are both still there.
    QCOMPARE(user.asOwner().scalar("SELECT count(*) FROM People").toInt(), 2);
}

void TestRoles::anOlderRegisterGetsItsRolesWhenItsOwnerOpensIt() {
    if (!OnTestServer())
        QSKIP("a register file has no roles");
    MainWindowFixture m;
    Database& db = m.reg.db();
    // Copied into a string now, because the reference db must not be used after closeDb below.
    const QString database = db.scalar("SELECT current_database()").toString();
    // The register as an earlier version made it: no roles, and its version.
    for (const QString& group : JoinedRows(db, "SELECT GroupName FROM RoleGroups").split(',')) {
        // PostgreSQL will not drop a role that still holds privileges, so these are removed first.
        // The list of groups was read in full before the loop, and its table is dropped only
        // afterwards.
        db.execute("DROP OWNED BY " + group);
        db.execute("DROP ROLE " + group);
    }
    db.execute("DROP TABLE RoleGroups");
    db.execute("DROP TABLE DueDates");
    // With the lower number recorded, opening the register has to run the upgrade. DueDates was
    // dropped as well, so the insert further down proves that the table was made again.
    db.execute("UPDATE SchemaVersion SET Version = 2");
    m.reg.closeDb();
    // The path still names the owner, so the upgrade runs with the owner's rights.
    auto reopened = Database::open(m.reg.path());
    QCOMPARE(reopened->scalar("SELECT Version FROM SchemaVersion").toInt(), kServerSchemaVersion);
    const QString clerk = database + "_later_clerk";
    // The user is added only after the upgrade, which has to bring back the role groups deleted
    // above.
    AddRegisterUser(*reopened, clerk, RegisterRole::Clerk, std::nullopt);
    auto asClerk = Database::openServer(*ServerOf(m.reg.path()) + " user=" + clerk);
    QCOMPARE(asClerk->role(), RegisterRole::Clerk);
    QCOMPARE(attempt(*asClerk, "DELETE FROM Keys"), "Your role, key clerk, may not delete keys.");
    // The clerk dates loans in the table the upgrade made, with their history;
    // an auditor only reads them.
    QCOMPARE(attempt(*asClerk, "INSERT INTO DueDates VALUES (1, '2027-01-15')"), "ok");
    // Exactly one row: the clerk's insert was recorded, and under a subject that belongs to due
    // dates.
    QCOMPARE(reopened->scalar("SELECT count(*) FROM History WHERE Subject = 'due date'").toInt(),
             1);
    const QString auditor = database + "_later_auditor";
    AddRegisterUser(*reopened, auditor, RegisterRole::Auditor, std::nullopt);
    auto asAuditor = Database::openServer(*ServerOf(m.reg.path()) + " user=" + auditor);
    QCOMPARE(attempt(*asAuditor, "DELETE FROM DueDates"),
             "Your role, auditor, may not delete the days keys are due back.");
    // Audits: the auditor starts them and records what they find, the clerk
    // records too, and only an administrator closes them.
    QCOMPARE(attempt(*asAuditor,
                     "INSERT INTO Audits (Name, StartedDate, LastPeopKeysID) VALUES "
                     "('Spring', '2027-01-03', 0)"),
             "ok");
    // Refers to audit 1, the one the auditor has just started. The clerk's update below then
    // changes this finding, although somebody else recorded it.
    QCOMPARE(attempt(*asAuditor,
                     "INSERT INTO AuditChecks VALUES (1, 1, 'K-1', 'seen', "
                     "'2027-01-03', 'me')"),
             "ok");
    QCOMPARE(attempt(*asClerk, "UPDATE AuditChecks SET Finding = 'not seen'"), "ok");
    QCOMPARE(attempt(*asClerk,
                     "INSERT INTO Audits (Name, StartedDate, LastPeopKeysID) VALUES "
                     "('Mine', '2027-01-03', 0)"),
             "Your role, key clerk, may not add key audits.");
    QCOMPARE(attempt(*asAuditor, "UPDATE Audits SET ClosedDate = '2027-01-04'"),
             "Your role, auditor, may not change key audits.");
    // The reopened connection is the owner's. The same statement that the auditor was refused goes
    // through here, so the refusal came from the role and not from the data.
    QCOMPARE(attempt(*reopened, "UPDATE Audits SET ClosedDate = '2027-01-04'"), "ok");
    // Copies cut and master keys are the administrator's; the copy handed out
    // is recorded by whoever issues it.
    QCOMPARE(attempt(*asClerk, "INSERT INTO KeyCopies VALUES ('K-1', 3)"),
             "Your role, key clerk, may not add how many copies of keys were cut.");
    QCOMPARE(attempt(*asClerk, "INSERT INTO MasterKeys VALUES ('K-1', 'K-2')"),
             "Your role, key clerk, may not add master keys.");
    QCOMPARE(attempt(*asClerk, "INSERT INTO CopyNumbers VALUES (1, '7')"), "ok");
    QCOMPARE(attempt(*asAuditor, "DELETE FROM CopyNumbers"),
             "Your role, auditor, may not delete the numbers of copies handed out.");
    // The insert refused to the clerk above succeeds for the owner with the same values.
    QCOMPARE(attempt(*reopened, "INSERT INTO KeyCopies VALUES ('K-1', 3)"), "ok");
}

QTEST_MAIN(TestRoles)
#include "tst_Roles.moc"

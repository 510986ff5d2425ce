/*
 * Drives the report features through the real windows: a test fills a register, triggers a menu
 * item or button, and reads what was laid out, saved as PDF, written to file or stored in the
 * register. Dialogs are scripted in advance: answers and modal handlers are queued before the
 * action that opens the dialog. Reports are laid out in the background, so a test waits for that
 * work before looking, except where it deliberately holds a report halfway with a semaphore. PDF
 * checks read the file back with the pdftotext and pdfinfo command-line tools.
 */
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QSemaphore>
#include <QSettings>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "HeadingGrid.h"
#include "HistoryPeriodDialog.h"
#include "HistorySchema.h"
#include "HistoryWindow.h"
#include "KeyAuditWindow.h"
#include "KeyTags.h"
#include "MaintainKeysWindow.h"
#include "OverdueReport.h"
#include "RemindersDialog.h"
#include "ReportCommands.h"
#include "ReportFixture.h"
#include "ReportOutputWindow.h"
#include "TestServer.h"
#include "WindowDriver.h"

using namespace bw;
using bw::test::MainWindowFixture;

namespace {

// The final "-" sends the text to standard output, and -layout keeps columns side by side as on
// the page. If the tool cannot start or times out, the result is whatever was read, possibly
// empty, so a check that text is present then fails.
QString pdfText(const QString& path) {
    QProcess process;
    process.start("pdftotext", {"-layout", path, "-"});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The output window's document saved as a PDF, as Save as PDF writes it.
bool savedAsPdf(ReportOutputWindow* window, const RegisterSession& session, const QString& path) {
    // Stays false unless the callback reports success. The callback writes to this local by
    // reference, so the wait below has to come before the return.
    bool written = false;
    window->SaveAsPdf(path, [&](bool saved) { written = saved; });
    bw::test::WaitForBackgroundWork(session);
    return written;
}

// The main window over the report register.
struct Reports : MainWindowFixture {
    // The register is filled before start(), so the main window opens on data that is already
    // there.
    Reports() {
        bw::test::FillReportRegister(reg);
        start();
    }
    // Gives null for a name the window does not have; the tests use the result directly, so a
    // renamed menu item has to be renamed here too.
    QAction* menu(const QString& name) const { return window->findChild<QAction*>(name); }
    // The output window once the report is laid out.
    ReportOutputWindow* output() const {
        // Waits for all the session's background work first, so a null result means that no window
        // came, not that it is late. While a report is held on a semaphore this would block, so
        // the tests that hold one call ExistingOutputWindow() themselves.
        bw::test::WaitForBackgroundWork(reg.session);
        return ExistingOutputWindow();
    }
    // Pages count from 0. Every text placed on the page is returned, the page header included, and
    // the output window must exist.
    QStringList textsOnPage(int page) const {
        QStringList texts;
        for (const PlacedText& item : output()->engine().page(page).items)
            texts << item.text;
        return texts;
    }
    // Only texts that belong to a table cell. A list-form page gives an empty list here although
    // it has text, which is how the tests tell the two forms apart.
    QStringList cellsOnPage(int page) const {
        QStringList cells;
        for (const PlacedText& item : output()->engine().page(page).items)
            if (item.cell)
                cells << item.text;
        return cells;
    }
};

}  // namespace

// Each test builds its own fixture, so register changes do not carry over. QSettings values can
// outlive a fixture, which is why some tests remove a setting before they start.
class TestReportWindows : public QObject {
    Q_OBJECT
  private slots:
    void menuOptionsStartAsTheyAlwaysDo();
    void remindersGoByMailAndByLetterFromTheirWindow();
    void anAuditIsWorkedThroughInItsWindow();
    void tableAndListFormsShowInTheOutputWindow();
    void fileFormGoesToTheFileChosen();
    void tableFormPdfKeepsEveryColumnAndItsHeading();
    void personAndKeyReportButtons();
    void aLostKeysImpactFollowsItsMark();
    void keyTagsAreSavedForTheKeysTicked();
    void overdueReportAsksForTheDays();
    void receiptsPrintTwoCopiesOnOnePage();
    void historyOfAPersonAndAKeyNewestFirst();
    void historyReportAsksForAPeriod();
    void longReportIsShownWhileItIsLaidOut();
    void aReportAskedForMeanwhileTakesTheWindow();
};

void TestReportWindows::menuOptionsStartAsTheyAlwaysDo() {
    Reports m;
    QVERIFY(m.menu("mnuFormat(1)")->isChecked());
    QVERIFY(m.menu("mnuIssueDates")->isChecked());
    QVERIFY(!m.menu("mnuReturnedKeys")->isChecked());
    for (int i = 1; i <= 7; ++i)
        QVERIFY(m.menu(QString("mnuReport(%1)").arg(i))->isEnabled());
    // Exactly one format is checked.
    for (int pick : {3, 2, 2, 1}) {
        // Picking 2 twice in a row shows that triggering the format already checked leaves it
        // checked instead of toggling it off.
        m.menu(QString("mnuFormat(%1)").arg(pick))->trigger();
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(m.menu(QString("mnuFormat(%1)").arg(i))->isChecked(), i == pick);
    }
    // This option is a plain toggle that starts unchecked, so one trigger turns it on.
    m.menu("mnuReturnedKeys")->trigger();
    QVERIFY(m.menu("mnuReturnedKeys")->isChecked());
}

void TestReportWindows::tableAndListFormsShowInTheOutputWindow() {
    Reports m;
    // Format 1, the table form, is the one checked at the start, so no format is picked here.
    m.menu("mnuReport(3)")->trigger();
    QVERIFY(m.output() && m.output()->isVisible());
    QStringList cells = m.cellsOnPage(0);
    // The first two cells are the heading row and the next two the first row of data. The date
    // ends in a dash with nothing after it, because Ann's A-1 is still out.
    QCOMPARE(cells.mid(0, 4), QStringList({"Name", "Key Code", "Ann Able", "A-1  1/5/2024-"}));
    // The busy state goes on once and off once for the whole report; a second pair, or a missing
    // false, would fail here.
    QCOMPARE(m.reg.dialogs.busyChanges, QList<bool>({true, false}));

    // List form in the same window: the same document is rebuilt, no heading.
    m.menu("mnuFormat(2)")->trigger();
    m.menu("mnuReport(1)")->trigger();
    // List form places lines rather than cells, so there must be no cell at all on the page.
    QVERIFY(m.cellsOnPage(0).isEmpty());
    QStringList texts;
    for (const PlacedText& item : m.output()->engine().page(0).items)
        texts << item.text;
    QVERIFY(texts.contains("A-1's Functions") && texts.contains("   Store; north | yard"));
    QVERIFY(texts.contains("Brasswick Report of Keys and Functions"));
    delete m.output();
}

void TestReportWindows::fileFormGoesToTheFileChosen() {
    Reports m;
    QTemporaryDir dir;
    const QString path = dir.filePath("keys.txt");
    m.menu("mnuFormat(3)")->trigger();
    // The save box is asked for while the menu item is being triggered, so its answer must be
    // queued first.
    m.reg.dialogs.answerText(path);
    m.menu("mnuReport(6)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    // The save box must be the very first dialog: format 3 asks for nothing else before it.
    const auto save = m.reg.dialogs.calls.first();
    QCOMPARE(save.kind, "save");
    QCOMPARE(save.text, "KeyRpt.txt");
    QCOMPARE(save.filter, "Text Files (*.txt)|*.txt|All Files (*.*)|*.*");
    // A second register with the same contents supplies the bytes expected for a given report
    // number, so the file is compared whole and not by samples.
    bw::test::ReportRegisterWith<bw::test::WindowRegisterFixture> r;
    QCOMPARE(bw::test::readFileBytes(path), r.file(6));
    QVERIFY(!m.output());

    // Cancelled: nothing written. Replacing asks first; No keeps the old file.
    m.menu("mnuReport(1)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(bw::test::readFileBytes(path), r.file(6));
    // Two dialogs follow each other here, the file name and then the question about replacing, so
    // both answers are queued, in that order.
    m.reg.dialogs.answerText(path);
    m.reg.dialogs.answer(MsgResult::No);
    m.menu("mnuReport(1)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(m.reg.dialogs.messages().last().title, "File Exists");
    // Still the bytes of report 6. Report 1 is the one asked for, so a replaced file would show up
    // as different content, as it does after Yes below.
    QCOMPARE(bw::test::readFileBytes(path), r.file(6));
    m.reg.dialogs.answerText(path);
    m.reg.dialogs.answer(MsgResult::Yes);
    m.menu("mnuReport(1)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(bw::test::readFileBytes(path), r.file(1));

    // A folder that cannot be written leaves nothing and says so.
    m.reg.dialogs.answerText(dir.filePath("no-folder/keys.txt"));
    m.menu("mnuReport(1)")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QVERIFY(m.reg.dialogs.messages().last().text.startsWith("The report could not be written"));
    QVERIFY(!QFile::exists(dir.filePath("no-folder/keys.txt")));
}

void TestReportWindows::tableFormPdfKeepsEveryColumnAndItsHeading() {
    Reports m;
    {
        // Adds 120 keys, K-001 to K-120, each with one function and each held by person 4, Dee
        // Dunn. The ids start at 1001 to stay clear of those the register already uses, and one
        // transaction covers all 360 inserts.
        auto& db = m.reg.db();
        db.transaction([&] {
            for (int i = 1; i <= 120; ++i) {
                const QString key = QString("K-%1").arg(i, 3, 10, QChar('0'));
                db.execute("INSERT INTO Keys (KeyID) VALUES (?)", {key});
                db.execute("INSERT INTO Functions (FunctID, KeyID, FunctDesc) VALUES (?, ?, ?)",
                           {1000 + i, key, "Room " + QString::number(i)});
                db.execute("INSERT INTO PeoplesKeys (PeopKeysID, PeopleID, KeyID) VALUES (?, 4, ?)",
                           {1000 + i, key});
            }
        });
        m.reg.closeDb();
    }
    m.menu("mnuReport(2)")->trigger();
    // With three pages or more there is a middle page as well as a first and a last one, so the
    // repeated heading is tested on each kind.
    QVERIFY(m.output()->engine().pageCount() >= 3);
    QTemporaryDir dir;
    const QString path = dir.filePath("report2.pdf");
    QVERIFY(savedAsPdf(m.output(), m.reg.session, path));
    // Read from the saved PDF and not from the engine, so a column cut off at the paper's edge
    // would be missed in this text.
    const QString text = pdfText(path);
    // The heading row on every page, and the third column, Name, never cut off.
    QCOMPARE(text.count("Key Code"), m.output()->engine().pageCount());
    // The word boundaries keep longer words that contain "Name" out of the count, which has to be
    // exactly one for each page.
    QCOMPARE(text.count(QRegularExpression("\\bName\\b")), m.output()->engine().pageCount());
    QVERIFY(text.contains("K-120") && text.contains("Room 120"));
    // Dee's 120 new keys plus the two she holds in the register from the start, Z-9 and A-1: one
    // row, and so one name, for each.
    QCOMPARE(text.count("Dee Dunn"), 120 + 2);
    delete m.output();
}

void TestReportWindows::personAndKeyReportButtons() {
    Reports m;
    m.menu("mnuFormat(3)")->trigger();  // the menu's options do not touch these reports
    // Typed but not saved: Cancel drops it, and the report must then show the stored comment,
    // "Holds a master key."
    m.type("txtComments", "Typed just now");
    m.click("cmdCancel");
    m.click("cmdReport");
    QStringList texts;
    for (const PlacedText& item : m.output()->engine().page(0).items)
        texts << item.text;
    QVERIFY(texts.contains("Brasswick Report for Ann Able"));
    // B-2 has been returned, yet it is listed although the Returned Keys option is off: that
    // option does not govern this report either.
    QVERIFY(texts.contains("   B-2   Issued: 2/1/2024   Returned: 3/1/2024"));
    QVERIFY(texts.contains("Holds a master key."));

    // Built without the main window, so the test itself receives reportRequested. The texts list
    // is reused to record the key the signal carries, and the window is deleted by hand below.
    auto* keys = new MaintainKeysWindow(m.reg.session);
    keys->Form_Load();
    QObject::connect(keys, &MaintainKeysWindow::reportRequested,
                     [&](const QString& key) { texts = {key}; });
    QVERIFY(keys->findChild<QWidget*>("cmdReport")->isEnabled());
    // The window starts on the first key, A-1, so one step forward puts B-2 on display, and that
    // is the key the signal must carry.
    bw::test::click(keys, "cmdNext");
    bw::test::click(keys, "cmdReport");
    QCOMPARE(texts, QStringList{"B-2"});
    delete keys;
    delete m.output();
}

void TestReportWindows::aLostKeysImpactFollowsItsMark() {
    Reports m;
    // A choice left by an earlier run would start the box ticked and break the first check in the
    // dialog.
    QSettings().remove("LostKey/ShowImpact");
    // Queued before the menu item is triggered, because trigger() does not return until the modal
    // dialog has been closed. The handler therefore has to end by pressing a button that closes
    // it.
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        QVERIFY(!dialog.findChild<QCheckBox*>("chkImpact")->isChecked());
        // Row 0 is A-1, the key named in the report's title below.
        dialog.findChild<QListWidget*>("List1")->setCurrentRow(0);
        bw::test::click(&dialog, "chkImpact");
        bw::test::click(&dialog, "cmdOk");
    });
    m.menu("mnuLostKey")->trigger();
    QVERIFY(m.reg.dialogs.messages().isEmpty());
    const QStringList texts = m.textsOnPage(0);
    QVERIFY2(texts.contains("Brasswick Report of What Losing A-1 Costs") &&
                 texts.contains("Locks to Change:") && texts.contains("   A-1  (the key lost)"),
             qPrintable(texts.join('|')));
    // Removed so that the check after the cancelled dialog below means something: a window left
    // from this report would make it fail.
    delete m.output();
    // The desk remembers the choice.
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        QVERIFY(dialog.findChild<QCheckBox*>("chkImpact")->isChecked());
        bw::test::click(&dialog, "cmdCancel");
    });
    m.menu("mnuLostKey")->trigger();
    QVERIFY(!m.output());

    // Maintain Keys asks for it for the key on display.
    m.menu("mnuMaintKeys")->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    // One step from A-1 to B-2, so the report must be about the key on display and not the first
    // one.
    bw::test::click(keys, "cmdNext");
    bw::test::click(keys, "cmdImpact");
    QVERIFY(m.textsOnPage(0).contains("Brasswick Report of What Losing B-2 Costs"));
    keys->close();
    delete m.output();
}

void TestReportWindows::keyTagsAreSavedForTheKeysTicked() {
    Reports m;
    QTemporaryDir out;
    const QString pdf = out.filePath("tags.pdf");
    // Filled inside the handler and compared after the menu item returns, since the dialog's
    // widgets can no longer be read by then.
    QStringList listed;
    QString counted;
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        listed = bw::test::listTexts(&dialog, "lstKeys");
        bw::test::click(&dialog, "cmdSave");  // nothing ticked
        // A scanned tag ticks its key, and the box waits for the next one.
        auto* filter = dialog.findChild<QLineEdit*>("txtFilter");
        // Typed in lower case to show that the match ignores case: the key is B-2. Return ticks it
        // and empties the box, and with the filter gone item 1 is B-2 in the full list.
        QTest::keyClicks(filter, "b-2");
        QTest::keyClick(filter, Qt::Key_Return);
        QCOMPARE(filter->text(), "");
        QCOMPARE(dialog.findChild<QListWidget*>("lstKeys")->item(1)->checkState(), Qt::Checked);
        QVERIFY(dialog.isVisible());
        // Every key in the list contains a hyphen, so this filter matches all five and Tick All
        // ticks them all.
        bw::test::typeInto(&dialog, "txtFilter", "-");
        bw::test::click(&dialog, "cmdTickAll");
        bw::test::typeInto(&dialog, "txtFilter", "D");
        // Clears the keys hidden by the filter as well. B-2, ticked above, does not match "D", yet
        // only one tag is made in the end, so its tick must be gone too.
        bw::test::click(&dialog, "cmdUntickAll");
        bw::test::typeInto(&dialog, "txtFilter", "");
        auto* list = dialog.findChild<QListWidget*>("lstKeys");
        list->item(3)->setCheckState(Qt::Checked);  // D-4 again
        auto* barcode = dialog.findChild<QComboBox*>("cboBarcode");
        barcode->setCurrentIndex(barcode->findText("QR code"));
        m.reg.dialogs.answerText(pdf);
        bw::test::click(&dialog, "cmdSave");
        // The tags are saved in the background, so the count label is read only after the wait.
        bw::test::WaitForBackgroundWork(m.reg.session);
        counted = dialog.findChild<QLabel*>("lblCount")->text();
        bw::test::click(&dialog, "cmdClose");
    });
    m.menu("mnuKeyTags")->trigger();
    QCOMPARE(listed, (QStringList{"A-1", "B-2", "C-3", "D-4", "E-5"}));
    // Exactly one message: the refusal of the first save, made with nothing ticked. The second
    // save reports through the label instead.
    QCOMPARE(m.reg.dialogs.messageTexts(), QStringList{"Tick the keys to make tags for."});
    QCOMPARE(counted, "1 tag(s) saved to " + pdf);
    QVERIFY(pdfText(pdf).contains("D-4"));
    // The barcode kind is kept as the enum's number and not as the text in the box.
    QCOMPARE(QSettings().value("KeyTags/Barcode").toInt(), int(TagBarcode::Qr));
}

void TestReportWindows::overdueReportAsksForTheDays() {
    Reports m;
    m.reg.dialogs.answerText("");  // Cancel
    m.menu("mnuOverdue")->trigger();
    QVERIFY(!m.output());
    // Not a number, so it is refused with a message that gives the range, and no report is
    // started.
    m.reg.dialogs.answerText("a year");
    m.menu("mnuOverdue")->trigger();
    QCOMPARE(m.reg.dialogs.messageTexts(),
             QStringList{"Please enter a whole number of days from 0 to 36500, such as 365."});
    QVERIFY(!m.output());

    // No text is queued here, so the prompt keeps the number it offers.
    m.menu("mnuOverdue")->trigger();  // OK on the 365 days offered
    QCOMPARE(m.reg.dialogs.calls.last().text,
             "List the keys that have been out for more than how many days?");
    QVERIFY(m.output() && m.output()->isVisible());
    QStringList texts;
    for (const PlacedText& item : m.output()->engine().page(0).items)
        texts << item.text;
    QVERIFY(texts.contains("Brasswick Report of Keys Out More Than 365 Days"));
    QVERIFY(m.cellsOnPage(0).contains("Dee Dunn"));

    QTemporaryDir dir;
    const QString path = dir.filePath("overdue.txt");
    m.menu("mnuFormat(3)")->trigger();
    // File form asks twice, for the days and then for the file, so the answers are queued in that
    // order. The last dialog recorded must then be the save box.
    m.reg.dialogs.answerText("949");
    m.reg.dialogs.answerText(path);
    m.menu("mnuOverdue")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(m.reg.dialogs.calls.last().text, "OverdueKeys.txt");
    bw::test::ReportRegisterWith<bw::test::WindowRegisterFixture> r;
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    // The same report run straight into a buffer gives the expected bytes. Today's date goes into
    // it because the number of days out grows daily, so a fixed text could not be compared.
    TextReportWriter writer(expected);
    RunOverdueReport(r.reg.db(), r.reg.session.dates(), 949, ReportForm::File, writer,
                     QDate::currentDate());
    QCOMPARE(bw::test::readFileBytes(path), expected.data());
    // Checks the start against fixed text as well, stopping just before the part that depends on
    // today.
    QVERIFY(expected.data().startsWith("Ann Able   A-1   Issued: 1/5/2024   "));

    // Lost and stolen keys, in the same form.
    m.reg.db().execute("INSERT INTO LostKeys VALUES (5, 'Stolen', '2024-06-01', NULL)");
    const QString lost = dir.filePath("lost.txt");
    m.reg.dialogs.answerText(lost);
    m.menu("mnuLostKeys")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(m.reg.dialogs.calls.last().text, "LostKeys.txt");
    QVERIFY(QString::fromUtf8(bw::test::readFileBytes(lost))
                .startsWith("A-1   Stolen 6/1/2024   from Dee Dunn\r\n   Opens:\r\n"));

    // Keys past their due date, beside them.
    m.reg.db().execute("INSERT INTO DueDates VALUES (4, ?)", {QDate::currentDate().addDays(-2)});
    const QString due = dir.filePath("due.txt");
    m.reg.dialogs.answerText(due);
    m.menu("mnuDueKeys")->trigger();
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(m.reg.dialogs.calls.last().text, "KeysOverdue.txt");
    QVERIFY(QString::fromUtf8(bw::test::readFileBytes(due))
                .startsWith("Dee Dunn   Z-9   Due: " +
                            m.reg.session.dates().shortDate(QDate::currentDate().addDays(-2)) +
                            "   2 days late\r\n"));
}

void TestReportWindows::remindersGoByMailAndByLetterFromTheirWindow() {
    // Names a folder the mail server shares with the test: its port is in the file "port" and
    // delivered mail arrives in "mail/new". Without the variable the test is skipped, not failed.
    const QString mail = qEnvironmentVariable("BRASSWICK_TEST_MAIL");
    if (mail.isEmpty())
        QSKIP("no test mail server");
    Reports m;
    const QDate today = QDate::currentDate();
    // Ann's A-1 and Dee's Z-9 are late, Dee's A-1 is due in five days.
    m.reg.db().execute("INSERT INTO DueDates VALUES (1, ?), (4, ?), (5, ?)",
                       {today.addDays(-2), today.addDays(-9), today.addDays(5)});
    // The time in milliseconds makes the address different for each run, so messages left in the
    // inbox by earlier runs are not taken for this one's.
    const QString address = QString("ann-%1@example.org").arg(QDateTime::currentMSecsSinceEpoch());
    // Only Ann is given an address, so she is reminded by e-mail and Dee, who has none, by letter.
    m.reg.db().execute("INSERT INTO Contacts VALUES (1, ?)", {address});
    RemindersDialog dialog(m.reg.session, m.window.get());
    QVERIFY(dialog.Form_Load());
    dialog.show();
    const auto listed = [&] { return bw::test::listTexts(&dialog, "lstReminders"); };
    QCOMPARE(listed(), QStringList({"Ann Able <" + address + ">: by e-mail: A-1",
                                    "Dee Dunn: by letter: Z-9"}));
    // Dee's A-1 is due in exactly five days, so the limit is inclusive. It is listed after Z-9,
    // which is nine days late.
    dialog.findChild<QSpinBox*>("spnWithin")->setValue(5);
    QCOMPARE(listed().last(), "Dee Dunn: by letter: Z-9, A-1");
    // The counts are of people and not of keys: Dee now has two keys on her list but is still one
    // letter.
    QCOMPARE(dialog.findChild<QLabel*>("lblCount")->text(), "1 by e-mail, 1 by letter");

    // The office's server, words of its own, and the e-mail sent.
    bw::test::typeInto(&dialog, "txtHost", "127.0.0.1");
    auto* security = dialog.findChild<QComboBox*>("cboSecurity");
    security->setCurrentIndex(security->findData(int(MailSecurity::None)));
    dialog.findChild<QSpinBox*>("spnPort")->setValue(
        QString::fromUtf8(bw::test::readFileBytes(mail + "/port")).trimmed().toInt());
    bw::test::typeInto(&dialog, "txtSender", "keys@example.org");
    dialog.findChild<QPlainTextEdit*>("txtWords")->setPlainText("Hello {name}: {keys} ({date})");
    bw::test::click(&dialog, "cmdSend");
    bw::test::WaitForBackgroundWork(m.reg.session);
    QCOMPARE(m.reg.dialogs.messageTexts().last(), "1 reminder(s) sent by e-mail.");
    const QDir inbox(mail + "/mail/new");
    QStringList bodies;
    for (const QString& name : inbox.entryList(QDir::Files)) {
        const QByteArray message = bw::test::readFileBytes(inbox.filePath(name));
        // The server records the recipient in an X-RcptTo header. The body starts after the first
        // blank line, hence the + 2 past the two line feeds, and is base64 text.
        if (message.contains("X-RcptTo: " + address.toUtf8()))
            bodies << QString::fromUtf8(
                QByteArray::fromBase64(message.mid(message.indexOf("\n\n") + 2)));
    }
    // One message exactly, with {name}, {keys} and {date} all filled in. The key comes with what
    // it opens in brackets, and the dates are in the desk's short form, "ddddd".
    QCOMPARE(bodies,
             QStringList{"Hello Ann Able: - A-1 (Main entrance, Store; north | yard): due "
                         "back " +
                         m.reg.session.dates().format(today.addDays(-2), "ddddd") +
                         ", 2 days late (" + m.reg.session.dates().format(today, "ddddd") + ")"});
    QCOMPARE(m.reg.scalar("SELECT Value FROM Preferences WHERE Name = 'MailHost'").toString(),
             "127.0.0.1");

    // Again today: asked first; No leaves Ann out.
    m.reg.dialogs.answer(MsgResult::No);
    bw::test::click(&dialog, "cmdSend");
    QCOMPARE(m.reg.dialogs.calls.last().text,
             "1 of these people were reminded today already. Remind them again?");
    // Ann's notice from the first sending is still the only one, so declining records nothing new.
    QCOMPARE(m.reg.scalar("SELECT count(*) FROM Notices").toInt(), 1);

    // Dee's letter, on a page of its own in the report window.
    bw::test::click(&dialog, "cmdLetters");
    QVERIFY(m.output());
    QVERIFY(m.textsOnPage(0).join(' ').contains("Hello Dee Dunn:"));
    // Making the letters records a notice as sending the mail did: person 1 is Ann and person 4 is
    // Dee.
    QCOMPARE(m.reg.joined("SELECT Via || ' ' || PeopleID FROM Notices ORDER BY NoticeID"),
             "mail 1,letter 4");
}

void TestReportWindows::anAuditIsWorkedThroughInItsWindow() {
    Reports m;  // Ann holds A-1; Cy C-3; Dee Z-9 and A-1
    KeyAuditWindow window(m.reg.session, m.window.get());
    QVERIFY(window.Form_Load());
    window.show();
    const auto counts = [&] { return window.findChild<QLabel*>("lblCounts")->text(); };
    QCOMPARE(counts(), "No audit yet: start one to check every key out.");
    // Without an audit there is nothing to mark, so the button starts disabled.
    QVERIFY(!window.findChild<QPushButton*>("cmdSeen")->isEnabled());
    m.reg.dialogs.answerText("Spring check");
    bw::test::click(&window, "cmdStart");
    auto* grid = window.findChild<QTableView*>("grdItems");
    // Joins the four columns: holder, key, date issued and finding.
    const auto row = [&](int r) {
        QStringList cells;
        for (int c = 0; c < 4; ++c)
            cells << grid->model()->index(r, c).data().toString();
        return cells.join('|');
    };
    QCOMPARE(grid->model()->rowCount(), 4);
    QCOMPARE(row(0), "Ann Able|A-1|1/5/2024|not checked yet");
    QCOMPARE(counts(),
             "4 keys out: 0 seen, 0 not seen, 0 reported lost, 0 back since, 4 not checked.");

    // Two keys seen at once, one not; the cabinet counted.
    grid->selectRow(0);
    // Adds row 3 to row 0: the Select flag without Clear keeps what is already selected, and Rows
    // extends it over the whole row.
    grid->selectionModel()->select(grid->model()->index(3, 0),
                                   QItemSelectionModel::Select | QItemSelectionModel::Rows);
    bw::test::click(&window, "cmdSeen");
    // A plain selectRow replaces the selection, so only C-3 is marked not seen and the two keys
    // marked before stay seen. Dee's A-1 in row 2 is left unchecked.
    grid->selectRow(1);
    bw::test::click(&window, "cmdNotSeen");
    QCOMPARE(counts(),
             "4 keys out: 2 seen, 1 not seen, 0 reported lost, 0 back since, 1 not checked.");
    m.reg.dialogs.answerText("b-2");
    m.reg.dialogs.answerText("3");
    bw::test::click(&window, "cmdCabinet");
    // The cabinet's count is stored with assignment 0 and the number as its finding: "0 B-2 3" is
    // three of B-2 counted. The key typed as b-2 is stored as the register spells it, and the key
    // not checked has no row.
    QCOMPARE(m.reg.joined("SELECT PeopKeysID || ' ' || KeyID || ' ' || Finding FROM AuditChecks "
                          "ORDER BY PeopKeysID"),
             "0 B-2 3,1 A-1 seen,3 C-3 not seen,4 Z-9 seen");

    // The report in the output window; closed, the audit no longer changes.
    bw::test::click(&window, "cmdReport");
    QVERIFY(m.output());
    QVERIFY(m.textsOnPage(0).join(' ').contains("C-3   not seen"));
    // Answers the question asked before the audit is closed.
    m.reg.dialogs.answer(MsgResult::Yes);
    bw::test::click(&window, "cmdCloseAudit");
    QVERIFY(window.findChild<QComboBox*>("cboAudit")->currentText().contains("closed"));
    for (const char* button : {"cmdSeen", "cmdNotSeen", "cmdLost", "cmdCabinet", "cmdCloseAudit"})
        QVERIFY2(!window.findChild<QPushButton*>(button)->isEnabled(), button);
    // The sheets can still be made from a closed audit, as they change no finding.
    QVERIFY(window.findChild<QPushButton*>("cmdSheets")->isEnabled());
}

// Uses a register of its own: Ann holds B-2, C-3 and D-4 at the start, and A-1 is free to be
// issued. The steps build on each other, so their order matters: issue, return, receipt again,
// then the leaver.
void TestReportWindows::receiptsPrintTwoCopiesOnOnePage() {
    MainWindowFixture m;
    const qint64 ann = m.reg.addPerson("Able", "Ann");
    m.reg.addKey("A-1", {"Gate", "Front door"});
    m.reg.addKey("B-2", {"Boiler room"});
    m.reg.addKey("C-3", {"Store"});
    m.reg.addKey("D-4", {"Roof"});
    m.reg.assign(ann, "B-2", QDate(2024, 2, 1));
    m.reg.assign(ann, "C-3", QDate(2024, 1, 2));
    m.reg.assign(ann, "D-4", QDate(2024, 1, 3));
    m.start();
    const auto output = [&] {
        bw::test::WaitForBackgroundWork(m.reg.session);
        return ExistingOutputWindow();
    };
    QTemporaryDir dir;
    // Saves the receipt on show as a PDF, closes its window and returns the text. The result is
    // empty when there is no window and "pages" when the receipt does not fit one page, so a later
    // text check fails either way. Closing the window lets the next step tell whether a new one
    // came.
    const auto shownReceipt = [&](const QString& name) {
        const QString path = dir.filePath(name);
        if (!output() || !savedAsPdf(output(), m.reg.session, path))
            return QString();
        QProcess info;
        info.start("pdfinfo", {path});
        info.waitForFinished(30000);
        const QString pages = QString::fromUtf8(info.readAllStandardOutput());
        delete output();
        // The line end after the 1 matters: without it "Pages: 12" would match as well.
        return pages.contains(QRegularExpression("Pages:\\s+1\\n")) ? pdfText(path) : "pages";
    };

    // The terms, set once for the register.
    m.reg.dialogs.onModal([](QDialog& dialog) {
        bw::test::typeInto(&dialog, "txtTerms", "Keys remain our property.");
        auto* terms = dialog.findChild<QWidget*>("txtTerms");
        // Return starts a second line in the terms box, stored as a line feed in the preference
        // checked below.
        QTest::keyClick(terms, Qt::Key_Return);
        QTest::keyClicks(terms, "Report a loss at once.");
        bw::test::click(&dialog, "cmdOk");
    });
    m.window->findChild<QAction*>("mnuReceiptTerms")->trigger();
    QCOMPARE(m.reg.scalar("SELECT Value FROM Preferences WHERE Name = 'ReceiptTerms'").toString(),
             "Keys remain our property.\nReport a loss at once.");

    // Issue with a receipt: the box is remembered for the next issue.
    bool offeredAgain = false;
    m.reg.dialogs.onModal([](QDialog& dialog) {
        QVERIFY(!dialog.findChild<QCheckBox*>("chkPrintReceipt")->isChecked());
        dialog.findChild<QListWidget*>("List1")->setCurrentRow(0);
        bw::test::typeInto(&dialog, "dcIssueDate", "3/4/2024");
        bw::test::click(&dialog, "chkPrintReceipt");
        bw::test::click(&dialog, "cmdOk");
    });
    m.click("cmdAddKey");
    // The copy to keep starts at the middle of the page: fold and cut there.
    QVERIFY(output());
    // A reference into the output window's engine: it must not be used after shownReceipt(), which
    // deletes that window.
    const PrintDocument& receipt = output()->engine();
    // Stays 0 if the "cut here" text is not found, and the check against half the page height then
    // fails.
    double cutAt = 0;
    for (const PlacedText& item : receipt.page(0).items)
        if (item.text.contains("cut here"))
            cutAt = item.rect.top();
    QVERIFY2(std::abs(cutAt - receipt.pageSize().height() / 2) < 1,
             qPrintable(QString::number(cutAt)));
    const QString issued = shownReceipt("issue.pdf");
    QVERIFY2(issued.contains("Brasswick Key Receipt"), qPrintable(issued));
    // Each copy's title appears once, while everything printed on both copies is counted twice
    // below.
    QCOMPARE(issued.count("Key Receipt: copy for the holder"), 1);
    QCOMPARE(issued.count("Key Receipt: copy for the key office"), 1);
    for (const char* text : {"Keys remain our property.", "Report a loss at once.",
                             "Received by the holder:", "Issued by:"})
        QCOMPARE(issued.count(text), 2);
    QCOMPARE(issued.count("Holder: Ann Able"), 2);
    QCOMPARE(issued.count("Key: A-1"), 2);
    QCOMPARE(issued.count("Front door"), 2);
    QCOMPARE(issued.count("Gate"), 2);
    QCOMPARE(issued.count("Issued: 3/4/2024"), 2);
    QVERIFY(issued.contains("cut here"));
    // Front door comes before Gate although the key was added with Gate first, so the functions
    // are sorted on the receipt.
    QVERIFY(issued.indexOf("Front door") < issued.indexOf("Gate"));
    m.reg.dialogs.onModal([&](QDialog& dialog) {
        // Only looked at, then cancelled: the box must be ticked from the last issue, and a
        // cancelled issue must open no receipt.
        offeredAgain = dialog.findChild<QCheckBox*>("chkPrintReceipt")->isChecked();
        bw::test::click(&dialog, "cmdCancel");
    });
    m.click("cmdAddKey");
    QVERIFY(offeredAgain);
    QVERIFY(!output());

    // A return receipt: the return date, no terms.
    m.reg.dialogs.onModal([](QDialog& dialog) {
        // Ann now holds A-1, B-2, C-3 and D-4 in that order, so row 1 is B-2.
        dialog.findChild<QListWidget*>("List1")->setCurrentRow(1);  // B-2
        bw::test::typeInto(&dialog, "dcReturnDate", "5/6/2024");
        bw::test::click(&dialog, "chkPrintReceipt");
        bw::test::click(&dialog, "cmdOk");
    });
    m.click("cmdReturnKey");
    const QString returned = shownReceipt("return.pdf");
    QCOMPARE(returned.count("Key: B-2"), 2);
    QCOMPARE(returned.count("Returned: 5/6/2024"), 2);
    QCOMPARE(returned.count("Returned by the holder:"), 2);
    QCOMPARE(returned.count("Received by:"), 2);
    QVERIFY(!returned.contains("our property"));

    // Again later, from the grid: a function's row stands for its key.
    auto* grid = m.get<QTableWidget>("Grid1");
    grid->setCurrentCell(1, 1);  // A-1's second function
    m.window->findChild<QAction*>("mnuReceipt")->trigger();
    QCOMPARE(shownReceipt("again.pdf").count("Issued: 3/4/2024"), 2);
    // Leaves no cell current, so there is no key to make a receipt for and a message is expected
    // instead.
    grid->setCurrentCell(-1, -1);
    m.window->findChild<QAction*>("mnuReceipt")->trigger();
    QCOMPARE(m.reg.dialogs.messageTexts().last(),
             "Click the key in the list of the person's keys, then ask for its receipt.");

    // A leaver: one return receipt for every key handed back, offered as the
    // last return asked; the key kept is not on it.
    m.reg.dialogs.onModal([](QDialog& dialog) {
        QVERIFY(dialog.findChild<QCheckBox*>("chkPrintReceipt")->isChecked());
        auto* keys = dialog.findChild<QListWidget*>("List1");
        // Only D-4 has to be unticked, as the list starts with the keys ticked. B-2 was returned
        // above and is no longer among them.
        keys->findItems("D-4", Qt::MatchExactly).first()->setCheckState(Qt::Unchecked);
        bw::test::typeInto(&dialog, "dcReturnDate", "7/1/2024");
        bw::test::click(&dialog, "cmdOk");
    });
    m.reg.dialogs.answer(MsgResult::Yes);
    m.window->findChild<QAction*>("mnuReturnAll")->trigger();
    const QString leaver = shownReceipt("leaver.pdf");
    QVERIFY2(leaver.contains("Brasswick Key Return Receipt"), qPrintable(leaver));
    QCOMPARE(leaver.count("Holder: Ann Able"), 2);
    for (const char* text : {"Key: A-1", "Issued: 3/4/2024", "Key: C-3", "Issued: 1/2/2024",
                             "Store", "Returned by the holder:"})
        QCOMPARE(leaver.count(text), 2);
    // Two keys, A-1 and C-3, on two copies: four return dates.
    QCOMPARE(leaver.count("Returned: 7/1/2024"), 4);
    QVERIFY(!leaver.contains("D-4"));
    // A-1 was issued on 3/4/2024 and C-3 on 1/2/2024, so the order is by key and not by date of
    // issue.
    QVERIFY(leaver.indexOf("Key: A-1") < leaver.indexOf("Key: C-3"));
}

void TestReportWindows::aReportAskedForMeanwhileTakesTheWindow() {
    Reports m;
    // A long report waits after its first pages while the user asks for
    // another one: the window shows the second, and nothing of the first.
    QSemaphore goOn;
    const auto first = [&](Database&, ReportSink& sink) {
        sink.begin(PageSections({}, "First Report", "Page %d"), {});
        for (int i = 0; i < 3000; ++i) {
            sink.line(QString("First %1").arg(i));
            if (i == 150)
                goOn.tryAcquire(1, 30000);
        }
        sink.end();
        return true;
    };
    ShowInOutputWindow(m.reg.session, first);
    // Asked directly and not through m.output(), which would wait for the report that is being
    // held.
    QTRY_VERIFY(ExistingOutputWindow() && ExistingOutputWindow()->isVisible());
    m.menu("mnuReport(1)")->trigger();
    // Released only after the second report is asked for. It has to come before textsOnPage()
    // below, whose wait would otherwise last until the hold times out.
    goOn.release();
    const QStringList page = m.textsOnPage(0);
    QVERIFY2(page.contains("Brasswick Report of Keys and Functions"), qPrintable(page.join('|')));
    // Looks through every page, since lines of the first report could also have ended up behind
    // the second's first page.
    for (int i = 0; i < m.output()->engine().pageCount(); ++i)
        for (const PlacedText& item : m.output()->engine().page(i).items)
            QVERIFY2(!item.text.startsWith("First"), qPrintable(item.text));
    // Giving up the first report for the second is not an error, so the user is told nothing.
    QVERIFY(m.reg.dialogs.messages().isEmpty());
}

// The tests below are still part of the class: their slots are declared above, so it does not
// matter that their bodies follow the main function.
QTEST_MAIN(TestReportWindows)
#include "tst_ReportWindows.moc"

namespace {

HistoryWindow* historyWindow() {
    // Only a visible window counts, so one that has been closed but not yet destroyed is treated
    // as gone.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* history = qobject_cast<HistoryWindow*>(window); history && history->isVisible())
            return history;
    return nullptr;
}

// A grid's rows below its heading, each row's cells joined by " | ".
QStringList gridRows(HeadingGrid* grid) {
    QStringList rows;
    for (int row = 1; row < grid->Rows(); ++row) {
        QStringList cells;
        for (int column = 0; column < grid->columnCount(); ++column)
            cells << grid->cellText(row, column);
        rows << cells.join(" | ");
    }
    return rows;
}

// The user name expected in history rows: on the test server it is the account "brasswick",
// otherwise the one HistoryUser() reports.
QString writer() {
    return bw::test::OnTestServer() ? "brasswick" : HistoryUser();
}

}  // namespace

void TestReportWindows::historyOfAPersonAndAKeyNewestFirst() {
    Reports m;
    // Two changes to the person on display, made in the window.
    m.type("txtLastName", "Abel");
    m.click("cmdUpdate");
    m.type("txtComments", "Days only.");
    m.click("cmdUpdate");
    m.menu("mnuHistoryPerson")->trigger();
    HistoryWindow* history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), "History - Ann Abel");
    const QStringList rows = gridRows(history->findChild<HeadingGrid*>("grdHistory"));
    QVERIFY2(rows.size() >= 2, qPrintable(rows.join("\n")));
    // The rows are compared from their ends because they begin with the time of the change, which
    // the test cannot know exactly.
    const QString who = " | " + writer() + " | ";
    // Told in sentences, about the person by name.
    QVERIFY2(rows[0].endsWith(who + HistoryDesk() +
                              " | Ann Abel | Comments changed from Works nights. / Holds a "
                              "master key. to Days only."),
             qPrintable(rows[0]));
    QVERIFY2(
        rows[1].endsWith(who + HistoryDesk() + " | Ann Abel | Last name changed from Able to Abel"),
        qPrintable(rows[1]));
    // A narrow window wraps the sentences rather than hide their ends.
    auto* grid = history->findChild<HeadingGrid*>("grdHistory");
    history->show();
    history->resize(600, 400);
    QApplication::processEvents();
    // A maximum of 0 means there is nothing to scroll sideways to: all columns fit the 600 pixels.
    QCOMPARE(grid->horizontalScrollBar()->maximum(), 0);
    QVERIFY(grid->rowHeight(0) > grid->rowHeight(1));
    // Today, in the desk's own short-date format.
    QVERIFY(rows[0].startsWith(m.reg.session.dates().format(QDate::currentDate(), "ddddd") + " "));

    bw::test::click(history, "cmdPrint");
    QVERIFY(m.output() && m.output()->isVisible());
    const QStringList page = m.textsOnPage(0);
    QVERIFY(page.contains("Brasswick History of Changes"));
    QVERIFY(page.contains("Ann Abel"));
    QVERIFY(m.cellsOnPage(0).contains("Last name changed from Able to Abel"));
    // Esc in the History window, once the user is back in it.
    QApplication::setActiveWindow(history);
    QTest::keyClick(history, Qt::Key_Escape);
    QVERIFY(!historyWindow());

    // The key on display in Maintain Keys: issued to Ann by the window.
    m.reg.dialogs.onModal([&](QDialog& issue) {
        issue.findChild<QListWidget*>("List1")->setCurrentRow(1);  // B-2
        // Another test may have left the receipt box ticked; it is cleared so that issuing the key
        // does not open a receipt in the output window.
        if (auto* receipt = issue.findChild<QCheckBox*>("chkPrintReceipt"))
            receipt->setChecked(false);
        bw::test::click(&issue, "cmdOk");
    });
    m.click("cmdAddKey");
    m.menu("mnuMaintKeys")->trigger();
    auto* keys = m.window->findChild<MaintainKeysWindow*>();
    QVERIFY(keys);
    bw::test::click(keys, "cmdNext");
    bw::test::click(keys, "cmdHistory");
    history = historyWindow();
    QVERIFY(history);
    QCOMPARE(history->windowTitle(), "History - key B-2");
    const QStringList keyRows = gridRows(history->findChild<HeadingGrid*>("grdHistory"));
    QVERIFY2(
        keyRows[0].endsWith(who + HistoryDesk() +
                            " | Ann Abel, key B-2 | Key B-2 (Boiler room) issued to Ann Abel on " +
                            m.reg.session.dates().format(QDate::currentDate(), "ddddd")),
        qPrintable(keyRows.join("\n")));
    keys->close();
    history->close();
    delete m.output();
}

void TestReportWindows::historyReportAsksForAPeriod() {
    Reports m;
    // Makes one change dated today, the last one in the register, which the report must end with.
    m.type("txtLastName", "Abel");
    m.click("cmdUpdate");
    const QString today = m.reg.session.dates().format(QDate::currentDate(), "ddddd");
    const QString tomorrow = m.reg.session.dates().format(QDate::currentDate().addDays(1), "ddddd");
    // A day that is no date, then the days the wrong way round: each is
    // refused with a message and the dialog stays open for the user to mend.
    m.reg.dialogs.onModal([&](QDialog& period) {
        bw::test::typeInto(&period, "txtFrom", "the 40th");
        bw::test::click(&period, "cmdOk");
        QVERIFY(period.isVisible());
        // From tomorrow to today is the smallest period that runs backwards.
        bw::test::typeInto(&period, "txtFrom", tomorrow);
        bw::test::typeInto(&period, "txtTo", today);
        bw::test::click(&period, "cmdOk");
        QVERIFY(period.isVisible());
        // With From empty the period has no beginning, which the report's title gives as "from the
        // first". To still holds today from the step before.
        bw::test::typeInto(&period, "txtFrom", "");
        bw::test::click(&period, "cmdOk");
    });
    m.menu("mnuHistory")->trigger();
    // Exactly these two messages in this order, so the third OK was accepted without one.
    QCOMPARE(m.reg.dialogs.messageTexts(),
             (QStringList{"'the 40th' in From is not a date. Type a date such as " + today +
                              ", or leave the box empty.",
                          "The From day is after the To day. Please swap them."}));
    QVERIFY(m.output() && m.output()->isVisible());
    QVERIFY(m.textsOnPage(0).contains("Changes from the first to " + today));
    // Oldest first: the change made last ends the report.
    QCOMPARE(m.cellsOnPage(m.output()->engine().pageCount() - 1).last(),
             "Last name changed from Able to Abel");

    // A period with no changes says so.
    m.reg.dialogs.onModal([&](QDialog& period) {
        // Starting tomorrow with no end, the period cannot hold a change made up to now. The
        // report is still shown, with a line that says so.
        bw::test::typeInto(&period, "txtFrom", tomorrow);
        bw::test::typeInto(&period, "txtTo", "");
        bw::test::click(&period, "cmdOk");
    });
    m.menu("mnuHistory")->trigger();
    QVERIFY(m.textsOnPage(0).contains("No change is recorded for these."));
    delete m.output();
}

void TestReportWindows::longReportIsShownWhileItIsLaidOut() {
    // A page at a time, at the page's width.
    QSettings("Brasswick", "Brasswick").remove("output/zoom");
    Reports m;
    // A report of many pages that, after its first pages, waits until the
    // test has looked at them.
    std::atomic<int> linesWritten = 0;
    QSemaphore looked;
    const auto produce = [&](Database&, ReportSink& sink) {
        sink.begin(PageSections({}, "Long Report", "Page %d of %n"), {});
        for (int i = 0; i < 3000; ++i) {
            sink.line(QString("Line %1").arg(i));
            ++linesWritten;
            // Not for ever, should the test fail before it has looked.
            if (i == 150)
                looked.tryAcquire(1, 30000);
        }
        sink.end();
        return true;
    };
    // Looks at the window without waiting for background work: m.output() would wait for the very
    // report that is being held.
    const auto shown = [] { return ExistingOutputWindow(); };
    const auto label = [&] { return shown()->findChild<QLabel*>("lblPage")->text(); };
    const auto textsOnPage = [&](int page) {
        QStringList texts;
        for (const PlacedText& item : shown()->engine().page(page).items)
            texts << item.text;
        return texts;
    };

    // What the user finds while the rest is laid out; then the report is let
    // run to its end, or stopped by closing the window.
    for (const bool stop : {false, true}) {
        // The second round can hold the report again because the first round's release was used up
        // by its own wait, leaving the semaphore at 0.
        linesWritten = 0;
        ShowInOutputWindow(m.reg.session, produce);
        // Keeps events running until the first pages are up. The label ends in " so far" as long
        // as the number of pages can still grow.
        QTRY_VERIFY(shown() && shown()->isVisible() && label().endsWith(" so far"));
        QVERIFY(linesWritten < 3000);
        QVERIFY2(label().startsWith("Page 1 of ") && label().endsWith(" so far"),
                 qPrintable(label()));
        QVERIFY(!shown()->findChild<QPushButton*>("cmdPrint")->isEnabled());
        QVERIFY(!shown()->findChild<QPushButton*>("cmdSavePdf")->isEnabled());
        // The number of pages is not known yet: the header leaves it out.
        QVERIFY(textsOnPage(0).contains("Long Report"));
        QVERIFY(!textsOnPage(0).join(' ').contains("Page 1"));
        bw::test::click(shown(), "cmdNextPage");
        QVERIFY2(label().startsWith("Page 2 of "), qPrintable(label()));
        // The main window answers meanwhile.
        const QString before = m.text("txtLastName");
        // Moving to another person must work while the report is held, which shows that the layout
        // does not block the main window.
        m.click("cmdLast");
        QVERIFY(m.text("txtLastName") != before);
        m.click("cmdFirst");
        if (stop)
            bw::test::click(shown(), "cmdOk");
        // Released only after everything above has been looked at and, in the second round, after
        // the window is closed. Released earlier, the report might reach its end before it could
        // be stopped.
        looked.release();
        if (stop) {
            QTRY_VERIFY(!shown());
            // The loop in produce has no check for stopping of its own, so a count below 3000
            // means the report was cut short when the window closed.
            QVERIFY(linesWritten < 3000);
            continue;
        }
        QTRY_VERIFY(!shown()->layingOut());
        QCOMPARE(linesWritten, 3000);
        const int pages = shown()->engine().pageCount();
        // The page the user had turned to is kept when the layout ends; only the total becomes
        // final.
        QCOMPARE(label(), QString("Page 2 of %1").arg(pages));
        QVERIFY(shown()->findChild<QPushButton*>("cmdPrint")->isEnabled());
        // Page 1 was shown earlier without its number. Once the total is known the header is
        // filled in on pages already laid out.
        QVERIFY(textsOnPage(0).contains(QString("Page 1 of %1").arg(pages)));
    }
}

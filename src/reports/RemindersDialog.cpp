/*
 * Shows who is to be reminded of their keys and sends the reminders, by e-mail to people with an
 * address and by letter to the rest. Form_Load fills the settings and calls refreshList, whose
 * result in reminders_ is what both send commands work from. Each command saves the settings
 * first, picks its share of the list, asks about people already reminded today, and records what
 * goes out. E-mail runs in a worker, and sending_ is set while it does, which keeps the dialog
 * open; letters go to the output window and close the dialog.
 */
#include "RemindersDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>

#include "BackgroundWork.h"
#include "Controls.h"
#include "HelpTopics.h"
#include "MailSettings.h"
#include "ModalDialogs.h"
#include "OverdueReport.h"
#include "Preferences.h"
#include "PressOnEnter.h"
#include "RegisterRoles.h"
#include "ReportCommands.h"
#include "TextLimits.h"
#include "WindowPlacement.h"

namespace bw {

namespace {

// Records a reminder that went out, in a write of its own.
void recordSent(RegisterSession& session, const Reminder& reminder, const QString& via,
                const QString& sentTo, const QDate& today) {
    session.RetriedTransaction(false, [&](Database& db) {
        RecordReminder(db, reminder, via, sentTo, today);
        return true;
    });
}

}  // namespace

RemindersDialog::RemindersDialog(RegisterSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmReminders");
    setWindowTitle(tr("Reminders"));
    SetHelp(this, HelpTopic::kReminders);
    RememberPlacement(this);
    // The controls must exist before they are laid out: layOutControls uses the pointers set here.
    buildControls();
    layOutControls();
}

void RemindersDialog::buildControls() {
    txtHost = new QLineEdit(this);
    txtHost->setObjectName("txtHost");
    txtHost->setPlaceholderText(tr("mail.example.org"));
    spnPort = new QSpinBox(this);
    spnPort->setObjectName("spnPort");
    spnPort->setRange(1, 65535);
    spnPort->setValue(587);
    cboSecurity = new QComboBox(this);
    cboSecurity->setObjectName("cboSecurity");
    // Each entry carries its enum value as data, so loading and reading back go by value and not
    // by the entry's place or its translated name.
    cboSecurity->addItem(tr("STARTTLS"), int(MailSecurity::StartTls));
    cboSecurity->addItem(tr("TLS"), int(MailSecurity::Tls));
    cboSecurity->addItem(tr("None (only on a trusted network)"), int(MailSecurity::None));
    txtSender = new QLineEdit(this);
    txtSender->setObjectName("txtSender");
    txtSender->setMaxLength(kEmailLength);
    txtUser = new QLineEdit(this);
    txtUser->setObjectName("txtUser");
    txtPassword = new QLineEdit(this);
    txtPassword->setObjectName("txtPassword");
    txtPassword->setEchoMode(QLineEdit::Password);
    txtPassword->setPlaceholderText(tr("not kept; or in ~/.netrc"));
    txtSubject = new QLineEdit(this);
    txtSubject->setObjectName("txtSubject");
    txtWords = new QPlainTextEdit(this);
    txtWords->setObjectName("txtWords");
    txtWords->setTabChangesFocus(true);
    spnWithin = new QSpinBox(this);
    spnWithin->setObjectName("spnWithin");
    // 0 is shown as the words below instead of a number, and refreshList reads it as no days ahead
    // at all.
    spnWithin->setRange(0, 365);
    //: before a number of days in a box
    spnWithin->setSpecialValueText(tr("only keys overdue"));
    spnWithin->setSuffix(tr(" days"));
    lstReminders = new QListWidget(this);
    lstReminders->setObjectName("lstReminders");
    lblCount = MakeLabel(this, "lblCount", QString());
    cmdSave = MakeButton(this, "cmdSave", tr("Sa&ve Settings"));
    cmdSend = MakeButton(this, "cmdSend", tr("Send &E-mail"));
    cmdLetters = MakeButton(this, "cmdLetters", tr("&Letters..."));
    cmdClose = MakeButton(this, "cmdClose", tr("&Close"));
    for (QPushButton* button : {cmdSave, cmdSend, cmdLetters, cmdClose})
        PressOnEnter(button);
    // Connected after the ranges, entries and first values are set, so setting up the controls
    // neither reads the register nor changes the port.
    connect(spnWithin, &QSpinBox::valueChanged, this, &RemindersDialog::refreshList);
    connect(cboSecurity, &QComboBox::currentIndexChanged, this, [this] {
        // The usual port for the kind chosen, unless one of one's own was set.
        if (spnPort->value() == 587 || spnPort->value() == 465)
            spnPort->setValue(cboSecurity->currentData().toInt() == int(MailSecurity::Tls) ? 465
                                                                                           : 587);
    });
    connect(cmdSave, &QPushButton::clicked, this, [this] {
        if (saveSettings())
            session_.dialogs().message(tr("The settings are saved."), windowTitle());
    });
    connect(cmdSend, &QPushButton::clicked, this, &RemindersDialog::cmdSend_Click);
    connect(cmdLetters, &QPushButton::clicked, this, &RemindersDialog::cmdLetters_Click);
    connect(cmdClose, &QPushButton::clicked, this, &RemindersDialog::reject);
}

void RemindersDialog::layOutControls() {
    auto* server = new QGroupBox(tr("Mail Server"), this);
    auto* serverForm = new QFormLayout(server);
    // Both forms get their rows here, so that each caption is tied to its field in the same way.
    const auto row = [&](QFormLayout* form, const QString& caption, QWidget* field) {
        auto* label = new QLabel(caption, this);
        LabelFor(label, field);
        form->addRow(label, field);
    };
    row(serverForm, tr("&Server"), txtHost);
    row(serverForm, tr("P&ort"), spnPort);
    row(serverForm, tr("Securit&y"), cboSecurity);
    row(serverForm, tr("Sent &From"), txtSender);
    row(serverForm, tr("&User Name"), txtUser);
    row(serverForm, tr("&Password"), txtPassword);

    auto* words = new QGroupBox(tr("The Office's Words"), this);
    auto* wordsForm = new QFormLayout(words);
    row(wordsForm, tr("Su&bject"), txtSubject);
    row(wordsForm, tr("&Text"), txtWords);
    auto* hint = new QLabel(
        tr("{name} stands for the person's name, {keys} for the keys with what they open and "
           "when they were due, {date} for today."),
        this);
    hint->setWordWrap(true);
    wordsForm->addRow(hint);

    auto* within = new QLabel(tr("Also Keys Due &Within"), this);
    LabelFor(within, spnWithin);
    auto* listCaption = new QLabel(tr("Who Is &Reminded"), this);
    LabelFor(listCaption, lstReminders);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdSave);
    buttons->addStretch();
    buttons->addWidget(cmdSend);
    buttons->addWidget(cmdLetters);
    buttons->addWidget(cmdClose);

    auto* layout = new QGridLayout(this);
    layout->addWidget(server, 0, 0);
    layout->addWidget(words, 0, 1);
    auto* days = new QHBoxLayout;
    days->addWidget(within);
    days->addWidget(spnWithin);
    days->addStretch();
    days->addWidget(lblCount);
    layout->addLayout(days, 1, 0, 1, 2);
    layout->addWidget(listCaption, 2, 0, 1, 2);
    layout->addWidget(lstReminders, 3, 0, 1, 2);
    layout->addLayout(buttons, 4, 0, 1, 2);
    // The list takes the height left over when the window grows.
    layout->setRowStretch(3, 1);
    // The words keep room to be read, however long the settings' names are
    // in the user's language.
    layout->setColumnStretch(1, 1);
    layout->setColumnMinimumWidth(1, fontMetrics().averageCharWidth() * 48);
    resize(fontMetrics().averageCharWidth() * 110, fontMetrics().lineSpacing() * 34);
}

bool RemindersDialog::Form_Load() {
    std::optional<MailServer> server;
    QString words, subject;
    // All the reads are made before a control is touched, so when one fails the caller gets false
    // and the form still shows what it did.
    if (!session_.Guarded([&] {
            Database& db = *session_.database();
            server = ReadMailServer(db);
            words = ReadPreference(db, kReminderWords);
            subject = ReadPreference(db, kReminderSubject);
            mayChangeSettings_ = RoleMay(db.role(), RegisterRight::Preferences);
        }))
        return false;
    if (server) {
        txtHost->setText(server->host);
        // The security goes in before the port, because changing it may set the port. For a stored
        // TLS server on port 587, this line can turn 587 into 465, and the next line puts the
        // stored 587 back.
        cboSecurity->setCurrentIndex(cboSecurity->findData(int(server->security)));
        spnPort->setValue(server->port);
        txtSender->setText(server->sender);
        txtUser->setText(server->user);
        certificate_ = server->certificate;
    }
    // An empty preference means the shipped words; saveSettings stores them as empty in turn.
    txtWords->setPlainText(words.isEmpty() ? DefaultReminderWords() : words);
    txtSubject->setText(subject.isEmpty() ? DefaultReminderSubject() : subject);
    // The settings are the administrator's; a clerk sends with them.
    const QString why = mayChangeSettings_
                            ? QString()
                            : WhyNot(session_.database()->role(), RegisterRight::Preferences);
    // The password and the number of days are not in this list, so a role that may not change the
    // settings can still fill in both before sending.
    for (QWidget* field : std::initializer_list<QWidget*>{txtHost, spnPort, cboSecurity, txtSender,
                                                          txtUser, txtSubject, txtWords, cmdSave}) {
        field->setEnabled(mayChangeSettings_);
        field->setToolTip(why);
    }
    // Called outright for the first filling: the box of days may still hold its first value, and
    // then no change signal comes.
    refreshList();
    return true;
}

void RemindersDialog::refreshList() {
    // 0 becomes no value and 14 becomes 14, so the reading can tell "overdue" from "due within so
    // many days".
    const std::optional<int> within =
        spnWithin->value() > 0 ? std::optional<int>(spnWithin->value()) : std::nullopt;
    session_.Guarded(
        [&] { reminders_ = ReadReminders(*session_.database(), QDate::currentDate(), within); });
    lstReminders->clear();
    int byMail = 0;
    for (const Reminder& reminder : std::as_const(reminders_)) {
        if (reminder.email.isEmpty()) {
            lstReminders->addItem(
                tr("%1: by letter: %2").arg(reminder.name, ReminderKeyCodes(reminder)));
            continue;
        }
        ++byMail;
        lstReminders->addItem(tr("%1 <%2>: by e-mail: %3")
                                  .arg(reminder.name, reminder.email, ReminderKeyCodes(reminder)));
    }
    // Whoever has no address gets a letter, so the two counts add up to the list: 5 reminders with
    // 3 addresses leave 2 letters. Each send button is enabled when its own count is above 0.
    const qsizetype byLetter = reminders_.size() - byMail;
    lblCount->setText(reminders_.isEmpty()
                          ? tr("No one holds a key to remind them of.")
                          : tr("%1 by e-mail, %2 by letter").arg(byMail).arg(byLetter));
    cmdSend->setEnabled(byMail > 0);
    cmdLetters->setEnabled(byLetter > 0);
}

std::optional<MailServer> RemindersDialog::typedServer() {
    MailServer server;
    server.host = txtHost->text().trimmed();
    server.port = spnPort->value();
    server.security = MailSecurity(cboSecurity->currentData().toInt());
    server.sender = txtSender->text().trimmed();
    server.user = txtUser->text().trimmed();
    server.password = txtPassword->text();
    // No control shows the certificate. It is carried over from Form_Load, so that storing the
    // typed server does not drop it.
    server.certificate = certificate_;
    // Both boxes empty means that no server was set up, and nothing is said here; cmdSend_Click
    // has its own message for that. A server half filled in goes on to the check, which gives the
    // reason.
    if (server.host.isEmpty() && server.sender.isEmpty())
        return std::nullopt;
    if (const QString problem = MailServerProblem(server); !problem.isEmpty()) {
        session_.dialogs().message(problem, windowTitle());
        return std::nullopt;
    }
    return server;
}

QString RemindersDialog::typedWords() const {
    const QString words = txtWords->toPlainText().trimmed();
    // A box left blank, or holding nothing but spaces, falls back to the shipped words.
    return words.isEmpty() ? DefaultReminderWords() : words;
}

QString RemindersDialog::typedSubject() const {
    // Runs of white space inside the subject shrink to one space as well: "Keys   due " becomes
    // "Keys due".
    const QString subject = txtSubject->text().simplified();
    return subject.isEmpty() ? DefaultReminderSubject() : subject;
}

bool RemindersDialog::saveSettings() {
    // True, not false: the send commands stop on false, and a role that may not change the
    // settings should still get to send with them.
    if (!mayChangeSettings_)
        return true;
    std::optional<MailServer> server;
    // With both boxes blank, the words are saved and the stored server is not written. With one of
    // them filled, the server has to pass typedServer, or nothing at all is saved.
    if (!txtHost->text().trimmed().isEmpty() || !txtSender->text().trimmed().isEmpty()) {
        server = typedServer();
        if (!server)
            return false;
    }
    // The shipped words are not stored: a desk in another language sends its own.
    const QString words = typedWords() == DefaultReminderWords() ? QString() : typedWords();
    const QString subject = typedSubject() == DefaultReminderSubject() ? QString() : typedSubject();
    // The server, the words and the subject go into one transaction, so they are not stored in
    // part.
    return session_.RetriedTransaction(false, [&](Database& db) {
        if (server)
            StoreMailServer(db, *server);
        StorePreference(db, kReminderWords, words);
        StorePreference(db, kReminderSubject, subject);
        return true;
    });
}

// Yes gives the whole list and Cancel gives no value. No gives the list without those reminded
// today: of 3 people with 1 reminded, 2 are left. That list can be empty when all were reminded,
// so callers test for both.
std::optional<QList<Reminder>> RemindersDialog::chooseAgain(const QList<Reminder>& wanted) {
    QList<qint64> reminded;
    session_.Guarded(
        [&] { reminded = RemindedOn(*session_.database(), wanted, QDate::currentDate()); });
    if (reminded.isEmpty())
        return wanted;
    const MsgResult answer = session_.dialogs().message(
        tr("%n of these people were reminded today already. Remind them again?", nullptr,
           int(reminded.size())),
        windowTitle(), MsgButtons::YesNoCancel, MsgIcon::Question);
    if (answer == MsgResult::Cancel)
        return std::nullopt;
    if (answer == MsgResult::Yes)
        return wanted;
    // People are matched by their id, as two of them may share a name.
    const QSet<qint64> skip(reminded.begin(), reminded.end());
    QList<Reminder> left = wanted;
    left.removeIf([&](const Reminder& r) { return skip.contains(r.peopleId); });
    return left;
}

void RemindersDialog::cmdSend_Click() {
    if (!saveSettings())
        return;
    // Read again from the controls, since saveSettings returns no server and does not look at one
    // when the role may not change it.
    std::optional<MailServer> server = typedServer();
    if (!server) {
        if (txtHost->text().trimmed().isEmpty())
            session_.dialogs().message(
                tr("Set the mail server the reminders go through first: its name and the "
                   "address they are sent from."),
                windowTitle());
        return;
    }
    QList<Reminder> wanted;
    // The opposite test to the one in cmdLetters_Click, so between them the two commands cover
    // each reminder once.
    for (const Reminder& reminder : std::as_const(reminders_))
        if (!reminder.email.isEmpty())
            wanted << reminder;
    const std::optional<QList<Reminder>> chosen = chooseAgain(wanted);
    if (!chosen || chosen->isEmpty())
        return;
    struct Outcome {
        int sent = 0;
        QStringList failed;
    };
    // Shared, because the callbacks and the finished handler use it after this function has
    // returned. The worker itself just passes it along; the counting is done in the window thread,
    // so no lock is needed.
    auto outcome = std::make_shared<Outcome>();
    session_.dialogs().showProgress(tr("Sending reminders..."));
    // Sending is never run again on its own: each message that went is
    // recorded in the window thread as it goes.
    sending_ = BackgroundWork::start(
        session_, BackgroundWork::Access::None,
        [&session = session_, outcome, server = *server, list = *chosen, words = typedWords(),
         subject = typedSubject(), dates = session_.dates(),
         today = QDate::currentDate()](Database*, WorkControl& control) {
            for (const Reminder& reminder : list) {
                // Looked at between messages: one already being sent is finished and reported to
                // the window, and those after it are not begun.
                if (control.stopRequested())
                    return;
                const QString problem =
                    SendMail(server, {reminder.email, reminder.name, subject,
                                      ReminderText(reminder, words, dates, today)});
                // An empty problem means that the message went. Only then is the reminder
                // recorded, so a failed one is not taken as sent when the next run asks who was
                // reminded today.
                control.tellWindow([&session, outcome, reminder, problem, today] {
                    if (!problem.isEmpty()) {
                        outcome->failed
                            << QString("%1 <%2>: %3").arg(reminder.name, reminder.email, problem);
                        return;
                    }
                    recordSent(session, reminder, "mail", reminder.email, today);
                    ++outcome->sent;
                });
            }
        });
    connect(sending_, &BackgroundWork::finished, this, [this, outcome] {
        // Cleared before the message box is shown, so that the dialog can be closed again from
        // here on.
        sending_ = nullptr;
        session_.dialogs().endProgress();
        QString text = tr("%n reminder(s) sent by e-mail.", nullptr, outcome->sent);
        if (!outcome->failed.isEmpty())
            text += "\n\n" +
                    tr("%n could not be sent, and are not recorded as sent:", nullptr,
                       int(outcome->failed.size())) +
                    "\n" + outcome->failed.join('\n');
        session_.dialogs().message(
            text, windowTitle(), MsgButtons::Ok,
            outcome->failed.isEmpty() ? MsgIcon::Information : MsgIcon::Warning);
        // Reads the register again, as the sending may have taken long enough for keys to come
        // back.
        refreshList();
    });
}

void RemindersDialog::cmdLetters_Click() {
    // The letters need no mail server, but the settings are saved here too, so a half-typed server
    // stops this command as well.
    if (!saveSettings())
        return;
    QList<Reminder> wanted;
    for (const Reminder& reminder : std::as_const(reminders_))
        if (reminder.email.isEmpty())
            wanted << reminder;
    const std::optional<QList<Reminder>> chosen = chooseAgain(wanted);
    if (!chosen || chosen->isEmpty())
        return;
    const QDate today = QDate::currentDate();
    // The letters are laid out to print or save; each is recorded as it is.
    for (const Reminder& reminder : *chosen)
        recordSent(session_, reminder, "letter", QString(), today);
    // The producer owns copies of the letters, the words and the dates and holds no pointer to
    // this dialog, which closes right after.
    ShowInOutputWindow(session_, [letters = *chosen, words = typedWords(), dates = session_.dates(),
                                  today](Database&, ReportSink& sink) {
        WriteReminderLetters(letters, words, dates, sink, today);
        return true;
    });
    accept();
}

// Escape and the window's close button come here too, as QDialog turns a close into reject();
// while this does nothing, the dialog stays on screen.
void RemindersDialog::reject() {
    // Not while messages are going out: each one sent is recorded first.
    if (!sending_)
        QDialog::reject();
}

}  // namespace bw

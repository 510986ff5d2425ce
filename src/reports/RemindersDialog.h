#pragma once

#include <QDialog>

#include "MailSender.h"
#include "RegisterSession.h"
#include "Reminders.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

namespace bw {

class BackgroundWork;

// "Reminders": one notice per person of the keys they hold past their due
// date (or soon due), e-mailed through the office's mail server or printed as
// letters, in the office's own words; and those words and the server, kept in
// the register.
class RemindersDialog : public QDialog {
    Q_OBJECT
  public:
    explicit RemindersDialog(RegisterSession& session, QWidget* parent = nullptr);
    // Reads the settings and who is due a reminder; false when it cannot.
    bool Form_Load();

  protected:
    void reject() override;

  private:
    void buildControls();
    void layOutControls();
    // Who would be reminded of what, for the days chosen.
    void refreshList();
    // The server as typed; nothing, with the reason shown, when it is unsound.
    std::optional<MailServer> typedServer();
    QString typedWords() const;
    QString typedSubject() const;
    // Saves the server and the words, where the role may; true when saved or
    // nothing to save.
    bool saveSettings();
    // Whether to leave out those reminded today already; nothing on Cancel.
    std::optional<QList<Reminder>> chooseAgain(const QList<Reminder>& wanted);
    void cmdSend_Click();
    void cmdLetters_Click();

    RegisterSession& session_;
    QLineEdit* txtHost;
    QSpinBox* spnPort;
    QComboBox* cboSecurity;
    QLineEdit* txtSender;
    QLineEdit* txtUser;
    QLineEdit* txtPassword;
    QLineEdit* txtSubject;
    QPlainTextEdit* txtWords;
    QSpinBox* spnWithin;
    QListWidget* lstReminders;
    QLabel* lblCount;
    QPushButton* cmdSave;
    QPushButton* cmdSend;
    QPushButton* cmdLetters;
    QPushButton* cmdClose;
    QList<Reminder> reminders_;
    BackgroundWork* sending_ = nullptr;
    bool mayChangeSettings_ = true;
    // Set with the tool; the window sends with it and keeps it as it is.
    QByteArray certificate_;
};

}  // namespace bw

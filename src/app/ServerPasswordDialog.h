#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace bw {

// Asks for the password of a register's server when neither ~/.pgpass nor
// PGPASSWORD gives it. What is typed is never shown, and is kept only for the
// connection it opens.
class ServerPasswordDialog : public QDialog {
    Q_OBJECT
  public:
    // `server` names the user, database and server asked for; `again` says the
    // password given before was not accepted.
    ServerPasswordDialog(const QString& server, bool again, QWidget* parent = nullptr);

    QString password() const;

  private:
    QLabel* lblPrompt;
    QLabel* lblPassword;
    QLineEdit* txtPassword;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;
};

}  // namespace bw

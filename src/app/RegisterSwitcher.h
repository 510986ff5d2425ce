#pragma once

#include <QObject>
#include <QString>

#include "RegisterSession.h"

class QMenu;
class QWidget;

namespace bw {

class PeopleSearchBox;
class PersonBrowser;

// Which register the main window works on: the one in a folder at start-up,
// a new one, another one, the recent ones of the File menu, and the offer to
// create one where a folder holds none. What the main window shows of the
// register follows from `switched`.
class RegisterSwitcher : public QObject {
    Q_OBJECT
  public:
    // `window` owns the dialogs; `recent` is the File menu's list of the
    // registers used before.
    RegisterSwitcher(RegisterSession& session, PersonBrowser& people, PeopleSearchBox& search,
                     QWidget& window, QMenu& recent);

    // Start-up: the register in `folder` and its first person, or, where the
    // folder holds no register, the offer to create one or open another.
    // False when the user chose to leave instead.
    bool start(const QString& folder);
    // The File menu's commands, once no window is in the middle of work on
    // the register that is open.
    void newRegister();
    void openAnother();
    void openRecent(const QString& folder);
    // The open register again, as it was opened, on its first person.
    void reopen();
    // Lets go of the register: the records first, then the register.
    void close();

  signals:
    // Another register is open, or none (`open` false). `where` names it:
    // its folder, or its database and server.
    void switched(bool open, const QString& where);
    // A register of the recent list was chosen: the main window checks it
    // may leave the open one, then calls openRecent.
    void recentChosen(const QString& folder);

  private:
    // Opens the register in a folder and shows its first person; true when
    // it is open. `missing`, when given, takes the reason a folder without a
    // register could not be opened, for the offer that follows, instead of a
    // message.
    bool openIn(const QString& folder, QString* missing = nullptr);
    bool offerToCreateOrOpen(const QString& folder, QString reason);
    // Creates a register (and its report catalogue) in a folder and opens it;
    // false after a message when it cannot be created.
    bool createIn(const QString& folder, bool demo);
    // A folder the user picks to open: one that holds a register, or one the
    // user agreed to create an empty register in (`create` is then true).
    // Empty when the user gave up.
    QString pickFolder(bool& create);
    // The register in `folder` (created first when asked) in place of the
    // open one, which is opened again when the other cannot be.
    bool switchTo(const QString& folder, bool create);
    void fillRecentMenu();
    // The open register's folder, or its database and server.
    QString whereOpen() const;

    RegisterSession& session_;
    PersonBrowser& people_;
    PeopleSearchBox& search_;
    QWidget& window_;
    QMenu& recent_;
};

}  // namespace bw

/*
 * Moves the session, the person browser and the search box together from one register to another.
 * Most routes end in openIn, which points the session at a folder, opens the people and emits
 * switched; switchTo wraps it with closing the old register and going back when the new one fails.
 * Start-up adds a loop of offers when the folder holds no register. Records are closed before the
 * database under them, and the recent menu is rebuilt after each openIn.
 */
#include "RegisterSwitcher.h"

#include <QAction>
#include <QDir>
#include <QMenu>

#include "Controls.h"
#include "DataFolder.h"
#include "HelpTopics.h"
#include "ModalDialogs.h"
#include "NoRegisterDialog.h"
#include "PeopleSearchBox.h"
#include "PersonBrowser.h"

namespace bw {

RegisterSwitcher::RegisterSwitcher(RegisterSession& session, PersonBrowser& people,
                                   PeopleSearchBox& search, QWidget& window, QMenu& recent)
    : QObject(&window),
      session_(session),
      people_(people),
      search_(search),
      window_(window),
      recent_(recent) {}

// True does not promise an open register: it also covers a folder whose register exists but failed
// to open, and a program that has ended. The offer to create one is made only when none of these
// holds.
bool RegisterSwitcher::start(const QString& folder) {
    QString missing;
    if (openIn(folder, &missing) || HoldsRegister(folder) || session_.programEnded())
        return true;
    return offerToCreateOrOpen(folder, missing);
}

// With `missing` given and no register in the folder, the database path is still tried, but a
// failure goes into `missing` as text for the offer dialog. Otherwise the session's own
// openRegister does the work.
bool RegisterSwitcher::openIn(const QString& folder, QString* missing) {
    search_.forgetNames();
    session_.setDataDirectory(folder);
    if (missing && !HoldsRegister(folder)) {
        session_.closeRegister();
        try {
            session_.adoptRegister(Database::open(session_.databasePath()));
        } catch (const DbError& error) {
            *missing = error.text();
        }
    } else {
        session_.openRegister();
    }
    // A folder without a register has been reported; what follows is the
    // offer to create one, not a message for each step that needed it.
    const bool open = (session_.database() || HoldsRegister(folder)) && people_.openPeople();
    // The commands the user's role allows first, then the person or the
    // empty browser.
    emit switched(open, open ? whereOpen() : QString());
    // Only a folder that really opened is remembered, so a failed attempt does not enter the
    // recent list.
    if (open) {
        RecentRegisters().remember(folder);
        people_.showFirstPerson();
        session_.checkWholeRegisterInBackground();
    } else {
        people_.offerNoRegister();
    }
    // Runs after success and failure alike, because the data directory has changed and the menu
    // leaves out the current folder.
    fillRecentMenu();
    return open;
}

// Asks again until a register is open or the user picks Exit, the one way to get false. A failed
// creation or a cancelled folder choice just brings the dialog back, still about `folder`.
bool RegisterSwitcher::offerToCreateOrOpen(const QString& folder, QString reason) {
    for (;;) {
        NoRegisterDialog offer(folder, reason, &window_);
        // Said once; the offer comes back after another folder failed.
        reason.clear();
        RunModal(session_.dialogs(), offer);
        switch (offer.choice()) {
            case NoRegisterDialog::Choice::NewEmpty:
            case NoRegisterDialog::Choice::NewDemo:
                if (createIn(folder, offer.choice() == NoRegisterDialog::Choice::NewDemo))
                    return true;
                break;
            case NoRegisterDialog::Choice::OpenOther: {
                bool create = false;
                const QString other = pickFolder(create);
                if (!other.isEmpty() && switchTo(other, create))
                    return true;
                break;
            }
            case NoRegisterDialog::Choice::Exit:
                return false;
        }
    }
}

// Creates the files first and then opens them through openIn, so a new register is announced and
// remembered like an existing one. When creation fails, the session's data directory is left as it
// was.
bool RegisterSwitcher::createIn(const QString& folder, bool demo) {
    try {
        CreateRegisterFolder(folder, demo ? std::optional<DemoSize>(DemoSize{}) : std::nullopt);
    } catch (const DbError& error) {
        session_.dialogs().message(
            tr("A register cannot be created in %1.\n\n%2")
                .arg(QDir::toNativeSeparators(CleanFolder(folder)), error.text()),
            tr("New Register"));
        return false;
    }
    return openIn(folder);
}

// An empty result means the user cancelled or declined to create. `create` is true only after a
// Yes for a folder without a register; a folder that holds one comes back at once with `create`
// false.
QString RegisterSwitcher::pickFolder(bool& create) {
    create = false;
    QString folder = session_.dialogs().folderName(tr("Open Register"), session_.dataDirectory());
    if (folder.isEmpty() || HoldsRegister(folder))
        return folder;
    create = session_.dialogs().message(
                 tr("There is no Brasswick register in %1.  Do you wish to create a new, "
                    "empty register there?")
                     .arg(QDir::toNativeSeparators(CleanFolder(folder))),
                 tr("Open Register"), MsgButtons::YesNo, MsgIcon::Question) == MsgResult::Yes;
    return create ? folder : QString();
}

// The browser's records go first, as they belong to the database that closeRegister then closes.
void RegisterSwitcher::close() {
    people_.closeRecords();
    session_.closeRegister();
}

bool RegisterSwitcher::switchTo(const QString& folder, bool create) {
    // Both values must be read before close() and openIn, which drop the database and change the
    // data directory.
    const QString left = session_.dataDirectory();
    const bool wasOpen = session_.database() != nullptr;
    close();
    const bool opened = create ? createIn(folder, false) : openIn(folder);
    // With A open and B failing, A is opened again, yet the result stays false because the switch
    // to B did not happen. If nothing was open before, there is nothing to go back to.
    if (!opened && wasOpen)
        openIn(left);
    return opened;
}

void RegisterSwitcher::newRegister() {
    const QString folder = session_.dialogs().folderName(
        tr("Choose the Folder for the New Register"), session_.dataDirectory());
    if (folder.isEmpty())
        return;
    // Checked before switchTo, so that the open register is not closed for nothing and creation
    // never runs on a folder already in use.
    if (HoldsRegister(folder)) {
        session_.dialogs().message(
            tr("%1 holds a register already.  Use Open Register to work in it.")
                .arg(QDir::toNativeSeparators(CleanFolder(folder))),
            tr("New Register"));
        return;
    }
    switchTo(folder, true);
}

void RegisterSwitcher::openAnother() {
    bool create = false;
    const QString folder = pickFolder(create);
    if (!folder.isEmpty())
        switchTo(folder, create);
}

void RegisterSwitcher::openRecent(const QString& folder) {
    switchTo(folder, false);
}

void RegisterSwitcher::reopen() {
    // Read before openRegister replaces the database, so that a register held exclusively is
    // opened exclusively again.
    const bool exclusive = session_.database() && session_.database()->isExclusive();
    people_.closeRecords();
    session_.openRegister(exclusive);
    const bool open = people_.openPeople();
    emit switched(open, whereOpen());
    people_.showFirstPerson();
    if (open)
        session_.checkWholeRegisterInBackground();
}

QString RegisterSwitcher::whereOpen() const {
    // A register on a server is named by its database and server.
    if (session_.database() && session_.database()->isServer())
        return session_.database()->path();
    return QDir::toNativeSeparators(CleanFolder(session_.dataDirectory()));
}

void RegisterSwitcher::fillRecentMenu() {
    recent_.clear();
    int number = 0;
    const QString current = CleanFolder(session_.dataDirectory());
    for (const QString& folder : RecentRegisters().folders()) {
        // Skipped folders use up no number: with the current folder, B, one without a register,
        // and C in the list, B becomes 1 and C becomes 2.
        if (folder == current || !HoldsRegister(folder))
            continue;
        ++number;
        // The single & makes the digit the mnemonic; those in the path are doubled so that the
        // menu shows them, "R&D" being passed as "R&&D".
        const QString caption =
            QString("&%1 ").arg(number) + QDir::toNativeSeparators(folder).replace('&', "&&");
        QAction* item = recent_.addAction(caption);
        item->setObjectName(QString("mnuRecent(%1)").arg(number));
        SetHelp(item, HelpTopic::kRegisters);
        connect(item, &QAction::triggered, this, [this, folder] { emit recentChosen(folder); });
    }
    recent_.menuAction()->setEnabled(number > 0);
}

}  // namespace bw

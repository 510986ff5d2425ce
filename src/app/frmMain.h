#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <memory>

#include "AppState.h"

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace bw {

class HeadingGrid;
class LimitedLineEdit;
class frmKeyByFunction;
class frmMaintKeys;

// The main window: the person on display with the assigned-keys grid, the
// buttons that work on people and their keys, and the menus that open every
// other window.
class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    // commandLine: the arguments after the program's name, joined by blanks.
    frmMain(AppState& app, QString commandLine, QWidget* parent = nullptr);
    ~frmMain() override;

    // Start-up: shared values, the register and the first person.
    void Form_Load();
    // The load routine, then the window: start-up messages never stand over a
    // window that looks ready.
    void startUp();

    Dynaset* peopleRs() const { return PeopleRs.get(); }

    void ClearPersonFields();
    void DisablePersonFields();
    void EnablePersonFields();
    void ShowPersonEditButtons();
    void ShowPersonBrowseButtons();
    void ShowCurrentPerson();
    void MarkPersonEdited();
    bool SavePersonFields();
    bool ValidatePersonName();
    // The boxes into the pending record, saved: one attempt of a retried write.
    void saveFieldsIntoRecord();

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    QAction* addMenuItem(QMenu* menu, const QString& name, const QString& caption, int help = 0);
    void setUpGrid();
    void openPeople();
    // After a repair replaced the register: the records reopen on the person on
    // display, and the window redraws unless the user is typing.
    void registerReplaced();
    void fillPerson();
    void Form_Unload();
    // With no register open, nothing that would touch it stays available.
    void offerNoRegister();
    void mnuExit_Click();
    void mnuMaintKeys_Click();
    void mnuKeybyFunction_Click();
    void mnuFormat_Click(int index);
    void mnuReport_Click(int index);
    void cmdReport_Click();

    void cmdFirst_Click();
    void cmdPrevious_Click();
    void cmdNext_Click();
    void cmdLast_Click();
    void cmdFind_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdAddKey_Click();
    void cmdReturnKey_Click();
    void cmdDeleteKey_Click();
    void txtLastName_KeyPress(QKeyEvent* event);

    bool hasPeople() const;
    qint64 currentPeopleId() const;
    // Starts a new People row with an ID from the counter and saves the boxes
    // into it; returns the new ID, or 0 when nothing was saved.
    qint64 addPersonFromFields();
    // Before an action on the person on display: false, after a message and a
    // fresh display, when another copy has deleted the person meanwhile.
    bool personStillThere();
    // Puts the records on the person on display; false when that person is not
    // among them. May raise the engine's errors.
    bool recordsOnShownPerson();
    // Reads the people again and shows the person with this ID, or the one now
    // at `fallbackPosition` when that person is gone.
    void refreshPeople(qint64 showId, int fallbackPosition);
    void setCaption(QPushButton* button, const QString& caption);
    // Programmatic text changes are not user edits.
    void setBoxText(QWidget* box, const QString& text);
    void cutNameToLimit(QLineEdit* box);

    AppState& app_;
    QString commandLine_;
    std::unique_ptr<Dynaset> PeopleRs;
    bool PersonEdited = false;
    bool AddingPerson = false;
    bool unloaded_ = false;
    bool programFilling_ = false;
    bool registerOpen_ = false;
    // The person whose record the window shows (0: none).
    qint64 shownPeopleId_ = 0;
    bool filling_ = false;
    bool refill_ = false;
    int replacedListener_ = 0;

    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    LimitedLineEdit* txtFirstName;
    LimitedLineEdit* txtLastName;
    HeadingGrid* Grid1;
    QPushButton* cmdAddKey;
    QPushButton* cmdReturnKey;
    QPushButton* cmdDeleteKey;
    QPushButton* cmdReport;
    QPlainTextEdit* txtComments;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QPushButton* cmdFind;
    QPushButton* cmdCancel;
    QPushButton* cmdUpdate;
    QPushButton* cmdHelp;
    QAction* mnuMaintKeys;
    QList<QAction*> mnuFormat;
    QAction* mnuIssueDates;
    QAction* mnuReturnedKeys;
    QList<QAction*> mnuReport;
    QAction* mnuKeybyFunction;
    QPointer<frmMaintKeys> maintKeys_;
    QPointer<frmKeyByFunction> keyByFunction_;
};

// The data directory the program starts on: the text after "-d" and one
// separator character, or the current directory; always ending in "/".
QString DataDirectoryFromCommandLine(const QString& commandLine, const QString& currentDirectory);

}  // namespace bw

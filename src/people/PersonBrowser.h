#pragma once

#include <QWidget>
#include <functional>
#include <memory>

#include "Assignments.h"
#include "PeopleRegister.h"
#include "RegisterSession.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace bw {

class AssignmentDialog;

class HeadingGrid;
class LimitedLineEdit;
class RecordEditor;

// The person browser and editor of the main window: one person at a time, in
// name order, with the assigned-keys grid, the buttons that work on people and
// their keys, and the issue, return and delete-assignment dialogs.
class PersonBrowser : public QWidget {
    Q_OBJECT
  public:
    explicit PersonBrowser(RegisterSession& session, QWidget* parent = nullptr);
    ~PersonBrowser() override;

    // Opens the records on the register: the people, and the ID counters.
    // True when both could be read.
    bool openPeople();
    void setUpGrid();
    // What the user's role may not do is disabled, with the reason in its
    // tooltip.
    void applyRole(RegisterRole role);
    // The alphabetically first person, or the empty state.
    void showFirstPerson();
    // With no register open, nothing that would touch it stays available.
    void offerNoRegister();
    void closeRecords();

    Dynaset* peopleRs() const { return PeopleRs.get(); }
    // The buttons a toolbar offers again.
    QPushButton* issueKeyButton() const { return cmdAddKey; }
    QPushButton* returnKeyButton() const { return cmdReturnKey; }
    bool hasPeople() const;

    struct ShownPerson {
        qint64 peopleId;
        QString firstName;
        QString lastName;
        QString comments;
    };
    // The person whose record is on display, as last read or saved; nothing
    // when none is.
    std::optional<ShownPerson> personOnDisplay() const;
    // A leaver: every key the person on display still holds is returned on one
    // day, after the Return All Keys dialog.
    void ReturnAllKeys();
    // One of the keys the person on display holds is lost or stolen.
    void MarkKeyLost();
    // Sets, moves or clears the day a key the person holds is due back.
    void ChangeDueDate();
    // The receipt for the assignment selected in the grid.
    void PrintReceipt();

    // Shows the person with this ID (one the search found); false, after a
    // message, while a person is being typed or when the person is gone.
    bool showPerson(qint64 peopleId);
    // True, after telling the user, while a person is being edited or added.
    bool busyEditing(const QString& title);
    // People were added from outside the browser (an import): the records are
    // read again, staying on the person on display.
    void PeopleAdded();

    void ClearPersonFields();
    void ShowCurrentPerson();
    void MarkPersonEdited();
    bool SavePersonFields();
    bool ValidatePersonName();

  signals:
    // The Report button, for the person on display.
    void reportRequested(const PersonBrowser::ShownPerson& person);
    // A receipt of one holder's assignments is to be printed.
    void receiptRequested(const QList<qint64>& assignmentIds);
    // What losing the key marked lost or stolen costs is to be shown.
    void impactRequested(const QString& keyId);
    void helpRequested();
    // A person is on display (0 and -1 for none), at this place among the
    // records in name order.
    void personShown(qint64 peopleId, int position);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The due-back cell of a grid row, marked when the key is overdue or due soon.
    void markDueDate(int row, DueState state);
    static constexpr int kDueColumn = 4;
    void buildControls();
    LimitedLineEdit* nameBox(const QString& name);
    void buildPersonFields();
    void buildButtons();
    void layOutControls();
    void connectControls();
    // After a repair replaced the register: the records reopen on the person on
    // display, and the window redraws unless the user is typing.
    void registerReplaced();
    void fillPerson();
    // The boxes as they are to be stored: names cut to their limit.
    PersonFields typedFields();

    // First, Previous, Next and Last.
    void browse(RecordMove move);
    void cmdFind_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdAddKey_Click();
    void cmdReturnKey_Click();
    void cmdDeleteKey_Click();
    void cmdReport_Click();
    void txtLastName_KeyPress(QKeyEvent* event);

    // Before a key command of the menu: the keys the person on display holds,
    // or nothing after a message when the command cannot run now.
    // A person is on display, not being edited, and still in the register;
    // the user is told otherwise.
    bool browsingAPerson(const QString& title);
    std::optional<QStringList> heldKeysForCommand(const QString& title);
    void printReceiptIfWanted(const AssignmentDialog& dialog);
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
    // Programmatic text changes are not user edits.
    void setBoxText(QWidget* box, const QString& text);
    void cutNameToLimit(QLineEdit* box);

    RegisterSession& session_;
    std::unique_ptr<Dynaset> PeopleRs;
    std::unique_ptr<RecordEditor> editor_;
    bool programFilling_ = false;
    // The person whose record the window shows (0: none).
    qint64 shownPeopleId_ = 0;
    // Who was shown when Add New was pressed, for Cancel to go back to.
    qint64 shownBeforeAdding_ = 0;
    bool filling_ = false;

    QLabel* lblLastName;
    QLabel* lblFirstName;
    QLabel* lblKeys;
    QLabel* lblComments;
    QLabel* lblEmail;
    LimitedLineEdit* txtFirstName;
    LimitedLineEdit* txtLastName;
    HeadingGrid* grdKeys;
    QPushButton* cmdAddKey;
    QPushButton* cmdReturnKey;
    QPushButton* cmdDeleteKey;
    QPushButton* cmdReport;
    QPlainTextEdit* txtComments;
    QLineEdit* txtEmail;
    // The address as the register held it when the person was shown.
    QString shownEmail_;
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
};

}  // namespace bw

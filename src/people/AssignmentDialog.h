#pragma once

#include <QDialog>
#include <optional>

#include "Assignments.h"
#include "RegisterSession.h"

class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bw {

class DateField;

// What the issue, return and delete-assignment dialogs share: the key list down
// the left, the clicked key's functions at the upper right, and under them the
// dialog's own field with OK and Cancel to its right.
class AssignmentDialog : public QDialog {
    Q_OBJECT
  public:
    virtual void Form_Load() = 0;
    // The assignments OK wrote, when the user asked for their receipt.
    QList<qint64> receiptWanted() const { return receipt_; }

  protected:
    AssignmentDialog(RegisterSession& session, qint64 peopleId, const QString& caption,
                     const QString& listCaption, QWidget* parent);
    // Puts the dialog's own control (and its label, if any) under the functions.
    void placeField(QWidget* field, QLabel* label = nullptr);
    // The issue or return date field with its label "Label1", tidied or
    // refused when the user leaves it.
    DateField* addDateField(const QString& name, const QString& caption);
    // A second date field with its label, under the first; the same checks.
    DateField* addSecondDateField(const QString& name, const QString& caption);
    // A line of text with its label, under the fields above.
    QLineEdit* addLineField(const QString& name, const QString& caption, int maxLength);
    // "Print receipt" under the dialog's field, checked as `remembered` says;
    // each click is remembered there for the next use.
    void addReceiptBox(bool& remembered);
    // After a write of `assignmentIds`: their receipt is wanted when the box
    // is checked.
    void noteReceipt(const QList<qint64>& assignmentIds);
    // The date of a field that must hold one: "Missing Date" with `missing`
    // when it is blank, else tidied or refused as leaving the field would do.
    // Nothing when the user has been told why.
    std::optional<QDate> requiredDate(DateField& field, const QString& missing);
    // The first selected entry of the key list.
    std::optional<QString> selectedKey() const;
    void fillKeyList(const QStringList& keys);
    // The codes with how many copies are out and lost beside each.
    void fillKeyListWithStates(const QStringList& keys, const QHash<QString, KeyState>& states);
    // A box above the key list that narrows it to the codes containing what
    // is typed, letter case aside; Down moves into the list.
    void addKeyFilter();
    // Another copy changed what the dialog listed: say so and list afresh.
    void reportChangedElsewhere(const QString& text);
    // "Nothing Selected", with the dialog's own wording.
    void nothingSelected(const QString& text);
    virtual void cmdOk_Click() = 0;
    // Whether Enter in the key list presses Ok now: never, unless the dialog
    // says so (once a key is chosen, say).
    virtual bool enterPressesOk() const { return false; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The key list wide enough for its widest entry, its caption and the
    // filter's hint: read whole, without a scroll bar across.
    void fitKeyColumn(const QStringList& entries);

    RegisterSession& session_;
    // The person whose keys the dialog works on.
    const qint64 peopleId_;
    QLabel* lblKeys;
    QLabel* lblFunctions;
    QListWidget* lstKeys;
    QLineEdit* txtFilter = nullptr;
    QListWidget* lstFunctions;
    QPushButton* cmdOk;
    QPushButton* cmdCancel;

  private:
    void lstKeys_Click();
    void txtFilter_Change();
    QGridLayout* layout_;
    QWidget* field_ = nullptr;
    QCheckBox* chkPrintReceipt_ = nullptr;
    QList<qint64> receipt_;
};

}  // namespace bw

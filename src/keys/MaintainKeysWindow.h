#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

#include "RegisterSession.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace bw {

class KeyListPanel;
class LimitedLineEdit;
class RecordEditor;

// "Maintain Keys": the key catalogue, one key at a time in key-code order with
// the list of what it opens. Not modal: the main window stays usable.
class MaintainKeysWindow : public QWidget {
    Q_OBJECT
  public:
    explicit MaintainKeysWindow(RegisterSession& session, QWidget* parent = nullptr);
    ~MaintainKeysWindow() override;

    void Form_Load();
    Dynaset* keysRs() const { return KeysRs.get(); }

    void ClearKeyFields();
    void ShowCurrentKey();
    bool ValidateKeyCode();
    bool SaveKeyFields();

  signals:
    // The Report and History buttons, for the key on display.
    void reportRequested(const QString& keyId);
    // Lost Key Impact, for the key on display.
    void impactRequested(const QString& keyId);
    void historyRequested(const QString& keyId);
    // A holder of the key was picked: that person is to be shown.
    void showPersonRequested(qint64 peopleId);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void buildControls();
    bool hasKeys() const;
    void showBrowsing();
    QString currentKey() const;

    // First, Previous, Next and Last.
    void browse(RecordMove move);
    void cmdFind_Click();
    void cmdAdd_Click();
    void cmdUpdate_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void cmdAddFunction_Click();
    void cmdDeleteFunction_Click();
    void copySelectedFunction();
    void cmdReport_Click();
    void cmdHistory_Click();
    void showHolders(const QString& keyId);
    // The copies cut and how many should be in the cabinet.
    void showCopies(const QString& keyId);
    // A count typed in the box: stored, or refused with a message.
    void txtCopies_Change();
    // The keys this one opens everything of, and the buttons that change them.
    void showMastered(const QString& keyId);
    void cmdAddMastered_Click();
    void cmdRemoveMastered_Click();
    // Before adding a function: false, after a message and a fresh display,
    // when another copy has deleted the key on display.
    bool keyStillThere();
    // Moves to the stored key, or to the first key when it is not there.
    void seekOrFirst(const QString& keyId);
    // Reads the keys again, in order, and moves to this one (or the first).
    void reloadKeys(const QString& keyId);
    // After a repair replaced the register: the keys reopen on the key shown.
    void registerReplaced();

    RegisterSession& session_;
    std::unique_ptr<Dynaset> KeysRs;
    std::unique_ptr<RecordEditor> editor_;

    KeyListPanel* keyList_;
    QLabel* lblKeyCode;
    QLabel* lblFunctions;
    LimitedLineEdit* txtKeyID;
    QLabel* lblCopies;
    QLineEdit* txtCopies;
    QLabel* lblCabinet;
    std::optional<int> shownCopies_;
    QListWidget* lstFunctions;
    QPushButton* cmdAddFunction;
    QPushButton* cmdDeleteFunction;
    QPushButton* cmdReport;
    QPushButton* cmdImpact;
    QPushButton* cmdHistory;
    QLabel* lblMastered;
    QListWidget* lstMastered;
    QPushButton* cmdAddMastered;
    QPushButton* cmdRemoveMastered;
    QLabel* lblHolders;
    QListWidget* lstHolders;
    QPushButton* cmdFirst;
    QPushButton* cmdPrevious;
    QPushButton* cmdNext;
    QPushButton* cmdLast;
    QPushButton* cmdAdd;
    QPushButton* cmdDelete;
    QPushButton* cmdFind;
    QPushButton* cmdCancel;
    QPushButton* cmdUpdate;
    QPushButton* cmdOk;
};

}  // namespace bw

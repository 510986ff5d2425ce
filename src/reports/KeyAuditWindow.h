#pragma once

#include <QDialog>

#include "KeyAudits.h"
#include "RegisterSession.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableView;

namespace bw {

class AuditItemsModel;

// "Key Audit": starts an audit, records key by key what it found and counts
// the cabinet, prints the holders' confirmation sheets and the report, and
// closes it.
class KeyAuditWindow : public QDialog {
    Q_OBJECT
  public:
    explicit KeyAuditWindow(RegisterSession& session, QWidget* parent = nullptr);
    ~KeyAuditWindow() override;
    // Lists the audits and shows the latest; false when the register cannot
    // be read.
    bool Form_Load();

  private:
    void buildControls();
    void showAudit(int index);
    void showCounts();
    void applyRole();
    void cmdStart_Click();
    void record(AuditFinding finding);
    void cmdCabinet_Click();
    void cmdSheets_Click();
    void cmdReport_Click();
    void cmdCloseAudit_Click();
    std::optional<AuditInfo> shownAudit() const;

    RegisterSession& session_;
    QComboBox* cboAudit;
    QLabel* lblCounts;
    QTableView* grdItems;
    QPushButton* cmdStart;
    QPushButton* cmdSeen;
    QPushButton* cmdNotSeen;
    QPushButton* cmdLost;
    QPushButton* cmdCabinet;
    QPushButton* cmdSheets;
    QPushButton* cmdReport;
    QPushButton* cmdCloseAudit;
    QPushButton* cmdClose;
    AuditItemsModel* model_;
    QList<AuditInfo> audits_;
};

}  // namespace bw

/*
 * Lets the user start an audit of the keys that are out, record what was found for each, print it
 * and close it. Form_Load reads the audits into audits_ and lists them in cboAudit in the same
 * order, so a position in the box is also an index into audits_. Choosing one runs showAudit,
 * which loads its items into the model, then refreshes the counts and the buttons. Findings are
 * written to the register first and copied to the model only once that succeeded. Form_Load must
 * run before the window has an audit to show.
 */
#include "KeyAuditWindow.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "Controls.h"
#include "HelpTopics.h"
#include "HistorySchema.h"
#include "PressOnEnter.h"
#include "RegisterRoles.h"
#include "ReportCommands.h"
#include "WindowPlacement.h"

namespace bw {

// The assignments an audit covers, a row each: holder, key, issued, found.
class AuditItemsModel : public QAbstractTableModel {
  public:
    // The dates are held by reference, so the object passed in must outlive the model.
    AuditItemsModel(const RegionalDates& dates, QObject* parent)
        : QAbstractTableModel(parent), dates_(dates) {}

    // The reset tells the view that every row changed, which also drops its selection.
    void setItems(QList<AuditItem> items) {
        beginResetModel();
        items_ = std::move(items);
        endResetModel();
    }
    const QList<AuditItem>& items() const { return items_; }
    // Changes one cell without a reset, so the rows the user highlighted stay highlighted. The row
    // must be a valid index into items_.
    void setFinding(int row, AuditFinding finding) {
        items_[row].finding = finding;
        emit dataChanged(index(row, 3), index(row, 3));
    }

    // A valid parent means a cell, and the cells of a flat table have no rows beneath them.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(items_.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : 4;
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const AuditItem& item = items_[index.row()];
        switch (index.column()) {
            case 0:
                return item.holder;
            case 1:
                return item.keyId;
            case 2:
                return dates_.format(item.issued, "ddddd");
            default:
                // A returned key shows its return day only while no finding is recorded; once
                // there is one, the finding is shown instead.
                if (item.finding == AuditFinding::None && item.returned.isValid())
                    //: %1 is the day a key came back while the audit was under way
                    return KeyAuditWindow::tr("back since %1")
                        .arg(dates_.format(item.returned, "ddddd"));
                return ShownFinding(item.finding);
        }
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        const QStringList headings{KeyAuditWindow::tr("Holder"), KeyAuditWindow::tr("Key Code"),
                                   KeyAuditWindow::tr("Issued"), KeyAuditWindow::tr("Found")};
        // value() gives an empty string for a section beyond the four headings, where operator[]
        // would be out of range.
        return headings.value(section);
    }

  private:
    const RegionalDates& dates_;
    QList<AuditItem> items_;
};

KeyAuditWindow::KeyAuditWindow(RegisterSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmKeyAudit");
    setWindowTitle(tr("Key Audit"));
    SetHelp(this, HelpTopic::kAudits);
    RememberPlacement(this);
    buildControls();
}

KeyAuditWindow::~KeyAuditWindow() = default;

void KeyAuditWindow::buildControls() {
    auto* lblAudit = MakeLabel(this, "lblAudit", tr("&Audit"));
    cboAudit = new QComboBox(this);
    cboAudit->setObjectName("cboAudit");
    LabelFor(lblAudit, cboAudit);
    cmdStart = MakeButton(this, "cmdStart", tr("S&tart New Audit..."));
    lblCounts = MakeLabel(this, "lblCounts", QString());
    auto* lblItems = MakeLabel(this, "lblItems", tr("&Keys Out When It Started"));
    grdItems = new QTableView(this);
    grdItems->setObjectName("grdItems");
    // Created before the signals are connected below, because showAudit writes to it.
    model_ = new AuditItemsModel(session_.dates(), this);
    grdItems->setModel(model_);
    grdItems->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows can be chosen together, as record() takes the whole selection.
    grdItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdItems->verticalHeader()->hide();
    // Every row one line high: a long audit is laid out without measuring.
    grdItems->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdItems->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    grdItems->horizontalHeader()->setStretchLastSection(true);
    // The holder column gets about 30 average characters. The loop below then widens columns 1 and
    // 2 to their headings, and column 3 takes the rest.
    grdItems->setColumnWidth(0, fontMetrics().averageCharWidth() * 30);
    // Every heading whole in every language; the last stretches.
    for (int column = 1; column + 1 < model_->columnCount(); ++column)
        grdItems->setColumnWidth(column,
                                 std::max(grdItems->columnWidth(column),
                                          grdItems->horizontalHeader()->sectionSizeHint(column)));
    LabelFor(lblItems, grdItems);
    cmdSeen = MakeButton(this, "cmdSeen", tr("&Seen"));
    cmdNotSeen = MakeButton(this, "cmdNotSeen", tr("&Not Seen"));
    cmdLost = MakeButton(this, "cmdLost", tr("Reported &Lost"));
    cmdCabinet = MakeButton(this, "cmdCabinet", tr("Count in the Ca&binet..."));
    cmdSheets = MakeButton(this, "cmdSheets", tr("Confirmation S&heets"));
    cmdReport = MakeButton(this, "cmdReport", tr("&Report"));
    cmdCloseAudit = MakeButton(this, "cmdCloseAudit", tr("Cl&ose Audit..."));
    cmdClose = MakeButton(this, "cmdClose", tr("&Close"));
    for (QPushButton* button : {cmdStart, cmdSeen, cmdNotSeen, cmdLost, cmdCabinet, cmdSheets,
                                cmdReport, cmdCloseAudit, cmdClose})
        PressOnEnter(button);

    auto* top = new QHBoxLayout;
    top->addWidget(lblAudit);
    top->addWidget(cboAudit, 1);
    top->addWidget(cmdStart);
    auto* findings = new QHBoxLayout;
    for (QPushButton* button : {cmdSeen, cmdNotSeen, cmdLost, cmdCabinet})
        findings->addWidget(button);
    findings->addStretch();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(cmdSheets);
    bottom->addWidget(cmdReport);
    bottom->addStretch();
    bottom->addWidget(cmdCloseAudit);
    bottom->addWidget(cmdClose);
    auto* layout = new QGridLayout(this);
    layout->addLayout(top, 0, 0);
    layout->addWidget(lblCounts, 1, 0);
    layout->addWidget(lblItems, 2, 0);
    layout->addWidget(grdItems, 3, 0);
    layout->addLayout(findings, 4, 0);
    layout->addLayout(bottom, 5, 0);
    layout->setRowStretch(3, 1);
    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().lineSpacing() * 32);

    // The index the signal carries is not used: showAudit asks shownAudit(), which reads the box
    // itself, so each caller gets the same answer.
    connect(cboAudit, &QComboBox::currentIndexChanged, this, &KeyAuditWindow::showAudit);
    connect(cmdStart, &QPushButton::clicked, this, &KeyAuditWindow::cmdStart_Click);
    connect(cmdSeen, &QPushButton::clicked, this, [this] { record(AuditFinding::Seen); });
    connect(cmdNotSeen, &QPushButton::clicked, this, [this] { record(AuditFinding::NotSeen); });
    connect(cmdLost, &QPushButton::clicked, this, [this] { record(AuditFinding::ReportedLost); });
    connect(cmdCabinet, &QPushButton::clicked, this, &KeyAuditWindow::cmdCabinet_Click);
    connect(cmdSheets, &QPushButton::clicked, this, &KeyAuditWindow::cmdSheets_Click);
    connect(cmdReport, &QPushButton::clicked, this, &KeyAuditWindow::cmdReport_Click);
    connect(cmdCloseAudit, &QPushButton::clicked, this, &KeyAuditWindow::cmdCloseAudit_Click);
    // Closes the window and leaves the audit as it is; cmdCloseAudit is the button that closes the
    // audit.
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool KeyAuditWindow::Form_Load() {
    // When the read fails, the box has not been touched and still matches the old audits_.
    if (!session_.Guarded([&] { audits_ = ReadAudits(*session_.database()); }))
        return false;
    // Clearing and filling the box changes its current index, and each change would run showAudit
    // on a half-filled list. The signals stay blocked to the end of the function, so showAudit is
    // called by hand once the list is complete.
    const QSignalBlocker quiet(cboAudit);
    cboAudit->clear();
    // The number is filled in first and the name and days together in a second call, so a name
    // that contains "%3" is not taken for a place to put a day.
    for (const AuditInfo& audit : std::as_const(audits_))
        cboAudit->addItem(
            audit.isClosed()
                //: an audit's number, name, the day it started and the day it closed
                ? tr("%1  %2, started %3, closed %4")
                      .arg(audit.id)
                      .arg(audit.name, session_.dates().format(audit.started, "ddddd"),
                           session_.dates().format(audit.closed, "ddddd"))
                //: an audit's number, name and the day it started
                : tr("%1  %2, started %3")
                      .arg(audit.id)
                      .arg(audit.name, session_.dates().format(audit.started, "ddddd")));
    // The first entry added to an empty box becomes the current one, so this shows the first
    // audit, or none when the list is empty.
    showAudit(cboAudit->currentIndex());
    return true;
}

// Hands out a copy, so a caller can go on using it after Form_Load has replaced audits_.
std::optional<AuditInfo> KeyAuditWindow::shownAudit() const {
    const int index = cboAudit->currentIndex();
    // An empty box has the index -1, which is how "no audit" comes about.
    if (index < 0 || index >= audits_.size())
        return std::nullopt;
    return audits_[index];
}

void KeyAuditWindow::showAudit(int) {
    // Stays empty when no audit is chosen or the read fails, so the rows of the audit shown before
    // never remain under another one's name.
    QList<AuditItem> items;
    if (const std::optional<AuditInfo> audit = shownAudit())
        session_.Guarded([&] { items = AuditItems(*session_.database(), *audit); });
    model_->setItems(std::move(items));
    // Has to follow setItems, because the counts are taken from the model.
    showCounts();
    applyRole();
}

void KeyAuditWindow::showCounts() {
    const std::optional<AuditInfo> audit = shownAudit();
    if (!audit) {
        lblCounts->setText(tr("No audit yet: start one to check every key out."));
        return;
    }
    // Counted from the model, not the register, so record() can refresh the line without reading
    // the items again.
    lblCounts->setText(AuditCountsText(CountAudit(model_->items())));
}

// Sets each button by two tests: what the role may do, and whether the audit shown is still open.
// For a role with every right and a closed audit, starting a new one, the sheets and the report
// are available, while the four finding buttons and Close Audit are not.
void KeyAuditWindow::applyRole() {
    const RegisterRole role =
        session_.database() ? session_.database()->role() : RegisterRole::None;
    const std::optional<AuditInfo> audit = shownAudit();
    const bool open = audit && !audit->isClosed();
    // An empty reason lifts the ban on a button. The enabled state is set only where the role has
    // the right; otherwise it is left to ForbidControl, so that available cannot switch a
    // forbidden button on.
    const auto rule = [&](QPushButton* button, RegisterRight right, bool available) {
        ForbidControl(button, RoleMay(role, right) ? QString() : WhyNot(role, right));
        if (RoleMay(role, right))
            button->setEnabled(available);
    };
    rule(cmdStart, RegisterRight::RunAudits, true);
    for (QPushButton* button : {cmdSeen, cmdNotSeen, cmdLost, cmdCabinet})
        rule(button, RegisterRight::ConfirmKeys, open);
    rule(cmdCloseAudit, RegisterRight::CloseAudits, open);
    // The sheets and the report need just an audit, open or closed, whatever the role.
    cmdSheets->setEnabled(audit.has_value());
    cmdReport->setEnabled(audit.has_value());
}

void KeyAuditWindow::cmdStart_Click() {
    const QString name =
        session_.dialogs()
            .input(tr("What is the audit called? It covers every key out now."), windowTitle(),
                   tr("Audit of %1").arg(session_.dates().format(QDate::currentDate(), "ddddd")))
            .simplified();
    // simplified() turns a name of blanks into an empty one, which starts nothing.
    if (name.isEmpty())
        return;
    // An id of 0, the value passed in as the result to fall back on, means no audit was started. A
    // longer name is cut to its first 60 characters.
    const qint64 id = session_.RetriedTransaction(qint64(0), [&](Database& db) {
        return StartAudit(db, name.left(60), QDate::currentDate());
    });
    if (id == 0 || !Form_Load())
        return;
    // Finds the new audit by its id and not by an assumed place in the list. If it is already the
    // current entry, setting the index sends no signal, but Form_Load has shown it by then.
    for (int i = 0; i < audits_.size(); ++i)
        if (audits_[i].id == id)
            cboAudit->setCurrentIndex(i);
}

void KeyAuditWindow::record(AuditFinding finding) {
    const std::optional<AuditInfo> audit = shownAudit();
    QList<int> rows;
    // The view sits directly on the model with no sorting layer between, so its row numbers are
    // indexes into items().
    for (const QModelIndex& index : grdItems->selectionModel()->selectedRows())
        rows << index.row();
    if (!audit || rows.isEmpty()) {
        session_.dialogs().message(
            tr("Click the keys whose finding you record so that they appear highlighted."),
            tr("Nothing Selected"));
        return;
    }
    // Taken once before the transaction, so all rows carry the same name and day even if midnight
    // passes or the work is tried again.
    const QString who = HistoryUser();
    const QDate today = QDate::currentDate();
    // All the rows chosen, or none.
    const AuditOutcome outcome =
        session_.RetriedTransaction(AuditOutcome::Refused, [&](Database& db) {
            // A refused row throws instead of returning its outcome, since a normal return would
            // let the rows before it stand. If the second of three rows is refused, no finding is
            // to be kept.
            for (const int row : std::as_const(rows)) {
                const AuditOutcome one = RecordFinding(
                    db, audit->id, model_->items()[row].assignment, finding, today, who);
                if (one != AuditOutcome::Written)
                    throw DbError(DbErr::Other, AuditOutcomeText(one, audit->id));
            }
            return AuditOutcome::Written;
        });
    if (outcome != AuditOutcome::Written)
        return;
    // Reached only after the write succeeded, so the table shows no finding the register refused.
    // The rows are still valid because the model was not reset in between.
    for (const int row : std::as_const(rows))
        model_->setFinding(row, finding);
    showCounts();
}

void KeyAuditWindow::cmdCabinet_Click() {
    const std::optional<AuditInfo> audit = shownAudit();
    if (!audit)
        return;
    // The key of the current row is offered as the answer, but another code can be typed, so the
    // code need not be in the table.
    const QModelIndex current = grdItems->currentIndex();
    const QString code =
        session_.dialogs()
            .input(tr("Which key code was counted in the cabinet?"), windowTitle(),
                   current.isValid() ? model_->items()[current.row()].keyId : QString())
            .trimmed();
    if (code.isEmpty())
        return;
    const QString counted = session_.dialogs().input(
        tr("How many copies of %1 are in the cabinet?").arg(code), windowTitle(), QString());
    bool ok = false;
    // Read by the locale's rules for numbers. An empty answer leaves quietly below, before ok is
    // looked at; "-1" or "two" gets the message, and 0 is a proper count for an empty cabinet.
    const int copies = session_.dates().locale().toInt(counted.trimmed(), &ok);
    if (counted.trimmed().isEmpty())
        return;
    if (!ok || copies < 0) {
        session_.dialogs().message(tr("Please enter a whole number of copies, 0 or more."),
                                   windowTitle());
        return;
    }
    const AuditOutcome outcome =
        session_.RetriedTransaction(AuditOutcome::Refused, [&](Database& db) {
            return CountCabinet(db, audit->id, code, copies, QDate::currentDate(), HistoryUser());
        });
    // NotCovered gets its own text because it can name the code typed; Closed and Unknown use the
    // shared wording. Other outcomes bring no message here.
    if (outcome == AuditOutcome::NotCovered)
        session_.dialogs().message(tr("There is no key %1 in the register.").arg(code),
                                   windowTitle());
    else if (outcome == AuditOutcome::Closed || outcome == AuditOutcome::Unknown)
        session_.dialogs().message(AuditOutcomeText(outcome, audit->id), windowTitle());
}

void KeyAuditWindow::cmdSheets_Click() {
    // The audit and its items are copied as they stand at the click, so choosing another audit
    // later does not change these sheets. The function returns false when the audit has no items.
    if (const std::optional<AuditInfo> audit = shownAudit())
        ShowInOutputWindow(session_, [audit = *audit, items = model_->items(),
                                      dates = session_.dates()](Database& db, ReportSink& sink) {
            WriteAuditSheets(db, audit, items, dates, sink, QDate::currentDate());
            return !items.isEmpty();
        });
}

void KeyAuditWindow::cmdReport_Click() {
    // Unlike the sheets, this keeps just the audit's id and reads the audit and its items when it
    // runs, so the report has the findings as the register then holds them. It returns false if
    // the audit is no longer there.
    if (const std::optional<AuditInfo> audit = shownAudit())
        ShowInOutputWindow(
            session_, [id = audit->id, dates = session_.dates()](Database& db, ReportSink& sink) {
                const std::optional<AuditInfo> now = ReadAudit(db, id);
                if (!now)
                    return false;
                WriteAuditReport(db, *now, AuditItems(db, *now), dates, sink, QDate::currentDate());
                return true;
            });
}

void KeyAuditWindow::cmdCloseAudit_Click() {
    const std::optional<AuditInfo> audit = shownAudit();
    if (!audit)
        return;
    // Anything but Yes leaves the audit open, as closing is final.
    if (session_.dialogs().message(
            tr("Close the audit %1? What it found can no longer be changed.").arg(audit->name),
            windowTitle(), MsgButtons::YesNo, MsgIcon::Question) != MsgResult::Yes)
        return;
    const AuditOutcome outcome = session_.RetriedTransaction(
        AuditOutcome::Refused,
        [&](Database& db) { return CloseAudit(db, audit->id, QDate::currentDate()); });
    if (outcome == AuditOutcome::Written) {
        // Form_Load goes back to the first entry, so the position is noted before and restored
        // after. Loading again also brings in the closing day, by which applyRole turns off the
        // finding buttons.
        const int index = cboAudit->currentIndex();
        Form_Load();
        cboAudit->setCurrentIndex(index);
    }
}

}  // namespace bw

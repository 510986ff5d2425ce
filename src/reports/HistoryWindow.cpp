/*
 * Shows the recorded changes to one subject in a grid and prints them as a report. The constructor
 * only builds the controls; Form_Load reads the entries and the names they need, then fills the
 * grid, so it has to be called before there is anything to see. Both the grid and the report start
 * from subject_, but Form_Load works on a copy of its filter turned to newest first, while
 * ShowHistoryReport uses the filter unchanged.
 */
#include "HistoryWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "Controls.h"
#include "HeadingGrid.h"
#include "HelpTopics.h"
#include "ReportCommands.h"
#include "WindowPlacement.h"

namespace bw {

// Qt::Window makes this a window of its own even when it has a parent. The subject is moved into
// subject_, so the body must read subject_ and not the emptied parameter.
HistoryWindow::HistoryWindow(RegisterSession& session, HistorySubject subject, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), subject_(std::move(subject)) {
    setObjectName("frmHistory");
    RememberPlacement(this);
    AnnounceAsWindow(this);
    SetHelp(this, HelpTopic::kHistory);
    //: %1 is a person's name or "key" and a key code
    setWindowTitle(tr("History - %1").arg(subject_.name));

    lblChanges = MakeLabel(this, "lblChanges", tr("&Changes, Newest First"));
    // The five columns have to agree with the headings, the widths and the cells added in
    // Form_Load.
    grdHistory = new HeadingGrid(5, this, false);
    grdHistory->setObjectName("grdHistory");
    grdHistory->setHeadings({tr("When"), tr("Who"),
                             //: The computer a change was made from
                             tr("Desk"), tr("About"), tr("Change")});
    // A date with its time, two names, a person or key, and a sentence.
    grdHistory->setColumnWidthsInCharacters({20, 12, 12, 18, 60});
    // Column 4, counted from 0, is Change, the longest text.
    grdHistory->setFillColumn(4);
    grdHistory->setFillColumnWraps(true);
    grdHistory->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdHistory->setEditTriggers(QAbstractItemView::NoEditTriggers);
    LabelFor(lblChanges, grdHistory);
    cmdPrint = MakeButton(this, "cmdPrint", tr("&Print..."), HelpTopic::kHistory);
    cmdClose = MakeButton(this, "cmdClose", tr("C&lose"), HelpTopic::kHistory);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblChanges, 0, 0, 1, 4);
    layout->addWidget(grdHistory, 1, 0, 1, 4);
    layout->addWidget(cmdPrint, 2, 0);
    layout->addWidget(cmdClose, 2, 3);
    layout->setColumnStretch(1, 1);
    resize(900, 420);
    setTabOrder(grdHistory, cmdPrint);
    setTabOrder(cmdPrint, cmdClose);

    connect(cmdPrint, &QPushButton::clicked, this, &HistoryWindow::cmdPrint_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    // A plain QWidget does not close on Escape as a QDialog does, hence the shortcut.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

bool HistoryWindow::Form_Load() {
    // Changing subject_.filter itself would also turn round the order of the printed report.
    HistoryFilter newestFirst = subject_.filter;
    newestFirst.newestFirst = true;
    QList<HistoryEntry> entries;
    HistoryNames names;
    // The names are looked up for the entries just read, so the order of the two reads matters.
    // Both finish before the grid is touched, so a failure leaves the old rows standing.
    if (!session_.database() || !session_.Guarded([&] {
            entries = ReadHistory(*session_.database(), newestFirst);
            names = HistoryNames::Read(*session_.database(), entries);
        }))
        return false;
    // Empties the grid first, so that loading again does not add the same changes twice.
    grdHistory->setRowCount(0);
    for (const HistoryEntry& entry : entries)
        grdHistory->AddItem(HistoryRowCells(entry, names, session_.dates()));
    // The row that says nothing is recorded is not a change, so the print button goes by entries
    // and not by the grid's row count.
    if (entries.isEmpty())
        grdHistory->AddItem(
            {QString(), QString(), QString(), QString(), tr("No change is recorded.")});
    grdHistory->widenColumnsToContents();
    cmdPrint->setEnabled(!entries.isEmpty());
    return true;
}

void HistoryWindow::cmdPrint_Click() {
    ShowHistoryReport(session_, subject_);
}

void ShowHistoryReport(RegisterSession& session, const HistorySubject& subject) {
    if (!session.database())
        return;
    // The function keeps its own copies of the dates, the subject and today's day, so it does not
    // depend on the history window still being open when it runs.
    ShowInOutputWindow(
        session,
        [dates = session.dates(), subject, today = QDate::currentDate()](Database& db,
                                                                         ReportSink& sink) {
            RunHistoryReport(db, dates, subject.filter, subject.name, sink, today);
            return true;
        },
        1);
}

}  // namespace bw

/*
 * Asks for the first and last day of a period and turns them into a HistoryFilter. The constructor
 * fills both boxes with the current month so far. On Ok, cmdOk_Click passes each box through
 * readDay into a local filter, checks their order, and then stores the filter in period_ and
 * accepts. Callers should read period() and periodName() after the dialog was accepted, since both
 * come from period_ and not from the boxes; after Cancel, period_ is as it was before.
 */
#include "HistoryPeriodDialog.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "Controls.h"
#include "DateField.h"
#include "HelpTopics.h"
#include "PressOnEnter.h"

namespace bw {

HistoryPeriodDialog::HistoryPeriodDialog(RegisterSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmHistoryPeriod");
    setWindowTitle(tr("History of Changes"));
    SetHelp(this, HelpTopic::kHistory);
    auto* lblFrom = MakeLabel(this, "lblFrom", tr("&From"));
    txtFrom = new DateField(session_, this);
    txtFrom->setObjectName("txtFrom");
    //: The first day of the period
    txtFrom->setCalendarCaption(tr("From"));
    LabelFor(lblFrom, txtFrom);
    auto* lblTo = MakeLabel(this, "lblTo", tr("&To"));
    txtTo = new DateField(session_, this);
    txtTo->setObjectName("txtTo");
    //: The last day of the period
    txtTo->setCalendarCaption(tr("To"));
    LabelFor(lblTo, txtTo);
    const QDate today = QDate::currentDate();
    // The period offered runs from the first of this month to today: opened on 13 December 2026,
    // it is 1 December to 13 December.
    txtFrom->setText(session_.dates().format(QDate(today.year(), today.month(), 1), "ddddd"));
    txtTo->setText(session_.dates().format(today, "ddddd"));

    cmdOk = MakeButton(this, "cmdOk", tr("&Ok"));
    cmdCancel = MakeButton(this, "cmdCancel", tr("&Cancel"));
    for (QPushButton* button : {cmdOk, cmdCancel})
        PressOnEnter(button);
    cmdOk->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOk);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFrom, 0, 0);
    layout->addWidget(txtFrom, 0, 1);
    layout->addWidget(lblTo, 1, 0);
    layout->addWidget(txtTo, 1, 1);
    layout->addLayout(buttons, 2, 0, 1, 2);
    setTabOrder(txtFrom, txtTo);
    setTabOrder(txtTo, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
    // Goes to cmdOk_Click, not straight to accept(), so that a bad day keeps the dialog open.
    connect(cmdOk, &QPushButton::clicked, this, &HistoryPeriodDialog::cmdOk_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool HistoryPeriodDialog::readDay(DateField* field, const QString& label,
                                  std::optional<QDate>& day) {
    // Cleared first, so an empty box gives true with no day, which the filter takes as an open
    // end.
    day.reset();
    const QString text = field->text().trimmed();
    if (text.isEmpty())
        return true;
    day = session_.dates().toDate(text);
    if (day)
        return true;
    // The three texts go into one arg() call, which fills them in a single pass; a "%2" typed by
    // the user is shown as typed.
    session_.dialogs().message(
        //: %1 is the text typed, %2 the name of the box (From or To)
        tr("'%1' in %2 is not a date. Type a date such as %3, or leave the box empty.")
            .arg(text, label, session_.dates().format(QDate::currentDate(), "ddddd")),
        windowTitle());
    field->setFocus();
    return false;
}

void HistoryPeriodDialog::cmdOk_Click() {
    // Built apart from period_, so a failed check leaves the last accepted period alone.
    HistoryFilter period;
    period.localDays = true;
    // The || stops at the first bad box, so the user gets one message at a time and the focus
    // stays there.
    if (!readDay(txtFrom, tr("From"), period.since) || !readDay(txtTo, tr("To"), period.until))
        return;
    // Compared only when both days are given. Equal days pass and make a period of one day.
    if (period.since && period.until && *period.since > *period.until) {
        session_.dialogs().message(tr("The From day is after the To day. Please swap them."),
                                   windowTitle());
        txtFrom->setFocus();
        return;
    }
    period_ = period;
    accept();
}

QString HistoryPeriodDialog::periodName() const {
    // With no From day and 13/12/2026 as To, the name reads "Changes from the first to
    // 13/12/2026".
    const auto day = [&](const std::optional<QDate>& date, const QString& none) {
        return date ? session_.dates().format(*date, "ddddd") : none;
    };
    //: Stands for a date in "Changes from %1 to %2": from the first change on
    const QString first = tr("the first");
    //: Stands for a date in "Changes from %1 to %2": up to the last change
    const QString last = tr("the last");
    //: %1 is a date or "the first", %2 a date or "the last"
    return tr("Changes from %1 to %2").arg(day(period_.since, first), day(period_.until, last));
}

}  // namespace bw

/*
 * Shows the distinct function descriptions on the left and, for the selected one, the keys that
 * open it on the right. Form_Load fills the left list after construction; from then on a change of
 * its selection refills the right one. The search moves that same selection, so a match brings up
 * its keys without a call of its own. Reads from the database go through the session's Guarded.
 */
#include "KeyByFunctionWindow.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "Controls.h"
#include "HelpTopics.h"
#include "KeyCatalogue.h"
#include "WindowPlacement.h"

namespace bw {

KeyByFunctionWindow::KeyByFunctionWindow(RegisterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName("frmKeyByFunction");
    RememberPlacement(this);
    AnnounceAsWindow(this);
    SetHelp(this, HelpTopic::kFindKey);
    setWindowTitle(tr("Find Key by Function"));
    lblFunctions = new QLabel(tr("Functions"), this);
    lblFunctions->setObjectName("Label1");
    lstFunctions = new QListWidget(this);
    lstFunctions->setObjectName("List1");
    lstFunctions->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblFunctions, lstFunctions);
    lstFunctions->setAccessibleName(lblFunctions->text());
    lblKeys = new QLabel(tr("Keys for Selected Function"), this);
    lblKeys->setObjectName("Label2");
    lstKeys = new QListWidget(this);
    lstKeys->setObjectName("List2");
    lstKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblKeys, lstKeys);
    lstKeys->setAccessibleName(lblKeys->text());
    cmdSearch = new QPushButton(tr("&Search"), this);
    cmdSearch->setObjectName("cmdSearch");
    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName("cmdOk");

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFunctions, 0, 0, 1, 2);
    layout->addWidget(lstFunctions, 1, 0, 1, 2);
    layout->addWidget(lblKeys, 0, 2, 1, 2);
    layout->addWidget(lstKeys, 1, 2, 1, 2);
    layout->addWidget(cmdSearch, 2, 0);
    layout->addWidget(cmdOk, 2, 3);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    resize(560, 360);
    setTabOrder(lstFunctions, lstKeys);
    setTabOrder(lstKeys, cmdSearch);
    setTabOrder(cmdSearch, cmdOk);

    // The selection signal is used rather than a click, so the arrow keys and cmdSearch_Click
    // refill the key list as well.
    connect(lstFunctions, &QListWidget::itemSelectionChanged, this,
            &KeyByFunctionWindow::lstFunctions_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &KeyByFunctionWindow::cmdSearch_Click);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void KeyByFunctionWindow::Form_Load() {
    lstFunctions->clear();
    QStringList descriptions;
    session_.Guarded([&] {
        descriptions = DistinctFunctionDescriptions(*session_.database(), session_.order());
    });
    if (descriptions.isEmpty()) {
        session_.dialogs().message(tr("There are no key functions defined in the database yet."),
                                   tr("No Functions Found"));
        return;
    }
    lstFunctions->addItems(descriptions);
}

void KeyByFunctionWindow::lstFunctions_Click() {
    // Cleared before the selection is looked at, so a list with nothing selected leaves no keys of
    // the previous function behind.
    lstKeys->clear();
    const QList<QListWidgetItem*> selected = lstFunctions->selectedItems();
    if (selected.isEmpty())
        return;
    // The description goes to the engine as a value, quotes and all.
    session_.Guarded([&] {
        Database& db = *session_.database();
        const QString description = selected.first()->text();
        lstKeys->addItems(KeysWithFunction(db, description, session_.order()));
        // Then the master keys that open it through a key they master.
        for (const QString& master : MastersOfFunction(db, description, session_.order()))
            //: a master key that opens the function through a key it masters
            lstKeys->addItem(tr("%1  (master key)").arg(master));
    });
}

void KeyByFunctionWindow::cmdSearch_Click() {
    // The search begins one row below the selected one, so repeating it steps through the matches.
    // With row 4 selected, start is 5; with nothing selected it stays 0 and the first pass covers
    // the whole list.
    int start = 0;
    for (int i = 0; i < lstFunctions->count(); ++i)
        if (lstFunctions->item(i)->isSelected()) {
            start = i + 1;
            break;
        }
    const QString wanted =
        session_.dialogs()
            .input(tr("Enter the function to search for:"), {}, {}, HelpTopic::kFindKey)
            .toUpper();
    // Looks at the rows from "from" up to but not including "to", and selects the first whose text
    // contains the answer. Both sides are in upper case, which sets letter case aside.
    auto search = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (lstFunctions->item(i)->text().toUpper().contains(wanted)) {
                lstFunctions->setCurrentRow(i);
                return true;
            }
        }
        return false;
    };
    if (search(start, lstFunctions->count()))
        return;
    // Wraps round to the top. With start at 5 this covers rows 0 to 4, so the selected row itself
    // is tried last. The bound is capped by the present count because start was worked out before
    // the question was shown.
    if (start > 0 && search(0, std::min(start, int(lstFunctions->count()))))
        return;
    session_.dialogs().message(tr("No matching function found"), tr("Not Found"));
}

}  // namespace bw

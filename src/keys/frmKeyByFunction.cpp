/*
 * Finds which keys carry a given function. Form_Load fills the left list with the distinct
 * descriptions, and selecting one there fills the right list with its keys. Search only moves the
 * selection in the left list; the selection signal then refreshes the keys, so both ways of
 * choosing share List1_Click. The constructor leaves both lists empty, so Form_Load has to be
 * called before there is anything to choose.
 */
#include "frmKeyByFunction.h"

#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "Controls.h"
#include "HelpTopics.h"
#include "KeyCatalogue.h"

namespace bw {

// Qt::Window makes this a separate top-level window even when it has a parent, which still owns
// it.
frmKeyByFunction::frmKeyByFunction(AppState& app, QWidget* parent)
    : QWidget(parent, Qt::Window), app_(app) {
    setObjectName("frmKeyByFunction");
    AnnounceAsWindow(this);
    SetHelp(this, HelpTopic::kFindKey);
    setWindowTitle("Find Key by Function");
    Label1 = new QLabel("Functions", this);
    Label1->setObjectName("Label1");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(Label1, List1);
    List1->setAccessibleName(Label1->text());
    Label2 = new QLabel("Keys for Selected Function", this);
    Label2->setObjectName("Label2");
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(Label2, List2);
    List2->setAccessibleName(Label2->text());
    cmdSearch = new QPushButton("&Search", this);
    cmdSearch->setObjectName("cmdSearch");
    cmdOk = new QPushButton("&Ok", this);
    cmdOk->setObjectName("cmdOk");

    auto* layout = new QGridLayout(this);
    layout->addWidget(Label1, 0, 0, 1, 2);
    layout->addWidget(List1, 1, 0, 1, 2);
    layout->addWidget(Label2, 0, 2, 1, 2);
    layout->addWidget(List2, 1, 2, 1, 2);
    layout->addWidget(cmdSearch, 2, 0);
    layout->addWidget(cmdOk, 2, 3);
    layout->setColumnStretch(1, 2);
    layout->setColumnStretch(2, 1);
    resize(560, 360);
    setTabOrder(List1, List2);
    setTabOrder(List2, cmdSearch);
    setTabOrder(cmdSearch, cmdOk);

    // Listening to the selection rather than to mouse clicks means arrow keys and the
    // setCurrentRow call in cmdSearch_Click refresh the keys too.
    connect(List1, &QListWidget::itemSelectionChanged, this, &frmKeyByFunction::List1_Click);
    connect(cmdSearch, &QPushButton::clicked, this, &frmKeyByFunction::cmdSearch_Click);
    connect(cmdOk, &QPushButton::clicked, this, &QWidget::close);
}

void frmKeyByFunction::Form_Load() {
    List1->clear();
    QStringList descriptions;
    app_.Guarded(
        [&] { descriptions = DistinctFunctionDescriptions(*app_.KeyDatabase, app_.order()); });
    if (descriptions.isEmpty()) {
        app_.dialogs().message("There are no key functions defined in the database yet.",
                               "No Functions Found");
        return;
    }
    List1->addItems(descriptions);
}

void frmKeyByFunction::List1_Click() {
    // Cleared before the selection is checked, so that losing the selection also removes the keys
    // of the previous function.
    List2->clear();
    const QList<QListWidgetItem*> selected = List1->selectedItems();
    if (selected.isEmpty())
        return;
    // The description goes to the engine as a value, quotes and all.
    app_.Guarded([&] {
        List2->addItems(
            KeysWithFunction(*app_.KeyDatabase, selected.first()->text(), app_.order()));
    });
}

void frmKeyByFunction::cmdSearch_Click() {
    // The search begins just below the selected row, so repeating it steps on to the next match.
    // With no selection it begins at row 0.
    int start = 0;
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected()) {
            start = i + 1;
            break;
        }
    // Both sides are put in upper case, so case is ignored, and a match anywhere in the
    // description counts.
    const QString wanted =
        app_.dialogs()
            .input("Enter the function to search for:", {}, {}, HelpTopic::kFindKey)
            .toUpper();
    auto search = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (List1->item(i)->text().toUpper().contains(wanted)) {
                List1->setCurrentRow(i);
                return true;
            }
        }
        return false;
    };
    if (search(start, List1->count()))
        return;
    // Wraps round to the top, up to and including the selected row. With row 2 of 5 selected,
    // start is 3: rows 3 and 4 are tried first, then 0, 1 and 2. When start is 0 the first pass
    // has already covered the whole list.
    if (start > 0 && search(0, std::min(start, int(List1->count()))))
        return;
    app_.dialogs().message("No matching function found", "Not Found");
}

}  // namespace bw

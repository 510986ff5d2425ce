/*
 * Builds the window shared by the dialogs that work on one person's keys and passes events between
 * its parts. A derived dialog adds its own controls and fills the key list in Form_Load; selecting
 * a row then looks up that key's functions, and OK goes to the derived cmdOk_Click. The first
 * field must be placed through placeField or addDateField, because the other add functions
 * continue the tab order from field_. With a key filter the list must be filled by
 * fillKeyListWithStates, since the filter matches the codes stored there under UserRole.
 */
#include "AssignmentDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "PeopleRegister.h"
#include "PressOnEnter.h"
#include "WindowPlacement.h"

namespace bw {

// Leaves both lists empty: Form_Load belongs to the derived class and cannot run from here, so it
// has to be called once the dialog is built.
AssignmentDialog::AssignmentDialog(RegisterSession& session, qint64 peopleId,
                                   const QString& caption, const QString& listCaption,
                                   QWidget* parent)
    : QDialog(parent), session_(session), peopleId_(peopleId) {
    // The title names whose keys these are.
    QString name;
    // The name stays empty without an open database or when the lookup fails, and the title is
    // then the caption alone.
    if (session_.database())
        session_.Guarded([&] { name = PersonTitleName(*session_.database(), peopleId); });
    //: window title: what the dialog does - whose keys
    setWindowTitle(name.isEmpty() ? caption : tr("%1 - %2").arg(caption, name));
    // Each dialog keeps its own size and place, by its object name.
    RememberPlacement(this);
    lblKeys = new QLabel(listCaption, this);
    lblKeys->setObjectName("Label2");
    lstKeys = new QListWidget(this);
    lstKeys->setObjectName("List1");
    lstKeys->setSelectionMode(QAbstractItemView::SingleSelection);
    // One line each: the list of every key needs no measuring of each.
    lstKeys->setUniformItemSizes(true);
    LabelFor(lblKeys, lstKeys);

    lblFunctions = new QLabel(tr("Selected Key's Functions"), this);
    lblFunctions->setObjectName("Label3");
    lstFunctions = new QListWidget(this);
    lstFunctions->setObjectName("List2");
    lstFunctions->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(lblFunctions, lstFunctions);

    cmdOk = new QPushButton(tr("&Ok"), this);
    cmdOk->setObjectName("cmdOk");
    cmdCancel = new QPushButton(tr("&Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    // No default button: Enter runs OK only where the dialog says so.
    for (QPushButton* button : {cmdOk, cmdCancel})
        PressOnEnter(button);

    // Column 0 holds the keys, columns 1 to 3 the functions, with row 2 left for a field's label
    // and row 3 for the field beside OK and Cancel. The row span of -1 runs the key list to the
    // bottom edge, so it also covers rows that are added later.
    layout_ = new QGridLayout(this);
    layout_->addWidget(lblKeys, 0, 0);
    layout_->addWidget(lstKeys, 1, 0, -1, 1);
    layout_->addWidget(lblFunctions, 0, 1, 1, 3);
    layout_->addWidget(lstFunctions, 1, 1, 1, 3);
    layout_->addWidget(cmdOk, 3, 2);
    layout_->addWidget(cmdCancel, 3, 3);
    // Spare height goes to the lists, not to the fields and buttons.
    layout_->setRowStretch(1, 1);
    layout_->setColumnStretch(0, 1);
    layout_->setColumnStretch(1, 1);
    // The key list's caption stands well apart from the one beside it.
    layout_->setHorizontalSpacing(2 * layout_->horizontalSpacing());
    resize(460, 300);

    // Lets eventFilter see Enter before the list handles it.
    lstKeys->installEventFilter(this);
    connect(lstKeys, &QListWidget::itemSelectionChanged, this, &AssignmentDialog::lstKeys_Click);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Fixes the whole tab order from the key list to Cancel and notes the field as the place where
// later fields are chained in. Without a label, row 2 stays empty.
void AssignmentDialog::placeField(QWidget* field, QLabel* label) {
    if (label)
        layout_->addWidget(label, 2, 1);
    layout_->addWidget(field, 3, 1);
    field_ = field;
    setTabOrder(lstKeys, lstFunctions);
    setTabOrder(lstFunctions, field);
    setTabOrder(field, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
}

DateField* AssignmentDialog::addDateField(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName("Label1");
    auto* field = new DateField(session_, this);
    field->setObjectName(name);
    field->setCenturyWindow(true);
    LabelFor(label, field);
    placeField(field, label);
    // The result is dropped here; requiredDate runs the same check again and acts on it.
    connect(field, &DateField::left, this, [this, field] { TidyTypedDate(session_, *field); });
    return field;
}

// Uses the fixed rows 4 and 5, so it must come after the first field and before addLineField,
// which would otherwise have taken those rows.
DateField* AssignmentDialog::addSecondDateField(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    auto* field = new DateField(session_, this);
    field->setObjectName(name);
    field->setCenturyWindow(true);
    LabelFor(label, field);
    layout_->addWidget(label, 4, 1);
    layout_->addWidget(field, 5, 1);
    // These two calls slip the new field in between the previous one and OK; field_ then moves on,
    // so the next field follows this one.
    setTabOrder(field_, field);
    setTabOrder(field, cmdOk);
    field_ = field;
    connect(field, &DateField::left, this, [this, field] { TidyTypedDate(session_, *field); });
    return field;
}

QLineEdit* AssignmentDialog::addLineField(const QString& name, const QString& caption,
                                          int maxLength) {
    auto* label = new QLabel(caption, this);
    auto* field = new QLineEdit(this);
    field->setObjectName(name);
    field->setMaxLength(maxLength);
    LabelFor(label, field);
    // Read once, before the label is added, because adding it raises the count. After two date
    // fields rows 0 to 5 are in use, so the label goes to row 6 and the line to row 7.
    const int row = layout_->rowCount();
    layout_->addWidget(label, row, 1);
    layout_->addWidget(field, row + 1, 1);
    setTabOrder(field_, field);
    setTabOrder(field, cmdOk);
    field_ = field;
    return field;
}

// The click handler keeps a reference to `remembered`, so that variable must outlive the dialog.
// Add the box last: field_ does not move on to it, and a later field would be chained from the
// field above the box.
void AssignmentDialog::addReceiptBox(bool& remembered) {
    chkPrintReceipt_ = new QCheckBox(tr("Print &receipt"), this);
    chkPrintReceipt_->setObjectName("chkPrintReceipt");
    chkPrintReceipt_->setChecked(remembered);
    layout_->addWidget(chkPrintReceipt_, layout_->rowCount(), 1);
    setTabOrder(field_, chkPrintReceipt_);
    setTabOrder(chkPrintReceipt_, cmdOk);
    connect(chkPrintReceipt_, &QCheckBox::toggled, this,
            [&remembered](bool checked) { remembered = checked; });
}

// Does nothing when the dialog has no box or the box is clear; receiptWanted then stays empty
// unless an earlier call filled it.
void AssignmentDialog::noteReceipt(const QList<qint64>& assignmentIds) {
    if (chkPrintReceipt_ && chkPrintReceipt_->isChecked())
        receipt_ = assignmentIds;
}

std::optional<QDate> AssignmentDialog::requiredDate(DateField& field, const QString& missing) {
    if (field.text().trimmed().isEmpty()) {
        session_.dialogs().message(missing, tr("Missing Date"));
        return std::nullopt;
    }
    if (!TidyTypedDate(session_, field))
        return std::nullopt;
    // The text is read afresh, since tidying may have rewritten it.
    return session_.dates().toDate(field.text());
}

// Looks at selection, not at the current row, because the list can have a current row that is not
// selected. Rows hidden by the filter never count.
std::optional<QString> AssignmentDialog::selectedKey() const {
    for (int i = 0; i < lstKeys->count(); ++i) {
        const QListWidgetItem* item = lstKeys->item(i);
        if (!item->isSelected() || item->isHidden())
            continue;
        // An entry with the key's state beside the code keeps the code apart.
        const QVariant code = item->data(Qt::UserRole);
        return code.isValid() ? code.toString() : item->text();
    }
    return std::nullopt;
}

// For lists whose entries are the bare codes: no UserRole is set, so selectedKey falls back to the
// text.
void AssignmentDialog::fillKeyList(const QStringList& keys) {
    lstKeys->clear();
    lstFunctions->clear();
    lstKeys->addItems(keys);
    fitKeyColumn(keys);
}

// Sets a minimum width, so the column can still grow with the window. For example, a widest entry
// of 120, a frame of 1, a margin of 3 and a scroll bar of 16 need 120 + 2 + 6 + 16 + 8 = 152
// pixels, raised if the caption or the filter's hint needs more.
void AssignmentDialog::fitKeyColumn(const QStringList& entries) {
    const QFontMetrics metrics = lstKeys->fontMetrics();
    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, metrics.horizontalAdvance(entry));
    const QStyle* style = lstKeys->style();
    // The list's frame, an item's margins and the scroll bar beside them.
    int needed = widest + 2 * lstKeys->frameWidth() +
                 2 * style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstKeys) +
                 style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, lstKeys) + 8;
    needed = std::max(needed, lblKeys->sizeHint().width());
    if (txtFilter)
        // The hint in the filter box is read whole, beside its clear button.
        needed = std::max(needed,
                          txtFilter->fontMetrics().horizontalAdvance(txtFilter->placeholderText()) +
                              style->pixelMetric(QStyle::PM_SmallIconSize) + 24);
    lstKeys->setMinimumWidth(needed);
}

// The states are looked up by lower-case code, so the hash must be keyed that way; a code it lacks
// is shown with a default KeyState.
void AssignmentDialog::fillKeyListWithStates(const QStringList& keys,
                                             const QHash<QString, KeyState>& states) {
    lstKeys->clear();
    lstFunctions->clear();
    QStringList shown;
    shown.reserve(keys.size());
    for (const QString& code : keys)
        shown << KeyWithState(code, states.value(code.toLower()));
    // Tens of thousands of keys: inserted in one step, and their codes set
    // without telling the view of each (it shows only the text).
    lstKeys->addItems(shown);
    {
        // Row numbers match positions in `keys` because the entries were added in that order to an
        // emptied list. The block ends the silence before the filter runs, as hiding and selecting
        // rows must reach the view.
        const QSignalBlocker quiet(lstKeys->model());
        for (int row = 0; row < keys.size(); ++row)
            lstKeys->item(row)->setData(Qt::UserRole, keys[row]);
    }
    fitKeyColumn(shown);
    // New rows all start visible, so text already in the box has to be applied to them again.
    if (txtFilter)
        txtFilter_Change();
}

// Call this before the list is filled, so that fitKeyColumn can count the hint's width.
void AssignmentDialog::addKeyFilter() {
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName("txtFilter");
    txtFilter->setAccessibleName(tr("Filter Keys"));
    txtFilter->setPlaceholderText(tr("Type part of a key code"));
    txtFilter->setClearButtonEnabled(true);
    txtFilter->installEventFilter(this);
    // The list leaves its grid cell and returns below the filter box, in a column that takes over
    // the same place and span.
    layout_->removeWidget(lstKeys);
    auto* column = new QVBoxLayout;
    column->addWidget(txtFilter);
    column->addWidget(lstKeys, 1);
    layout_->addLayout(column, 1, 0, -1, 1);
    // Typing starts in the filter: in the list it would go to the list's own
    // search by first letters, and a Down after it would move past the key.
    setTabOrder(txtFilter, lstKeys);
    txtFilter->setFocus();
    connect(txtFilter, &QLineEdit::textChanged, this, &AssignmentDialog::txtFilter_Change);
}

// Matches the stored code, not the shown text, so the counts beside it cannot match. Typing "a1"
// over BA1, A1 and A12 hides none of them: the first match is BA1, but the exact match A1 is
// highlighted. An empty box shows every row and leaves the selection alone.
void AssignmentDialog::txtFilter_Change() {
    const QString wanted = txtFilter->text().trimmed();
    int firstMatch = -1;
    int exactMatch = -1;
    for (int i = 0; i < lstKeys->count(); ++i) {
        QListWidgetItem* item = lstKeys->item(i);
        const QString code = item->data(Qt::UserRole).toString();
        item->setHidden(!code.contains(wanted, Qt::CaseInsensitive));
        // Deselecting a hidden row also fires lstKeys_Click, which clears its functions; otherwise
        // they would stay on show for a key no longer listed.
        if (item->isHidden() && item->isSelected())
            item->setSelected(false);
        if (!item->isHidden() && firstMatch < 0)
            firstMatch = i;
        if (exactMatch < 0 && code.compare(wanted, Qt::CaseInsensitive) == 0)
            exactMatch = i;
    }
    // What is typed highlights the key of that very code (a scanned tag types
    // it whole), else the first key that holds it, with what it opens.
    if (!wanted.isEmpty() && firstMatch >= 0)
        lstKeys->setCurrentRow(exactMatch >= 0 ? exactMatch : firstMatch);
}

// Handles Down in the filter box and Enter in the key list; returning true keeps the key from
// being handled a second time by the widget.
bool AssignmentDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtFilter && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Down) {
        // Into the list at the key highlighted, else at the first one shown.
        QListWidgetItem* current = lstKeys->currentItem();
        // After filtering, the current row may be hidden or deselected, so being current is not
        // enough to keep it.
        if (!current || current->isHidden() || !current->isSelected()) {
            for (int i = 0; i < lstKeys->count(); ++i)
                if (!lstKeys->item(i)->isHidden()) {
                    lstKeys->setCurrentRow(i);
                    break;
                }
        }
        // Focus moves even when no row is shown.
        lstKeys->setFocus();
        return true;
    }
    // Asked at each key press, so a dialog's answer can change with what is selected. On a no,
    // Enter takes its usual way.
    if (watched == lstKeys && event->type() == QEvent::KeyPress && enterPressesOk()) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            cmdOk_Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AssignmentDialog::lstKeys_Click() {
    // Cleared first, so that neither a lost selection nor a failed lookup leaves the previous
    // key's functions standing.
    lstFunctions->clear();
    const std::optional<QString> key = selectedKey();
    if (!key)
        return;
    session_.Guarded([&] {
        lstFunctions->addItems(KeyFunctions(*session_.database(), *key, session_.order()));
    });
}

// The dialog stays open; the derived Form_Load replaces the outdated list and resets whatever else
// it sets up.
void AssignmentDialog::reportChangedElsewhere(const QString& text) {
    session_.dialogs().message(text);
    Form_Load();
}

void AssignmentDialog::nothingSelected(const QString& text) {
    session_.dialogs().message(text, tr("Nothing Selected"));
}

}  // namespace bw

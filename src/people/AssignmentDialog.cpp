#include "AssignmentDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "Assignments.h"
#include "Controls.h"
#include "DateField.h"
#include "PressOnEnter.h"

namespace bw {

AssignmentDialog::AssignmentDialog(AppState& app, qint64 peopleId, const QString& caption,
                                   const QString& listCaption, QWidget* parent)
    : QDialog(parent), app_(app), peopleId_(peopleId) {
    setWindowTitle(caption);
    Label2 = new QLabel(listCaption, this);
    Label2->setObjectName("Label2");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");
    List1->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(Label2, List1);

    Label3 = new QLabel("Selected Key's Functions", this);
    Label3->setObjectName("Label3");
    List2 = new QListWidget(this);
    List2->setObjectName("List2");
    List2->setSelectionMode(QAbstractItemView::SingleSelection);
    LabelFor(Label3, List2);

    cmdOk = new QPushButton("&Ok", this);
    cmdOk->setObjectName("cmdOk");
    cmdCancel = new QPushButton("&Cancel", this);
    cmdCancel->setObjectName("cmdCancel");
    // No default button: Enter runs OK only where the dialog says so.
    for (QPushButton* button : {cmdOk, cmdCancel})
        PressOnEnter(button);

    layout_ = new QGridLayout(this);
    layout_->addWidget(Label2, 0, 0);
    layout_->addWidget(List1, 1, 0, 4, 1);
    layout_->addWidget(Label3, 0, 1, 1, 3);
    layout_->addWidget(List2, 1, 1, 1, 3);
    layout_->addWidget(cmdOk, 3, 2);
    layout_->addWidget(cmdCancel, 3, 3);
    layout_->setRowStretch(1, 1);
    layout_->setColumnStretch(0, 1);
    layout_->setColumnStretch(1, 1);
    resize(460, 300);

    connect(List1, &QListWidget::itemSelectionChanged, this, &AssignmentDialog::List1_Click);
    connect(cmdOk, &QPushButton::clicked, this, [this] { cmdOk_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void AssignmentDialog::placeField(QWidget* field, QLabel* label) {
    if (label)
        layout_->addWidget(label, 2, 1);
    layout_->addWidget(field, 3, 1);
    field_ = field;
    setTabOrder(List1, List2);
    setTabOrder(List2, field);
    setTabOrder(field, cmdOk);
    setTabOrder(cmdOk, cmdCancel);
}

DateField* AssignmentDialog::addDateField(const QString& name, const QString& caption) {
    auto* label = new QLabel(caption, this);
    label->setObjectName("Label1");
    auto* field = new DateField(app_, this);
    field->setObjectName(name);
    field->setCenturyWindow(true);
    LabelFor(label, field);
    placeField(field, label);
    connect(field, &DateField::left, this, [this, field] { TidyTypedDate(app_, *field); });
    return field;
}

void AssignmentDialog::addReceiptBox(bool& remembered) {
    chkPrintReceipt_ = new QCheckBox("Print &receipt", this);
    chkPrintReceipt_->setObjectName("chkPrintReceipt");
    chkPrintReceipt_->setChecked(remembered);
    layout_->addWidget(chkPrintReceipt_, 4, 1);
    setTabOrder(field_, chkPrintReceipt_);
    setTabOrder(chkPrintReceipt_, cmdOk);
    connect(chkPrintReceipt_, &QCheckBox::toggled, this,
            [&remembered](bool checked) { remembered = checked; });
}

void AssignmentDialog::noteReceipt(qint64 assignmentId) {
    if (chkPrintReceipt_ && chkPrintReceipt_->isChecked())
        receipt_ = assignmentId;
}

std::optional<QDate> AssignmentDialog::requiredDate(DateField& field, const QString& missing) {
    if (field.text().trimmed().isEmpty()) {
        app_.dialogs().message(missing, "Missing Date");
        return std::nullopt;
    }
    if (!TidyTypedDate(app_, field))
        return std::nullopt;
    return app_.dates().toDate(field.text());
}

std::optional<QString> AssignmentDialog::selectedKey() const {
    for (int i = 0; i < List1->count(); ++i)
        if (List1->item(i)->isSelected())
            return List1->item(i)->text();
    return std::nullopt;
}

void AssignmentDialog::fillKeyList(const QStringList& keys) {
    List1->clear();
    List2->clear();
    List1->addItems(keys);
}

void AssignmentDialog::List1_Click() {
    List2->clear();
    const std::optional<QString> key = selectedKey();
    if (!key)
        return;
    app_.Guarded([&] { List2->addItems(KeyFunctions(*app_.KeyDatabase, *key, app_.order())); });
}

void AssignmentDialog::reportChangedElsewhere(const QString& text) {
    app_.dialogs().message(text);
    Form_Load();
}

void AssignmentDialog::nothingSelected(const QString& text) {
    app_.dialogs().message(text, "Nothing Selected");
}

}  // namespace bw

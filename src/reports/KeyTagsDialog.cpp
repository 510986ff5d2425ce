/*
 * Lets the user tick keys in a list and writes a PDF of tags for them. The list itself holds the
 * selection: an item's check state is the tick and its text is the code, and both the count and
 * the save gather the ticks afresh through tickedCodes(). Filtering hides items without unticking
 * them, so a key out of sight can still end up in the PDF. Form_Load() has to run before there is
 * anything to tick. Saving copies the choices into a background job, and writing_ stays set until
 * that job finishes, which keeps the dialog from being closed meanwhile.
 */
#include "KeyTagsDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <memory>

#include "BackgroundWork.h"
#include "Controls.h"
#include "HelpTopics.h"
#include "KeyTags.h"
#include "RecordEditor.h"
#include "WindowPlacement.h"

namespace bw {

namespace {

// Renaming either key loses the choice a desk has already stored under it.
const char* const kBarcodeSetting = "KeyTags/Barcode";
const char* const kSheetSetting = "KeyTags/Sheet";

}  // namespace

KeyTagsDialog::KeyTagsDialog(RegisterSession& session, QWidget* parent)
    : QDialog(parent), session_(session) {
    setObjectName("frmKeyTags");
    setWindowTitle(tr("Key Tags"));
    SetHelp(this, HelpTopic::kKeyTags);
    RememberPlacement(this);
    buildControls();
}

void KeyTagsDialog::buildControls() {
    auto* lblKeys = MakeLabel(this, "lblKeys", tr("&Keys to Tag"));
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName("txtFilter");
    txtFilter->setPlaceholderText(tr("Type or scan part of a key code"));
    txtFilter->setAccessibleName(tr("Filter Keys"));
    txtFilter->setClearButtonEnabled(true);
    lstKeys = new QListWidget(this);
    lstKeys->setObjectName("lstKeys");
    LabelFor(lblKeys, lstKeys);
    cmdTickAll = MakeButton(this, "cmdTickAll", tr("Tick &All Shown"));
    cmdUntickAll = MakeButton(this, "cmdUntickAll", tr("&Untick All"));

    auto* lblBarcode = MakeLabel(this, "lblBarcode", tr("&Barcode"));
    cboBarcode = new QComboBox(this);
    cboBarcode->setObjectName("cboBarcode");
    cboBarcode->addItem(tr("Code 128"), int(TagBarcode::Code128));
    cboBarcode->addItem(tr("QR code"), int(TagBarcode::Qr));
    LabelFor(lblBarcode, cboBarcode);
    auto* lblSheet = MakeLabel(this, "lblSheet", tr("Label &Sheet"));
    cboSheet = new QComboBox(this);
    cboSheet->setObjectName("cboSheet");
    // The name shown is translated, while the id is kept as the item's data, so a stored choice
    // still matches after a change of language.
    for (const LabelSheet& sheet : LabelSheets())
        cboSheet->addItem(QCoreApplication::translate("KeyTags", sheet.name), sheet.id);
    LabelFor(lblSheet, cboSheet);
    // The desk's last choices.
    const QSettings settings;
    // findData() gives -1 for a value that is not in the box, and max() turns that into 0, the
    // first entry, so the box is not left blank.
    cboBarcode->setCurrentIndex(
        std::max(0, cboBarcode->findData(settings.value(kBarcodeSetting, 0).toInt())));
    cboSheet->setCurrentIndex(
        std::max(0, cboSheet->findData(settings.value(kSheetSetting).toString())));

    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    cmdSave = MakeButton(this, "cmdSave", tr("Save as &PDF..."));
    cmdClose = MakeButton(this, "cmdClose", tr("&Close"));

    auto* ticks = new QHBoxLayout;
    ticks->addWidget(cmdTickAll);
    ticks->addWidget(cmdUntickAll);
    ticks->addStretch();
    auto* choices = new QFormLayout;
    choices->addRow(lblBarcode, cboBarcode);
    choices->addRow(lblSheet, cboSheet);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(lblCount, 1);
    buttons->addWidget(cmdSave);
    buttons->addWidget(cmdClose);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblKeys, 0, 0);
    layout->addWidget(txtFilter, 1, 0);
    layout->addWidget(lstKeys, 2, 0);
    layout->addLayout(ticks, 3, 0);
    layout->addLayout(choices, 4, 0);
    layout->addLayout(buttons, 5, 0);
    layout->setRowStretch(2, 1);
    resize(fontMetrics().averageCharWidth() * 64, fontMetrics().lineSpacing() * 30);
    SetTabOrder(
        {txtFilter, lstKeys, cmdTickAll, cmdUntickAll, cboBarcode, cboSheet, cmdSave, cmdClose});

    // Enter never presses a button on its own: in the filter it ticks.
    for (QPushButton* button : {cmdTickAll, cmdUntickAll, cmdSave, cmdClose})
        button->setAutoDefault(false);
    connect(txtFilter, &QLineEdit::textChanged, this, &KeyTagsDialog::txtFilter_Change);
    connect(txtFilter, &QLineEdit::returnPressed, this, &KeyTagsDialog::txtFilter_Enter);
    // setCheckState() raises itemChanged too, so ticks set by the code below reach the count just
    // as mouse clicks do.
    connect(lstKeys, &QListWidget::itemChanged, this, &KeyTagsDialog::refreshCount);
    connect(cmdTickAll, &QPushButton::clicked, this, [this] { tickShown(true); });
    // Hidden items are unticked as well, unlike with tickShown(false), so no tick is left behind
    // the filter.
    connect(cmdUntickAll, &QPushButton::clicked, this, [this] {
        for (int i = 0; i < lstKeys->count(); ++i)
            lstKeys->item(i)->setCheckState(Qt::Unchecked);
    });
    connect(cmdSave, &QPushButton::clicked, this, &KeyTagsDialog::cmdSave_Click);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
}

bool KeyTagsDialog::Form_Load() {
    QStringList codes;
    // The codes are collected first and the list is touched only after the read succeeded, so a
    // failure leaves the list as it was.
    if (!session_.Guarded([&] {
            Database& db = *session_.database();
            auto rows = db.openCursor("SELECT KeyID FROM Keys");
            while (rows->next())
                codes << rows->text(0);
        }))
        return false;
    session_.order().sort(codes);
    lstKeys->clear();
    for (const QString& code : std::as_const(codes)) {
        // Passing lstKeys as the parent also appends the item, so the list takes the sorted order
        // of the codes.
        auto* item = new QListWidgetItem(code, lstKeys);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Unchecked);
    }
    // With no keys at all no item has raised itemChanged, so the count is also set here.
    refreshCount();
    return true;
}

void KeyTagsDialog::txtFilter_Change() {
    const QString typed = txtFilter->text().trimmed();
    for (int i = 0; i < lstKeys->count(); ++i) {
        QListWidgetItem* item = lstKeys->item(i);
        // An empty filter shows every key. Otherwise "a1" keeps both "A12" and "BA1", since case
        // is ignored and the text may stand anywhere in the code.
        item->setHidden(!typed.isEmpty() && !item->text().contains(typed, Qt::CaseInsensitive));
    }
}

void KeyTagsDialog::txtFilter_Enter() {
    // A scanned tag types its code whole, then Enter: that key is ticked, and
    // the box is ready for the next tag.
    const QString typed = txtFilter->text().trimmed();
    if (typed.isEmpty())
        return;
    // MatchFixedString compares the whole text without regard to case: "a12" finds "A12" but not
    // "A123".
    const QList<QListWidgetItem*> exact = lstKeys->findItems(typed, Qt::MatchFixedString);
    if (exact.isEmpty()) {
        // The text is only part of a code, so the keys it left visible are ticked, and none if it
        // matched none. The filter text stays.
        tickShown(true);
        return;
    }
    exact.first()->setCheckState(Qt::Checked);
    // Clearing raises textChanged, so txtFilter_Change() brings the whole list back into view.
    txtFilter->clear();
}

void KeyTagsDialog::tickShown(bool ticked) {
    for (int i = 0; i < lstKeys->count(); ++i)
        if (!lstKeys->item(i)->isHidden())
            lstKeys->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

QStringList KeyTagsDialog::tickedCodes() const {
    QStringList codes;
    for (int i = 0; i < lstKeys->count(); ++i)
        if (lstKeys->item(i)->checkState() == Qt::Checked)
            codes << lstKeys->item(i)->text();
    return codes;
}

void KeyTagsDialog::refreshCount() {
    const qsizetype ticked = tickedCodes().size();
    const LabelSheet* sheet = LabelSheetWithId(cboSheet->currentData().toString());
    // Rounds up to whole sheets: with 24 labels on a sheet, 25 tags give (25 + 23) / 24 = 2, and
    // no tags give 23 / 24 = 0.
    const qsizetype sheets = sheet ? (ticked + sheet->perSheet() - 1) / sheet->perSheet() : 0;
    lblCount->setText(tr("%n tag(s)", nullptr, int(ticked)) + ", " +
                      tr("%n sheet(s)", nullptr, int(sheets)));
}

void KeyTagsDialog::cmdSave_Click() {
    const QStringList codes = tickedCodes();
    const QString title = windowTitle();
    if (codes.isEmpty()) {
        session_.dialogs().message(tr("Tick the keys to make tags for."), title);
        return;
    }
    const auto barcode = TagBarcode(cboBarcode->currentData().toInt());
    const QString path = session_.dialogs().saveFileName(
        tr("Save Key Tags as PDF"), tr("PDF Files (*.pdf)|*.pdf"), "KeyTags.pdf");
    if (path.isEmpty())
        return;
    // Stored after the file name is chosen, so a cancelled save leaves the remembered choices
    // alone.
    QSettings settings;
    settings.setValue(kBarcodeSetting, int(barcode));
    settings.setValue(kSheetSetting, cboSheet->currentData().toString());
    const LabelSheet sheet = *LabelSheetWithId(cboSheet->currentData().toString());
    // Shared by the job, which fills it, and the finished handler, which reads it afterwards;
    // empty means the file was written.
    auto problem = std::make_shared<QString>();
    session_.dialogs().showProgress(tr("Drawing the tags..."));
    // The job gets copies of the codes, sheet and path, so it never reads the widgets from its own
    // thread.
    writing_ =
        BackgroundWork::start(session_, BackgroundWork::Access::None,
                              [codes, barcode, sheet, path, problem](Database*, WorkControl&) {
                                  WriteKeyTagsPdf(codes, barcode, sheet, path, problem.get());
                              });
    connect(writing_, &BackgroundWork::finished, this, [this, problem, path, codes] {
        // Cleared before the outcome is looked at, so the dialog can be closed again after a
        // failure too.
        writing_ = nullptr;
        session_.dialogs().endProgress();
        if (!problem->isEmpty()) {
            session_.dialogs().message(tr("The tags could not be saved: %1").arg(*problem),
                                       windowTitle(), MsgButtons::Ok, MsgIcon::Warning);
            return;
        }
        // This replaces the count until the next tick changes and refreshCount() writes it again.
        lblCount->setText(tr("%n tag(s) saved to %1", nullptr, int(codes.size())).arg(path));
    });
}

// The Close button is connected here, and QDialog sends Escape and the title bar's close button
// through reject() as well, so one test covers them all.
void KeyTagsDialog::reject() {
    // Not while the file is being written.
    if (!writing_)
        QDialog::reject();
}

}  // namespace bw

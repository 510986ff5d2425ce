/*
 * Imports a CSV file already split into a table: the user matches columns to fields, sees what
 * becomes of each row and checks the rows to add. A plan covers the whole table in one call:
 * replan() fills rows_ and showRows() rebuilds the list from it, index for index. Check marks live
 * in the list items until cmdImport_Click() copies them back into rows_ for RunImport(). The
 * dialog is accepted when that returns a result.
 */
#include "frmImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include "Controls.h"
#include "HelpTopics.h"
#include "PressOnEnter.h"

namespace bw {

namespace {

QString separatorName(QChar separator) {
    if (separator == u';')
        return "semicolons";
    if (separator == u'\t')
        return "tabs";
    return "commas";
}

// "Key Code" gives "cboKeyCode"; the constructor cuts off "cbo" to name the label "lblKeyCode".
QString controlName(const QString& field) {
    QString name = field;
    name.remove(u' ');
    return "cbo" + name;
}

// Each field's label with a mnemonic of its own.
QString captionFor(const QString& field) {
    static const QHash<QString, QString> captions{{"First Name", "First Na&me"},
                                                  {"Last Name", "&Last Name"},
                                                  {"Comments", "&Comments"},
                                                  {"Key Code", "&Key Code"},
                                                  {"Opens", "&Opens"}};
    // A field without an entry is shown under its own name, without a mnemonic.
    return captions.value(field, field);
}

QString rowText(ImportKind kind, const ImportRow& row) {
    QString what = kind == ImportKind::People
                       ? (row.values[0] + " " + row.values[1]).trimmed()
                       : row.values[0] + (row.values[1].isEmpty() ? "" : ": " + row.values[1]);
    // The row's text goes in by the last arg() and the reason is appended afterwards, so percent
    // signs from the file are not taken for places to fill.
    QString text = QString("Line %1: %2").arg(row.line).arg(what.isEmpty() ? "(empty)" : what);
    if (row.status == RowStatus::Duplicate)
        text += " (duplicate: " + row.reason + ")";
    else if (row.status == RowStatus::Bad)
        text += " (not imported: " + row.reason + ")";
    return text;
}

}  // namespace

frmImport::frmImport(AppState& app, ImportKind kind, const QString& path, CsvTable table,
                     const QString& encoding, QWidget* parent)
    : QDialog(parent), app_(app), kind_(kind), table_(std::move(table)) {
    setObjectName("frmImport");
    SetHelp(this, HelpTopic::kSpreadsheets);
    setWindowTitle(ImportTitle(kind));
    // Reads table_, because the parameter table has been moved from.
    lblFile = MakeLabel(this, "lblFile",
                        QString("%1\n%2, fields separated by %3")
                            .arg(path, encoding, separatorName(table_.separator)));
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* lblPreview = MakeLabel(this, "lblPreview", "&Start of the File");
    grdPreview = new QTableWidget(this);
    grdPreview->setObjectName("grdPreview");
    grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPreview->setTabKeyNavigation(false);
    grdPreview->horizontalHeader()->setStretchLastSection(true);
    LabelFor(lblPreview, grdPreview);

    chkHeaderRow = new QCheckBox("The &first row holds column names", this);
    chkHeaderRow->setObjectName("chkHeaderRow");

    auto* columns = new QGridLayout;
    const QStringList fields = ImportFieldNames(kind);
    for (const QString& field : fields) {
        auto* label =
            MakeLabel(this, "lbl" + controlName(field).mid(3), captionFor(field) + " from");
        auto* box = new QComboBox(this);
        box->setObjectName(controlName(field));
        LabelFor(label, box);
        // Boxes are appended in field order, so a box's index is its field's index, as
        // chosenColumns() needs.
        const auto row = int(cboColumn.size());
        columns->addWidget(label, row, 0);
        columns->addWidget(box, row, 1);
        cboColumn.append(box);
    }

    auto* lblRows = MakeLabel(this, "lblRows", "&Rows (checked rows are imported)");
    lstRows = new QListWidget(this);
    lstRows->setObjectName("lstRows");
    LabelFor(lblRows, lstRows);
    lblSummary = MakeLabel(this, "lblSummary", QString());

    cmdImport = MakeButton(this, "cmdImport", "&Import");
    cmdCancel = MakeButton(this, "cmdCancel", "Ca&ncel");
    for (QPushButton* button : {cmdImport, cmdCancel})
        PressOnEnter(button);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdImport);
    buttons->addWidget(cmdCancel);
    auto* layout = new QGridLayout(this);
    layout->addWidget(lblFile, 0, 0);
    layout->addWidget(lblPreview, 1, 0);
    layout->addWidget(grdPreview, 2, 0);
    layout->addWidget(chkHeaderRow, 3, 0);
    layout->addLayout(columns, 4, 0);
    layout->addWidget(lblRows, 5, 0);
    layout->addWidget(lstRows, 6, 0);
    layout->addWidget(lblSummary, 7, 0);
    layout->addLayout(buttons, 8, 0);
    resize(640, 600);

    // The heading box is set before the choices, whose texts depend on it, and the choices before
    // their indexes. Since the signals are connected after this, the table is planned once, not
    // for each setting.
    fillPreview();
    const ImportColumns guess = GuessImportColumns(kind, table_);
    chkHeaderRow->setChecked(guess.headerRow);
    fillColumnChoices();
    // Shifted by one for "(none)" at entry 0: a guess of -1 selects that, and column 0 selects
    // entry 1.
    for (int i = 0; i < cboColumn.size(); ++i)
        cboColumn[i]->setCurrentIndex(guess.columns[i] + 1);
    replan();

    connect(chkHeaderRow, &QCheckBox::toggled, this, [this] {
        fillColumnChoices();
        replan();
    });
    for (QComboBox* box : cboColumn)
        connect(box, &QComboBox::currentIndexChanged, this, [this] { replan(); });
    connect(cmdImport, &QPushButton::clicked, this, &frmImport::cmdImport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmImport::fillPreview() {
    qsizetype width = 0;
    // An empty table gives 0 here, and the grid then has neither rows nor columns.
    const qsizetype shown = std::min<qsizetype>(table_.rows.size(), kPreviewRows);
    for (qsizetype i = 0; i < shown; ++i)
        width = std::max(width, table_.rows[i].size());
    grdPreview->setRowCount(int(shown));
    grdPreview->setColumnCount(int(width));
    QStringList headings;
    for (qsizetype column = 0; column < width; ++column)
        headings.append(QString("Column %1").arg(column + 1));
    grdPreview->setHorizontalHeaderLabels(headings);
    QStringList lines;
    for (qsizetype i = 0; i < shown; ++i) {
        // The grid's rows are headed by the table's line numbers, the same ones a row shows in the
        // list below, and not by a count from 1.
        lines.append(QString::number(table_.lines[i]));
        for (qsizetype column = 0; column < table_.rows[i].size(); ++column)
            grdPreview->setItem(int(i), int(column), new QTableWidgetItem(table_.rows[i][column]));
    }
    grdPreview->setVerticalHeaderLabels(lines);
}

// Each column by its number and, with a heading row, its name; else by the
// first row's text.
void frmImport::fillColumnChoices() {
    // value(0) gives an empty list when the table has no rows, so "(none)" is then the only
    // choice.
    const QStringList first = table_.rows.value(0);
    for (QComboBox* box : cboColumn) {
        // Keeps the refill from calling replan() through currentIndexChanged; the callers plan
        // once when all boxes are done.
        const QSignalBlocker quiet(box);
        const int current = box->currentIndex();
        box->clear();
        box->addItem("(none)");
        for (qsizetype column = 0; column < first.size(); ++column) {
            const QString sample = first[column].left(30);
            box->addItem(chkHeaderRow->isChecked()
                             ? QString("Column %1: %2").arg(column + 1).arg(sample)
                             : QString("Column %1 (such as %2)").arg(column + 1).arg(sample));
        }
        // Puts back the entry chosen before clear(). A new box has index -1 and gets "(none)".
        box->setCurrentIndex(std::max(current, 0));
    }
}

ImportColumns frmImport::chosenColumns() const {
    ImportColumns columns;
    columns.headerRow = chkHeaderRow->isChecked();
    // The reverse of the constructor's shift: "(none)" at entry 0 becomes -1, and entry 1 becomes
    // column 0.
    for (const QComboBox* box : cboColumn)
        columns.columns.append(box->currentIndex() - 1);
    return columns;
}

void frmImport::replan() {
    // The whole table is planned before the window answers again. Checks made by hand do not carry
    // over, because showRows() sets them from the new plan.
    app_.Guarded([&] { rows_ = PlanImport(*app_.KeyDatabase, kind_, table_, chosenColumns()); });
    showRows();
}

void frmImport::showRows() {
    lstRows->clear();
    int counts[3] = {0, 0, 0};
    for (const ImportRow& row : rows_) {
        // With the list as its parent the item is appended at once, so item i stands for rows_[i].
        // cmdImport_Click() depends on this; sorting the list would break it.
        auto* item = new QListWidgetItem(rowText(kind_, row), lstRows);
        // Indexed by the enum's order, New 0, Duplicate 1, Bad 2; a further status needs a larger
        // array.
        ++counts[int(row.status)];
        if (RowCanBeChosen(kind_, row)) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            item->setCheckState(row.chosen ? Qt::Checked : Qt::Unchecked);
        } else {
            // Items are user-checkable by default, so the flag has to be taken off. With no check
            // state set, checkState() later reads as Unchecked and the row is not chosen.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        }
    }
    if (lstRows->count() > 0)
        lstRows->setCurrentRow(0);
    lblSummary->setText(QString("%1 new, %2 duplicate, %3 bad.")
                            .arg(counts[int(RowStatus::New)])
                            .arg(counts[int(RowStatus::Duplicate)])
                            .arg(counts[int(RowStatus::Bad)]));
}

void frmImport::cmdImport_Click() {
    bool any = false;
    for (int i = 0; i < rows_.size(); ++i) {
        // Overwrites the plan's own choice with what the list shows now, for each row, before
        // anything is written.
        rows_[i].chosen = lstRows->item(i)->checkState() == Qt::Checked;
        any = any || (rows_[i].chosen && RowCanBeChosen(kind_, rows_[i]));
    }
    if (!any) {
        app_.dialogs().message("No row is checked, so there is nothing to import.", windowTitle());
        return;
    }
    app_.dialogs().setBusy(true);
    // Nothing comes back when the write failed: the dialog then stays open with its checks, and
    // the user can try again.
    result_ = RunImport(app_, kind_, rows_);
    app_.dialogs().setBusy(false);
    if (result_)
        accept();
}

}  // namespace bw

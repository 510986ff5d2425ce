/*
 * Lets the user match a decoded CSV text's columns to the register's fields, plans each row
 * against the database and imports the checked ones. The constructor guesses the columns and calls
 * replan(), as do later changes of a column or of the heading box. replan() drops the old plan and
 * starts planSlice(), which feeds reader_'s rows through planner_ into model_ and re-arms
 * planTimer_ until the text is used up. Import is disabled until then, so cmdImport_Click() works
 * on a full list. It gives a background worker a copy of the rows; success sets result_ and closes
 * the dialog, failure leaves it open.
 */
#include "ImportDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include "BackgroundWork.h"
#include "Controls.h"
#include "HelpTopics.h"
#include "ImportRowsModel.h"
#include "PressOnEnter.h"

namespace bw {

namespace {

// Anything but a semicolon or a tab is named as commas, so a further separator needs its own case
// here.
QString separatorName(QChar separator) {
    if (separator == u';')
        return ImportDialog::tr("semicolons");
    if (separator == u'\t')
        return ImportDialog::tr("tabs");
    return ImportDialog::tr("commas");
}

// "First Name" becomes "cboFirstName"; the constructor swaps the first three letters for "lbl" to
// name the field's label.
QString controlName(const QString& field) {
    QString name = field;
    name.remove(u' ');
    return "cbo" + name;
}

// Each field's label with a mnemonic of its own.
QString captionFor(const QString& field) {
    // The map is built once and holds the untranslated texts; tr() runs on each call, so a caption
    // follows the translator installed at that time. QT_TRANSLATE_NOOP only marks the texts for
    // extraction, under the context in which tr() looks them up.
    static const QHash<QString, const char*> captions{
        {"First Name", QT_TRANSLATE_NOOP("bw::ImportDialog", "First Na&me from")},
        {"Last Name", QT_TRANSLATE_NOOP("bw::ImportDialog", "&Last Name from")},
        {"Comments", QT_TRANSLATE_NOOP("bw::ImportDialog", "&Comments from")},
        {"E-mail Address", QT_TRANSLATE_NOOP("bw::ImportDialog", "&E-mail Address from")},
        {"Key Code", QT_TRANSLATE_NOOP("bw::ImportDialog", "&Key Code from")},
        {"Opens", QT_TRANSLATE_NOOP("bw::ImportDialog", "&Opens from")}};
    return ImportDialog::tr(captions.value(field));
}

}  // namespace

ImportDialog::ImportDialog(RegisterSession& session, ImportKind kind, const QString& path,
                           ImportText text, const ImportScan& scan, QWidget* parent)
    : QDialog(parent),
      session_(session),
      kind_(kind),
      text_(std::move(text)),
      firstRow_(scan.firstRow),
      rowsInFile_(scan.rows),
      model_(new ImportRowsModel(kind, this)),
      planTimer_(new QTimer(this)) {
    setObjectName("frmImport");
    SetHelp(this, HelpTopic::kSpreadsheets);
    setWindowTitle(ImportTitle(kind));
    // text_ is read here, since the parameter text has been moved from. The three-argument arg()
    // fills all places in one pass, so a "%2" within the path stays as it is.
    lblFile =
        MakeLabel(this, "lblFile",
                  tr("%1\n%2, fields separated by %3")
                      .arg(path, text_.encoding, separatorName(CsvReader(text_.text).separator())));
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* lblPreview = MakeLabel(this, "lblPreview", tr("&Start of the File"));
    grdPreview = new QTableWidget(this);
    grdPreview->setObjectName("grdPreview");
    grdPreview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdPreview->setTabKeyNavigation(false);
    grdPreview->horizontalHeader()->setStretchLastSection(true);
    LabelFor(lblPreview, grdPreview);

    chkHeaderRow = new QCheckBox(tr("The &first row holds column names"), this);
    chkHeaderRow->setObjectName("chkHeaderRow");

    auto* columns = new QGridLayout;
    const QStringList fields = ImportFieldNames(kind);
    for (const QString& field : fields) {
        auto* label = MakeLabel(this, "lbl" + controlName(field).mid(3), captionFor(field));
        auto* box = new QComboBox(this);
        box->setObjectName(controlName(field));
        LabelFor(label, box);
        // The box's index in cboColumn is also its field's index in ImportFieldNames;
        // chosenColumns() and the guess below rely on that order.
        const auto row = int(cboColumn.size());
        columns->addWidget(label, row, 0);
        columns->addWidget(box, row, 1);
        cboColumn.append(box);
    }

    auto* lblRows = MakeLabel(this, "lblRows", tr("&Rows (checked rows are imported)"));
    lstRows = new QListView(this);
    lstRows->setObjectName("lstRows");
    lstRows->setModel(model_);
    // Every row is one line high: a long list is laid out without measuring
    // each.
    lstRows->setUniformItemSizes(true);
    LabelFor(lblRows, lstRows);
    lblSummary = MakeLabel(this, "lblSummary", QString());

    cmdImport = MakeButton(this, "cmdImport", tr("&Import"));
    cmdCancel = MakeButton(this, "cmdCancel", tr("Ca&ncel"));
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

    planTimer_->setSingleShot(true);
    connect(planTimer_, &QTimer::timeout, this, &ImportDialog::planSlice);
    // From here the order matters. replan() uses the list, the summary and the Import button, so
    // they exist by now. The heading box is set before fillColumnChoices(), whose texts depend on
    // it, and the choices are there before an index is set. The signals are connected last, so
    // none of these settings starts a plan of its own.
    fillPreview();
    ImportColumns guess = GuessImportColumns(kind, firstRow_);
    // Names no field has: taken for data, they would be stored as a row.
    if (guess.unknownHeadings)
        guess = askAboutHeadings(guess);
    chkHeaderRow->setChecked(guess.headerRow);
    fillColumnChoices();
    // Entry 0 is "(none)", so a column stands one entry further on: a guess of -1 selects entry 0,
    // and column 2 selects entry 3.
    for (int i = 0; i < cboColumn.size(); ++i)
        cboColumn[i]->setCurrentIndex(guess.columns[i] + 1);
    replan();

    // The refill sends no index signals, so one toggle plans once.
    connect(chkHeaderRow, &QCheckBox::toggled, this, [this] {
        fillColumnChoices();
        replan();
    });
    for (QComboBox* box : cboColumn)
        connect(box, &QComboBox::currentIndexChanged, this, [this] { replan(); });
    connect(cmdImport, &QPushButton::clicked, this, &ImportDialog::cmdImport_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

ImportDialog::~ImportDialog() = default;

ImportColumns ImportDialog::askAboutHeadings(ImportColumns guess) {
    const MsgResult answer = session_.dialogs().message(
        tr("The first row of the file looks like column names (%1), but Brasswick does not "
           "know them.\n\nIs the first row column names? Yes leaves it out, and you choose the "
           "column for each field below.")
            .arg(firstRow_.join("; ")),
        ImportTitle(kind_), MsgButtons::YesNo, MsgIcon::Question);
    // Any answer but Yes takes the first row as data, with the fields in column order. Yes keeps
    // the guess's columns and only marks the row as headings.
    if (answer != MsgResult::Yes)
        return ColumnsInOrder(kind_, firstRow_.size());
    guess.headerRow = true;
    return guess;
}

void ImportDialog::fillPreview() {
    CsvReader reader(text_.text);
    QList<QStringList> rows;
    QList<int> lines;
    QStringList row;
    int line = 0;
    qsizetype width = 0;
    // The count is tested first, so no row beyond kPreviewRows is read. Rows may differ in length:
    // the grid is as wide as the widest one shown, and the cells a shorter row lacks get no item.
    while (rows.size() < kPreviewRows && reader.next(row, line)) {
        width = std::max(width, row.size());
        rows.append(row);
        lines.append(line);
    }
    grdPreview->setRowCount(int(rows.size()));
    grdPreview->setColumnCount(int(width));
    QStringList headings;
    for (qsizetype column = 0; column < width; ++column)
        headings.append(tr("Column %1").arg(column + 1));
    grdPreview->setHorizontalHeaderLabels(headings);
    QStringList numbers;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        numbers.append(QString::number(lines[i]));
        for (qsizetype column = 0; column < rows[i].size(); ++column)
            grdPreview->setItem(int(i), int(column), new QTableWidgetItem(rows[i][column]));
    }
    grdPreview->setVerticalHeaderLabels(numbers);
}

// Each column by its number and, with a heading row, its name; else by the
// first row's text.
void ImportDialog::fillColumnChoices() {
    const QStringList& first = firstRow_;
    for (QComboBox* box : cboColumn) {
        // Without the blocker, clear() and the first addItem() would each change the index and
        // restart the plan, with the choices half filled.
        const QSignalBlocker quiet(box);
        const int current = box->currentIndex();
        box->clear();
        box->addItem(tr("(none)"));
        for (qsizetype column = 0; column < first.size(); ++column) {
            // The sample goes in by the last arg(), so a percent sign and digit in it are not
            // taken for a place to fill.
            const QString sample = first[column].left(30);
            box->addItem(chkHeaderRow->isChecked()
                             ? tr("Column %1: %2").arg(column + 1).arg(sample)
                             : tr("Column %1 (such as %2)").arg(column + 1).arg(sample));
        }
        // The choice survives the refill, since the entries keep their places. A box not filled
        // before has index -1, which becomes 0, "(none)".
        box->setCurrentIndex(std::max(current, 0));
    }
}

ImportColumns ImportDialog::chosenColumns() const {
    ImportColumns columns;
    columns.headerRow = chkHeaderRow->isChecked();
    // Undoes the shift of one: entry 0 gives -1, no column, and entry 3 gives column 2.
    for (const QComboBox* box : cboColumn)
        columns.columns.append(box->currentIndex() - 1);
    return columns;
}

void ImportDialog::replan() {
    // A slice still due must not run once reader_ is gone: planSlice() uses it unchecked, and the
    // return below leaves it null.
    planTimer_->stop();
    reader_.reset();
    planner_.reset();
    model_->clear();
    unlisted_.clear();
    cmdImport->setEnabled(false);
    std::unique_ptr<ImportPlanner> planner;
    // When the planner cannot be made, the list stays empty, Import stays disabled and planning()
    // is false. The next change of a column tries again.
    if (!session_.Guarded([&] {
            planner = std::make_unique<ImportPlanner>(*session_.database(), kind_, chosenColumns());
        }))
        return;
    // Reader and planner begin anew together: a row is told apart from those planned before it, so
    // a new planner must see the text from its start.
    planner_ = std::move(planner);
    reader_ = std::make_unique<CsvReader>(text_.text);
    headerToSkip_ = chkHeaderRow->isChecked();
    rowsRead_ = 0;
    // The first slice at once: a small file is whole before the window shows.
    planSlice();
}

// Plans rows for a twentieth of a second, lists them, and comes back for the
// rest once the window has answered the user.
void ImportDialog::planSlice() {
    QElapsedTimer clock;
    clock.start();
    QStringList fields;
    int line = 0;
    bool more = false;
    qsizetype planned = 0;
    // more turns false only when the reader runs out. The break leaves it true, even if the row
    // just planned was the last; the next slice then reads nothing and finishes.
    while ((more = reader_->next(fields, line))) {
        if (headerToSkip_) {
            headerToSkip_ = false;
            continue;
        }
        ++rowsRead_;
        unlisted_.append(planner_->plan(fields, line));
        // The clock is read after every 256th row, to keep its cost off each row. A slice thus
        // plans at least 256 rows if the text has them, and may run somewhat over 50 ms.
        if (++planned % 256 == 0 && clock.elapsed() >= 50)
            break;
    }
    // An empty list takes its first batch at once, as 0 / 4 is 0. With 4000 rows listed, new ones
    // wait until there are 1000. The last slice lists whatever is left, however little.
    if (!more || unlisted_.size() >= model_->rowCount() / 4) {
        model_->append(std::move(unlisted_));
        // A moved-from list has no promised content, so it is emptied before the next slice
        // appends to it.
        unlisted_.clear();
    }
    // Only while no row is current, so later batches leave the user's place in the list alone.
    if (model_->rowCount() > 0 && !lstRows->currentIndex().isValid())
        lstRows->setCurrentIndex(model_->index(0));
    if (more) {
        // The heading row is counted in rowsInFile_ but not in rowsRead_, so it comes off the
        // total: 1001 rows with headings end at 1000.
        lblSummary->setText(
            tr("Checking the rows: %1 of %2...")
                .arg(QLocale().toString(rowsRead_))
                .arg(QLocale().toString(rowsInFile_ - (chkHeaderRow->isChecked() ? 1 : 0))));
        planTimer_->start(0);
        return;
    }
    reader_.reset();
    planner_.reset();
    showSummary();
    cmdImport->setEnabled(true);
}

void ImportDialog::showSummary() {
    lblSummary->setText(tr("%1 new, %2 duplicate, %3 bad.")
                            .arg(model_->count(RowStatus::New))
                            .arg(model_->count(RowStatus::Duplicate))
                            .arg(model_->count(RowStatus::Bad)));
}

void ImportDialog::cmdImport_Click() {
    const QList<ImportRow>& rows = model_->rows();
    // Tests what the writer tests, chosen and allowed, so no worker is started for an import that
    // would add nothing.
    const bool any = std::any_of(rows.begin(), rows.end(), [this](const ImportRow& row) {
        return row.chosen && RowCanBeChosen(kind_, row);
    });
    if (!any) {
        session_.dialogs().message(tr("No row is checked, so there is nothing to import."),
                                   windowTitle());
        return;
    }
    // The rows go in, all or none, in a worker while a box says so; the
    // dialog closes when they are in.
    session_.dialogs().showProgress(tr("Importing the rows checked..."));
    // The worker fills this and the finished handler reads it; shared ownership keeps it alive for
    // whichever lambda lasts longer.
    auto added = std::make_shared<std::optional<ImportResult>>();
    // Though rows is a reference here, the lambda captures it by value, so the worker holds a list
    // of its own and not the model's.
    importing_ =
        BackgroundWork::start(session_, BackgroundWork::Access::Write,
                              [kind = kind_, rows, added](Database* db, WorkControl&) {
                                  db->transaction([&] { *added = AddImportRows(*db, kind, rows); });
                              });
    connect(importing_, &BackgroundWork::finished, this, [this, added](bool completed) {
        // Cleared first, so reject() works again if the import failed. The dialog then stays open
        // with its list, and result_ stays empty.
        importing_ = nullptr;
        session_.dialogs().endProgress();
        if (!completed || !*added)
            return;
        result_ = *added;
        accept();
    });
}

// Cancel, Escape and the window's close button all come through here.
void ImportDialog::reject() {
    // Not while the rows are going in: they go in whole or not at all.
    if (!importing_)
        QDialog::reject();
}

}  // namespace bw

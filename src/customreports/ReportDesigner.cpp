/*
 * Lets the user design a custom report in a window of three tabs and keep the design in report
 * files. The controls write into design_: buttons and lists at once, the width and criteria boxes
 * when the focus leaves them or a command commits them. In the other direction showDesign and
 * ShowFieldDetails fill the controls from design_, with showing_ set so that filling is not taken
 * for the user's work. A refused entry is remembered in refusedBox_ and ties the display to its
 * field. The constructor builds controls without data, so Form_Load must succeed before the window
 * is shown.
 */
#include "ReportDesigner.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "Controls.h"
#include "CustomReportCommand.h"
#include "DateField.h"
#include "HelpTopics.h"
#include "OutputFile.h"
#include "WindowPlacement.h"

namespace bw {

namespace {

// Marked here and translated where it is used by tr(). The context must be the class name with its
// namespace, or tr() does not find the translation.
const char* const kFilter = QT_TRANSLATE_NOOP("bw::ReportDesigner", "Report Files (*.rpt)|*.rpt");
//: No sorting by this field
const char* const kNoSort = QT_TRANSLATE_NOOP("bw::ReportDesigner", "(None)");

QLineEdit* makeBox(QWidget* parent, const QString& name, QLabel* label) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    LabelFor(label, box);
    return box;
}

// The button shows a picture and no text, so the same words serve as its tooltip and as the name a
// screen reader speaks.
QToolButton* pictureButton(QWidget* parent, const QString& name, QStyle::StandardPixmap icon,
                           const QString& accessible) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAccessibleName(accessible);
    button->setToolTip(accessible);
    return button;
}

// A time, or a date with or without a time, as the desktop writes them.
std::optional<QDateTime> readMoment(const RegionalDates& dates, const QString& typed) {
    // Runs of blanks become one, so that the search for a blank further down splits the text
    // cleanly.
    const QString text = typed.simplified();
    const QLocale& locale = dates.locale();
    // The fixed forms come before the desktop's own, so "5:30 PM" and "17:30" are read whatever
    // the desktop's time format is.
    for (const QString& format :
         {QString("h:mm AP"), QString("h:mm:ss AP"), QString("H:mm"), QString("H:mm:ss"),
          locale.timeFormat(QLocale::ShortFormat), locale.timeFormat(QLocale::LongFormat)}) {
        const QTime time = locale.toTime(text, format);
        // A time alone is put on 30 December 1899, day zero of the date serial numbers, so its
        // serial is just the fraction of the day: 6:00 AM gives 0.25. The test further down also
        // knows a bare time by this date.
        if (time.isValid())
            return QDateTime(QDate(1899, 12, 30), time);
    }
    if (const auto day = dates.toDate(text))
        return QDateTime(*day, QTime(0, 0));
    // A date followed by a time.
    const int split = int(text.lastIndexOf(' ', text.size() - 4));
    // Tries each blank from the right as the border between date and time. The search starts four
    // characters before the end, which passes over the blank in front of AM or PM: in "3/4/2024
    // 5:30 PM", 16 characters long, it starts at 12 and finds the blank at 8, giving "3/4/2024"
    // and "5:30 PM". Dates that contain blanks are reached because the tail is tested at every
    // step.
    for (int at = split; at > 0; at = int(text.lastIndexOf(' ', at - 1))) {
        const auto day = dates.toDate(text.left(at));
        const auto time = readMoment(dates, text.mid(at + 1));
        // The tail must be a bare time, which carries 30 December 1899; a tail that holds another
        // date of its own is passed over.
        if (day && time && time->date() == QDate(1899, 12, 30))
            return QDateTime(*day, time->time());
    }
    return std::nullopt;
}

// The size policy is handed out as a copy, so the changed one has to be set back on the widget.
void keepRoomWhenHidden(QWidget* widget) {
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

}  // namespace

// Only keeps the kind and the preferred output and builds the controls. The catalogue, the page
// number list and the first design come with Form_Load, and a generator with setGenerator.
ReportDesigner::ReportDesigner(RegisterSession& session, const QString& kind,
                               ReportOutput preferred, QWidget* parent)
    : QMainWindow(parent, Qt::Window),
      session_(session),
      requestedKind_(kind),
      preferredOutput_(preferred) {
    setObjectName("frmRptSpec");
    RememberPlacement(this);
    SetHelp(this, HelpTopic::kCustomReports);
    setWindowTitle(tr("Custom Report"));
    buildControls();
    buildMenu();
}

// ---------------------------------------------------------------- building

void ReportDesigner::buildControls() {
    auto* page = new QWidget(this);
    page->setObjectName("VideoSoftElastic1");
    setCentralWidget(page);
    tabPages = new QTabWidget(page);
    tabPages->setObjectName("Tab1");
    tabPages->setAccessibleName(tr("Fields, options and sorting"));
    tabPages->addTab(buildFieldsTab(), tr("Report &Fields"));
    tabPages->addTab(buildOptionsTab(), tr("Report &Options"));
    tabPages->addTab(buildSortingTab(), tr("&Sorting"));
    cmdGenerate = MakeButton(page, "cmdGenerate", tr("&Generate Report"));
    // Stays disabled until setGenerator is given a function to run.
    cmdGenerate->setEnabled(false);
    cmdCancel = MakeButton(page, "cmdCancel", tr("E&xit Custom Reports"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdGenerate);
    buttons->addStretch();
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(tabPages, 1);
    layout->addLayout(buttons);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // A box may still hold typing that has not reached the design, so it is committed first; a
    // refused entry stops the report and has already shown its message.
    connect(cmdGenerate, &QPushButton::clicked, this, [this] {
        if (generate_ && commitDetails())
            generate_(*this);
    });
    resize(640, 470);
}

QWidget* ReportDesigner::buildFieldsTab() {
    auto* page = new QWidget(this);
    page->setObjectName("VideoSoftElastic2");
    QLabel* lblAvailable = MakeLabel(page, "Label4", tr("&Available Fields"));
    lstAvailable = new QListWidget(page);
    lstAvailable->setObjectName("List1");
    LabelFor(lblAvailable, lstAvailable);
    QLabel* lblChosen = MakeLabel(page, "Label5", tr("Fields to Re&port"));
    lstChosen = new QListWidget(page);
    lstChosen->setObjectName("List2");
    LabelFor(lblChosen, lstChosen);
    cmdAdd =
        pictureButton(page, "cmdAdd", QStyle::SP_ArrowRight, tr("Add the field to the report"));
    cmdRemove = pictureButton(page, "cmdRemove", QStyle::SP_ArrowLeft,
                              tr("Remove the field from the report"));
    cmdUp = pictureButton(page, "cmdUp", QStyle::SP_ArrowUp, tr("Move the field up"));
    cmdDown = pictureButton(page, "cmdDown", QStyle::SP_ArrowDown, tr("Move the field down"));
    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    for (QToolButton* button : {cmdAdd, cmdRemove, cmdUp, cmdDown})
        arrows->addWidget(button);
    arrows->addStretch();
    // Creates fraDetails and the boxes in it, so it must run before the layout places fraDetails
    // and before connectFieldDetails connects them.
    buildFieldDetails(page);

    auto* layout = new QGridLayout(page);
    layout->addWidget(lblAvailable, 0, 0);
    layout->addWidget(lstAvailable, 1, 0);
    layout->addLayout(arrows, 1, 1);
    layout->addWidget(lblChosen, 0, 2);
    layout->addWidget(lstChosen, 1, 2);
    layout->addWidget(fraDetails, 2, 0, 1, 3);
    connectFieldLists();
    connectFieldDetails();
    return page;
}

// Builds one criteria panel for each data type, 1 text, 2 number, 3 date, 4 yes/no and 5 time,
// with the type as its index in fraCriteria. All five share one cell of the grid, and
// ShowFieldDetails shows the one that fits the field.
void ReportDesigner::buildFieldDetails(QWidget* page) {
    //: The settings of the field chosen in the list of fields to report
    fraDetails = new QGroupBox(tr("Details For "), page);
    fraDetails->setObjectName("frame1");
    //: The width of the field's column in the report
    QLabel* lblWidth = MakeLabel(fraDetails, "Label7", tr("&Width"));
    txtWidth = makeBox(fraDetails, "txtWidth", lblWidth);
    chkHide = new QCheckBox(tr("&Hide Field"), fraDetails);
    chkHide->setObjectName("chkHide");
    buildTextCriteria();
    buildNumberCriteria();
    buildDateCriteria();
    buildYesNoCriteria();
    buildTimeCriteria();
    auto* details = new QGridLayout(fraDetails);
    details->addWidget(lblWidth, 0, 0);
    details->addWidget(txtWidth, 0, 1);
    details->addWidget(chkHide, 0, 2);
    // The box keeps its room while hidden, and the room of the largest
    // criteria, so that no control of the page moves as it comes and goes.
    for (int i = 1; i <= 5; ++i) {
        details->addWidget(fraCriteria[i], 1, 0, 1, 3);
        keepRoomWhenHidden(fraCriteria[i]);
    }
    keepRoomWhenHidden(fraDetails);
    fraDetails->hide();
}

// Starts the panel of a data type, hidden. It must run before criteriaBox for the same type, which
// adds its rows to the frame and layout made here.
QGridLayout* ReportDesigner::criteriaPanel(int dataType) {
    fraCriteria[dataType] = new QGroupBox(tr("Selection Criteria"), fraDetails);
    fraCriteria[dataType]->setObjectName(QString("fraSel(%1)").arg(dataType));
    fraCriteria[dataType]->hide();
    return new QGridLayout(fraCriteria[dataType]);
}

QLineEdit* ReportDesigner::criteriaBox(int dataType, int row, const QString& labelName,
                                       const QString& caption, const QString& boxName) {
    QLabel* label = MakeLabel(fraCriteria[dataType], labelName, caption);
    QLineEdit* box = makeBox(fraCriteria[dataType], boxName, label);
    // The cast holds because criteriaPanel gives each frame a QGridLayout.
    auto* panel = static_cast<QGridLayout*>(fraCriteria[dataType]->layout());
    panel->addWidget(label, row, 0);
    panel->addWidget(box, row, 1);
    return box;
}

void ReportDesigner::buildTextCriteria() {
    criteriaPanel(1);
    txtStarting = criteriaBox(1, 0, "Label12", tr("&Starts with:"), "txtStarting");
}

void ReportDesigner::buildNumberCriteria() {
    QGridLayout* panel = criteriaPanel(2);
    txtGreater = criteriaBox(2, 0, "Label9", tr("&Greater Than"), "txtGreater");
    txtLess = criteriaBox(2, 1, "label8", tr("&Less Than"), "txtLess");
    chkTotal = new QCheckBox(tr("Show &Total"), fraCriteria[2]);
    chkTotal->setObjectName("chkTotal");
    panel->addWidget(chkTotal, 2, 1);
}

void ReportDesigner::buildDateCriteria() {
    QGridLayout* panel = criteriaPanel(3);
    const auto dateField = [&](const QString& name, const QString& calendarCaption) {
        auto* field = new DateField(session_, fraCriteria[3]);
        field->setObjectName(name);
        field->setCalendarCaption(calendarCaption);
        return field;
    };
    QLabel* lblStartDate = MakeLabel(fraCriteria[3], "Label6", tr("Start &Date"));
    dcStartDate = dateField("dcStartDate", tr("Select Start Date"));
    LabelFor(lblStartDate, dcStartDate);
    QLabel* lblEndDate = MakeLabel(fraCriteria[3], "Label10", tr("&End Date"));
    dcEndDate = dateField("dcEndDate", tr("Select End Date"));
    LabelFor(lblEndDate, dcEndDate);
    panel->addWidget(lblStartDate, 0, 0);
    panel->addWidget(dcStartDate, 0, 1);
    panel->addWidget(lblEndDate, 1, 0);
    panel->addWidget(dcEndDate, 1, 1);
}

void ReportDesigner::buildYesNoCriteria() {
    // Both buttons have the same parent, so Qt lets one of them be checked at a time;
    // ShowFieldDetails has to lift that for a field without a choice.
    QGridLayout* panel = criteriaPanel(4);
    //: Only the rows where this yes/no field is yes
    optTrue = new QRadioButton(tr("T&rue"), fraCriteria[4]);
    optTrue->setObjectName("optTrue");
    //: Only the rows where this yes/no field is no
    optFalse = new QRadioButton(tr("Fa&lse"), fraCriteria[4]);
    optFalse->setObjectName("optFalse");
    panel->addWidget(optTrue, 0, 0);
    panel->addWidget(optFalse, 1, 0);
}

void ReportDesigner::buildTimeCriteria() {
    criteriaPanel(5);
    txtStartTime = criteriaBox(5, 0, "Label13", tr("Start T&ime"), "txtStartTime");
    txtEndTime = criteriaBox(5, 1, "Label11", tr("E&nd Time"), "txtEndTime");
}

void ReportDesigner::connectFieldLists() {
    connect(cmdAdd, &QToolButton::clicked, this, &ReportDesigner::cmdAdd_Click);
    connect(lstAvailable, &QListWidget::itemDoubleClicked, this, &ReportDesigner::cmdAdd_Click);
    connect(cmdRemove, &QToolButton::clicked, this, &ReportDesigner::cmdRemove_Click);
    connect(cmdUp, &QToolButton::clicked, this, [this] { moveField(-1); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { moveField(1); });
    connect(lstChosen, &QListWidget::itemClicked, this, &ReportDesigner::lstChosen_Click);
    // Arrow keys change the row without a click, and a click on the row that is already current
    // changes no row, so both signals are connected. While showing_ is set the row is being
    // changed by the program and the details are left alone.
    connect(lstChosen, &QListWidget::currentRowChanged, this, [this] {
        if (!showing_)
            ShowFieldDetails();
    });
}

void ReportDesigner::connectFieldDetails() {
    // Each click changes the setting of the field on display at once.
    const auto setting = [this](QAbstractButton* button,
                                const std::function<void(FieldSettings&, bool)>& apply) {
        // Connected to clicked, which setChecked does not raise, so ShowFieldDetails can fill the
        // buttons without writing into the design. The function is copied into the connection
        // because the caller's goes away when building ends.
        connect(button, &QAbstractButton::clicked, this, [this, apply](bool on) {
            changed();
            apply(design_.settings[CurrentSpecID], on);
        });
    };
    setting(chkHide, [](FieldSettings& field, bool on) { field.hidden = on; });
    setting(chkTotal, [](FieldSettings& field, bool on) { field.total = on; });
    // Both flags are written each time, so that a field asks for yes or for no and not for both.
    setting(optTrue, [](FieldSettings& field, bool) {
        field.critTrue = true;
        field.critFalse = false;
    });
    setting(optFalse, [](FieldSettings& field, bool) {
        field.critTrue = false;
        field.critFalse = true;
    });
    // Typing only marks the report as changed; the text is checked and stored when the focus
    // leaves the box, which the event filter watches for. textEdited is raised by the user's
    // typing and not by setText, so it needs no test of showing_.
    for (QLineEdit* box : {txtWidth, txtStarting, txtGreater, txtLess, txtStartTime, txtEndTime}) {
        connect(box, &QLineEdit::textEdited, this, [this] { changed(); });
        box->installEventFilter(this);
    }
    for (DateField* box : {dcStartDate, dcEndDate}) {
        // Unlike textEdited, this signal is also raised when the program sets the text, so
        // showing_ keeps the display of a field from marking the report as changed.
        connect(box, &QComboBox::editTextChanged, this, [this] {
            if (!showing_)
                changed();
        });
        // Date fields tell by their own signal that they were left, so they have no event filter.
        // The focus is set back from a timer, once the current change of focus is over; with the
        // box as its context the timer is dropped if the box is destroyed first.
        connect(box, &DateField::left, this, [this, box] {
            if (!commitBox(box))
                QTimer::singleShot(0, box, [box] { box->setFocus(); });
        });
    }
}

QWidget* ReportDesigner::buildOptionsTab() {
    auto* page = new QWidget(this);
    page->setObjectName("VideoSoftElastic3");
    QLabel* lblTitle = MakeLabel(page, "Label1", tr("Report &Title"));
    txtTitle = makeBox(page, "txtTitle", lblTitle);
    // The title goes into the design at each keystroke and needs no commit, unlike the boxes of
    // the field details.
    connect(txtTitle, &QLineEdit::textEdited, this, [this](const QString& title) {
        changed();
        design_.title = title;
    });

    fraReportTo = new QGroupBox(tr("Report To"), page);
    fraReportTo->setObjectName("Frame2");
    auto* outputs = new QVBoxLayout(fraReportTo);
    const QStringList destinations{tr("Scree&n/Printer"), tr("Te&xt File"),
                                   tr("&Web Table (html)")};
    // The index runs from 1 because it is also the number of the ReportOutput value; the captions
    // are counted from 0, so button 2 takes destinations[1], the text file.
    for (int i = 1; i <= 3; ++i) {
        optReportTo[i] = new QRadioButton(destinations[i - 1], fraReportTo);
        optReportTo[i]->setObjectName(QString("optReportTo(%1)").arg(i));
        outputs->addWidget(optReportTo[i]);
        connect(optReportTo[i], &QRadioButton::clicked, this, [this, i] {
            changed();
            design_.output = ReportOutput(i);
            showOutputFrames();
        });
    }
    fraOrient = new QGroupBox(tr("Report Orientation"), page);
    fraOrient->setObjectName("fraOrient");
    auto* orientation = new QVBoxLayout(fraOrient);
    const QStringList orientations{tr("&Portrait"), tr("&Landscape")};
    // Here the index from 0 is the PageOrientation value itself, so the order of the captions must
    // follow the enum.
    for (int i = 0; i < 2; ++i) {
        optOrient[i] = new QRadioButton(orientations[i], fraOrient);
        optOrient[i]->setObjectName(QString("optOrient(%1)").arg(i));
        orientation->addWidget(optOrient[i]);
        connect(optOrient[i], &QRadioButton::clicked, this, [this, i] {
            changed();
            design_.orientation = PageOrientation(i);
        });
    }
    fraFormat = new QGroupBox(tr("Report Formatting"), page);
    fraFormat->setObjectName("fraFormat");
    auto* format = new QGridLayout(fraFormat);
    const QStringList units{tr("Width in &Inches"), tr("&Centimeters")};
    // As with the orientation, the index is the WidthUnit value: 0 for inches, 1 for centimetres.
    for (int i = 0; i < 2; ++i) {
        optWidth[i] = new QRadioButton(units[i], fraFormat);
        optWidth[i]->setObjectName(QString("optWidth(%1)").arg(i));
        format->addWidget(optWidth[i], i, 0, 1, 2);
        connect(optWidth[i], &QRadioButton::clicked, this, [this, i] {
            changed();
            design_.widthUnit = WidthUnit(i);
        });
    }
    QLabel* lblPageNum = MakeLabel(fraFormat, "lblPageNum", tr("Page N&umber"));
    cmbPageNum = new QComboBox(fraFormat);
    cmbPageNum->setObjectName("cmbPageNum");
    LabelFor(lblPageNum, cmbPageNum);
    chkDate = new QCheckBox(tr("Show &Date in Header"), fraFormat);
    chkDate->setObjectName("chkDate");
    format->addWidget(lblPageNum, 2, 0);
    format->addWidget(cmbPageNum, 2, 1);
    format->addWidget(chkDate, 3, 0, 1, 2);
    // Raised when the user picks an entry, not when showDesign sets one. The position itself is
    // stored, so the entries that Form_Load adds must keep their order, or saved designs would
    // change their meaning.
    connect(cmbPageNum, &QComboBox::activated, this, [this](int position) {
        changed();
        design_.pageNumbers = position;
    });
    connect(chkDate, &QCheckBox::clicked, this, [this](bool on) {
        changed();
        design_.dateInHeader = on;
    });

    auto* layout = new QGridLayout(page);
    layout->addWidget(lblTitle, 0, 0);
    layout->addWidget(txtTitle, 0, 1, 1, 2);
    layout->addWidget(fraReportTo, 1, 0);
    layout->addWidget(fraOrient, 1, 1);
    layout->addWidget(fraFormat, 2, 0, 1, 2);
    // An empty row takes the spare height and keeps the frames together at the top.
    layout->setRowStretch(3, 1);
    return page;
}

QWidget* ReportDesigner::buildSortingTab() {
    auto* page = new QWidget(this);
    page->setObjectName("VideoSoftElastic4");
    QLabel* lblSort1 = MakeLabel(page, "Label2", tr("P&rimary Sort"));
    cmbSort1 = new QComboBox(page);
    cmbSort1->setObjectName("cmbSort1");
    LabelFor(lblSort1, cmbSort1);
    QLabel* lblSort2 = MakeLabel(page, "Label3", tr("S&econdary Sort"));
    cmbSort2 = new QComboBox(page);
    cmbSort2->setObjectName("cmbSort2");
    LabelFor(lblSort2, cmbSort2);
    // The first entry of each list is no sort at all.
    connect(cmbSort1, &QComboBox::activated, this, [this](int entry) {
        changed();
        // The entry's data is stored, not its position: the list is sorted by the captions the
        // user reads, while a design counts its sorts in the order of the catalogue. The data of
        // the first entry is -1.
        design_.sort1 = cmbSort1->itemData(entry).toInt();
    });
    connect(cmbSort2, &QComboBox::activated, this, [this](int entry) {
        changed();
        design_.sort2 = cmbSort2->itemData(entry).toInt();
    });
    auto* layout = new QGridLayout(page);
    layout->addWidget(lblSort1, 0, 0);
    layout->addWidget(cmbSort1, 0, 1);
    layout->addWidget(lblSort2, 1, 0);
    layout->addWidget(cmbSort2, 1, 1);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

void ReportDesigner::buildMenu() {
    QMenu* mnuFileMenu = menuBar()->addMenu(tr("&File"));
    mnuFileMenu->setObjectName("mnuFileMenu");
    // The slot may be a member function or a lambda, which is why its type is left open.
    const auto item = [&](const QString& name, const QString& caption, auto slot) {
        QAction* action = mnuFileMenu->addAction(caption);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // New and Open need no commit of their own, since both begin with offerToSave, which commits
    // the box in use.
    item("mnuNew", tr("&New"), &ReportDesigner::mnuNew_Click);
    item("mnuOpen", tr("&Open"), &ReportDesigner::mnuOpen_Click);
    // Opening a menu does not count as leaving a box, so the box may hold typing the design does
    // not have yet. It is committed first, and a refused entry stops the save.
    item("mnuSave", tr("&Save"), [this] {
        if (commitDetails())
            mnuSave_Click();
    });
    item("mnuSaveAs", tr("Save &As"), [this] {
        if (commitDetails())
            mnuSaveAs_Click();
    });
    mnuFileMenu->addSeparator()->setObjectName("mnuDash1");
    // Closing runs through closeEvent, which offers to save.
    item("mnuExit", tr("E&xit Custom Reports"), &QWidget::close);
}

// ---------------------------------------------------------------- loading

std::optional<ReportCatalogue> ReportDesigner::catalogueOf(const QString& kind) {
    // The report file reader expects nothing for a kind without a catalogue, so the engine's
    // errors are turned into that answer here and do not pass through the reader.
    try {
        return ReadCatalogue(CataloguePath(session_.dataDirectory()), kind);
    } catch (const DbError&) {
        return std::nullopt;
    }
}

// Loads the catalogue of the requested kind and starts a new design on it. On failure it has told
// the user why and returns false; the window then has no catalogue to work on, and OpenDesigner
// deletes it.
bool ReportDesigner::Form_Load() {
    ReportChanged = false;
    ReportFilePath.clear();
    ReportKind = requestedKind_;
    const QString path = CataloguePath(session_.dataDirectory());
    std::optional<ReportCatalogue> found;
    try {
        // A data folder without the catalogue gets the one shipped with the
        // program; an existing file is never written over.
        if (!QFileInfo::exists(path))
            CreateCatalogue(path);
        found = ReadCatalogue(path, ReportKind);
    } catch (const DbError& e) {
        session_.dialogs().message(
            tr("The report catalogue %1 cannot be read, so custom reports cannot be "
               "designed: %2")
                .arg(path, e.text()));
        return false;
    }
    // The file could be read but has no usable row for the kind, which is a different case from
    // the errors caught above.
    if (!found) {
        session_.dialogs().message(tr("The report catalogue %1 holds no columns for reports of "
                                      "the kind \"%2\", so they cannot be designed.")
                                       .arg(path, ReportKind));
        return false;
    }
    // Set before ResetDesigner, which takes the new design's settings and lists from it.
    catalogue_ = *found;
    // Cleared so that a second load does not double the entries. The list must be full before
    // ResetDesigner, because showDesign selects an entry by its position: 0 for the bottom, 1 for
    // the header, 2 for none.
    cmbPageNum->clear();
    //: Where the page number is printed
    cmbPageNum->addItems({tr("At Bottom"),
                          //: Where the page number is printed
                          tr("In Header"), tr("No Page Numbers")});
    ResetDesigner();
    return true;
}

// An empty function is allowed and disables the button again.
void ReportDesigner::setGenerator(std::function<void(const ReportDesigner&)> generate) {
    generate_ = std::move(generate);
    cmdGenerate->setEnabled(bool(generate_));
}

void ReportDesigner::ResetDesigner() {
    // Forgotten before anything is shown, or ShowFieldDetails would lead the user back to an entry
    // of the design being dropped.
    refusedBox_ = nullptr;
    fraDetails->hide();
    // The panel on display is known only by ShownCriteria, so it has to be hidden before the
    // number is set back to 1.
    fraCriteria[ShownCriteria]->hide();
    ShownCriteria = 1;
    // Desks that measure in metres start in centimetres.
    design_.reset(catalogue_, session_.dates().locale().measurementSystem() == QLocale::MetricSystem
                                  ? WidthUnit::Centimetres
                                  : WidthUnit::Inches);
    // The output the main menu would rather have is chosen, then Screen/Printer,
    // as every new design starts.
    design_.output = preferredOutput_;
    design_.output = ReportOutput::ScreenPrinter;
    // Of people and their keys, a new design asks for the keys held now; the
    // user unticks it for returned, lost and stolen keys too.
    if (const FieldSpec* held = catalogue_.findCaption(kHeldNowCaption);
        held && held->dataType == 4) {
        // The field is added hidden: it selects rows without taking up a column. On its own it
        // makes no report, since BuildCustomQuery refuses a design whose fields are all hidden, so
        // the user has to add at least one visible field. Kinds whose catalogue lacks this yes/no
        // column start with no fields.
        design_.fields << held->specId;
        design_.settings[held->specId].hidden = true;
        design_.settings[held->specId].critTrue = true;
    }
    showDesign();
    // A fresh design counts as unchanged, so closing the window straight away asks nothing.
    ReportChanged = false;
}

// Rebuilds both lists from design_.fields: the chosen fields in report order, the others by the
// caption the user reads. Each entry carries its SpecID, by which the handlers find the field
// again. No row of the chosen list is current afterwards, so callers select the one they want.
void ReportDesigner::fillFieldLists() {
    // Clearing and filling the lists changes the current row, which would otherwise call
    // ShowFieldDetails on a half-filled list.
    showing_ = true;
    lstAvailable->clear();
    lstChosen->clear();
    for (const FieldSpec& field : FieldsAsShown(catalogue_)) {
        if (design_.fields.contains(field.specId))
            continue;
        auto* entry = new QListWidgetItem(field.shown(), lstAvailable);
        entry->setData(Qt::UserRole, field.specId);
    }
    // find returns null for a number that is not in the catalogue, so design_.fields may hold only
    // SpecIDs of catalogue_; the two have to be changed together.
    for (const int id : design_.fields) {
        auto* entry = new QListWidgetItem(catalogue_.find(id)->shown(), lstChosen);
        entry->setData(Qt::UserRole, id);
    }
    lstChosen->setCurrentRow(-1);
    showing_ = false;
}

void ReportDesigner::showDesign() {
    fillFieldLists();
    // Set after fillFieldLists, because that method clears the flag when it ends.
    showing_ = true;
    cmbSort1->clear();
    cmbSort2->clear();
    // A design names its sorts by their place among the sortable fields.
    const QList<int> sortable = SortableFields(catalogue_);
    // Both lists get the same entries in the order of the captions the user reads, each with its
    // place in SortableFields as data. If the sortable SpecIDs are 4, 7 and 2, the field 2 carries
    // the data 2 wherever its caption puts it in the list.
    for (QComboBox* sort : {cmbSort1, cmbSort2}) {
        sort->addItem(tr(kNoSort), -1);
        for (const FieldSpec& field : FieldsAsShown(catalogue_))
            if (sortable.contains(field.specId))
                sort->addItem(field.shown(), sortable.indexOf(field.specId));
    }
    // findData gives -1 when no entry has the place the design names; the first entry, no sort, is
    // then shown.
    cmbSort1->setCurrentIndex(std::max(0, cmbSort1->findData(design_.sort1)));
    cmbSort2->setCurrentIndex(std::max(0, cmbSort2->findData(design_.sort2)));
    txtTitle->setText(design_.title);
    // The values of the three enums are the indexes of their buttons, as the Options tab built
    // them. setChecked does not raise clicked, so nothing is written back.
    optReportTo[int(design_.output)]->setChecked(true);
    optOrient[int(design_.orientation)]->setChecked(true);
    optWidth[int(design_.widthUnit)]->setChecked(true);
    cmbPageNum->setCurrentIndex(design_.pageNumbers);
    chkDate->setChecked(design_.dateInHeader);
    showing_ = false;
    // The refilled list has no chosen field, so there are no details to show until a row is
    // selected.
    fraDetails->hide();
    showOutputFrames();
}

void ReportDesigner::showOutputFrames() {
    // Layout settings belong to the printed report; they stay, and are saved,
    // while another output is chosen.
    const bool printed = design_.output == ReportOutput::ScreenPrinter;
    fraOrient->setVisible(printed);
    fraFormat->setVisible(printed);
}

// ---------------------------------------------------------------- fields

void ReportDesigner::cmdAdd_Click() {
    changed();
    QListWidgetItem* selected = lstAvailable->currentItem();
    // The current item of a list need not be selected, so both are checked before the field is
    // taken.
    if (!selected || !selected->isSelected()) {
        session_.dialogs().message(
            tr("You must select a field from the list of available fields to add to the report."));
        return;
    }
    // The field goes to the end of the report. Its settings are left as they are, since they are
    // kept by SpecID whether or not the field is in the report.
    design_.fields << selected->data(Qt::UserRole).toInt();
    fillFieldLists();
    // The new field stands last in the rebuilt list; selecting it lets the user set its details
    // straight away.
    lstChosen->setCurrentRow(int(lstChosen->count()) - 1);
    ShowFieldDetails();
}

void ReportDesigner::cmdRemove_Click() {
    changed();
    QListWidgetItem* selected = lstChosen->currentItem();
    if (!selected || !selected->isSelected()) {
        session_.dialogs().message(tr("You must select a field to remove from the report."));
        return;
    }
    // Its settings stay, and come back when it is added again.
    design_.fields.removeAll(selected->data(Qt::UserRole).toInt());
    fillFieldLists();
    // The rebuilt list has no selection, so this hides the details box unless a refused entry is
    // still waiting.
    ShowFieldDetails();
}

// Moves the selected field by one place, -1 for up and 1 for down, and keeps it selected.
void ReportDesigner::moveField(int by) {
    changed();
    QListWidgetItem* selected = lstChosen->currentItem();
    if (!selected || !selected->isSelected()) {
        session_.dialogs().message(by < 0
                                       ? tr("You must select the field to move up in the list")
                                       : tr("You must select the field to move down in the list"));
        return;
    }
    const int row = lstChosen->currentRow();
    const int to = row + by;
    // At either end the move does nothing: with three fields, row 0 moved up would go to -1 and
    // row 2 moved down to 3, both outside the list.
    if (lstChosen->count() < 2 || to < 0 || to >= lstChosen->count())
        return;
    // Rows of the list and places in design_.fields match because fillFieldLists adds the entries
    // in that order.
    design_.fields.swapItemsAt(row, to);
    fillFieldLists();
    // The selection follows the field, so repeated clicks on the arrow carry it on.
    lstChosen->setCurrentRow(to);
    ShowFieldDetails();
}

void ReportDesigner::lstChosen_Click() {
    ShowFieldDetails();
}

// Shows the settings of the field selected in the report list and makes it the one the detail
// controls write to. Nothing selected hides the box. While an entry is refused the display does
// not move on, since the text in the box would be overwritten with another field's values.
void ReportDesigner::ShowFieldDetails() {
    if (refusedBox_) {
        keepRefusedFieldOnDisplay();
        return;
    }
    QListWidgetItem* selected = lstChosen->currentItem();
    if (!selected || !selected->isSelected()) {
        fraDetails->hide();
        return;
    }
    fraDetails->show();
    // The old panel must be hidden while ShownCriteria still names it.
    fraCriteria[ShownCriteria]->hide();
    // From here on the handlers and commitBoxValue write to this field, so what the boxes hold for
    // the previous one must have been committed by now.
    CurrentSpecID = selected->data(Qt::UserRole).toInt();
    const FieldSpec* field = catalogue_.find(CurrentSpecID);
    // The type is used as an index into the panels; ReadCatalogue leaves out rows with a type
    // outside 1 to 5.
    ShownCriteria = field->dataType;
    fraCriteria[ShownCriteria]->show();
    // The date fields raise their change signal for text set by the program too; the flag keeps
    // that from marking the report as changed.
    showing_ = true;
    const QLocale& locale = session_.dates().locale();
    // Seven digits are about what a float holds, so a width of 1.1 is shown as 1.1 and not with
    // the stray digits it gains as a double.
    txtWidth->setText(locale.toString(double(design_.settings[CurrentSpecID].width), 'g', 7));
    chkHide->setChecked(design_.settings[CurrentSpecID].hidden);
    // A serial of 0 stands for no date and is shown as an empty box, which commitDate turns back
    // into 0.
    const auto dateText = [&](double serial) {
        return serial == 0 ? QString()
                           : session_.dates().format(FromDateSerial(serial).date(), "short date");
    };
    // Written in the first form that readMoment tries, so the shown text can be read back: 0.75 is
    // shown as 6:00 PM.
    const auto timeText = [&](double serial) {
        return serial == 0 ? QString() : locale.toString(FromDateSerial(serial).time(), "h:mm AP");
    };
    switch (ShownCriteria) {
        case 1:
            txtStarting->setText(design_.settings[CurrentSpecID].critStartsWith);
            break;
        case 2:
            txtLess->setText(design_.settings[CurrentSpecID].critLess);
            txtGreater->setText(design_.settings[CurrentSpecID].critGreater);
            chkTotal->setChecked(design_.settings[CurrentSpecID].total);
            break;
        case 3:
            dcStartDate->setText(dateText(design_.settings[CurrentSpecID].critStart));
            dcEndDate->setText(dateText(design_.settings[CurrentSpecID].critEnd));
            break;
        case 5:
            txtStartTime->setText(timeText(design_.settings[CurrentSpecID].critStart));
            txtEndTime->setText(timeText(design_.settings[CurrentSpecID].critEnd));
            break;
        case 4:
            // Once chosen, a yes/no criterion can be switched but not removed.
            optTrue->setAutoExclusive(false);
            optFalse->setAutoExclusive(false);
            // Qt does not let the checked button of an exclusive group be unchecked, so the rule
            // is lifted while both are set. Otherwise a field with no choice would show the choice
            // of the field displayed before it.
            optTrue->setChecked(design_.settings[CurrentSpecID].critTrue);
            optFalse->setChecked(design_.settings[CurrentSpecID].critFalse);
            optTrue->setAutoExclusive(true);
            optFalse->setAutoExclusive(true);
            break;
    }
    showing_ = false;
}

// Puts the selection back on the field whose entry was refused and the focus back in its box. The
// text is not touched, so the user can mend what was typed.
void ReportDesigner::keepRefusedFieldOnDisplay() {
    // Keeps the change of row from calling ShowFieldDetails, which would come straight back here.
    showing_ = true;
    for (int row = 0; row < lstChosen->count(); ++row)
        if (lstChosen->item(row)->data(Qt::UserRole).toInt() == CurrentSpecID)
            lstChosen->setCurrentRow(row);
    showing_ = false;
    if (auto* box = qobject_cast<QWidget*>(refusedBox_))
        box->setFocus();
}

// ---------------------------------------------------------------- details

bool ReportDesigner::commitWidth() {
    bool ok = false;
    // The locale's number format applies. ok tells whether the text was a number, and ColumnWidth
    // gives nothing for one too large to keep. ok has to be tested because text that is no number
    // gives 0, which would pass for a width of 0 and hide the field.
    const std::optional<float> width =
        ColumnWidth(session_.dates().locale().toDouble(txtWidth->text().trimmed(), &ok));
    if (!ok || !width) {
        session_.dialogs().message(tr("You must enter a valid number for the column width"));
        return true;  // the focus moves on; the width stays as it was
    }
    // A width of 0 is another way to hide the field. The tick is set along with the setting so
    // that the box shows what the design holds.
    if (*width == 0) {
        design_.settings[CurrentSpecID].hidden = true;
        chkHide->setChecked(true);
    }
    design_.settings[CurrentSpecID].width = *width;
    return true;
}

// As in the other commit methods for the criteria, a refused entry returns false and leaves the
// setting as it was; commitBox then remembers the box.
bool ReportDesigner::commitText(QLineEdit* box, QString& into) {
    // Report files separate their items with ";" and have no escape for it.
    if (box->text().contains(';')) {
        session_.dialogs().message(
            tr("A selection cannot contain the character \";\". Please remove it."));
        return false;
    }
    into = box->text();
    return true;
}

// The criterion is kept as the user typed it, not as a number; the conversion is made only to test
// it. A blank box is accepted and means no criterion.
bool ReportDesigner::commitNumber(QLineEdit* box, QString& into) {
    const QString text = box->text().trimmed();
    bool ok = text.isEmpty();
    if (!ok)
        session_.dates().locale().toDouble(text, &ok);
    if (!ok) {
        session_.dialogs().message(
            tr("You must enter a number or leave this selection field blank"));
        return false;
    }
    into = box->text();
    return true;
}

bool ReportDesigner::commitDate(DateField* box, double& into) {
    if (box->text().trimmed().isEmpty()) {
        into = 0;
        return true;
    }
    const std::optional<QDate> day = session_.dates().toDate(box->text());
    if (!day) {
        session_.dialogs().message(
            tr("You must enter a valid date or leave this selection field blank."));
        return false;
    }
    // Midnight gives a whole number: 1 January 1900 is 2, counted from 30 December 1899.
    into = DateSerial(QDateTime(*day, QTime(0, 0)));
    return true;
}

// Accepts a time or a date with a time. "6:00 PM" is kept as 0.75, while the same time on 1
// January 1900 is kept as 2.75.
bool ReportDesigner::commitTime(QLineEdit* box, double& into) {
    if (box->text().trimmed().isEmpty()) {
        into = 0;
        return true;
    }
    const std::optional<QDateTime> moment = readMoment(session_.dates(), box->text());
    if (!moment) {
        session_.dialogs().message(
            tr("You must enter a valid time or leave this selection field blank."));
        return false;
    }
    into = DateSerial(*moment);
    return true;
}

// Stores the value of one box and keeps track of a refusal. A refusal is cleared only by the box
// it came from: when txtLess was refused and txtWidth is then accepted, the display stays tied to
// txtLess.
bool ReportDesigner::commitBox(QObject* box) {
    const bool committed = commitBoxValue(box);
    // A refused entry keeps its field on display until it is mended or cleared.
    if (!committed)
        refusedBox_ = box;
    else if (box == refusedBox_)
        refusedBox_ = nullptr;
    return committed;
}

// Finds the setting that belongs to a box and hands both to the method for its kind of value. The
// values go to the field in CurrentSpecID, whichever row of the list is selected.
bool ReportDesigner::commitBoxValue(QObject* box) {
    // No field has been on display yet, so there is no setting to write to; SpecIDs start at 1.
    if (CurrentSpecID <= 0)
        return true;
    if (box == txtWidth)
        return commitWidth();
    if (box == txtStarting)
        return commitText(txtStarting, design_.settings[CurrentSpecID].critStartsWith);
    if (box == txtGreater)
        return commitNumber(txtGreater, design_.settings[CurrentSpecID].critGreater);
    if (box == txtLess)
        return commitNumber(txtLess, design_.settings[CurrentSpecID].critLess);
    if (box == txtStartTime)
        return commitTime(txtStartTime, design_.settings[CurrentSpecID].critStart);
    if (box == txtEndTime)
        return commitTime(txtEndTime, design_.settings[CurrentSpecID].critEnd);
    for (DateField* date : {dcStartDate, dcEndDate})
        if (box == date)
            return commitDate(date, date == dcStartDate ? design_.settings[CurrentSpecID].critStart
                                                        : design_.settings[CurrentSpecID].critEnd);
    // Other widgets, and no widget at all, have nothing to commit and count as accepted, so
    // commitDetails can pass on whatever has the focus.
    return true;
}

// Commits the box the user is still in, for commands that can start without the focus leaving it.
// False means the entry was refused and the command should not go on.
bool ReportDesigner::commitDetails() {
    // Asks the window for its own focus widget, which still names the box while a menu or another
    // window has the keyboard.
    QWidget* focused = focusWidget();
    // A date field's typing goes to the line edit inside it.
    for (DateField* date : {dcStartDate, dcEndDate})
        if (focused && date->isAncestorOf(focused))
            focused = date;
    return commitBox(focused);
}

bool ReportDesigner::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // Another window coming up (a message, a menu) is not leaving the box;
        // the commands commit what the box holds themselves.
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return QMainWindow::eventFilter(watched, event);
        // A message for an entry refused by a command takes the focus as a window; because that
        // case has returned above, the same entry is not committed and refused a second time.
        auto* box = qobject_cast<QLineEdit*>(watched);
        // The focus is still on its way to another widget, so it is set back from a timer once
        // that is done. The event itself is passed on in any case, since the line edit needs it.
        if (box && !commitBox(box))
            QTimer::singleShot(0, box, [box] { box->setFocus(); });
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---------------------------------------------------------------- files

void ReportDesigner::setCaptionFromPath() {
    //: %1 is the report file
    setWindowTitle(tr("Custom Report - %1").arg(QString(ReportFilePath).remove(".rpt")));
}

// Writes the design to ReportFilePath, which the caller must have set. The whole file is made in
// memory first, and a write that takes fewer bytes than that counts as a failure. The window's
// title changes only after success.
bool ReportDesigner::WriteReportFile() {
    const QByteArray bytes = ReportFileBytes(design_, session_.dates().locale());
    QString problem;
    if (!WriteOutputFile(
            ReportFilePath, [&](QIODevice& file) { return file.write(bytes) == bytes.size(); },
            &problem)) {
        session_.dialogs().message(
            tr("The report file %1 could not be written: %2").arg(ReportFilePath, problem));
        return false;
    }
    setCaptionFromPath();
    return true;
}

void ReportDesigner::offerToSave() {
    // The result is not needed here: an accepted entry is part of what is saved, and after a
    // refused one the setting keeps its earlier value.
    commitDetails();
    if (ReportChanged &&
        session_.dialogs().message(tr("Do you wish to save the current report?"),
                                   tr("Save Current Report"), MsgButtons::YesNo) == MsgResult::Yes)
        mnuSave_Click();
}

// Starts a new design on the catalogue in use, which is that of the last opened file if it was of
// another kind. The offer to save must come first, while the old design and its path are still
// there.
void ReportDesigner::mnuNew_Click() {
    offerToSave();
    ResetDesigner();
    // Without a path, the next Save asks for a name and does not write over the file of the design
    // before.
    ReportFilePath.clear();
    ReportChanged = false;
}

void ReportDesigner::mnuSave_Click() {
    if (ReportFilePath.isEmpty()) {
        mnuSaveAs_Click();
        return;
    }
    // After a failed write the report still counts as changed, so closing the window offers to
    // save it again.
    if (WriteReportFile())
        ReportChanged = false;
}

bool ReportDesigner::mnuSaveAs_Click() {
    QString name = session_.dialogs().saveFileName(tr("Save As"), tr(kFilter), QString());
    if (name.isEmpty())
        return false;
    // A new name without an extension gets the one Open looks for.
    if (QFileInfo(name).suffix().isEmpty() && !QFileInfo::exists(name))
        name += ".rpt";
    // Asked after the extension was added, so the question is about the file that will really be
    // written: typing "keys" asks about "keys.rpt" when that one exists. Any answer but Yes leaves
    // the path and the file as they were.
    if (QFileInfo::exists(name) &&
        session_.dialogs().message(
            tr("The report file '%1' already exists.  Do you wish to replace it?").arg(name),
            tr("File Exists"), MsgButtons::YesNo) != MsgResult::Yes)
        return false;
    // WriteReportFile takes its target from here, so the path is set before the call.
    ReportFilePath = name;
    if (!WriteReportFile())
        return false;
    ReportChanged = false;
    return true;
}

void ReportDesigner::mnuOpen_Click() {
    // Comes before the file is chosen, because reading writes straight into design_ and the old
    // design cannot be brought back.
    offerToSave();
    const QString name = session_.dialogs().openFileName(tr("Open"), tr(kFilter), QString());
    if (name.isEmpty())
        return;
    ReportFilePath = name;
    QFile file(name);
    QByteArray bytes;
    bool readable = file.open(QIODevice::ReadOnly);
    // A file of exactly kLargestFile bytes, 4,194,304, is still read. The read is limited as well,
    // to one byte more, so a file that grows after its size was taken cannot fill the memory.
    if (readable && file.size() <= ReportFileReader::kLargestFile)
        bytes = file.read(ReportFileReader::kLargestFile + 1);
    else
        readable = false;
    const ReportFileReader reader([this](const QString& kind) { return catalogueOf(kind); },
                                  session_.dates().locale());
    // The reader needs to know which kind the design stands on, so that it can change the kind and
    // the catalogue when the file names another.
    design_.kind = ReportKind;
    // A file that could not be opened or is too large does not reach the reader, so the design
    // stays as it was.
    const bool read = readable && reader.read(bytes, design_, catalogue_);
    // Taken back from the design, since the reader may have switched to the kind of the file,
    // together with catalogue_.
    ReportKind = design_.kind;
    // Shown for a refused file too: what the reader took in before it gave up stays in the design,
    // and the controls must match it.
    showDesign();
    if (!read) {
        session_.dialogs().message(
            tr("This does not appear to be a valid report file for this program."),
            tr("Invalid Report File"));
        // A later Save asks for a name and never writes over the refused file.
        ReportFilePath.clear();
        return;
    }
    // The first field is selected so that its details appear at once; a design without fields
    // shows none.
    if (lstChosen->count() > 0)
        lstChosen->setCurrentRow(0);
    ShowFieldDetails();
    // Set last, so that a design just opened counts as unchanged.
    ReportChanged = false;
}

// The close goes ahead whatever the answer to the offer was.
void ReportDesigner::closeEvent(QCloseEvent* event) {
    offerToSave();
    event->accept();
}

// Keeps one designer for each window pointer. An open one is only brought to the front: the kind
// and the preferred output are used for a new window alone. Returns null when the catalogue could
// not be loaded.
ReportDesigner* OpenDesigner(RegisterSession& session, QPointer<ReportDesigner>& window,
                             QWidget* owner, const QString& kind, ReportOutput preferred) {
    if (!window) {
        auto* designer = new ReportDesigner(session, kind, preferred, owner);
        // Closing deletes the window, which also empties the caller's QPointer, so the next call
        // builds a new one.
        designer->setAttribute(Qt::WA_DeleteOnClose);
        // The session is held by reference and must outlive the window. The design and the
        // catalogue are fetched at each click, so a report uses what the designer holds at that
        // moment.
        designer->setGenerator([&session](const ReportDesigner& shown) {
            GenerateCustomReport(session, shown.design(), shown.catalogue());
        });
        // The user has already been told the reason, and the window was not shown yet, so it is
        // simply deleted; the caller's pointer is set only after a successful load.
        if (!designer->Form_Load()) {
            delete designer;
            return nullptr;
        }
        window = designer;
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace bw

/*
 * Shows four key figures and three charts about the register, and prints the chart in front or
 * saves it as PNG or PDF. refresh() reads the figures in the background, and showFigures() then
 * rebuilds the labels and all three charts from that one result, so they agree with each other.
 * The session's signals start a new read whenever its data changes, with reading_ and readAgain_
 * keeping to one read at a time. Every form of output goes through drawCurrentChart(), which
 * renders the view of the current tab. Printing and saving stay disabled until the first figures
 * have arrived.
 */
#include "OverviewWindow.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QBuffer>
#include <QChart>
#include <QChartView>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QValueAxis>

#include "BackgroundWork.h"
#include "Controls.h"
#include "HelpTopics.h"
#include "SaveToChosenFile.h"
#include "WindowPlacement.h"

namespace bw {

namespace {

// A figure in large type, its caption under it.
QLabel* figureLabel(QWidget* parent, QGridLayout* tiles, int column, const QString& name,
                    const QString& caption) {
    auto* value = new QLabel(parent);
    value->setObjectName(name);
    value->setAlignment(Qt::AlignCenter);
    value->setAccessibleName(caption);
    QFont large = value->font();
    large.setPointSizeF(large.pointSizeF() * 2);
    large.setBold(true);
    value->setFont(large);
    auto* under = new QLabel(caption, parent);
    under->setAlignment(Qt::AlignCenter);
    under->setWordWrap(true);
    tiles->addWidget(value, 0, column);
    tiles->addWidget(under, 1, column);
    return value;
}

// The chart's colours follow the desktop's light or dark palette.
void followPalette(QChart* chart, const QWidget* window) {
    // Lightness runs from 0 to 255, so a window colour in the darker half counts as a dark
    // desktop.
    const bool dark = window->palette().color(QPalette::Window).lightness() < 128;
    // The theme comes first because setTheme() resets brushes, colours and fonts; set later, it
    // would undo the lines below.
    chart->setTheme(dark ? QChart::ChartThemeDark : QChart::ChartThemeLight);
    chart->setBackgroundBrush(window->palette().base());
    chart->setTitleBrush(window->palette().text());
    chart->legend()->setLabelColor(window->palette().color(QPalette::Text));
    QFont title = window->font();
    title.setBold(true);
    chart->setTitleFont(title);
    chart->legend()->setFont(window->font());
}

void styleAxis(QAbstractAxis* axis, const QWidget* window) {
    axis->setLabelsFont(window->font());
    axis->setLabelsColor(window->palette().color(QPalette::Text));
}

// Twelve months by their short names; the titles say which year.
QBarCategoryAxis* monthAxis(const QStringList& months, const QWidget* window) {
    auto* axis = new QBarCategoryAxis;
    axis->append(months);
    styleAxis(axis, window);
    return axis;
}

// A count axis from 0 with whole numbers only.
QValueAxis* countAxis(qint64 largest, const QWidget* window) {
    auto* axis = new QValueAxis;
    // The top is at least 4, so that a small count still gets whole steps. A largest value of 1
    // gives 0 to 4 with a tick at each number; a range of 0 to 1 would be cut into fractions,
    // which "%d" would show as repeated numbers.
    axis->setRange(0, double(std::max<qint64>(largest, 4)));
    axis->applyNiceNumbers();
    axis->setLabelFormat("%d");
    styleAxis(axis, window);
    return axis;
}

// The view takes the new chart; the one it showed is released to the caller,
// so it goes here.
void replaceChart(QChartView* view, QChart* chart) {
    // A QChartView starts with an empty chart of its own, so there is one to delete the first time
    // too. It is deleted after the swap, when the view no longer uses it.
    QChart* shown = view->chart();
    view->setChart(chart);
    delete shown;
}

}  // namespace

OverviewWindow::OverviewWindow(RegisterSession& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setObjectName("frmOverview");
    RememberPlacement(this);
    AnnounceAsWindow(this);
    CloseOnEscapeAndCtrlW(this);
    SetHelp(this, HelpTopic::kOverview);
    setWindowTitle(tr("Overview"));

    auto* tiles = new QGridLayout;
    lblKeysOut = figureLabel(this, tiles, 0, "lblKeysOut", tr("Keys out now"));
    lblOverdue = figureLabel(this, tiles, 1, "lblOverdue", tr("Keys overdue"));
    lblLostThisYear =
        figureLabel(this, tiles, 2, "lblLostThisYear", tr("Keys lost or stolen this year"));
    lblPeopleHolding = figureLabel(this, tiles, 3, "lblPeopleHolding", tr("People holding keys"));
    for (int column = 0; column < 4; ++column)
        tiles->setColumnStretch(column, 1);
    lblAsOf = new QLabel(this);
    lblAsOf->setObjectName("lblAsOf");

    tabCharts = new QTabWidget(this);
    tabCharts->setObjectName("tabCharts");
    tabCharts->setAccessibleName(tr("Charts"));
    chtIssues = chartView("chtIssues", tr("Keys issued and returned in each month"));
    chtKeysOut = chartView("chtKeysOut", tr("Keys out at the end of each month"));
    chtMostOut = chartView("chtMostOut", tr("The keys most often out"));
    tabCharts->addTab(chtIssues, tr("&Issues and Returns"));
    tabCharts->addTab(chtKeysOut, tr("&Keys Out"));
    tabCharts->addTab(chtMostOut, tr("&Most Often Out"));

    cmdPrint = MakeButton(this, "cmdPrint", tr("&Print Chart..."), HelpTopic::kOverview);
    cmdSavePng = MakeButton(this, "cmdSavePng", tr("Save as P&NG..."), HelpTopic::kOverview);
    cmdSavePdf = MakeButton(this, "cmdSavePdf", tr("Save as P&DF..."), HelpTopic::kOverview);
    cmdRefresh = MakeButton(this, "cmdRefresh", tr("&Refresh"), HelpTopic::kOverview);
    cmdClose = MakeButton(this, "cmdClose", tr("C&lose"), HelpTopic::kOverview);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {cmdPrint, cmdSavePng, cmdSavePdf})
        buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(cmdRefresh);
    buttons->addWidget(cmdClose);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(tiles);
    layout->addWidget(lblAsOf);
    layout->addWidget(tabCharts, 1);
    layout->addLayout(buttons);
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 34);
    // There is no chart worth printing or saving yet; showFigures() enables these. Refresh comes
    // back when a read ends.
    for (QPushButton* button : {cmdPrint, cmdSavePng, cmdSavePdf, cmdRefresh})
        button->setEnabled(false);

    connect(cmdPrint, &QPushButton::clicked, this, &OverviewWindow::cmdPrint_Click);
    // The chart is drawn to bytes before saveCurrentChart() is entered, so a refresh while the
    // user picks a file cannot change what is saved.
    connect(cmdSavePng, &QPushButton::clicked, this, [this] {
        saveCurrentChart(tr("PNG Images (*.png)|*.png"), "png", currentChartAsPng());
    });
    connect(cmdSavePdf, &QPushButton::clicked, this, [this] {
        saveCurrentChart(tr("PDF Files (*.pdf)|*.pdf"), "pdf", currentChartAsPdf());
    });
    connect(cmdRefresh, &QPushButton::clicked, this, &OverviewWindow::refresh);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
    connect(&session_, &RegisterSession::changed, this, &OverviewWindow::refresh);
    connect(&session_, &RegisterSession::replaced, this, &OverviewWindow::refresh);
    // The window deletes itself at once, so it must have been created with new, and nothing may
    // touch it after this signal.
    connect(&session_, &RegisterSession::ending, this, [this] { delete this; });
}

QChartView* OverviewWindow::chartView(const QString& name, const QString& accessibleName) {
    auto* view = new QChartView(this);
    view->setObjectName(name);
    view->setAccessibleName(accessibleName);
    // The viewport is a separate widget inside the scroll area, so it needs the name as well.
    view->viewport()->setAccessibleName(accessibleName);
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(fontMetrics().lineSpacing() * 12);
    return view;
}

// Without an open database the figures last shown stay as they are.
void OverviewWindow::refresh() {
    if (!session_.database())
        return;
    // A change made while the figures are read is read after them.
    if (reading_) {
        // A flag is enough: however many changes arrive during one read, a single further read
        // picks them all up.
        readAgain_ = true;
        return;
    }
    reading_ = true;
    cmdRefresh->setEnabled(false);
    // Owned jointly by the job and the finished handler, so the result outlives this call and the
    // job still has somewhere to write if the window is closed meanwhile.
    auto read = std::make_shared<OfficeOverview>();
    BackgroundWork* work =
        BackgroundWork::start(session_, BackgroundWork::Access::Read,
                              [read, today = QDate::currentDate()](Database* db, WorkControl&) {
                                  *read = ReadOfficeOverview(*db, today);
                              });
    // With this as the context, the connection goes when the window does, and the handler cannot
    // run on a deleted window.
    connect(work, &BackgroundWork::finished, this, [this, read](bool completed) {
        reading_ = false;
        cmdRefresh->setEnabled(true);
        // A read that did not complete leaves the earlier figures and charts in place.
        if (completed)
            showFigures(*read);
        // The flag is cleared before refresh() runs, and reading_ is already false by then;
        // otherwise refresh() would only note the request again and return.
        if (std::exchange(readAgain_, false))
            refresh();
    });
}

// Charts are built anew each time and not updated. overview.months must not be empty, as the
// titles take its first and last month.
void OverviewWindow::showFigures(const OfficeOverview& overview) {
    const QLocale locale;
    shown_ = overview;
    lblKeysOut->setText(locale.toString(overview.keysOut));
    lblOverdue->setText(locale.toString(overview.overdue));
    lblLostThisYear->setText(locale.toString(overview.lostThisYear));
    lblPeopleHolding->setText(locale.toString(overview.peopleHolding));
    lblAsOf->setText(tr("As of %1. A key is out while it is issued, not returned and not marked "
                        "lost or stolen.")
                         .arg(locale.toString(overview.today, QLocale::LongFormat)));

    QStringList months;
    auto* issued = new QBarSet(tr("Issued"));
    auto* returned = new QBarSet(tr("Returned"));
    auto* out = new QLineSeries;
    out->setName(tr("Keys out"));
    qint64 mostInAMonth = 0;
    qint64 mostOut = 0;
    for (const OverviewMonth& month : overview.months) {
        // The month's name is added before its point below, which relies on the list's new size.
        months << locale.toString(month.month, "MMM");
        *issued << double(month.issued);
        *returned << double(month.returned);
        // A category axis places its first category at 0, so the x value is the month's index:
        // after the first name is added the size is 1 and the point goes to 0, above that month's
        // label.
        out->append(double(months.size() - 1), double(month.outAtEnd));
        // Both bars share one axis, so its top comes from the taller of the two over all months.
        mostInAMonth = std::max({mostInAMonth, month.issued, month.returned});
        mostOut = std::max(mostOut, month.outAtEnd);
    }

    auto* issues = new QChart;
    // Called before the series are added, so that they take their colours from the theme chosen.
    followPalette(issues, this);
    //: %1 and %2 are the first and last of the twelve months, with their years
    const QString span = tr("%1 to %2")
                             .arg(locale.toString(overview.months.first().month, "MMMM yyyy"),
                                  locale.toString(overview.months.last().month, "MMMM yyyy"));
    issues->setTitle(tr("Keys Issued and Returned, %1").arg(span));
    auto* bars = new QBarSeries;
    bars->append(issued);
    bars->append(returned);
    issues->addSeries(bars);
    QBarCategoryAxis* issueMonths = monthAxis(months, this);
    // An axis has to belong to the chart before a series can be attached to it, and so does the
    // series. Adding the axis alone would draw it without tying the bars to its scale.
    issues->addAxis(issueMonths, Qt::AlignBottom);
    bars->attachAxis(issueMonths);
    QValueAxis* issuesAxis = countAxis(mostInAMonth, this);
    issues->addAxis(issuesAxis, Qt::AlignLeft);
    bars->attachAxis(issuesAxis);
    replaceChart(chtIssues, issues);

    auto* keysOut = new QChart;
    followPalette(keysOut, this);
    keysOut->setTitle(tr("Keys Out at Each Month's End, %1").arg(span));
    // There is a single line and the title already says what it shows.
    keysOut->legend()->hide();
    keysOut->addSeries(out);
    QBarCategoryAxis* outMonths = monthAxis(months, this);
    keysOut->addAxis(outMonths, Qt::AlignBottom);
    out->attachAxis(outMonths);
    QValueAxis* outAxis = countAxis(mostOut, this);
    keysOut->addAxis(outAxis, Qt::AlignLeft);
    out->attachAxis(outAxis);
    replaceChart(chtKeysOut, keysOut);

    auto* often = new QChart;
    followPalette(often, this);
    often->legend()->hide();
    // The title counts the keys really listed, which may be few in a quiet year, and says so
    // plainly when there are none.
    often->setTitle(overview.mostOftenOut.isEmpty()
                        ? tr("No key was issued in the last 12 months")
                        : tr("The %n Key(s) Most Often Issued, Last 12 Months", nullptr,
                             int(overview.mostOftenOut.size())));
    auto* times = new QBarSet(tr("Times issued"));
    QStringList codes;
    // Bars stand from the bottom up: the most issued is drawn last, at the top.
    for (qsizetype i = overview.mostOftenOut.size() - 1; i >= 0; --i) {
        // Codes and values are added in the same pass so that each bar keeps its own label. With A
        // issued 9 times, B 5 and C 2, the order becomes C, B, A, and A stands at the top.
        codes << overview.mostOftenOut[i].keyId;
        *times << double(overview.mostOftenOut[i].timesIssued);
    }
    auto* timesSeries = new QHorizontalBarSeries;
    timesSeries->append(times);
    timesSeries->setLabelsVisible(true);
    often->addSeries(timesSeries);
    auto* codeAxis = new QBarCategoryAxis;
    codeAxis->append(codes);
    styleAxis(codeAxis, this);
    often->addAxis(codeAxis, Qt::AlignLeft);
    timesSeries->attachAxis(codeAxis);
    // The first entry is taken as the largest, so the list must come sorted with the most issued
    // first. An empty list gives 0, which countAxis() raises to 4.
    QValueAxis* timesAxis = countAxis(
        overview.mostOftenOut.isEmpty() ? 0 : overview.mostOftenOut.first().timesIssued, this);
    often->addAxis(timesAxis, Qt::AlignBottom);
    timesSeries->attachAxis(timesAxis);
    replaceChart(chtMostOut, often);

    for (QPushButton* button : {cmdPrint, cmdSavePng, cmdSavePdf})
        button->setEnabled(true);
}

QChartView* OverviewWindow::currentChart() const {
    // The cast holds because the constructor adds nothing but chart views as tabs; a tab of
    // another kind would break every way of printing and saving.
    return static_cast<QChartView*>(tabCharts->currentWidget());
}

void OverviewWindow::drawCurrentChart(QPainter& painter, const QRectF& target) const {
    QChartView* view = currentChart();
    // The chart keeps its proportions on the page.
    QSizeF size = QSizeF(view->size());
    // Fits the view inside the target, touching it in at least one direction. A view of 800 by 400
    // in a target of 1000 by 300 becomes 600 by 300.
    size.scale(target.size(), Qt::KeepAspectRatio);
    // Centred across but kept at the top: in that example the left edge moves in by (1000 - 600) /
    // 2 = 200.
    const QRectF placed(target.topLeft() + QPointF((target.width() - size.width()) / 2, 0), size);
    view->render(&painter, placed);
}

QByteArray OverviewWindow::currentChartAsPng() const {
    // Twice the pixels of the screen, sharp when printed or enlarged.
    constexpr qreal kScale = 2;
    const QSize size = currentChart()->size();
    QImage image(size * kScale, QImage::Format_ARGB32);
    // Lets the painter work in the view's own units: a view of 800 by 400 fills an image of 1600
    // by 800 pixels, with text and lines scaled alike. It must be set before the painter is
    // opened.
    image.setDevicePixelRatio(kScale);
    // A new QImage holds undefined pixels, so it is filled before anything is drawn.
    image.fill(palette().color(QPalette::Base));
    QPainter painter(&image);
    drawCurrentChart(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray OverviewWindow::currentChartAsPdf() const {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(currentChart()->chart()->title());
    writer.setCreator(tr("Brasswick"));
    // The layout is set before the painter begins, as it decides the size of the first page and so
    // the viewport drawn into below.
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                     QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    QPainter painter(&writer);
    drawCurrentChart(painter, QRectF(painter.viewport()));
    // Ending the painter finishes the document; until then the bytes do not yet hold a complete
    // PDF.
    painter.end();
    return bytes;
}

void OverviewWindow::saveCurrentChart(const QString& filter, const QString& suffix,
                                      const QByteArray& bytes) {
    // In the order the constructor adds the tabs, which has to be kept in step. The second tab
    // saved as an image proposes "overview-keys-out.png".
    static const char* const names[] = {"issues-and-returns", "keys-out", "most-often-out"};
    SaveToChosenFile(
        session_, filter, QString("overview-%1.%2").arg(names[tabCharts->currentIndex()], suffix),
        [bytes](Database&, QIODevice& file) { return file.write(bytes) == bytes.size(); }, {},
        tr("The chart"));
}

void OverviewWindow::cmdPrint_Click() {
    // With no printer, Qt's dialog would only write a file of its own naming.
    if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        if (session_.dialogs().message(tr("No printer is set up on this computer.\nDo you want "
                                          "to save the chart as a PDF file instead?"),
                                       tr("Print"), MsgButtons::YesNo,
                                       MsgIcon::Question) == MsgResult::Yes)
            cmdSavePdf->click();
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    // This is the dialog's starting value, and the user may still change it there.
    printer.setPageOrientation(QPageLayout::Landscape);
    printer.setDocName(currentChart()->chart()->title());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Opened only after the dialog is accepted, so the viewport matches the printer and paper
    // chosen. Declared after the printer, the painter is destroyed first, which ends the print job
    // while the printer still exists.
    QPainter painter(&printer);
    drawCurrentChart(painter, QRectF(painter.viewport()));
}

}  // namespace bw

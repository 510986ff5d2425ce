#pragma once

#include <QWidget>

#include "OfficeOverview.h"
#include "RegisterSession.h"

class QChart;
class QChartView;
class QLabel;
class QPainter;
class QPushButton;
class QTabWidget;

namespace bw {

// "Overview": the key office at a glance, four figures and three charts
// (issues and returns per month, keys out over the year, the keys most
// often out). The charts print and save as PNG or PDF. The figures are read
// again after a change made at this desk and on Refresh. Not modal.
class OverviewWindow : public QWidget {
    Q_OBJECT
  public:
    explicit OverviewWindow(RegisterSession& session, QWidget* parent = nullptr);
    // Reads the figures in a worker; the window shows them when it has.
    void refresh();
    // The figures on display; empty before the first reading.
    const std::optional<OfficeOverview>& shown() const { return shown_; }

  private:
    void showFigures(const OfficeOverview& overview);
    QChartView* chartView(const QString& name, const QString& accessibleName);
    QChartView* currentChart() const;
    // Draws the chart on display to fill `target` on the painter's device.
    void drawCurrentChart(QPainter& painter, const QRectF& target) const;
    QByteArray currentChartAsPng() const;
    QByteArray currentChartAsPdf() const;
    void saveCurrentChart(const QString& filter, const QString& suffix, const QByteArray& bytes);
    void cmdPrint_Click();

    RegisterSession& session_;
    std::optional<OfficeOverview> shown_;
    bool reading_ = false;
    bool readAgain_ = false;
    QLabel* lblKeysOut;
    QLabel* lblOverdue;
    QLabel* lblLostThisYear;
    QLabel* lblPeopleHolding;
    QLabel* lblAsOf;
    QTabWidget* tabCharts;
    QChartView* chtIssues;
    QChartView* chtKeysOut;
    QChartView* chtMostOut;
    QPushButton* cmdPrint;
    QPushButton* cmdSavePng;
    QPushButton* cmdSavePdf;
    QPushButton* cmdRefresh;
    QPushButton* cmdClose;
};

}  // namespace bw

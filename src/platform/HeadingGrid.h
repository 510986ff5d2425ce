#pragma once

#include <QStringList>
#include <QTableWidget>

namespace bw {

// A grid whose row 0 is the heading row and whose first column is drawn in
// heading style, counted as the program counts them: the heading is row 0, the
// first data row is row 1. Rows are added as lists of cells.
class HeadingGrid : public QTableWidget {
    Q_OBJECT
  public:
    HeadingGrid(int columns, QWidget* parent = nullptr, bool fixedFirstColumn = true);

    // Number of rows, the heading row included.
    int Rows() const { return rowCount() + 1; }
    // The headings; no column is narrower than its heading's text.
    void setHeadings(const QStringList& headings);
    // Width of each column: room for that many characters of the grid's font,
    // or its heading's width where that is wider. The widths follow the
    // desktop's font and its scale.
    void setColumnWidthsInCharacters(const QList<int>& characters);
    // Widens columns whose text would be cut; never narrows below the set widths.
    void widenColumnsToContents();
    // The column that takes whatever width the grid has beyond the others, and
    // gives what longer headings need.
    void setFillColumn(int column);
    // The fill column's texts wrap onto as many lines as they need, rather
    // than widen the grid past its window.
    void setFillColumnWraps(bool wraps);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);
    void AddItem(const QStringList& cells);
    void RemoveItem(int row);
    // Row 1 with its cells emptied and every further row removed.
    void clearToOneRow();

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void styleFixedColumn(int row);
    int headingWidth(int column) const;
    // The set widths widened for the headings, the fill column narrowed for them.
    void fitHeadings();
    // The fill column at its own width, or wider to reach the grid's edge.
    void fillWidth();
    bool fixedFirstColumn_;
    QList<int> setWidths_;
    int designedWidth_ = 0;
    QList<int> ownWidths_;
    int fillColumn_ = -1;
    bool fillWraps_ = false;
};

}  // namespace bw

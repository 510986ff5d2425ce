/*
 * Shows a table whose row numbers count the heading as row 0, so data row n is row n - 1 of the
 * underlying QTableWidget. Column widths pass through two stages: setWidths_ holds the widths
 * asked for, adjusted to the headings, and ownWidths_ those widths after widening to the contents.
 * fillWidth() then stretches the fill column over the space left. The setters for headings, widths
 * and fill column all end in fitHeadings(), so they can be called in varying order.
 */
#include "HeadingGrid.h"

#include <QHeaderView>
#include <QStyle>
#include <algorithm>
#include <numeric>

namespace bw {

HeadingGrid::HeadingGrid(int columns, QWidget* parent, bool fixedFirstColumn)
    : QTableWidget(1, columns, parent), fixedFirstColumn_(fixedFirstColumn) {
    verticalHeader()->hide();
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setWordWrap(false);
    horizontalHeader()->setHighlightSections(false);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // Gives the first row real items from the start, which also lets setCellText() style its first
    // cell.
    for (int c = 0; c < columns; ++c)
        setCellText(1, c, QString());
}

void HeadingGrid::setHeadings(const QStringList& headings) {
    setHorizontalHeaderLabels(headings);
    fitHeadings();
}

// Starts again from the set widths, so widening done by widenColumnsToContents() is lost and must
// be asked for again. Before any widths are set both lists are empty and nothing is resized.
void HeadingGrid::fitHeadings() {
    for (int c = 0; c < setWidths_.size(); ++c)
        setWidths_[c] = std::max(setWidths_[c], headingWidth(c));
    // What longer headings add is taken from the fill column, down to its own
    // heading's width, so that the grid keeps the width it was laid out for.
    if (fillColumn_ >= 0 && fillColumn_ < setWidths_.size()) {
        // Widths set to 50, 100 and 60 give a designed width of 210. If the last heading needs 90,
        // the total is 240 and the excess 30, so a fill column in the middle drops from 100 to 70,
        // unless its heading needs more.
        const int total = std::accumulate(setWidths_.begin(), setWidths_.end(), 0);
        const int excess = total - designedWidth_;
        if (excess > 0)
            setWidths_[fillColumn_] =
                std::max(headingWidth(fillColumn_), setWidths_[fillColumn_] - excess);
    }
    ownWidths_ = setWidths_;
    for (int c = 0; c < ownWidths_.size(); ++c)
        setColumnWidth(c, ownWidths_[c]);
    fillWidth();
}

int HeadingGrid::headingWidth(int column) const {
    return horizontalHeader()->sectionSizeHint(column);
}

void HeadingGrid::setColumnWidthsInCharacters(const QList<int>& characters) {
    setWidths_.clear();
    designedWidth_ = 0;
    // A cell's text stands a few pixels in from either edge.
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 3);
    for (int c = 0; c < characters.size() && c < columnCount(); ++c) {
        const int width = characters[c] * fontMetrics().averageCharWidth() + margins;
        setWidths_.append(width);
        designedWidth_ += width;
    }
    fitHeadings();
}

void HeadingGrid::widenColumnsToContents() {
    for (int c = 0; c < setWidths_.size(); ++c) {
        // A wrapping fill column is left out, since its longest text would otherwise set the width
        // and never wrap.
        if (fillWraps_ && c == fillColumn_)
            continue;
        // A column set to 80 with contents of 120 and a heading of 60 becomes 120. Starting from
        // setWidths_ lets it shrink again once long texts are gone.
        ownWidths_[c] = std::max({setWidths_[c], sizeHintForColumn(c), headingWidth(c)});
        setColumnWidth(c, ownWidths_[c]);
    }
    fillWidth();
}

void HeadingGrid::setFillColumn(int column) {
    fillColumn_ = column;
    fitHeadings();
}

void HeadingGrid::setFillColumnWraps(bool wraps) {
    fillWraps_ = wraps;
    setWordWrap(wraps);
    // Rows grow as their texts wrap: a scroll bar that came and went with
    // them would change the width they wrap in.
    setVerticalScrollBarPolicy(wraps ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    fillWidth();
}

void HeadingGrid::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    fillWidth();
}

// Does nothing until a fill column is chosen and widths are set.
void HeadingGrid::fillWidth() {
    if (fillColumn_ < 0 || fillColumn_ >= ownWidths_.size())
        return;
    int others = 0;
    for (int c = 0; c < columnCount(); ++c)
        if (c != fillColumn_)
            others += columnWidth(c);
    // A column that wraps needs no more than its heading.
    const int least = fillWraps_ ? headingWidth(fillColumn_) : ownWidths_[fillColumn_];
    // With a viewport of 500 and 320 taken by the others, the column gets 180. If the others take
    // 450 and the least width is 100, it stays at 100 and the grid is wider than its viewport.
    setColumnWidth(fillColumn_, std::max(least, viewport()->width() - others));
    if (fillWraps_)
        resizeRowsToContents();
}

// A missing heading or cell reads as empty text, the same as an empty one.
QString HeadingGrid::cellText(int row, int column) const {
    if (row == 0) {
        const QTableWidgetItem* heading = horizontalHeaderItem(column);
        return heading ? heading->text() : QString();
    }
    const QTableWidgetItem* cell = item(row - 1, column);
    return cell ? cell->text() : QString();
}

// A data row must already exist, which is why AddItem() inserts it first. An existing cell is
// reused, so its other settings survive a change of text.
void HeadingGrid::setCellText(int row, int column, const QString& text) {
    if (row == 0) {
        setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        return;
    }
    QTableWidgetItem* cell = item(row - 1, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row - 1, column, cell);
    }
    cell->setText(text);
    if (column == 0 && fixedFirstColumn_)
        styleFixedColumn(row);
}

void HeadingGrid::styleFixedColumn(int row) {
    if (QTableWidgetItem* cell = item(row - 1, 0))
        cell->setBackground(palette().button());
}

void HeadingGrid::AddItem(const QStringList& cells) {
    const int row = rowCount();
    // With four data rows the new one has index 4 here, but setCellText() counts it as row 5.
    // Missing cells become empty and surplus ones are ignored.
    insertRow(row);
    for (int c = 0; c < columnCount(); ++c)
        setCellText(row + 1, c, c < cells.size() ? cells[c] : QString());
}

void HeadingGrid::RemoveItem(int row) {
    // Row 0 and rows past the end are ignored, so the heading cannot be removed.
    if (row >= 1 && row <= rowCount())
        removeRow(row - 1);
}

void HeadingGrid::clearToOneRow() {
    // Rows() counts the heading, so 2 means one data row is left. The rows below move up after
    // each removal, so row 2 is the one to remove each time.
    while (Rows() > 2)
        RemoveItem(2);
    for (int c = 0; c < columnCount(); ++c)
        setCellText(1, c, QString());
}

}  // namespace bw

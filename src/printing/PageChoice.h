#pragma once

#include <QList>
#include <utility>

namespace bw {

// Which pages of a document a print job holds, as the print dialog chose
// them. Page numbers count from 1, as the user types them.
struct PageChoice {
    enum class Range { All, Pages, Current };
    enum class Parity { All, Odd, Even };

    Range range = Range::All;
    // For Range::Pages: the first and last page of each run the user typed.
    QList<std::pair<int, int>> runs;
    int currentPage = 1;
    Parity parity = Parity::All;
    bool lastPageFirst = false;
};

// The pages, counted from 0, in the order they are printed: each page at most
// once, whatever runs overlap; none when the choice names no page the
// document has.
QList<int> ChosenPages(const PageChoice& choice, int pageCount);

}  // namespace bw

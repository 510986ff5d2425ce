/*
 * Marks the pages of the chosen range in one flag per page, then walks the flags in page order, so
 * typed runs may overlap or come in any order without repeating a page.
 */
#include "PageChoice.h"

#include <algorithm>
#include <vector>

namespace bw {

namespace {

bool parityHolds(PageChoice::Parity parity, int pageNumber) {
    switch (parity) {
        case PageChoice::Parity::Odd:
            return pageNumber % 2 == 1;
        case PageChoice::Parity::Even:
            return pageNumber % 2 == 0;
        case PageChoice::Parity::All:
            break;
    }
    return true;
}

}  // namespace

QList<int> ChosenPages(const PageChoice& choice, int pageCount) {
    std::vector<bool> chosen(std::size_t(std::max(pageCount, 0)), false);
    const auto choose = [&](int first, int last) {
        // Clamped to the document: in ten pages a run of 4 to 12 marks 4 to 10, and a run whose
        // first page is above its last marks nothing.
        for (int page = std::max(first, 1); page <= std::min(last, pageCount); ++page)
            chosen[std::size_t(page - 1)] = true;
    };
    switch (choice.range) {
        case PageChoice::Range::All:
            choose(1, pageCount);
            break;
        case PageChoice::Range::Current:
            choose(choice.currentPage, choice.currentPage);
            break;
        case PageChoice::Range::Pages:
            for (const auto& [first, last] : choice.runs)
                choose(first, last);
            break;
    }
    QList<int> pages;
    // Parity goes by the number counted from 1: of pages 2 to 5, Even keeps 2 and 4, returned as 1
    // and 3.
    for (int page = 1; page <= pageCount; ++page)
        if (chosen[std::size_t(page - 1)] && parityHolds(choice.parity, page))
            pages.append(page - 1);
    if (choice.lastPageFirst)
        std::reverse(pages.begin(), pages.end());
    return pages;
}

}  // namespace bw

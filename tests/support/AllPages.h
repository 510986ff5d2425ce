#pragma once

#include <vector>

#include "PrintDocument.h"

namespace bw::test {

// Every page of a short document, as the preview and the printer get them.
inline std::vector<PrintPage> AllPages(const PrintDocument& engine) {
    std::vector<PrintPage> pages;
    for (int i = 0; i < engine.pageCount(); ++i)
        pages.push_back(engine.page(i));
    return pages;
}

}  // namespace bw::test

#pragma once

#include <QHash>
#include <QList>
#include <functional>

namespace bw {

// The rows of a long list read a block at a time, as a view comes to them:
// a list of any length costs only the rows in view.
template <typename Row>
class RowBlocks {
  public:
    static constexpr int kBlock = 100;
    // Reads rows [first, last) in order; fewer (or none) when they cannot be read.
    using Reader = std::function<QList<Row>(int first, int last)>;

    explicit RowBlocks(Reader read) : read_(std::move(read)) {}

    // The row at `index` of `count`, its block read first if need be; null
    // when it could not be read.
    const Row* at(int index, int count) {
        if (index < 0 || index >= count)
            return nullptr;
        const int block = index / kBlock;
        auto found = blocks_.constFind(block);
        if (found == blocks_.constEnd())
            found =
                blocks_.insert(block, read_(block * kBlock, std::min(count, (block + 1) * kBlock)));
        const int at = index % kBlock;
        return at < found->size() ? &(*found)[at] : nullptr;
    }
    // What was read is read again when next asked for.
    void clear() { blocks_.clear(); }

  private:
    Reader read_;
    QHash<int, QList<Row>> blocks_;
};

}  // namespace bw

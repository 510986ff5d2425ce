#pragma once

#include <QByteArray>
#include <QMutex>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "PrintPage.h"

class QTemporaryFile;

namespace bw {

// The finished pages of a document, kept out of memory: each page is packed
// and appended to a temporary file as it is finished, and read back when it is
// painted, so a document of any length costs the same memory. The last few
// pages read are kept at hand for a preview moving back and forth. Should the
// temporary file fail (no room in the temporary folder), the pages go on in
// memory, packed, rather than being lost.
class PageStore {
  public:
    PageStore();
    ~PageStore();
    PageStore(const PageStore&) = delete;
    PageStore& operator=(const PageStore&) = delete;

    void clear();
    void append(const PrintPage& page);
    // A page packed already (PackPage).
    void appendPacked(const QByteArray& packed);
    int size() const;
    // The page at `index` (from 0), as it was appended; an empty page, and
    // unreadable() from then on, when the temporary file failed to give it.
    PrintPage at(int index) const;
    bool unreadable() const { return unreadable_; }

  private:
    struct Entry {
        qint64 offset = 0;  // in the file, or in memory_ when inMemory
        qint64 length = 0;
        bool inMemory = false;
    };
    bool writeToFile(const QByteArray& packed, Entry& entry);
    QByteArray read(const Entry& entry) const;

    // Pages are read by the preview and by a PDF being written in a worker
    // at the same time.
    mutable QMutex mutex_;
    std::vector<Entry> entries_;
    std::unique_ptr<QTemporaryFile> file_;
    qint64 fileEnd_ = 0;
    bool fileFailed_ = false;
    QByteArray memory_;
    mutable std::atomic<bool> unreadable_ = false;
    static constexpr int kKept = 16;
    struct Kept {
        int index = -1;
        PrintPage page;
    };
    mutable std::array<Kept, kKept> kept_;
    mutable int nextKept_ = 0;
};

// A page packed into bytes and back again, exactly.
QByteArray PackPage(const PrintPage& page);
PrintPage UnpackPage(const QByteArray& packed);

}  // namespace bw

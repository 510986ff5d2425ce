/*
 * Turns pages into flat byte strings, records where each one lies, and rebuilds a page when it is
 * asked for by index. Appending packs the page, tries the temporary file, falls back to a block in
 * memory, and then adds an entry, so an index is simply the order of appending. Reading looks
 * first among the pages kept from earlier reads, then follows the entry to the file or the memory
 * block and unpacks the bytes. One mutex guards the entries, the file position and the kept pages,
 * since even a const read moves and changes them.
 */
#include "PageStore.h"

#include <QDir>
#include <QTemporaryFile>
#include <cstring>

namespace bw {

namespace {

// Copies the value's raw bytes, so T must be trivially copyable, and the reader must take exactly
// the same type.
template <typename T>
void put(QByteArray& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Reads values back in the order put() wrote them.
class Unpacker {
  public:
    explicit Unpacker(const QByteArray& bytes) : bytes_(bytes) {}
    template <typename T>
    T take() {
        T value{};
        // Past the end the value stays zero while at_ still advances, so every later take() yields
        // zero too.
        if (at_ + qsizetype(sizeof value) <= bytes_.size())
            std::memcpy(&value, bytes_.constData() + at_, sizeof value);
        at_ += sizeof value;
        return value;
    }
    QString takeText(qint32 length) {
        const qsizetype bytes = qsizetype(length) * qsizetype(sizeof(char16_t));
        if (length <= 0 || at_ + bytes > bytes_.size())
            return {};
        QString text(length, Qt::Uninitialized);
        std::memcpy(text.data(), bytes_.constData() + at_, size_t(bytes));
        at_ += bytes;
        return text;
    }

  private:
    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

}  // namespace

QByteArray PackPage(const PrintPage& page) {
    QByteArray bytes;
    // An item takes 49 bytes besides its text, so 64 leaves room for seven UTF-16 units before the
    // array has to grow.
    bytes.reserve(qsizetype(page.items.size()) * 64);
    put(bytes, quint32(page.items.size()));
    for (const PlacedText& item : page.items) {
        put(bytes, item.rect.x());
        put(bytes, item.rect.y());
        put(bytes, item.rect.width());
        put(bytes, item.rect.height());
        put(bytes, qint32(item.font));
        put(bytes, quint32(item.alignment.toInt()));
        // Bit 1 marks a valid shade and bit 2 a cell, so a shaded cell packs as 3. The bit tells
        // no shade from a transparent black, whose rgba is also 0.
        put(bytes, quint8((item.shade.isValid() ? 1 : 0) | (item.cell ? 2 : 0)));
        put(bytes, quint32(item.shade.isValid() ? item.shade.rgba() : 0));
        put(bytes, qint32(item.text.size()));
        bytes.append(reinterpret_cast<const char*>(item.text.utf16()),
                     item.text.size() * qsizetype(sizeof(char16_t)));
    }
    return bytes;
}

PrintPage UnpackPage(const QByteArray& packed) {
    Unpacker in(packed);
    PrintPage page;
    const quint32 count = in.take<quint32>();
    page.items.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        PlacedText item;
        // Declarators are initialised in order; take() calls passed straight to QRectF could run
        // in any order.
        const double x = in.take<double>(), y = in.take<double>();
        const double width = in.take<double>(), height = in.take<double>();
        item.rect = QRectF(x, y, width, height);
        item.font = in.take<qint32>();
        item.alignment = Qt::Alignment::fromInt(int(in.take<quint32>()));
        const quint8 flags = in.take<quint8>();
        const quint32 rgba = in.take<quint32>();
        if (flags & 1)
            item.shade = QColor::fromRgba(rgba);
        item.cell = flags & 2;
        item.text = in.takeText(in.take<qint32>());
        page.items.push_back(std::move(item));
    }
    return page;
}

PageStore::PageStore() = default;
// Defined here because the header only declares QTemporaryFile, which unique_ptr must see whole to
// delete.
PageStore::~PageStore() = default;

void PageStore::clear() {
    const QMutexLocker hold(&mutex_);
    entries_.clear();
    file_.reset();
    fileEnd_ = 0;
    fileFailed_ = false;
    memory_.clear();
    unreadable_ = false;
    // Kept pages are matched by index alone, so old ones would answer for the new document.
    kept_ = {};
}

int PageStore::size() const {
    const QMutexLocker hold(&mutex_);
    return int(entries_.size());
}

void PageStore::append(const PrintPage& page) {
    // Packs before appendPacked() takes the lock, which is not recursive.
    appendPacked(PackPage(page));
}

void PageStore::appendPacked(const QByteArray& packed) {
    const QMutexLocker hold(&mutex_);
    Entry entry;
    entry.length = packed.size();
    if (!writeToFile(packed, entry)) {
        entry.inMemory = true;
        entry.offset = memory_.size();
        memory_.append(packed);
    }
    entries_.push_back(entry);
}

bool PageStore::writeToFile(const QByteArray& packed, Entry& entry) {
    if (fileFailed_)
        return false;
    if (!file_) {
        file_ = std::make_unique<QTemporaryFile>(QDir::temp().filePath("brasswick-pages-XXXXXX"));
        if (!file_->open()) {
            fileFailed_ = true;
            file_.reset();
            return false;
        }
    }
    // Pages are read back in any order, so every write goes to the end.
    if (!file_->seek(fileEnd_) || file_->write(packed) != packed.size() || !file_->flush()) {
        // file_ stays open, as earlier entries still point into it; later pages go to memory until
        // clear().
        fileFailed_ = true;
        return false;
    }
    entry.offset = fileEnd_;
    fileEnd_ += packed.size();
    return true;
}

QByteArray PageStore::read(const Entry& entry) const {
    if (entry.inMemory)
        return memory_.mid(entry.offset, entry.length);
    QByteArray bytes;
    if (file_ && file_->seek(entry.offset))
        bytes = file_->read(entry.length);
    if (bytes.size() != entry.length)
        unreadable_ = true;
    return bytes;
}

PrintPage PageStore::at(int index) const {
    const QMutexLocker hold(&mutex_);
    if (index < 0 || index >= int(entries_.size()))
        return {};
    for (const Kept& kept : kept_)
        if (kept.index == index)
            return kept.page;
    // Slots are refilled in turn: the 17th page read replaces the first, however recently that one
    // was asked for.
    Kept& slot = kept_[size_t(nextKept_)];
    nextKept_ = (nextKept_ + 1) % kKept;
    slot.index = index;
    slot.page = UnpackPage(read(entries_[size_t(index)]));
    return slot.page;
}

}  // namespace bw

#include "MemoryReuse.h"

#include <malloc.h>

namespace bw {

namespace {

// Qt's PDF writer takes large buffers and a fresh zlib state for every page
// it compresses. With glibc's defaults each of them went back to the system
// when freed (unmapped, or trimmed off the writing thread's heap), and the
// next page faulted it in again: over a third of the processor time of a
// 6,000-page PDF went on page faults and madvise. Blocks under this size
// come from the heap.
constexpr int kLargestHeapBlock = 32 << 20;
// Freed memory at the top of a heap stays there until it is larger than this.
constexpr int kKeptFreeMemory = 64 << 20;

}  // namespace

void KeepFreedMemoryForReuse() {
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
}

}  // namespace bw

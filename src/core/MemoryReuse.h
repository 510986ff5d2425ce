#pragma once

namespace bw {

// Lets the allocator keep blocks freed by page-sized work for the next page,
// instead of handing them back to the system and faulting them in again. Call
// once at the start of a program, before its threads start.
void KeepFreedMemoryForReuse();

}  // namespace bw

#pragma once
// Start-up touches a few megabytes of fresh heap (the font tables, the
// widgets, the window's backing store), and the kernel backs each new page
// only when it is first written, one trap per page. On virtual machines a
// trap can cost ten microseconds, and those traps came to more than a tenth
// of the time to the first frame. startup_heap_reserve() has the kernel back
// a block of heap in one call before start-up begins; the block goes back to
// the allocator, whose next allocations then land on pages already there.
#include <cstddef>

// Size of the reserve made at start: what start-up allocates until the first
// frame is painted, the backing store of the window at its default size
// included, with a little to spare.
inline constexpr std::size_t kStartupHeapBytes = 8u << 20;

// Backs `bytes` of the heap with memory at once. Returns false where the
// allocator or the kernel cannot do that (other systems, an allocator other
// than the C library's, a kernel without MADV_POPULATE_WRITE); the pages are
// then backed one trap at a time, as they were without it.
bool startup_heap_reserve(std::size_t bytes = kStartupHeapBytes);

// Gives the kernel back the pages of free heap once start-up is over: what
// the reserve backed and start-up never used would otherwise stay resident
// for the whole session while the program sits idle.
void startup_heap_release();

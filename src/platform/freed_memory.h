#pragma once
// Every generation and big-base split builds lists of several megabytes and
// drops the previous ones. Handed back to the system and asked for again,
// that memory costs a page fault every 4 kB, which took longer than drawing
// the bets. Kept by the allocator, the next list reuses it at once.
void keep_freed_memory();

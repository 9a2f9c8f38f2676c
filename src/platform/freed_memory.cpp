#include "platform/freed_memory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void keep_freed_memory()
{
#if defined(__GLIBC__)
    // Blocks up to 32 MB (the largest list is about 6 MB, a refused paste
    // of 20 MB never becomes one) come from the heap rather than from fresh
    // mappings, and up to 64 MB of freed heap stays with the program.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}

#include "platform/startup_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

bool startup_heap_reserve(std::size_t bytes)
{
#if defined(__linux__) && defined(__GLIBC__) && defined(MADV_POPULATE_WRITE)
    // By default the C library maps blocks of 128 KB and more on their own
    // (the backing store would never use the reserve), and gives back a free
    // top of the heap over 128 KB at the next free (the reserve would be gone
    // at once). It raises both limits by itself once a large block has been
    // freed, up to 32 MB and 64 MB; a big list freed after a click takes
    // them most of the way there. Setting them now is that state from the
    // start. An allocator that ignores these settings (a sanitizer's) keeps
    // its own heap, so nothing is reserved there.
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) != 1 || mallopt(M_TRIM_THRESHOLD, 64 << 20) != 1)
        return false;
    char *block = static_cast<char *>(std::malloc(bytes));
    if (block == nullptr)
        return false;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(page - 1);
    const bool backed = end > begin && madvise(reinterpret_cast<void *>(begin), end - begin, MADV_POPULATE_WRITE) == 0;
    std::free(block);
    return backed;
#else
    (void)bytes;
    return false;
#endif
}

void startup_heap_release()
{
#if defined(__linux__) && defined(__GLIBC__)
    malloc_trim(0);
#endif
}

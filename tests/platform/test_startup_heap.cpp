#include "platform/startup_heap.h"

#include <QTest>

#include <cstdlib>

#ifdef __linux__
#include <sys/resource.h>
#endif

namespace {

long minorFaults()
{
#ifdef __linux__
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
#else
    return -1;
#endif
}

// Writes every page of a fresh block of `bytes` and frees it; the number of
// pages the kernel had to back on the way.
long faultsToFill(std::size_t bytes)
{
    auto *block = static_cast<volatile char *>(std::malloc(bytes));
    const long before = minorFaults();
    for (std::size_t at = 0; at < bytes; at += 4096)
        block[at] = 1;
    const long faults = minorFaults() - before;
    std::free(const_cast<char *>(block));
    return faults;
}

} // namespace

// Start-up allocations, the window's backing store among them, must land on
// the reserved pages: writing them traps no more than a few times, where
// fresh memory traps once a page. A large block freed in between must not
// hand the reserve back.
class TestStartupHeap : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void allocations_after_the_reserve_land_on_backed_pages()
    {
        if (minorFaults() < 0)
            QSKIP("no count of page faults here");
        if (!startup_heap_reserve())
            QSKIP("this allocator or kernel cannot back the heap ahead of use");
        const std::size_t backingStore = 1185 * 620 * 4;
        const long pages = long(backingStore / 4096);
        QCOMPARE_LT(faultsToFill(backingStore), pages / 10);
        // A block near the reserve's size, freed: the heap keeps its pages.
        QCOMPARE_LT(faultsToFill(6u << 20), long((6u << 20) / 4096) / 10);
        QCOMPARE_LT(faultsToFill(backingStore), pages / 10);
    }
};

QTEST_APPLESS_MAIN(TestStartupHeap)
#include "test_startup_heap.moc"

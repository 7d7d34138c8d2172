#include "engine/core/Heap.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace engine {

namespace {
constexpr size_t kReserve = size_t(512) << 20;     // address space the heap grows by at once
constexpr size_t kLargePage = size_t(2) << 20;     // the large page size on x86-64 and arm64
constexpr size_t kLargestFromHeap = size_t(32) << 20;  // blocks up to this size come from the heap
}  // namespace

void PrepareHeap() {
#if defined(__SANITIZE_ADDRESS__)
    return;
#else
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // Fixed thresholds: large blocks come from the heap too (not from maps of their own, which
    // would be small pages), and freed memory at the heap's end is kept, since giving it back and
    // taking it again would leave the regrown part on small pages.
    mallopt(M_MMAP_THRESHOLD, int(kLargestFromHeap));
    mallopt(M_TRIM_THRESHOLD, int(kReserve));
    mallopt(M_TOP_PAD, int(kReserve));
    // One block past the free end makes the heap grow now, by the pad; its start marks where the
    // untouched span begins.
    void* probe = malloc(kLargePage);
    if (!probe) return;
    const uintptr_t from = (reinterpret_cast<uintptr_t>(probe) + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t to = reinterpret_cast<uintptr_t>(sbrk(0)) & ~(kLargePage - 1);
    free(probe);
    // The probe may have come from a map of its own if the heap could not grow: then there is no
    // span of the heap to ask for.
    if (reinterpret_cast<uintptr_t>(probe) < to && from < to)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

}  // namespace engine

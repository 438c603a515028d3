#include "engine/core/heap.h"

#include <cstdlib>
#include <malloc.h>
#include <mutex>

namespace drevan {

void KeepLargeBlocksApart() {
    static const bool done = [] {
        // Setting either turns off the allocator's own adjustment of both.
        mallopt(M_MMAP_THRESHOLD, int(kReturnedBytes));
        mallopt(M_TRIM_THRESHOLD, int(kKeptFreeEnd));
        return true;
    }();
    (void)done;
}

void GiveBackFreeMemory() {
    malloc_trim(0);
}

void GiveBackThisThreadsFreeEnd() {
    KeepLargeBlocksApart();
    // A heap gives back its free end only as a block of 64 kB or more is freed into it, and only past the threshold:
    // with the threshold lowered for the moment, such a block taken and freed on this thread has its heap give back
    // all of its free end. Another thread freeing meanwhile merely gives back its own.
    static std::mutex lock;
    const std::scoped_lock hold(lock);
    constexpr size_t kTrimmingBlock = size_t{64} << 10;
    mallopt(M_TRIM_THRESHOLD, 0);
    void* volatile block = std::malloc(kTrimmingBlock);
    std::free(block);
    mallopt(M_TRIM_THRESHOLD, int(kKeptFreeEnd));
}

} // namespace drevan

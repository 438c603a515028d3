#include "engine/core/heap.h"

#include <malloc.h>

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

} // namespace drevan

#pragma once

#include <cstddef>
#include <cstdlib>
#include <vector>

namespace drevan {

/// Whether the address sanitizer brings an allocator of its own, which the heap's settings do not reach.
inline constexpr bool kSanitizedHeap =
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
    true;
#else
    false;
#endif
#else
    false;
#endif

inline constexpr size_t kMegabyte = size_t{1} << 20;

/// Allocates and writes, so that the compiler keeps the block.
inline void* Take(size_t bytes) {
    void* block = std::malloc(bytes);
    asm volatile("" : : "g"(block) : "memory");
    static_cast<volatile char*>(block)[0] = 1;
    return block;
}

/// Takes `count` blocks of `bytes` and then frees them all.
inline void TakeAndFree(int count, size_t bytes) {
    std::vector<void*> blocks;
    blocks.reserve(size_t(count)); // so that no block of its own lies between them
    for (int index = 0; index < count; ++index) {
        blocks.push_back(Take(bytes));
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

} // namespace drevan

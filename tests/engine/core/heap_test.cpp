#include "engine/core/heap.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <vector>

namespace drevan {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DREVAN_SANITIZED_HEAP
#endif
#endif

constexpr size_t kMegabyte = size_t{1} << 20;

/// Allocates and writes, so that the compiler keeps the block.
void* Take(size_t bytes) {
    void* block = std::malloc(bytes);
    asm volatile("" : : "g"(block) : "memory");
    static_cast<volatile char*>(block)[0] = 1;
    return block;
}

/// Takes `count` blocks of `bytes` and then frees them all.
void TakeAndFree(int count, size_t bytes) {
    std::vector<void*> blocks;
    blocks.reserve(size_t(count)); // so that no block of its own lies between them
    for (int index = 0; index < count; ++index) {
        blocks.push_back(Take(bytes));
    }
    for (void* block : blocks) {
        std::free(block);
    }
}

TEST(Heap, BlocksAsLargeAsPicturesGoBackToTheSystemWhenFreed) {
#ifdef DREVAN_SANITIZED_HEAP
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
    KeepLargeBlocksApart();
    // Left to itself, the allocator would keep in its heaps any block up to the largest freed so far.
    std::free(Take(24 * kMegabyte));
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* picture = Take(4 * kMegabyte);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 4 * kMegabyte) << "a picture has a mapping of its own";
    std::free(picture);
    EXPECT_LE(mallinfo2().hblkhd, mappedBefore);

    // Many smaller blocks freed together leave no free end longer than is kept.
    TakeAndFree(32, kMegabyte / 2);
    EXPECT_LT(mallinfo2().keepcost, 2 * kMegabyte);
}

TEST(Heap, AFramesWorthOfSmallBlocksStaysForTheNextFrame) {
#ifdef DREVAN_SANITIZED_HEAP
    GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
#endif
    KeepLargeBlocksApart();
    // As the software driver sorts a frame's triangles: some megabytes in blocks of 64 kB, all freed at its end.
    TakeAndFree(64, 64 * 1024);
    EXPECT_GE(mallinfo2().keepcost, 3 * kMegabyte) << "the heap keeps its free end for the next frame";
    EXPECT_LT(mallinfo2().keepcost, kKeptFreeEnd);
    // As a scene goes.
    GiveBackFreeMemory();
    EXPECT_LT(mallinfo2().keepcost, kMegabyte);
}

} // namespace
} // namespace drevan

#include "engine/core/heap.h"
#include "support/heap_blocks.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace drevan {
namespace {

constexpr size_t kRoomBlock = 64 * 1024;

TEST(Heap, BlocksAsLargeAsPicturesGoBackToTheSystemWhenFreed) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    KeepLargeBlocksApart();
    // Left to itself, the allocator would keep in its heaps any block up to the largest freed so far.
    std::free(Take(24 * kMegabyte));
    // The heap serves a block from room of its own while it has some, whatever its size: a graphics driver, or a
    // test before, may have left megabytes of it. Taken up, the picture must come from the system.
    std::vector<void*> room;
    for (size_t free = mallinfo2().fordblks; free > 0; free -= std::min(free, kRoomBlock)) {
        room.push_back(Take(kRoomBlock));
    }
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* picture = Take(4 * kMegabyte);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 4 * kMegabyte) << "a picture has a mapping of its own";
    std::free(picture);
    EXPECT_LE(mallinfo2().hblkhd, mappedBefore);
    for (void* block : room) {
        std::free(block);
    }

    // Many smaller blocks freed together leave no free end longer than is kept. So many that, whatever holes the
    // heap has, 16 MB of them extend it.
    const size_t holes = mallinfo2().fordblks;
    const FreedBlocks blocks(int((holes + 16 * kMegabyte) / (kMegabyte / 2)), kMegabyte / 2);
    EXPECT_LT(mallinfo2().keepcost, 2 * kMegabyte);
}

TEST(Heap, AFramesWorthOfSmallBlocksStaysForTheNextFrame) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    KeepLargeBlocksApart();
    // As the software driver sorts a frame's triangles: some megabytes in blocks of 64 kB, all freed at its end.
    const FreedBlocks frame(64, 64 * 1024);
    EXPECT_TRUE(frame.Held()) << "the heap keeps them for the next frame";
    EXPECT_LT(mallinfo2().keepcost, kKeptFreeEnd);
    // As a scene goes.
    GiveBackFreeMemory();
    EXPECT_TRUE(frame.GivenBack());
}

} // namespace
} // namespace drevan

#include "engine/core/heap.h"
#include "support/heap_blocks.h"

#include <gtest/gtest.h>
#include <malloc.h>

#include <cstdlib>
#include <thread>

namespace drevan {
namespace {

TEST(Heap, BlocksAsLargeAsPicturesGoBackToTheSystemWhenFreed) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    KeepLargeBlocksApart();
    // Left to itself, the allocator would keep in its heaps any block up to the largest freed so far.
    std::free(Take(24 * kMegabyte));
    const TakenRoom room;
    const size_t mappedBefore = mallinfo2().hblkhd;
    void* picture = Take(4 * kMegabyte);
    EXPECT_GE(mallinfo2().hblkhd, mappedBefore + 4 * kMegabyte) << "a picture has a mapping of its own";
    std::free(picture);
    EXPECT_LE(mallinfo2().hblkhd, mappedBefore);

    // Many smaller blocks freed together leave no free end longer than is kept.
    const FreedBlocks blocks(32, kMegabyte / 2);
    EXPECT_LT(mallinfo2().keepcost, 2 * kMegabyte);
}

TEST(Heap, AFramesWorthOfSmallBlocksStaysForTheNextFrame) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    KeepLargeBlocksApart();
    // As the software driver sorts a frame's triangles: some megabytes in blocks of 64 kB, all freed at its end.
    const TakenRoom room;
    const FreedBlocks frame(64, 64 * 1024);
    EXPECT_TRUE(frame.Held()) << "the heap keeps them for the next frame";
    EXPECT_LT(mallinfo2().keepcost, kKeptFreeEnd);
    // As a scene goes.
    GiveBackFreeMemory();
    EXPECT_TRUE(frame.GivenBack());
}

TEST(Heap, AThreadGivesBackItsOwnFreeEndAlone) {
    if (kSanitizedHeap) {
        GTEST_SKIP() << "the address sanitizer brings an allocator of its own";
    }
    KeepLargeBlocksApart();
    // The main thread's last frame, which its heap keeps for the next.
    const TakenRoom room;
    const FreedBlocks frame(64, 64 * 1024);
    std::thread([] {
        // As the network thread reads a few answers: shorter together than the free end that a heap keeps.
        const TakenRoom threadsRoom;
        const FreedBlocks answers(48, 64 * 1024);
        EXPECT_TRUE(answers.Held());
        GiveBackThisThreadsFreeEnd();
        EXPECT_TRUE(answers.GivenBack());
    }).join();
    EXPECT_TRUE(frame.Held()) << "another thread's heap is left as it was";
}

} // namespace
} // namespace drevan

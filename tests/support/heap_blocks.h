#pragma once

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

/// Allocates and writes every byte, so that the compiler keeps the block and each of its pages is resident.
inline void* Take(size_t bytes) {
    void* block = std::malloc(bytes);
    asm volatile("" : : "g"(block) : "memory");
    std::memset(block, 1, bytes);
    return block;
}

/// Takes up the heap's free room for as long as it lives. The heap serves a block from room of its own while it has
/// some, whatever its settings, and a graphics driver or a test before may have left megabytes of it: taken up, what is
/// taken next comes from the heap's end or from the system, where the settings decide.
class TakenRoom {
public:
    TakenRoom() {
        for (size_t free = mallinfo2().fordblks; free > 0; free -= std::min(free, kBlock)) {
            _blocks.push_back(Take(kBlock));
        }
    }
    ~TakenRoom() {
        for (void* block : _blocks) {
            std::free(block);
        }
    }
    TakenRoom(const TakenRoom&) = delete;
    TakenRoom& operator=(const TakenRoom&) = delete;

private:
    static constexpr size_t kBlock = 64 * 1024;

    std::vector<void*> _blocks;
};

/// Blocks taken and then freed together. Where they lay in the heap depends on what ran before in the process (a
/// graphics driver leaves megabytes of holes that such blocks fill), so what is asked of them is only whether the
/// process still holds their pages, which does not.
class FreedBlocks {
public:
    /// Takes `count` blocks of `bytes` and then frees them all.
    FreedBlocks(int count, size_t bytes) {
        std::vector<void*> blocks;
        blocks.reserve(size_t(count)); // so that no block of its own lies between them
        for (int index = 0; index < count; ++index) {
            blocks.push_back(Take(bytes));
        }
        for (void* block : blocks) {
            _places.push_back({reinterpret_cast<uintptr_t>(block), bytes});
            std::free(block);
        }
    }

    /// The share of their whole pages that are still resident. The first page of each is left out: the heap writes
    /// its own records there as the block is freed, and keeps them.
    [[nodiscard]] double HeldShare() const {
        const auto page = uintptr_t(sysconf(_SC_PAGESIZE));
        int pages = 0;
        int held = 0;
        for (const Place& place : _places) {
            const uintptr_t first = (place.start / page + 2) * page;
            for (uintptr_t at = first; at + page <= place.start + place.bytes; at += page) {
                unsigned char resident = 0;
                // A page the heap has handed back to the system with its free end is no longer mapped at all.
                const bool mapped = mincore(reinterpret_cast<void*>(at), page, &resident) == 0;
                ++pages;
                held += mapped && (resident & 1) ? 1 : 0;
            }
        }
        return pages ? double(held) / pages : 0;
    }

    /// Whether the process holds nearly all of them, or has given nearly all of them back.
    [[nodiscard]] bool Held() const { return HeldShare() > 0.9; }
    [[nodiscard]] bool GivenBack() const { return HeldShare() < 0.1; }

private:
    struct Place {
        uintptr_t start;
        size_t bytes;
    };

    std::vector<Place> _places;
};

} // namespace drevan

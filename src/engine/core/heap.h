#pragma once

#include <cstddef>

namespace drevan {

/// Gives every block of at least `kReturnedBytes` a mapping of its own, returned to the system when freed, and has
/// each heap return its free end once that is longer than `kKeptFreeEnd`. Pictures, their mipmaps and the GPU copies
/// that the software driver keeps in process memory are such blocks, and they come and go with every scene. Left to
/// its own judgement, the allocator would raise both limits to the largest block ever freed and keep that much of each
/// heap, in place or in holes, so that the memory held after the same screens drifted by tens of megabytes from one
/// visit to the next. The free end is kept longer than a picture: as it draws, the software driver takes and frees
/// some megabytes of small blocks in every frame, and a heap that gave them back each time would have their pages
/// faulted in anew in the next. Once is enough; later calls change nothing.
void KeepLargeBlocksApart();

/// Gives the free memory of every heap back to the system, its free ends and the whole pages inside it. For once a new
/// scene has settled: what the heaps hold after it is then what that scene uses, however the last one left them.
void GiveBackFreeMemory();

/// Gives the free end of the calling thread's heap back to the system, however short. For a thread that takes memory in
/// bursts and then waits, such as the network thread as it reads an answer: what it read is freed later, often by the
/// main thread, into its heap, whose free end stays shorter than `kKeptFreeEnd` and so is held, unused by any other
/// thread, for as long as the process lives. `GiveBackFreeMemory` returns only the main heap's free end.
void GiveBackThisThreadsFreeEnd();

inline constexpr size_t kReturnedBytes = size_t{1} << 20;
inline constexpr size_t kKeptFreeEnd = size_t{8} << 20;

} // namespace drevan

#include "engine/core/ref.h"

#include "engine/core/log.h"

#include <algorithm>

namespace drevan {

namespace {

// Slot 0 is never handed out, so 0 also ends the list of free slots. The table lasts as long as the process.
// It starts with room for a million, which no run of the game reaches: the memory is the system's to give page by
// page as slots are first handed out, where doubling a table of a quarter of a million zeroed 4 MB and copied 2 in the
// middle of a frame (2.5 ms). Only slots handed out are ever read, so new room is left as it comes.
constexpr uint32_t kFirstSlotCapacity = 1u << 20;
uint32_t slotCount = 1;
uint32_t slotCapacity = 0;
uint32_t firstFreeSlot = 0;
int lastInstanceId = 0;

} // namespace

Tracked::Tracked() {
    if (firstFreeSlot != 0) {
        _life._slot = std::exchange(firstFreeSlot, Life::slots[firstFreeSlot].nextFree);
    } else {
        if (slotCount >= slotCapacity) {
            const uint32_t capacity = std::max(slotCapacity * 2, kFirstSlotCapacity);
            auto* grown = new Life::Slot[capacity];
            std::copy_n(Life::slots, slotCapacity, grown);
            delete[] std::exchange(Life::slots, grown);
            slotCapacity = capacity;
        }
        _life._slot = slotCount++;
    }
    _life._id = ++lastInstanceId;
    Life::slots[_life._slot] = {this, _life._id, 0};
}

Tracked::~Tracked() {
    Expire();
}

void Tracked::Expire() {
    if (_life.alive()) {
        Life::slots[_life._slot] = {nullptr, 0, std::exchange(firstFreeSlot, _life._slot)};
    }
}

void ThrowEmptyRef(const std::type_info& pointerType, bool wasSet) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    throw Fault(fmt::format("use of {} Ref<{}>", wasSet ? "a destroyed" : "an empty", name));
}

} // namespace drevan

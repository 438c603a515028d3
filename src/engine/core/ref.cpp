#include "engine/core/ref.h"

#include "engine/core/log.h"

#include <algorithm>

namespace drevan {

namespace {

// Slot 0 is never handed out, so 0 also ends the list of free slots. The table lasts as long as the process.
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
            const uint32_t capacity = std::max(slotCapacity * 2, 4096u);
            auto* grown = new Life::Slot[capacity]();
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

#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace drevan {

/// Turns a drag of a list that went nowhere into a press of the item that it began on.
template <class Item>
class ShortDrag {
public:
    /// What an earlier tap released is forgotten, or a drag from a gap between the items would press it.
    void Begin(Vec2 pointer) {
        _start = pointer;
        _released = nullptr;
    }

    void Release(Ref<Item> item) { _released = item; }

    /// True when it pressed the item. `limit` is in screen pixels, the x and y distances added.
    bool End(Vec2 pointer, float limit) {
        const Vec2 travel = glm::abs(pointer - _start);
        if (!_released || travel.x + travel.y >= limit) {
            return false;
        }
        std::exchange(_released, nullptr)->OnEndPress();
        return true;
    }

private:
    Vec2 _start{0};
    Ref<Item> _released;
};

} // namespace drevan

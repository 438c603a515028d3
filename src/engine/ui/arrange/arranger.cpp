/*
 * Gathers objects whose layout has gone stale and arranges their trees, in the layout phase or at
 * once through `ArrangeNow`. An invalidation climbs to the outermost object whose arrangement
 * depends on the changed one, and that root is queued once. A flush then walks down from each
 * root, the whole tree for widths and again for heights, so heights can rely on settled widths.
 */
#include "engine/ui/arrange/arranger.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/arrange/flow.h"
#include "engine/ui/text.h"

#include <algorithm>
#include <deque>

namespace drevan {

SCHEMA(Arranger);

namespace {

template <class Visit>
void ForEachArranger(SceneObject& object, Visit visit) {
    // By index: placing a child can run code that adds a component.
    for (size_t i = 0; i < object.componentList().size(); ++i) {
        auto* arranger = dynamic_cast<Arranger*>(object.componentList()[i].get());
        if (arranger && arranger->enabled()) {
            visit(*arranger);
        }
    }
}

bool PlacesChildren(SceneObject& object) {
    bool places = false;
    ForEachArranger(object, [&](Arranger& arranger) { places |= arranger.placesChildren(); });
    return places && object.rect();
}

/// The outermost object whose arrangement depends on this one.
Ref<SceneObject> ArrangementRoot(Ref<SceneObject> object) {
    while (object->parent() && PlacesChildren(*object->parent()) && JoinsFlow(*object)) {
        object = object->parent();
    }
    return object;
}

// A child placed by its parent skips `SizeSelf`, which would otherwise overwrite the length the
// parent has just given it. The object's own size comes first because placing children depends on
// it.
void ArrangeTree(SceneObject& object, Axis axis, bool placedByParent) {
    if (!placedByParent) {
        ForEachArranger(object, [axis](Arranger& arranger) { arranger.SizeSelf(axis); });
    }
    if (!PlacesChildren(object)) {
        return;
    }
    ForEachArranger(object, [axis](Arranger& arranger) { arranger.PlaceChildren(axis); });
    for (const auto& child : object.children()) {
        if (child && JoinsFlow(*child)) {
            ArrangeTree(*child, axis, true);
        }
    }
}

class ArrangeQueue final : public Service {
public:
    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::Layout) {
            Flush();
        }
    }

    void Add(SceneObject& object) {
        const Ref<SceneObject> root = ArrangementRoot(object);
        // Resizing during a pass invalidates the very tree being arranged; without the `_current`
        // test it would queue itself again and again. A root with no arranger has nothing to run.
        if (root != _current && root->GetComponent<Arranger>() && std::ranges::find(_stale, root) == _stale.end()) {
            _stale.push_back(root);
        }
    }

    // With 3 roots queued the budget is 1024 turns; whatever is left then waits in the queue for
    // the next flush. A call made from inside a pass returns at once.
    void Flush() {
        if (_current) {
            return;
        }
        // Arranging one tree can resize another. The budget keeps two that fight from stopping the frame.
        for (size_t budget = 1000 + 8 * _stale.size(); !_stale.empty() && budget > 0; --budget) {
            const Ref<SceneObject> next = _stale.front();
            _stale.pop_front();
            if (next && next->activeInHierarchy()) {
                // The root is looked up again, since the object may have gained an arranging
                // parent after it was queued.
                _current = ArrangementRoot(next);
                Guarded("arranging", [this] {
                    ArrangeTree(*_current, kAxisX, false);
                    ArrangeTree(*_current, kAxisY, false);
                });
                _current = nullptr;
            }
        }
    }

private:
    std::deque<Ref<SceneObject>> _stale;
    Ref<SceneObject> _current;
};

} // namespace

void Arranger::Invalidate() {
    InvalidateArrangement(object());
}

void InvalidateArrangement(SceneObject& object) {
    // An inactive tree is arranged when it is enabled.
    if (object.activeInHierarchy()) {
        GetService<ArrangeQueue>().Add(object);
    }
}

void ArrangeNow() {
    GetService<ArrangeQueue>().Flush();
}

std::optional<float> MeasureContent(SceneObject& object, Axis axis) {
    std::optional<float> length;
    ForEachArranger(object, [&](Arranger& arranger) {
        // An arranger that places no children overrides one that does, whichever comes first: 300
        // from a row and 120 from the other give 120. Among those that place children, the first
        // length stands.
        if (const auto own = arranger.Measure(axis); own && !(length && arranger.placesChildren())) {
            length = own;
        }
    });
    const Ref<Graphic> graphic = length ? nullptr : object.GetComponent<Graphic>();
    if (graphic && graphic->enabled()) {
        const float preferred = axis == kAxisX ? graphic->PreferredWidth() : graphic->PreferredHeight();
        // An empty text is short; a plain box has no size of its own at all.
        if (preferred > 0 || graphic.As<Text>()) {
            length = preferred;
        }
    }
    return length;
}

} // namespace drevan

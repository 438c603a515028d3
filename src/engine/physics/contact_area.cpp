/*
 * Finds, in each fixed step, the pairs of running areas whose boxes overlap, and tells the
 * listeners beside both areas. `_touching` carries the pairs over from step to step, so that an
 * exit can be told for a pair that is no longer found. Disabling an area ends its pairs at once
 * through the same `End` that the step uses.
 */
#include "engine/physics/contact_area.h"

#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/scene/ui_rect.h"

#include <algorithm>

namespace drevan {

SCHEMA(ContactArea, FIELDS(coverage, moving));

namespace {

using Pair = std::pair<Ref<ContactArea>, Ref<ContactArea>>;

void Tell(const Pair& pair, void (ContactListener::*news)(ContactArea&)) {
    for (const auto& [area, other] : {pair, Pair(pair.second, pair.first)}) {
        if (!area) {
            continue;
        }
        for (const auto& listener : area->object().GetComponents<ContactListener>()) {
            if (listener && other) {
                Guarded("a contact", [&] { (listener.get()->*news)(*other); });
            }
        }
    }
}

class Contacts final : public Service {
public:
    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::FixedStep) {
            return;
        }
        const std::vector<Pair> now = Overlapping();
        // Pairs that have parted go first, so a listener hears its exits before this step's stays.
        End([&](const Pair& pair) { return std::ranges::count(now, pair) == 0; });
        for (const Pair& pair : now) {
            // A listener may have hidden either of them since.
            if (pair.first && pair.second && pair.first->activeAndEnabled() && pair.second->activeAndEnabled()) {
                // Remembered before the listeners are told: one that disables an area here makes
                // `End` look for the pair, which must already be in the list for the exit to go
                // out.
                if (std::ranges::count(_touching, pair) == 0) {
                    _touching.push_back(pair);
                }
                Tell(pair, &ContactListener::OnContactStay);
            }
        }
    }

    void End(FunctionRef<bool(const Pair&)> isOver) {
        const auto over = std::ranges::stable_partition(_touching, [&](const Pair& pair) { return !isOver(pair); });
        // Taken out of `_touching` before anyone is told, since a listener may disable an area and
        // so enter `End` again during the loop below.
        const std::vector<Pair> ended(over.begin(), over.end());
        _touching.erase(over.begin(), over.end());
        for (const Pair& pair : ended) {
            Tell(pair, &ContactListener::OnContactExit);
        }
    }

private:
    static std::vector<Pair> Overlapping() {
        const auto areas = RosterEntry<ContactArea>::Running();
        std::vector<Pair> pairs;
        for (auto a = areas.begin(); a != areas.end(); ++a) {
            for (auto b = a + 1; b != areas.end(); ++b) {
                if (((*a)->moving || (*b)->moving) && (*a)->box().Overlaps((*b)->box())) {
                    pairs.emplace_back(*a, *b);
                }
            }
        }
        return pairs;
    }

    std::vector<Pair> _touching;
};

} // namespace

Rect ContactArea::box() const {
    const auto rect = object().rect();
    if (!rect) {
        return {};
    }
    Vec2 low(INFINITY);
    Vec2 high(-INFINITY);
    for (const Vec3& corner : rect->WorldCorners()) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    // A box 100 wide with a coverage of 0.8 loses 100 * 0.2 * 0.5 = 10 on either side and keeps
    // its middle 80.
    const Vec2 margin = (high - low) * (Vec2(1) - coverage) * 0.5f;
    return Rect::FromCorners(low + margin, high - margin);
}

void ContactArea::OnEnable() {
    GetService<Contacts>();
}

void ContactArea::OnDisable() {
    GetService<Contacts>().End([this](const Pair& pair) { return pair.first == this || pair.second == this; });
}

} // namespace drevan

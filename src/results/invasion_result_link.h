#pragma once

#include <cstdint>

#include "engine/core/registered_link.h"
#include "units/enums/invasion_side.h"

namespace drevan {

class SceneObject;

/// What a result asks of the invasion, in whose wards the event battles are fought: whether it is held or still in
/// preparation, the player's side, and the two sides' gauge that the result's first page counts the points on. The
/// invasion registers it (`InvasionResultLink::Maker`) from its own source file; a run without one knows no invasion,
/// and its results show none of its points.
class InvasionResultLink {
public:
    using Maker = RegisteredLink<InvasionResultLink>::Maker;
    /// Null when none was registered.
    static InvasionResultLink* Get() { return RegisteredLink<InvasionResultLink>::Get(); }

    /// Whether the invasion has been fetched and is held, its battles paying points to the sides.
    static bool IsHeld() {
        const InvasionResultLink* link = Get();
        return link && link->IsKnown() && !link->IsPreparation();
    }
    /// Whether the invasion has been fetched and is still in preparation.
    static bool IsPreparing() {
        const InvasionResultLink* link = Get();
        return link && link->IsKnown() && link->IsPreparation();
    }

    virtual ~InvasionResultLink() = default;

    /// Whether the invasion has been fetched.
    virtual bool IsKnown() const = 0;
    virtual bool IsPreparation() const = 0;
    /// The side that the player fights for.
    virtual InvasionSide Affiliation() const = 0;

    /// Gives the sides' gauge on `gauge` their symbols, and hides it until its points are shown.
    virtual void PrepareGauge(SceneObject& gauge) const = 0;
    /// Shows both sides' points on the gauge, each counting up by what it has just added.
    virtual void ShowGaugePoints(SceneObject& gauge, uint64_t drevan, uint64_t drevanAdded, uint64_t human,
                                 uint64_t humanAdded) const = 0;
};

} // namespace drevan

#pragma once

#include "engine/physics/physics_body.h"

#include <optional>

namespace drevan {

/// Lets the body beside it, which is added if need be, only turn about one axis of another body or of the world.
/// Its fields are read when it first takes part in a step. Angles are in degrees from the pose at that moment.
class Hinge : public Component {
public:
    struct Spring {
        /// Torque for each radian off `rest`, and against each radian a second.
        float stiffness = 0;
        float damping = 0;
        float rest = 0;
    };

    struct Motor {
        float speed = 0;
        float torque = 0;
        /// Never brakes.
        bool coasts = false;
    };

    struct Stops {
        float low = 0;
        float high = 0;
        /// The share of its speed that it keeps in bouncing off, when it came faster than `slowestBounce`.
        float bounce = 0;
        float slowestBounce = 0;
    };

    /// None: the world.
    Ref<PhysicsBody> holder;
    /// In this object's space.
    Vec3 pivot{0};
    Vec3 axis{1, 0, 0};
    /// In the holder's space; by default, wherever the pivot is at the start.
    std::optional<Vec3> holderPivot;
    std::optional<Spring> spring;
    std::optional<Motor> motor;
    std::optional<Stops> stops;

private:
    COMPONENT(Hinge, Component);
    void OnCreate() override { object().GetOrAddComponent<PhysicsBody>(); }

    RosterEntry<Hinge> _entry{*this};
};

} // namespace drevan

#pragma once

#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace drevan {

/// A mass that moves its object in the fixed steps. It has no shape and collides with nothing; it turns as a ball
/// of radius 0.1 would. Moving the object by other means moves the body, which keeps its speed. See docs/physics.md.
class PhysicsBody : public Component {
public:
    /// What shows in a frame that falls between two steps: the last, a blend of the last two, or a guess at the next.
    NESTED_ENUM(Smoothing, None, Behind, Ahead);

    // Read when the body first takes part in a step.
    float mass = 1;
    /// Only goes where its object is put, and pulls what hangs on it.
    bool driven = false;

    /// The share of its speed, and of its spin, that it loses in a second.
    float drag = 0;
    float spinDrag = 0.05f;
    bool falls = true;
    Smoothing smoothing = Smoothing::None;
    /// 0 on the world axes along which it may not move, or about which it may not turn.
    Vec3 moveAxes{1};
    Vec3 turnAxes{1};

    /// Adds a force, in newtons, for the next step.
    void Push(Vec3 force) { _force += force; }

private:
    COMPONENT(PhysicsBody, Component);
    friend class PhysicsWorld;
    void OnEnable() override;

    Vec3 _force{0};
    RosterEntry<PhysicsBody> _entry{*this};
};

} // namespace drevan

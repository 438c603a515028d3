#pragma once

#include "engine/scene/component.h"

namespace drevan {

class PhysicsBody;

/// Pushes every body that was under it when it began.
class WeaponPhysicsWind : public Component {
public:
    /// In its object's axes and scale.
    Vec3 windForce{0};

    /// Takes the hinges, the bodies and itself off, at the end of the frame and for good.
    void Destroy();

private:
    COMPONENT(WeaponPhysicsWind, Component);
    void OnBegin() override;
    void OnFrame() override;

    std::vector<Ref<PhysicsBody>> _rigidbodies;
};

/// Keeps its object at another's position, before each physics step and after the animation.
class AttachTransform : public Component {
public:
    Ref<SceneObject> attachTransform;

private:
    COMPONENT(AttachTransform, Component);
    void OnFixedStep() override { Follow(); }
    void OnLateFrame() override { Follow(); }
    void Follow();
};

/// Keeps its object from sinking below a world height, at the same two moments.
class FloorLimit : public Component {
public:
    float floor = 0;

    void UpdateFloorLimit();

private:
    COMPONENT(FloorLimit, Component);
    void OnFixedStep() override { UpdateFloorLimit(); }
    void OnLateFrame() override { UpdateFloorLimit(); }
};

} // namespace drevan

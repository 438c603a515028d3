#pragma once

#include "battle/presentation/models/late_order.h"
#include "battle/presentation/springs/simple_spring_bone.h"
#include "battle/presentation/springs/simple_spring_data.h"
#include "engine/scene/component.h"

namespace drevan::SimplePhysics {

/// Gusts that replace the constant force on every bone.
struct SimpleSpringWind {
    Vec3 Direction{0, -0.1f, 0};
    bool IsActive = true;

    Vec3 ForceAt(float seconds) const;
};

/// Swings the hair, coats and other soft parts of the model under it, once a frame, after the animation.
class SimpleSpringManager : public Component {
public:
    std::vector<SimpleSpringBone> SpringBones;
    std::optional<SimpleSpringWind> wind;
    eSpringType springType = eSpringType::Always;
    /// For tools: on, `editorDynamicRatio` decides, whatever the type.
    bool enableDynamicRatio = false;
    float editorDynamicRatio = 0;
    /// How much of the swing a `Control` model is to show.
    float dynamicRatio = 0;
    /// How much shows now.
    float currentDynamicRatio = 0;

    /// Skips the entries whose bone is missing. Throws when two objects of the model share a name.
    void Initialize(const SimpleSpringData& data);
    /// With no blend.
    void SetDynamicRatioDirect(float ratio) { dynamicRatio = currentDynamicRatio = ratio; }
    /// One step, now.
    void ForceUpdate();

private:
    COMPONENT(SimpleSpringManager, Component);
    void OnBegin() override { StartBones(); }
    void OnFrame() override;
    void OnLateFrame() override { ForceUpdate(); }
    int hookOrder() const override { return LateOrder::kSprings; }
    void StartBones();

    std::vector<std::shared_ptr<SimpleSpringCollider>> _colliders;
};

} // namespace drevan::SimplePhysics

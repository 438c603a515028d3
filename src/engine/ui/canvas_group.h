#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// Fades, disables or makes click-through its object and everything below it.
class CanvasGroup final : public Component {
public:
    /// False: controls do nothing, but keep their look and still stop pointers.
    bool interactable = true;
    /// False: pointers pass through.
    bool blocksInput = true;
    /// The groups above it have no say.
    bool ignoreParents = false;

    float alpha() const { return _alpha; }
    /// Kept within 0..1.
    void SetAlpha(float alpha);

    void OnDataChanged() override { SetAlpha(_alpha); }

private:
    COMPONENT(CanvasGroup, Component);

    float _alpha = 1;
};

/// What the groups on and above an object come to.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksInput = true;

    /// The state of `object`, when this is that of its parent.
    GroupState Within(const SceneObject& object) const;
    /// The same for an object whose enabled group, if any, is already known.
    GroupState Within(const CanvasGroup* group) const;
};

GroupState EffectiveGroup(const SceneObject& object);

} // namespace drevan

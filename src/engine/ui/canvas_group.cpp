/*
 * Works out the combined effect of nested groups by passing a GroupState from the topmost object
 * down to the one asked about.
 */
#include "engine/ui/canvas_group.h"

#include "engine/ui/enabled_component.h"

namespace drevan {

SCHEMA(CanvasGroup, FIELDS(_alpha, interactable, blocksInput, ignoreParents));

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = Clamp01(alpha);
}

GroupState GroupState::Within(const SceneObject& object) const {
    return Within(EnabledComponent<CanvasGroup>(object));
}

GroupState GroupState::Within(const CanvasGroup* group) const {
    if (!group) {
        return *this;
    }
    // Ignoring the parents restarts from the defaults: an alpha of 0.5 below another 0.5 gives
    // 0.25, or 0.5 when ignoring.
    const GroupState above = group->ignoreParents ? GroupState{} : *this;
    return {above.alpha * group->alpha(), above.interactable && group->interactable,
            above.blocksInput && group->blocksInput};
}

GroupState EffectiveGroup(const SceneObject& object) {
    const Ref<SceneObject> parent = object.parent();
    return (parent ? EffectiveGroup(*parent) : GroupState{}).Within(object);
}

} // namespace drevan

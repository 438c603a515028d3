/*
 * Small helpers over SceneObject for resetting, naming, copying and sorting; they keep no state.
 */
#include "engine/scene/objects.h"

#include <algorithm>

namespace drevan {

void CustomFormat::Identity(SceneObject& object) {
    object.SetLocalPosition(Vec3(0));
    object.SetLocalRotation(kNoRotation);
    object.SetLocalScale(Vec3(1));
}

void CustomFormat::Identity(SceneObject& object, Ref<SceneObject> parent) {
    // The world placement kept here is overwritten at once: the object ends at the parent's
    // origin, unturned and at unit scale.
    object.SetParent(parent, Keep::World);
    Identity(object);
}

std::string SceneObjectExtensions::GetFullName(const SceneObject& object) {
    // Recurses up to the root, so C under B under A gives "A/B/C".
    const Ref<SceneObject> parent = object.parent();
    return parent ? GetFullName(*parent) + "/" + object.name() : object.name();
}

Ref<SceneObject> SceneObjectExtensions::Copy(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition,
                                             Vec3 localScale) {
    const Ref<SceneObject> copy = Instantiate(original, parent);
    // Set in world space once the copy has its parent, so a turned parent does not turn it
    // further.
    copy->SetRotation(original->rotation());
    copy->SetLocalPosition(localPosition);
    copy->SetLocalScale(localScale);
    return copy;
}

std::vector<Ref<SceneObject>>
SceneNodeExtension::GetSortedNodeChildren(const SceneObject& node,
                                          FunctionRef<bool(SceneObject&, SceneObject&)> comesBefore) {
    auto children = node.children();
    // Sorts the returned list, not the node's own order; children that compare equal keep their
    // hierarchy order.
    std::ranges::stable_sort(children, [&](const auto& a, const auto& b) { return comesBefore(*a, *b); });
    return children;
}

} // namespace drevan

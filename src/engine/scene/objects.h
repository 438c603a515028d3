#pragma once

#include "engine/scene/component.h"

namespace drevan {

namespace CustomFormat {

/// Shows or hides an object, or the one that carries a component, when it exists.
template <class T>
void SafeActive(const Ref<T>& target, bool isActive) {
    if (!target) {
        return;
    }
    if constexpr (std::is_same_v<T, SceneObject>) {
        target->SetActive(isActive);
    } else {
        target->object().SetActive(isActive);
    }
}

template <class List>
bool IsValidIndex(const List& list, int64_t index) {
    return index >= 0 && index < std::ssize(list);
}

/// Resets the local position, rotation and scale.
void Identity(SceneObject& object);
void Identity(SceneObject& object, Ref<SceneObject> parent);

} // namespace CustomFormat

using CustomFormat::IsValidIndex;
using CustomFormat::SafeActive;

namespace SceneObjectExtensions {

/// A copy under `parent` that is turned in the world as the original is.
Ref<SceneObject> Copy(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition, Vec3 localScale);

/// The names from the root down to the object, joined by "/".
std::string GetFullName(const SceneObject& object);

/// The first `T` in such a copy.
template <class T>
Ref<T> CopyAndGetPart(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition = Vec3(0),
                      Vec3 localScale = Vec3(1)) {
    return Copy(original, parent, localPosition, localScale)->GetComponentInTree<T>();
}

} // namespace SceneObjectExtensions

namespace SceneNodeExtension {

std::vector<Ref<SceneObject>> GetSortedNodeChildren(const SceneObject& node,
                                                    FunctionRef<bool(SceneObject&, SceneObject&)> comesBefore);

} // namespace SceneNodeExtension

namespace FindInterface {

/// Calls `action` with every `T` on the node's ancestors, nearest first.
template <class T, class Action>
void DoParentHandler(const SceneObject& node, Action action) {
    for (auto ancestor = node.parent(); ancestor; ancestor = ancestor ? ancestor->parent() : nullptr) {
        for (const Ref<T>& handler : ancestor->GetComponents<T>()) {
            if (handler) {
                action(*handler);
            }
        }
    }
}

} // namespace FindInterface

} // namespace drevan

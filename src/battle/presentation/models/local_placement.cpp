/*
 * Reads and writes an object's position, rotation and scale relative to its parent, for one object
 * or a whole tree. Save replaces the earlier pose; Restore keeps it and can be repeated.
 */
#include "battle/presentation/models/local_placement.h"

namespace drevan {

SCHEMA(LocalPlacement, FIELDS(position, rotation, scale));

LocalPlacement LocalPlacement::Of(const SceneObject& object) {
    return {object.localPosition(), object.localRotation(), object.localScale()};
}

void LocalPlacement::Set(SceneObject& object) const {
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void SavedPose::Save(SceneObject& root, Include include) {
    _placements.clear();
    root.ForEachInTree(include,
                       [this](SceneObject& object) { _placements.emplace_back(object, LocalPlacement::Of(object)); });
}

// Objects that joined the tree after Save are left as they are.
void SavedPose::Restore() const {
    for (const auto& [object, placement] : _placements) {
        if (object) {
            placement.Set(*object);
        }
    }
}

} // namespace drevan

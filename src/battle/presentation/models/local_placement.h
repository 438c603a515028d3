#pragma once

#include "engine/core/schema.h"
#include "engine/scene/scene_object.h"

namespace drevan {

/// Where an object stands in its parent.
struct LocalPlacement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};

    static LocalPlacement Of(const SceneObject& object);
    void Set(SceneObject& object) const;

    RECORD(LocalPlacement);
};

/// The placements of a whole tree, to be put back later.
class SavedPose {
public:
    void Save(SceneObject& root, Include include);
    /// Skips the objects that have gone meanwhile.
    void Restore() const;

private:
    std::vector<std::pair<Ref<SceneObject>, LocalPlacement>> _placements;
};

} // namespace drevan

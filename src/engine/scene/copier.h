#pragma once

#include "engine/scene/world.h"

#include <unordered_map>

namespace drevan {

/// Copies object trees in steps, so that references between the trees of one scene are remapped too and no hook
/// sees a half-made copy.
class World::Copier {
public:
    /// Makes the bare objects and components, under `parent` or as a root of `scene`.
    SceneObject& CopyTree(SceneObject& original, Scene& scene, SceneObject* parent);
    /// Fills in the fields of everything copied.
    void CopyFields();
    /// Lets the copies come to life.
    void Activate();

    /// The copy of something inside the copied trees; anything else stays itself.
    Tracked* Remap(Tracked* original) const;

private:
    std::unique_ptr<SceneObject> CopyObject(SceneObject& original, Scene& scene, SceneObject* parent);

    std::unordered_map<Tracked*, Tracked*> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    std::vector<SceneObject*> _roots;
};

} // namespace drevan

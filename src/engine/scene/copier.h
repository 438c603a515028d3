#pragma once

#include "engine/scene/world.h"

#include <vector>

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
    /// Each original with its copy, in one table probed in place: a scene's tree has tens of thousands of objects
    /// and components, and an allocation for each entry would cost more than the copying.
    class Book {
    public:
        /// Makes room for that many more without growing.
        void Reserve(size_t more);
        /// Once for each original.
        void Add(Tracked* original, Tracked* copy);
        /// Null for an original that was not copied.
        Tracked* Find(Tracked* original) const;

    private:
        struct Entry {
            Tracked* original = nullptr;
            Tracked* copy = nullptr;
        };

        size_t Home(const Tracked* original) const;
        void Place(Entry entry);

        std::vector<Entry> _entries;
        size_t _count = 0;
        int _shift = 0;
    };

    std::unique_ptr<SceneObject> CopyObject(SceneObject& original, Scene& scene, SceneObject* parent);

    Book _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    std::vector<SceneObject*> _roots;
};

} // namespace drevan

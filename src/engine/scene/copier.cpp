/*
 * Copies object trees in passes that share one set of tables. `CopyTree` builds bare objects and
 * components and enters each in `_copies`; `CopyFields` then fills in the values, looking up
 * references in that book; `Activate` comes last and runs the create and enable hooks. Trees that
 * refer to one another must all go through `CopyTree` before `CopyFields`, or references between
 * them stay on the originals. `World::Instantiate` takes one tree through these passes.
 */
#include "engine/scene/copier.h"

#include "engine/core/log.h"
#include "engine/scene/ui_rect.h"

#include <bit>

namespace drevan {

size_t World::Copier::Book::Home(const Tracked* original) const {
    // Fibonacci hashing: the top bits of the product spread addresses that differ only in their low bits.
    return size_t((reinterpret_cast<uintptr_t>(original) * 0x9E3779B97F4A7C15ull) >> _shift);
}

// Linear probing from the home slot, wrapping at the end by the mask, which works because the size
// is a power of two. `_count` is left alone, since `Reserve` also uses this to move old entries.
void World::Copier::Book::Place(Entry entry) {
    const size_t mask = _entries.size() - 1;
    size_t slot = Home(entry.original);
    while (_entries[slot].original && _entries[slot].original != entry.original) {
        slot = (slot + 1) & mask;
    }
    _entries[slot] = entry;
}

void World::Copier::Book::Reserve(size_t more) {
    // At most half full, so that a probe ends within a few steps.
    size_t size = 16;
    // For 20 entries the size doubles from 16 to 32 to 64, the first that is at least 40; the
    // shift becomes 64 - 6 = 58, leaving the six top bits as a slot from 0 to 63.
    while (size < 2 * (_count + more)) {
        size *= 2;
    }
    if (size <= _entries.size()) {
        return;
    }
    const std::vector<Entry> old = std::exchange(_entries, std::vector<Entry>(size));
    _shift = 64 - std::countr_zero(size);
    for (const Entry& entry : old) {
        if (entry.original) {
            Place(entry);
        }
    }
}

void World::Copier::Book::Add(Tracked* original, Tracked* copy) {
    // Also makes the first table: with no entries yet, 2 > 0 holds.
    if (2 * (_count + 1) > _entries.size()) {
        Reserve(1);
    }
    Place({original, copy});
    ++_count;
}

Tracked* World::Copier::Book::Find(Tracked* original) const {
    if (_entries.empty()) {
        return nullptr;
    }
    const size_t mask = _entries.size() - 1;
    // Ends at the original or at an empty slot, whose copy is null. The table must keep an empty
    // slot, or a search for an unknown original would never end.
    for (size_t slot = Home(original);; slot = (slot + 1) & mask) {
        if (!_entries[slot].original || _entries[slot].original == original) {
            return _entries[slot].copy;
        }
    }
}

SceneObject& World::Copier::CopyTree(SceneObject& original, Scene& scene, SceneObject* parent) {
    // A scene's tree holds thousands: books grown as they fill would move every entry several times.
    size_t objects = 0;
    size_t components = 0;
    original.ForEachInTree(Include::Inactive, [&](SceneObject& object) {
        ++objects;
        components += object._components.size();
    });
    _copies.Reserve(objects + components);
    _components.reserve(_components.size() + components);
    // Joined to the parent only when whole: the parent may lie inside the original.
    std::unique_ptr<SceneObject> copy = CopyObject(original, scene, parent);
    SceneObject& root = *_roots.emplace_back(copy.get());
    root.siblings().push_back(std::move(copy));
    root.MarkAboveChanged();
    return root;
}

std::unique_ptr<SceneObject> World::Copier::CopyObject(SceneObject& original, Scene& scene, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name, scene, parent));
    copy->_layer = original._layer;
    copy->_active = original._active;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    _copies.Add(&original, copy.get());

    copy->_components.reserve(original._components.size());
    copy->_children.reserve(original._children.size());
    for (const auto& held : original._components) {
        Component& source = *held;
        const Schema::Outline& outline = source.schema().outline();
        // A class without its own COMPONENT inherits `schema()` from its base, whose
        // `newComponent` would make an object of the base class. The type comparison catches that;
        // `newComponent` is unset for a class that cannot be default constructed.
        if (*outline.type != typeid(source) || !outline.newComponent) {
            throw Fault(fmt::format("{} needs COMPONENT and SCHEMA to be copied", TypeName(typeid(source))));
        }
        Component* component = outline.newComponent();
        component->_enabled = source._enabled;
        copy->Attach(component);
        _copies.Add(&source, component);
        _components.emplace_back(&source, component);
    }
    for (const auto& child : original._children) {
        copy->_children.push_back(CopyObject(*child, scene, copy.get()));
    }
    return copy;
}

// Lets `CopyFields` treat references alike: one to a copied child becomes the child's copy, one to
// an object outside the trees is kept.
Tracked* World::Copier::Remap(Tracked* original) const {
    Tracked* const copy = _copies.Find(original);
    return copy ? copy : original;
}

void World::Copier::CopyFields() {
    const auto remap = [this](Tracked* original) { return Remap(original); };
    for (const auto& [source, copy] : _components) {
        const void* from = source->schemaData();
        void* to = copy->schemaData();
        for (const Field& field : source->schema().fields()) {
            CopyValue(*field.type, field.In(to), field.In(from), remap);
        }
    }
    // Every rectangle first, so that the other components find their sizes.
    for (const bool rectangles : {true, false}) {
        // Each component matches in just one of the two passes, so it is told once.
        for (const auto& [source, copy] : _components) {
            if (rectangles == (copy == copy->_object->_rect)) {
                copy->RunHook(&Component::OnDataChanged);
            }
        }
    }
}

void World::Copier::Activate() {
    // Gathered over all roots before a hook runs. A hook may destroy a component later in the
    // list, so each Ref is tested when its turn comes.
    std::vector<Ref<Component>> affected;
    for (SceneObject* root : _roots) {
        root->RefreshFlags(affected);
    }
    ++World::Get().structureVersion;
    for (const Ref<Component>& component : affected) {
        if (component) {
            component->RefreshState();
        }
    }
}

// Accepts an object or a component; for a component the whole object that carries it is copied,
// and the result is the matching component in the copy.
Ref<Tracked> World::Instantiate(Tracked& original, SceneObject* parent, Keep keep) {
    auto* component = dynamic_cast<Component*>(&original);
    SceneObject& source = component ? component->object() : dynamic_cast<SceneObject&>(original);

    Copier copier;
    SceneObject& copy = copier.CopyTree(source, parent ? parent->scene() : Get().activeScene(), parent);
    copy._name += "(Clone)";
    copier.CopyFields();
    // Placed before `Activate`, so that `OnCreate` and `OnEnable` already find the final
    // placement.
    if (keep == Keep::World) {
        copy.TakeWorldPlacement(source.position(), source.rotation(), source.worldScale(),
                                source._rect ? source._rect->size() : Vec2());
    }
    const Ref<Tracked> result = copier.Remap(&original);
    copier.Activate();
    if (parent) {
        parent->Notify(&Component::OnChildrenChanged);
    }
    return result;
}

Ref<Tracked> InstantiateTracked(Tracked& original, Ref<SceneObject> parent, Keep keep) {
    return World::Instantiate(original, parent.get(), keep);
}

} // namespace drevan

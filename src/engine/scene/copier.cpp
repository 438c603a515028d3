#include "engine/scene/copier.h"

#include "engine/core/log.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

SceneObject& World::Copier::CopyTree(SceneObject& original, Scene& scene, SceneObject* parent) {
    // A scene's tree holds thousands: books grown as they fill would move every entry several times.
    size_t objects = 0;
    size_t components = 0;
    original.ForEachInTree(Include::Inactive, [&](SceneObject& object) {
        ++objects;
        components += object._components.size();
    });
    _copies.reserve(_copies.size() + objects + components);
    _components.reserve(_components.size() + components);
    // Joined to the parent only when whole: the parent may lie inside the original.
    std::unique_ptr<SceneObject> copy = CopyObject(original, scene, parent);
    SceneObject& root = *_roots.emplace_back(copy.get());
    root.siblings().push_back(std::move(copy));
    return root;
}

std::unique_ptr<SceneObject> World::Copier::CopyObject(SceneObject& original, Scene& scene, SceneObject* parent) {
    std::unique_ptr<SceneObject> copy(new SceneObject(original._name, scene, parent));
    copy->_layer = original._layer;
    copy->_active = original._active;
    copy->_localPosition = original._localPosition;
    copy->_localRotation = original._localRotation;
    copy->_localScale = original._localScale;
    _copies[&original] = copy.get();

    copy->_components.reserve(original._components.size());
    copy->_children.reserve(original._children.size());
    for (const auto& held : original._components) {
        Component& source = *held;
        const Schema::Outline& outline = source.schema().outline();
        if (*outline.type != typeid(source) || !outline.newComponent) {
            throw Fault(fmt::format("{} needs COMPONENT and SCHEMA to be copied", TypeName(typeid(source))));
        }
        Component* component = outline.newComponent();
        component->_enabled = source._enabled;
        copy->Attach(component);
        _copies[&source] = component;
        _components.emplace_back(&source, component);
    }
    for (const auto& child : original._children) {
        copy->_children.push_back(CopyObject(*child, scene, copy.get()));
    }
    return copy;
}

Tracked* World::Copier::Remap(Tracked* original) const {
    const auto found = _copies.find(original);
    return found == _copies.end() ? original : found->second;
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
        for (const auto& [source, copy] : _components) {
            if (rectangles == (copy == copy->_object->_rect)) {
                copy->RunHook(&Component::OnDataChanged);
            }
        }
    }
}

void World::Copier::Activate() {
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

Ref<Tracked> World::Instantiate(Tracked& original, SceneObject* parent, Keep keep) {
    auto* component = dynamic_cast<Component*>(&original);
    SceneObject& source = component ? component->object() : dynamic_cast<SceneObject&>(original);

    Copier copier;
    SceneObject& copy = copier.CopyTree(source, parent ? parent->scene() : Get().activeScene(), parent);
    copy._name += "(Clone)";
    copier.CopyFields();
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

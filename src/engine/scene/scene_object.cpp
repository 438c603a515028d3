/*
 * Keeps the tree of scene objects: who owns whom, in what order, and what counts as active. Each
 * object is owned by one list, its parent's children or, for a root, its scene's roots. Moving or
 * showing an object first puts the links right and marks the objects above as changed, then works
 * out the flags downwards, and runs component hooks last, so that a hook meets a finished tree.
 * Hooks may add or destroy things, which is why loops around them hold references or go by index.
 */
#include "engine/scene/scene_object.h"

#include "engine/core/log.h"
#include "engine/scene/kind_walk.h"
#include "engine/scene/ui_rect.h"
#include "engine/scene/world.h"

#include <algorithm>

namespace drevan {

// Puts the object in no list: the caller must hand it to `siblings()`, which owns it from then on.
// The other two stamps can be read from `_treeStamp` because it is declared, and so set, before
// them.
SceneObject::SceneObject(std::string name, Scene& scene, SceneObject* parent)
    : _name(std::move(name)),
      _scene(&scene),
      _parent(parent),
      _treeStamp(NewStamp()),
      _childrenStamp(_treeStamp),
      _componentsStamp(_treeStamp) {}

// Defined here because destroying the component list needs the whole `Component` type, which the
// header only declares.
SceneObject::~SceneObject() = default;

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    World& world = World::Get();
    auto* object = new SceneObject(std::move(name), parent ? parent->scene() : world.activeScene(), parent.get());
    object->siblings().emplace_back(object);
    object->MarkAboveChanged();
    // A new object starts with its hierarchy flag off; this turns it on if the parent's is on, and
    // leaves it off under a template. It has no components yet, so none is refreshed.
    object->RefreshState();
    if (parent) {
        object->_layer = parent->_layer;
        parent->Notify(&Component::OnChildrenChanged);
    }
    return object;
}

// Needs no `RefreshState`: the hierarchy flag starts out false, and `RefreshFlags` would give
// false for a template's root anyway. What is put below takes that over from its parent.
Ref<SceneObject> SceneObject::CreateTemplate(std::string name) {
    auto* object = new SceneObject(std::move(name), World::Get().templates(), nullptr);
    object->siblings().emplace_back(object);
    return object;
}

std::string SceneObject::path() const {
    return _parent ? _parent->path() + "/" + _name : _name;
}

bool SceneObject::isTemplate() const {
    return _scene->role() == Scene::Role::Templates;
}

void SceneObject::SetLayer(int layer) {
    layer = Clamp(layer, 0, 31);
    // A layer of 40 has become 31 by now. The version goes up only if the clamped value differs
    // from the old one, so caches outlive a repeated call.
    if (std::exchange(_layer, layer) != layer) {
        ++World::Get().structureVersion;
    }
}

void SceneObject::SetLayerOfTree(int layer) {
    ForEachInTree(Include::Inactive, [layer](SceneObject& object) { object.SetLayer(layer); });
}

void SceneObject::SetActive(bool active) {
    if (std::exchange(_active, active) != active) {
        MarkAboveChanged();
        RefreshState();
        if (_parent) {
            _parent->Notify(&Component::OnChildrenChanged);
        }
    }
}

void SceneObject::RefreshState() {
    // The whole tree has its flags before the first hook looks at any of it.
    std::vector<Ref<Component>> affected;
    RefreshFlags(affected);
    ++World::Get().structureVersion;
    // The list holds references because a hook of one component may destroy another; that one's
    // reference is then empty and is passed over.
    for (const Ref<Component>& component : affected) {
        if (component) {
            component->RefreshState();
        }
    }
}

// Derives both flags from the parent's, so a parent must be right before its children are entered.
// If neither flag changes here, nothing below can change either and the walk stops: switching off
// an object under an inactive parent gathers no component. A change of the doomed flag alone goes
// down the tree but gathers none.
void SceneObject::RefreshFlags(std::vector<Ref<Component>>& affected) {
    const bool active = _active && life().alive() && (_parent ? _parent->_activeInHierarchy : !isTemplate());
    const bool doomed = _doomed || (_parent && _parent->_doomedInHierarchy);
    if (active == _activeInHierarchy && doomed == _doomedInHierarchy) {
        return;
    }
    _doomedInHierarchy = doomed;
    if (std::exchange(_activeInHierarchy, active) != active) {
        for (const auto& component : _components) {
            affected.emplace_back(component.get());
        }
    }
    for (const auto& child : _children) {
        child->RefreshFlags(affected);
    }
}

void SceneObject::Notify(void (Component::*hook)()) {
    for (size_t i = 0; i < _components.size(); ++i) { // by index: a hook may change the list
        if (Component& component = *_components[i]; component._created && !component._dying) {
            component.RunHook(hook);
        }
    }
}

Ref<SceneObject> SceneObject::root() {
    return _parent ? _parent->root() : Ref(this);
}

// The answer hangs on `_parent` and `_scene`: it is the old list until those change and the new
// one after. `Detach` and `MoveTo` depend on that order.
SceneObject::Siblings& SceneObject::siblings() const {
    return _parent ? _parent->_children : _scene->_roots;
}

// Hands ownership to the caller, who must put the object into a list again; letting the result go
// destroys it with its tree.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    Siblings& list = siblings();
    const auto held = list.begin() + siblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*held);
    list.erase(held);
    // Has to come before `_parent` is cleared, since the marking climbs from there.
    MarkAboveChanged();
    _parent = nullptr;
    ++World::Get().structureVersion;
    return self;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    // Without this check the tree could close into a ring that owns itself and that no walk
    // upwards would leave. It covers the object itself as well as its descendants.
    if (parent && parent->IsWithin(*this)) {
        throw Fault(fmt::format("{} cannot be put under itself", path()));
    }
    if (parent.get() != _parent) {
        MoveTo(parent ? parent->scene() : *_scene, parent.get(), keep);
    }
}

void SceneObject::MoveTo(Scene& scene, SceneObject* parent, Keep keep) {
    if (_dying) {
        return;
    }
    // The world placement is read while the old parent is still linked; after `Detach` it could no
    // longer be worked out.
    const Ref<SceneObject> formerParent = _parent;
    const Vec3 formerPosition = position();
    const Quat formerRotation = rotation();
    const Vec3 formerScale = worldScale();

    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    std::vector<Ref<SceneObject>> tree;
    // Each object has its own scene pointer, so the whole tree is told, inactive objects included.
    // The gathered references serve the hooks further down, which may destroy some of these
    // objects.
    ForEachInTree(Include::Inactive, [&](SceneObject& object) {
        object._scene = &scene;
        tree.emplace_back(object);
    });
    // Parent and scene are set, so this is the new list. `Detach` marked the old ancestors; the
    // next line marks the new ones.
    siblings().push_back(std::move(self));
    MarkAboveChanged();
    InvalidatePlacement();

    if (keep == Keep::World) {
        TakeWorldPlacement(formerPosition, formerRotation, formerScale, _rect ? _rect->size() : Vec2());
    } else if (_rect) {
        _rect->Refresh();
    }

    RefreshState();
    for (const Ref<SceneObject>& object : tree) {
        if (object) {
            object->Notify(&Component::OnParentChanged);
        }
    }
    for (const Ref<SceneObject>& changed : {formerParent, Ref(parent)}) {
        if (changed) {
            changed->Notify(&Component::OnChildrenChanged);
        }
    }
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::child(int index) const {
    if (index < 0 || index >= childCount()) {
        throw Fault(fmt::format("{} has no child {}", path(), index));
    }
    return _children[index].get();
}

std::vector<Ref<SceneObject>> SceneObject::children() const {
    std::vector<Ref<SceneObject>> snapshot;
    snapshot.reserve(_children.size());
    for (const auto& child : _children) {
        snapshot.emplace_back(child.get());
    }
    return snapshot;
}

int SceneObject::siblingIndex() const {
    const Siblings& list = siblings();
    return int(std::ranges::find(list, this, &std::unique_ptr<SceneObject>::get) - list.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    Siblings& list = siblings();
    const int from = siblingIndex();
    const int to = Clamp(index, 0, int(list.size()) - 1);
    if (_dying || from == to) {
        return;
    }
    // The index counts in the list with the object taken out: moving A in A, B, C, D to 2 leaves
    // B, C, D and then gives B, C, A, D.
    std::unique_ptr<SceneObject> self = std::move(list[from]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
    MarkAboveChanged();
    ++World::Get().structureVersion;
    if (_parent) {
        _parent->Notify(&Component::OnChildrenChanged);
    }
}

// Siblings may share a name: for "arm/hand", if the first "arm" has no "hand", the loop goes on to
// the next "arm".
Ref<SceneObject> SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (const auto& child : _children) {
        if (child->_name == path.substr(0, slash)) {
            if (const auto found = slash == path.npos ? Ref(child.get()) : child->FindChild(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

Ref<SceneObject> SceneObject::FindInTree(std::string_view name, Include include) {
    if (_name == name) {
        return this;
    }
    for (const auto& child : _children) {
        // Goes by the child's own flag, so an inactive child hides all below it from an
        // active-only search.
        if (child->_active || include == Include::Inactive) {
            if (const auto found = child->FindInTree(name, include)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::ForEachInTree(Include include, FunctionRef<void(SceneObject&)> visit) {
    visit(*this);
    for (const auto& child : _children) {
        if (child->_active || include == Include::Inactive) {
            child->ForEachInTree(include, visit);
        }
    }
}

uint64_t SceneObject::structureVersion() {
    return World::Get().structureVersion;
}

// Only the owning pointers move to smaller lists; the objects and components keep their addresses.
void SceneObject::FitListsOfTree() {
    _children.shrink_to_fit();
    _components.shrink_to_fit();
    for (const auto& child : _children) {
        child->FitListsOfTree();
    }
}

Ref<Component> SceneObject::AddComponent(const Schema& schema) {
    if (!schema.outline().newComponent) {
        throw Fault(fmt::format("{} is not a component that can be made", schema.name()));
    }
    Component* component = schema.outline().newComponent();
    Adopt(component);
    return component;
}

// Takes ownership and sets the links, but marks nothing above and refreshes nothing, which `Adopt`
// adds. Only the first component that is exactly a `UiRect`, not a class derived from it, becomes
// the object's rectangle.
void SceneObject::Attach(Component* component) {
    _components.emplace_back(component);
    _componentsStamp = NewStamp();
    component->_object = this;
    component->_dying = _dying;
    if (typeid(*component) == typeid(UiRect) && !_rect) {
        _rect = static_cast<UiRect*>(component);
    }
}

void SceneObject::Adopt(Component* component) {
    Attach(component);
    MarkComponentsChanged();
    ++World::Get().structureVersion;
    // Comes before the component's own refresh, which may run hooks, so that they find the
    // rectangle up to date.
    if (component == _rect) {
        _rect->Refresh();
    }
    component->RefreshState();
}

Ref<UiRect> SceneObject::rect() const {
    return _rect;
}

// The upward scope leaves `include` out of account, so inactive ancestors are searched too. This
// walks the live lists, so `visit` must not add or remove components.
bool SceneObject::VisitComponents(Scope scope, Include include, FunctionRef<bool(Tracked*)> visit) {
    if (std::ranges::any_of(_components, [&](const auto& component) { return visit(component.get()); })) {
        return true;
    }
    if (scope == Scope::Above) {
        return _parent && _parent->VisitComponents(scope, include, visit);
    }
    return scope == Scope::Tree && std::ranges::any_of(_children, [&](const auto& child) {
               return (child->_active || include == Include::Inactive) && child->VisitComponents(scope, include, visit);
           });
}

// Takes in inactive objects as well, each one's components before those of its children. The lists
// are live, so the visitor must leave them as they are.
void ForEachComponentInTree(SceneObject& root, FunctionRef<void(Component&)> visit) {
    for (const auto& component : root.componentList()) {
        visit(*component);
    }
    for (const auto& child : root.childList()) {
        ForEachComponentInTree(*child, visit);
    }
}

bool SceneObject::SendToHandlers(std::string_view handler, std::string_view argument) {
    bool handled = false;
    // Walks a snapshot, since a handler may add or destroy components. The `|=` lets the remaining
    // components be called after one has answered.
    for (const Ref<Component>& component : GetComponents<Component>()) {
        handled |= component && component->CallHandler(handler, {.text = argument});
    }
    return handled;
}

} // namespace drevan

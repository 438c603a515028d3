#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace drevan {

class Component;
class Scene;
class Schema;
class UiRect;

/// What stays as it was when an object changes parent.
enum class Keep { Local, World };

/// Whether a search passes over inactive objects. The object that it starts from is always looked at.
enum class Include { ActiveOnly, Inactive };

/// A node of a scene: a name, a placement, children and components.
class SceneObject final : public Tracked {
public:
    /// An empty, active object under `parent`; with none, at the root of the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = nullptr);
    /// The root of a template: its tree is never active and gets no hooks, but can be copied with `Instantiate`.
    /// It lasts until it is destroyed or the engine ends.
    static Ref<SceneObject> CreateTemplate(std::string name);

    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by "/".
    std::string path() const;
    Scene& scene() const { return *_scene; }
    bool isTemplate() const;

    /// 0..31; cameras choose what they draw by it.
    int layer() const { return _layer; }
    void SetLayer(int layer);
    void SetLayerOfTree(int layer);

    /// The object's own flag.
    bool active() const { return _active; }
    /// Whether it and all its ancestors are active.
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);
    /// Whether it or an ancestor goes at the end of this frame.
    bool doomed() const { return _doomedInHierarchy; }

    // The tree. Sibling order is drawing order.

    Ref<SceneObject> parent() const { return _parent; }
    Ref<SceneObject> root();
    /// Becomes the last child; with no parent, a root of its present scene.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
    /// True for the object itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    int childCount() const { return int(_children.size()); }
    /// Throws when out of range.
    Ref<SceneObject> child(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<SceneObject>> children() const;
    /// The live list, for loops that change nothing.
    std::span<const std::unique_ptr<SceneObject>> childList() const { return _children; }
    int siblingIndex() const;
    /// The index is clamped.
    void SetSiblingIndex(int index);
    void MakeFirstSibling() { SetSiblingIndex(0); }
    void MakeLastSibling() { SetSiblingIndex(INT32_MAX); }
    /// By name, or by a path of names joined by "/"; inactive children count.
    Ref<SceneObject> FindChild(std::string_view path) const;
    /// The first of that name in hierarchy order, this object included.
    Ref<SceneObject> FindInTree(std::string_view name, Include include = Include::Inactive);
    /// Visits this object and its descendants in hierarchy order. The visitor must not change the tree.
    void ForEachInTree(Include include, FunctionRef<void(SceneObject&)> visit);
    /// Changes whenever any object or component is added, removed, reordered, shown or hidden: a key for caches.
    static uint64_t structureVersion();
    /// Gives the spare room of the lists of children and components back, through the whole tree: for a tree that is
    /// built once and kept as it is, such as a template.
    void FitListsOfTree();

    // Placement relative to the parent.

    Vec3 localPosition() const { return _localPosition; }
    Quat localRotation() const { return _localRotation; }
    Vec3 localEuler() const { return ToEuler(_localRotation); }
    Vec3 localScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    // Placement in the world. Where a scale is 0, going from world to local gives 0 on that axis.

    Vec3 position() const { return Vec3(worldMatrix()[3]); }
    Quat rotation() const;
    Vec3 euler() const { return ToEuler(rotation()); }
    /// The product of the scales from the root down.
    Vec3 worldScale() const;
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target, Vec3 up = kUp);
    void RotateAround(Vec3 center, Vec3 axis, float degrees);
    const Mat4& worldMatrix() const;
    /// The way back from `worldMatrix`, with 0 on the axes whose scale is 0.
    const Mat4& worldToLocalMatrix() const;
    Vec3 LocalToWorld(Vec3 point) const { return TransformPoint(worldMatrix(), point); }
    Vec3 WorldToLocal(Vec3 point) const { return TransformPoint(worldToLocalMatrix(), point); }
    /// Changes whenever `worldMatrix` does: a key for caches.
    uint32_t placementVersion() const;
    /// Changes whenever the object or one below it moves, a rectangle among them changes, a component among them
    /// calls `MarkChanged`, or one below it has its components or its children changed (one added, removed, reordered,
    /// shown, hidden, moved in or copied in): a key for caches of a whole subtree.
    uint64_t treeStamp() const { return _treeStamp; }
    /// The tree stamp of what lies below the object: it changes with the tree stamp of any descendant, but not when
    /// the object alone changes, so a cache of a subtree that is placed anew can tell that its inside stayed still.
    uint64_t childrenStamp() const { return _childrenStamp; }
    /// Changes the tree stamp of the object and of all above it.
    void MarkChanged();
    /// Changes whenever a component is added to the object, removed from it, enabled or disabled: a key for what a
    /// cache found among its components. Each object starts with one of its own, so that a cache keyed on an object's
    /// address can tell a new object made where an old one lay.
    uint64_t componentsStamp() const { return _componentsStamp; }
    /// Whether the object or an ancestor has moved since `ClearMoved`.
    bool moved() const;
    void ClearMoved();

    // Components. `T` may be a base class or an interface.

    /// On an active object, the creation and enable hooks run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        T* component = new T();
        const Ref<T> result = component;
        Adopt(component);
        return result;
    }
    Ref<Component> AddComponent(const Schema& schema);
    /// The live list, for loops that change nothing.
    std::span<const std::unique_ptr<Component>> componentList() const { return _components; }
    /// The rectangle of a UI object; empty for others.
    Ref<UiRect> rect() const;

    template <class T>
    Ref<T> GetComponent() {
        return First<T>(Scope::Self, Include::Inactive);
    }
    template <class T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }
    /// Searches this object and its descendants in hierarchy order.
    template <class T>
    Ref<T> GetComponentInTree(Include include = Include::ActiveOnly) {
        return First<T>(Scope::Tree, include);
    }
    /// Searches this object, then upwards, active or not.
    template <class T>
    Ref<T> GetComponentAbove() {
        return First<T>(Scope::Above, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() {
        return Collect<T>(Scope::Self, Include::Inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInTree(Include include = Include::ActiveOnly) {
        return Collect<T>(Scope::Tree, include);
    }

    /// Calls the handler of that name on each of this object's components that lists one. False when none does.
    bool SendToHandlers(std::string_view handler, std::string_view argument = {});

private:
    friend class Component;
    friend class Scene;
    friend class UiRect;
    friend class World;

    enum class Scope { Self, Tree, Above };
    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    SceneObject(std::string name, Scene& scene, SceneObject* parent);
    /// Tree, children and components stamps all come from one count, so that no two changes share one.
    static uint64_t NewStamp();

    template <class T>
    Ref<T> First(Scope scope, Include include) {
        Ref<T> found;
        VisitComponents(scope, include, [&found](Tracked* component) { return bool(found = Ref<T>::Cast(component)); });
        return found;
    }

    template <class T>
    std::vector<Ref<T>> Collect(Scope scope, Include include) {
        std::vector<Ref<T>> found;
        VisitComponents(scope, include, [&found](Tracked* component) {
            if (const auto match = Ref<T>::Cast(component)) {
                found.push_back(match);
            }
            return false;
        });
        return found;
    }

    /// Stops, and answers true, at the first component for which `visit` does.
    bool VisitComponents(Scope scope, Include include, FunctionRef<bool(Tracked*)> visit);
    void Adopt(Component* component);
    void Attach(Component* component);
    Siblings& siblings() const;
    std::unique_ptr<SceneObject> Detach();
    void MoveTo(Scene& scene, SceneObject* parent, Keep keep);
    void RefreshState();
    void RefreshFlags(std::vector<Ref<Component>>& affected);
    void Notify(void (Component::*hook)());
    void InvalidatePlacement();
    /// Gives all above the object that tree and children stamp, a new one by default; the object keeps its own.
    void MarkAboveChanged(uint64_t stamp = NewStamp());
    void MarkComponentsChanged();
    void TakeWorldPlacement(Vec3 position, Quat rotation, Vec3 scale, Vec2 rectSize);

    std::string _name;
    Scene* _scene;
    SceneObject* _parent;
    UiRect* _rect = nullptr;
    Siblings _children;
    std::vector<std::unique_ptr<Component>> _components;
    int _layer = 0;
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _doomed = false;
    bool _doomedInHierarchy = false;
    bool _dying = false;
    mutable bool _worldIsStale = true;

    Vec3 _localPosition{0};
    Quat _localRotation = kNoRotation;
    Vec3 _localScale{1};
    /// From the world into the object's space, made when first asked for after the world matrix; it holds while the
    /// placement's `version` is its own. Only objects that something is placed or hit under in world terms ask.
    struct LocalFromWorld {
        Mat4 matrix;
        uint32_t version = 0;
    };
    /// The placement in the world, made when first asked for and stale with `_worldIsStale`: most objects of a UI
    /// tree are placed by their rectangles alone and never ask, and a template never does.
    struct WorldPlacement {
        Mat4 matrix{1};
        Quat rotation = kNoRotation;
        Vec3 scale{1};
        /// Goes up whenever `matrix` is made again.
        uint32_t version = 0;
        uint32_t versionWhenCleared = 0;
        std::unique_ptr<LocalFromWorld> toLocal;
    };
    mutable std::unique_ptr<WorldPlacement> _world;
    uint64_t _treeStamp;
    uint64_t _childrenStamp;
    uint64_t _componentsStamp;
};

/// Destroys an object with its tree, or one component, at the end of the frame. Until then references to it hold,
/// but it gets no per-frame hook and its routines do not resume. An empty reference is ignored.
void Destroy(Ref<Tracked> target);
/// The same after that many scaled seconds.
void DestroyAfter(Ref<Tracked> target, float seconds);
/// Runs the disable and destroy hooks and empties every reference before it returns. It is safe from within the
/// target's own code: the memory stays until the end of the frame.
void DestroyNow(Ref<Tracked> target);

Ref<Tracked> InstantiateTracked(Tracked& original, Ref<SceneObject> parent, Keep keep);

/// Copies an object with its tree (or a component's object, returning the component's copy) under `parent`, or to
/// the root of the active scene. The copy has the schema fields of the original, with references into the original
/// turned into references into the copy, and is named original + "(Clone)". If it is active, its hooks have run.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, Ref<SceneObject> parent = nullptr, Keep keep = Keep::Local) {
    return InstantiateTracked(*original, parent, keep).template As<T>();
}

} // namespace drevan

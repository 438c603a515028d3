#pragma once

#include "engine/core/operation.h"
#include "engine/scene/scene_object.h"

namespace drevan {

/// A named set of object trees that are loaded and unloaded together.
class Scene final : public Tracked {
public:
    enum class Role { Loaded, Surviving, Templates };

    Scene(std::string name, Role role) : _name(std::move(name)), _role(role) {}

    const std::string& name() const { return _name; }
    Role role() const { return _role; }
    std::vector<Ref<SceneObject>> roots() const;

private:
    friend class SceneObject;
    friend class World;

    std::string _name;
    Role _role;
    std::vector<std::unique_ptr<SceneObject>> _roots;
};

/// A single scene replaces every loaded one and becomes the active scene; an additive one joins them.
enum class SceneMode { Single, Additive };

/// A scene on its way in.
class SceneLoad final : public Operation {
public:
    /// While set, the load waits at a progress of 0.9.
    bool held = false;
};

namespace Scenes {

/// Finds a scene's template, whose children become the scene's roots. Empty when there is no such scene.
using Source = Ref<SceneObject> (*)(const std::string& name);
/// Sources are asked last to first, for the rest of the process.
void AddSource(Source source);

/// Loads the scene at the start of the next frame. An unknown name fails the operation.
std::shared_ptr<SceneLoad> Load(const std::string& name, SceneMode mode = SceneMode::Single);
/// The same from a template in hand, as for a scene out of an archive.
std::shared_ptr<SceneLoad> Load(const std::string& name, Ref<SceneObject> content, SceneMode mode);
/// Loads before it returns. Throws for an unknown name.
Ref<Scene> LoadNow(const std::string& name, SceneMode mode = SceneMode::Single);
/// Destroys the scene's objects now. False when it is not loaded.
bool Unload(std::string_view name);

/// How many times a scene has replaced all the others: it changes whenever a scene is loaded alone.
int changes();

/// The scene that new root objects go to. There always is one.
Scene& active();
void SetActive(Scene& scene);
Ref<Scene> Find(std::string_view name);
inline bool IsLoaded(std::string_view name) {
    return bool(Find(name));
}
std::vector<Ref<Scene>> loaded();

/// Makes the object's root, with its tree, survive every scene change.
void KeepAcrossScenes(SceneObject& object);
/// Makes the object a root of that scene, keeping its place in the world.
void MoveToScene(SceneObject& object, Scene& scene);

/// The roots of every loaded scene, then the surviving ones.
std::vector<Ref<SceneObject>> roots();
/// The first active object with that name, or at that path of names joined by "/".
Ref<SceneObject> FindObject(std::string_view nameOrPath);

template <class T>
Ref<T> FindComponent(Include include = Include::ActiveOnly) {
    for (const auto& root : roots()) {
        if (root->active() || include == Include::Inactive) {
            if (const Ref<T> found = root->GetComponentInTree<T>(include)) {
                return found;
            }
        }
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindComponents(Include include = Include::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const auto& root : roots()) {
        if (root->active() || include == Include::Inactive) {
            const auto found = root->GetComponentsInTree<T>(include);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

} // namespace Scenes

} // namespace drevan

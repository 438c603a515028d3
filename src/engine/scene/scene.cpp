/*
 * Opens, closes and searches scenes. A load goes into a queue that `FinishLoads` empties at a
 * fixed point of the frame, while `LoadNow` opens its scene inside the call; both end in
 * `OpenScene`, which copies the content, closes the scenes it replaces and then activates the
 * copies. The `Scenes` functions are a front for the World, which holds the scene list, the active
 * scene and the queue. `_scenes` must not stay empty, because the active scene falls back to its
 * first entry.
 */
#include "engine/scene/scene.h"

#include "engine/core/log.h"
#include "engine/scene/copier.h"

#include <algorithm>

namespace drevan {

namespace {

std::vector<Scenes::Source>& Sources() {
    static std::vector<Scenes::Source> sources;
    return sources;
}

Ref<SceneObject> FindContent(const std::string& name) {
    // Newest source first, so one added later can override the content of an earlier one.
    for (auto source = Sources().rbegin(); source != Sources().rend(); ++source) {
        if (const auto content = (*source)(name)) {
            return content;
        }
    }
    throw Fault(fmt::format("there is no scene \"{}\"", name));
}

} // namespace

std::vector<Ref<SceneObject>> Scene::roots() const {
    std::vector<Ref<SceneObject>> snapshot;
    for (const auto& root : _roots) {
        snapshot.emplace_back(root.get());
    }
    return snapshot;
}

std::vector<Ref<Scene>> World::loadedScenes() const {
    std::vector<Ref<Scene>> snapshot;
    for (const auto& scene : _scenes) {
        snapshot.emplace_back(scene.get());
    }
    return snapshot;
}

// The frame number keeps a load from opening in the frame that asked for it: queued in frame 10,
// it opens in frame 11 at the earliest.
std::shared_ptr<SceneLoad> World::QueueLoad(std::string name, Ref<SceneObject> content, SceneMode mode) {
    return _loads.emplace_back(std::make_shared<SceneLoad>(), std::move(name), content, mode, Clock::frame()).operation;
}

void World::FinishLoads() {
    // In order: a held load holds up those behind it.
    while (!_loads.empty() && _loads.front().frame < Clock::frame()) {
        _loads.front().operation->SetProgress(0.9f);
        if (_loads.front().operation->held) {
            return;
        }
        // Taken off the queue before opening, since hooks run by `OpenScene` may queue further
        // loads. Those carry the current frame, so this loop leaves them for a later one.
        const PendingLoad load = std::move(_loads.front());
        _loads.erase(_loads.begin());
        try {
            OpenScene(load.name, load.content ? *load.content : *FindContent(load.name), load.mode);
            load.operation->Finish();
        } catch (const std::exception& exception) {
            ReportCurrentException("a scene load");
            load.operation->Fail(exception.what());
        }
    }
}

Scene& World::OpenScene(const std::string& name, SceneObject& content, SceneMode mode) {
    // Copied before the old scenes go, since their last hooks may release the template.
    auto opened = std::make_unique<Scene>(name, Scene::Role::Loaded);
    Scene& scene = *opened;
    Copier copier;
    for (const auto& root : content.childList()) {
        copier.CopyTree(*root, scene, nullptr);
    }
    copier.CopyFields();

    // Listed before the new scene joins `_scenes`, so that it does not close itself.
    const auto replaced = mode == SceneMode::Single ? loadedScenes() : std::vector<Ref<Scene>>();
    // The last hooks of one scene may close another of them, such as a scene it had loaded beside itself.
    for (const Ref<Scene>& old : replaced) {
        if (old) {
            DestroyRoots(*old);
        }
    }
    // Joins before the old scenes are closed, so the active scene can fall back to it. With A and
    // B loaded, A active and C opening, closing A makes B active, and closing B makes C active.
    _scenes.push_back(std::move(opened));
    for (const Ref<Scene>& old : replaced) {
        if (old) {
            CloseScene(*old);
        }
    }
    if (mode == SceneMode::Single) {
        ++sceneChanges;
        framesSinceSceneChange = 0;
    }
    // Last, so that the hooks of the new scene run with the replaced ones already closed.
    copier.Activate();
    return scene;
}

void World::CloseScene(Scene& scene) {
    DestroyRoots(scene);
    // The hooks run by `DestroyRoots` may have closed this scene already; then there is nothing
    // left to remove.
    const auto held = std::ranges::find(_scenes, &scene, &std::unique_ptr<Scene>::get);
    if (held == _scenes.end()) {
        return;
    }
    scene.Expire();
    // Ownership passes to `_remains`, so `scene` stays valid after it leaves the list.
    _remains.push_back(std::move(*held));
    _scenes.erase(held);
    if (_scenes.empty()) {
        _scenes.push_back(std::make_unique<Scene>("", Scene::Role::Loaded));
    }
    if (_activeScene == &scene) {
        _activeScene = _scenes.front().get();
    }
}

void World::MoveToScene(SceneObject& object, Scene& scene) {
    // Does nothing for an object that is already a root of that scene. A child is detached even
    // within its own scene, and keeps its world placement.
    if (object._parent || object._scene != &scene) {
        object.MoveTo(scene, nullptr, object._parent ? Keep::World : Keep::Local);
    }
}

void Scenes::AddSource(Source source) {
    Sources().push_back(source);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, SceneMode mode) {
    return Load(name, nullptr, mode);
}

std::shared_ptr<SceneLoad> Scenes::Load(const std::string& name, Ref<SceneObject> content, SceneMode mode) {
    return World::Get().QueueLoad(name, content, mode);
}

Ref<Scene> Scenes::LoadNow(const std::string& name, SceneMode mode) {
    // Outside the queue, so a missing scene throws to the caller instead of failing an operation.
    return World::Get().OpenScene(name, *FindContent(name), mode);
}

bool Scenes::Unload(std::string_view name) {
    const Ref<Scene> scene = Find(name);
    if (!scene) {
        return false;
    }
    World::Get().CloseScene(*scene);
    return true;
}

int Scenes::changes() {
    return World::Get().sceneChanges;
}

Scene& Scenes::active() {
    return World::Get().activeScene();
}

void Scenes::SetActive(Scene& scene) {
    World::Get().SetActiveScene(scene);
}

Ref<Scene> Scenes::Find(std::string_view name) {
    const auto scenes = loaded();
    const auto found = std::ranges::find_if(scenes, [&](const Ref<Scene>& scene) { return scene->name() == name; });
    return found == scenes.end() ? nullptr : *found;
}

std::vector<Ref<Scene>> Scenes::loaded() {
    return World::Get().loadedScenes();
}

void Scenes::KeepAcrossScenes(SceneObject& object) {
    // Moves the whole tree, since moving the object alone would detach it from its parent.
    MoveToScene(*object.root(), World::Get().survivors());
}

void Scenes::MoveToScene(SceneObject& object, Scene& scene) {
    World::MoveToScene(object, scene);
}

std::vector<Ref<SceneObject>> Scenes::roots() {
    auto scenes = loaded();
    scenes.emplace_back(World::Get().survivors());
    std::vector<Ref<SceneObject>> all;
    for (const Ref<Scene>& scene : scenes) {
        const auto own = scene->roots();
        all.insert(all.end(), own.begin(), own.end());
    }
    return all;
}

Ref<SceneObject> Scenes::FindObject(std::string_view nameOrPath) {
    const bool fromRoot = nameOrPath.starts_with('/');
    nameOrPath.remove_prefix(fromRoot ? 1 : 0);
    const size_t slash = nameOrPath.find('/');
    Ref<SceneObject> found;
    const auto consider = [&](SceneObject& object) {
        // "/A/B/C" is cut to "A/B/C": only a root named "A" is considered, and "B/C" is looked up
        // below it. Without the leading slash an "A" at any depth will do.
        if (!found && object.name() == nameOrPath.substr(0, slash) && !(fromRoot && object.parent())) {
            const auto match = slash == nameOrPath.npos ? Ref(&object) : object.FindChild(nameOrPath.substr(slash + 1));
            // The walk skips inactive objects, but `FindChild` may still lead to one; such a match
            // is dropped and the search goes on.
            found = match && match->activeInHierarchy() ? match : nullptr;
        }
    };
    for (const Ref<SceneObject>& root : roots()) {
        if (!found) {
            root->ForEachInTree(Include::ActiveOnly, consider);
        }
    }
    return found;
}

} // namespace drevan

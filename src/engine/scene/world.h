#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <array>

namespace drevan {

/// The engine's own books: every scene, and who is due a hook, a resumption or destruction.
/// Game code goes through `SceneObject`, `Component` and `Scenes`.
class World {
public:
    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Throws when no `Engine` exists.
    static World& Get();

    // Scenes (scene.cpp).

    Scene& activeScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& survivors() { return _survivors; }
    Scene& templates() { return _templates; }
    std::vector<Ref<Scene>> loadedScenes() const;
    std::shared_ptr<SceneLoad> QueueLoad(std::string name, Ref<SceneObject> content, SceneMode mode);
    void FinishLoads();
    Scene& OpenScene(const std::string& name, SceneObject& content, SceneMode mode);
    void CloseScene(Scene& scene);
    static void MoveToScene(SceneObject& object, Scene& scene);

    // Copying (copier.cpp).

    static Ref<Tracked> Instantiate(Tracked& original, SceneObject* parent, Keep keep);

    // Hooks and routines.

    /// Puts a component that has just been enabled on the lists of the hooks it has.
    void Enlist(Component& component);
    void RunBeginHooks();
    void RunFrameHook(Component::FrameHook hook);
    RoutineHandle StartRoutine(Routine routine, Component* owner);
    /// Resumes those that wait for `kind`: `FixedStep`, `EndOfFrame`, or `Frames` for all the others.
    void ResumeRoutines(Wait::Kind kind);

    // Destruction.

    void Doom(Tracked& target);
    void DestroyNow(Tracked& target);
    void DestroyDoomed();

    uint64_t structureVersion = 1;
    /// How many times a scene has replaced the others.
    int sceneChanges = 0;
    /// Frames ended since a scene last replaced the others.
    int framesSinceSceneChange = 0;
    /// `sceneChanges` when the heaps last gave back their free memory.
    int sceneChangesGivenBack = 0;

private:
    class Copier;

    struct HookList {
        struct Entry {
            Ref<Component> component;
            int order;
        };
        std::vector<Entry> entries;
        bool sorted = true;
    };

    struct StartedRoutine {
        std::shared_ptr<Routine> routine;
        Ref<Component> owner;
        bool owned;
    };

    struct PendingLoad {
        std::shared_ptr<SceneLoad> operation;
        std::string name;
        Ref<SceneObject> content;
        SceneMode mode;
        int frame;
    };

    static bool IsDoomed(const Component& component);
    static void Poll(const StartedRoutine& started);
    static void RunLastHooks(const std::vector<Ref<Component>>& components);
    static void ExpireTree(SceneObject& root);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void DestroyRoots(Scene& scene);

    Scene _survivors{"(surviving)", Scene::Role::Surviving};
    Scene _templates{"(templates)", Scene::Role::Templates};
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::vector<PendingLoad> _loads;

    std::vector<Ref<Component>> _awaitingBegin;
    std::array<HookList, 3> _hookLists;
    std::vector<StartedRoutine> _routines;

    std::vector<Ref<Tracked>> _doomed;
    /// Destroyed, but their code may still be on the stack until the frame ends.
    std::vector<std::unique_ptr<Tracked>> _remains;
};

} // namespace drevan

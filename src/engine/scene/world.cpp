/*
 * Runs the begin hooks, frame hooks and routines that are due, and destroys objects and components
 * in stages. Enlist fills the lists that RunBeginHooks and RunFrameHook walk; both check each
 * component again just before its call, since an earlier hook may have disabled or destroyed it.
 * Destroy only marks and queues its target. DestroyDoomed then runs the last hooks, moves what was
 * destroyed to _remains and frees it from there, while DestroyNow does all but the freeing at
 * once.
 */
#include "engine/scene/world.h"

#include "engine/core/log.h"
#include "engine/scene/ui_rect.h"

#include <algorithm>
#include <bit>

namespace drevan {

namespace {

World* currentWorld = nullptr;

// Bit i of a hook mask stands for entry i here and for _hookLists[i], so the orders must agree.
constexpr void (Component::* kFrameHooks[])() = {&Component::OnFixedStep, &Component::OnFrame, &Component::OnLateFrame};

/// A class that has no schema of its own may override anything.
unsigned FrameHooksOf(const Component& component) {
    const Schema::Outline& outline = component.schema().outline();
    // An inherited schema describes the base class and misses what the derived one overrides; ~0u
    // puts such a component on every list.
    return *outline.type == typeid(component) ? outline.frameHooks : ~0u;
}

} // namespace

World::World() {
    if (currentWorld) {
        throw Fault("only one Engine can exist at a time");
    }
    currentWorld = this;
    // activeScene() dereferences this pointer unchecked, so a nameless scene is there from the
    // start.
    _activeScene = _scenes.emplace_back(std::make_unique<Scene>("", Scene::Role::Loaded)).get();
}

World::~World() {
    // A destroy hook may unload a scene that is still to come.
    for (const auto& scene : loadedScenes()) {
        if (scene) {
            DestroyRoots(*scene);
        }
    }
    DestroyRoots(_survivors);
    DestroyRoots(*_activeScene); // What the survivors' last hooks made.
    DestroyRoots(_templates);
    // The list is emptied before its routines are released, so a destructor that starts another
    // one does not touch a vector in the middle of clearing.
    std::exchange(_routines, {}).clear();
    std::exchange(_loads, {}).clear();
    DestroyDoomed();
    // Comes last, because the hooks and destructors run above may still call World::Get(), as
    // Destroy does.
    currentWorld = nullptr;
}

World& World::Get() {
    if (!currentWorld) {
        throw Fault("objects and routines need an Engine");
    }
    return *currentWorld;
}

bool World::IsDoomed(const Component& component) {
    return component._doomed || component.object().doomed();
}

void World::Enlist(Component& component) {
    if (!component._begun) {
        // A component enabled twice before its begin hook is queued twice; the _begun check in
        // RunBeginHooks still lets the hook run once.
        _awaitingBegin.emplace_back(component);
    }
    // Only hooks not listed yet are added: with hooks 110 and listed 010 in binary, 100 is
    // missing. A component disabled and enabled again between two passes thus keeps its single
    // entry.
    const unsigned missing = FrameHooksOf(component) & ~component._listedHooks;
    component._listedHooks |= missing;
    for (size_t i = 0; i < _hookLists.size(); ++i) {
        if (missing & (1u << i)) {
            HookList& list = _hookLists[i];
            const int order = component.hookOrder();
            // Appending orders 0, 5 and then 3 clears the flag, and the next pass sorts. The order
            // is copied here, so a later change of hookOrder() does not move the entry.
            list.sorted &= list.entries.empty() || list.entries.back().order <= order;
            list.entries.push_back({component, order});
        }
    }
}

void World::RunBeginHooks() {
    // A begin hook may enable further components; they form another batch in this same call,
    // sorted apart from the first.
    while (!_awaitingBegin.empty()) {
        auto batch = std::exchange(_awaitingBegin, {});
        // Empty references must go before the sort, which dereferences each one.
        std::erase_if(batch, [](const Ref<Component>& component) { return !component; });
        std::ranges::stable_sort(batch, {}, [](const Ref<Component>& component) { return component->hookOrder(); });
        for (const Ref<Component>& component : batch) {
            if (component && component->_running && !component->_begun && !IsDoomed(*component)) {
                // Set before the hook, so that a component that turns itself off and on inside it
                // is not queued again.
                component->_begun = true;
                component->RunHook(&Component::OnBegin);
            }
        }
    }
}

void World::RunFrameHook(Component::FrameHook hook) {
    const int index = std::countr_zero(unsigned(hook));
    HookList& list = _hookLists[index];
    std::erase_if(list.entries, [hook](const HookList::Entry& entry) {
        Component* component = entry.component.get();
        if (component && !component->_running) {
            // Clearing the bit lets Enlist put the component back when it is enabled again.
            component->_listedHooks &= ~hook;
        }
        return !component || !component->_running;
    });
    if (!std::exchange(list.sorted, true)) {
        std::ranges::stable_sort(list.entries, {}, &HookList::Entry::order);
    }
    // Those enlisted during the pass wait for the next one.
    for (size_t i = 0, count = list.entries.size(); i < count; ++i) {
        // Fetched by index each time, since a hook that enlists a component may reallocate the
        // entries.
        Component* component = list.entries[i].component.get();
        if (component && component->_running && component->_begun && !IsDoomed(*component)) {
            component->RunHook(kFrameHooks[index]);
        }
    }
}

RoutineHandle World::StartRoutine(Routine routine, Component* owner) {
    // The flag tells a routine that never had an owner from one whose owner is gone: the reference
    // is empty in both cases, but only the first is still resumed.
    const StartedRoutine started{std::make_shared<Routine>(std::move(routine)), owner, owner != nullptr};
    const RoutineHandle handle(started.routine);
    _routines.push_back(started);
    if (owner) {
        if (!owner->_routines) {
            owner->_routines = std::make_unique<std::vector<RoutineHandle>>();
        }
        std::erase_if(*owner->_routines, [](const RoutineHandle& earlier) { return !earlier.running(); });
        owner->_routines->push_back(handle);
    }
    // Runs the routine up to its first wait before returning. The local copy is polled because the
    // routine may start others and reallocate _routines.
    Poll(started);
    return handle;
}

void World::Poll(const StartedRoutine& started) {
    try {
        started.routine->Poll();
    } catch (...) {
        ReportCurrentException(started.owner ? fmt::format("a routine of {}", started.owner->schema().name())
                                             : "a routine");
        *started.routine = Routine();
    }
}

void World::ResumeRoutines(Wait::Kind kind) {
    const auto isDue = [kind](const Wait& wait) {
        const bool special = wait.kind == Wait::Kind::FixedStep || wait.kind == Wait::Kind::EndOfFrame;
        return kind == (special ? wait.kind : Wait::Kind::Frames);
    };
    for (size_t i = 0, count = _routines.size(); i < count; ++i) {
        // A copy, for the same reason: polling may grow the vector. Routines started meanwhile lie
        // beyond count and are left for a later call.
        const StartedRoutine started = _routines[i];
        const Wait* wait = started.routine->wait();
        if (wait && isDue(*wait) && !(started.owned && (!started.owner || IsDoomed(*started.owner)))) {
            Poll(started);
        }
    }
    // Ended frames still hold their parameters, whose destructors may start routines: release them off the list.
    const auto ended = std::ranges::stable_partition(_routines, [](const auto& r) { return !r.routine->done(); });
    // Destroyed on return, after the erase below, when _routines can be appended to again.
    const std::vector<StartedRoutine> released(std::make_move_iterator(ended.begin()),
                                               std::make_move_iterator(ended.end()));
    _routines.erase(ended.begin(), ended.end());
}

// The mark stops begin hooks, frame hooks and resumptions through IsDoomed at once, while
// OnDestroy waits for DestroyDoomed.
void World::Doom(Tracked& target) {
    _doomed.emplace_back(target);
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        object->_doomed = true;
        object->RefreshState();
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        component->_doomed = true;
    }
}

void World::DestroyNow(Tracked& target) {
    if (auto* object = dynamic_cast<SceneObject*>(&target)) {
        DestroyObject(*object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        DestroyComponent(*component);
    } else {
        Log::Error("only objects and components can be destroyed, not a {}", TypeName(typeid(target)));
    }
}

void World::DestroyDoomed() {
    // Last hooks and destructors may doom or destroy more, so this goes on until both lists stay
    // empty.
    while (!_doomed.empty() || !_remains.empty()) {
        for (const Ref<Tracked>& target : std::exchange(_doomed, {})) {
            if (target) {
                DestroyNow(*target);
            }
        }
        std::exchange(_remains, {}).clear();
    }
}

void World::RunLastHooks(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> dying;
    for (const Ref<Component>& component : components) {
        // Whoever sets the mark first runs the hook, so a nested destruction of the same component
        // does not call OnDestroy twice.
        if (!std::exchange(component->_dying, true)) {
            dying.push_back(component.get());
        }
    }
    for (Component* component : dying) {
        component->RefreshState();
    }
    for (Component* component : dying) {
        if (component->_created) {
            component->RunHook(&Component::OnDestroy);
        }
    }
}

void World::ExpireTree(SceneObject& root) {
    root.ForEachInTree(Include::Inactive, [](SceneObject& object) {
        // The marks are set again here because the last hooks may have added to the tree since
        // DestroyObject walked it.
        object._dying = true;
        object._activeInHierarchy = false;
        object.Expire();
        for (const auto& component : object._components) {
            component->_dying = true;
            component->_running = false;
            component->Expire();
        }
    });
}

void World::DestroyObject(SceneObject& object) {
    if (object._dying) {
        return;
    }
    // The whole tree is marked before the first last hook runs, and its components are gathered in the same walk.
    std::vector<Ref<Component>> components;
    object.ForEachInTree(Include::Inactive, [&components](SceneObject& each) {
        each._dying = true;
        for (const auto& component : each._components) {
            components.emplace_back(component.get());
        }
    });
    RunLastHooks(components);
    ExpireTree(object);
    const Ref<SceneObject> parent = object._parent;
    _remains.push_back(object.Detach());
    if (parent) {
        // Sent after the detaching, so that the parent's components no longer find the object
        // among its children.
        parent->Notify(&Component::OnChildrenChanged);
    }
}

void World::DestroyComponent(Component& component) {
    if (component._dying) {
        return;
    }
    RunLastHooks({component});
    component.Expire();
    SceneObject& object = component.object();
    // UiRect follows this raw pointer from parent to child and back, so it must not outlive the
    // component.
    if (object._rect == &component) {
        object._rect = nullptr;
    }
    // Looked up only after OnDestroy, which may itself add or remove components and shift the
    // positions.
    const auto held = std::ranges::find(object._components, &component, &std::unique_ptr<Component>::get);
    _remains.push_back(std::move(*held));
    object._components.erase(held);
    object.MarkComponentsChanged();
    ++structureVersion;
}

void World::DestroyRoots(Scene& scene) {
    // A destroy hook may make new roots, and the hook of one already dying may be what called us.
    const auto isLiving = [](const std::unique_ptr<SceneObject>& root) { return !root->_dying; };
    // The search starts over each time, as hooks may change the list. Dying roots are skipped
    // because DestroyObject returns at once for them, and the loop would not end.
    for (auto root = std::ranges::find_if(scene._roots, isLiving); root != scene._roots.end();
         root = std::ranges::find_if(scene._roots, isLiving)) {
        DestroyObject(**root);
    }
}

void Destroy(Ref<Tracked> target) {
    if (target) {
        World::Get().Doom(*target);
    }
}

void DestroyNow(Ref<Tracked> target) {
    if (target) {
        World::Get().DestroyNow(*target);
    }
}

namespace {

// The reference is a parameter by value and lives in the coroutine's frame; if the target is gone
// when the time is up, Destroy does nothing.
Routine DestroyLater(Ref<Tracked> target, float seconds) {
    co_await Seconds(seconds);
    Destroy(target);
}

} // namespace

void DestroyAfter(Ref<Tracked> target, float seconds) {
    StartFreeRoutine(DestroyLater(target, seconds));
}

} // namespace drevan

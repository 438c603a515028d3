#include "engine/scene/engine.h"

#include "engine/core/clock_state.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace drevan {

namespace {

Engine* currentEngine = nullptr;

/// How long a scene that replaced the others stands before the heaps give back their free memory: ten seconds.
constexpr int kFramesBeforeGivingBack = 600;

} // namespace

Engine::Engine(Timing timing) : _world(std::make_unique<World>()) {
    KeepLargeBlocksApart();
    ClockState::Get() = {.stepped = timing == Timing::Stepped};
    currentEngine = this;
}

Engine::~Engine() {
    _world.reset();
    DestroyServices();
    ClockState::Get() = {};
    currentEngine = nullptr;
}

Engine* Engine::current() {
    return currentEngine;
}

void Engine::Step(double seconds) {
    ClockState& clock = ClockState::Get();
    const int fixedSteps = clock.Advance(seconds);
    RunServices(FramePhase::Begin);

    for (int i = 0; i < fixedSteps; ++i) {
        _world->RunBeginHooks();
        clock.inFixedStep = true;
        ++clock.fixedSteps;
        _world->RunFrameHook(Component::kFixedStepHook);
        RunServices(FramePhase::FixedStep);
        _world->ResumeRoutines(Wait::Kind::FixedStep);
        clock.inFixedStep = false;
    }

    _world->FinishLoads();
    RunServices(FramePhase::Deliver);
    _world->RunBeginHooks();
    RunServices(FramePhase::Pointer);

    _world->RunBeginHooks();
    _world->RunFrameHook(Component::kFrameHook);
    RunServices(FramePhase::Update);
    _world->ResumeRoutines(Wait::Kind::Frames);
    RunServices(FramePhase::Animate);

    // What this frame made begins now, so that it is never drawn unprepared.
    _world->RunBeginHooks();
    _world->RunFrameHook(Component::kLateFrameHook);
    RunServices(FramePhase::LateUpdate);
    RunServices(FramePhase::Layout);
    RunServices(FramePhase::Render);

    ++clock.frameEnds;
    _world->ResumeRoutines(Wait::Kind::EndOfFrame);
    RunServices(FramePhase::End);
    _world->DestroyDoomed();
    // Once the scene before has gone whole and the new one has stood a while, when no one waits for it. Until then a
    // new scene takes what it needs from the memory the old one freed, pages that are the process's already: given
    // back at the change, they would be faulted in anew as the next screen loads, and a screen passed through on the
    // way, such as a battle's result, would hand the one after it nothing.
    ++_world->framesSinceSceneChange;
    if (_world->sceneChangesGivenBack != _world->sceneChanges &&
        _world->framesSinceSceneChange >= kFramesBeforeGivingBack) {
        _world->sceneChangesGivenBack = _world->sceneChanges;
        GiveBackFreeMemory();
    }
}

void Engine::StepFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Step();
    }
}

void Engine::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) {
        return;
    }
    for (const Ref<Component>& component : Scenes::FindComponents<Component>()) {
        if (component) {
            Guarded("a pause hook", [&] { component->OnPause(paused); });
        }
    }
}

} // namespace drevan

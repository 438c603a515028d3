#include "engine/scene/engine.h"

#include "engine/core/clock_state.h"
#include "engine/core/heap.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace drevan {

namespace {

Engine* currentEngine = nullptr;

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
    // Once the scene before has gone whole, with the frame that destroyed its last objects.
    if (_world->sceneChangesGivenBack != _world->sceneChanges) {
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

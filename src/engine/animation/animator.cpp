/*
 * Drives the enabled animators once per phase and passes an animator's operations on to a machine
 * that is made on demand. OnDataChanged turns what a layout wrote into a controller, and Running()
 * builds a machine from the controller and the overrides and begins it. The service then evaluates
 * the machine in the Animate phase and poses it again in LateUpdate. Methods that need the machine
 * hold it in a local shared pointer, so it outlives a handler that drops `_machine` during the
 * call.
 */
#include "engine/animation/animator.h"

#include "engine/animation/calls.h"
#include "engine/animation/machine.h"
#include "engine/core/service.h"

namespace drevan {

/// Runs the enabled animators, in the order in which they were first enabled.
class AnimatorService : public Service {
public:
    // `_listed` stays set while a component is merely disabled, so enabling it again keeps its old
    // place and adds no second entry. DropInactive clears the flag, after which the next enabling
    // puts it at the end.
    void Add(Animator& animator) {
        if (!std::exchange(animator._listed, true)) {
            _animators.emplace_back(&animator);
        }
    }

    void RunPhase(FramePhase phase) override {
        if (phase == FramePhase::Animate) {
            DropInactive();
            ForEach([](Animator& animator) {
                animator.Evaluate(animator.unscaledTime ? Clock::unscaledDelta() : Clock::delta());
            });
        } else if (phase == FramePhase::LateUpdate) {
            // What was shown or redirected since is not drawn in its old pose.
            ForEach([](Animator& animator) {
                if (const auto machine = animator.Running()) {
                    machine->Pose();
                }
            });
        }
    }

private:
    // Drops references that have become null and animators whose objects are inactive. A disabled
    // animator on an active object stays listed, since it is only paused. Rewinding is put off
    // until the erase is over, so that no machine code runs while the vector is being compacted.
    void DropInactive() {
        std::vector<Ref<Animator>> paused;
        std::erase_if(_animators, [&paused](const Ref<Animator>& animator) {
            if (animator && !animator->object().activeInHierarchy()) {
                animator->_listed = false;
                if (!animator->enabled()) {
                    paused.push_back(animator);
                }
            }
            return !animator || !animator->_listed;
        });
        // A disabled component gets no hook when its object is deactivated.
        for (const Ref<Animator>& animator : paused) {
            // The reference is tested again because rewinding an earlier animator comes in
            // between.
            if (animator) {
                animator->Rewind(true);
            }
        }
    }

    // Running an animator may enable another, and Add then grows the vector. Walking by index with
    // the size read anew survives that, and the new entry is still reached in this pass. The
    // reference is copied because a reallocation would leave one into the vector dangling.
    void ForEach(void (*run)(Animator&)) {
        for (size_t index = 0; index < _animators.size(); ++index) {
            const Ref<Animator> animator = _animators[index];
            if (animator && animator->activeAndEnabled() && !animator->object().doomed()) {
                Guarded("an animator", [&] { run(*animator); });
            }
        }
    }

    std::vector<Ref<Animator>> _animators;
};

// The parts of `_written` and `_only` appear under plain names, so that a layout can write a whole
// controller, or a single state, directly on the element.
SCHEMA(Animator, FIELDS(_controller, speed, unscaledTime, autoPlay, rewindWhenDisabled, onStateEnter, onStateExit),
       FIELD_AS(_written.states, "states"), FIELD_AS(_written.transitions, "transitions"),
       FIELD_AS(_written.layers, "layers"), FIELD_AS(_written.fade, "fade"), FIELD_AS(_written.flags, "flags"),
       FIELD_AS(_written.bools, "bools"), FIELD_AS(_written.ints, "ints"), FIELD_AS(_written.floats, "floats"),
       FIELD_AS(_only.clip, "clip"), FIELD_AS(_only.tracks, "tracks"), FIELD_AS(_only.calls, "calls"),
       FIELD_AS(_only.loop, "loop"), FIELD_AS(_only.length, "length"), FIELD_AS(_only.onEnd, "onEnd"),
       HANDLERS(PlayState, Raise, Rebind));

namespace {

/// What is written beside its objects is held to them: a name that leads nowhere is a mistake in the layout.
void CheckLayer(SceneObject& root, const animation::Layer& layer) {
    for (const animation::State& state : layer.states) {
        for (const animation::Channel& channel : state.Channels()) {
            if (!animation::Target::Find(root, channel)) {
                throw std::runtime_error(fmt::format("{} has no object '{}' to animate", root.path(), channel.node));
            }
        }
        for (const animation::Call& call : state.calls) {
            animation::CheckCalls(root, call.node, call.handler);
        }
        for (const std::string* calls : {&state.onEnter, &state.onEnd, &state.onExit}) {
            animation::CheckCalls(root, {}, *calls);
        }
    }
}

} // namespace

Animator::Animator() = default;
Animator::~Animator() = default;

// A clip, track, call or `onEnd` written without a state becomes the state "Default", put at the
// front because a layer starts with its first state. `_only` and `_written` are emptied as they
// are used, so a further call with nothing new written returns early and keeps the controller.
void Animator::OnDataChanged() {
    if (_only.clip || !_only.tracks.empty() || !_only.calls.empty() || !_only.onEnd.empty()) {
        _only.name = "Default";
        _written.states.insert(_written.states.begin(), std::exchange(_only, {}));
    }
    if (_written.states.empty()) {
        return;
    }
    auto controller = std::make_shared<AnimatorController>(std::exchange(_written, {}));
    // The controller is itself the base layer, so it is checked besides those in `layers`. A throw
    // here comes before SetController and leaves the previous controller and machine in place.
    CheckLayer(object(), *controller);
    for (const animation::Layer& layer : controller->layers) {
        CheckLayer(object(), layer);
    }
    SetController(std::move(controller));
}

void Animator::OnEnable() {
    GetService<AnimatorService>().Add(*this);
}

// There are three cases. An inactive object is rewound with its pose restored, unless it is
// doomed. An active one with `rewindWhenDisabled` is rewound with `restorePose` false. Otherwise
// the machine is kept and merely interrupted, so that it can go on later.
void Animator::OnDisable() {
    if (!object().activeInHierarchy() || rewindWhenDisabled) {
        Rewind(!object().activeInHierarchy() && !object().doomed());
    } else if (_machine) {
        _machine->Interrupt();
    }
}

std::shared_ptr<animation::Machine> Animator::Running() {
    if (!_machine && _controller) {
        _machine = std::make_shared<animation::Machine>(*this, _controller, _overrides);
    }
    // The copy is taken before Begin, so the caller gets a live machine even if beginning it leads
    // to SetController.
    const auto machine = _machine;
    if (machine) {
        machine->Begin();
    }
    return machine;
}

void Animator::Rewind(bool restorePose) {
    if (const auto machine = _machine) {
        machine->Rewind(restorePose);
    }
}

// The order matters. Building the graph first lets a faulty controller throw while the old one is
// untouched, and the old machine must put the pose back before it is released. The next call of
// Running() makes the new machine.
void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    if (controller) {
        controller->graph();
    }
    Rewind(true);
    _machine = nullptr;
    _controller = std::move(controller);
}

void Animator::Rebind() {
    SetController(_controller);
    Running();
}

bool Animator::initialized() const {
    return _machine && _machine->begun();
}

void Animator::OverrideClip(const std::string& placeholder, std::shared_ptr<AnimationClip> clip) {
    _overrides[placeholder] = std::move(clip);
    // Without a machine the entry just waits in `_overrides`, which Running() hands to the machine
    // it makes.
    if (_machine) {
        _machine->RefreshClips();
    }
}

void Animator::SetNumber(NameHash name, double value) {
    if (const auto machine = Running()) {
        machine->SetNumber(name, value);
    }
}

double Animator::GetNumber(NameHash name) {
    const auto machine = Running();
    return machine ? machine->GetNumber(name) : 0;
}

bool Animator::Play(NameHash state, int layer, float normalizedTime) {
    return FadeTo(state, 0, layer, normalizedTime);
}

void Animator::PlayState(const std::string& state) {
    if (!Play(state)) {
        Log::Error("{} has no state '{}'", object().path(), state);
    }
}

bool Animator::FadeTo(NameHash state, float seconds, int layer, float normalizedTime) {
    const auto machine = Running();
    return machine && machine->FadeTo(state, seconds, layer, normalizedTime);
}

bool Animator::HasState(NameHash state) {
    const auto machine = Running();
    return machine && machine->HasState(state);
}

void Animator::Evaluate(float seconds) {
    if (const auto machine = Running()) {
        machine->Evaluate(seconds);
    }
}

// The controller counts as layer 0, so two entries in `layers` give 3. Unlike the other layer
// queries, this does not begin the machine.
int Animator::layerCount() const {
    return _controller ? int(_controller->layers.size()) + 1 : 0;
}

StateStatus Animator::currentState(int layer) {
    const auto machine = Running();
    return machine ? machine->Status(layer, false) : StateStatus();
}

StateStatus Animator::nextState(int layer) {
    const auto machine = Running();
    return machine ? machine->Status(layer, true) : StateStatus();
}

float Animator::layerWeight(int layer) {
    const auto machine = Running();
    return machine ? machine->layerWeight(layer) : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (const auto machine = Running()) {
        machine->SetLayerWeight(layer, weight);
    }
}

} // namespace drevan

#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/animation/name_hash.h"
#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <map>

namespace drevan {

namespace animation {
class Machine;
}

/// Where a layer of an animator stands.
struct StateStatus {
    /// `NameHash("Base Layer.Idle")`; 0 when there is no such state.
    int pathHash = 0;
    std::string name;
    /// 1 at the end of the clip. It keeps growing, whether the clip loops or holds its last pose.
    float normalizedTime = 0;
    /// Seconds at speed 1. A state with nothing to play lasts one.
    float length = 0;
    bool loop = false;
    /// False for a state with no clip, track or call.
    bool hasClip = false;

    /// By name or by "Layer.name".
    bool Is(NameHash state) const {
        return pathHash != 0 && (state.value == pathHash || state.value == NameHash(name).value);
    }
};

/// Plays the states of a controller on its object's tree, drawn or not; see docs/animation.md.
/// Disabling it pauses it. Deactivating its object puts everything back, to start afresh at the next activation.
class Animator : public Component {
public:
    static constexpr int kAnyLayer = -1;

    Animator();
    ~Animator() override;

    /// 0 freezes the pose, though `Play` and transitions still apply.
    float speed = 1;
    bool unscaledTime = false;
    /// Off, no state plays until `Play` names one.
    bool autoPlay = true;
    /// On, disabling it rewinds it as deactivation does, but leaves the pose.
    bool rewindWhenDisabled = false;
    /// With the state's path hash. A state is entered and left when the cross-fade begins.
    Event<int> onStateEnter, onStateExit;

    const std::shared_ptr<AnimatorController>& controller() const { return _controller; }
    /// Starts afresh, with the overrides kept.
    void SetController(std::shared_ptr<AnimatorController> controller);
    /// Plays `clip` (which may be none) wherever the controller has that placeholder. State and time are kept.
    void OverrideClip(const std::string& placeholder, std::shared_ptr<AnimationClip> clip);
    /// Whether it has begun since it was made, rewound or given a controller. Every operation begins it.
    bool initialized() const;
    /// Puts the properties back, finds the objects anew, and returns to the first states and parameter values.
    void Rebind();

    // A parameter that the controller lacks is ignored and reads as 0. `SetBool` also raises and withdraws flags.
    void SetBool(NameHash name, bool value) { SetNumber(name, value ? 1 : 0); }
    void SetInt(NameHash name, int value) { SetNumber(name, value); }
    void SetFloat(NameHash name, float value) { SetNumber(name, value); }
    void RaiseFlag(NameHash name) { SetNumber(name, 1); }
    bool GetBool(NameHash name) { return GetNumber(name) != 0; }
    int GetInt(NameHash name) { return ToInt(GetNumber(name)); }
    float GetFloat(NameHash name) { return static_cast<float>(GetNumber(name)); }

    /// Goes to the state at once, also when it is playing already. False when there is none of that name.
    bool Play(NameHash state, int layer = kAnyLayer, float normalizedTime = 0);
    bool FadeTo(NameHash state, float seconds, int layer = kAnyLayer, float normalizedTime = 0);
    bool HasState(NameHash state);
    /// Takes a transition that is due, lets that much time pass and poses the tree. The engine does so once a frame;
    /// with 0 a changed parameter or a `Play` shows at once.
    void Evaluate(float seconds = 0);

    int layerCount() const;
    /// During a cross-fade, the state being left.
    StateStatus currentState(int layer = 0);
    /// During a cross-fade, the state being entered; otherwise none.
    StateStatus nextState(int layer = 0);
    bool IsFading(int layer = 0) { return nextState(layer).pathHash != 0; }
    float layerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    /// For layouts and calls: `onClick="#anim.PlayState(Open)"`.
    void PlayState(const std::string& state);
    void Raise(const std::string& flag) { RaiseFlag(flag); }

    void OnDataChanged() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// What a layout wrote inside the element. It becomes the controller, which every copy shares.
    AnimatorController _written;

private:
    COMPONENT(Animator, Component);
    friend class AnimatorService;

    /// Null without a controller. Shared, because a handler may replace it while it runs.
    std::shared_ptr<animation::Machine> Running();
    void Rewind(bool restorePose);
    void SetNumber(NameHash name, double value);
    double GetNumber(NameHash name);

    std::shared_ptr<AnimatorController> _controller;
    /// The one state of an animator that is written without any.
    animation::State _only;
    std::map<std::string, std::shared_ptr<AnimationClip>> _overrides;
    std::shared_ptr<animation::Machine> _machine;
    bool _listed = false;
};

} // namespace drevan

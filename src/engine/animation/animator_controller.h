#pragma once

#include "engine/animation/animation_clip.h"

namespace drevan {
namespace animation {

/// A way from one state to another.
struct Transition {
    /// Outside a state: the states it leads from; none for any state but those of `except`.
    std::vector<std::string> from;
    std::vector<std::string> except;
    std::string to;
    /// All must hold: "Flag", "!up", "index=3", "index!=0", "speed>0.5", "speed<1".
    std::vector<std::string> when;
    /// The normalised time that the state must have reached. With no condition it defaults to 1.
    std::optional<float> exit;
    /// Seconds; the layer's when absent.
    std::optional<float> fade;

    RECORD(Transition);
};

/// One clip of a state that mixes several, in step with each other.
struct Blend {
    std::shared_ptr<AnimationClip> clip;
    std::string placeholder;
    /// A float parameter.
    std::string weight;

    RECORD(Blend);
};

/// Plays its own tracks and calls together with a clip, or with a blend of clips.
struct State : Timeline {
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    /// The name under which code replaces the clip; by default the clip's own.
    std::string placeholder;
    std::vector<Blend> blends;
    float speed = 1;
    /// A float parameter that multiplies `speed`.
    std::string speedParameter;
    std::vector<Transition> transitions;
    /// The state that follows the end of this one, when no transition applies.
    std::string next;
    /// Handlers, written as in a `Call`.
    std::string onEnter, onEnd, onExit;

    RECORD(State, Timeline);
};

/// States of which one plays at a time, starting with the first. A later layer is laid over the earlier ones.
struct Layer {
    std::string name = "Base Layer";
    float weight = 1;
    /// The usual length of its cross-fades, in seconds.
    float fade = 0;
    std::vector<State> states;
    /// Tried before those of the states.
    std::vector<Transition> transitions;

    RECORD(Layer);
};

struct Graph;

} // namespace animation

/// What an `Animator` plays, shared by any number of them. It is itself layer 0. See docs/animation.md.
struct AnimatorController : Asset, animation::Layer {
    /// Parameters, as "name" or "name=value". A flag stays raised until a transition uses it.
    std::vector<std::string> flags, bools, ints, floats;
    std::vector<animation::Layer> layers;

    /// Made on first use, after which the controller must not change. Throws for a name that leads nowhere.
    const animation::Graph& graph() const;

    RECORD(AnimatorController, animation::Layer);

private:
    mutable std::shared_ptr<const animation::Graph> _graph;
};

} // namespace drevan

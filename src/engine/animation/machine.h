#pragma once

#include "engine/animation/animator.h"
#include "engine/animation/graph.h"
#include "engine/animation/poser.h"

namespace drevan::animation {

/// One animator's run through a controller: its parameters, the state and time of each layer, and the pose.
class Machine {
public:
    using Overrides = std::map<std::string, std::shared_ptr<AnimationClip>>;

    Machine(Animator& animator, std::shared_ptr<AnimatorController> controller, const Overrides& overrides);

    /// Enters the first states, unless that has happened since the last `Rewind`.
    void Begin();
    bool begun() const { return _begun; }
    void Rewind(bool restorePose);
    /// Ends whatever `Evaluate` is under way once the running handler returns.
    void Interrupt() { ++_turn; }
    void RefreshClips();

    void SetNumber(NameHash name, double value);
    double GetNumber(NameHash name) const;
    bool HasState(NameHash state) const;
    bool FadeTo(NameHash state, float seconds, int layer, float normalizedTime);
    void Evaluate(float seconds);
    /// Does nothing when the pose is up to date.
    void Pose();

    int layerCount() const { return int(_layers.size()); }
    StateStatus Status(int layer, bool next);
    float layerWeight(int layer) const { return _layers.at(layer).weight; }
    void SetLayerWeight(int layer, float weight);

private:
    /// A timeline tied to the tree.
    struct Bound {
        std::shared_ptr<AnimationClip> keptAlive;
        const Timeline* timeline;
        Poser::Binding binding;
        float duration;
    };

    /// What a state plays, once the overrides are applied. A missing clip is null.
    struct Material {
        const Bound* own = nullptr;
        std::vector<const Bound*> clips;
    };

    /// What follows from a state's clips and their present weights.
    struct Timing {
        float length = 1;
        bool loop = false;
        float totalWeight = 0;
        /// The heaviest clip, whose calls are made.
        const Bound* lead = nullptr;
    };

    struct Cursor {
        const Graph::Node* node = nullptr;
        double time = 0;
        /// Calls at exactly `time` are still to be made.
        bool fresh = true;
    };

    struct LayerRun {
        Cursor playing;
        Cursor leaving;
        float fadeLength = 0;
        float fadeElapsed = 0;
        float weight = 1;
    };

    const Bound* BindTimeline(const Timeline& timeline, std::shared_ptr<AnimationClip> owner);
    const Bound* BindClip(const std::string& placeholder, std::shared_ptr<AnimationClip> clip);
    const Material& MaterialOf(const Graph::Node& node);
    float WeightOf(const Graph::Node& node, size_t clip) const;
    Timing TimingOf(const Graph::Node& node);
    /// Normalised time for each second of the animator's own.
    double RateOf(const Graph::Node& node);
    void Sample(const Cursor& cursor, float weight);

    bool Allows(const Graph::Edge& edge) const;
    bool TakeDueEdge(int layer, bool timedOnly);
    void Enter(int layer, int state, float fade, double time);
    void Advance(int layer, double seconds);
    void PassTime(LayerRun& run, double time, double seconds);
    /// The calls that come next, and the normalised time of them.
    double NextCalls(const Cursor& cursor, std::vector<Call>* calls);

    Animator& _animator;
    std::shared_ptr<AnimatorController> _controller;
    const Graph& _graph;
    const Overrides& _overrides;
    std::vector<double> _values;
    std::vector<LayerRun> _layers;
    Poser _poser;
    std::map<const Timeline*, Bound> _bound;
    std::map<const Graph::Node*, Material> _materials;
    /// Changes whenever something other than the passing of time moves the animator.
    unsigned _turn = 0;
    bool _begun = false;
    bool _poseIsStale = true;
};

} // namespace drevan::animation

/*
 * Turns the states and times of the layers into a pose. Timelines are bound to the tree once and
 * kept in _bound; what a state plays after the overrides is cached in _materials, which points
 * into _bound. Length, loop and rate depend on the present weights and are worked out at each use.
 * Pose samples the layers in order and writes the mixed result once.
 */
#include "engine/animation/machine.h"

#include <algorithm>
#include <cmath>

namespace drevan::animation {

// Needed when the overrides change, since the cache holds what they gave. Bindings are kept and
// used again.
void Machine::RefreshClips() {
    _materials.clear();
    _poseIsStale = true;
}

const Machine::Bound* Machine::BindTimeline(const Timeline& timeline, std::shared_ptr<AnimationClip> owner) {
    const auto [entry, added] = _bound.try_emplace(&timeline);
    if (added) {
        // Filled with an empty binding first: if Bind throws, the entry stays with nothing to
        // move, and the timeline is not bound again.
        entry->second = {std::move(owner), &timeline, {}, timeline.duration()};
        Guarded("an animation", [&] { entry->second.binding = _poser.Bind(_animator.object(), timeline); });
    }
    return &entry->second;
}

const Machine::Bound* Machine::BindClip(const std::string& placeholder, std::shared_ptr<AnimationClip> clip) {
    // A clip without a placeholder is overridden by its asset name. An override that holds null
    // takes the clip away.
    const auto replaced = _overrides.find(placeholder.empty() && clip ? clip->assetName() : placeholder);
    if (replaced != _overrides.end()) {
        clip = replaced->second;
    }
    return clip ? BindTimeline(*clip, clip) : nullptr;
}

const Machine::Material& Machine::MaterialOf(const Graph::Node& node) {
    const auto [entry, added] = _materials.try_emplace(&node);
    Material& material = entry->second;
    if (added) {
        const State& state = *node.state;
        material.own = BindTimeline(state, nullptr);
        // A missing clip keeps its null entry, as WeightOf looks up the weights by the same index.
        for (const Blend& blend : state.blends) {
            material.clips.push_back(BindClip(blend.placeholder, blend.clip));
        }
        if (state.blends.empty()) {
            material.clips.push_back(BindClip(state.placeholder, state.clip));
        }
    }
    return material;
}

float Machine::WeightOf(const Graph::Node& node, size_t clip) const {
    return node.weights.empty() ? 1 : std::max(0.0f, static_cast<float>(_values[node.weights[clip]]));
}

Machine::Timing Machine::TimingOf(const Graph::Node& node) {
    const Material& material = MaterialOf(node);
    Timing timing;
    float length = 0;
    float heaviest = 0;
    for (size_t index = 0; index < material.clips.size(); ++index) {
        const Bound* clip = material.clips[index];
        const float weight = clip ? WeightOf(node, index) : 0;
        // The length is a weighted mean: 1 second at weight 1 and 2 seconds at weight 3 give 7 / 4
        // = 1.75. At equal weights the earlier clip leads.
        if (weight > 0) {
            length += weight * clip->duration;
            timing.totalWeight += weight;
            timing.lead = weight > heaviest ? clip : timing.lead;
            heaviest = std::max(heaviest, weight);
        }
    }
    length = timing.lead ? length / timing.totalWeight : 0;
    // A length set on the state beats its clips and its own timeline. Where all are zero the
    // length becomes 1, as RateOf divides by it.
    length = node.state->length > 0 ? node.state->length : std::max(length, material.own->duration);
    timing.length = length > 0 ? length : 1;
    timing.loop = node.state->loop || (timing.lead && timing.lead->timeline->loop);
    return timing;
}

// Speed 2 over a length of 4 gives 0.5. The animator's own speed is left to the callers.
double Machine::RateOf(const Graph::Node& node) {
    return node.state->speed * (node.speed >= 0 ? _values[node.speed] : 1) / TimingOf(node).length;
}

void Machine::Sample(const Cursor& cursor, float weight) {
    if (!cursor.node || weight <= 0) {
        return;
    }
    const Timing timing = TimingOf(*cursor.node);
    const Material& material = MaterialOf(*cursor.node);
    // A loop at 2.25 is sampled at 0.25; a state without one stays at 1 after its end.
    const auto place =
        static_cast<float>(timing.loop ? cursor.time - std::floor(cursor.time) : Clamp(cursor.time, 0, 1));
    for (size_t index = 0; index < material.clips.size(); ++index) {
        const Bound* clip = material.clips[index];
        if (const float share = clip ? WeightOf(*cursor.node, index) : 0; share > 0) {
            // The clips of a blend are stretched to stay in step.
            const float length = material.clips.size() > 1 ? clip->duration : timing.length;
            _poser.Sample(clip->binding, place * length, weight * share / timing.totalWeight);
        }
    }
    // Last and at full weight: on a stepped property this wins over the state's clips, while a
    // smooth one is averaged with them.
    _poser.Sample(material.own->binding, place * timing.length, weight);
}

void Machine::Pose() {
    // Cleared before the work, so that a change made by a hook during Write asks for another pose.
    if (!std::exchange(_poseIsStale, false)) {
        return;
    }
    for (const LayerRun& run : _layers) {
        if (run.weight > 0) {
            // A fade of 0.2 that is 0.05 along gives 0.25 to the entered state and 0.75 to the one
            // being left. The entered one is sampled second and so gets the stepped properties at
            // equal weights.
            const float share = run.leaving.node ? Clamp01(run.fadeElapsed / run.fadeLength) : 1;
            Sample(run.leaving, 1 - share);
            Sample(run.playing, share);
            _poser.EndLayer(run.weight);
        }
    }
    _poser.Write();
}

} // namespace drevan::animation

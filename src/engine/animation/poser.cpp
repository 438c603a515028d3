/*
 * Blends sampled keys into slots, one for each property in use, and writes the results to the
 * tree. Bind ties a timeline's channels to slots; Sample then adds to a slot's sum and weight,
 * EndLayer folds these into its value and clears them for the next layer, and Write hands over
 * what is pending. Bindings share the slots, which are never removed, so the value read when a
 * slot was made is there for Restore.
 */
#include "engine/animation/poser.h"

#include <algorithm>
#include <cmath>

namespace drevan::animation {
namespace {

Vec4 ValueAt(const Poser::Binding::Link& link, float time) {
    const Vec4 value = link.keys->Evaluate(time);
    // Angles become quaternions before they are mixed. Keys of width 1 turn about z alone.
    if (link.property == Property::Rotation) {
        const Quat turn = FromEuler(link.keys->width == 1 ? Vec3(0, 0, value.x) : Vec3(value));
        return {turn.x, turn.y, turn.z, turn.w};
    }
    return link.property == Property::Scale && link.keys->width == 2 ? Vec4(value.x, value.y, 1, 0) : value;
}

/// Of the two ways to write a rotation, the one that mixes with `other` the short way round.
Vec4 Beside(Vec4 rotation, Vec4 other) {
    return glm::dot(rotation, other) < 0 ? -rotation : rotation;
}

} // namespace

int Poser::SlotOf(const Target& target) {
    const auto found = std::ranges::find_if(_slots, [&](const Slot& slot) { return slot.target.IsSame(target); });
    if (found != _slots.end()) {
        return int(found - _slots.begin());
    }
    // Read before this slot is first written, so rest is the value without animation. ReadWord
    // needs a field's type, hence the test.
    _slots.push_back({target, target.isRotation(), target.isStepped(), target.takesWords(), target.Read(),
                      target.takesWords() ? target.ReadWord() : ""});
    return int(_slots.size()) - 1;
}

Poser::Binding Poser::Bind(SceneObject& root, const Timeline& timeline) {
    std::vector<Channel> channels = timeline.Channels();
    const auto startOf = [](const Channel& channel) { return channel.delay + channel.keys->keys.front().time; };
    // Sorted by start, so that each channel closes the one before it on its slot: of two that
    // start at 0 and 1, the first has the say before 1 and the second from 1 on. The first link
    // has no lower bound and also covers times before its first key.
    std::ranges::stable_sort(channels, {}, startOf);
    Binding binding;
    for (const Channel& channel : channels) {
        const auto target = Target::Find(root, channel);
        if (!target) {
            continue;
        }
        Binding::Link link{SlotOf(*target), channel.property, channel.keys, channel.delay, -INFINITY, INFINITY};
        for (Binding::Link& earlier : binding.links) {
            if (earlier.slot == link.slot && earlier.until == INFINITY) {
                earlier.until = link.from = startOf(channel);
            }
        }
        binding.links.push_back(link);
    }
    return binding;
}

void Poser::Sample(const Binding& binding, float seconds, float weight) {
    for (const Binding::Link& link : binding.links) {
        if (seconds < link.from || seconds >= link.until) {
            continue;
        }
        Slot& slot = _slots[link.slot];
        // Smooth values add up by weight: 0 at 0.75 and 8 at 0.25 sum to 2. Stepped ones cannot be
        // mixed, so the heaviest sample wins, and the later one at equal weights.
        if (!slot.stepped) {
            const Vec4 value = ValueAt(link, seconds - link.delay);
            slot.sum += weight * (slot.rotation ? Beside(value, slot.sum) : value);
            slot.weight += weight;
        } else if (weight >= slot.weight) {
            const size_t index = link.keys->IndexAt(seconds - link.delay);
            slot.sum = link.keys->keys[index].value;
            slot.word = slot.takesWords ? link.keys->words[index] : slot.word;
            slot.weight = weight;
        }
    }
}

void Poser::EndLayer(float weight) {
    for (Slot& slot : _slots) {
        if (slot.weight <= 0) {
            continue;
        }
        // A sum of 2 at weight 0.25 over a present value of 4 gives 2 + 0.75 * 4 = 5, and a total
        // above 1 is divided out. Stepped values are taken whole.
        Vec4 value = slot.sum;
        if (!slot.stepped) {
            const auto near = [&](Vec4 other) { return slot.rotation ? Beside(other, value) : other; };
            // A state that leaves the property alone counts as holding it where it is.
            value = slot.weight < 1 ? value + (1 - slot.weight) * near(slot.value) : value / slot.weight;
            // A layer below full weight mixes over what a lower layer set in this pose, or else
            // over the rest value. Mixing over its own last result would creep further with each
            // pose.
            value = weight < 1 ? Mix(near(slot.pending ? slot.value : slot.rest), value, weight) : value;
        }
        slot.value = value;
        slot.sum = Vec4(0);
        slot.weight = 0;
        slot.pending = true;
    }
}

void Poser::Write() {
    // By index: a hook that binds more slots makes the deque's iterators invalid, but not the
    // reference to this slot.
    for (size_t index = 0; index < _slots.size(); ++index) {
        Slot& slot = _slots[index];
        if (!std::exchange(slot.pending, false)) {
            continue;
        }
        slot.written = true;
        if (slot.takesWords) {
            slot.target.WriteWord(slot.word);
        } else {
            slot.target.Write(slot.value);
        }
    }
}

void Poser::Restore(const SceneObject& owner) {
    for (Slot& slot : _slots) {
        // Gives back only what was written, and replaces any value still waiting.
        slot.pending = slot.written && !slot.target.Hides(owner);
        slot.value = slot.rest;
        slot.word = slot.restWord;
    }
    Write();
    // After Write, which has just set the mark again.
    for (Slot& slot : _slots) {
        slot.written = false;
    }
}

} // namespace drevan::animation

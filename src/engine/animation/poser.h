#pragma once

#include "engine/animation/target.h"

#include <deque>

namespace drevan::animation {

/// Mixes timelines into the properties of one tree: `Sample` each, `EndLayer` after each layer, then `Write`.
/// A property that nothing sampled is left alone.
class Poser {
public:
    /// A timeline's channels, tied to this tree. The timeline must outlast it.
    struct Binding {
        struct Link {
            int slot;
            Property property;
            const Keys* keys;
            float delay;
            /// When it has the say: of two channels of one property, the later takes over as it starts.
            float from, until;
        };
        std::vector<Link> links;
    };

    /// Channels whose object is missing are left out.
    Binding Bind(SceneObject& root, const Timeline& timeline);

    void Sample(const Binding& binding, float seconds, float weight);
    void EndLayer(float weight);
    void Write();
    /// Gives every property the value it had before it was animated. `owner` is neither shown nor hidden.
    void Restore(const SceneObject& owner);

private:
    struct Slot {
        Target target;
        bool rotation, stepped, takesWords;
        Vec4 rest;
        std::string restWord;
        Vec4 value = rest;
        std::string word = restWord;
        /// Of the layer being sampled.
        Vec4 sum{0};
        float weight = 0;
        bool pending = false;
        bool written = false;
    };

    int SlotOf(const Target& target);

    /// Writing runs other components' hooks, which may bind more.
    std::deque<Slot> _slots;
};

} // namespace drevan::animation

#pragma once

#include "engine/core/schema.h"

namespace drevan::animation {

/// How a key is reached from the one before. `Back` overshoots a little and `Step` jumps.
ENUM(Approach, Smooth, Linear, In, Out, Back, Step);

/// The values that one property takes in time.
struct Keys {
    struct Key {
        float time = 0;
        Vec4 value{0};
        Approach approach = Approach::Linear;
    };

    /// In ascending time.
    std::vector<Key> keys;
    /// Each value as it was written, for fields that hold no number. Empty for keys that were not read from text.
    std::vector<std::string> words;
    /// The most numbers that any key gave; 0 when a key is neither numbers nor a colour.
    int width = 0;

    /// "0:0,-40 0.3:0,0 out". A value is up to four numbers (one fills them all), a colour or a word. An approach
    /// belongs to the key before it, or to every key when it comes first. A lone value needs no time.
    static bool ParseShortForm(std::string_view text, Keys& keys);

    bool empty() const { return keys.empty(); }
    /// The last key at or before that time, or else the first.
    size_t IndexAt(float time) const;
    Vec4 Evaluate(float time) const;

    RECORD(Keys);
};

} // namespace drevan::animation

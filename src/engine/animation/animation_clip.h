#pragma once

#include "engine/animation/keys.h"

namespace drevan {

struct AnimationClip;

namespace animation {

enum class Property { Position, Offset, Rotation, Orientation, Scale, Size, Color, Alpha, Active, Field };

/// The keys of one object.
struct Track {
    /// A name in the animator's tree, then any "/child"; empty for the animator's own object.
    std::string node;
    /// Seconds by which the whole track is put off.
    float delay = 0;
    /// A clip whose tracks are played on that object.
    std::shared_ptr<AnimationClip> clip;

    Keys pos, move, rotation, scale, size, color, alpha, active;
    /// Rotations as (x, y, z, w), each on the side of the one before; only models' clips have them.
    Keys orientation;
    /// "Component.field", with any ".part", that `keys` drives.
    std::string field;
    Keys keys;

    RECORD(Track);
};

/// A handler called by name when the time is reached.
struct Call {
    float at = 0;
    /// "OnFinish", or "PlaySe(3)"; ";" sets several apart.
    std::string handler;
    /// Where the search for the handler starts, before it goes upwards.
    std::string node;

    RECORD(Call);
};

/// One property of one object, as a timeline drives it.
struct Channel {
    std::string node;
    Property property;
    std::string_view field;
    const Keys* keys;
    float delay;
};

/// Tracks and calls on one clock, in seconds.
struct Timeline {
    std::vector<Track> tracks;
    std::vector<Call> calls;
    bool loop = false;
    /// 0 ends it with its last key or call.
    float length = 0;

    std::vector<Channel> Channels() const;
    float duration() const;

    RECORD(Timeline);
};

} // namespace animation

/// A timeline as an asset: an <AnimationClip> file, or the animation of a .glb file.
struct AnimationClip : Asset, animation::Timeline {
    /// Throws when the file is damaged or holds no animation.
    static std::shared_ptr<AnimationClip> FromGltf(std::string_view bytes);

    RECORD(AnimationClip, animation::Timeline);
};

} // namespace drevan

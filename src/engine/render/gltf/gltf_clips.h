#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace drevan {

/// The keys of one property of one node, in our space.
struct GltfTrack {
    enum class Property { Position, Rotation, Scale };

    std::string node;
    Property property = Property::Position;
    /// Holds each key until the next. Otherwise keys are joined linearly; the tangents of cubic ones are dropped.
    bool stepped = false;
    /// In seconds, ascending; never empty.
    std::vector<float> times;
    /// One for each time. A rotation is (x, y, z, w).
    std::vector<Vec4> values;
};

struct GltfClip {
    std::string name;
    /// From the animation's extras, "loop".
    bool loops = false;
    float length = 0;
    std::vector<GltfTrack> tracks;
};

/// The animations of a .glb file. Throws DamagedData.
std::vector<GltfClip> ReadGltfClips(std::string_view bytes);

} // namespace drevan

#pragma once

#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "pack/cast/art_source.h"

namespace drevan::pack {

class Job;

/// Figures are drawn up in centimetres, and the game counts in metres.
inline constexpr float kCentimetre = 0.01f;

/// A skeleton at rest, in which no bone is turned. Parents come before their children.
struct Rig {
    struct Bone {
        std::string name;
        int parent = -1;
        /// From the model's origin.
        glm::vec3 position{};
    };

    /// Statements are `name [parent] x y z`.
    static Rig Parse(const Block& block);
    /// The rig that every figure shares.
    static Rig OfFigures(Job& job);

    /// -1 when there is no such bone.
    int Find(std::string_view name) const;
    int IndexOf(std::string_view name) const;
    glm::vec3 OffsetFromParent(int index) const;
    std::string NodeName(int index) const { return prefix + bones[index].name; }

    /// Where it was written.
    Phrase source;
    std::string prefix;
    std::vector<Bone> bones;
};

} // namespace drevan::pack

#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "pack/cast/palette.h"

namespace drevan::pack {

/// A corner of a facet, which follows one bone, or two equally.
struct Corner {
    glm::vec3 position{};
    std::array<std::string, 2> bones;
};

/// A flat triangle of one colour, in the game's space: x right, y up, z forward.
struct Facet {
    std::array<Corner, 3> corners;
    Paint paint;
    bool isEye = false;

    /// Points outwards; its length is twice the area.
    glm::vec3 Normal() const;
    glm::vec3 Center() const;
};

using Facets = std::vector<Facet>;

/// Euler degrees, in the game's order: z, then x, then y.
glm::quat Turn(glm::vec3 degrees);

void Append(Facets& to, const Facets& facets);
Facets Transformed(Facets facets, const glm::mat4& matrix);
Facets Moved(Facets facets, glm::vec3 offset);
/// The other side of the body: x is negated, and bones that end in R and L change places.
Facets Mirrored(Facets facets);
/// Gives the bone to the corners that have none yet.
Facets Bound(Facets facets, const std::string& bone);

} // namespace drevan::pack

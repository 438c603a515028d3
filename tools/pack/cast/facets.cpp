/*
 * Builds, moves and mirrors lists of triangles. Apart from Append, the list functions take their
 * facets by value and return the changed list, so calls can be nested. Moved and Mirrored end in
 * Transformed, which keeps the corner order in step with the outward normal.
 */
#include "pack/cast/facets.h"

#include <glm/gtc/matrix_transform.hpp>

namespace drevan::pack {

glm::vec3 Facet::Normal() const {
    // The corner order picks the side: (0,0,0), (1,0,0), (0,1,0) give (0,0,1), and swapping the
    // last two gives (0,0,-1).
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

glm::vec3 Facet::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0f;
}

glm::quat Turn(glm::vec3 degrees) {
    const glm::vec3 angles = glm::radians(degrees);
    // A product of quaternions applies its rightmost factor first, so z comes first and y last.
    return glm::angleAxis(angles.y, glm::vec3(0, 1, 0)) * glm::angleAxis(angles.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, glm::vec3(0, 0, 1));
}

void Append(Facets& to, const Facets& facets) {
    to.insert(to.end(), facets.begin(), facets.end());
}

Facets Transformed(Facets facets, const glm::mat4& matrix) {
    // A negative determinant means that the matrix mirrors, which would leave the normals pointing
    // inwards; swapping two corners turns them out again.
    const bool turnsInsideOut = glm::determinant(matrix) < 0;
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) {
            corner.position = matrix * glm::vec4(corner.position, 1);
        }
        if (turnsInsideOut) {
            std::swap(facet.corners[1], facet.corners[2]);
        }
    }
    return facets;
}

Facets Moved(Facets facets, glm::vec3 offset) {
    return Transformed(std::move(facets), glm::translate(glm::mat4(1), offset));
}

Facets Mirrored(Facets facets) {
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) {
            for (std::string& bone : corner.bones) {
                // Names with another last letter, and empty ones, stay as they are.
                if (bone.ends_with('R') || bone.ends_with('L')) {
                    bone.back() = bone.back() == 'R' ? 'L' : 'R';
                }
            }
        }
    }
    return Transformed(std::move(facets), glm::scale(glm::mat4(1), {-1, 1, 1}));
}

Facets Bound(Facets facets, const std::string& bone) {
    for (Facet& facet : facets) {
        for (Corner& corner : facet.corners) {
            // Only the first slot is tested, so a bone given by an earlier call stays; the most
            // specific binding must come first.
            if (corner.bones[0].empty()) {
                corner.bones[0] = bone;
            }
        }
    }
    return facets;
}

} // namespace drevan::pack

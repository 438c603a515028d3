/*
 * Checks and measures geometry once, when a Mesh is made. The main constructor validates the
 * arrays first, because the passes after it index them unchecked: one grows the whole box and a
 * box for each joint, the other compares the corners of triangles. TrianglesInView stands apart
 * from Mesh and works on bare positions and indices.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/picture.h"

namespace drevan {

void Box::Include(const Box& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

// Each axis adds its length times the absolute matrix column, which saves moving eight corners. A
// box of size (2, 4, 6) turned a quarter about z gets size (4, 2, 6). The matrix must be affine,
// as w is not divided out.
Box Box::Transformed(const Mat4& matrix) const {
    Vec3 extent{0};
    for (int axis = 0; axis < 3; ++axis) {
        extent += glm::abs(Vec3(matrix[axis])) * size()[axis];
    }
    return Around(Vec3(matrix * Vec4(center(), 1)), extent);
}

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<MeshPart> parts,
           std::vector<Mat4> bindPoses)
    : _vertices(std::move(vertices)),
      _indices(std::move(indices)),
      _parts(std::move(parts)),
      _bindPoses(std::move(bindPoses)) {
    Validate();
    // A default Box is the point at the origin, and growing from it would pull the origin into the
    // bounds. A mesh without vertices keeps that point.
    if (!_vertices.empty()) {
        _bounds = {_vertices[0].position, _vertices[0].position};
    }
    _jointBounds.resize(_bindPoses.size());
    for (const MeshVertex& vertex : _vertices) {
        const Box point{vertex.position, vertex.position};
        _bounds.Include(point);
        for (int i = 0; i < 4 && !_bindPoses.empty(); ++i) {
            // The reference is bound before the weight is tested, so even a joint number of zero
            // weight must be in range; Validate checks all four.
            if (std::optional<Box>& box = _jointBounds[vertex.joints[i]]; vertex.weights[i] > 0) {
                box.emplace(box.value_or(point)).Include(point);
            }
        }
    }
    _faceted = HasFlatTriangles();
}

Mesh::Mesh(std::vector<MeshVertex> vertices, const std::vector<uint32_t>& indices, Topology topology)
    : Mesh(std::move(vertices), indices, {MeshPart{0, static_cast<uint32_t>(indices.size()), topology}}) {}

const std::shared_ptr<Mesh>& Mesh::Square() {
    static const std::shared_ptr<Mesh> square = [] {
        std::vector<MeshVertex> vertices;
        for (Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({.position = Vec3(uv - 0.5f, 0), .normal = {0, 0, -1}, .uv = uv});
        }
        return std::make_shared<Mesh>(std::move(vertices), std::vector<uint32_t>{0, 1, 2, 0, 2, 3});
    }();
    return square;
}

bool Mesh::HasFlatTriangles() const {
    // The packer shares a corner between facets that face the same way within this.
    constexpr float kSameWay = 0.999f;
    const auto alike = [&](uint32_t a, uint32_t b) {
        const MeshVertex& first = _vertices[a];
        const MeshVertex& second = _vertices[b];
        // Multiplying by the lengths lets normals of any length compare and avoids dividing by
        // that of a zero normal. 0.999 is the cosine of about 2.6 degrees.
        return first.color == second.color && glm::dot(first.normal, second.normal) >=
                                                  kSameWay * glm::length(first.normal) * glm::length(second.normal);
    };
    return std::ranges::all_of(_parts, [&](const MeshPart& part) {
        if (part.topology != Topology::Triangles) {
            return true;
        }
        for (uint32_t i = part.first; i + 2 < part.first + part.count; i += 3) {
            if (!alike(_indices[i], _indices[i + 1]) || !alike(_indices[i], _indices[i + 2])) {
                return false;
            }
        }
        return true;
    });
}

void Mesh::Validate() const {
    if (std::ranges::any_of(_indices, [&](uint32_t index) { return index >= _vertices.size(); })) {
        throw DamagedData("a mesh index names no vertex");
    }
    for (const MeshPart& part : _parts) {
        // Summed in 64 bits: in 32, a first of 4294967295 and a count of 2 would wrap to 1 and
        // could pass.
        if (uint64_t{part.first} + part.count > _indices.size()) {
            throw DamagedData("a mesh part lies outside its indices");
        }
    }
    if (_bindPoses.size() > kMaxJoints) {
        throw DamagedData("a mesh has more than 64 joints");
    }
    for (const MeshVertex& vertex : _vertices) {
        // An infinity or NaN in any coordinate carries into the sum, and opposite infinities add
        // up to NaN, so one test covers all three.
        if (!std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z)) {
            throw DamagedData("a mesh position is not a number");
        }
        if (!_bindPoses.empty() && std::ranges::max(vertex.joints) >= _bindPoses.size()) {
            throw DamagedData("a mesh vertex names no joint");
        }
    }
}

std::vector<uint32_t> TrianglesInView(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                                      const Mat4& toClip) {
    // For each corner, a bit for each side of the view that it lies beyond: x = w, x = -w, y = w and y = -w. The depth
    // is left out, as the sky is drawn at the far plane whatever its corners' depth.
    std::vector<uint8_t> beyond(positions.size());
    const auto row = [&](int at) { return Vec4(toClip[0][at], toClip[1][at], toClip[2][at], toClip[3][at]); };
    const Vec4 across = row(0);
    const Vec4 up = row(1);
    const Vec4 homogeneous = row(3);
    // Far enough past the edge that a corner moved by the rounding of another order of products stays past it.
    constexpr float kHair = 1e-5f;
    const Vec3* position = positions.data();
    for (uint8_t& sides : beyond) {
        const Vec4 corner(*position++, 1);
        const float x = glm::dot(across, corner);
        const float y = glm::dot(up, corner);
        const float w = glm::dot(homogeneous, corner);
        const float slackX = kHair * (std::abs(x) + std::abs(w));
        const float slackY = kHair * (std::abs(y) + std::abs(w));
        // Comparing with w instead of dividing by it also works behind the eye: x = 0, y = 0, w =
        // -1 sets all four bits, while x = 3, y = 0, w = 1 sets only the first.
        sides = uint8_t((x - w > slackX ? 1 : 0) | (-x - w > slackX ? 2 : 0) | (y - w > slackY ? 4 : 0) |
                        (-y - w > slackY ? 8 : 0));
    }
    std::vector<uint32_t> shown;
    shown.reserve(indices.size());
    for (size_t first = 0; first + 3 <= indices.size(); first += 3) {
        const uint32_t* corners = indices.data() + first;
        // A triangle is dropped only if its corners share a bit. Corners with bits 1, 2 and 1 lie
        // on opposite sides and may span the view, so they are kept. An index past the positions
        // throws from at().
        if ((beyond.at(corners[0]) & beyond.at(corners[1]) & beyond.at(corners[2])) == 0) {
            shown.insert(shown.end(), corners, corners + 3);
        }
    }
    return shown;
}

} // namespace drevan

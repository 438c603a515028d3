#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/asset.h"
#include "engine/core/math.h"
#include "engine/render/byte_color.h"
#include "engine/render/gpu_identity.h"

namespace drevan {

inline constexpr int kMaxJoints = 64;

/// An upright box.
struct Box {
    Vec3 min{0};
    Vec3 max{0};

    static Box Around(Vec3 center, Vec3 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec3 center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
    void Include(const Box& other);
    /// The smallest upright box around this one, moved by `matrix`.
    Box Transformed(const Mat4& matrix) const;
};

struct MeshVertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};
    ByteColor color{255, 255, 255, 255};
    std::array<uint8_t, 4> joints{};
    Vec4 weights{1, 0, 0, 0};
};

enum class Topology { Triangles, Lines };

/// A run of indices that is drawn with one material.
struct MeshPart {
    uint32_t first = 0;
    uint32_t count = 0;
    Topology topology = Topology::Triangles;
};

/// Geometry that never changes once made. Triangles face the side from which they run clockwise.
class Mesh : public Asset {
public:
    /// Throws DamagedData when an index, a part or a joint number is out of range or a position is not finite.
    /// `bindPoses` lead from mesh space to each joint's own.
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices, std::vector<MeshPart> parts,
         std::vector<Mat4> bindPoses = {});
    /// A mesh of one part.
    Mesh(std::vector<MeshVertex> vertices, const std::vector<uint32_t>& indices,
         Topology topology = Topology::Triangles);

    /// A shared unit square in the x-y plane, seen from -z.
    static const std::shared_ptr<Mesh>& Square();

    std::span<const MeshVertex> vertices() const { return _vertices; }
    std::span<const uint32_t> indices() const { return _indices; }
    std::span<const MeshPart> parts() const { return _parts; }
    std::span<const Mat4> bindPoses() const { return _bindPoses; }
    const Box& bounds() const { return _bounds; }
    /// For each joint, the box in mesh space around the vertices that it moves, if there are any.
    std::span<const std::optional<Box>> jointBounds() const { return _jointBounds; }
    const GpuIdentity& identity() const { return _identity; }
    /// Whether every triangle is one flat facet: its corners have one colour and face the same way, within a few
    /// degrees, so that its light can be worked out once for the whole of it.
    bool faceted() const { return _faceted; }

private:
    void Validate() const;
    bool HasFlatTriangles() const;

    std::vector<MeshVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<MeshPart> _parts;
    std::vector<Mat4> _bindPoses;
    Box _bounds;
    std::vector<std::optional<Box>> _jointBounds;
    GpuIdentity _identity;
    bool _faceted = false;
};

/// The indices of the triangles among `indices` (three corners each, numbered in `positions`) that may show through
/// `toClip`: all but those whose three corners lie beyond one side of the view across or up, in the clip space of GL.
/// Such a triangle colours no pixel, whatever its depth; one within a hair of the edge is kept. Their order is kept.
std::vector<uint32_t> TrianglesInView(std::span<const Vec3> positions, std::span<const uint32_t> indices,
                                      const Mat4& toClip);

} // namespace drevan

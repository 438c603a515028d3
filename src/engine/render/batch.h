#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/render/byte_color.h"
#include "engine/render/shader.h"

namespace drevan {

class Material;
class Texture;

struct BatchVertex {
    Vec3 position{0};
    Vec2 uv{0};
    ByteColor color{255, 255, 255, 255};
};

/// Shaped masks. Draw a mask's shape with {Push, d}, what it holds with {Test, d + 1}, then the shape again with
/// {Pop, d + 1}; d is the number of masks around it. Only the pixels where the shape is not transparent count.
struct Stencil {
    enum class Mode { Off, Test, Push, Pop };

    Mode mode = Mode::Off;
    /// Drawing happens only where the stencil buffer holds this value.
    uint8_t depth = 0;

    bool operator==(const Stencil&) const = default;
};

/// Textured, coloured, two-sided triangles that go out in one draw call. Nothing is kept after the call.
struct Batch {
    std::span<const BatchVertex> vertices{};
    std::span<const uint32_t> indices{};
    /// None: the material's main texture, else white.
    const Texture* texture = nullptr;
    /// None: "UI/Default".
    const Material* material = nullptr;
    /// Which of the material's passes draws it.
    int pass = 0;
    /// None: the material's own.
    std::optional<BlendMode> blend{};
    /// In the space of the vertices, at z = 0. It stays upright on screen.
    std::optional<Rect> clip{};
    Stencil stencil{};
    /// False draws to the stencil buffer only.
    bool writesColor = true;
    /// Whether nearer opaque meshes hide it. A batch never writes depth.
    bool testsDepth = true;
};

} // namespace drevan

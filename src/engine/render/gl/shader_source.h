#pragma once

#include <compare>
#include <string>

#include "engine/render/shader.h"

namespace drevan {

/// One compiled form of a shader. What a draw does not need is compiled out, which software GL repays.
struct ShaderVariant {
    const Shader* shader = nullptr;
    int pass = 0;
    bool textured = false;
    bool fogged = false;
    /// Fog that only thins with distance, with no exponential term to work out.
    bool linearFog = false;
    /// Drops transparent pixels, so that they leave the stencil buffer alone.
    bool cutOut = false;
    /// For a rigid, faceted mesh: the light and colour of each triangle are worked out at its corners, once.
    bool faceted = false;

    auto operator<=>(const ShaderVariant&) const = default;
};

/// GLSL ES 3.00. Attribute locations: 0 position, 1 uv, 2 colour, 3 normal.
std::string VertexSource(const ShaderVariant& variant);
std::string FragmentSource(const ShaderVariant& variant);

} // namespace drevan

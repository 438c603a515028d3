#pragma once

#include <string_view>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/render/draw_stage.h"

namespace drevan {

/// `Screen` lightens the target by what is drawn, as far as the target is not white yet, and keeps its alpha.
ENUM(BlendMode, Opaque, Alpha, Additive, Multiply, Screen);

/// The platform-neutral half of a shader: its name, its properties and how its output meets the target.
/// docs/rendering.md lists them all.
struct Shader {
    struct Property {
        std::string_view name;
        Vec4 initial{0};
    };

    std::string_view name;
    BlendMode blend = BlendMode::Alpha;
    /// The stage in which a mesh with this shader is drawn.
    DrawStage stage = DrawStage::Blended;
    /// Numbers, vectors and colours.
    std::vector<Property> properties{};
    /// The first one is the main texture. An unset texture reads as white.
    std::vector<std::string_view> textures{"_MainTex"};
    int passes = 1;
    /// Whether triangles that face away (anticlockwise on screen) are drawn.
    bool twoSided = true;
    bool fogs = false;
    /// Whether, given no main texture, the shader reads what has been drawn so far in its place.
    bool readsBackdrop = false;

    /// None for an unknown name.
    static const Shader* Find(std::string_view name);
    static const std::vector<Shader>& All();
};

} // namespace drevan

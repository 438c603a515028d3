#pragma once

#include <map>
#include <vector>

#include "engine/render/gl/shader_source.h"

namespace drevan {

/// A linked shader variant and where its uniforms are; -1 for those it does not use.
struct GlProgram {
    unsigned handle = 0;
    int toView, toClip, normalToView;
    int toLight, light, ambient, fogColor, fog;
    int mainSize, viewport;
    /// In the order of the shader's lists. Texture i is on unit i.
    std::vector<int> properties;
    std::vector<int> tilings;
};

/// Compiles shader variants when they are first drawn with. They go with the context.
class GlPrograms {
public:
    /// Throws std::runtime_error with the compiler's words.
    const GlProgram& Use(const ShaderVariant& variant);

private:
    std::map<ShaderVariant, GlProgram> _programs;
};

} // namespace drevan

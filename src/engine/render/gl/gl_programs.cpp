/*
 * Turns a shader variant into a linked GL program at its first use and hands out the kept one from
 * then on. On a miss in the map, the two generated stages are compiled and linked, and the places
 * of the uniforms are looked up once. All of it needs a current context, and the program returned
 * is left in use.
 */
#include "engine/render/gl/gl_programs.h"

#include <stdexcept>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace drevan {
namespace {

constexpr GLsizei kLogLength = 2048;

/// Returns the compiler's remarks.
std::string Attach(GLuint program, GLenum kind, const std::string& source) {
    const GLuint stage = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    char log[kLogLength]{};
    // A failed compile is not thrown here: it makes the link fail, and Link then throws with this
    // log, cut to 2047 characters.
    glGetShaderInfoLog(stage, kLogLength, nullptr, log);
    glAttachShader(program, stage);
    // Only marks the stage for deletion: it lives on while attached to the program.
    glDeleteShader(stage);
    return log;
}

GLuint Link(const ShaderVariant& variant) {
    const GLuint handle = glCreateProgram();
    std::string remarks = Attach(handle, GL_VERTEX_SHADER, VertexSource(variant));
    remarks += Attach(handle, GL_FRAGMENT_SHADER, FragmentSource(variant));
    glLinkProgram(handle);
    GLint linked = GL_FALSE;
    glGetProgramiv(handle, GL_LINK_STATUS, &linked);
    if (!linked) {
        char log[kLogLength]{};
        glGetProgramInfoLog(handle, kLogLength, nullptr, log);
        glDeleteProgram(handle);
        throw std::runtime_error(fmt::format("shader \"{}\": {}{}", variant.shader->name, remarks, &log[0]));
    }
    return handle;
}

GlProgram Build(const ShaderVariant& variant) {
    const GLuint handle = Link(variant);
    const auto find = [&](std::string_view name) { return glGetUniformLocation(handle, std::string(name).c_str()); };
    GlProgram program{.handle = handle,
                      .toView = find("uToView"),
                      .toClip = find("uToClip"),
                      .normalToView = find("uNormalToView"),
                      .toLight = find("uToLight"),
                      .light = find("uLight"),
                      .ambient = find("uAmbient"),
                      .fogColor = find("uFogColor"),
                      .fog = find("uFog"),
                      .mainSize = find("uMainSize"),
                      .viewport = find("uViewport"),
                      .properties = {},
                      .tilings = {}};
    for (const Shader::Property& property : variant.shader->properties) {
        // A uniform that is not used is kept as -1, so that index i stays the shader's property i.
        program.properties.push_back(find(property.name));
    }
    // glUniform1i sets the program in use, so this must come first. The program keeps its units:
    // the second texture stays on unit 1.
    glUseProgram(handle);
    GLint unit = 0;
    for (std::string_view texture : variant.shader->textures) {
        glUniform1i(find(texture), unit++);
        program.tilings.push_back(find(std::string(texture) + "_Tiling"));
    }
    return program;
}

} // namespace

const GlProgram& GlPrograms::Use(const ShaderVariant& variant) {
    auto found = _programs.find(variant);
    if (found == _programs.end()) {
        // If Build throws, nothing is stored, and the next use compiles the variant again.
        found = _programs.emplace(variant, Build(variant)).first;
    }
    glUseProgram(found->second.handle);
    return found->second;
}

} // namespace drevan

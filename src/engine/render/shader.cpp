/*
 * Holds the fixed table of shaders and looks them up by name. Three helpers fill in what groups of
 * entries share, and the other entries name only the fields that differ from the defaults in
 * Shader. The table is built on the first call to All and never changes afterwards, so pointers
 * into it stay good until exit.
 */
#include "engine/render/shader.h"

#include <algorithm>

namespace drevan {
namespace {

// White, so a material that sets no colour starts from a neutral tint.
const Shader::Property kMainColor{"_Color", Vec4(1)};

// The colour goes after the properties passed in. What isn't named here keeps its default: the
// Blended stage, two-sided, no fog and "_MainTex" alone.
Shader Blended(std::string_view name, BlendMode blend, std::vector<Shader::Property> more = {}) {
    more.push_back(kMainColor);
    return {.name = name, .blend = blend, .properties = std::move(more)};
}

// Builds on Blended, then changes what differs for solid meshes: they are drawn in the opaque
// stage, take fog and skip triangles that face away.
Shader Solid(std::string_view name, std::vector<Shader::Property> more = {}) {
    Shader shader = Blended(name, BlendMode::Opaque, std::move(more));
    shader.stage = DrawStage::Opaque;
    shader.twoSided = false;
    shader.fogs = true;
    return shader;
}

// Unlike the other two helpers it adds no "_Color"; a filter that wants one lists kMainColor
// itself, as "Hidden/Concentrate" does.
Shader Filter(std::string_view name, std::vector<Shader::Property> properties = {}) {
    return {.name = name, .blend = BlendMode::Opaque, .properties = std::move(properties)};
}

} // namespace

const std::vector<Shader>& Shader::All() {
    // A property given without a value starts at zero, and Vec4 of one number fills all four
    // parts. "Toon" thus has "_Intensity" 0, "_Rim" 0.2 in each part and a white "_Color" at the
    // end. An entry that leaves out the blend mode is alpha-blended, as "Transparent" is, and one
    // that leaves out the stage is drawn in the Blended one.
    static const std::vector<Shader> shaders = {
        Blended("UI/Default", BlendMode::Alpha),
        Blended("UI/Additive", BlendMode::Additive),
        Blended("UI/Grey", BlendMode::Alpha, {{"_Amount", Vec4(1)}}),
        Blended("UI/ScreenImage", BlendMode::Alpha, {{"_LerpValue"}}),
        Blended("UI/Grid", BlendMode::Alpha, {{"DivX", Vec4(1)}, {"DivY", Vec4(1)}}),
        {.name = "UI/AlphaMask", .properties = {kMainColor}, .textures = {"_MainTex", "_Mask"}},
        {.name = "UI/Blur", .properties = {kMainColor, {"_Size", Vec4(1)}}, .readsBackdrop = true},
        {.name = "UI/Scroll",
         .properties = {kMainColor, {"_UOffset"}, {"_VOffset"}},
         .textures = {"_MainTex", "_Main2Tex", "_AlphaTex"}},

        Solid("Toon", {{"_Intensity"}, {"_Rim", Vec4(0.2f)}}),
        Solid("Qv/CharaToonEye", {{"_TexBlend"}, {"_GlowColor", {1, 0.25f, 0.3f, 1}}}),
        Solid("Organ", {{"_Intensity"}, {"_Rim", Vec4(0.2f)}, {"_Parameters"}}),
        Solid("Unlit"),
        {.name = "Transparent", .properties = {kMainColor}, .fogs = true},
        {.name = "Additive",
         .blend = BlendMode::Additive,
         .properties = {kMainColor, {"_Intensity", Vec4(1)}},
         .fogs = true},
        {.name = "Sky", .blend = BlendMode::Opaque, .stage = DrawStage::Sky, .properties = {kMainColor}},
        {.name = "Sky/Gradient",
         .blend = BlendMode::Opaque,
         .stage = DrawStage::Sky,
         .properties = {{"_Zenith", {0.09f, 0.11f, 0.25f, 1}},
                        {"_Horizon", {0.75f, 0.48f, 0.45f, 1}},
                        {"_Ground", {0.06f, 0.08f, 0.13f, 1}}}},
        {.name = "Shadow/Blob", .stage = DrawStage::Decal, .properties = {{"_Color", {0, 0, 0, 0.5f}}}, .fogs = true},
        {.name = "Shadow/Silhouette", .blend = BlendMode::Opaque},
        {.name = "Shadow/Projected",
         .blend = BlendMode::Multiply,
         .stage = DrawStage::Decal,
         .properties = {{"_Square", {0, 0, 1, 1}}},
         .fogs = true},

        {.name = "Effects/DepthFaded",
         .properties = {{"_ZParams"}, {"_Reach", {0.4f, 0, 0, 0}}},
         .textures = {"_MainTex", "_DepthTex"}},

        Filter("Hidden/Copy"),
        Filter("Hidden/CopyFlipped"),
        Filter("Hidden/CopyDepth"),
        {.name = "Hidden/IngameBloom",
         .blend = BlendMode::Opaque,
         .properties = {{"_Parameter", {0.5f, 0, 0, 1}}, {"_Threshold", Vec4(0.72f)}},
         .textures = {"_MainTex", "_Bloom"},
         .passes = 4},
        {.name = "Hidden/IngameBloomOver", .blend = BlendMode::Screen, .properties = {{"_Parameter", {0.5f, 0, 0, 1}}}},
        Filter("Hidden/Concentrate", {{"_Center"}, {"_Radius"}, {"_Distortion"}, {"_Count"}, {"_Phase"}, kMainColor}),
        Filter("Hidden/ChromaticAberration", {{"_Center"}, {"_ColorGap"}, {"_Falloff"}, {"_UvScale", Vec4(1)}}),
        {.name = "Hidden/MotionBlur",
         .blend = BlendMode::Opaque,
         .properties = {{"_Keep"}},
         .textures = {"_MainTex", "_Trail"}},
    };
    return shaders;
}

const Shader* Shader::Find(std::string_view name) {
    // Names are compared exactly, case included, and searched from the front, so of two equal
    // names the first would win.
    const auto found = std::ranges::find(All(), name, &Shader::name);
    return found == All().end() ? nullptr : &*found;
}

} // namespace drevan

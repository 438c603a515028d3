#include "engine/render/gl/shader_source.h"

#include <algorithm>

#include <fmt/format.h>

namespace drevan {
namespace {

// Textures on the GPU and everything that Shade() returns have premultiplied alpha; properties and vertex colours
// do not. Every property is a vec4 uniform of its own name, and every texture T comes with T_Tiling. uViewport is
// the target's area as gl_FragCoord counts it: its height is negative where the target's rows run from the top.

// What both stages may work out: the light on a face, from vFacing.
constexpr std::string_view kLight = R"(
uniform vec3 uLight;
uniform vec3 uAmbient;

float Falling(float from, float to, float x) { return 1.0 - smoothstep(from, to, x); }

// Two tones with a hard edge, and a little slope within each so that flat facets stay apart.
// The light fills what the ambient leaves: under a white light a lit face shows its own colour.
// Its alpha is how much of the rim light the face catches.
vec4 Lighting(vec3 facing) {
    float key = 0.6 * smoothstep(0.05, 0.15, facing.x) + 0.4 * max(facing.x, 0.0);
    float fill = 0.45 * smoothstep(0.35, 0.45, facing.y) + 0.3 * max(facing.y, 0.0);
    vec3 lighting = uAmbient + uLight * max(1.0 - uAmbient, 0.0) * (key + fill * (1.0 - key));
    return vec4(lighting, Falling(0.1, 0.35, abs(facing.z)) * max(facing.x, 0.0));
}
)";

constexpr std::string_view kVertexHead = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
uniform mat4 uToView;
uniform mat4 uToClip;
uniform mat3 uNormalToView;
uniform vec3 uToLight;
out vec2 vUv;
FACET out vec4 vColor;
out vec3 vView;
out vec3 vFacing;
#if FACETED
flat out vec4 vLighting;
#endif
#if FACET_COLOR
flat out vec4 vFacetColor;
#endif
)";

constexpr std::string_view kVertexMain = R"(
void main() {
    vec4 view = uToView * vec4(aPosition, 1.0);
    gl_Position = uToClip * view;
#if SKY
    gl_Position.z = gl_Position.w * 0.999999;
#endif
    vUv = aUv;
    vColor = aColor;
    vView = view.xyz;
    vec3 normal = uNormalToView * aNormal;
    normal *= inversesqrt(max(dot(normal, normal), 1e-20));
    // Towards the light, towards a fill light beside the camera, and towards the camera.
    vFacing = vec3(dot(normal, uToLight), dot(normal, vec3(-0.55, 0.35, -0.76)), -normal.z);
#if FACETED
    vLighting = Lighting(vFacing);
#endif
#if FACET_COLOR
    facetDepth = view.z;
    vFacetColor = FacetColor();
#endif
}
)";

constexpr std::string_view kFragmentHead = R"(
in vec2 vUv;
FACET in vec4 vColor;
in vec3 vView;
in vec3 vFacing;
#if FACETED
flat in vec4 vLighting;
#endif
#if FACET_COLOR
flat in vec4 vFacetColor;
#endif
out vec4 oColor;
uniform vec2 uMainSize;
uniform vec4 uViewport;

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#define FOG_DEPTH vView.z
)";

// The fog at the view depth FOG_DEPTH, in either stage.
constexpr std::string_view kFog = R"(
uniform vec3 uFogColor;
uniform vec4 uFog;

float Clearness() {
#if FOGGED
    float away = abs(FOG_DEPTH);
#if LINEAR_FOG
    return clamp(uFog.x - uFog.y * away, 0.0, 1.0);
#else
    float squared = uFog.w * away;
    return clamp(uFog.x - uFog.y * away, 0.0, 1.0) * exp(-uFog.z * away - squared * squared);
#endif
#else
    return 1.0;
#endif
}

vec4 Fogged(vec4 color) {
#if FOGGED
    color.rgb = mix(uFogColor * color.a, color.rgb, Clearness());
#endif
    return color;
}

)";

// What the shaders' statements may call in either stage.
constexpr std::string_view kShading = R"(
vec2 Tiled(vec2 uv, vec4 tiling) { return uv * tiling.xy + tiling.zw; }
vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }

vec4 MainAt(vec2 uv) {
#if TEXTURED
    return texture(_MainTex, Tiled(uv, _MainTex_Tiling));
#else
    return vec4(1.0);
#endif
}

vec3 Toon(vec3 color, float rim) {
#if FACETED
    vec4 lighting = vLighting;
#else
    vec4 lighting = Lighting(vFacing);
#endif
    // Vertex alpha 0 marks what shines by itself.
    return color * mix(vec3(1.0), lighting.rgb + uLight * rim * lighting.a, vColor.a);
}
)";

constexpr std::string_view kFragmentTail = R"(
void main() {
    oColor = Shade();
#if CUT_OUT
    if (oColor.a < 0.01) discard;
#endif
}
)";

constexpr std::string_view kTinted = "return MainAt(vUv) * Premultiply(vColor * _Color);";

/// The statements of Shade().
struct Body {
    std::string_view shader;
    std::string_view code;
    /// Whether, but for the fog, it gives one colour all over an untextured facet, which can then be worked out at
    /// the facet's corners.
    bool perFacet = false;
};

constexpr Body kBodies[] = {
    {"UI/Default", kTinted},
    {"UI/Additive", kTinted},
    // The lines are the mesh's: its graphic divides its rectangle by the integer properties.
    {"UI/Grid", kTinted},
    {"UI/Grey", R"(
        vec4 texel = MainAt(vUv) * Premultiply(vColor);
        return vec4(mix(texel.rgb, vec3(Luminance(texel.rgb)), _Amount.x), texel.a) * Premultiply(_Color);)"},
    // A camera's picture is opaque whatever alpha it was cleared to.
    {"UI/ScreenImage", R"(
        return Premultiply(vec4(mix(MainAt(vUv).rgb * vColor.rgb, _Color.rgb, _LerpValue.x), vColor.a));)"},
    {"UI/AlphaMask", R"(
        return MainAt(vUv) * Premultiply(vColor * _Color) * texture(_Mask, Tiled(vUv, _Mask_Tiling)).a;)"},
    {"UI/Blur", R"(
    #if TEXTURED
        vec2 uv = Tiled(vUv, _MainTex_Tiling);
        vec2 reach = 3.0 * _Size.x / uMainSize;
    #else
        vec2 uv = (gl_FragCoord.xy - uViewport.xy) / uViewport.zw;
        vec2 reach = vec2(abs(uViewport.w / uViewport.z), 1.0) * _Size.x * 0.003;
    #endif
        vec4 sum = vec4(0.0);
        for (int i = 0; i < 12; ++i) {
            float turn = float(i) * 2.39996;
            sum += textureLod(_MainTex, uv + reach * sqrt((float(i) + 0.5) / 12.0) * vec2(cos(turn), sin(turn)), 0.0);
        }
        return sum / 12.0 * Premultiply(vColor * _Color);)"},
    {"UI/Scroll", R"(
        vec2 uv = fract(Tiled(vUv, _Main2Tex_Tiling) + vec2(_UOffset.x, _VOffset.x));
        float alpha = texture(_AlphaTex, Tiled(vUv, _AlphaTex_Tiling)).a;
        return textureLod(_Main2Tex, uv, 0.0) * alpha * Premultiply(vColor * _Color);)"},

    {"Toon", R"(
        vec3 color = MainAt(vUv).rgb * vColor.rgb * _Color.rgb;
        return Fogged(vec4(Toon(color, _Rim.x) + color * _Intensity.x, 1.0));)",
     true},
    {"Qv/CharaToonEye", R"(
        vec3 color = MainAt(vUv).rgb * vColor.rgb * _Color.rgb;
        return Fogged(vec4(mix(Toon(color, 0.0), _GlowColor.rgb, _TexBlend.x), 1.0));)",
     true},
    // _Parameters: the phases, 0..1, of two layers of rising bubbles and of their sway.
    {"Organ", R"(
        vec2 sway = vUv + 0.03 * sin(6.28318 * (vUv.yx * 2.0 + _Parameters.z));
        float large = length(fract(sway * 4.0 - vec2(0.0, _Parameters.x * 4.0)) - 0.5);
        float small = length(fract(sway * 7.0 - vec2(0.3, _Parameters.y * 7.0)) - 0.5);
        float bubbles = Falling(0.15, 0.25, min(large, small));
        vec3 color = MainAt(vUv).rgb * vColor.rgb * _Color.rgb;
        return Fogged(vec4(Toon(color, _Rim.x) + color * (_Intensity.x + 0.4 * bubbles), 1.0));)"},
    {"Unlit", "return Fogged(vec4(MainAt(vUv).rgb * vColor.rgb * _Color.rgb, 1.0));", true},
    {"Transparent", "return Fogged(MainAt(vUv) * Premultiply(vColor * _Color));"},
    {"Additive", "return MainAt(vUv) * Premultiply(vColor * _Color) * _Intensity.x * Clearness();"},
    {"Sky", "return vec4(MainAt(vUv).rgb * vColor.rgb * _Color.rgb, 1.0);"},
    // Drawn with no turn of the view: vView is the world direction.
    {"Sky/Gradient", R"(
        float up = normalize(vView).y;
        return vec4(up > 0.0 ? mix(_Horizon.rgb, _Zenith.rgb, smoothstep(0.0, 0.7, sqrt(up)))
                             : mix(_Horizon.rgb, _Ground.rgb, smoothstep(0.0, 0.06, -up)), 1.0);)"},
    {"Shadow/Blob", "return Premultiply(_Color) * Falling(0.25, 0.5, length(vUv - 0.5)) * Clearness();"},
    {"Shadow/Silhouette", "return vec4(1.0);"},
    // _Square: the middles of the corner texels of the part of the texture that holds the picture.
    {"Shadow/Projected", R"(
        vec2 reach = 0.75 / uMainSize;
        vec2 across = vec2(reach.x, -reach.y);
        float cover = MainAt(clamp(vUv + reach, _Square.xy, _Square.zw)).a +
                      MainAt(clamp(vUv - reach, _Square.xy, _Square.zw)).a +
                      MainAt(clamp(vUv + across, _Square.xy, _Square.zw)).a +
                      MainAt(clamp(vUv - across, _Square.xy, _Square.zw)).a;
        return Premultiply(vColor) * cover * 0.25 * Clearness();)"},

    // A particle that reads the scene's depth from a copy: _ZParams turns that back into a distance ahead, and
    // _Reach.x is how near the scene it fades; at _Reach.y 1 it shows only that near, on either side.
    {"Effects/DepthFaded", R"(
        float window = texture(_DepthTex, (gl_FragCoord.xy - uViewport.xy) / uViewport.zw).r * 2.0 - 1.0;
        float scene = (_ZParams.y - window * _ZParams.w) / (window * _ZParams.z - _ZParams.x);
        float gap = scene - vView.z;
        float shown = _Reach.y > 0.5 ? Falling(0.0, _Reach.x, abs(gap)) : clamp(gap / _Reach.x, 0.0, 1.0);
        return MainAt(vUv) * Premultiply(vColor) * shown;)"},

    {"Hidden/Copy", "return MainAt(vUv);"},
    {"Hidden/CopyFlipped", "return MainAt(vec2(vUv.x, 1.0 - vUv.y));"},
    {"Hidden/CopyDepth", "return vec4(MainAt(vUv).rrr, 1.0);"},
    // Pass 1 keeps what is bright, 2 and 3 blur it up and across, and 0 lightens the picture by it.
    {"Hidden/IngameBloom", R"(
    #if PASS == 0
        vec4 color = MainAt(vUv);
        return vec4(color.rgb + texture(_Bloom, vUv).rgb * _Parameter.w * (1.0 - color.rgb), color.a);
    #elif PASS == 1
        vec2 reach = 1.0 / uMainSize;
        vec3 color = (MainAt(vUv + reach).rgb + MainAt(vUv - reach).rgb + MainAt(vUv + vec2(reach.x, -reach.y)).rgb +
                      MainAt(vUv - vec2(reach.x, -reach.y)).rgb) * 0.25;
        return vec4(color * max(max(color.r, max(color.g, color.b)) - _Threshold.x, 0.0), 1.0);
    #else
        vec2 reach = (PASS == 2 ? vec2(0.0, 1.0) : vec2(1.0, 0.0)) * _Parameter.x / uMainSize;
        return MainAt(vUv) * 0.28 + (MainAt(vUv + reach) + MainAt(vUv - reach)) * 0.22 +
               (MainAt(vUv + reach * 2.2) + MainAt(vUv - reach * 2.2)) * 0.14;
    #endif
    )"},
    // Pass 0 of the bloom for a picture that cannot be read while it is drawn into: the blur alone, which the blend
    // lays over the picture.
    {"Hidden/IngameBloomOver", "return vec4(MainAt(vUv).rgb * _Parameter.w, 0.0);"},
    // Speed lines that close in on the centre as the radius grows, over a picture pulled towards it.
    {"Hidden/Concentrate", R"(
        vec2 away = vUv - _Center.xy;
        vec2 circular = away * vec2(uMainSize.x / uMainSize.y, 1.0);
        float power = clamp(_Radius.x, 0.0, 1.0);
        float outside = smoothstep(0.0, 0.35, length(circular) - mix(0.55, 0.12, power)) * min(power * 4.0, 1.0);
        float ray = (atan(circular.y, circular.x + 1e-6) / 6.28318 + 0.5) * _Count.x;
        float chance = fract(sin(floor(ray) * 12.9898 + floor(_Phase.x) * 78.233) * 43758.5453);
        float width = outside * smoothstep(0.35, 1.0, chance) * 0.4;
        float line = clamp((width - abs(fract(ray) - 0.5)) * 12.0, 0.0, 1.0);
        vec2 pull = away * _Distortion.x * outside;
        vec4 color = (MainAt(vUv) + MainAt(vUv - pull * 0.5) + MainAt(vUv - pull)) / 3.0;
        return vec4(mix(color.rgb, _Color.rgb, line * _Color.a), color.a);)"},
    // _Falloff: the clear radius, the exponent of the rise beyond it, and the darkness at the edge.
    {"Hidden/ChromaticAberration", R"(
        vec2 away = (vUv - _Center.xy) * _UvScale.x;
        vec2 uv = _Center.xy + away;
        float edge = pow(max(length(away) * 2.0 - _Falloff.x, 1e-6), _Falloff.y);
        vec2 gap = away * _ColorGap.x * edge;
        vec4 color = MainAt(uv);
        color.r = MainAt(uv + gap).r;
        color.b = MainAt(uv - gap).b;
        return vec4(color.rgb * clamp(1.0 - _Falloff.z * edge, 0.0, 1.0), color.a);)"},
    {"Hidden/MotionBlur", "return mix(MainAt(vUv), texture(_Trail, vUv), _Keep.x);"},
};

const Body* BodyOf(const ShaderVariant& variant) {
    const Body* body = std::ranges::find(kBodies, variant.shader->name, &Body::shader);
    return body == std::end(kBodies) ? nullptr : body;
}

bool ColoursPerFacet(const ShaderVariant& variant) {
    const Body* body = BodyOf(variant);
    return variant.faceted && !variant.textured && body && body->perFacet;
}

std::string Preamble(const ShaderVariant& variant) {
    return fmt::format("#version 300 es\nprecision highp float;\n#define PASS {}\n#define TEXTURED {:d}\n"
                       "#define FOGGED {:d}\n#define LINEAR_FOG {:d}\n#define CUT_OUT {:d}\n"
                       "#define SKY {:d}\n#define FACETED {:d}\n#define FACET {}\n#define FACET_COLOR {:d}\n",
                       variant.pass, variant.textured, variant.fogged, variant.linearFog, variant.cutOut,
                       variant.shader->stage == DrawStage::Sky, variant.faceted, variant.faceted ? "flat" : "",
                       ColoursPerFacet(variant));
}

std::string PropertyUniforms(const ShaderVariant& variant) {
    std::string uniforms;
    for (const Shader::Property& property : variant.shader->properties) {
        uniforms += fmt::format("uniform vec4 {};\n", property.name);
    }
    return uniforms;
}

} // namespace

std::string VertexSource(const ShaderVariant& variant) {
    std::string source = Preamble(variant).append(kLight).append(kVertexHead);
    if (ColoursPerFacet(variant)) {
        // The statements run here, once for each corner, and the fog with them at the depth of the corner that
        // gives the facet its colour: the pixels then have nothing to work out or to interpolate.
        source += PropertyUniforms(variant);
        source += fmt::format("float facetDepth;\n#define FOG_DEPTH facetDepth\n{}{}vec4 FacetColor() {{\n{}\n}}\n",
                              kFog, kShading, BodyOf(variant)->code);
    }
    return source.append(kVertexMain);
}

std::string FragmentSource(const ShaderVariant& variant) {
    std::string source = Preamble(variant) + PropertyUniforms(variant);
    for (std::string_view texture : variant.shader->textures) {
        source += fmt::format("uniform highp sampler2D {0};\nuniform vec4 {0}_Tiling;\n", texture);
    }
    const Body* body = BodyOf(variant);
    const std::string_view code = ColoursPerFacet(variant) ? "return vFacetColor;" : body ? body->code : "";
    return source +
           fmt::format("{}{}{}{}vec4 Shade() {{\n{}\n}}{}", kLight, kFragmentHead, kFog, kShading, code, kFragmentTail);
}

} // namespace drevan

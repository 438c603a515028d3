/*
 * Builds meshes, materials and textures from a parsed model on request and keeps them for the next
 * request. A mesh joins its primitives into one vertex list and one index list, with a part for
 * each primitive, and takes bind poses from its skin. A material starts from the JSON in its
 * extras, then takes the model's base colour and texture on top. Cache entries are filled only
 * when an object has been made, so a read that throws leaves an empty entry and not a half-built
 * one. The GltfFile is held by reference and must outlive this.
 */
#include "engine/render/gltf/gltf_meshes.h"

#include <numeric>

#include <glm/gtc/color_space.hpp>
#include <tiny_gltf.h>

#include "engine/render/material_json.h"
#include "engine/render/texture.h"

namespace drevan {
namespace {

// glTF gives colour factors and vertex colours in linear light. A channel of 0.5 becomes about
// 0.735; alpha is not converted.
Color FromLinear(Vec4 linear) {
    const Vec3 color = glm::convertLinearToSRGB(Vec3(linear));
    return {color.r, color.g, color.b, linear.a};
}

struct Attribute {
    const char* name;
    void (*apply)(MeshVertex& vertex, Vec4 value);
};

// POSITION must stay first, because ReadVertices takes the number of vertices from it. Positions
// and normals are mirrored into our space, and v is turned over, so that 0.25 becomes 0.75.
constexpr Attribute kAttributes[] = {
    {"POSITION", [](MeshVertex& vertex, Vec4 value) { vertex.position = GltfFile::ToOurSpace(Vec3(value)); }},
    {"NORMAL", [](MeshVertex& vertex, Vec4 value) { vertex.normal = GltfFile::ToOurSpace(Vec3(value)); }},
    {"TEXCOORD_0", [](MeshVertex& vertex, Vec4 value) { vertex.uv = {value.x, 1 - value.y}; }},
    {"COLOR_0", [](MeshVertex& vertex, Vec4 value) { vertex.color = ByteColor::From(FromLinear(value)); }},
    {"WEIGHTS_0", [](MeshVertex& vertex, Vec4 value) { vertex.weights = value; }},
    {"JOINTS_0",
     [](MeshVertex& vertex, Vec4 value) {
         // Joints arrive as floats; clamping comes before the cast because converting a float
         // outside the range of a byte is undefined.
         for (int i = 0; i < 4; ++i) {
             vertex.joints[i] = uint8_t(Clamp(value[i], 0.0f, 255.0f));
         }
     }},
};

std::vector<MeshVertex> ReadVertices(const GltfFile& file, const tinygltf::Primitive& primitive) {
    std::vector<MeshVertex> vertices;
    for (const Attribute& attribute : kAttributes) {
        const auto found = primitive.attributes.find(attribute.name);
        if (found == primitive.attributes.end()) {
            // An attribute left out keeps the vertex's initial value. Without positions there are
            // no vertices, so the next attribute found fails the size test below.
            continue;
        }
        const std::vector<Vec4> values = file.ReadVectors(found->second);
        if (&attribute == kAttributes) {
            vertices.resize(values.size());
        } else if (values.size() != vertices.size()) {
            throw DamagedData(std::string("the model's ") + attribute.name + " does not match its positions");
        }
        for (size_t i = 0; i < values.size(); ++i) {
            attribute.apply(vertices[i], values[i]);
        }
    }
    return vertices;
}

/// A mesh while its primitives are gathered.
struct Geometry {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshPart> parts;

    // Appends one primitive. Its indices count from its own first vertex and are shifted to where
    // its vertices land in the joint list: after 24 earlier vertices, index 5 becomes 29.
    void Add(const GltfFile& file, const tinygltf::Primitive& primitive) {
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES && primitive.mode != TINYGLTF_MODE_LINE) {
            throw DamagedData("a model's primitives must be lists of triangles or of lines");
        }
        const bool lines = primitive.mode == TINYGLTF_MODE_LINE;
        const std::vector<MeshVertex> own = ReadVertices(file, primitive);
        // A primitive without indices uses its vertices in the order they are stored.
        std::vector<uint32_t> order(own.size());
        std::iota(order.begin(), order.end(), 0);
        if (primitive.indices >= 0) {
            order = file.ReadIndices(primitive.indices);
        }
        // Mirrored, a triangle runs the other way round its normal.
        for (size_t i = 0; !lines && i + 2 < order.size(); i += 3) {
            // The triangle 0, 1, 2 becomes 0, 2, 1.
            std::swap(order[i + 1], order[i + 2]);
        }
        // Recorded before the indices are appended, while the size of the list is still the start
        // of this part.
        parts.push_back(
            {uint32_t(indices.size()), uint32_t(order.size()), lines ? Topology::Lines : Topology::Triangles});
        for (const uint32_t index : order) {
            // Tested before the shift; afterwards a bad index could pass for a vertex of another
            // primitive.
            if (index >= own.size()) {
                throw DamagedData("an index of the model names no vertex");
            }
            indices.push_back(uint32_t(vertices.size()) + index);
        }
        // Must follow the loop above, which uses the old size as the shift.
        vertices.insert(vertices.end(), own.begin(), own.end());
    }
};

// One matrix for each joint, in the order of the skin's joints. A skin without matrices gets
// identities; one with fewer matrices than joints throws.
std::vector<Mat4> ReadBindPoses(const GltfFile& file, const tinygltf::Skin& skin) {
    std::vector<Mat4> poses(skin.joints.size(), Mat4(1));
    if (skin.inverseBindMatrices >= 0) {
        const std::vector<Mat4> stored = file.ReadMatrices(skin.inverseBindMatrices);
        for (int i = 0; i < std::ssize(poses); ++i) {
            poses[i] = GltfFile::ToOurSpace(GltfFile::At(stored, i));
        }
    }
    return poses;
}

} // namespace

// Bind poses are part of the mesh, so the same geometry under two skins makes two meshes. Parts
// follow the order of the primitives, which is how a drawer's materials line up with them.
std::shared_ptr<Mesh> GltfMeshes::MeshAt(int index, int skin) {
    std::shared_ptr<Mesh>& mesh = _meshes[{index, skin}];
    if (mesh) {
        return mesh;
    }
    const tinygltf::Mesh& source = GltfFile::At(_file.document().meshes, index);
    Geometry geometry;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        geometry.Add(_file, primitive);
    }
    mesh = std::make_shared<Mesh>(std::move(geometry.vertices), std::move(geometry.indices), std::move(geometry.parts),
                                  skin < 0 ? std::vector<Mat4>()
                                           : ReadBindPoses(_file, GltfFile::At(_file.document().skins, skin)));
    mesh->SetAssetName(source.name);
    return mesh;
}

std::shared_ptr<Material> GltfMeshes::MaterialAt(int index) {
    std::shared_ptr<Material>& material = _materials[index];
    if (material) {
        return material;
    }
    if (index < 0) {
        return material = std::make_shared<Material>("Toon");
    }
    const tinygltf::Material& source = GltfFile::At(_file.document().materials, index);
    // Only BLEND selects "Transparent"; opaque and masked materials both get "Toon". The lookup
    // answers null for any texture name, so a texture comes only from the model itself, below.
    material = ReadMaterial(source.extras_json_string.empty() ? "{}" : source.extras_json_string,
                            source.alphaMode == "BLEND" ? "Transparent" : "Toon",
                            [](const std::string&) { return std::shared_ptr<Texture>(); });
    material->SetAssetName(source.name);
    const tinygltf::PbrMetallicRoughness& surface = source.pbrMetallicRoughness;
    // Multiplies the colour already read instead of replacing it. A factor of four ones is
    // skipped.
    if (const auto& factor = surface.baseColorFactor; factor.size() == 4 && factor != std::vector<double>(4, 1)) {
        material->SetColor(material->color() * FromLinear(Vec4(factor[0], factor[1], factor[2], factor[3])));
    }
    if (surface.baseColorTexture.index >= 0) {
        material->SetTexture(TextureAt(surface.baseColorTexture.index));
    }
    return material;
}

std::shared_ptr<Texture> GltfMeshes::TextureAt(int index) {
    std::shared_ptr<Texture>& texture = _textures[index];
    if (texture) {
        return texture;
    }
    const tinygltf::Model& document = _file.document();
    const tinygltf::Texture& source = GltfFile::At(document.textures, index);
    const tinygltf::Image& image = GltfFile::At(document.images, source.source);
    // A texture without a sampler gets the library's defaults: repeating, with no filter named,
    // which ends as Bilinear below.
    const tinygltf::Sampler sampler =
        source.sampler < 0 ? tinygltf::Sampler() : GltfFile::At(document.samplers, source.sampler);
    // The picture must lie in the file: an image without a view has index -1, and ViewBytes
    // throws.
    texture = Texture::FromFile(std::string(_file.ViewBytes(image.bufferView)));
    texture->SetAssetName(image.name);
    // Only the horizontal wrap is looked at, and it serves for both directions. Mirrored repeat
    // becomes plain Repeat.
    texture->wrap = sampler.wrapS == TINYGLTF_TEXTURE_WRAP_CLAMP_TO_EDGE ? TextureWrap::Clamp : TextureWrap::Repeat;
    // Nearest magnification wins over any minification. The mipmapped filters have the highest
    // constants, so one comparison catches all four, while an unset filter is -1 and falls
    // through.
    texture->filter = sampler.magFilter == TINYGLTF_TEXTURE_FILTER_NEAREST                  ? TextureFilter::Nearest
                      : sampler.minFilter >= TINYGLTF_TEXTURE_FILTER_NEAREST_MIPMAP_NEAREST ? TextureFilter::Mipmapped
                                                                                            : TextureFilter::Bilinear;
    return texture;
}

} // namespace drevan

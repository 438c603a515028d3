/*
 * Ties file endings to the functions that make textures, materials, meshes and object templates
 * from an archive's bytes. Each decoder gets an `AssetSource` and returns a finished asset.
 */
#include "engine/archives/archive.h"
#include "engine/archives/decoder.h"
#include "engine/archives/object_template.h"
#include "engine/core/json.h"
#include "engine/render/gltf/gltf_model.h"
#include "engine/render/material_json.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace drevan {

/// A small mesh written by hand, in our own space.
struct PlainMesh {
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<uint32_t> triangles;

    RECORD(PlainMesh);
};

SCHEMA(PlainMesh, FIELDS(positions, uvs, triangles));

namespace {

std::shared_ptr<Asset> DecodeTexture(AssetSource& source) {
    // The bytes are moved out, so `source.bytes` is not to be read after this.
    return Texture::FromFile(std::move(source.bytes));
}

std::shared_ptr<Asset> DecodeMaterial(AssetSource& source) {
    // Textures that the material names are looked up in the archive it came from.
    return ReadMaterial(source.bytes, "UI/Default",
                        [&](const std::string& name) { return source.archive.Resolve<Texture>(name); });
}

std::shared_ptr<Asset> DecodeMesh(AssetSource& source) {
    const auto plain = FromJson<PlainMesh>(source.bytes, {.strict = true});
    std::vector<MeshVertex> vertices;
    for (size_t i = 0; i < plain.positions.size(); ++i) {
        // Positions set the number of vertices: one without a uv gets 0, and spare uvs are
        // ignored.
        vertices.push_back({.position = plain.positions[i], .uv = i < plain.uvs.size() ? plain.uvs[i] : Vec2(0)});
    }
    return std::make_shared<Mesh>(std::move(vertices), plain.triangles);
}

std::shared_ptr<Asset> DecodeModel(AssetSource& source) {
    // "ships/red.glb" becomes "red.glb". Without a slash, `rfind` gives `npos`, and adding 1 wraps
    // to 0, which keeps the whole name.
    const std::string name = source.name.substr(source.name.rfind('/') + 1);
    return std::make_shared<ObjectTemplate>(ReadGltfModel(source.bytes, name));
}

const auto png = AssetDecoder::For<Texture>(".png", DecodeTexture);
const auto jpeg = AssetDecoder::For<Texture>(".jpg", DecodeTexture);
const auto material = AssetDecoder::For<Material>(".material", DecodeMaterial);
const auto mesh = AssetDecoder::For<Mesh>(".mesh", DecodeMesh);
const auto model = AssetDecoder::For<ObjectTemplate>(".glb", DecodeModel);

} // namespace
} // namespace drevan

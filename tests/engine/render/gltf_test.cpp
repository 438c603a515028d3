/*
 * Builds a tiny glTF model in memory, a JSON text and thirty floats packed as one binary file, and
 * reads it back. One test draws a copy of the model and turns its bone by hand from a clip read
 * out of the same bytes; the other spoils the document or cuts the file short and expects
 * DamagedData. The offsets in the JSON and the order of the floats depend on each other, so
 * neither can change alone.
 */
#include "engine/render/gltf/gltf_model.h"

#include <nlohmann/json.hpp>

#include "engine/render/atmosphere.h"
#include "engine/render/drawing_test.h"
#include "engine/render/gltf/gltf_clips.h"

namespace drevan {
namespace {

using Json = nlohmann::json;

/// One triangle that faces +z and hangs on the bone "arm", and a clip that turns that bone.
const Json kModel = Json::parse(R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [
        {"name": "hips", "children": [1], "extras": {"layer": 8, "components": {"Light": {"intensity": 2}}}},
        {"name": "arm", "translation": [1, 0, 0]},
        {"name": "body", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [1], "inverseBindMatrices": 1}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.214, 0, 0, 1]}, "extras": {"shader": "Unlit"}}],
    "animations": [{"name": "wave", "extras": {"loop": true}, "samplers": [{"input": 2, "output": 3}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}]}],
    "accessors": [
        {"bufferView": 0, "byteOffset": 0, "componentType": 5126, "type": "VEC3", "count": 3},
        {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "MAT4", "count": 1},
        {"bufferView": 0, "byteOffset": 100, "componentType": 5126, "type": "SCALAR", "count": 1},
        {"bufferView": 0, "byteOffset": 104, "componentType": 5126, "type": "VEC4", "count": 1}],
    "bufferViews": [{"buffer": 0, "byteLength": 120}],
    "buffers": [{"byteLength": 120}]
})");

std::string MakeGlb(const Json& document) {
    // By byte offset: at 0 the corners (1, -1, 0), (3, 0, 0) and (1, 1, 0); at 36 the inverse bind
    // matrix by columns, whose -1 along x undoes the arm's translation; at 100 the key time; at
    // 104 a quarter turn about z as x, y, z, w.
    const float numbers[] = {1, -1, 0, 3, 0, 0, 1,  1, 0, 1, 0,    0, 0, 0,        1,
                             0, 0,  0, 0, 1, 0, -1, 0, 0, 1, 0.5f, 0, 0, 0.70711f, 0.70711f};
    const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    std::string json = document.dump();
    // A chunk's length must be a multiple of 4, and JSON is filled up with spaces: 1001 bytes
    // become 1004.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    const std::string chunks = word(json.size()) + "JSON" + json + word(sizeof numbers) + word(0x004E4942) +
                               std::string(reinterpret_cast<const char*>(numbers), sizeof numbers);
    // The total length counts this header's own 12 bytes too.
    return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

using GltfTest = DrawingTest;

TEST_F(GltfTest, AModelLooksAsAuthoredAndEachCopyFollowsItsOwnBones) {
    const auto model = ReadGltfModel(MakeGlb(kModel), "figure");
    const auto copy = Instantiate(model);
    EXPECT_EQ(copy->name(), "figure(Clone)");
    // The file gives the layer to the hips alone; the arm has it from its parent.
    EXPECT_EQ(copy->FindChild("hips/arm")->layer(), 8);
    EXPECT_EQ(copy->GetComponentInTree<Light>()->intensity, 2);

    // Seen from +z, as a glTF viewer would show it: the file's +x is on the right.
    const auto camera = AddCamera();
    camera->object().SetPosition({0, 0, 10});
    camera->object().LookAt({0, 0, 0});
    // The base colour factor is linear: 0.214 is about 0.5 in sRGB.
    const Color darkRed{0.5f, 0, 0};
    EXPECT_TRUE(Shows(window.Capture(), 50, 40, darkRed));

    const std::vector<GltfClip> clips = ReadGltfClips(MakeGlb(kModel));
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_TRUE(clips[0].loops);
    EXPECT_EQ(clips[0].length, 0.5f);
    const GltfTrack& track = clips[0].tracks.at(0);
    const Vec4 turn = track.values.at(0);
    // glTF puts w last, this rotation takes it first. Turned about the arm at (1, 0), the corners
    // come to (2, 0), (1, 2) and (0, 0): pixel (40, 50) fills, (50, 38) empties and the top is at
    // 2.
    copy->FindInTree(track.node)->SetLocalRotation({turn.w, turn.x, turn.y, turn.z});
    const Picture raised = window.Capture();
    EXPECT_TRUE(Shows(raised, 40, 50, darkRed));
    EXPECT_TRUE(Shows(raised, 50, 38, kBlack));
    EXPECT_NEAR(copy->GetComponentInTree<MeshDrawer>()->PosedBounds().max.y, 2, 1e-3);
}

TEST(Gltf, DamagedModelsAreErrors) {
    const Engine engine;
    // Among these are a cycle of nodes, two joints for one matrix, and 11 corners that need 132 of
    // the 120 bytes. A count of 2^62 times 12 bytes wraps to 0 in 64 bits, so the bare product
    // would seem to fit.
    const std::pair<const char*, Json> cases[] = {
        {"/nodes/1/children", {0}},
        {"/nodes/2/mesh", 4},
        {"/nodes/0/extras/components/Nonesuch", Json::object()},
        {"/nodes/0/extras/layer", "eight"},
        {"/skins/0/joints", {9}},
        {"/skins/0/joints", {0, 1}},
        {"/meshes/0/primitives/0/indices", 0},
        {"/meshes/0/primitives/0/attributes/JOINTS_0", 0},
        {"/meshes/0/primitives/0/attributes/NORMAL", 3},
        {"/materials/0/extras/shader", "Nonesuch"},
        {"/accessors/0/count", 11},
        {"/accessors/0/count", uint64_t{1} << 62},
        {"/accessors/0/byteOffset", 4000},
        {"/bufferViews/0/byteOffset", 8},
        {"/buffers/0/uri", "/etc/passwd"},
        {"/extras", Json::parse(std::string(500, '[') + std::string(500, ']'))},
    };
    for (const auto& [path, value] : cases) {
        Json damaged = kModel;
        // A path the model lacks, such as the indices, is created here.
        damaged[Json::json_pointer(path)] = value;
        EXPECT_THROW(ReadGltfModel(MakeGlb(damaged), "figure"), DamagedData) << path;
    }
    const std::string whole = MakeGlb(kModel);
    // Steps of 7 cut at every offset within a 4-byte word, from the empty file to within the last
    // 7 bytes.
    for (size_t length = 0; length < whole.size(); length += 7) {
        EXPECT_THROW(ReadGltfModel(whole.substr(0, length), "figure"), DamagedData) << length;
    }
}

} // namespace
} // namespace drevan

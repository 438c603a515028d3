/*
 * Builds a glTF document as JSON and one binary buffer side by side, and joins them into a GLB
 * file. The constructor writes one node for each bone before anything else, so a bone's index is
 * also its node's index, which skins and clips rely on. Meshes, nodes and clips are then added in
 * any order; their arrays go through AddAccessor, and Push yields the indices by which entries
 * refer to each other. Going from the left-handed space to glTF's right-handed one negates x
 * throughout. Finish comes last, as it records the buffer's final length.
 */
#include "pack/cast/glb_writer.h"

#include <cstring>
#include <glm/gtc/color_space.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_precision.hpp>

namespace drevan::pack {
namespace {

constexpr int kUnsignedByte = 5121;
constexpr int kUnsignedShort = 5123;
constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;

nlohmann::json ToJson(glm::vec3 value) {
    return {value.x, value.y, value.z};
}

// Returns the new element's index. A null value, such as a key that operator[] has just made,
// turns into an array on the first push.
size_t Push(nlohmann::json& array, nlohmann::json value) {
    array.push_back(std::move(value));
    return array.size() - 1;
}

void AppendWord(std::string& bytes, size_t value) {
    // Lowest byte first, and only the low 32 bits: 300 becomes 44, 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) {
        bytes += static_cast<char>(value >> shift);
    }
}

void AppendChunk(std::string& bytes, std::string_view type, std::string contents, char padding) {
    // GLB chunks are multiples of four bytes long, and the stored length counts the padding: 13
    // bytes grow to 16, while 16 stay 16.
    contents.resize((contents.size() + 3) / 4 * 4, padding);
    AppendWord(bytes, contents.size());
    bytes.append(type).append(contents);
}

// The shader's name and values go into extras, which glTF leaves to the application.
nlohmann::json Material(const char* name, nlohmann::json extras) {
    return {{"name", name}, {"pbrMetallicRoughness", {{"metallicFactor", 0}}}, {"extras", std::move(extras)}};
}

} // namespace

GlbWriter::GlbWriter(Rig rig, float unit) : _rig(std::move(rig)), _unit(unit) {
    _document["asset"] = {{"version", "2.0"}, {"generator", "drevan-pack"}};
    _document["scene"] = 0;
    for (int i = 0; i < std::ssize(_rig.bones); ++i) {
        Push(_document["nodes"],
             {{"name", _rig.NodeName(i)}, {"translation", ToJson(ToFile(_rig.OffsetFromParent(i)))}});
        const int parent = _rig.bones[i].parent;
        // A bone without a parent hangs from the scene. A parent has to precede its children in
        // the rig: indexing a node that does not exist yet would create it here and break the
        // match between bone and node indices.
        Push(parent < 0 ? _document["scenes"][0]["nodes"] : _document["nodes"][parent]["children"], i);
    }
}

// Appends the values to the buffer as raw bytes, describes them with a view of their own, and
// returns the accessor's index. T must therefore be tightly packed and agree with `type` and
// `componentType`. The element sizes in use are all multiples of four bytes, so every array starts
// aligned without padding; a new element type has to keep to that.
template <typename T>
size_t GlbWriter::AddAccessor(const std::vector<T>& values, const char* type, int componentType, Json more) {
    const size_t length = values.size() * sizeof(T);
    // The buffer's present size is the offset, so the view must be made before the bytes are
    // appended.
    more["bufferView"] =
        Push(_document["bufferViews"], {{"buffer", 0}, {"byteOffset", _buffer.size()}, {"byteLength", length}});
    more.update({{"type", type}, {"componentType", componentType}, {"count", values.size()}});
    _buffer.append(reinterpret_cast<const char*>(values.data()), length);
    return Push(_document["accessors"], std::move(more));
}

// Makes an indexed triangle list with flat shading: a vertex carries the normal and colour of its
// facet, and is reused only where position, bones, colour and normal all agree. The material is
// added to the document with it.
nlohmann::json GlbWriter::Primitive(const Facets& facets, Json material) {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::u16vec4> colors;
    std::vector<glm::u8vec4> joints;
    std::vector<glm::vec4> weights;
    std::vector<uint32_t> indices;
    // The two halves of a flat quad share their corners.
    std::map<std::array<int, 5>, std::vector<uint32_t>> verticesAt;
    glm::vec3 low(INFINITY), high(-INFINITY);

    for (const Facet& facet : facets) {
        // ToFile also scales by the unit, so the length is set to 1 afterwards.
        const glm::vec3 normal = glm::normalize(ToFile(facet.Normal()));
        // glTF's vertex colours are linear, so sRGB is decoded first. Alpha carries the glow: 0
        // for paint that glows, 65535 for the rest.
        const glm::u16vec4 color =
            glm::round(glm::vec4(glm::convertSRGBToLinear(facet.paint.color), facet.paint.glows ? 0 : 1) * 65535.0f);
        // Negating x mirrors the triangle, so its last two corners change places to keep the front
        // outwards.
        for (const int index : {0, 2, 1}) {
            const Corner& corner = facet.corners[index];
            const glm::vec3 position = ToFile(corner.position);
            const bool twoBones = !corner.bones[1].empty();
            // A corner without a bone falls to bone 0, the first of the rig. An unused second
            // joint is 0 as well, but has weight 0.
            const int first = corner.bones[0].empty() ? 0 : _rig.IndexOf(corner.bones[0]);
            const int second = twoBones ? _rig.IndexOf(corner.bones[1]) : 0;

            // Rounding absorbs small float differences, so that equal corners get one key: 0.12344
            // and 0.12341 both fall into cell 1234.
            const glm::ivec3 cell = glm::round(position * 10000.0f);
            auto& candidates = verticesAt[{cell.x, cell.y, cell.z, first, second}];
            // One cell can hold several vertices, as facets that meet at an edge may differ in
            // colour or direction. The limit lets normals up to about 2.5 degrees apart share.
            const auto shared = std::ranges::find_if(
                candidates, [&](uint32_t i) { return colors[i] == color && glm::dot(normals[i], normal) > 0.999f; });
            if (shared != candidates.end()) {
                indices.push_back(*shared);
                continue;
            }
            // The count before the pushes below is the new vertex's index, so the five vertex
            // arrays must grow together.
            indices.push_back(candidates.emplace_back(positions.size()));
            positions.push_back(position);
            normals.push_back(normal);
            colors.push_back(color);
            joints.emplace_back(first, second, 0, 0);
            weights.emplace_back(twoBones ? 0.5f : 1, twoBones ? 0.5f : 0, 0, 0);
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
    }

    Json attributes;
    // glTF requires the bounds for positions.
    attributes["POSITION"] = AddAccessor(positions, "VEC3", kFloat, {{"min", ToJson(low)}, {"max", ToJson(high)}});
    attributes["NORMAL"] = AddAccessor(normals, "VEC3", kFloat);
    attributes["COLOR_0"] = AddAccessor(colors, "VEC4", kUnsignedShort, {{"normalized", true}});
    if (!_rig.bones.empty()) {
        attributes["JOINTS_0"] = AddAccessor(joints, "VEC4", kUnsignedByte);
        attributes["WEIGHTS_0"] = AddAccessor(weights, "VEC4", kFloat);
    }
    const size_t indexAccessor = AddAccessor(indices, "SCALAR", kUnsignedInt);
    return {{"attributes", attributes},
            {"indices", indexAccessor},
            {"material", Push(_document["materials"], std::move(material))}};
}

// Bones rest without rotation, so the inverse of a bind matrix is just a move by the negated
// position. The joints are numbered from 0 because the bone nodes come first in the document.
size_t GlbWriter::AddSkin() {
    std::vector<glm::mat4> inverseBinds;
    Json joints;
    for (const Rig::Bone& bone : _rig.bones) {
        joints.push_back(inverseBinds.size());
        inverseBinds.push_back(glm::translate(glm::mat4(1), -ToFile(bone.position)));
    }
    const size_t accessor = AddAccessor(inverseBinds, "MAT4", kFloat);
    return Push(_document["skins"], {{"joints", joints}, {"inverseBindMatrices", accessor}});
}

void GlbWriter::AddMesh(const std::string& name, const Facets& facets, Paint eyeGlow) {
    Facets eyes, rest;
    // Both halves keep the order of the facets, so a list sorted by the caller stays sorted in
    // each draw.
    std::ranges::partition_copy(facets, std::back_inserter(eyes), std::back_inserter(rest), &Facet::isEye);

    Json primitives;
    primitives.push_back(Primitive(rest, Material("Toon", {{"shader", "Toon"}})));
    if (!eyes.empty()) {
        const Json glow = {eyeGlow.color.r, eyeGlow.color.g, eyeGlow.color.b, 1};
        primitives.push_back(Primitive(eyes, Material("Eye", {{"shader", "Qv/CharaToonEye"}, {"_GlowColor", glow}})));
    }
    Json node = {{"name", name}, {"mesh", Push(_document["meshes"], {{"name", name}, {"primitives", primitives}})}};
    if (!_rig.bones.empty()) {
        node["skin"] = AddSkin();
    }
    const size_t index = Push(_document["nodes"], std::move(node));
    Push(_document["scenes"][0]["nodes"], index);
}

// Mirroring along x leaves a turn about the x axis as it is and reverses turns about y and z,
// hence the two signs. glTF stores x, y, z, w.
void GlbWriter::AddNode(const std::string& name, glm::quat rotation, nlohmann::json components) {
    const size_t index = Push(_document["nodes"], {{"name", name},
                                                   {"rotation", {rotation.x, -rotation.y, -rotation.z, rotation.w}},
                                                   {"extras", {{"components", std::move(components)}}}});
    Push(_document["scenes"][0]["nodes"], index);
}

// Every track shares one list of times, so each must hold exactly `frameCount` values. The clip
// needs at least one frame, as the last time is read below.
void GlbWriter::AddClip(const BakedClip& clip) {
    std::vector<float> times;
    for (int frame = 0; frame < clip.frameCount; ++frame) {
        // Seconds: frame 45 falls at 1.5.
        times.push_back(static_cast<float>(frame) / kClipFramesPerSecond);
    }
    const size_t input =
        AddAccessor(times, "SCALAR", kFloat, {{"min", Json::array({0})}, {"max", Json::array({times.back()})}});

    Json animation = {{"name", clip.name}, {"extras", {{"loop", clip.loops}}}};
    const auto addChannel = [&](int bone, const char* path, size_t output) {
        const size_t sampler = Push(animation["samplers"], {{"input", input}, {"output", output}});
        Push(animation["channels"], {{"sampler", sampler}, {"target", {{"node", bone}, {"path", path}}}});
    };
    for (const auto& [bone, track] : clip.tracks) {
        std::vector<glm::vec4> rotations;
        for (const glm::quat& turn : track.rotations) {
            const glm::vec4 value(turn.x, -turn.y, -turn.z, turn.w);
            // Of the two quaternions for one rotation, the one nearer the last key interpolates the short way.
            rotations.push_back(!rotations.empty() && glm::dot(value, rotations.back()) < 0 ? -value : value);
        }
        addChannel(bone, "rotation", AddAccessor(rotations, "VEC4", kFloat));
        // Without positions there is no translation channel, and the node keeps its rest offset.
        if (!track.positions.empty()) {
            std::vector<glm::vec3> positions;
            for (const glm::vec3& position : track.positions) {
                positions.push_back(ToFile(position));
            }
            addChannel(bone, "translation", AddAccessor(positions, "VEC3", kFloat));
        }
    }
    Push(_document["animations"], std::move(animation));
}

std::string GlbWriter::Finish() {
    _document["buffers"][0]["byteLength"] = _buffer.size();
    std::string chunks;
    AppendChunk(chunks, "JSON", _document.dump(), ' ');
    // The explicit length keeps the zero byte, which makes the chunk's type four bytes long.
    AppendChunk(chunks, std::string_view("BIN\0", 4), _buffer, '\0');

    std::string file = "glTF";
    AppendWord(file, 2);
    // The 12 bytes are the header itself: magic, version and this total length.
    AppendWord(file, 12 + chunks.size());
    return file + chunks;
}

} // namespace drevan::pack

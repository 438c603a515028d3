/*
 * Parses a model and turns its animations into clips of keyed tracks. A channel that moves, turns
 * or scales a node is read through its sampler, and its values are mirrored into our space. Each
 * clip lasts until the latest key among its tracks.
 */
#include "engine/render/gltf/gltf_clips.h"

#include <algorithm>

#include <tiny_gltf.h>

#include "engine/render/gltf/gltf_file.h"

namespace drevan {
namespace {

// glTF stores w last, while Quat takes it first. A rotation of (0, 0.6, 0, 0.8) comes out as (0,
// -0.6, 0, 0.8). Scale passes unchanged, since mirroring an axis does not alter its stretch.
Vec4 ToOurSpace(GltfTrack::Property property, Vec4 value) {
    if (property == GltfTrack::Property::Rotation) {
        const Quat rotation = GltfFile::ToOurSpace(Quat(value.w, value.x, value.y, value.z));
        return {rotation.x, rotation.y, rotation.z, rotation.w};
    }
    return {property == GltfTrack::Property::Position ? GltfFile::ToOurSpace(Vec3(value)) : Vec3(value), 0};
}

GltfTrack ReadTrack(const GltfFile& file, const tinygltf::AnimationChannel& channel,
                    const tinygltf::AnimationSampler& sampler) {
    using enum GltfTrack::Property;
    GltfTrack track;
    track.node = GltfFile::At(file.document().nodes, channel.target_node).name;
    track.property = channel.target_path == "rotation" ? Rotation : channel.target_path == "scale" ? Scale : Position;
    track.stepped = sampler.interpolation == "STEP";
    for (const Vec4& time : file.ReadVectors(sampler.input)) {
        track.times.push_back(time.x);
    }
    const std::vector<Vec4> values = file.ReadVectors(sampler.output);
    // A cubic key has three values: in-tangent, value, out-tangent. Starting at 3 / 2 = 1, the
    // loop below takes 1, 4, 7; with one value per key it starts at 0 and takes them all.
    const size_t perKey = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
    if (values.size() != track.times.size() * perKey || !std::ranges::is_sorted(track.times)) {
        throw DamagedData("the keys of a track do not suit its times");
    }
    for (size_t i = perKey / 2; i < values.size(); i += perKey) {
        track.values.push_back(ToOurSpace(track.property, values[i]));
    }
    return track;
}

} // namespace

std::vector<GltfClip> ReadGltfClips(std::string_view bytes) {
    const GltfFile file(bytes);
    std::vector<GltfClip> clips;
    for (const tinygltf::Animation& animation : file.document().animations) {
        GltfClip& clip = clips.emplace_back();
        clip.name = animation.name;
        clip.loops = animation.extras.Has("loop") && animation.extras.Get("loop").Get<bool>();
        for (const tinygltf::AnimationChannel& channel : animation.channels) {
            const std::string& path = channel.target_path;
            // Other paths, such as morph weights, must stop here, because ReadTrack takes whatever
            // it does not know for a position.
            if (path == "translation" || path == "rotation" || path == "scale") {
                clip.tracks.push_back(ReadTrack(file, channel, GltfFile::At(animation.samplers, channel.sampler)));
                clip.length = std::max(clip.length, clip.tracks.back().times.back());
            }
        }
    }
    return clips;
}

} // namespace drevan

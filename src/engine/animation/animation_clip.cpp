#include "engine/animation/animation_clip.h"

#include "engine/archives/decoder.h"
#include "engine/render/gltf/gltf_clips.h"

#include <algorithm>
#include <stdexcept>

namespace drevan {
namespace animation {

SCHEMA(Track, FIELDS(node, delay, clip, pos, move, rotation, scale, size, color, alpha, active, field, keys));
SCHEMA(Call, FIELDS(at, handler, node));
SCHEMA(Timeline, FIELDS(tracks, calls, loop, length));

namespace {

constexpr std::pair<Keys Track::*, Property> kProperties[] = {
    {&Track::pos, Property::Position},      {&Track::move, Property::Offset},
    {&Track::rotation, Property::Rotation}, {&Track::orientation, Property::Orientation},
    {&Track::scale, Property::Scale},       {&Track::size, Property::Size},
    {&Track::color, Property::Color},       {&Track::alpha, Property::Alpha},
    {&Track::active, Property::Active},     {&Track::keys, Property::Field},
};

Track ReadTrack(const GltfTrack& source) {
    const bool turns = source.property == GltfTrack::Property::Rotation;
    Track track;
    track.node = source.node;
    Keys& keys = turns ? track.orientation : source.property == GltfTrack::Property::Scale ? track.scale : track.pos;
    keys.width = turns ? 4 : 3;
    const bool still = std::ranges::adjacent_find(source.values, std::not_equal_to()) == source.values.end();
    const size_t count = still ? 1 : source.times.size();
    // Grown by doubling, up to half of the keys' room would lie unused, and a battle's figures hold many clips.
    keys.keys.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const bool farSide = turns && i > 0 && glm::dot(keys.keys.back().value, source.values[i]) < 0;
        keys.keys.push_back({source.times[i], farSide ? -source.values[i] : source.values[i],
                             source.stepped ? Approach::Step : Approach::Linear});
    }
    return track;
}

const auto model = AssetDecoder::OnRequest<AnimationClip>(
    ".glb", [](AssetSource& source) { return AnimationClip::FromGltf(source.bytes); });

} // namespace

std::vector<Channel> Timeline::Channels() const {
    std::vector<Channel> channels;
    for (const Track& track : tracks) {
        for (Channel& inner : track.clip ? track.clip->Channels() : std::vector<Channel>()) {
            inner.node = track.node + (track.node.empty() || inner.node.empty() ? "" : "/") + inner.node;
            inner.delay += track.delay;
            channels.push_back(std::move(inner));
        }
        for (const auto& [member, property] : kProperties) {
            if (const Keys& keys = track.*member; !keys.empty()) {
                const std::string_view field = property == Property::Field ? track.field : std::string_view();
                channels.push_back({track.node, property, field, &keys, track.delay});
            }
        }
    }
    return channels;
}

float Timeline::duration() const {
    if (length > 0) {
        return length;
    }
    float end = 0;
    for (const Channel& channel : Channels()) {
        end = std::max(end, channel.delay + channel.keys->keys.back().time);
    }
    for (const Call& call : calls) {
        end = std::max(end, call.at);
    }
    return end;
}

} // namespace animation

SCHEMA(AnimationClip);

std::shared_ptr<AnimationClip> AnimationClip::FromGltf(std::string_view bytes) {
    const std::vector<GltfClip> sources = ReadGltfClips(bytes);
    if (sources.empty()) {
        throw std::runtime_error("the model holds no animation");
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->loop = sources.front().loops;
    clip->length = sources.front().length;
    clip->tracks.reserve(sources.front().tracks.size());
    for (const GltfTrack& track : sources.front().tracks) {
        clip->tracks.push_back(animation::ReadTrack(track));
    }
    return clip;
}

} // namespace drevan

/*
 * Turns frame commands into one-line text, collects the distinct effect ids and voice cues of a
 * script, and works out the eye glow at a given moment. The payload variant steers the first two:
 * visiting it picks a `Describe` overload, and `get_if` skips the commands that hold another
 * payload. The command type supplies just the printed name.
 */
#include "units/codec/motion_script.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace drevan {
namespace {

// The member pointer says which string to collect, so effects and voices share one loop. The
// search also covers names the caller already had in the list.
template <typename Payload>
void AppendDistinct(const MotionScript& script, std::string Payload::* member, std::vector<std::string>& names) {
    for (const MSFrameCommand& command : script.frameCommands) {
        const auto* payload = std::get_if<Payload>(&command.payload);
        if (payload && std::ranges::find(names, payload->*member) == names.end()) {
            names.push_back(payload->*member);
        }
    }
}

/// A value that has no name shows as its number.
template <typename Enum>
std::string NameOf(Enum value, std::initializer_list<const char*> names, int first = 0) {
    // `first` is the value that the first name stands for. With -1, GLARINE (6) gives index 7, the
    // last of eight names, while a value of 7 gives index 8 and prints as "7".
    const int64_t index = static_cast<int64_t>(value) - first;
    return index >= 0 && index < std::ssize(names) ? names.begin()[index] : std::to_string(static_cast<int>(value));
}

// `std::visit` needs an overload for each alternative, the empty one included.
std::string Describe(std::monostate) {
    return {};
}

std::string Describe(const MSFrameCommandPlayVFX& vfx) {
    const auto join = [](glm::vec3 value) { return fmt::format("{}/{}/{}", value.x, value.y, value.z); };
    return fmt::format("id:{} location:{} bindBone:{} scale:{} offset:{} rotation:{} isAttach:{}", vfx.id,
                       NameOf(vfx.location, {"SELF", "TARGET", "WEAPON1", "WEAPON2"}), vfx.bindBone, vfx.scale,
                       join(vfx.offset), join(vfx.rotation), static_cast<int>(vfx.attachType));
}

std::string Describe(const MSFrameCommandPlaySE& sound) {
    return fmt::format("id:{} playType:{}", sound.id, NameOf(sound.playType, {"ONESHOT", "LOOP"}));
}

std::string Describe(const MSFrameCommandPlayVoice& voice) {
    return fmt::format("id:{} speaker:{}", voice.cueName, NameOf(voice.speaker, {"SELF", "TARGET"}));
}

std::string Describe(const MSFrameCommandGlarine& glow) {
    return fmt::format("beginRatio:{} endRatio:{} duration:{}", glow.beginRatio, glow.endRatio, glow.duration);
}

} // namespace

float MSFrameCommandGlarine::RatioAfter(float frames) const {
    // A duration of 0 jumps straight to `endRatio` and avoids the division. Otherwise 5 frames
    // into a duration of 10 give 0.5, and frames before the start or past the end stay at the two
    // ratios.
    const float amount = duration == 0 ? 1 : std::clamp(frames / static_cast<float>(duration), 0.0f, 1.0f);
    return beginRatio + (endRatio - beginRatio) * amount;
}

std::string MSFrameCommand::ToString() const {
    const std::string type =
        NameOf(commandType,
               {"UNKNOWN", "PLAY_VFX", "STOP_VFX", "PLAY_SE", "STOP_SE", "PLAY_VOICE", "STOP_VOICE", "GLARINE"}, -1);
    return fmt::format(" F:{} {} {}", executionFrame, type,
                       std::visit([](const auto& value) { return Describe(value); }, payload));
}

void MotionScript::AppendVFXEffect(std::vector<std::string>& vfx) const {
    AppendDistinct(*this, &MSFrameCommandPlayVFX::id, vfx);
}

std::vector<std::string> MotionScript::GetVoice() const {
    std::vector<std::string> cues;
    AppendDistinct(*this, &MSFrameCommandPlayVoice::cueName, cues);
    return cues;
}

} // namespace drevan

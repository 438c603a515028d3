#pragma once

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <variant>
#include <vector>

namespace drevan {

/// Starts an effect on a bone of the actor, of its weapon or of its targets.
struct MSFrameCommandPlayVFX {
    enum class Location : int32_t { SELF, TARGET, WEAPON1, WEAPON2 };
    enum class AttachType : uint8_t { NotAttach, Attach, AttachFixedRotation };

    std::string id;
    Location location = Location::SELF;
    std::string bindBone;
    float scale = 1;
    glm::vec3 offset{};
    /// Euler degrees.
    glm::vec3 rotation{};
    AttachType attachType = AttachType::NotAttach;

    bool IsAttach() const { return attachType != AttachType::NotAttach; }
};

/// Plays a numbered sound effect.
struct MSFrameCommandPlaySE {
    enum class PlayType : int32_t { ONESHOT, LOOP };

    int32_t id = 0;
    PlayType playType = PlayType::ONESHOT;
};

/// Plays a cue of the actor's voice sheet.
struct MSFrameCommandPlayVoice {
    enum class Speaker : int32_t { SELF, TARGET };

    std::string cueName;
    Speaker speaker = Speaker::SELF;
};

/// Blends the glow of the actor's eyes over `duration` frames.
struct MSFrameCommandGlarine {
    float beginRatio = 0;
    float endRatio = 1;
    int32_t duration = 0;

    /// The glow that many frames after the command's own.
    float RatioAfter(float frames) const;
};

/// Something that happens at one frame of a motion. Frames are thirtieths of a second.
struct MSFrameCommand {
    enum class CommandType : int32_t {
        UNKNOWN = -1,
        PLAY_VFX,
        STOP_VFX,
        PLAY_SE,
        STOP_SE,
        PLAY_VOICE,
        STOP_VOICE,
        GLARINE
    };

    CommandType commandType = CommandType::UNKNOWN;
    int32_t executionFrame = 0;
    /// Empty for the types that carry nothing; those do nothing.
    std::variant<std::monostate, MSFrameCommandPlayVFX, MSFrameCommandPlaySE, MSFrameCommandPlayVoice,
                 MSFrameCommandGlarine>
        payload;

    std::string ToString() const;
};

/// What a motion means to the battle: when it hits, when it may chain, and what it sets off.
struct MotionScript {
    enum class ActionType : int32_t { NONE, STANCE, MOVE, ATTACK, CUTSCENE, BUFF };
    enum class MoveType : int32_t { NONE, RUN, DASH, STEP };
    enum class WeaponActive : int32_t { DEFAULT, TRUE, FALSE };

    std::string motionName;
    /// Negative when the motion does not hit.
    int32_t hitTiming = -1;
    /// A `UnitInfo::HitType` that replaces the attack's own, or 0.
    int32_t hitType = 0;
    std::string overrideHitEff;
    /// Negative when no attack may follow on from this one.
    int32_t branchFrame = -1;
    ActionType actionType = ActionType::NONE;
    int32_t cameraID = 0;
    MoveType moveType = MoveType::NONE;
    WeaponActive weapon1Active = WeaponActive::DEFAULT;
    WeaponActive weapon2Active = WeaponActive::DEFAULT;
    std::string weapon1Motion;
    std::string weapon2Motion;
    std::string cutSceneName;
    /// In ascending order of frame.
    std::vector<MSFrameCommand> frameCommands;

    /// Adds the effects it plays that the list does not have yet.
    void AppendVFXEffect(std::vector<std::string>& vfx) const;
    /// The cues it plays, each once.
    std::vector<std::string> GetVoice() const;
};

} // namespace drevan

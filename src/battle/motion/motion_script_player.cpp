/*
 * Walks one script's frame commands against the current motion frame. CastFrameCommands moves a
 * cursor forward and hands each due command to Caster, which picks the effect, sound or voice by
 * the payload's type. FrameUpdate uses no cursor and works the eye glow out afresh from the frame,
 * so Reset affects only the one-shot commands.
 */
#include "battle/motion/motion_script_player.h"

#include "assets/sound/sound_manager.h"
#include "battle/motion/fixed_rotation.h"
#include "battle/presentation/characters/chara_actor.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/chara_status.h"
#include "engine/effects/lumo_instance.h"

namespace drevan {

SCHEMA(FixedRotation, FIELDS(rotation));

namespace {

using Targets = std::vector<Ref<CharaActor>>;
using PlayVFX = MSFrameCommandPlayVFX;

// A bone that is not found falls back to the actor's root object, so the effect still has an
// anchor.
Ref<SceneObject> AnchorOf(const PlayVFX& command, const CharaActor& actor) {
    const auto bone = command.location == PlayVFX::Location::WEAPON1   ? actor.SearchWeapon1Transform(command.bindBone)
                      : command.location == PlayVFX::Location::WEAPON2 ? actor.SearchWeapon2Transform(command.bindBone)
                                                                       : actor.SearchTransform(command.bindBone);
    return bone ? bone : actor.object();
}

void PlayEffectOn(const PlayVFX& command, const CharaActor& actor, const CharaActor& owner) {
    const auto anchor = AnchorOf(command, actor);
    const bool attached = command.IsAttach();
    // An unattached effect is placed in the world: the offset turns with the anchor, and the
    // owner's angles are added even on a target, so 90 degrees in the command and 180 on the owner
    // give 270.
    const Vec3 position = attached ? command.offset : anchor->position() + anchor->rotation() * command.offset;
    const Quat rotation = FromEuler(attached ? command.rotation : command.rotation + owner.object().localEuler());
    const auto effect =
        EffectManager::Instance().CreateEffect(command.id, attached ? anchor : nullptr, position, rotation);
    if (!effect) {
        return;
    }
    SceneObject& object = effect->lumo()->object();
    // An unattached effect takes over the anchor's local scale: 2 there and 0.5 in the command
    // give 1.
    object.SetLocalScale((attached ? Vec3(1) : anchor->localScale()) * command.scale);
    if (command.attachType == PlayVFX::AttachType::AttachFixedRotation) {
        object.AddComponent<FixedRotation>()->rotation = rotation;
    }
}

/// What each kind of command does when its frame comes.
struct Caster {
    CharaActor& owner;
    const Targets& targets;

    void operator()(const PlayVFX& command) const {
        using enum PlayVFX::Location;
        if (command.location == SELF || command.location == WEAPON1 || command.location == WEAPON2) {
            return PlayEffectOn(command, owner, owner);
        }
        for (const auto& target : targets) {
            if (target) {
                PlayEffectOn(command, *target, owner);
            }
        }
    }

    void operator()(const MSFrameCommandPlaySE& command) const { Sound().PlaySe(command.id); }

    /// The skill's own code plays "skill".
    void operator()(const MSFrameCommandPlayVoice& command) const {
        // With three targets of which one is broken, "attack" becomes "attack_s"; with no targets
        // it stays silent.
        if (command.cueName != "attack" && command.cueName != "skill") {
            owner.PlayVoice(command.cueName);
        } else if (command.cueName == "attack" && !targets.empty()) {
            const bool anyBroken = std::ranges::any_of(targets, [](const Ref<CharaActor>& target) {
                return target && target->charaStatus() && target->charaStatus()->isBreak();
            });
            owner.PlayVoice(anyBroken ? "attack_s" : "attack");
        }
    }

    // FrameUpdate handles the glow, since it changes from frame to frame rather than firing once.
    void operator()(const MSFrameCommandGlarine&) const {}
    void operator()(std::monostate) const {}
};

} // namespace

void MotionScriptPlayer::CastFrameCommands(CharaActor& owner, const Targets& targets, float frame) {
    if (!body) {
        return;
    }
    // Frames may jump: going from 10 to 14 fires the commands set for 11 and 13 in one call. The
    // cursor counts fired commands, so this relies on the list being in ascending frame order.
    for (size_t index = _castFrameCommandIndex; index < body->frameCommands.size(); ++index) {
        if (const MSFrameCommand& command = body->frameCommands[index]; frame >= float(command.executionFrame)) {
            ++_castFrameCommandIndex;
            std::visit(Caster{owner, targets}, command.payload);
        }
    }
}

void MotionScriptPlayer::FrameUpdate(CharaActor& owner, float frame) const {
    if (!body) {
        return;
    }
    for (const MSFrameCommand& command : body->frameCommands) {
        const auto* glow = std::get_if<MSFrameCommandGlarine>(&command.payload);
        // Of several glows begun, the last in the list wins: with glows at 5 and 20, frame 25 uses
        // the second, 5 frames in. Before the first, the ratio is left alone.
        if (const float since = frame - float(command.executionFrame); glow && since >= 0) {
            owner.glarineRatio = glow->RatioAfter(since);
        }
    }
}

} // namespace drevan

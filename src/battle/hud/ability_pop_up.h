#pragma once

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

class AlphaTween;
class AttachmentIcon;
class BattleActor;
class BattleUI;
class ScaleAnimation;
class PositionTween;
class ScaleTween;
class StatusIcon;
class StatusDisp;
class TemplateCreate;
class Text;

/// The labels that rise from a unit's plate as its abilities trigger: at most one starts every
/// `abilityPlayIntervalTime`, in turn through the slots, and each lasts as long as its fade.
class AbilityPopUp final : public Component {
public:
    /// Each frame while the plate shows a unit. `isHeld`: the battle is in a state that shows no pop-ups.
    /// `checkApplied`: a buff is shown only while what it gave still holds (enemy plates).
    void UpdateAbility(BattleActor& unit, bool isHeld, bool checkApplied);
    bool IsPlayingAbility() const { return isPlayingAbility; }
    /// Moves the slots by `offset` from where they rest. Their rise animates them from the rest, so they move with
    /// their parent.
    void ShiftSlots(Vec2 offset);
    /// How far each slot rises as it fades.
    void SetRise(float height);

    float abilityPlayIntervalTime = 0.5f;

private:
    COMPONENT(AbilityPopUp, Component);
    void OnBegin() override;
    // Routines stop with the plate, so the mark would stay; it goes with them.
    void OnDisable() override { isPlayingAbility = false; }

    void PlayAbility(int abilityId, bool special, size_t index);

    /// An effect of the PvP area of either side: the area's name, without an icon.

    void PlayAreaEffect(bool isPlayerArea, size_t index);
    Routine PlayAbilityTime();
    void ResetSlot(size_t index);
    /// Shows the slot and starts its fade and rise.
    void StartSlot(size_t index);

    std::vector<Ref<SceneObject>> abilityRoots;
    std::vector<Ref<Text>> textAbility;
    std::vector<Ref<AlphaTween>> alphaAnimAbility;
    std::vector<Ref<PositionTween>> posAnimAbility;
    std::vector<Ref<SceneObject>> rootSpecialEffect;
    std::vector<Ref<PositionTween>> posAnimSp;
    std::vector<Ref<ScaleTween>> scaleAnimSp;
    /// Each makes its slot's icon the first time the slot shows an ability.
    std::vector<Ref<TemplateCreate>> _createAttachmentIcons;
    std::vector<Ref<AttachmentIcon>> _attachmentIcons;
    bool isPlayingAbility = false;
    size_t playIndex = 0;
};

/// Pops a plate's attribute icon, with the HUD's type-change effect, on the next frame without a cut-scene.
/// `enter`: the unit enters its awake form, whose aura plays first. `index`: the plate's slot on its side.
void QueueAttributeChangePop(BattleUI& ui, Ref<ScaleAnimation> pop, Ref<BattleActor> unit, int index, bool enter);

/// The status text that plays over a plate half a second after its unit has been paralysed.
class ParalysisText final : public Component {
public:
    static constexpr int kWaitFrames = 30;

    /// A new paralysis restarts the wait.
    void Schedule() { _stateEffectWaitCnt = kWaitFrames; }
    /// Each frame while the plate shows a unit.
    void UpdateStateEffect();
    bool IsWaiting() const { return _stateEffectWaitCnt >= 0; }
    size_t PlayingCount() const { return _stateEffectDisp.size(); }

private:
    COMPONENT(ParalysisText, Component);

    Ref<SceneObject> _paralyzeStateRoot;
    std::vector<Ref<StatusDisp>> _stateEffectDisp;
    /// -1 when none is pending.
    int _stateEffectWaitCnt = -1;
};

/// A plate's answer to its unit's new paralysis: the status icon pops it, and a plate in the front row schedules the
/// status text. Plates of story, event and raid enemies keep no place of their own, and
/// so never show the text. Nothing happens unless the unit has just been paralysed.
void PlayApParalyze(Ref<BattleActor> unit, Ref<StatusIcon> icon, Ref<ParalysisText> text, PartyPosType pos);

} // namespace drevan

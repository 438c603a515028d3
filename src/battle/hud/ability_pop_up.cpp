/*
 * Plays a unit's queued ability notices in a ring of reusable slots, and also starts the paralysis
 * text and the attribute change animation. `UpdateAbility` takes at most one entry off the queue
 * in a call, starts it in slot `playIndex` and advances the index. `isPlayingAbility` blocks the
 * next start until `PlayAbilityTime` has waited out the interval. A slot is hidden separately,
 * when its fade finishes, so one notice can still be visible as the next begins. Roots, tweens,
 * labels and icons belong together by index; `At` gives null where a list is too short, and that
 * part is skipped.
 */
#include "battle/hud/ability_pop_up.h"
#include "battle/flow/pvp_battle_link.h"

#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/condition_contents.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/status_icon.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/status_disp.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/scene/objects.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_master_data.h"
#include "ui/animation/placement_animations.h"
#include "ui/widgets/template_create.h"
#include "units/abilities/ability_info.h"
#include "units/attachments/attachment_icon.h"
#include "units/attachments/attachment_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(ParalysisText, FIELDS(_paralyzeStateRoot));
SCHEMA(AbilityPopUp, FIELDS(abilityRoots, textAbility, alphaAnimAbility, posAnimAbility),
       OPTIONAL_FIELDS(rootSpecialEffect, posAnimSp, scaleAnimSp, _createAttachmentIcons, abilityPlayIntervalTime));

namespace {

template <class T>
T* At(const std::vector<Ref<T>>& list, size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void Rewind(Tweener* tween) {
    if (tween) {
        tween->SetEnabled(false);
        tween->ResetToStart();
    }
}

} // namespace

void AbilityPopUp::OnBegin() {
    for (size_t i = 0; i < abilityRoots.size(); ++i) {
        ResetSlot(i);
    }
}

void AbilityPopUp::ShiftSlots(Vec2 offset) {
    if (const Ref<UiRect> rect = object().rect()) {
        // The offset is added to the current position, so calls accumulate: (0, 10) given twice
        // moves the slots by 20.
        rect->SetAnchoredPosition(rect->anchoredPosition() + offset);
    }
}

void AbilityPopUp::SetRise(float height) {
    for (const auto& rise : posAnimAbility) {
        if (rise) {
            // Replaces only the height at which the rise ends; unlike `ShiftSlots`, repeating the
            // call with the same value changes nothing.
            rise->to = Vec3(rise->to.x, height, rise->to.z);
        }
    }
}

void AbilityPopUp::UpdateAbility(BattleActor& unit, bool isHeld, bool checkApplied) {
    if (isHeld) {
        // Only the first held call has a notice to cut short; later ones find the flag cleared.
        // The queue is left alone, so waiting entries can play after the hold.
        if (isPlayingAbility) {
            isPlayingAbility = false;
            for (size_t i = 0; i < abilityRoots.size(); ++i) {
                ResetSlot(i);
            }
        }
        return;
    }
    BattleActorCondition& conditions = unit.battleActorCondition();
    auto& queue = conditions.GetWaitAbilityContentPlay();
    if (queue.empty() || isPlayingAbility || abilityRoots.empty()) {
        return;
    }
    const BattleActorCondition::Content head = queue.front();
    // The entry leaves the queue before it is judged. One that is inactive, not applied or of
    // another type is thus used up without a notice, and the next call moves on to its successor.
    // `head` is a copy, which keeps the content alive after the erase.
    queue.erase(queue.begin());
    const auto ability = std::dynamic_pointer_cast<BattleActorCondition::AbilityContent>(head);
    if (!ability) {
        if (const auto area = std::dynamic_pointer_cast<BattleActorCondition::PvPAreaContent>(head)) {
            isPlayingAbility = true;
            PlayAreaEffect(area->IsPlayerAreaInfo(), playIndex);
            // With 3 slots the index runs 0, 1, 2, 0. The check for empty `abilityRoots` above
            // also keeps this from dividing by zero.
            playIndex = (playIndex + 1) % abilityRoots.size();
            StartRoutine(PlayAbilityTime());
        }
        return;
    }
    if (!ability->IsActive()) {
        return;
    }
    const AbilityInfo& info = *ability->abilityInfo();
    // Only buffs can be held back here, and only if the caller asks for it; other kinds are shown
    // without this check.
    if (checkApplied && info.IsKind(AbilityInfo::Kind::Buff) && !conditions.CheckAppliedAbility(*ability)) {
        return;
    }
    isPlayingAbility = true;
    // Name and icon come from the parent ability's id, while the highlight follows the ability's
    // own `special` flag.
    PlayAbility(ability->ParentAbilityID, info.special, playIndex);
    playIndex = (playIndex + 1) % abilityRoots.size();
    StartRoutine(PlayAbilityTime());
}

void AbilityPopUp::StartSlot(size_t index) {
    abilityRoots[index]->SetActive(true);
    if (AlphaTween* fade = At(alphaAnimAbility, index)) {
        // Slots are reused, so the listener of the previous run has to go first; otherwise the
        // resets would pile up with each replay.
        fade->onFinished.RemoveListeners();
        fade->onFinished.Add(Bind([this, index] { ResetSlot(index); }));
        fade->SetEnabled(true);
        fade->Restart();
    }
    if (PositionTween* rise = At(posAnimAbility, index)) {
        rise->SetEnabled(true);
        rise->Restart();
    }
}

void AbilityPopUp::PlayAreaEffect(bool isPlayerArea, size_t index) {
    StartSlot(index);
    // The slot may have shown an ability last, whose highlight and icon do not belong to an area's
    // notice.
    if (SceneObject* highlight = At(rootSpecialEffect, index)) {
        highlight->SetActive(false);
    }
    if (AttachmentIcon* icon = At(_attachmentIcons, index)) {
        icon->object().SetActive(false);
    }
    if (Text* label = At(textAbility, index)) {
        const PvPBattleLink* pvp = PvPBattleLink::Get();
        label->SetText(Localize(pvp ? pvp->AreaNameTag(isPlayerArea) : ""));
    }
    Sound().PlaySeSkillGauge3();
}

void AbilityPopUp::PlayAbility(int abilityId, bool special, size_t index) {
    StartSlot(index);
    if (SceneObject* highlight = At(rootSpecialEffect, index)) {
        highlight->SetActive(special);
        if (special) {
            // The casts let both tweens share one list of base pointers; a missing tween stays
            // null and is skipped.
            for (Tweener* tween :
                 {static_cast<Tweener*>(At(posAnimSp, index)), static_cast<Tweener*>(At(scaleAnimSp, index))}) {
                if (tween) {
                    tween->SetEnabled(true);
                    tween->Restart();
                }
            }
        }
    }
    if (_attachmentIcons.size() < _createAttachmentIcons.size()) {
        _attachmentIcons.resize(_createAttachmentIcons.size());
    }
    // An icon is made when its slot first needs it and is then kept. If none could be made, the
    // entry stays null and the next play of the slot tries again.
    if (index < _attachmentIcons.size() && !_attachmentIcons[index] && _createAttachmentIcons[index]) {
        if (const Ref<SceneObject> made = _createAttachmentIcons[index]->Create()) {
            _attachmentIcons[index] = made->GetComponentInTree<AttachmentIcon>(Include::Inactive);
        }
    }
    if (AttachmentIcon* icon = At(_attachmentIcons, index)) {
        icon->object().SetActive(true);
        icon->SetAbilityData(abilityId);
    }
    if (Text* label = At(textAbility, index)) {
        const auto attachment = MasterDataHub().masterDataHolder->GetAttachmentInfo(abilityId);
        label->SetText(Localize(attachment ? attachment->name : ""));
    }
    Sound().PlaySeSkillGauge3();
}

Routine AbilityPopUp::PlayAbilityTime() {
    co_await Seconds(abilityPlayIntervalTime);
    // Only allows the next notice to start; the slot just played is hidden by its own fade.
    isPlayingAbility = false;
}

// Also rewinds the tweens, so that the slot's next run does not begin from the end state of the
// last. `index` must be valid for `abilityRoots`.
void AbilityPopUp::ResetSlot(size_t index) {
    abilityRoots[index]->SetActive(false);
    Rewind(At(alphaAnimAbility, index));
    Rewind(At(posAnimAbility, index));
    Rewind(At(posAnimSp, index));
    Rewind(At(scaleAnimSp, index));
}

void QueueAttributeChangePop(BattleUI& ui, Ref<ScaleAnimation> pop, Ref<BattleActor> unit, int index, bool enter) {
    const Ref<BattleUI> screen(&ui);
    ui.AddIdleCallBack(screen->Bind([screen, pop, unit, index, enter] {
        // The callback runs later, when the pop or the unit may already be gone.
        if (!pop || !unit) {
            return;
        }
        if (enter) {
            unit->TypeChangeAuraEffect();
        }
        pop->SetEnabled(true);
        // Handed over before `Play`, so that the callback that disables the pop is in place when
        // the animation starts.
        pop->SetData(pop->Bind([pop] { pop->SetEnabled(false); }));
        pop->Play(false);
        if (unit->charaParam->isBoss()) {
            screen->CreateEffectTypeCahgeBoss();
        } else {
            screen->CreateEffectTypeCahge(index, unit->side());
        }
    }));
}

// The condition must already be on the unit, or nothing plays. The icon is animated for every
// position, the text scheduled only for the front.
void PlayApParalyze(Ref<BattleActor> unit, Ref<StatusIcon> icon, Ref<ParalysisText> text, PartyPosType pos) {
    if (!unit || !unit->battleActorCondition().IsInvestedCondition(ConditionKind::NewParalysed)) {
        return;
    }
    icon->SetScaleAnimCondition(ConditionKind::NewParalysed);
    if (IsFront(pos)) {
        text->Schedule();
    }
}

void ParalysisText::UpdateStateEffect() {
    // A positive count is a delay in calls, 0 creates the text now, and -1 is idle. From 2, two
    // calls count down and the third creates it. The count becomes -1 before the lookup, so a
    // missing effect is not looked for again on every call.
    if (_stateEffectWaitCnt == 0) {
        _stateEffectWaitCnt = -1;
        const Ref<SceneObject> original = EffectManager::Instance().GetEffect("StatusDisplay");
        if (original && original->GetComponent<StatusDisp>()) {
            const Ref<StatusDisp> text =
                SceneObjectExtensions::CopyAndGetPart<StatusDisp>(original, _paralyzeStateRoot, Vec3(0), Vec3(1));
            // Has to come before the clean-up below, which runs in the same call and destroys
            // texts that are not playing.
            text->Set(ConditionKind::NewParalysed);
            _stateEffectDisp.push_back(text);
        }
    } else if (_stateEffectWaitCnt > 0) {
        --_stateEffectWaitCnt;
    }
    // Finished texts go; the list is emptied of them in the same frame.
    std::erase_if(_stateEffectDisp, [](const Ref<StatusDisp>& text) {
        if (text && text->IsPlaying()) {
            return false;
        }
        if (text) {
            Destroy(Ref<SceneObject>(&text->object()));
        }
        return true;
    });
}

} // namespace drevan

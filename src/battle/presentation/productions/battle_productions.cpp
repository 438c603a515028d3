/*
 * Implements the single productions that the animation manager plays: effect banners, area numbers
 * and the quest result. `EffectPlace` says where an effect goes, and the controllers play theirs
 * through it. A production ends through `OnFinish`, which reports to its caller and then stops it.
 */
#include "battle/presentation/productions/battle_productions.h"

#include "battle/presentation/effects/effect_manager.h"
#include "data/text/localize.h"
#include "engine/animation/animator.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drevan {

SCHEMA(BaseDontDestroyAnimController);
SCHEMA(EffectAnimController, FIELDS(effectName));
SCHEMA(GameFailedAnimController, HANDLERS(OnAnimationStop));
SCHEMA(NumberAnimController, FIELDS(areaImage, allAreaImage, numberSpritesRed, numberSpritesBlack),
       HANDLERS(PlayEffect));
SCHEMA(QuestClearAnimController, FIELDS(_edgeL, _edgeR, _edgeT, _edgeU), OPTIONAL_FIELDS(_title, _note, _cup),
       HANDLERS(PlayEffect, OnClickQuestClear));

// Returns empty when the camera or the target is missing, which an `EffectAnimController` takes as
// an effect that is already over.
Ref<LumoInstance> EffectPlace::Play(const std::string& effectName, Vec3 offset) const {
    if (!uiCamera || !target) {
        return nullptr;
    }
    return EffectManager::Instance().CreateEffect(effectName, uiCamera, target, offset, layer, scale);
}

void BaseDontDestroyAnimController::OnFinish() {
    // The callback runs first, so the production has not been stopped yet when its caller hears of
    // the end.
    CallAndForget(animFinishCallBack);
    Stop();
}

void EffectAnimController::OnStart() {
    Super::OnStart();
    lumo = _place.Play(effectName);
}

void EffectAnimController::OnFrame() {
    // Empty either because the effect never started or because it has ended; both finish the
    // production.
    if (!lumo) {
        OnFinish();
    }
}

const std::vector<std::shared_ptr<Sprite>>& NumberAnimController::GetSprites(NumberType numType) const {
    return numType == NumberType::Black ? numberSpritesBlack : numberSpritesRed;
}

void NumberAnimController::SetImageArea(int num, NumberType numType) {
    // Once set, the flag stays set: 12 turns it on, and a later 7 would not turn it off.
    _hasTwoDigits |= num >= 10 && num <= 99;
    ShowDigits(areaImage, num, numType);
}

void NumberAnimController::ShowDigits(const std::vector<Ref<Image>>& slots, int num, NumberType numType) const {
    if (num >= 0 && num <= 99) {
        // Slot 0 holds the ones and slot 1 the tens: 42 puts sprite 2 in slot 0 and sprite 4 in
        // slot 1, while 7 hides slot 1. Numbers outside 0 to 99 leave the images as they were.
        slots.at(0)->SetSprite(GetSprites(numType).at(num % 10));
        slots.at(1)->SetSprite(GetSprites(numType).at(num / 10));
        slots.at(1)->object().SetActive(num >= 10);
    }
}

void NumberAnimController::PlayEffect() {
    // Centres on the ones digit, not on the target of `_place`. With two digits the effect grows
    // to 1.5 and shifts left by 0.1 to cover both.
    const EffectPlace place{_place.uiCamera, areaImage.at(0)->object().rect(), _place.layer,
                            _hasTwoDigits ? 1.5f : _place.scale};
    place.Play("eff_bu_cm_ses01_01", {_hasTwoDigits ? -0.1f : 0, 0, 0});
}

void QuestClearAnimController::SetEnable(EdgeAttr attr) {
    _edgeL->SetActive(IsAttr(attr, EdgeAttr::L));
    _edgeR->SetActive(IsAttr(attr, EdgeAttr::R));
    _edgeT->SetActive(IsAttr(attr, EdgeAttr::T));
    _edgeU->SetActive(IsAttr(attr, EdgeAttr::U));
}

// The title, note and cup are optional in the layout, so each is tested before use.
void QuestClearAnimController::SetRaidEscape(int64_t damageDealt) {
    if (_title) {
        _title->SetText(Localize("FX_RAID_TURNS_OVER"));
    }
    if (_note) {
        _note->SetText(Localize("FX_RAID_DAMAGE_DEALT", damageDealt));
        _note->object().SetActive(true);
    }
    if (_cup) {
        _cup->SetActive(false);
    }
}

void QuestClearAnimController::OnClickQuestClear() {
    // Starting the exit again at every tap would keep it from ever ending.
    if (!animator->currentState().Is("GameClear_Exit")) {
        animator->Play("GameClear_Exit");
    }
}

bool QuestClearAnimController::OnBackkeyClose() {
    // Read before the flag is set, so the first press returns true and later ones return false
    // while the exit is under way.
    const bool isLeaving = animator->GetBool("ToExit");
    animator->SetBool("ToExit", true);
    return !isLeaving;
}

} // namespace drevan

#include "battle/menu/battle_menu_status_ui.h"

#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/rules/chara_status.h"
#include "battle/rules/game_status.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "lists/icons/icon_array_folder.h"
#include "lists/icons/icon_atlas_manager.h"
#include "shell/shared_objects.h"
#include "shell/util/objects.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BattleMenuCharacterStatus,
       FIELDS(_posFrontObj, _posBackObj, _imageFrame, _charaImage, _typeImage, _hpImage, _gaugeUi, numAp, _deadIcon,
              _charaIcon, _hpNumText, _hpMaxNumText, _atkNumText, _grdNumText, _abilityInvlidRoot, _detileButton),
       HANDLERS(OnClickDetailButton));
SCHEMA(BattleMenuStatusUI,
       FIELDS(_allHpText, _allHpSlider, _charaStatusTemplate, _leftPosObj, _leaderPosObj, _rightPosObj),
       OPTIONAL_FIELDS(_battleUI, _dialogUi));

namespace {

bool IsPvP() {
    return Hub().battleInfo && Hub().battleInfo->IsPvP();
}

} // namespace

// A card.

void BattleMenuCharacterStatus::SetCharacterShown(bool shown) {
    _charaIcon->SetActive(shown);
    // Without a detail page to open the card has no button.
    _detileButton->object().SetActive(shown && bool(_openDetailDialog));
    for (const Ref<Text>& text : {_hpNumText, _hpMaxNumText, _atkNumText, _grdNumText}) {
        text->SetEnabled(shown);
    }
}

void BattleMenuCharacterStatus::NotSetCharacter() {
    _battleActor = nullptr;
    _posFrontObj->SetActive(false);
    _posBackObj->SetActive(false);
    _deadIcon->SetActive(false);
    _abilityInvlidRoot->SetActive(false);
    SetCharacterShown(false);
}

void BattleMenuCharacterStatus::SetData(Ref<BattleActor> actor) {
    if (!actor) {
        NotSetCharacter();
        return;
    }
    // A card that was blank at an earlier opening shows its unit's parts again.
    SetCharacterShown(true);
    const bool front = actor->isFront();
    _posFrontObj->SetActive(front && (actor->side() != PlayerSide::Second || IsPvP()));
    _posBackObj->SetActive(!front);

    _battleActor = actor;
    IconAtlasManager::SetFaceTexture(_charaImage, actor->charaParam->icon());
    IconArrayFolder::GetTypeSprite(actor->ActorAttribute()).PutOn(_typeImage);

    const CharaStatus& status = *actor->charaStatus();
    const int64_t hpMax = status.GetHpMax();
    _hpNumText->SetText(Format("{0}/", status.GetHpDisp()));
    _hpMaxNumText->SetText(std::to_string(hpMax));
    _hpImage->SetAmount(hpMax > 0 ? float(status.GetHpDisp()) / float(hpMax) : 0);
    _atkNumText->SetText(std::to_string(actor->GetAtkInt()));
    _grdNumText->SetText(std::to_string(actor->GetDefInt()));

    _gaugeUi->SetDispSkillGauge(actor->GetSkillPointRatio());
    _gaugeUi->SetStaminaGaugeMax(status.bpMax());
    _gaugeUi->SetDispStaminaGauge(status.bp(), status.bpMax());
    numAp->SetData(status.ap());

    const bool dead = status.isDeadDisp();
    _abilityInvlidRoot->SetActive(status.isBreak() && !dead);
    _imageFrame->SetColor(dead ? kGray : kWhite);
    _charaImage->SetColor(dead ? kGray : kWhite);
    _deadIcon->SetActive(dead);
}

void BattleMenuCharacterStatus::OnClickDetailButton() {
    if (_openDetailDialog) {
        _openDetailDialog();
    }
}

// The party.

std::string BattleMenuStatusUI::AllHpText(int64_t hpDisp, int64_t hpMax) {
    std::string text = Format("{0} / {1}", hpDisp, hpMax);
    if (hpDisp < hpMax) {
        text += Format("  ({0})", hpDisp - hpMax);
    }
    return text;
}

void BattleMenuStatusUI::SetData() {
    BattleManager& battle = *_battleUI->battleManager;
    const std::shared_ptr<PlayerStatus>& side = battle.gameStatus()->GetPlayerStatus(_side);
    if (side && !side->charaStatuses.empty()) {
        const CharaStatus& first = *side->charaStatuses.front();
        _allHpText->SetText(AllHpText(first.GetHpDisp(), first.GetHpMax()));
        _allHpSlider->SetRange(0, float(first.GetHpMax()));
        _allHpSlider->SetValueQuietly(float(first.GetHpDisp()));
    }

    if (!_charaStatus[0]) {
        const Ref<SceneObject> columns[] = {_leaderPosObj, _leftPosObj, _rightPosObj};
        for (size_t i = 0; i < _charaStatus.size(); ++i) {
            // The columns lay their cards out, the front row over the back row.
            const Ref<SceneObject> card = Instantiate(_charaStatusTemplate, columns[i % 3]);
            card->SetLocalScale(Vec3(1));
            card->SetActive(true);
            _charaStatus[i] = card->GetComponentInTree<BattleMenuCharacterStatus>(Include::Inactive);
            if (_dialogUi && _dialogUi->HasCharaDetail()) {
                _charaStatus[i]->SetDetailObj(Bind([dialog = _dialogUi, card = _charaStatus[i]] {
                    if (dialog && card) {
                        dialog->ShowCharaDetail(card->battleActor());
                    }
                }));
            }
        }
    }
    for (size_t i = 0; i < _charaStatus.size(); ++i) {
        _charaStatus[i]->SetData(battle.charaManager()->GetExchangedCharaByPosType(PartyPosType(i + 1), _side));
    }
}

void BattleMenuStatusUI::SetActor(Ref<BattleActor> actor) {
    // TODO(battle-menu): the enemy detail page takes `actor` here.
    (void)actor;
    _dialogUi->OpenCharaDetail();
}

} // namespace drevan

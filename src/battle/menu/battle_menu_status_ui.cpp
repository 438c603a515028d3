/*
 * Draws one side's party on the menu top: a health summary and six cards, which are made on the
 * first SetData and refilled on later ones. Each card copies its unit's values at that moment and
 * keeps the actor for its detail button and its condition icons. When more conditions apply than
 * fit on one page, the card runs a loop without further calls: FadeOutIcons ends in FadeInIcons,
 * which lays out the next page and ends in FadeOutIcons again. The host has to be set through
 * SetHost before SetData, which reads the battle through it.
 */
#include "battle/menu/battle_menu_status_ui.h"

#include "assets/icons/icon_atlas_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/conditions/breakdown/status_icon_sprite.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/menu/battle_dialog_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/status_disp.h"
#include "battle/rules/chara_status.h"
#include "battle/rules/game_status.h"
#include "engine/animation/tweens.h"
#include "engine/core/format.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle.h"
#include "units/icons/icon_array_folder.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(BattleMenuCharacterStatus,
       FIELDS(_posFrontObj, _posBackObj, _imageFrame, _charaImage, _typeImage, _hpImage, _gaugeUi, numAp, _deadIcon,
              _charaIcon, _hpNumText, _hpMaxNumText, _atkNumText, _grdNumText, _abilityInvlidRoot, _statusIconObj,
              _tweenAlphas, _detileButton),
       HANDLERS(OnClickDetailButton));
SCHEMA(BattleMenuStatusUI,
       FIELDS(_allHpText, _allHpSlider, _charaStatusTemplate, _leftPosObj, _leaderPosObj, _rightPosObj),
       OPTIONAL_FIELDS(_battleUI, _dialogUi));

namespace {

bool IsPvP() {
    return BattleHub().battleInfo && CurrentBattle().IsPvP();
}

} // namespace

// A card.

void BattleMenuCharacterStatus::SetCharacterShown(bool shown) {
    // The blank and the filled card share this switch, so what NotSetCharacter hides here comes
    // back at the next SetData with a unit.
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
    // Stopping the tweens also drops their listeners, so a blank card does not go on turning icon
    // pages.
    StopTweens();
    // This turns off the images and not their objects, which is why SetData has to enable them
    // again before it lays out icons.
    for (const Ref<Image>& icon : _statusIconObj) {
        icon->SetEnabled(false);
    }
}

void BattleMenuCharacterStatus::SetData(Ref<BattleActor> actor, std::shared_ptr<const StatusIconSprite> icons) {
    if (!actor) {
        NotSetCharacter();
        return;
    }
    // A card that was blank at an earlier opening shows its unit's parts again.
    SetCharacterShown(true);
    const bool front = actor->isFront();
    // The front mark is left out for the second side unless the battle is PvP; the back mark shows
    // for both sides.
    _posFrontObj->SetActive(front && (actor->side() != PlayerSide::Second || IsPvP()));
    _posBackObj->SetActive(!front);

    _battleActor = actor;
    sprites = std::move(icons);
    IconAtlasManager::SetFaceTexture(_charaImage, actor->charaParam->icon());
    IconArrayFolder::GetTypeSprite(actor->ActorAttribute()).PutOn(_typeImage);

    const CharaStatus& status = *actor->charaStatus();
    const int64_t hpMax = status.GetHpMax();
    _hpNumText->SetText(Format("{0}/", status.GetHpDisp()));
    _hpMaxNumText->SetText(std::to_string(hpMax));
    // The bar takes a share of the maximum: 2500 of 10000 gives 0.25. A maximum of 0 gives an
    // empty bar and avoids the division.
    _hpImage->SetAmount(hpMax > 0 ? float(status.GetHpDisp()) / float(hpMax) : 0);
    _atkNumText->SetText(std::to_string(actor->GetAtkInt()));
    _grdNumText->SetText(std::to_string(actor->GetDefInt()));

    _gaugeUi->SetDispSkillGauge(actor->GetSkillPointRatio());
    _gaugeUi->SetStaminaGaugeMax(status.bpMax());
    _gaugeUi->SetDispStaminaGauge(status.bp(), status.bpMax());
    numAp->SetData(status.ap());

    const bool dead = status.isDeadDisp();
    // A dead unit shows the dead icon and gray pictures, and its break mark stays off even if it
    // is in a break.
    ShowBreakMark(status.isBreak() && !dead);
    _imageFrame->SetColor(dead ? kGray : kWhite);
    _charaImage->SetColor(dead ? kGray : kWhite);
    _deadIcon->SetActive(dead);

    // A refill starts again at the first page of icons. The flag has to be cleared along with the
    // tweens: StopTweens removes the listeners that drive the loop, and with the flag still set
    // ChangeStatusIcons would not start it anew.
    _currentInvestedKindNo = 0;
    _isPlayingTweenAnim = false;
    StopTweens();
    for (const Ref<Image>& icon : _statusIconObj) {
        icon->SetEnabled(true);
        // A fade may have been stopped halfway, so the icons get their full color back. This comes
        // before ChangeStatusIcons, which may start the next fade.
        icon->SetColor(kWhite);
    }
    ChangeStatusIcons();
}

void BattleMenuCharacterStatus::ShowBreakMark(bool isBreak) {
    // The mark of abilities that a break switches off: the same picture as the unit's own page shows.
    if (!_abilityInvalidDisp && EffectManager::IsExist()) {
        const Ref<SceneObject> original = EffectManager::Instance().GetEffect("StatusDisplay");
        if (original && original->GetComponent<StatusDisp>()) {
            _abilityInvalidDisp =
                SceneObjectExtensions::CopyAndGetPart<StatusDisp>(original, _abilityInvlidRoot, Vec3(0), Vec3(1));
            // The copy is made once per card and brought straight to its finished state; from then
            // on only its root is switched on and off.
            _abilityInvalidDisp->Set(true);
            _abilityInvalidDisp->OnFinish();
        }
    }
    _abilityInvlidRoot->SetActive(isBreak);
}

// The pages of condition icons.

void BattleMenuCharacterStatus::ChangeStatusIcons() {
    for (const Ref<Image>& icon : _statusIconObj) {
        icon->object().SetActive(false);
    }
    // -1 means that no icon is shown, and PlayTweens then adds no listener.
    _firstIndex = -1;
    if (!_battleActor || !sprites) {
        return;
    }
    const BattleActorCondition& conditions = _battleActor->battleActorCondition();
    const auto& order = StatusIcon::kinds;
    // Walks the kinds from the page's start. With 20 kinds applying at places 0 to 19, the first
    // page shows 0 to 17, stops at 18 and stores 18 as the next start. The second page shows 18
    // and 19, reaches the end of the list and sets the start back to 0.
    const int start = _currentInvestedKindNo;
    int shown = 0;
    for (int p = start; p < int(order.size()); ++p) {
        const ConditionKind kind = order[size_t(p)];
        // DefUp has to pass a second test besides isInvested before it gets an icon.
        const bool applies =
            conditions.isInvested(kind) && (kind != ConditionKind::DefUp || conditions.IsInvestedCondition(kind));
        if (applies) {
            if (_firstIndex < 0) {
                _firstIndex = p;
            }
            // The test comes before the icon is shown, so exactly 18 conditions fill one page and
            // start no fade; it takes a 19th to do that.
            if (shown == DISP_ICON_NUM) {
                // The next page starts here.
                _currentInvestedKindNo = p;
                // Only the first overflow starts the loop. Later pages are laid out from
                // FadeInIcons, which plays the next tween itself.
                if (!_isPlayingTweenAnim) {
                    _isPlayingTweenAnim = true;
                    FadeOutIcons();
                }
                return;
            }
            // The slot is the kind's place in the list and not a running number, so a kind has the
            // same slot on each layout. A kind beyond the slots draws nothing but still counts
            // towards the page.
            if (size_t(p) < _statusIconObj.size()) {
                _statusIconObj[size_t(p)]->object().SetActive(true);
                _statusIconObj[size_t(p)]->SetSprite(sprites->GetSprite(kind));
            }
            ++shown;
        }
        if (p == int(order.size()) - 1) {
            _currentInvestedKindNo = 0;
        }
    }
}

void BattleMenuCharacterStatus::StopTweens() {
    // Listeners go as well as the motion; one left behind would run its old step beside the one
    // PlayTweens adds next.
    for (const Ref<AlphaTween>& tween : _tweenAlphas) {
        tween->SetEnabled(false);
        tween->onFinished.RemoveListeners();
    }
}

void BattleMenuCharacterStatus::PlayTweens(bool forward, void (BattleMenuCharacterStatus::*then)()) {
    StopTweens();
    for (const Ref<AlphaTween>& tween : _tweenAlphas) {
        tween->SetEnabled(true);
        if (forward) {
            tween->ResetToStart();
        } else {
            tween->ResetToEnd();
        }
        tween->Play(forward);
    }
    // Only the tween of the page's first icon carries the next step, so the step runs once per
    // fade and not once per icon.
    if (_firstIndex >= 0 && size_t(_firstIndex) < _tweenAlphas.size()) {
        _tweenAlphas[size_t(_firstIndex)]->onFinished.Add(Bind([this, then] { (this->*then)(); }));
    }
}

void BattleMenuCharacterStatus::FadeOutIcons() {
    PlayTweens(true, &BattleMenuCharacterStatus::FadeInIcons);
}

void BattleMenuCharacterStatus::FadeInIcons() {
    // The icons change between the two fades, once the old page has faded out. This also sets
    // _firstIndex for the new page, which PlayTweens needs for its listener.
    ChangeStatusIcons();
    PlayTweens(false, &BattleMenuCharacterStatus::FadeOutIcons);
}

std::vector<int> BattleMenuCharacterStatus::ShownIconSlots() const {
    std::vector<int> shown;
    for (size_t i = 0; i < _statusIconObj.size(); ++i) {
        if (_statusIconObj[i]->object().active()) {
            shown.push_back(int(i));
        }
    }
    return shown;
}

void BattleMenuCharacterStatus::OnClickDetailButton() {
    if (_openDetailDialog) {
        _openDetailDialog();
    }
}

// The party.

std::string BattleMenuStatusUI::AllHpText(int64_t hpDisp, int64_t hpMax) {
    std::string text = Format("{0} / {1}", hpDisp, hpMax);
    // At full health the shortfall is left out.
    if (hpDisp < hpMax) {
        text += Format("  ({0})", hpDisp - hpMax);
    }
    return text;
}

void BattleMenuStatusUI::SetData() {
    BattleManager& battle = *_battleUI->battleManager;
    const std::shared_ptr<PlayerStatus>& side = battle.gameStatus()->GetPlayerStatus(_side);
    // A side that is missing or has no units leaves the summary as it was.
    if (side && !side->charaStatuses.empty()) {
        // The summary is the whole party's: every unit keeps its own health, so the first unit's alone, under the
        // words "Party HP", read as the party's while it was only the leader's.
        int64_t hpDisp = 0;
        int64_t hpMax = 0;
        for (const auto& unit : side->charaStatuses) {
            if (unit) {
                hpDisp += unit->GetHpDisp();
                hpMax += unit->GetHpMax();
            }
        }
        _allHpText->SetText(AllHpText(hpDisp, hpMax));
        _allHpSlider->SetRange(0, float(hpMax));
        _allHpSlider->SetValueQuietly(float(hpDisp));
    }

    // The cards are made together, so the first one stands for all six.
    if (!_charaStatus[0]) {
        // The leader's column comes first: cards 0 and 3 go there, 1 and 4 to the left, 2 and 5 to
        // the right.
        const Ref<SceneObject> columns[] = {_leaderPosObj, _leftPosObj, _rightPosObj};
        for (size_t i = 0; i < _charaStatus.size(); ++i) {
            // The columns lay their cards out, the front row over the back row.
            const Ref<SceneObject> card = Instantiate(_charaStatusTemplate, columns[i % 3]);
            card->SetLocalScale(Vec3(1));
            card->SetActive(true);
            _charaStatus[i] = card->GetComponentInTree<BattleMenuCharacterStatus>(Include::Inactive);
            if (_dialogUi && _dialogUi->HasCharaDetail()) {
                // The callback asks the card for its unit when pressed, so it follows later
                // refills. It has to be set before the card's SetData, which hides the button of a
                // card without one.
                _charaStatus[i]->SetDetailObj(Bind([dialog = _dialogUi, card = _charaStatus[i]] {
                    if (dialog && card) {
                        dialog->ShowCharaDetail(card->battleActor());
                    }
                }));
            }
        }
    }
    for (size_t i = 0; i < _charaStatus.size(); ++i) {
        // Places count from 1, so card 0 asks for place 1 and card 5 for place 6. A place without
        // a unit gives a blank card.
        _charaStatus[i]->SetData(battle.charaManager()->GetExchangedCharaByPosType(PartyPosType(i + 1), _side),
                                 _battleUI->battleUIResourceManager()->statusIcons());
    }
}

void BattleMenuStatusUI::SetActor(Ref<BattleActor> actor) {
    // The host fills its detail page with the unit and opens the page of its side.
    _dialogUi->ShowCharaDetail(std::move(actor));
}

} // namespace drevan

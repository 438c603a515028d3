/*
 * Turns touches on a party button into battle commands and draws its unit's state. The pointer
 * handlers choose `_phase` and gather the finger's travel; `Step`, at the fixed rate, turns both
 * into the dummy's place and fires a skill or sub-action once its line is crossed, while taps and
 * exchanges are sent on release. `OnFrame` shows the dummy, drains the damage bar and colours the
 * frame. `OnBegin` reads the place and the battle UI, so both have to be set before it.
 */
#include "battle/hud/attack_button.h"

#include "assets/icons/icon_atlas_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/hud/ability_pop_up.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/gauge_ui.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/rules/battle_param.h"
#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/animation/color_animations.h"
#include "ui/animation/placement_animations.h"
#include "ui/widgets/buttons.h"
#include "units/icons/icon_array_folder.h"

namespace drevan {

// The optional entries are either tested for null before use or have a usable default in the
// header; most of the required ones are used without a test.
SCHEMA(AttackButton,
       FIELDS(rawImageFace, imageFrame, imageParamIcon, circleButton, imageHpBar, imageDamageBar, textHp, gaugeUI,
              deadIcon, statusIcon, abilityPopUp, paralysisText, rectObject, rectHpGauge, rectApGauge, rectStaminaGauge,
              rectSkillGauge, rectTypeAttr),
       OPTIONAL_FIELDS(textAp, numAp, alphaAnim, scaleAnim, downScaleAnim, scaleParamAnim, statusBG_hp, statusBG_status,
                       gaugeWaitFrame, gaugeSpeedFrame, notSetCharacterDisableObj, hpMaxColor, hpDefaultColor,
                       hpDangerColor));

namespace {

constexpr Color kOrange{1, 0.5f, 0, 1};

/// How much of the finger's travel the dummy follows: all of it only with a full gauge.
float FollowShare(float ratio) {
    // An empty gauge gives 0.04, a half full one 0.36 and a full one exactly 1, so the dummy drags
    // heavily until the gauge is nearly full.
    const float share = ratio * 0.8f + 0.2f;
    return share * share;
}

} // namespace

void AttackButton::SetSkillPointRatio(float ratio) {
    // The clamp makes an overfull gauge exactly 1, which the skill tests in `Step` compare
    // against.
    _skillPointRatio = std::clamp(ratio, 0.0f, 1.0f);
}

void AttackButton::SetSkillPointShiftRatio(float ratio) {
    _skillPointShiftRatio = std::clamp(ratio, 0.0f, 1.0f);
}

void AttackButton::SetEnableAction(bool enable) {
    // `OnFrame` reads the flag for the frame's tint; `IsButtonActive` does not look at it.
    _isEnableAction = enable;
    circleButton->SetInteractable(enable);
    rawImageFace->SetColor(enable ? kWhite : kGray);
}

bool AttackButton::IsEqualChara(const BattleActor* unit) const {
    // Compares identity, so a null `unit` matches a button without an owner.
    return owner.get() == unit;
}

void AttackButton::SetIsSetCharacter(bool isSet) {
    // The flag starts true, so a first call with true changes nothing. While it is false,
    // `OnFrame` draws nothing and `IsButtonActive` refuses input.
    if (isSet == isSetCharacter) {
        return;
    }
    isSetCharacter = isSet;
    for (const Ref<SceneObject>& target : notSetCharacterDisableObj) {
        SafeActive(target, isSet);
    }
}

Vec2 AttackButton::HomePosition() const {
    const Ref<SceneObject> parent = object().parent();
    const Ref<SceneObject> container = parent ? parent->parent() : nullptr;
    const Ref<UiRect> rect = container ? container->rect() : nullptr;
    return rect ? rect->anchoredPosition() : Vec2(0);
}

void AttackButton::OnBegin() {
    _phase = Phase::Idle;
    _scale = _targetScale = IsFront(posType) ? 1 : BackScale;
    const float labelScale = IsFront(posType) ? 1 : BackLabelScale;
    // The health stands in a box of its own, whose text's width the digits' count narrows.
    if (const Ref<SceneObject> hpLabel = textHp ? textHp->object().parent() : nullptr) {
        hpLabel->SetLocalScale({labelScale, labelScale, 1});
    }
    if (abilityPopUp) {
        const float popUpScale = IsFront(posType) ? 1 : BackPopUpScale;
        abilityPopUp->object().SetLocalScale({popUpScale, popUpScale, 1});
    }
    // Cached once: a later change of place does not refresh it. Without a battle UI it is the
    // button's own home, which leaves an exchange drag no way to go.
    frontPosition = battleUI ? battleUI->GetSlotHomePosition(GetFrontPosType(posType)) : HomePosition();
}

bool AttackButton::IsButtonActiveAuto() const {
    // During auto play the front row still answers; the back row does not.
    return !battleUI || !battleUI->isAutoPlay() || IsFront(posType);
}

// A vetoed finger stays in `Press` or `Hold` however far it moves, so under `AttackOnly` a quick
// tap that slides still attacks on release.
bool AttackButton::VetoedByTutorial() const {
    switch (_tutorialButtonMode) {
    case TutorialButtonMode::AttackOnly:
    case TutorialButtonMode::Nothing: return true;
    case TutorialButtonMode::ShiftOnly: return IsFront(posType);
    case TutorialButtonMode::SkillOnly: return IsBack(posType);
    default: return false;
    }
}

void AttackButton::OnPointerDown(PointerEvent&) {
    if (!IsButtonActive() || !IsButtonActiveAuto() || !IsEnqueueCommand()) {
        return;
    }
    pressTime = lastTime = Clock::time();
    dragPosition = Vec2(0);
    // A press while the dummy still flies leaves it flying.
    if (_phase == Phase::Idle) {
        _phase = Phase::Press;
    }
    ReportTutorial(TutorialPoint::AttackButtonPointerDown);
}

void AttackButton::OnDrag(PointerEvent& event) {
    if (!IsButtonActive()) {
        return;
    }
    if (_phase == Phase::Press || _phase == Phase::Hold) {
        const Vec2 travel = ScreenVectorToVirtualVector(event.position - event.pressPosition, event);
        // Tested against the whole travel since the press, while `dragPosition` also keeps what
        // was gathered below the threshold, so the dummy starts from the finger's full travel.
        if (glm::length(travel) > float(DragThreshold()) && !VetoedByTutorial()) {
            _phase = IsFront(posType) ? Phase::SkillDrag : Phase::ExchangeDrag;
        }
    }
    const float now = Clock::time();
    const float dt = now - lastTime;
    lastTime = now;
    Vec2 d = ScreenVectorToVirtualVector(event.delta, event);
    if (IsFront(posType)) {
        d = Vec2(0, d.y);
    } else {
        // Scaled as it is gathered, unlike a front drag, which `Step` scales as a whole by the
        // current gauge. Travel made before the gauge fills keeps its smaller share.
        d *= FollowShare(_skillPointShiftRatio);
    }
    // A drag in the frame of the press, or of another drag, has no time to measure a speed by.
    if (dt > 0) {
        // Distance per sixtieth of a second: 15 units in 0.025 s give 10. `Step` adds such a value
        // to the position once a step.
        lastVelocity = d.y / dt / 60;
    }
    dragPosition += d;
    // A tutorial that teaches the skill keeps the gauge for it: a sub-action there would spend the points that the
    // lesson waits for, and leave the player no way on.
    if (_phase == Phase::SkillDrag || _phase == Phase::SubActionDrag) {
        const bool subAction = dragPosition.y < 0 && _tutorialButtonMode != TutorialButtonMode::SkillOnly;
        _phase = subAction ? Phase::SubActionDrag : Phase::SkillDrag;
    }
}

void AttackButton::OnPointerUp(PointerEvent&) {
    if (IsButtonActive() && IsButtonActiveAuto()) {
        switch (_phase) {
        case Phase::Press:
            // A press held past half a second is in `Hold` by now and so does not attack.
            if (_tutorialButtonMode == TutorialButtonMode::None ||
                _tutorialButtonMode == TutorialButtonMode::AttackOnly) {
                battleUI->OnClickAttackSlot(posType);
                ReportTutorial(TutorialPoint::AttackButtonPointerUp);
            }
            break;
        // The finger's last speed is passed on to the dummy, so a flick can cross the skill line
        // after the release.
        case Phase::SkillDrag: velocity += lastVelocity; break;
        case Phase::ExchangeDrag: {
            const PartyPosType target = GetDropSlotIndex(HomePosition() + _position);
            // `SubLeader` from the search means that no front place was near enough, so the drop
            // is ignored in both branches.
            if (IsExchangeLeaderOnly()) {
                if (target == PartyPosType::Leader) {
                    battleUI->OnDragDropAttackSlot(target);
                }
            } else if (target != PartyPosType::SubLeader) {
                battleUI->OnDragDropAttackSlot(target);
            }
            break;
        }
        case Phase::SkillStart:
        // The skill or sub-action has already been sent; `Step` ends these phases itself.
        case Phase::SubActionStart: return;
        default: break;
        }
    }
    // Also runs when input was cut off during the touch, so a drag does not outlive its finger.
    if (_phase != Phase::SkillStart && _phase != Phase::SubActionStart) {
        _phase = Phase::Idle;
    }
}

PartyPosType AttackButton::GetDropSlotIndex(Vec2 point) const {
    if (battleUI) {
        for (const Ref<AttackButton>& button : battleUI->attackButtons()) {
            // The first match in button order wins, and a distance of exactly `DropDistance`
            // misses.
            if (button && IsFront(button->posType) && glm::length(button->HomePosition() - point) < DropDistance) {
                return button->posType;
            }
        }
    }
    return PartyPosType::SubLeader;
}

void AttackButton::FireSkill(float velocityShare) {
    // Leaving the drag or idle phase first keeps the next step from firing again, and a release
    // from resetting the flight.
    _phase = Phase::SkillStart;
    velocity += lastVelocity * velocityShare;
    battleUI->OnInvokeSkill(posType);
}

void AttackButton::Step() {
    // The aura appears faster than it fades: 0.3 of the remaining gap per step against 0.1.
    auraAlpha += (targetAuraAlpha - auraAlpha) * (targetAuraAlpha > 0.5f ? 0.3f : 0.1f);
    _scale += (_targetScale - _scale) * 0.1f;
    // Applied before the phases, of which the drags then overwrite the position and clear the
    // speed.
    _position.y += velocity;
    switch (_phase) {
    case Phase::Idle:
        if (IsBack(posType)) {
            // A back dummy slides home without bouncing: 100 units become 80, then 64.
            _position *= 0.8f;
            break;
        }
        // A spring back to rest that bounces off the home line.
        velocity = (velocity - 0.02f * _position.y) * 0.95f;
        if (_position.y < 0) {
            // Landing at -8 sends it up again at 2, so the bounces die out quickly.
            velocity *= -0.25f;
            _position.y = 0;
        }
        // Catches the flick: released at 200 with speed 30, the dummy passes 230 and 254 and fires
        // at 272 on the third step.
        if (_skillPointRatio == 1 && _position.y > SkillLine) {
            FireSkill(0.01f);
        }
        break;
    case Phase::Press:
        if (Clock::time() - pressTime > 0.5f) {
            if (battleUI) {
                battleUI->OnHoldAttackSlot(posType);
            }
            _phase = Phase::Hold;
        }
        break;
    case Phase::Hold: break;
    case Phase::SkillDrag:
        velocity = 0;
        _position = dragPosition * FollowShare(_skillPointRatio);
        _position.y = std::clamp(_position.y, 0.0f, 500.0f);
        // At a full gauge the dummy follows the finger one to one, so this takes just over 270
        // units of drag.
        if (_position.y > SkillLine && _skillPointRatio == 1) {
            FireSkill(0.1f);
        }
        break;
    case Phase::SubActionDrag:
        // A unit without a sub-action leaves the dummy where it was.
        if (!HasSubAction()) {
            break;
        }
        velocity = 0;
        // A negative ratio has to be caught here, because `FollowShare` squares: -1 would give
        // 0.36, the same as a half full gauge.
        _position = _subActionRatio < 0 ? Vec2(0) : dragPosition * FollowShare(_subActionRatio);
        _position.y = std::clamp(_position.y, -300.0f, 0.0f);
        if (_position.y < SubActionLine && _subActionRatio == 1) {
            _phase = Phase::SubActionStart;
            battleUI->OnSubAction(posType);
        }
        break;
    case Phase::ExchangeDrag: {
        velocity = 0;
        const Vec2 way = frontPosition - HomePosition();
        // Only rightward and upward travel counts, and its length alone moves the dummy along the
        // straight line to the front home. A pull of (30, 40) moves it 50 units; with homes 200
        // apart, it needs more than 150 to come within `DropDistance`.
        const Vec2 pull(std::max(0.0f, dragPosition.x), std::max(0.0f, dragPosition.y));
        const float length = glm::length(pull);
        if (length > glm::length(way)) {
            _position = way;
        } else {
            // Normalising a way of no length would give an invalid position.
            _position = glm::length(way) < 1e-5f ? Vec2(0) : glm::normalize(way) * length;
        }
        break;
    }
    case Phase::SkillStart:
        // The dummy flies off, then drops back onto the button.
        velocity += 5;
        if (_position.y > 1500) {
            _phase = Phase::Idle;
            // Well below `SkillLine`, so the idle spring lets it fall home without firing again.
            _position.y = 50;
            velocity = 0;
        }
        break;
    case Phase::SubActionStart:
        _phase = Phase::Idle;
        _position.y = 50;
        velocity = 0;
        break;
    default: break;
    }
}

void AttackButton::ShowDummy() {
    if (!bummyRoot) {
        return;
    }
    // Between this test and the next lies a gap: a pressed dummy that has not moved stays as it
    // was, so a plain tap does not show it.
    if (_phase == Phase::Idle && _position.y <= 1 && std::abs(velocity) < 0.1f) {
        bummyRoot->SetActive(false);
    } else if (glm::length(_position) >= 0.1f) {
        bummyRoot->SetActive(true);
        // A rectangle's place is its anchored position; the layout would undo a bare local one.
        if (const Ref<UiRect> rect = bummyRoot->rect()) {
            rect->SetAnchoredPosition(_position);
        } else {
            bummyRoot->SetLocalPosition({_position.x, _position.y, 0});
        }
        bummyRoot->SetLocalScale({_scale, _scale, 1});
    }
}

void AttackButton::OnFrame() {
    if (!isSetCharacter) {
        return;
    }
    ShowDummy();
    ++waitFrame;
    const float hpFill = imageHpBar->amount();
    // With the default frame counts, a drop from 1.0 to 0.4 leaves the damage bar still for 120
    // frames, then takes 0.01 off per frame for about 60.
    if (imageDamageBar->amount() != hpFill && waitFrame > gaugeWaitFrame) {
        imageDamageBar->SetAmount(imageDamageBar->amount() - gaugeDistance / float(gaugeSpeedFrame));
    }
    // Catches the last step of the drain, which may overshoot, and a heal that lifts the HP bar
    // past it.
    if (imageDamageBar->amount() < hpFill) {
        imageDamageBar->SetAmount(hpFill);
    }
    Color frame = _isEnableAction ? kWhite : kGray;
    // The order matters: death outranks a drag, and a drag outranks the other active phases.
    if (IsUnitDead()) {
        frame = kGray;
    } else if (_phase == Phase::SkillDrag || _phase == Phase::SubActionDrag || _phase == Phase::ExchangeDrag) {
        frame = kRed;
    } else if (_phase != Phase::Idle) {
        frame = kOrange;
    }
    imageFrame->SetColor(frame);
    if (owner && battleUI) {
        abilityPopUp->UpdateAbility(*owner, battleUI->IsUpdateAbility(), false);
    }
    if (owner) {
        paralysisText->UpdateStateEffect();
    }
}

void AttackButton::AttributeChangePop(bool enter) {
    // Pops only if the icon already stood for this unit. After a change of unit, the first call
    // merely records the new owner.
    const bool queued = scaleParamAnim && object().activeInHierarchy() && currentAttrOwner &&
                        currentAttrOwner == owner && currentAtribute != UnitInfo::Attribute::MAX;
    currentAttrOwner = owner;
    if (!queued || !battleUI) {
        return;
    }
    const auto& buttons = battleUI->attackButtons();
    // Looks up the place the unit holds now, which may differ from this button's; slot 0 stands in
    // when none matches.
    const auto slot = std::ranges::find_if(
        buttons, [&](const Ref<AttackButton>& b) { return b && b->posType == owner->CurrentPosType(); });
    const int index = slot == buttons.end() ? 0 : int(slot - buttons.begin());
    QueueAttributeChangePop(*battleUI, scaleParamAnim, owner, index, enter);
}

void AttackButton::PlayApParalyze() {
    // The namespace is needed, since this method's name hides the free function.
    drevan::PlayApParalyze(owner, statusIcon, paralysisText, posType);
}

bool AttackButton::IsPlayingAbility() const {
    return abilityPopUp->IsPlayingAbility();
}

void AttackButton::SetHpGauge(int64_t hp, int64_t hpMax, bool isAnim) {
    // The test for zero avoids dividing 0 by 0 when the maximum is 0 as well.
    const float share = hp == 0 ? 0 : std::clamp(float(hp) / float(hpMax), 0.0f, 1.0f);
    if (share >= imageDamageBar->amount()) {
        imageDamageBar->SetAmount(share);
    }
    if (imageHpBar->amount() != share) {
        imageHpBar->SetAmount(share);
        if (!isAnim) {
            imageDamageBar->SetAmount(share);
        }
        waitFrame = 0;
        // Measured from where the damage bar stands now, so a second hit during the drain restarts
        // the wait and spreads the whole remaining gap anew.
        gaugeDistance = imageDamageBar->amount() - imageHpBar->amount();
    }
    if (hp != preHpValue) {
        preHpValue = hp;
        const float fill = imageHpBar->amount();
        // Of 1000 HP, 1000 takes the maximum colour, 500 the default one and 150 the danger one.
        hpColor = fill >= 1 ? hpMaxColor : fill > hpColorBound ? hpDefaultColor : hpDangerColor;
        textHp->SetText(std::to_string(hp));
        textHp->SetColor(hpColor);
    }
    const bool dead = hp <= 0;
    if (dead != isDispDeadIcon) {
        // `IsButtonActive` reads this flag, so it also shuts off input.
        isDispDeadIcon = dead;
        deadIcon->object().SetActive(dead);
    }
}

void AttackButton::SetAp(int ap) {
    if (!textAp) {
        return;
    }
    if (IsUnitDead()) {
        // A revived unit therefore counts up from 0 and plays the rise animations.
        lastAp = 0;
        if (numAp) {
            numAp->SetData(0);
        }
        return;
    }
    if (ap != lastAp) {
        if (numAp) {
            numAp->SetData(ap);
        }
        if (ap > lastAp) {
            if (alphaAnim) {
                alphaAnim->Play(false);
            }
            if (scaleAnim) {
                scaleAnim->Play(false);
            }
        } else if (downScaleAnim) {
            downScaleAnim->Play(false);
        }
    }
    lastAp = ap;
}

void AttackButton::SetParameterAttribute(UnitInfo::Attribute attribute) {
    if (attribute != currentAtribute) {
        IconArrayFolder::GetTypeSprite(attribute).PutOn(imageParamIcon);
    }
    currentAtribute = attribute;
    // Recorded even if the attribute is the same, because `AttributeChangePop` compares it with
    // the owner. The unit has to be set before this call.
    currentAttrOwner = owner;
}

void AttackButton::SetFaceImage(const std::string& iconId) {
    if (iconId.empty()) {
        rawImageFace->SetEnabled(false);
        rawImageFace->SetMaterial(nullptr);
        return;
    }
    IconAtlasManager::SetFaceTexture(rawImageFace, iconId);
}

} // namespace drevan

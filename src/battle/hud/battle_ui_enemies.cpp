/*
 * Ties the enemy side's units to the plates on screen and keeps gauges, break effects, target
 * marks, the body-part tree and its cursor in step with the battle. InitializeEnemyUI has to run
 * first for a wave: it makes the plates once, binds them to the wave's units and picks their
 * positions. UpdateEnemyPanels then reads those bindings, first moving a quest plate to a newcomer
 * where needed, then refreshing plates and effects, and last the body parts. A plate's charaStatus
 * and battleActor belong together, and outside PvP a plate lacking either counts as unused.
 * Lookups go by unit, by current place or by base place, and the choice matters because units swap
 * places during a fight.
 */
#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/battle_actor_condition.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_manager.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_total_damage.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/body_part_panel.h"
#include "battle/hud/break_attachment_ui.h"
#include "battle/hud/enemy_attachment_dialog.h"
#include "battle/hud/enemy_panel.h"
#include "battle/hud/hud_counters.h"
#include "battle/hud/status_icon.h"
#include "battle/hud/weak_points_ui.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/productions/effect_productions.h"
#include "battle/rules/game_status.h"
#include "engine/render/camera.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_battle_data.h"
#include "ui/animation/ui_animation.h"
#include "units/params/chara_param.h"

namespace drevan {

namespace {

/// The order in which the plates of a quest's wave take its enemies.
constexpr std::array kQuestPanelOrder = {PartyPosType::SubLeader, PartyPosType::Right, PartyPosType::Leader,
                                         PartyPosType::Left};

// Clones a template and hands the plate back hidden and unbound; BindEnemyPanel is what switches
// it on. The template must hold an EnemyPanel somewhere in its tree, since the result is used
// without a test.
Ref<EnemyPanel> MakePanel(const Ref<SceneObject>& original, const Ref<SceneObject>& parent, Ref<BattleUI> ui) {
    const Ref<SceneObject> made = Instantiate(original, parent);
    const Ref<EnemyPanel> panel = made->GetComponentInTree<EnemyPanel>(Include::Inactive);
    panel->SetBattleUI(ui);
    made->SetActive(false);
    panel->charaStatus = nullptr;
    panel->battleActor = nullptr;
    return panel;
}

} // namespace

// Plates are bound before the cursor is replaced. The break effect is optional, and is set up
// again on each call when present.
void BattleUI::InitializeEnemyUI(PlayerStatus& enemySide) {
    InitializeEnemyPanel(enemySide);
    // A cursor left from the last wave would stay on screen for good.
    DestroyBodyPartCursor();
    CreateBodyPartCursor();
    if (breakAttachmentUIEffect) {
        breakAttachmentUIEffect->Initialize(_cameraUI, _battleUIEffectCanvas);
    }
}

// Quests get three ordinary plates and one for a boss. PvP gets six and no boss plate, so
// _bossPanel stays null there and the other methods test it before use. Any other quest type makes
// no plates at all.
void BattleUI::CreateEnemyPanel(QuestType type) {
    switch (type) {
    case QuestType::Story:
    case QuestType::Event:
    case QuestType::Raid:
        for (int i = 0; i < 3; ++i) {
            _enemyPanels.push_back(MakePanel(enemyPanelTemplate, enemyRoot, this));
        }
        _bossPanel = MakePanel(bossUiTemplate, enemyRoot, this);
        _bossPanel->Initialize();
        break;
    case QuestType::PvP:
        // The list gets its full size first because the loop below fills it from the back by
        // index.
        _enemyPanels.resize(6);
        for (int i = 5; i >= 0; --i) {
            const Ref<EnemyPanel> panel =
                MakePanel(i >= 3 ? enemyPvPBackTemplate : enemyPvPFrontTemplate, enemyRoot, this);
            // Place values start at one: index 0 holds place 1 and index 5 holds place 6. Indexes
            // 0 to 2 use the front template, 3 to 5 the back one.
            panel->SetPosType(PartyPosType(i + 1));
            _enemyPanels[size_t(i)] = panel;
        }
        break;
    default: break;
    }
}

// Makes the plates on the first call only; later waves bind new units to the same objects. That is
// why a plate which gets no unit has to be reset here and not merely skipped.
void BattleUI::InitializeEnemyPanel(PlayerStatus& enemySide) {
    const QuestType type = questType();
    if (!_createdEnemyPanel) {
        CreateEnemyPanel(type);
        _createdEnemyPanel = true;
    }
    // Both flags are gathered over the whole side, bosses included, before any position is chosen,
    // because SetPanelPositions picks one layout for all plates together.
    bool isBoss = false;
    bool useBreakAttachment = false;
    std::vector<std::shared_ptr<CharaStatus>> others;
    for (const std::shared_ptr<CharaStatus>& status : enemySide.charaStatuses) {
        if (status->charaParam->isBoss()) {
            if (_bossPanel) {
                // Should the side hold two bosses, the later one in the list keeps the plate, as
                // each binding overwrites the one before.
                BindEnemyPanel(*_bossPanel, status);
            }
            isBoss = true;
        }
        useBreakAttachment = useBreakAttachment || !status->charaParam->breakAbilityInfos.empty();
    }
    if (_bossPanel && !isBoss) {
        // Last wave's boss is gone: its plate must not go on reading a destroyed unit.
        _bossPanel->charaStatus = nullptr;
        _bossPanel->battleActor = nullptr;
        _bossPanel->SetIsSetCharacter(false);
        _bossPanel->object().SetActive(false);
    }
    if (type == QuestType::PvP) {
        std::vector<bool> bound(_enemyPanels.size());
        for (const std::shared_ptr<CharaStatus>& status : enemySide.charaStatuses) {
            // A unit at place 4 gives index 3, the first plate of the back row. The index test
            // below drops a place that has no plate.
            const int index = int(status->CurrentPosType()) - 1;
            if (!status->charaParam->isBoss() && IsValidIndex(_enemyPanels, index)) {
                BindEnemyPanel(*_enemyPanels[size_t(index)], status);
                bound[size_t(index)] = true;
            }
        }
        for (size_t i = 0; i < _enemyPanels.size(); ++i) {
            if (!bound[i]) {
                // A PvP plate without a unit stays on screen, marked as empty, while an unused
                // quest plate further down is hidden.
                _enemyPanels[i]->object().SetActive(true);
                _enemyPanels[i]->SetIsSetCharacter(false);
                _enemyPanels[i]->InitializeWeakPoints();
            }
        }
    } else {
        // Gathers at most one unit for each place, in plate order. With units only at Left and
        // Right, the one at Right gets plate 0 and the one at Left plate 1, whatever their order
        // in charaStatuses. A boss found at a place ends the search there too, so that place adds
        // nobody.
        for (const PartyPosType pos : kQuestPanelOrder) {
            for (const std::shared_ptr<CharaStatus>& status : enemySide.charaStatuses) {
                if (status->CurrentPosType() == pos) {
                    if (!status->charaParam->isBoss()) {
                        others.push_back(status);
                    }
                    break;
                }
            }
        }
        // Four ordinary units can be gathered for three plates. The one at Left, last in the
        // order, then starts without a plate and can get one only through HandOverEnemyPanels.
        for (size_t i = 0; i < _enemyPanels.size(); ++i) {
            EnemyPanel& panel = *_enemyPanels[i];
            if (i < others.size()) {
                BindEnemyPanel(panel, others[i]);
            } else {
                // An unused plate lets go of last wave's unit.
                panel.charaStatus = nullptr;
                panel.battleActor = nullptr;
                panel.SetIsSetCharacter(false);
                panel.object().SetActive(false);
                panel.DispTargetGauge(false);
            }
        }
    }
    // Must follow the loops above, which settle both flags.
    SetPanelPositions(isBoss, useBreakAttachment);
    for (size_t i = 0; i < bodyPartPanels.size(); ++i) {
        // UpdateBodyPartPanel uses this index to choose the body part, its info and its effect
        // slot, so it has to match the panel's place in the list.
        bodyPartPanels[i]->index = int(i);
    }
    SafeActive(bodyPartTreeImage, false);
    // Clearing the flag lets InitBodyPartTree show the tree and play its opening animation again
    // for the new wave.
    _treeInitFlag = false;
}

namespace {

// Copies an anchored position only if plate and point both have a UiRect; with either one missing,
// the local position is copied instead, so the two kinds of coordinates never mix.
void MovePanel(EnemyPanel& panel, const SceneObject& point) {
    const Ref<UiRect> rect = panel.object().rect();
    if (rect && point.rect()) {
        rect->SetAnchoredPosition(point.rect()->anchoredPosition());
    } else {
        panel.object().SetLocalPosition(point.localPosition());
    }
}

} // namespace

// Shared by wave setup and handover, so it sets up the whole plate again and assumes nothing about
// what was bound before.
void BattleUI::BindEnemyPanel(EnemyPanel& panel, const std::shared_ptr<CharaStatus>& status) {
    panel.object().SetActive(true);
    panel.charaStatus = status;
    panel.SetHpGaugeCount();
    // Stored before the actor lookup below, whose fallback searches by it. HandOverEnemyPanels
    // later compares it with the unit's current place to notice that the unit has moved.
    panel.boundPosType = status->CurrentPosType();
    // The unit whose gauges these are: while a fallen unit and the one behind it change places, both stand at the
    // same place for a moment, and the plate would show one's name over the other's HP.
    const CharaManager& roster = *battleManager->charaManager();
    const auto& enemies = roster.GetActors(PlayerSide::Second);
    // Compares status pointers, so two units of the same kind with equal values are still told
    // apart.
    const auto owner = std::ranges::find_if(
        enemies, [&](const Ref<BattleActor>& unit) { return unit && unit->charaStatus() == status; });
    // With no unit owning this status, whoever stands at the place is taken. That may be nobody,
    // and a quest plate is then treated as empty by UpdateEnemyPanel.
    panel.battleActor =
        owner != enemies.end() ? *owner : roster.GetCharaByPosType(panel.boundPosType, PlayerSide::Second);
    panel.SetIsSetCharacter(true);
    panel.InitTargetGauge(battleManager->GaugeRoot());
    panel.InitializeWeakPoints();
}

// Compares addresses, not places, so a unit that has just swapped is still recognised as having a
// plate.
bool BattleUI::IsShownOnPanel(const BattleActor& unit) const {
    if (_bossPanel && _bossPanel->battleActor.get() == &unit) {
        return true;
    }
    return std::ranges::any_of(_enemyPanels,
                               [&](const Ref<EnemyPanel>& panel) { return panel->battleActor.get() == &unit; });
}

// Gives a quest plate to the unit now standing at the plate's bound place. A plate bound at Right
// whose unit has moved away keeps showing that unit until a visible, ordinary unit without a plate
// stands at Right; until then each update simply tries again.
void BattleUI::HandOverEnemyPanels() {
    const CharaManager& roster = *battleManager->charaManager();
    bool handedOver = false;
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        if (!panel->battleActor || panel->battleActor->posType() == panel->boundPosType) {
            continue;
        }
        // Its unit has left the place it held (a fallen one swaps with the unit behind it): the newcomer there gets
        // the plate once it comes into sight, unless it has one of its own.
        const Ref<BattleActor> newcomer = roster.GetCharaByPosType(panel->boundPosType, PlayerSide::Second);
        // IsShownOnPanel reads the plates as they are now, including any rebound earlier in this
        // loop, so one newcomer cannot be given two plates.
        if (!newcomer || !newcomer->isGameVisible() || newcomer->charaParam->isBoss() || IsShownOnPanel(*newcomer)) {
            continue;
        }
        BindEnemyPanel(*panel, newcomer->charaStatus());
        // BindEnemyPanel makes no call for the attachment icon, so the newcomer's own awakening
        // and break progress are passed in here.
        panel->InitAttachmentIcon(newcomer->isAwaking(), false, newcomer->GetNowAttachmentBreakIndex());
        handedOver = true;
    }
    if (handedOver) {
        // The target may stand on the place handed over.
        battleManager->SetTargetEnemy();
    }
}

// The two flags choose among four quest layouts; PvP has a single layout and ignores them for its
// plates. A quest type without plates returns early, leaving the totals and the combo where they
// are.
void BattleUI::SetPanelPositions(bool isBoss, bool useBreakAttachment) {
    const std::vector<Ref<SceneObject>>* points = nullptr;
    switch (questType()) {
    case QuestType::Story:
    case QuestType::Event:
    case QuestType::Raid:
        points = isBoss && useBreakAttachment ? &enemyPanelPointsWithBoss_BreakAttachment
                 : isBoss                     ? &enemyPanelPointsWithBoss
                 : useBreakAttachment         ? &enemyPanelPointsWithBreakAttachment
                                              : &enemyPanelPoints;
        break;
    case QuestType::PvP: points = &_enemyPanelPointsPVP; break;
    default: return;
    }
    // Stops at the shorter list, so a layout with fewer points leaves the remaining plates
    // unmoved.
    for (size_t i = 0; i < points->size() && i < _enemyPanels.size(); ++i) {
        MovePanel(*_enemyPanels[i], *(*points)[i]);
    }
    // Has to be stored before PlaceTotals runs, since that reads it to decide whether plates fill
    // the usual place of the totals.
    _isBossWave = isBoss;
    PlaceTotals();
    if (battleCombo && _comboPointWithBoss) {
        battleCombo->StandAt(isBoss ? _comboPointWithBoss : nullptr);
    }
}

// Works out the position afresh from the current state, so it can be called again whenever the
// boss wave, the pointed plate or the camera changes.
void BattleUI::PlaceTotals() {
    const Ref<UiRect> totals = totalDamageController ? totalDamageController->object().rect() : nullptr;
    if (!totals) {
        return;
    }
    // Remembers where the totals stood before they were first moved. Reading the position on a
    // later call would take an already shifted one for the base, and the totals could not return.
    if (!_totalDamageBasePosition) {
        _totalDamageBasePosition = totals->anchoredPosition();
    }
    // A PvP match's two rows of plates, like a boss's plate and those beneath it, fill the place of the totals.
    const bool platesBelow = _isBossWave || _isPlatePointed || IsPvP();
    // The view from above wins over the plates. A point that is unset or has no UiRect falls back
    // to the base position.
    const Ref<SceneObject> point = IsFieldSeenFromAbove() ? _totalDamagePointOverlook
                                   : platesBelow          ? _totalDamagePointWithBoss
                                                          : nullptr;
    totals->SetAnchoredPosition(point && point->rect() ? point->rect()->anchoredPosition() : *_totalDamageBasePosition);
}

// Looks at the downward part of the camera's forward direction, which is minus the sine of its
// pitch. A camera tilted 60 degrees down gives about -0.87 and counts as above; one at 30 degrees
// gives -0.5 and does not. Without a manager or camera the answer is no.
bool BattleUI::IsFieldSeenFromAbove() const {
    // Steeper than 45 degrees.
    constexpr float kSteep = 0.7071f;
    const Camera* camera = battleManager ? battleManager->renderCamera.get() : nullptr;
    return camera && camera->object().forward().y < -kSteep;
}

// Goes by the place stored in each plate, not by its position in the list, so the order of
// _enemyPanels does not matter here.
void BattleUI::PlaceEnemyPanelsAtPvPPoints() {
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        const int index = int(panel->GetPosType()) - 1;
        if (IsValidIndex(_enemyPanelPointsPVP, index)) {
            MovePanel(*panel, *_enemyPanelPointsPVP[size_t(index)]);
        }
    }
}

void BattleUI::UpdateEnemyPanels() {
    const PartyPosType target = battleManager->targetEnemyPosType();
    // Compared before the stored target is overwritten on the next line; the other way round, no
    // change would ever be seen.
    const bool isChangeTarget = target != targetEnemyPosType;
    targetEnemyPosType = target;
    // PvP needs no handover, because UpdateEnemyPanel looks up the unit for each place anew every
    // time.
    if (!IsPvP()) {
        HandOverEnemyPanels();
    }
    if (_bossPanel && _bossPanel->charaStatus) {
        UpdateEnemyPanel(*_bossPanel);
        const CharaStatus& status = *_bossPanel->charaStatus;
        // The break effect shows only while the displayed break value is used up and the unit is
        // not yet shown as dead. The second effect, on the target gauge, also needs that gauge to
        // be visible.
        if (status.bpDisp > 0 || status.isDeadDisp()) {
            ReleaseEffectBreakGaugeBoss();
            ReleaseEffectTargetGaugeBreakGaugeBoss();
        } else {
            CreateEffectBreakGaugeBoss();
            if (_bossPanel->TargetGaugeIsDisp()) {
                CreateEffectTargetGaugeBreakGaugeBoss();
            } else {
                ReleaseEffectTargetGaugeBreakGaugeBoss();
            }
        }
    }
    for (int id = 0; id < std::ssize(_enemyPanels); ++id) {
        EnemyPanel& panel = *_enemyPanels[size_t(id)];
        UpdateEnemyPanel(panel);
        // Read after UpdateEnemyPanel, which in PvP may have just put another unit and status on
        // this plate.
        const bool pulse = panel.battleActor && panel.charaStatus && panel.charaStatus->bpDisp <= 0 &&
                           !panel.charaStatus->isDeadDisp();
        // Create and release are called on every update without asking whether the effect already
        // exists, so those methods must put up with repeated calls for the same id.
        if (!pulse) {
            ReleaseEffectBreakGaugeEnemy(id);
            ReleaseEffectTargetGaugeBreakGaugeEnemy(id);
        } else {
            CreateEffectBreakGaugeEnemy(id);
            if (panel.TargetGaugeIsDisp()) {
                CreateEffectTargetGaugeBreakGaugeEnemy(id);
            } else {
                ReleaseEffectTargetGaugeBreakGaugeEnemy(id);
            }
        }
        if (IsPvP()) {
            if (panel.battleActor && panel.battleActor->charaParam->weapon.IsMaxResonance()) {
                CreateEffectMaxResonanceEnemy(id);
            } else {
                ReleaseEffectMaxResonanceEnemy(id);
            }
        }
    }
    // Order matters: InitBodyPartTree may switch the tree on without looking at the battle state,
    // and UpdateBodyPartTree then settles in the same pass whether it may really be seen.
    InitBodyPartTree();
    UpdateBodyPartTree();
    for (const Ref<BodyPartPanel>& panel : bodyPartPanels) {
        UpdateBodyPartPanel(*panel, isChangeTarget);
    }
    if (IsPvP() && enemyShiftGauge) {
        const PlayerStatus& second = *battleManager->gameStatus()->GetPlayerStatus(PlayerSide::Second);
        enemyShiftGauge->SetDispShiftGauge(second.shiftGauge(), BattleDataHub().battleParam->UseShiftPoint(), 3);
    }
}

// In PvP the unit is looked up by the plate's place and replaces the bound one; in quests the
// binding itself decides, and losing either half of it marks the plate as empty.
void BattleUI::UpdateEnemyPanel(EnemyPanel& panel) {
    Ref<BattleActor> unit;
    if (IsPvP()) {
        unit = battleManager->charaManager()->GetExchangedCharaByPosType(panel.GetPosType(), PlayerSide::Second);
        if (!unit) {
            panel.SetIsSetCharacter(false);
            return;
        }
        panel.charaStatus = unit->charaStatus();
    } else {
        if (!panel.charaStatus || !panel.battleActor) {
            panel.SetIsSetCharacter(false);
            return;
        }
        unit = panel.battleActor;
    }
    // Must come before SetFaceImage, which takes the portrait from battleActor.
    panel.battleActor = unit;
    panel.SetIsSetCharacter(true);
    const CharaStatus& status = *panel.charaStatus;
    panel.SetHpGauge(status.GetHpDisp(), status.GetHpMax());
    panel.SetBreakGauge(status.bpDisp, status.bpMax(), battleManager->isRushTimeDisp());
    panel.SetSkillGauge(unit->GetSkillPointRatio());
    // Turns grey when the displayed HP reaches zero, in step with the gauge set above from the
    // same value.
    panel.SetFaceImage(status.GetHpDisp() <= 0 ? kGray : kWhite);
    panel.SetAp(status.ap());
    panel.SetParameterAttribute(unit->ActorAttribute());
    panel.SetName(unit->charaParam->name);
    panel.UpdateCondition(unit, *_battleUIResourceManager->statusIcons());
    // The cursor marks the targeted place and is hidden on all plates while a player skill runs.
    panel.DispTargetCursor(status.CurrentPosType() == battleManager->targetEnemyPosType() &&
                           battleManager->CurrentState() != BattleState::PlayerSkill);
    if (IsDispAbilityPlay()) {
        unit->battleActorCondition().RegistAbilityPlay();
    }
}

// A null target switches off the gauge on each plate. The boss plate goes by the target being a
// boss, ordinary plates by a matching current place, and a unit shown as dead gets no gauge.
void BattleUI::SetTargetEnemyGauge(Ref<BattleActor> target) {
    if (_bossPanel) {
        _bossPanel->DispTargetGauge(target && target->charaParam->isBoss() && !target->charaStatus()->isDeadDisp());
    }
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        panel->DispTargetGauge(target && panel->battleActor && panel->charaStatus &&
                               !panel->charaStatus->isDeadDisp() &&
                               panel->charaStatus->CurrentPosType() == target->posType());
    }
}

// For several targets at once. Only ordinary plates are touched, the boss plate keeping its state;
// an empty list switches all of the ordinary gauges off.
void BattleUI::SetTargetEnemyGauge(const std::vector<Ref<BattleActor>>& targets) {
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        const bool any = std::ranges::any_of(targets, [&](const Ref<BattleActor>& unit) {
            return unit && panel->charaStatus && unit->posType() == panel->charaStatus->CurrentPosType();
        });
        panel->DispTargetGauge(any);
    }
}

// Matches by base place, unlike the gauge methods, which go by current place. The result can be
// null, for a first-side unit, a boss without a boss plate or a unit without a plate, so callers
// have to test it.
Ref<EnemyPanel> BattleUI::GetEnemyPanel(const BattleActor& unit) const {
    if (unit.IsFirstSide()) {
        return nullptr;
    }
    if (unit.charaParam->isBoss()) {
        return _bossPanel;
    }
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        if (panel->battleActor && panel->battleActor->BasePosType() == unit.BasePosType()) {
            return panel;
        }
    }
    return nullptr;
}

void BattleUI::CreateBodyPartCursor() {
    bodyPartCursor = EffectManager::Instance().CreateBodyPartCursor();
}

// The position is written even when the cursor is being hidden, and the z part of the given point
// is dropped.
void BattleUI::SetBodyPartCursorPosition(bool isVisible, Vec3 canvasPosition) {
    if (!bodyPartCursor) {
        return;
    }
    bodyPartCursor->object().SetActive(isVisible);
    if (const Ref<UiRect> rect = bodyPartCursor->object().rect()) {
        rect->SetAnchoredPosition({canvasPosition.x, canvasPosition.y});
    }
}

// Adds to the present angle, so repeated calls keep turning the cursor: three calls with 10
// degrees turn it by 30.
void BattleUI::RotateBodyPartCursor(Vec3 deltaAngle) {
    if (bodyPartCursor) {
        SceneObject& cursor = bodyPartCursor->object();
        cursor.SetLocalEuler(cursor.localEuler() + deltaAngle);
    }
}

void BattleUI::DestroyBodyPartCursor() {
    if (bodyPartCursor) {
        bodyPartCursor->ClearResource();
        Destroy(bodyPartCursor->object());
        // Clearing the pointer makes a second call do nothing and lets the position and rotation
        // methods skip a cursor that is gone.
        bodyPartCursor = nullptr;
    }
}

// Body parts.

namespace {

bool IsBodyPartState(BattleState state) {
    return state == BattleState::PlayerControl || state == BattleState::PlayerSkill || state == BattleState::BreakBody;
}

} // namespace

Ref<BattleActor> BattleUI::BodyPartUnit() const {
    return battleManager->charaManager()->GetCharaByPosType(battleManager->withBodyPartsEnemyPosType(),
                                                            PlayerSide::Second);
}

// True also promises that BodyPartUnit is not null, and the two update methods below rely on this
// before they use the unit.
bool BattleUI::IsBodyPartShowable() const {
    return IsBodyPartState(battleManager->CurrentState()) && battleManager->gameStatus()->side == PlayerSide::First &&
           BodyPartUnit();
}

// Tries again on each update until a unit with body parts is found, then sets the flag so that the
// opening animation plays once, not every time.
void BattleUI::InitBodyPartTree() {
    if (_treeInitFlag) {
        return;
    }
    const Ref<BattleActor> unit = BodyPartUnit();
    if (unit && !unit->bodyParts.empty()) {
        SafeActive(bodyPartTreeImage, true);
        if (bodyPartTreeInAnim) {
            bodyPartTreeInAnim->Play(false);
        }
        _treeInitFlag = true;
    }
}

void BattleUI::UpdateBodyPartTree() {
    SafeActive(bodyPartTreeImage, IsBodyPartShowable() && !BodyPartUnit()->bodyParts.empty());
}

void BattleUI::UpdateBodyPartPanel(BodyPartPanel& panel, bool isChangeTarget) {
    const Ref<BattleActor> unit = BodyPartUnit();
    // The unit is read only after IsBodyPartShowable has confirmed it. With two body parts, panels
    // 0 and 1 stay and panel 2 is hidden and loses its effect.
    if (!IsBodyPartShowable() || panel.index >= int(unit->bodyParts.size())) {
        panel.object().SetActive(false);
        ReleaseEffectBreakGaugePart(panel.index);
        return;
    }
    panel.object().SetActive(true);
    const auto& infos = unit->charaParam->bodyPartInfos;
    // The info list may be shorter than the list of parts; the panel then keeps the info it had.
    if (size_t(panel.index) < infos.size()) {
        panel.currentBodyPartInfo = infos[size_t(panel.index)];
    }
    const BodyPart& part = unit->bodyParts[size_t(panel.index)];
    panel.SetHpGauge(part.hpDisp, part.hpMax, isChangeTarget);
    panel.SetBreakGauge(part.bpDisp, part.bpMax, false);
    panel.SetSkillGauge(0);
    panel.SetFaceImage(kWhite);
    panel.SetActiveParameterType(false);
    panel.DispTargetCursor(battleManager->targetBodyPartIndex() == panel.index);
    // Mixes displayed and real values: the effect waits for the shown break gauge to run out, but
    // goes as soon as the part's real HP is used up.
    if (part.bpDisp < 1 && part.hp > 0 && !unit->charaStatus()->isDeadDisp()) {
        CreateEffectBreakGaugePart(panel.index);
    } else {
        ReleaseEffectBreakGaugePart(panel.index);
    }
}

// Weak points and attachments.

void BattleUI::CreateEffectWeakpoint(const BattleActor& unit, const EnemyUnitInfo::Weak& weak) {
    const Ref<EnemyPanel> panel = GetEnemyPanel(unit);
    const Ref<WeakPointUI> mark = panel ? panel->GetWeakpointObj(weak) : nullptr;
    const Ref<UiRect> rect = mark ? mark->object().rect() : nullptr;
    if (!rect) {
        return;
    }
    // A hit during a cut-scene shows its mark once the cut-scene is over.
    AddIdleCallBack(Bind([this, mark, rect] {
        MakeOneShot("eff_bu_cm_wpb01_01", rect);
        // Runs later than the lookup above, so the mark is tested again before it is used.
        if (mark) {
            mark->ChangeIcon();
        }
        Sound().PlaySe(SeId::SE_BAT_11);
    }));
}

// An awakened enemy lists its awakening abilities, any other its break abilities; both are shown
// with the same break index.
void BattleUI::SetEnemyAttachmentDialog(Ref<BattleActor> enemy) {
    if (!enemyAttachmentDialog || !enemy || !enemy->UseAttachment) {
        return;
    }
    const CharaParam& param = *enemy->charaParam;
    enemyAttachmentDialog->SetData(enemy->isAwaking() ? param.awakeAbilityInfos : param.breakAbilityInfos,
                                   enemy->attachmentBreakIndex, {});
}

// A boss is found by its flag, the others by address. A unit without a plate changes nothing.
void BattleUI::TypeChangeWeakPointReturn(const BattleActor& unit, bool isAwaking) {
    if (unit.charaParam->isBoss()) {
        if (_bossPanel) {
            _bossPanel->TypeChangeWeakPointReturn(isAwaking);
        }
        return;
    }
    for (const Ref<EnemyPanel>& panel : _enemyPanels) {
        if (panel->battleActor.get() == &unit) {
            panel->TypeChangeWeakPointReturn(isAwaking);
        }
    }
}

// Tints the portrait and the name together. Without a bound unit only the colours change, and the
// picture already there remains.
void EnemyPanel::SetFaceImage(Color color) {
    if (rawImageFace) {
        rawImageFace->SetColor(color);
        if (battleActor && battleActor->charaParam) {
            IconAtlasManager::SetFaceTexture(rawImageFace, battleActor->charaParam->icon());
        }
    }
    if (_textName) {
        _textName->SetColor(color);
    }
}

} // namespace drevan

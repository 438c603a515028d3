/*
 * Makes, moves and clears the effects that play over the gauges of the battle screen. Kept effects
 * sit in a slot for their owner, are made once, and stay until a matching release; one-shot
 * effects free themselves when they end. Creation runs through MakeEffect, save for the boss's
 * skill gauge, and quietly makes nothing when the panel or rect is missing. EffectUpdate then
 * moves the effects held in the slots it lists after their gauges, so it has to run as long as the
 * HUD can move. DestroyAllEffect empties the kept slots, after which they can be filled again.
 */
#include "assets/sound/sound_manager.h"
#include "battle/hud/attack_button.h"
#include "battle/hud/battle_combo.h"
#include "battle/hud/battle_ui.h"
#include "battle/hud/body_part_panel.h"
#include "battle/hud/enemy_panel.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "engine/effects/lumo_instance.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"

namespace drevan {

namespace {

// Shared by the player's side and, in a PvP match, by the enemy's, which then stands in rows as
// well.
constexpr const char* kSkillMaxFront = "eff_bu_cm_smf01_02";
constexpr const char* kSkillMaxBack = "eff_bu_cm_smr01_02";

// Takes the panel and a pointer to the getter of the wanted rect, so that one null test serves
// every kind of panel. A missing panel becomes a null anchor, which MakeEffect and Follow both
// take as nothing to do.
template <class Panel>
Ref<UiRect> Anchor(const Ref<Panel>& panel, Ref<UiRect> (Panel::*rect)() const) {
    return panel ? ((*panel).*rect)() : nullptr;
}

} // namespace

Ref<LumoInstance> BattleUI::MakeEffect(const std::string& name, Ref<UiRect> anchor, bool behindHud, float scaleRate,
                                       int trigger) {
    if (!anchor || !_cameraUI) {
        return nullptr;
    }
    // The 0.4 is the common base size, shrunk further as the canvas asks. With a clamp of 1, a
    // scaleRate of 1 gives 0.4 and 2.25 gives 0.9.
    const float scale = LumoClampScreen::Clamp(*_battleUIEffectCanvas, LumoClampScreen::Shrink) * 0.4f * scaleRate;
    const UIVFXLayer layer = behindHud ? UIVFXLayer::BattleMainBackOfUI : UIVFXLayer::BattleMainFrontOfUI;
    const Ref<LumoInstance> effect = EffectManager::Instance().CreateEffect(name, _cameraUI, anchor, layer, scale);
    // A trigger of 0 means that no kick is wanted and the effect plays as it starts by itself.
    if (effect && trigger > 0) {
        effect->KickTrigger(trigger);
    }
    return effect;
}

void BattleUI::MakeOneShot(const std::string& name, Ref<UiRect> anchor, int trigger, float scaleRate) {
    // The effect is handed to no slot, so EffectUpdate cannot move it: it stays where it was made
    // until it ends. Unlike a kept one, it is also made during a cut scene.
    if (const Ref<LumoInstance> effect = MakeEffect(name, anchor, false, scaleRate, trigger)) {
        effect->IsAutoRelease = true;
    }
}

void BattleUI::MakeKept(Ref<LumoInstance>& slot, const std::string& name, Ref<UiRect> anchor, int trigger,
                        bool behindHud) {
    // A filled slot makes this a no-op, so callers may ask again as long as a gauge is full or
    // broken. During a cut scene the request is dropped, not put off, and must be repeated
    // afterwards. If creation fails the slot stays empty, and the next call tries again.
    if (slot || _isNowCutScene) {
        return;
    }
    slot = MakeEffect(name, anchor, behindHud, 1, trigger);
    if (slot) {
        // It stays until it is released, whether its look ends or not.
        slot->IsAutoRelease = false;
    }
}

void BattleUI::Release(Ref<LumoInstance>& slot, bool hideFirst) {
    if (!slot) {
        slot = nullptr;
        return;
    }
    // Hiding takes the effect off the screen within this call, whatever moment Destroy removes the
    // object.
    if (hideFirst) {
        slot->object().SetActive(false);
    }
    Destroy(slot->object());
    // An empty slot is what lets MakeKept build the effect anew.
    slot = nullptr;
}

void BattleUI::Follow(Ref<LumoInstance>& slot, Ref<UiRect> anchor, const BattleUI& ui) {
    // An effect whose panel or rect is gone is left where it last stood, not moved to some default
    // place.
    if (slot && anchor) {
        slot->object().SetLocalPosition(ui.GetEffectPos(*anchor));
    }
}

Vec3 BattleUI::GetEffectPos(const UiRect& anchor) const {
    // Reads _cameraUI without a test, which is why EffectUpdate returns early when there is none.
    return LumoSystem::PointOver(anchor.object(), *_cameraUI);
}

std::string BattleUI::SideName(PartyPosType pos, const char* front, const char* back, const char* enemy) const {
    // Callers for the player's side pass null as the enemy name and so get a name by row. For an
    // enemy, the row counts only in a PvP match; in other battles the enemy name is used whatever
    // the position.
    if (enemy && !IsPvP()) {
        return enemy;
    }
    return IsFront(pos) ? front : back;
}

Ref<EnemyPanel> BattleUI::EnemyPanelAt(int id) const {
    // An id outside the list gives null, which further on means that no effect is made.
    return IsValidIndex(_enemyPanels, id) ? _enemyPanels[size_t(id)] : nullptr;
}

// Kept, player side.

std::string BattleUI::GetEffectObjNameSkillMax(int id) const {
    const Ref<LumoInstance>& slot = _skillMaxEffect.at(size_t(id));
    return slot ? slot->object().name() : "";
}

std::string BattleUI::GetEffectNameSkillMax(PartyPosType pos) {
    return IsFront(pos) ? kSkillMaxFront : kSkillMaxBack;
}

void BattleUI::CreateEffectSkillMax(int id) {
    Ref<LumoInstance>& slot = _skillMaxEffect.at(size_t(id));
    // MakeKept makes the same test, but it is needed here too. Without it a slot filled earlier
    // would pass the check below, and the gauge sound would play again at each call.
    if (slot || _isNowCutScene) {
        return;
    }
    // Slots count from 0 and positions from 1, so slot 0 asks for position 1. The same id + 1
    // recurs in the methods below.
    MakeKept(slot, GetEffectNameSkillMax(PartyPosType(id + 1)), Anchor(ButtonAt(id), &AttackButton::RectSkillGauge));
    if (slot) {
        Sound().PlaySeSkillGauge1();
    }
}

void BattleUI::ReleaseEffectSkillMax(int id) {
    Release(_skillMaxEffect.at(size_t(id)), true);
}

void BattleUI::CreateEffectBreakGauge(int id) {
    // Trigger 1 starts the lasting look of a broken gauge. The same effect names serve
    // CreateEffectDurabilityDamage, which kicks trigger 2 and keeps no hold on the effect.
    MakeKept(_breakGaugeEffect.at(size_t(id)),
             SideName(PartyPosType(id + 1), "eff_bu_cm_dbf01_02", "eff_bu_cm_dbr01_02", nullptr),
             Anchor(ButtonAt(id), &AttackButton::RectStaminaGauge), 1);
}

void BattleUI::ReleaseEffectBreakGauge(int id) {
    Release(_breakGaugeEffect.at(size_t(id)));
}

void BattleUI::CreateEffectMaxResonance(int id) {
    // Only the front row shows this effect; a request for a back position leaves its slot empty.
    if (IsBack(PartyPosType(id + 1))) {
        return;
    }
    // The last argument puts it behind the HUD, since it is laid on the whole button and would
    // otherwise cover it.
    MakeKept(_maxResonanceEffect.at(size_t(id)), "eff_bu_cm_res01_02", Anchor(ButtonAt(id), &AttackButton::RectWhole),
             0, true);
}

void BattleUI::ReleaseEffectMaxResonance(int id) {
    Release(_maxResonanceEffect.at(size_t(id)));
}

// Kept, enemy side.

std::string BattleUI::GetEffectObjNameSkillMaxEnemy(int id) const {
    const Ref<LumoInstance>& slot = _skillMaxEffectEnemy.at(size_t(id));
    return slot ? slot->object().name() : "";
}

std::string BattleUI::GetEffectNameSkillMaxEnemy(PartyPosType pos) const {
    return SideName(pos, kSkillMaxFront, kSkillMaxBack, "eff_bu_cm_sme01_02");
}

void BattleUI::CreateEffectSkillMaxEnemy(int id) {
    // With no panel, Leader merely fills in for the name. The anchor is null as well then, so
    // nothing is made.
    const Ref<EnemyPanel> panel = EnemyPanelAt(id);
    MakeKept(_skillMaxEffectEnemy.at(size_t(id)),
             GetEffectNameSkillMaxEnemy(panel ? panel->GetPosType() : PartyPosType::Leader),
             Anchor(panel, &EnemyPanel::RectSkillGauge));
}

void BattleUI::ReleaseEffectSkillMaxEnemy(int id) {
    Release(_skillMaxEffectEnemy.at(size_t(id)), true);
}

void BattleUI::CreateEffectBreakGaugeEnemy(int id) {
    const Ref<EnemyPanel> panel = EnemyPanelAt(id);
    MakeKept(_breakGaugeEffectEnemy.at(size_t(id)),
             SideName(panel ? panel->GetPosType() : PartyPosType::Leader, "eff_bu_cm_dbf01_02", "eff_bu_cm_dbr01_02",
                      "eff_bu_cm_dbe01_02"),
             Anchor(panel, &EnemyPanel::RectStaminaGauge), 1);
}

void BattleUI::ReleaseEffectBreakGaugeEnemy(int id) {
    Release(_breakGaugeEffectEnemy.at(size_t(id)));
}

void BattleUI::CreateEffectTargetGaugeBreakGaugeEnemy(int id) {
    // The gauge over the target has its own slot next to the panel's, so both can show the break
    // at once and are released separately. Its name is the same for either row, so SideName is not
    // asked.
    MakeKept(_targetGaugeBreakGaugeEffectEnemy.at(size_t(id)), "eff_bu_cm_dbh01_02",
             Anchor(EnemyPanelAt(id), &EnemyPanel::RectTargetGaugeStamina), 1);
}

void BattleUI::ReleaseEffectTargetGaugeBreakGaugeEnemy(int id) {
    Release(_targetGaugeBreakGaugeEffectEnemy.at(size_t(id)));
}

void BattleUI::CreateEffectMaxResonanceEnemy(int id) {
    // Placed by the player slot of the same index, which in a match is the same place.
    if (IsBack(PartyPosType(id + 1))) {
        return;
    }
    MakeKept(_maxResonanceEffectEnemy.at(size_t(id)), "eff_bu_cm_res01_02",
             Anchor(EnemyPanelAt(id), &EnemyPanel::RectWhole), 0, true);
}

void BattleUI::ReleaseEffectMaxResonanceEnemy(int id) {
    Release(_maxResonanceEffectEnemy.at(size_t(id)));
}

void BattleUI::CreateEffectBreakGaugePart(int id) {
    // The id has to fit both lists, as there must be a panel to stand on and a slot to be held in.
    if (!IsValidIndex(bodyPartPanels, id) || size_t(id) >= _breakGaugeEffectPart.size()) {
        return;
    }
    MakeKept(_breakGaugeEffectPart[size_t(id)], "eff_bu_cm_dbe01_02",
             Anchor(bodyPartPanels[size_t(id)], &BodyPartPanel::RectStaminaGauge), 1);
}

void BattleUI::ReleaseEffectBreakGaugePart(int id) {
    // Only the slot list is tested here, so an effect can still be released when its panel is no
    // longer in bodyPartPanels.
    if (id < 0 || size_t(id) >= _breakGaugeEffectPart.size()) {
        return;
    }
    Release(_breakGaugeEffectPart[size_t(id)]);
}

// Kept, boss.

void BattleUI::CreateEffectSkillMaxBoss() {
    // Made without MakeKept because this effect needs an offset from its anchor, which MakeEffect
    // cannot pass on. The guards of MakeKept are therefore repeated by hand.
    if (_skillMaxEffectBoss || _isNowCutScene || !_bossPanel || !_bossPanel->RectSkillGauge()) {
        return;
    }
    // The same as MakeEffect's scale at a scaleRate of 1. A change to the base size there has to
    // be made here too.
    const float scale = LumoClampScreen::Clamp(*_battleUIEffectCanvas, LumoClampScreen::Shrink) * 0.4f;
    _skillMaxEffectBoss =
        EffectManager::Instance().CreateEffect("eff_bu_cm_smb01_02", _cameraUI, _bossPanel->RectSkillGauge(),
                                               Vec3(-0.63f, 0.932f, 0), UIVFXLayer::BattleMainFrontOfUI, scale);
    if (_skillMaxEffectBoss) {
        _skillMaxEffectBoss->IsAutoRelease = false;
    }
}

void BattleUI::ReleaseEffectSkillMaxBoss() {
    Release(_skillMaxEffectBoss, true);
}

void BattleUI::CreateEffectBreakGaugeBoss() {
    MakeKept(_breakGaugeEffectBoss, "eff_bu_cm_dbb01_02", Anchor(_bossPanel, &EnemyPanel::RectStaminaGauge), 1);
}

void BattleUI::ReleaseEffectBreakGaugeBoss() {
    Release(_breakGaugeEffectBoss);
}

void BattleUI::CreateEffectTargetGaugeBreakGaugeBoss() {
    MakeKept(_targetGaugeBreakGaugeEffectBoss, "eff_bu_cm_dbh01_02",
             Anchor(_bossPanel, &EnemyPanel::RectTargetGaugeStamina), 1);
}

void BattleUI::ReleaseEffectTargetGaugeBreakGaugeBoss() {
    Release(_targetGaugeBreakGaugeEffectBoss);
}

// One-shot.

void BattleUI::CreateEffectHpGaugeRecovery(int id) {
    MakeOneShot(SideName(PartyPosType(id + 1), "eff_bu_cm_hrf01_01", "eff_bu_cm_hrr01_01", nullptr),
                Anchor(ButtonAt(id), &AttackButton::RectHpGauge));
}

void BattleUI::FlashEnemyGauge(int id, const char* front, const char* back, const char* enemy, PanelRect rect,
                               int trigger) {
    // The name follows the position the panel itself reports, not the index it is stored under.
    const Ref<EnemyPanel> panel = EnemyPanelAt(id);
    MakeOneShot(SideName(panel ? panel->GetPosType() : PartyPosType::Leader, front, back, enemy), Anchor(panel, rect),
                trigger);
}

void BattleUI::FlashTargetGauge(const Ref<EnemyPanel>& panel, const char* name, PanelRect rect) {
    // The gauge over a target is not shown all the time. While it is hidden the flash is skipped,
    // and it is not made up for later.
    if (panel && panel->TargetGaugeIsDisp()) {
        MakeOneShot(name, ((*panel).*rect)());
    }
}

void BattleUI::CreateEffectHpGaugeRecoveryEnemy(int id) {
    FlashEnemyGauge(id, "eff_bu_cm_hrf01_01", "eff_bu_cm_hrr01_01", "eff_bu_cm_hre01_01", &EnemyPanel::RectHpGauge);
}

void BattleUI::CreateEffectTargetHpGaugeRecoveryEnemy(int id) {
    FlashTargetGauge(EnemyPanelAt(id), "eff_bu_cm_hre01_01", &EnemyPanel::RectTargetGaugeHp);
}

void BattleUI::CreateEffectHpGaugeRecoveryEnemyBoss() {
    MakeOneShot("eff_bu_cm_hrb01_01", Anchor(_bossPanel, &EnemyPanel::RectHpGauge));
}

void BattleUI::CreateEffectTargetHpGaugeRecoveryEnemyBoss() {
    FlashTargetGauge(_bossPanel, "eff_bu_cm_hre01_01", &EnemyPanel::RectTargetGaugeHp);
}

void BattleUI::CreateEffectSpGaugeRecovery(int id) {
    MakeOneShot("eff_bu_cm_spu01_01", Anchor(ButtonAt(id), &AttackButton::RectSkillGauge));
}

void BattleUI::CreateEffectSpGaugeRecoveryEnemy(int id) {
    MakeOneShot("eff_bu_cm_spu01_01", Anchor(EnemyPanelAt(id), &EnemyPanel::RectSkillGauge));
}

void BattleUI::CreateEffectTargetSpGaugeRecoveryEnemy(int id) {
    FlashTargetGauge(EnemyPanelAt(id), "eff_bu_cm_spu01_01", &EnemyPanel::RectSkillGauge);
}

void BattleUI::CreateEffectSkillGaugeUpper(int id) {
    MakeOneShot(SideName(PartyPosType(id + 1), "eff_bu_cm_suf01_01", "eff_bu_cm_sur01_01", nullptr),
                Anchor(ButtonAt(id), &AttackButton::RectSkillGauge));
}

void BattleUI::CreateEffectSkillGaugeUpperEnemy(int id) {
    // The position counts only in a PvP match; elsewhere SideName returns the enemy name before
    // looking at it.
    MakeOneShot(SideName(PartyPosType(id + 1), "eff_bu_cm_suf01_01", "eff_bu_cm_sur01_01", "eff_bu_cm_sue01_01"),
                Anchor(EnemyPanelAt(id), &EnemyPanel::RectSkillGauge));
}

void BattleUI::CreateEffectDurabilityGaugeRecovery(int id) {
    MakeOneShot(SideName(PartyPosType(id + 1), "eff_bu_cm_drf01_01", "eff_bu_cm_drr01_01", nullptr),
                Anchor(ButtonAt(id), &AttackButton::RectStaminaGauge));
}

void BattleUI::CreateEffectDurabilityGaugeRecoveryEnemy(int id) {
    FlashEnemyGauge(id, "eff_bu_cm_drf01_01", "eff_bu_cm_drr01_01", "eff_bu_cm_dre01_01",
                    &EnemyPanel::RectStaminaGauge);
}

void BattleUI::CreateEffectTargetDurabilityGaugeRecoveryEnemy(int id) {
    FlashTargetGauge(EnemyPanelAt(id), "eff_bu_cm_dre01_01", &EnemyPanel::RectTargetGaugeStamina);
}

void BattleUI::CreateEffectDurabilityGaugeRecoveryBoss() {
    MakeOneShot("eff_bu_cm_drb01_01", Anchor(_bossPanel, &EnemyPanel::RectStaminaGauge));
}

void BattleUI::CreateEffectTargetDurabilityGaugeRecoveryBoss() {
    FlashTargetGauge(_bossPanel, "eff_bu_cm_dre01_01", &EnemyPanel::RectTargetGaugeStamina);
}

void BattleUI::CreateEffectDurabilityDamage(int id) {
    // Trigger 2 is the short flash of a hit, where CreateEffectBreakGauge kicks 1 on the same
    // effect for the lasting look.
    MakeOneShot(SideName(PartyPosType(id + 1), "eff_bu_cm_dbf01_02", "eff_bu_cm_dbr01_02", nullptr),
                Anchor(ButtonAt(id), &AttackButton::RectStaminaGauge), 2);
}

void BattleUI::CreateEffectDurabilityDamageEnemy(int id) {
    FlashEnemyGauge(id, "eff_bu_cm_dbf01_02", "eff_bu_cm_dbr01_02", "eff_bu_cm_dbe01_02", &EnemyPanel::RectStaminaGauge,
                    2);
}

void BattleUI::CreateEffectTargetGaugeDurabilityDamageEnemy(int id) {
    const Ref<EnemyPanel> panel = EnemyPanelAt(id);
    if (!panel || !panel->TargetGaugeIsDisp()) {
        return;
    }
    // One flash is made and then kicked again by every further hit while it lasts.
    Ref<LumoInstance>& slot = _targetGaugeDurabilityDamageEffectEnemy.at(size_t(id));
    // The slot is expected to test empty again once the flash has released itself, and the next
    // hit then makes a new one.
    if (!slot) {
        slot = MakeEffect("eff_bu_cm_dbh01_02", panel->RectTargetGaugeStamina(), false, 2.25f);
    }
    if (slot) {
        // Kicked outside the creation, so that a new flash and one still running are treated
        // alike. MakeEffect is given no trigger of its own for this reason.
        slot->KickTrigger(2);
        slot->IsAutoRelease = true;
    }
}

void BattleUI::CreateEffectDurabilityDamageBoss() {
    MakeOneShot("eff_bu_cm_dbb01_02", Anchor(_bossPanel, &EnemyPanel::RectStaminaGauge), 2);
}

void BattleUI::CreateEffectTargetGaugeDurabilityDamageBoss() {
    if (!_bossPanel || !_bossPanel->TargetGaugeIsDisp()) {
        return;
    }
    // The same reuse as for an enemy panel, with a single slot for the boss.
    if (!_targetGaugeDurabilityDamageEffectBoss) {
        _targetGaugeDurabilityDamageEffectBoss =
            MakeEffect("eff_bu_cm_dbh01_02", _bossPanel->RectTargetGaugeStamina(), false, 2.25f);
    }
    if (_targetGaugeDurabilityDamageEffectBoss) {
        _targetGaugeDurabilityDamageEffectBoss->KickTrigger(2);
        _targetGaugeDurabilityDamageEffectBoss->IsAutoRelease = true;
    }
}

void BattleUI::FlashSideGauge(int id, PlayerSide side, const char* name, ButtonRect buttonRect, PanelRect panelRect,
                              EffectSlots& own, EffectSlots& enemy) {
    const bool first = side == PlayerSide::First;
    // A side that is neither First nor Second has no panels to flash, so the call ends before a
    // slot is chosen.
    if (!first && side != PlayerSide::Second) {
        return;
    }
    const Ref<UiRect> anchor = first ? Anchor(ButtonAt(id), buttonRect) : Anchor(EnemyPanelAt(id), panelRect);
    Ref<LumoInstance>& slot = (first ? own : enemy).at(size_t(id));
    // The slot is overwritten without a release. An earlier effect still playing there frees
    // itself at its end, but EffectUpdate can no longer reach it. If nothing could be made, the
    // slot keeps what it had.
    if (const Ref<LumoInstance> effect = MakeEffect(name, anchor)) {
        effect->IsAutoRelease = true;
        slot = effect;
    }
}

void BattleUI::CreateEffectAPRecovery(int id, PlayerSide side) {
    FlashSideGauge(id, side, "eff_bu_cm_apr01_01", &AttackButton::RectApGauge, &EnemyPanel::RectApGauge,
                   _apRecoveryEffect, _apRecoveryEffectEnemy);
}

void BattleUI::CreateEffectAPParalyze(int id, PlayerSide side) {
    // Shares its slots with CreateEffectAPRecovery, so whichever of the two comes later takes over
    // the place.
    FlashSideGauge(id, side, "eff_bu_cm_prl01_01", &AttackButton::RectApGauge, &EnemyPanel::RectApGauge,
                   _apRecoveryEffect, _apRecoveryEffectEnemy);
}

void BattleUI::CreateEffectTypeCahge(int id, PlayerSide side) {
    FlashSideGauge(id, side, "eff_bt_cm_tyc01_01", &AttackButton::RectTypeAttr, &EnemyPanel::RectTypeAttr,
                   _typeChangeEffect, _typeChangeEffectEnemy);
}

void BattleUI::CreateEffectTypeCahgeBoss() {
    if (const Ref<LumoInstance> effect =
            MakeEffect("eff_bt_cm_tyc01_01", Anchor(_bossPanel, &EnemyPanel::RectTypeAttr), false, 1, 1)) {
        // Frees itself at its end; the slot is there so that EffectUpdate can move it with the
        // boss panel meanwhile.
        effect->IsAutoRelease = true;
        _typeChangeEffectBoss = effect;
    }
}

void BattleUI::CreateEffectComboUp() {
    // SetCombo calls this once for a raised combo flag. Without a combo display there is no text
    // to stand on.
    if (battleCombo) {
        MakeOneShot("eff_bu_cm_cbc01_01", battleCombo->getComboTextRect());
    }
}

// Following and clearing.

void BattleUI::EffectUpdate() {
    if (!_cameraUI) {
        return;
    }
    // Positions are worked out afresh on each pass, so the effects keep up while the HUD slides.
    // Empty slots and missing buttons drop out inside Follow, and no test is needed here.
    for (int id = 0; id < 6; ++id) {
        const Ref<AttackButton> button = ButtonAt(id);
        Follow(_skillMaxEffect[size_t(id)], Anchor(button, &AttackButton::RectSkillGauge), *this);
        Follow(_skillNaviEffect[size_t(id)], Anchor(button, &AttackButton::RectHpGauge), *this);
        Follow(_breakGaugeEffect[size_t(id)], Anchor(button, &AttackButton::RectStaminaGauge), *this);
        Follow(_maxResonanceEffect[size_t(id)], Anchor(button, &AttackButton::RectWhole), *this);
        Follow(_typeChangeEffect[size_t(id)], Anchor(button, &AttackButton::RectTypeAttr), *this);
    }
    for (int id = 0; id < 6; ++id) {
        const Ref<EnemyPanel> panel = EnemyPanelAt(id);
        Follow(_skillMaxEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectSkillGauge), *this);
        Follow(_breakGaugeEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectStaminaGauge), *this);
        Follow(_targetGaugeBreakGaugeEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectTargetGaugeStamina),
               *this);
        Follow(_targetGaugeDurabilityDamageEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectTargetGaugeStamina),
               *this);
        Follow(_maxResonanceEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectWhole), *this);
        Follow(_apRecoveryEffectEnemy[size_t(id)], Anchor(panel, &EnemyPanel::RectApGauge), *this);
    }
    // The two lists may differ in length, so the loop stops at the shorter one.
    for (size_t id = 0; id < _breakGaugeEffectPart.size() && id < bodyPartPanels.size(); ++id) {
        Follow(_breakGaugeEffectPart[id], Anchor(bodyPartPanels[id], &BodyPartPanel::RectStaminaGauge), *this);
    }
    // Without a boss, Anchor gives null for each of these and the calls do nothing.
    Follow(_skillMaxEffectBoss, Anchor(_bossPanel, &EnemyPanel::RectSkillGauge), *this);
    Follow(_breakGaugeEffectBoss, Anchor(_bossPanel, &EnemyPanel::RectStaminaGauge), *this);
    Follow(_targetGaugeBreakGaugeEffectBoss, Anchor(_bossPanel, &EnemyPanel::RectTargetGaugeStamina), *this);
    Follow(_targetGaugeDurabilityDamageEffectBoss, Anchor(_bossPanel, &EnemyPanel::RectTargetGaugeStamina), *this);
    Follow(_typeChangeEffectBoss, Anchor(_bossPanel, &EnemyPanel::RectTypeAttr), *this);
}

void BattleUI::DestroyAllEffect() {
    // Pointers, because an initializer list cannot hold references, and copies would leave the
    // real slots filled. The slots for AP, type change and target gauge hits are left out: their
    // effects release themselves.
    for (EffectSlots* slots :
         {&_skillMaxEffect, &_skillMaxEffectEnemy, &_skillNaviEffect, &_breakGaugeEffect, &_breakGaugeEffectEnemy,
          &_targetGaugeBreakGaugeEffectEnemy, &_maxResonanceEffect, &_maxResonanceEffectEnemy}) {
        for (Ref<LumoInstance>& slot : *slots) {
            // Goes through Release and not a bare Destroy, so that the slots are emptied too and
            // MakeKept can fill them again.
            Release(slot);
        }
    }
    for (Ref<LumoInstance>& slot : _breakGaugeEffectPart) {
        Release(slot);
    }
    Release(_skillMaxEffectBoss);
    Release(_breakGaugeEffectBoss);
    Release(_targetGaugeBreakGaugeEffectBoss);
}

} // namespace drevan

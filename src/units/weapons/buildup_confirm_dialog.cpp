/*
 * Shows a unit's weapon as two lists, one row per level step and one per resonance step that
 * brings something. `SetData` stores the unit, its weapon and the contents mode, and then builds
 * both lists, so switching between the two views only toggles areas. Switching between battle and
 * area fight rebuilds the rows, because their number and contents depend on `_typeMode`. The first
 * scroll waits in `OnFrame` until the list is laid out.
 */
#include "units/weapons/buildup_confirm_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/master/weapon_asset_data.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/toggle.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/lists/scroll_manager.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/weapons/buildup_confirm_items.h"

#include <map>

namespace drevan {

SCHEMA(BuildupConfirmDialog,
       FIELDS(_buildupAreaObj, _resonanceAreaObj, _buildupScrollManager, _resonanceScrollManager, _buildupTemplate,
              _resonanceTemplate, _buildupContent, _resonanceContent, _buildupTab, _resonanceTab, _modeTabArea,
              _battleTab, _areafightTab),
       HANDLERS(OnBuildupTab, OnResonanceTab, OnBattleTab, OnAreaFightTab, ResetScrollPos));

// The members must be set before the rows are made, since the two create methods take no arguments
// and read `_unit`, `_weapon` and `_typeMode`. `unit` must not be null. The dialog starts in the
// level view on each call, while the caller picks the contents mode.
void BuildupConfirmDialog::SetData(std::shared_ptr<CharaParam> unit, UnitTypeMode unitType) {
    Open();
    _unit = std::move(unit);
    _weapon = _unit->weapon;
    _mode = ViewMode::Buildup;
    _typeMode = unitType;
    _initFlg = true;
    CreateBuildupItems();
    CreateResonanceItems();
    ChangeMode();
    InitTypeMode();
}

void BuildupConfirmDialog::Open() {
    Super::Open();
}

void BuildupConfirmDialog::Close() {
    // The component is looked up at the first close and then kept; a dialog without one skips this
    // step.
    if (!_alphaAnim) {
        _alphaAnim = GetComponent<AllAlphaAnimation>();
    }
    if (_alphaAnim) {
        _alphaAnim->FlashAnim(false);
    }
    Super::Close();
}

void BuildupConfirmDialog::OnFrame() {
    Super::OnFrame();
    // The list can scroll once it has placed its rows and knows how many fit in its view.
    if (_initFlg && _buildupScrollManager->InitFinished() && _buildupScrollManager->GetMaxViewContents() > 0) {
        _buildupScrollManager->ScrollTo(_weapon.Level, true);
        // Cleared so that the jump happens once per `SetData`; otherwise each frame would pull the
        // list back while the player scrolls.
        _initFlg = false;
    }
}

void BuildupConfirmDialog::ResetScrollPos() {
    _buildupScrollManager->ScrollTo(_weapon.Level, true);
    const int reached = _weapon.ResonanceInteger();
    int index = 0;
    const auto& skills = _weapon.equipSKill();
    for (size_t i = 0; i < skills.size(); ++i) {
        if (skills[i].resonance <= reached) {
            index = int(i);
        }
    }
    _resonanceScrollManager->ScrollTo(index, true);
    // Cancels a first scroll that is still pending, so `OnFrame` does not repeat it.
    _initFlg = false;
}

void BuildupConfirmDialog::CreateBuildupItems() {
    const bool first = _typeMode == UnitTypeMode::AreaFight ? _weapon.IsFirstOpenAreaFightAttachment()
                                                            : _weapon.IsFirstOpenAttachment();
    // One extra row leads the list when the weapon has an attachment open from the start, to show
    // what it gives before the first step. With a maximum of 10 that makes 11 rows, otherwise 10.
    const int count = _weapon.MaxBuildLevel() + (first ? 1 : 0);
    // Rows are kept between fills, so the old ones are hidden first; a shorter list would
    // otherwise leave some of them showing.
    for (const Ref<BuildupConfirmLevelItem>& item : _buildupItems) {
        item->object().SetActive(false);
    }
    for (int c = 0; c < count; ++c) {
        const Ref<BuildupConfirmLevelItem> item =
            _buildupScrollManager->ShownRow(_buildupItems, size_t(c), _buildupTemplate, _buildupContent);
        const bool isBase = first && c == 0;
        // The leading row shifts the others by one: with it, rows 0, 1, 2 get levels 0, 0, 1, and
        // only row 0 is the base. Without it, rows 0, 1, 2 get levels 0, 1, 2.
        item->SetData(_weapon, first && c > 0 ? c - 1 : c, isBase, _typeMode);
    }
    _buildupRowCount = count;
}

void BuildupConfirmDialog::CreateResonanceItems() {
    // Only the keys matter below: they tell at which percent a skill opens.
    std::map<int, std::vector<int>> skillsByPercent;
    for (const EquipOpenSkill& skill : _weapon.equipSKill()) {
        skillsByPercent[skill.resonance] = skill.skillId;
    }
    const std::vector<int>& thresholds = MasterData().WeaponAssets().GetOverrideAttackMotionResonance();
    const auto& extra = _unit->resourceInfo->attackExMotions;
    // One named extra motion is enough for the motion thresholds to count as steps.
    const bool hasExtraMotion = std::ranges::any_of(extra, [](const std::string& m) { return !m.empty(); });
    std::vector<int> steps;
    // Walks the percents upwards, so the steps come out sorted and without duplicates even where a
    // skill and a threshold meet. Skills at 20 and 50 with a threshold at 30 give 20, 30, 50, 100,
    // or 20, 50, 100 when the unit has no extra motion. 100 is always added, so the list is never
    // empty.
    for (int p = 1; p <= 100; ++p) {
        const bool threshold = std::ranges::find(thresholds, p) != thresholds.end();
        if (skillsByPercent.contains(p) || (threshold && hasExtraMotion) || p == 100) {
            steps.push_back(p);
        }
    }
    for (const Ref<BuildupConfirmResonanceItem>& item : _resonanceItems) {
        item->object().SetActive(false);
    }
    for (size_t i = 0; i < steps.size(); ++i) {
        // The rows take resonance in hundredths of a percent, so step 30 is passed as 3000.
        _resonanceScrollManager->ShownRow(_resonanceItems, i, _resonanceTemplate, _resonanceContent)
            ->SetData(_unit, steps[i] * 100, _typeMode);
    }
    _resonanceRowCount = int(steps.size());
}

void BuildupConfirmDialog::ChangeMode() {
    const bool buildup = _mode == ViewMode::Buildup;
    SafeActive(_buildupAreaObj, buildup);
    SafeActive(_resonanceAreaObj, !buildup);
    _buildupTab->SetIsOnQuietly(buildup);
    _resonanceTab->SetIsOnQuietly(!buildup);
}

void BuildupConfirmDialog::InitTypeMode() {
    // Only an order unit can switch between battle and area fight; for others the mode given to
    // `SetData` stays.
    SafeActive(_modeTabArea, _unit->masterInfo->IsOrder());
    _battleTab->SetIsOnQuietly(_typeMode == UnitTypeMode::Battle);
    _areafightTab->SetIsOnQuietly(_typeMode == UnitTypeMode::AreaFight);
}

void BuildupConfirmDialog::OnBuildupTab() {
    Sound().PlaySeOk();
    _mode = ViewMode::Buildup;
    ChangeMode();
}

void BuildupConfirmDialog::OnResonanceTab() {
    Sound().PlaySeOk();
    _mode = ViewMode::Resonance;
    ChangeMode();
}

void BuildupConfirmDialog::OnBattleTab() {
    Sound().PlaySeOk();
    _typeMode = UnitTypeMode::Battle;
    ChangeTypeMode();
}

void BuildupConfirmDialog::OnAreaFightTab() {
    Sound().PlaySeOk();
    _typeMode = UnitTypeMode::AreaFight;
    ChangeTypeMode();
}

// The tabs are set again at the end to match the new `_typeMode`. `_mode` is left alone, so the
// player stays in the same view.
void BuildupConfirmDialog::ChangeTypeMode() {
    CreateBuildupItems();
    CreateResonanceItems();
    InitTypeMode();
}

} // namespace drevan

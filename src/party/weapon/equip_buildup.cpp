/*
 * Runs the page that raises a unit's weapon by one or more levels. SetData copies the unit and
 * starts a routine that either plays the result of a finished build-up or fills the page for a new
 * one. The target level _afterLevel ties the rest together: the level buttons change it by tap or
 * by holding, and UpdateMaterial and UpdateEquip then redraw the cost and the gains from it. Once
 * the player confirms, the unit's id and that level go to the build-up callback.
 */
#include "party/weapon/equip_buildup.h"

#include "assets/sound/sound_manager.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_helpers.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/core/clock.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "results/anim/party_buildup_anim_controller.h"
#include "shell/game_manager.h"
#include "shell/header/marquee.h"
#include "ui/animation/all_alpha_animation.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "units/attachments/attachment_dialog.h"
#include "units/attachments/equip_attachment_area.h"
#include "units/detail/unit_pages.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/weapons/buildup_confirm_dialog.h"
#include "units/weapons/equip_material_icon.h"

namespace drevan {

SCHEMA(EquipBuildup,
       FIELDS(_displayStatus, _areafightDisplayStatus, _displayEquip, _battleStatusArea, _areafightStatusArea,
              _equipAttachmentArea, _areafightEquipAttachmentArea, _buildupCountText, _equipApText, _equipEnergyText,
              _apPlusObj, _apPlusText, _plusApScaleAnim, _energyPlusObj, _energyPlusText, _plusEnergyScaleAnim,
              _materials, _buildupButton, _buildupButtonAlpha, _maxLevelObj, _successAnim),
       OPTIONAL_FIELDS(_firstIntervalTime, _secondIntervalTime, _nextIntervalTime),
       HANDLERS(OnBuildUp, OnBuildUpConfirm, OnSelectUnit, OnLongUp, OnLongUpRelase, OnLongDown, OnLongDownRelase,
                FinishSkillAnim));

void EquipBuildup::SetData(std::shared_ptr<CharaParam> unit, Ref<Camera> effectBackCamera,
                           Ref<Camera> effectFrontCamera, Ref<UiRect> effectScaleCanvas, BuildupCallback onBuildup,
                           Callback<void()> onBackCallback, BuildupResult resultType) {
    _selectUnit = std::move(unit);
    // The page reads this copy; _selectUnit keeps the unit as given, for the detail page.
    _data = _selectUnit->Clone();
    _effectBackCamera = std::move(effectBackCamera);
    _effectFrontCamera = std::move(effectFrontCamera);
    _effectScaleCanvas = std::move(effectScaleCanvas);
    _onBuildup = std::move(onBuildup);
    _onBackCallback = std::move(onBackCallback);
    _afterLevel = _data->weapon.Level + 1;
    _resultType = resultType;
    Marquee::Set(Localize("HO_TEA_STR_MQ_02"));
    _weaponData = _data->weapon;
    StartRoutine(InitAnim());
}

void EquipBuildup::Close() {
    // The text pictures of the result go with the page.
    _textTextureList.clear();
    Super::Close();
}

void EquipBuildup::BackKeyClose() {
    const auto back = _onBackCallback;
    back();
}

bool EquipBuildup::IsOrder() const {
    return _data->masterInfo->IsOrder();
}

Routine EquipBuildup::InitAnim() {
    if (_resultType != BuildupResult::None) {
        // The event system is off while the result plays; this routine does not turn it on again
        // itself.
        GameManager::Instance().SetEventSystem(false);
        InitAnimMode();
        _energyPlusObj->SetActive(false);
        _apPlusObj->SetActive(false);
        co_await LoadTexture();
        NextAnim();
        co_return;
    }
    InitPage();
    co_await NextFrame();
    // Replaces the current level that InitEquipData wrote by the target: at level 3 the count
    // reads 3 for a frame, then 4.
    UpdateEquip();
}

void EquipBuildup::InitPage() {
    InitCharaStatus();
    InitEquipData();
    // Has to come before UpdateMaterial, which prices the level that this may correct.
    CheckMaxLevel();
    InitEquipAttachmentArea();
    UpdateMaterial();
}

void EquipBuildup::InitCharaStatus() {
    _displayStatus.SetData(_data, {}, {}, true, true, true, true);
    const bool showsStatus = !IsOrder();
    if (showsStatus) {
        // This local ends with the block, so the display may read it only during the SetData call.
        const AreaFightLeaderParam leader(_data->unitInfo);
        _areafightDisplayStatus.SetData(&leader, true, true, true);
    }
    _battleStatusArea->SetActive(showsStatus);
    _areafightStatusArea->SetActive(showsStatus);
}

void EquipBuildup::InitEquipData() {
    _displayEquip.SetData(*_data, true, true, true);
    _buildupCountText->SetText(std::to_string(_weaponData.Level));
    const bool canBattle = _data->masterInfo->CanBattle();
    // The two values keep the layout's light colour: they stand on the page's dark plate, where black would vanish.
    _equipApText->SetText(canBattle ? std::to_string(_data->dispAp()) : "-");
    _equipEnergyText->SetText(canBattle ? std::to_string(_data->dispBrd()) : "-");
}

void EquipBuildup::CheckMaxLevel() {
    const bool isMax = _weaponData.Level >= _weaponData.MaxLevel();
    if (isMax) {
        // SetData asked for one level more than the weapon has. At a maximum of 10 that is 11, and
        // this brings it back to 10, so UpdateEquip compares equal levels.
        _afterLevel = _data->weapon.Level;
    }
    _maxLevelObj->SetActive(isMax);
}

void EquipBuildup::InitEquipAttachmentArea() {
    _equipAttachmentArea->SetData(_weaponData, _effectBackCamera, _effectScaleCanvas);
    // UpdateEquip makes the same test, so UpdateAreaFightBuildup is called only on an area that
    // was filled here.
    _areafightEquipAttachmentArea->object().SetActive(IsOrder());
    if (IsOrder()) {
        _areafightEquipAttachmentArea->SetAreaFightData(_weaponData, _effectBackCamera, _effectScaleCanvas);
    }
}

void EquipBuildup::LevelUp() {
    Sound().PlaySeOk();
    const int level = _data->weapon.Level;
    // Wraps round past the maximum: from level 3 with a maximum of 10 the target goes 4, 5 and so
    // on to 10, then back to 4.
    _afterLevel = _afterLevel >= _weaponData.MaxLevel() ? level + 1 : _afterLevel + 1;
    UpdateMaterial();
    UpdateEquip();
}

void EquipBuildup::LevelDown() {
    Sound().PlaySeOk();
    const int level = _data->weapon.Level;
    // The other way round: at level 3, going down from 4 leads to the maximum, because a target of
    // 3 would build nothing.
    _afterLevel = _afterLevel > level + 1 ? _afterLevel - 1 : _weaponData.MaxLevel();
    UpdateMaterial();
    UpdateEquip();
}

void EquipBuildup::OnRelease(bool isUp) {
    // No mode means the press was too short to count as a hold, so the release itself makes the
    // one step. After a hold the steps have been made by LongPress, and the release only clears
    // the timers.
    if (_longPressMode == LongPressMode::None) {
        isUp ? LevelUp() : LevelDown();
        return;
    }
    _longPressTime = 0;
    _longPressIntervalTime = 0;
    _longPressMode = LongPressMode::None;
}

void EquipBuildup::OnFrame() {
    Super::OnFrame();
    LongPress();
}

void EquipBuildup::LongPress() {
    if (_longPressMode == LongPressMode::None) {
        return;
    }
    _longPressTime += Clock::delta();
    _longPressIntervalTime += Clock::delta();
    const float interval = _longPressTime >= _nextIntervalTime ? _secondIntervalTime : _firstIntervalTime;
    if (_longPressIntervalTime > interval) {
        _longPressMode == LongPressMode::Up ? LevelUp() : LevelDown();
        // Set to zero, not reduced by the interval, so a slow frame makes one step at most. With
        // an interval of 0.3 and frames of 0.125, the step comes on the third frame, at 0.375.
        _longPressIntervalTime = 0;
    }
}

std::vector<ItemData> EquipBuildup::NeededMaterials() const {
    std::vector<ItemData> needed;
    for (const auto& row : _weaponData.GetMaterialInfo(_afterLevel)) {
        if (!row) {
            continue;
        }
        const size_t count = std::min(row->materialIds.size(), row->materialAmounts.size());
        for (size_t j = 0; j < count; ++j) {
            const int id = row->materialIds[j];
            const auto same = std::ranges::find(needed, id, &ItemData::id);
            // An id met before is added up: 2 and 3 of the same material become one entry of 5. As
            // separate entries, each would be checked against the stock alone, and 3 in stock
            // would pass for both.
            if (same != needed.end()) {
                same->num += row->materialAmounts[j];
            } else {
                needed.emplace_back(ItemKind::EquipMaterial, id, row->materialAmounts[j]);
            }
        }
    }
    return needed;
}

void EquipBuildup::UpdateMaterial() {
    const std::vector<ItemData> needed = NeededMaterials();
    if (needed.size() > _materials.size()) {
        return;
    }
    bool sufficient = true;
    for (size_t i = 0; i < _materials.size(); ++i) {
        const Ref<EquipMaterialIcon>& slot = _materials[i];
        if (!slot->Enable(i < needed.size())) {
            continue;
        }
        slot->SetData(needed[i], Bind(&EquipBuildup::OnMaterial));
        sufficient = sufficient && slot->IsItemEnough();
    }
    // An empty cost leaves `sufficient` true, so the level test is what keeps the button off at
    // the maximum.
    UpdateButtonEnable(sufficient && _weaponData.Level < _weaponData.MaxLevel());
}

void EquipBuildup::UpdateButtonEnable(bool enabled) {
    _buildupButton->SetInteractable(enabled);
    _buildupButtonAlpha->FlashAnim(!enabled);
}

void EquipBuildup::UpdateEquip() {
    WeaponParam target = MasterData().GetWeaponParam(_data->weaponId);
    // The present Resonance is kept, so the gains below come from the level alone.
    target.SetData(_afterLevel, _data->weapon.Resonance);
    _equipAttachmentArea->UpdateBuildup(target);
    if (IsOrder()) {
        _areafightEquipAttachmentArea->UpdateAreaFightBuildup(target);
    }
    const auto showGain = [](int gain, const Ref<SceneObject>& mark, const Ref<Text>& text,
                             const Ref<ScaleTween>& tween) {
        // With 120 now and 150 at the target, the text reads 30; with no difference the mark goes
        // and the tween is left alone.
        mark->SetActive(gain != 0);
        if (gain != 0) {
            text->SetText(std::to_string(gain));
            tween->Restart();
        }
    };
    showGain(target.ap() - _weaponData.ap(), _apPlusObj, _apPlusText, _plusApScaleAnim);
    showGain(target.energy() - _weaponData.energy(), _energyPlusObj, _energyPlusText, _plusEnergyScaleAnim);
    _buildupCountText->SetText(std::to_string(_afterLevel));
}

void EquipBuildup::OnBuildUp() {
    OpenConfirmationDialog();
}

void EquipBuildup::OpenConfirmationDialog() {
    const auto dialog = DialogManager::CreateDialog(DialogSizeType::M);
    if (!dialog) {
        return;
    }
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateYesNoDialog(Localize("HO_TEA_STR_CHA_TRA_04"), Localize("HO_TEA_STR_EUP_TRA_04"),
                              Localize("HO_BTN_02"), Localize("HO_BTN_01"),
                              Bind(&EquipBuildup::OnClickConfirmationDialog), true, true);
}

void EquipBuildup::OnClickConfirmationDialog(int index) {
    if (index != 0 || !_onBuildup) {
        return;
    }
    _beforeWeaponData = _weaponData;
    const auto onBuildup = _onBuildup;
    // Takes the level to reach, not the number of levels: from 3 to 6 it gets 6.
    onBuildup(_data->id, _afterLevel);
}

// Only opens a dialog about the unit; the build-up itself starts from OnClickConfirmationDialog.
void EquipBuildup::OnBuildUpConfirm() {
    if (const auto dialog = DialogManager::CreateBuildupConfirmDialog()) {
        dialog->SetData(_data, BuildupConfirmDialog::UnitTypeMode::Battle);
    }
}

void EquipBuildup::OnSelectUnit() {
    Sound().PlaySeOk();
    if (UnitPages::IsExist()) {
        // The stock may have changed while the detail page was open, so the cost is checked again
        // on return.
        UnitPages::Instance().OpenUnitDetail(*_selectUnit, UnitDetailMode::PlayerUnit, Bind([this] {
            UpdateMaterial();
            UpdateEquip();
        }));
    }
}

void EquipBuildup::OnMaterial(const ItemData& item) {
    DialogManager::OpenAttachmentDialog(std::optional<ItemData>(item), true);
}

void EquipBuildup::FinishSkillAnim() {
    Sound().PlaySeSwipe();
}

float EquipBuildup::GetEffectScale() const {
    return _effectScaleCanvas ? LumoClampScreen::Clamp(*_effectScaleCanvas, LumoClampScreen::Shrink) : 1.f;
}

void EquipBuildup::PlayEffect(const char* name, bool front) {
    // Camera and layer are chosen by the same flag, as they have to agree; without a camera the
    // effect is skipped.
    const Ref<Camera>& camera = front ? _effectFrontCamera : _effectBackCamera;
    if (camera) {
        EffectManager::Instance().CreateEffect(name, camera, object().rect(),
                                               front ? UIVFXLayer::HomeFrontOfUI : UIVFXLayer::HomeBackOfUI,
                                               GetEffectScale());
    }
}

void EquipBuildup::PlaySuccessBackEffect() {
    PlayEffect("eff_hm0301_02", false);
}

void EquipBuildup::PlaySuccessFrontEffect() {
    PlayEffect("eff_hm0301_01", true);
}

void EquipBuildup::PlayOpenAbilityBackEffect() {
    PlayEffect("eff_hm0301_08", false);
}

void EquipBuildup::PlayOpenAbilityFrontEffect() {
    PlayEffect("eff_hm0301_07", true);
}

} // namespace drevan

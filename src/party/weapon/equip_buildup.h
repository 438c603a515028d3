#pragma once

#include "party/hub/buildup_result.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/party.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"
#include "units/weapons/weapon_param.h"

#include <map>
#include <memory>

namespace drevan {

class AllAlphaAnimation;
class Button;
class Camera;
class CharaParam;
class EquipAttachmentArea;
class EquipMaterialIcon;
class ItemData;
class PartyBuildupAnimController;
class ScaleTween;
class Text;
class Texture;
class UiRect;

/// The weapon level-up of one unit: the player picks a target level, sees what the steps cost and what they bring,
/// and confirms; the party hub asks the server, then opens the page again with the result, which it plays.
class EquipBuildup : public HomeUIBase {
public:
    NESTED_ENUM(LongPressMode, None, Up, Down);
    NESTED_ENUM(AnimMode, None, AnimStrat, StatusUp, AbilityAnim = 4, AbilityOpen);
    using BuildupCallback = Callback<void(int64_t unitNo, int afterLevel)>;

    void SetData(std::shared_ptr<CharaParam> unit, Ref<Camera> effectBackCamera, Ref<Camera> effectFrontCamera,
                 Ref<UiRect> effectScaleCanvas, BuildupCallback onBuildup, Callback<void()> onBackCallback,
                 BuildupResult resultType);

    std::string titleTextTag() const override { return "HO_TEA_STR_EUP_TRA_01"; }
    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Party_EquipBuildup || mode == transit::Party_EquipBuildupSelectDialog;
    }
    void Close() override;
    void BackKeyClose() override;

    // The page's controls.
    void OnBuildUp();
    void OnBuildUpConfirm();
    void OnSelectUnit();
    void OnLongUp() { _longPressMode = LongPressMode::Up; }
    void OnLongUpRelase() { OnRelease(true); }
    void OnLongDown() { _longPressMode = LongPressMode::Down; }
    void OnLongDownRelase() { OnRelease(false); }
    void OnMaterial(const ItemData& item);
    void FinishSkillAnim();
    void FinishAnim();
    void PlaySuccessBackEffect();
    void PlaySuccessFrontEffect();
    void PlayOpenAbilityBackEffect();
    void PlayOpenAbilityFrontEffect();

    void LevelUp();
    void LevelDown();
    int afterLevel() const { return _afterLevel; }
    const std::vector<AnimMode>& animList() const { return _animList; }
    /// What the step from the weapon's level to the target takes, in order of first need.
    std::vector<ItemData> NeededMaterials() const;

private:
    COMPONENT(EquipBuildup, HomeUIBase);
    void OnFrame() override;

    void OnRelease(bool isUp);
    void LongPress();
    Routine InitAnim();
    void InitPage();
    void InitCharaStatus();
    void InitEquipData();
    void CheckMaxLevel();
    void InitEquipAttachmentArea();
    void UpdateMaterial();
    void UpdateButtonEnable(bool enabled);
    void UpdateEquip();
    void OpenConfirmationDialog();
    void OnClickConfirmationDialog(int index);
    float GetEffectScale() const;
    bool IsOrder() const;
    void PlayEffect(const char* name, bool front);

    // The result sequence (equip_buildup_result.cpp).
    void InitAnimMode();
    Routine LoadTexture();
    void NextAnim();
    Routine StratTextAnim(std::string name);
    Routine SatusAnim();
    void OpenBattleReleaseResonanceDialog();
    void OpenReleaseDialog(const WeaponParam::Slots& list, Callback<void()> close);
    void SetControls(bool active);

    DisplayCharaStatus _displayStatus;
    /// The rows of the unit as the area fight sees it, apart from its battle rows.
    DisplayCharaStatus _areafightDisplayStatus;
    DisplayEquipStatus _displayEquip;
    Ref<SceneObject> _battleStatusArea;
    Ref<SceneObject> _areafightStatusArea;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<EquipAttachmentArea> _areafightEquipAttachmentArea;
    Ref<Text> _buildupCountText;
    Ref<Text> _equipApText;
    Ref<Text> _equipEnergyText;
    Ref<SceneObject> _apPlusObj;
    Ref<Text> _apPlusText;
    Ref<ScaleTween> _plusApScaleAnim;
    Ref<SceneObject> _energyPlusObj;
    Ref<Text> _energyPlusText;
    Ref<ScaleTween> _plusEnergyScaleAnim;
    std::vector<Ref<EquipMaterialIcon>> _materials;
    Ref<Button> _buildupButton;
    Ref<AllAlphaAnimation> _buildupButtonAlpha;
    Ref<SceneObject> _maxLevelObj;
    Ref<PartyBuildupAnimController> _successAnim;
    /// Seconds: the repeat of a held button at first, later, and when the later one takes over.
    float _firstIntervalTime = 0.25f;
    float _secondIntervalTime = 0.08f;
    float _nextIntervalTime = 1.5f;

    std::shared_ptr<CharaParam> _selectUnit;
    std::shared_ptr<CharaParam> _data;
    WeaponParam _weaponData;
    WeaponParam _beforeWeaponData;
    int _afterLevel = 0;
    BuildupResult _resultType = BuildupResult::None;
    std::vector<AnimMode> _animList;
    std::map<std::string, std::shared_ptr<Texture>> _textTextureList;
    LongPressMode _longPressMode = LongPressMode::None;
    float _longPressTime = 0;
    float _longPressIntervalTime = 0;
    Ref<Camera> _effectBackCamera;
    Ref<Camera> _effectFrontCamera;
    Ref<UiRect> _effectScaleCanvas;
    BuildupCallback _onBuildup;
};

} // namespace drevan

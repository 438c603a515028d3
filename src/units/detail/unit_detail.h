#pragma once

#include "engine/core/enum.h"
#include "ui/pages/transit_mode.h"
#include "ui/pages/ui_base.h"
#include "ui/widgets/rect_best_fit.h"
#include "units/detail/unit_detail_mode.h"
#include "units/status/display_chara_status.h"
#include "units/status/display_equip_status.h"

#include <memory>
#include <optional>

namespace drevan {

class AreaFightCharaParam;
class Button;
class CanvasGroup;
class CharaParam;
class CharaParamBase;
class EquipAttachmentArea;
class Icon;
class MixAlertButton;
class Portrait2DBehavior;
class RawImage;
class SkillInfo;
class Text;
class Toggle;
namespace Vosk {
class Tween;
}

/// The full-screen page of one unit: its portrait, its status and weapon, its skills, and for the player's own units
/// the favourite and weapon-material switches. Callers fill it with `SetBase` or `SetData` and then move their page
/// host to one of the detail modes; it sends no request.
class UnitDetail : public UIBase {
public:
    NESTED_ENUM(ViewTabMode, Status = 0, Skill = 1, OrderSkill = 3, AreaFightStatus = 4, AreaFightSkill = 5, Max = 6);
    NESTED_ENUM(View, UI = 1, Character = 2, All = 3);
    using DetailMode = UnitDetailMode;

    using Unit = std::shared_ptr<CharaParam>;
    using AreaFightUnit = std::shared_ptr<AreaFightCharaParam>;

    /// Declared for the layouts of old, and never read.
    static constexpr int WIDTH_FRAME_2D = 7;

    // Filling (unit_detail.cpp). `isControlInfo`: whether closing brings the header and footer back.

    void SetBase(const CharaParamBase& data, Callback<void()> onBack, DetailMode mode, bool isControlInfo);
    void SetBase(const CharaParamBase& data, Callback<void()> onBack, DetailMode mode, ViewTabMode tabMode,
                 bool isControlInfo);
    void SetData(Unit data, Callback<void()> onBack, DetailMode mode, bool isControlInfo);
    void SetData(AreaFightUnit data, Callback<void()> onBack, DetailMode mode, bool isControlInfo);
    /// Without a unit only the page root shows, and the favourite area hides.
    void SetData(Unit data, AreaFightUnit areafight, Callback<void()> onBack, DetailMode mode, ViewTabMode tabMode,
                 bool isControlInfo);
    /// A fresh copy of the unit's owned record, with its display bonus.
    static Unit CreateCharaParam(const CharaParamBase& data);

    void ChangeTabMode(ViewTabMode mode);
    void ResetData();
    void ResetAwakePreviewFlag() { _isViewAwakePortrait = false; }
    bool IsPlayerUnitView() const { return _detailMode == DetailMode::PlayerUnit; }
    void InitMode();

    // The page (unit_detail_view.cpp).

    void Open() override;
    void Close() override;
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode transitMode) const override;
    /// A back press that comes while the page is still coming in closes it as soon as it has come to rest.
    void OnFrame() override;

    void SetOnView(View view, bool animation) { SetView(view, true, animation); }
    void SetOffView(View view) { SetView(view, false, false); }
    void SetEnableMask(bool enable);

    void OnClickBack() { BackKeyClose(); }
    void OnTabStatus();
    void OnTabSkill();
    void OnTabAreaFightStatus();
    void OnTabAreaFightSkill();
    void OnChangeFavorite();
    void OnChangeMixAlert();
    void OnPlay3DPreview();
    void OnAwakePortrait();
    void OnClickBuildupInfo();
    void OnHideUI();
    void OnShowUI(bool playSe);
    void OnTweenOn();
    void OnTweenOff();

    // Previews: what the unit and the mode allow.
    bool IsDisp3DPreview(DetailMode mode) const;
    bool IsDisp2DPreview(DetailMode mode) const;
    bool IsDispAwakePreview(DetailMode mode) const;

    // Favourite and weapon-material alert.
    void UpdateFavorite();
    void InitMixAlert();
    void UpdateMixAlert(bool isOn);

    // Skills (unit_detail_skills.cpp).

    void OnClickAwakeChangeSkill();
    void OnClickChangeSkill();
    void OnClickChangeSubSkill();
    void SetSkillInfo(const SkillInfo* skillInfo);

    const Unit& data() const { return _data; }
    ViewTabMode tabMode() const { return _tabMode; }
    DetailMode detailMode() const { return _detailMode; }
    bool isViewAwakeSkill() const { return _isViewAwakeSkill; }
    bool isViewAwakePortrait() const { return _isViewAwakePortrait; }

private:
    COMPONENT(UnitDetail, UIBase);
    void SetView(View view, bool isOn, bool animation);
    void LoadCharacter2D();
    void SetSkillArea(const CharaParamBase& unit);
    void UpdateChangeButtons();
    const CharaParamBase& SkillUnit() const;
    void ShowBars(bool show);
    static bool IsTutorialUser();

    Ref<SceneObject> _root;
    Ref<Portrait2DBehavior> _charaImage;
    Ref<CanvasGroup> _uiRoot;
    Ref<CanvasGroup> _charaRoot;
    Ref<SceneObject> _statusObj;
    DisplayCharaStatus _displayStatus;
    DisplayEquipStatus _displayEquip;
    Ref<EquipAttachmentArea> _equipAttachmentArea;
    Ref<Text> _maxLevelText;
    Ref<SceneObject> _battleStatusArea;
    Ref<SceneObject> _areafightStatusArea;
    Ref<SceneObject> _skillObj;
    Ref<RawImage> _equipImage;
    Ref<Text> _equipNameText;
    Ref<Text> _equipTypeText;
    Ref<Text> _skillNameText;
    Ref<Text> _skillDetailText;
    Ref<SceneObject> _orderSkillObj;
    Ref<Text> _orderSkillDetailText;
    Ref<SceneObject> _favoriteAreaObj;
    Ref<SceneObject> _favoriteOnObj;
    Ref<SceneObject> _favoriteOffObj;
    Ref<MixAlertButton> _mixAlertObj;
    Ref<Toggle> _statusTab;
    Ref<Toggle> _skillTab;
    Ref<Text> _skillTabText;
    Ref<Toggle> _areaFightStatusTab;
    Ref<Toggle> _areaFightSkillTab;
    Ref<Button> _3dPreviewButton;
    Ref<Button> _2dPreviewButton;
    Ref<Button> _awakePreviewButton;
    Ref<Button> _awakeChangeButton;
    Ref<Text> _awakeChangeButtonText;
    Ref<Button> _skillChangeButton;
    Ref<Button> _subSkillChangeButton;
    Ref<SceneObject> _emotion;
    /// The back button's icon, and the caption under it that a draw shows.
    Ref<Icon> _backIcon;
    Ref<SceneObject> _backCaption;
    std::vector<Ref<Vosk::Tween>> _uiTweenObj;
    Ref<CanvasGroup> _uiMask;

    Unit _data;
    AreaFightUnit _areafight;
    ViewTabMode _tabMode = ViewTabMode::Skill;
    DetailMode _detailMode = DetailMode::PlayerUnit;
    bool _isControlInfo = true;
    bool _isBackKeyHeld = false;
    bool _isViewAwakeSkill = false;
    bool _isViewAwakePortrait = false;
    std::optional<RectBestFit> _skillTextBestFit;
};

/// The home and gacha scenes' page that holds the one shared unit detail.
class UnitDetailManager : public UIBase {
public:
    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode transitMode) const override;
    Ref<UnitDetail> GetInstance() const { return _unitDetail; }

private:
    COMPONENT(UnitDetailManager, UIBase);
    Ref<UnitDetail> _unitDetail;
};

} // namespace drevan

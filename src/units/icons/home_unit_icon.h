#pragma once

#include "ui/lists/scroll_manager_item.h"
#include "units/enums/mix_alert_status.h"
#include "units/enums/unit_sort_type.h"

namespace drevan {

class Button;
class CharaParamBase;
class Image;
class Outline;
class RawImage;
class ShapeMask;
class TemplateCreate;
class Text;
class UnitRankText;
class WeaponAttrIcon;

/// A unit's face in its frame, with its level or sort value and its marks. Its layout is "lists/icons/unit_icon",
/// which takes any size.
class HomeUnitIcon : public ScrollManagerItem {
public:
    NESTED_ENUM(IconMode, Catalog, PartyEdit, Sell, BuildupSelect, BuildupMaterialCatalog, BuildupMaterial, GashaResult,
                PictureBook, Attachment, Friend, Tutorial, BattleResult, Reward, PointShop, InvasionDispatch,
                LeaderSelect, OrderCatalog, OrderSell, OrderPictureBook, OrderBuildupSelect, RaidList, OrderConfirm,
                PvPEnemyList, Ranking, MixAlert, Simple, LeaderPartyEdit, SupportPartyEdit, Max);
    enum class IconSizeType { SizeTop, SizeFrame };

    using Unit = std::shared_ptr<CharaParamBase>;
    using UnitCallback = Callback<void(Unit)>;
    using ClickCallback = Callback<void(Ref<HomeUnitIcon>, Unit)>;

    // Filling. A blind icon is dimmed and, in the modes that choose units, takes no press.

    /// Keeps the callbacks. With no unit it shows the mode's empty cell.
    void SetData(Unit data, bool isBlind, bool isResonance, IconMode mode);
    // These replace every callback.
    void SetData(Unit data, UnitCallback onClickUnitInfo, bool isBlind, IconMode mode);
    void SetData(Unit data, ClickCallback onClick, UnitCallback onLongPress, bool isBlind, bool isResonance,
                 IconMode mode);
    void SetData(Unit data, ClickCallback onClick, bool isLeader);
    void SetRemove(UnitCallback onClickCallback);
    void SetAllResonance(Callback<void()> onClickCallback);
    /// Drops the unit and every callback.
    void Init();

    /// Only the face in its frame. Without callbacks it lets presses through.
    void SetSimpleData(Unit data, ClickCallback onClick = {}, UnitCallback onLongPress = {});
    void SetSimpleDataPlusType(Unit data, ClickCallback onClick = {}, UnitCallback onLongPress = {});
    void SetAreaFightData(Unit data) { SetSimpleData(std::move(data)); }
    /// The face in its frame, as `SetSimpleData`: the icon draws neither the information nor the maximum marks itself.
    void SetIconOnlyData(Unit data, ClickCallback onClick, UnitCallback onLongPress, bool isInfoView, bool isMaxView) {
        SetSimpleData(std::move(data), std::move(onClick), std::move(onLongPress));
    }
    void ObjDisable();

    void SetOnClickCallback(ClickCallback callback) { _onClickCallback = std::move(callback); }
    void SetOnClickUnitCallback(UnitCallback callback) { _onClickUnitInfo = std::move(callback); }
    const Unit& GetCharaParam() const { return _data; }
    bool IsPartySelectMode() const;
    Vec2 getIconSize(IconSizeType type) const;

    void OnClick();
    void OnLongPress() { _onLongPressCallback(_data); }
    void OnItemView() override { _topObj->SetActive(true); }
    void OnItemNotView() override { _topObj->SetActive(false); }

    // Caption, labels and marks (home_unit_icon_marks.cpp).

    /// Shows the value that the mode's list is sorted by.
    void SetSortName();
    /// The area-fight ranks show in the rank text, with the level text empty.
    void UpdateEnableLevelArea(UnitSortType sortType);
    std::string GetRariryName() const;
    std::string GetAttributeName() const;
    void SetInvasionStatus();
    void InitLeaderStatus(bool isLeader);
    void ChangeTeamEdit();

    void SetSelectNumber(int index);
    void ResetSelectNumber();
    void SelectImageEnabled(bool enabled);
    void SelectOrderImageEnable(bool enable);

    void SetBlind(bool isBlind);
    void ChangeFaceImage(bool isBlind) { SetFaceImageColor(isBlind ? _blindColor : kWhite); }
    void ChangeHomeUnitIcon(bool isBlind) { Paint(isBlind ? _blindColor : kWhite); }
    void SetDeadColor(bool dead) { Paint(dead ? kGray : kWhite); }
    void ChangeImageAlpha(bool isAlpha, float alphaValue, bool isSetAll);
    void SetFaceImageColor(Color color);
    void SetFrameImageColor(Color color);
    void SetTypeColor(Color color);

    void UpdateFavorite();
    void SetNewObj(bool isActive) { _newIconObj->SetActive(isActive); }
    void SetResonance(bool isResonance) { _resonanceObj->SetActive(isResonance); }
    void UpdateMixAlert(MixAlertStatus type);
    /// Makes the weapon badge from its template the first time it is wanted.
    void CreateWeaponIcon();
    void UpdateWeaponIcon();
    void DisableWeaponIcon();
    void SetWeaponIconColor(Color color);

private:
    COMPONENT(HomeUnitIcon, ScrollManagerItem);

    void ShowFace();
    void ShowType();
    void ShowEmptyCell(IconMode mode);
    void ApplyMode();
    void ShowWhyUnavailable();
    void ShowGashaNewMark();
    void ShowLabel(std::string_view key, std::string_view outline);
    std::string LevelText() const;
    void Paint(Color color);

    Ref<SceneObject> _topObj;
    Ref<RawImage> _faceImage;
    Ref<Button> _faceButton;
    Ref<Image> _baseSprite;
    Ref<Image> _frameImage;
    Ref<Image> _typeImage;
    Ref<Image> _orderMaskImage;
    Ref<ShapeMask> _orderMask;
    Ref<SceneObject> _levelBaseObj;
    std::vector<Ref<SceneObject>> _levelObjs;
    Ref<Text> _levelText;
    Ref<Image> _levelIconImage;
    Ref<UnitRankText> _rankText;

    Ref<SceneObject> _starObj;
    Ref<SceneObject> _newIconObj;
    Ref<SceneObject> _resonanceObj;
    Ref<SceneObject> _unwonObj;
    Ref<SceneObject> _setIconObj;
    Ref<SceneObject> _removeImage;
    Ref<SceneObject> _allResonanceImage;
    Ref<Image> _mixAlertImage;
    /// Shown on the mix alert when the materials are at hand.
    Ref<SceneObject> _mixAlertReady;

    Ref<SceneObject> _selectAreaObj;
    Ref<Text> _selectNumberText;
    Ref<SceneObject> _selectImageObj;
    Ref<SceneObject> _selectInvasionObj;
    Ref<SceneObject> _selectTeamObj;
    Ref<SceneObject> _invasionAreaObj;
    Ref<SceneObject> _captureObj;
    Ref<SceneObject> _disparchObj;
    Ref<Text> _invasionText;
    Ref<Outline> _invasionTextQutLine;
    Ref<Text> _areaText;
    Ref<TemplateCreate> _weaponIconCreate;
    Ref<WeaponAttrIcon> _weaponIcon;
    Color _blindColor = kGray;

    Unit _data;
    IconMode _iconMode = IconMode::Catalog;
    bool _isBlind = false;
    UnitCallback _onClickUnitInfo;
    ClickCallback _onClickCallback;
    UnitCallback _onLongPressCallback;
    UnitCallback _onClickRemove;
    Callback<void()> _onClickAllResonance;
};

} // namespace drevan

#include "units/icons/home_unit_icon.h"

#include "assets/icons/icon_atlas_manager.h"
#include "engine/scene/objects.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "ui/widgets/template_create.h"
#include "units/icons/icon_array_folder.h"
#include "units/icons/unit_rank_text.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param_base.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"
#include "units/weapons/weapon_widgets.h"

namespace drevan {

SCHEMA(HomeUnitIcon,
       FIELDS(_topObj, _faceImage, _faceButton, _baseSprite, _frameImage, _typeImage, _orderMaskImage, _orderMask,
              _levelBaseObj, _levelObjs, _levelText, _levelIconImage, _rankText, _starObj, _newIconObj, _resonanceObj,
              _unwonObj, _setIconObj, _removeImage, _allResonanceImage, _mixAlertImage, _mixAlertReady, _selectAreaObj,
              _selectNumberText, _selectImageObj, _selectInvasionObj, _selectTeamObj, _invasionAreaObj, _captureObj,
              _disparchObj, _invasionText, _invasionTextQutLine, _areaText, _blindColor),
       OPTIONAL_FIELDS(_weaponIconCreate), HANDLERS(OnClick, OnLongPress));

namespace {

void SetShown(bool shown, const auto&... parts) {
    (SafeActive(parts, shown), ...);
}

void Hide(const auto&... parts) {
    SetShown(false, parts...);
}

} // namespace

void HomeUnitIcon::Init() {
    _data = nullptr;
    _onClickUnitInfo = _onLongPressCallback = _onClickRemove = nullptr;
    _onClickCallback = nullptr;
    _onClickAllResonance = nullptr;
}

void HomeUnitIcon::ObjDisable() {
    for (const auto& part : _topObj->children()) {
        part->SetActive(false);
    }
    Hide(_faceImage, _selectNumberText, _captureObj, _disparchObj, _invasionText, _areaText);
    SetBlind(false);
    Paint(kWhite);
    _faceButton->GetComponent<Graphic>()->hittable = true;
}

void HomeUnitIcon::SetData(Unit data, UnitCallback onClickUnitInfo, bool isBlind, IconMode mode) {
    Init();
    _onClickUnitInfo = std::move(onClickUnitInfo);
    SetData(std::move(data), isBlind, false, mode);
}

void HomeUnitIcon::SetData(Unit data, ClickCallback onClick, UnitCallback onLongPress, bool isBlind, bool isResonance,
                           IconMode mode) {
    Init();
    _onClickCallback = std::move(onClick);
    _onLongPressCallback = std::move(onLongPress);
    SetData(std::move(data), isBlind, isResonance, mode);
}

void HomeUnitIcon::SetData(Unit data, ClickCallback onClick, bool isLeader) {
    SetData(std::move(data), std::move(onClick), nullptr, isLeader, false, IconMode::LeaderSelect);
}

void HomeUnitIcon::SetData(Unit data, bool isBlind, bool isResonance, IconMode mode) {
    ObjDisable();
    _data = data && data->masterInfo && data->charaId() > 0 ? std::move(data) : nullptr;
    if (!_data) {
        ShowEmptyCell(mode);
        return;
    }
    _iconMode = mode;
    _isBlind = isBlind;
    ShowFace();
    ShowType();
    SetShown(true, _levelBaseObj, _levelText);
    UpdateFavorite();
    SetResonance(isResonance);
    SetNewObj(CharaUtill::IsNewChara(*_data));
    SetSortName();
    ApplyMode();
}

void HomeUnitIcon::ShowEmptyCell(IconMode mode) {
    if (mode == IconMode::BuildupMaterialCatalog) {
        // The slot a material goes into: the set mark, and a dash where the level goes. The dash is the slot's
        // fixed form; it stands under the mark, so that it reads as the slot's empty level rather than a badge of
        // its own in the corner where a unit's level would be.
        SetShown(true, _setIconObj, _levelText);
        _levelText->SetText("-");
        _levelText->SetAlign(TextAlign::Center);
    } else if (mode == IconMode::PictureBook || mode == IconMode::OrderPictureBook) {
        // An entry not yet met. Its face and level stay hidden: a recycled cell would otherwise show the face and
        // level of the unit it held before.
        SetShown(true, _unwonObj);
    }
}

void HomeUnitIcon::ShowFace() {
    const bool isOrder = _data->masterInfo->IsOrder();
    SetShown(true, _baseSprite, _orderMaskImage, _faceImage, _frameImage);
    _orderMaskImage->SetEnabled(isOrder);
    _orderMask->SetEnabled(isOrder);
    IconAtlasManager::SetFaceTexture(_faceImage, _data->icon());
    _faceImage->SetEnabled(_data->isView);
    IconArrayFolder::GetUnitBaseSprite(isOrder).PutOn(_baseSprite);
    (isOrder ? IconArrayFolder::GetOrderFrameSprite : IconArrayFolder::GetFrameSprite)(_data->rarity())
        .PutOn(_frameImage);
}

void HomeUnitIcon::ShowType() {
    SetShown(true, _typeImage);
    IconArrayFolder::GetTypeSprite(_data->attribute()).PutOn(_typeImage);
}

void HomeUnitIcon::ApplyMode() {
    using enum IconMode;
    switch (_iconMode) {
    case PartyEdit:
    case LeaderPartyEdit:
    case SupportPartyEdit: SetBlind(_isBlind); break;
    case Sell:
    case OrderSell:
    case BuildupMaterial:
        SetInvasionStatus();
        ShowWhyUnavailable();
        SetBlind(_isBlind);
        break;
    case BuildupSelect:
    case OrderBuildupSelect: ShowWhyUnavailable(); break;
    case BuildupMaterialCatalog:
        Hide(_levelBaseObj);
        ChangeTeamEdit();
        SetBlind(_data->IsParty() || _isBlind);
        break;
    case GashaResult: ShowGashaNewMark(); break;
    case PictureBook:
    case OrderPictureBook:
        SetShown(_data->isView, _typeImage, _baseSprite, _frameImage);
        SetShown(!_data->isView, _unwonObj);
        Hide(_starObj, _newIconObj, _resonanceObj);
        break;
    case Tutorial:
        Hide(_levelBaseObj, _levelText, _typeImage, _starObj, _newIconObj, _resonanceObj);
        _faceButton->SetEnabled(false);
        break;
    case BattleResult: Hide(_newIconObj, _typeImage, _levelBaseObj); break;
    case Reward:
    case Ranking:
        Hide(_levelBaseObj, _levelText);
        ShowGashaNewMark();
        break;
    case PointShop: Hide(_newIconObj); break;
    // A friend's unit is another player's: the player's own mark of what came last does not apply to it, and one
    // of its units got at that same second would read as new to the player.
    case Friend: Hide(_newIconObj); break;
    // The level is drawn on the same dark plate at home and in the invasion, so it keeps the layout's light colour in
    // every mode: a dark level for the home lists would vanish on it.
    case InvasionDispatch: SetInvasionStatus(); break;
    case LeaderSelect:
        SetBlind(_isBlind);
        InitLeaderStatus(_isBlind && _data->isAssistLeader);
        break;
    case RaidList: Hide(_levelBaseObj); [[fallthrough]];
    case OrderConfirm: Hide(_starObj, _newIconObj, _resonanceObj); break;
    case PvPEnemyList:
    case MixAlert:
    case Simple: Hide(_newIconObj, _levelBaseObj); break;
    default: break;
    }
}

void HomeUnitIcon::ShowWhyUnavailable() {
    if (_data->id == Player().userData.leaderUnitNo) {
        InitLeaderStatus(true);
    }
    if (_data->IsParty()) {
        ChangeTeamEdit();
    }
}

void HomeUnitIcon::ShowGashaNewMark() {
    const bool isNew = CharaUtill::IsGashaNewChara(*_data->unitInfo);
    SetNewObj(isNew);
    if (isNew) {
        CharaUtill::OpenGashaNewChara(*_data->unitInfo);
    }
}

void HomeUnitIcon::SetSimpleData(Unit data, ClickCallback onClick, UnitCallback onLongPress) {
    ObjDisable();
    _data = std::move(data);
    _onClickCallback = std::move(onClick);
    _onLongPressCallback = std::move(onLongPress);
    _faceButton->GetComponent<Graphic>()->hittable = _onClickCallback || _onLongPressCallback;
    if (_data) {
        ShowFace();
    }
}

void HomeUnitIcon::SetSimpleDataPlusType(Unit data, ClickCallback onClick, UnitCallback onLongPress) {
    SetSimpleData(std::move(data), std::move(onClick), std::move(onLongPress));
    if (_data) {
        ShowType();
    }
}

void HomeUnitIcon::SetRemove(UnitCallback onClickCallback) {
    Init();
    _onClickRemove = std::move(onClickCallback);
    ObjDisable();
    SetShown(true, _removeImage);
}

void HomeUnitIcon::SetAllResonance(Callback<void()> onClickCallback) {
    Init();
    _onClickAllResonance = std::move(onClickCallback);
    ObjDisable();
    SetShown(true, _allResonanceImage);
}

bool HomeUnitIcon::IsPartySelectMode() const {
    return _iconMode == IconMode::PartyEdit || _iconMode == IconMode::BuildupMaterial ||
           _iconMode == IconMode::LeaderPartyEdit || _iconMode == IconMode::SupportPartyEdit;
}

Vec2 HomeUnitIcon::getIconSize(IconSizeType type) const {
    return (type == IconSizeType::SizeFrame ? _frameImage->object() : *_topObj).rect()->size();
}

void HomeUnitIcon::OnClick() {
    // A callback may refill this icon, and the press was not for what it shows then.
    const auto [unit, onUnit, onClick, onRemove, onAll] =
        std::tuple(_data, _onClickUnitInfo, _onClickCallback, _onClickRemove, _onClickAllResonance);
    if (unit) {
        onUnit(unit);
    }
    onClick(this, unit);
    onRemove(nullptr);
    onAll();
}

} // namespace drevan

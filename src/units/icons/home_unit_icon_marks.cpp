/*
 * Fills the marks on a unit's icon: the caption for its sort key, the dispatch, leader and team
 * labels, the selection marks, the tints, and the star, alert and weapon icons. SetSortName turns
 * the icon's mode into the saved sort key of its list, then shows that key as a rank, as a caption
 * or as the level. SetInvasionStatus, InitLeaderStatus and ChangeTeamEdit share one area object
 * and one text, so the last of them to run decides what shows. Methods that read _data need it
 * set, except the favorite, mix alert and weapon updates, which do nothing without it.
 */
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_area_fight.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/icons/icon_array_folder.h"
#include "units/icons/unit_rank_text.h"
#include "units/master/area_fight_master_holder.h"
#include "units/params/chara_param_base.h"
#include "units/weapons/weapon_widgets.h"

namespace drevan {

namespace {

using IconMode = HomeUnitIcon::IconMode;

/// Order units are numbered from here in the picture book.
constexpr int kOrderBookStart = 5000;

// Pairs a mode with the list whose saved sort key its icons show. SortOf falls back to
// UnitSortType::None for a mode left out here, so a new mode with a sortable list needs a row.
constexpr std::pair<IconMode, SortedList> kListOfMode[] = {
    {IconMode::Catalog, SortedList::UnitCatalog},
    {IconMode::PartyEdit, SortedList::UnitPartyEdit},
    {IconMode::Sell, SortedList::UnitSell},
    {IconMode::BuildupSelect, SortedList::Buildup},
    {IconMode::BuildupMaterial, SortedList::BuildupMaterial},
    {IconMode::PictureBook, SortedList::UnitPictureBook},
    {IconMode::InvasionDispatch, SortedList::SelectOrder},
    {IconMode::OrderCatalog, SortedList::OrderCatalog},
    {IconMode::OrderSell, SortedList::OrderSell},
    {IconMode::OrderPictureBook, SortedList::OrderPictureBook},
    {IconMode::OrderBuildupSelect, SortedList::OrderBuildup},
    {IconMode::LeaderPartyEdit, SortedList::AreaFightLeaderPartyEdit},
    {IconMode::SupportPartyEdit, SortedList::AreaFightSupportPartyEdit},
};

/// The lists of a mode that has none here (a gacha result, a friend's unit, the tutorial) show the level under its
/// own title, never the caption that a row of another list left on a recycled icon.
UnitSortType SortOf(IconMode mode) {
    for (const auto& [listMode, list] : kListOfMode) {
        if (listMode == mode) {
            return UnitSortType(SaveData::Get().GetSort(list));
        }
    }
    return UnitSortType::None;
}

/// None for a key that shows the level.
std::optional<std::string> CaptionOf(const CharaParamBase& unit, UnitSortType key, IconMode mode) {
    using enum UnitSortType;
    switch (key) {
    case Race:
        // A kind with neither name falls back to the level instead of borrowing the second name.
        if (unit.kind() != UnitKind::Drevan && unit.kind() != UnitKind::Investigator) {
            return std::nullopt;
        }
        return Localize(unit.kind() == UnitKind::Drevan ? "HO_PRM_28" : "HO_PRM_29");
    case AP: return std::to_string(unit.dispAp());
    case HP: return std::to_string(unit.dispHp());
    case Atk: return std::to_string(unit.dispAtk());
    case Def: return std::to_string(unit.dispDef());
    case Energy: return std::to_string(unit.dispBrd());
    case Resonance: return Localize("HO_SOFIL_PRO_01", unit.weapon.ResonanceText());
    case No:
        // Only the order picture book counts from its own start: id 5012 shows as 12 there and as
        // 5012 in other modes.
        return std::to_string(unit.masterInfo->picutureBookId -
                              (mode == IconMode::OrderPictureBook ? kOrderBookStart : 0));
    case BuildupCount: return std::to_string(unit.weaponLevel);
    case MultiAtk: return std::to_string(unit.dispMultiAtkNum());
    default: return std::nullopt;
    }
}

/// Null for a key that is not shown as a rank.
const AreaFightParamInfo::TextData* RankOf(const CharaParamBase& unit, UnitSortType key) {
    using ParamType = AreaFightParamInfo::ParamType;
    // Without the master holder no value can be ranked, so the rank keys give null too. The
    // pointers returned below refer to data that this function does not own; SetSortName uses them
    // at once.
    const AreaFightMasterHolder* ranks = AreaFightHub().areaFightMasterHolder.get();
    if (!ranks) {
        return nullptr;
    }
    switch (key) {
    case UnitSortType::AtkSpeed: return &ranks->GetRankTextData(ParamType::AttackSpeed, unit.dispAtkSpeed());
    case UnitSortType::MoveSpeed: return &ranks->GetRankTextData(ParamType::MoveSpeed, unit.dispMoveSpeed());
    case UnitSortType::Range: return &ranks->GetRankTextData(ParamType::AttackRange, unit.dispRange());
    default: return nullptr;
    }
}

} // namespace

std::string HomeUnitIcon::LevelText() const {
    // 39 of 40 gives "39", while 40 of 40 gives the localized text.
    return _data->level < _data->maxLevel ? std::to_string(_data->level) : Localize("HO_TEA_STR_CHA_TRA_14");
}

void HomeUnitIcon::SetSortName() {
    using enum UnitSortType;
    const UnitSortType key = SortOf(_iconMode);
    UpdateEnableLevelArea(key);
    const auto* rank = RankOf(*_data, key);
    if (rank) {
        _rankText->SetData(*rank);
    }
    // Picks in order: nothing beside a rank, then the key's own caption, then the level for a key
    // without one, such as None.
    _levelText->SetText(rank ? "" : CaptionOf(*_data, key, _iconMode).value_or(LevelText()));

    // These four keys are not in the title table, which would answer with its first entry, the one
    // for Level. Their captions are centred and the title's objects hidden instead. Both are set
    // on each call, which undoes what an earlier key left.
    const bool hasTitle = key != Race && key != Resonance && key != No && key != BuildupCount;
    IconArrayFolder::GetUnitSortTitleSprite(key).PutOn(_levelIconImage);
    _levelText->SetAlign(hasTitle ? TextAlign::Right : TextAlign::Center);
    for (const auto& part : _levelObjs) {
        part->SetActive(hasTitle);
    }
}

void HomeUnitIcon::UpdateEnableLevelArea(UnitSortType sortType) {
    const bool isRank =
        sortType == UnitSortType::AtkSpeed || sortType == UnitSortType::MoveSpeed || sortType == UnitSortType::Range;
    // Switched off for the other keys as well, since an icon that is filled again may still show
    // an earlier rank.
    SafeActive(_rankText, isRank);
    if (isRank) {
        _levelText->SetText("");
    }
}

std::string HomeUnitIcon::GetRariryName() const {
    // Tests for equality, so a rarity other than SSRare and SRare gets the last name.
    if (_data->rarity() == Rarity::SSRare) {
        return Localize("HO_SOR_08");
    }
    return Localize(_data->rarity() == Rarity::SRare ? "HO_SOR_07" : "HO_SOR_06");
}

std::string HomeUnitIcon::GetAttributeName() const {
    switch (_data->attribute()) {
    case UnitAttribute::Strength: return Localize("HO_SOFIL_TYPE_01");
    case UnitAttribute::Speed: return Localize("HO_SOFIL_TYPE_02");
    case UnitAttribute::Wizdom: return Localize("HO_SOFIL_TYPE_03");
    case UnitAttribute::Light: return Localize("HO_SOFIL_TYPE_04");
    default: return Localize("HO_SOFIL_TYPE_05");
    }
}

// Switches the area object on without condition, so a caller that wants it to depend on something
// must set it after this call. The outline has to be a string that Color::Parse accepts, because
// the result is unwrapped at once.
void HomeUnitIcon::ShowLabel(std::string_view key, std::string_view outline) {
    _invasionAreaObj->SetActive(true);
    SafeActive(_invasionText, true);
    _invasionText->SetText(Localize(key));
    _invasionTextQutLine->color = Color::Parse(outline).value();
}

void HomeUnitIcon::SetInvasionStatus() {
    const bool dispatched = _data->GetUnitState() == InvasionUnitState::Dispatch;
    const bool captured = _data->GetUnitState() == InvasionUnitState::Capture;
    // Either state disables the face button and shows the target area. When neither holds, the old
    // label text stays in place, but its area object is inactive.
    const bool away = dispatched || captured;
    _disparchObj->SetActive(dispatched);
    _captureObj->SetActive(captured);
    _invasionAreaObj->SetActive(away);
    _faceButton->SetEnabled(!away);
    SafeActive(_areaText, away);
    if (away) {
        ShowLabel(dispatched ? "HO_DIS_35" : "HO_DIS_36", dispatched ? "#d70275" : "#0033c6");
        _areaText->SetText(Localize("HO_INV_COM_07", _data->GetUnitTargetArea()));
    } else {
        _invasionTextQutLine->color = kWhite;
    }
}

void HomeUnitIcon::InitLeaderStatus(bool isLeader) {
    ShowLabel("HO_LDR_05", "#d70275");
    // Must follow ShowLabel, which has just switched the area on; in the other order the label
    // would show for every unit.
    _invasionAreaObj->SetActive(isLeader);
}

void HomeUnitIcon::ChangeTeamEdit() {
    // These marks and the area text may be left from SetInvasionStatus, so they go before the team
    // label takes over the shared text.
    _disparchObj->SetActive(false);
    _captureObj->SetActive(false);
    SafeActive(_areaText, false);
    ShowLabel("HO_DIS_90", "#d26000");
    // Comes last for the same reason as in InitLeaderStatus: the label stays only where IsParty is
    // true.
    _invasionAreaObj->SetActive(_data->IsParty());
}

void HomeUnitIcon::SetSelectNumber(int index) {
    SafeActive(_selectNumberText, true);
    // The number is shown as given, so the caller decides where counting starts.
    _selectNumberText->SetText(std::to_string(index));
    _selectNumberText->SetColor(IsPartySelectMode() ? Color::FromBytes(0xff, 0x90, 0x00) : kWhite);
}

void HomeUnitIcon::ResetSelectNumber() {
    SafeActive(_selectNumberText, false);
}

void HomeUnitIcon::SelectImageEnabled(bool enabled) {
    const bool dispatching = _iconMode == IconMode::InvasionDispatch;
    _selectAreaObj->SetActive(enabled);
    _selectInvasionObj->SetActive(enabled && dispatching);
    _selectTeamObj->SetActive(enabled && IsPartySelectMode());
    // The plain mark serves the modes without a special one: in InvasionDispatch the invasion mark
    // lights and this one stays off.
    _selectImageObj->SetActive(enabled && !dispatching && !IsPartySelectMode());
}

void HomeUnitIcon::SelectOrderImageEnable(bool enable) {
    // Clears the invasion and team marks, which the lines after this do not touch.
    SelectImageEnabled(false);
    _selectAreaObj->SetActive(enable);
    _selectImageObj->SetActive(_iconMode == IconMode::SupportPartyEdit);
}

void HomeUnitIcon::SetBlind(bool isBlind) {
    ChangeFaceImage(isBlind);
    // SetInvasionStatus writes the same button state, so whichever runs later decides it.
    _faceButton->SetEnabled(!isBlind);
}

void HomeUnitIcon::ChangeImageAlpha(bool isAlpha, float alphaValue, bool isSetAll) {
    const float alpha = isAlpha ? alphaValue : 1;
    // The face keeps its tint and changes only its alpha, while isSetAll puts the type and frame
    // back to white at that alpha. With isAlpha false the alpha is 1, whatever alphaValue holds.
    SetFaceImageColor(_faceImage->color().WithAlpha(alpha));
    if (isSetAll) {
        SetTypeColor(kWhite.WithAlpha(alpha));
        SetFrameImageColor(kWhite.WithAlpha(alpha));
    }
}

void HomeUnitIcon::SetFaceImageColor(Color color) {
    _faceImage->SetColor(color);
}

void HomeUnitIcon::SetFrameImageColor(Color color) {
    _frameImage->SetColor(color);
}

void HomeUnitIcon::SetTypeColor(Color color) {
    _typeImage->SetColor(color);
}

void HomeUnitIcon::Paint(Color color) {
    SetFaceImageColor(color);
    SetFrameImageColor(color);
    SetTypeColor(color);
}

void HomeUnitIcon::UpdateFavorite() {
    if (_data) {
        _starObj->SetActive(_data->IsFavorite());
    }
}

void HomeUnitIcon::UpdateMixAlert(MixAlertStatus type) {
    if (_data) {
        // Off switches both marks off, OnAndPossible switches both on, and another status leaves
        // the ready mark off.
        SafeActive(_mixAlertImage, type != MixAlertStatus::Off);
        _mixAlertReady->SetActive(type == MixAlertStatus::OnAndPossible);
    }
}

// Creates the icon from its template on first use and keeps it, so later updates reuse one object.
// Without a template _weaponIcon can stay null, which is why its users test it.
void HomeUnitIcon::CreateWeaponIcon() {
    if (!_weaponIcon && _weaponIconCreate) {
        _weaponIcon = _weaponIconCreate->Create()->GetComponentInTree<WeaponAttrIcon>();
    }
}

void HomeUnitIcon::UpdateWeaponIcon() {
    if (!_data) {
        return;
    }
    CreateWeaponIcon();
    if (_weaponIcon) {
        // Filling the icon hides its holder with the other marks.
        _weaponIconCreate->object().SetActive(true);
        // DisableWeaponIcon switches off the icon itself and not its holder, so both have to be
        // switched on again.
        _weaponIcon->object().SetActive(true);
        _weaponIcon->SetData(*_data);
    }
}

void HomeUnitIcon::DisableWeaponIcon() {
    if (_weaponIcon) {
        _weaponIcon->object().SetActive(false);
    }
}

void HomeUnitIcon::SetWeaponIconColor(Color color) {
    // A colour that arrives before the icon exists is dropped, so tint it after UpdateWeaponIcon.
    if (_weaponIcon) {
        _weaponIcon->SetColor(color);
    }
}

} // namespace drevan

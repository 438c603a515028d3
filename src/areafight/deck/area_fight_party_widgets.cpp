/*
 * Shows area fight decks as a scrolling list of cards, with a panel for each legion of a deck.
 * Data goes down: the scroll gives its items the mode and callbacks, an item fills its card when a
 * deck arrives, and the card hands the legions to its panels, which draw the leader, the
 * supporters and the effect of the one on the other. Taps come back up: a panel reports its place,
 * and the card turns that into a `SelectPartyUnit` for the page. A long press opens the unit's
 * detail page instead. Previews of another unit are drawn by the panel without changing its stored
 * legion.
 */
#include "areafight/deck/area_fight_party_widgets.h"

#include "assets/sound/sound_manager.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "party/widgets/deck_card_scroll.h"
#include "shell/shared_objects_invasion.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/page_navigator.h"
#include "units/detail/unit_detail.h"
#include "units/detail/unit_pages.h"
#include "units/party/party_data_base.h"
#include "units/special_effects/special_effect_view_manager.h"
#include "units/status/change_status_anim.h"

namespace drevan {

SCHEMA(AreaFightRankChange, FIELDS(_rankUpObj, _rankDownObj));
SCHEMA(AreaFightPartyUnitItem,
       FIELDS(_leaderDisplayStatus, _supportDisplayStatus, _page01Obj, _page02Obj, _page03Obj, _page04Obj,
              _atkSpeedRankChange, _moveSpeedRankChange, _rangeRankChange, _skillChargeRankChange, _storyWindowBgObj,
              _invasionWindowBgObj, _iconButton, _blindObj, _supportIconButton, _supportBlindObj, _supportEmptyObj,
              _specialEffectBadges),
       HANDLERS(OnClick, OnClickSupporterLeft, OnClickSupporterRight, OnLongPress, OnLongSupporterLeft,
                OnLongSupporterRight));
SCHEMA(AreaFightPartyItem, FIELDS(_unitIcons), OPTIONAL_FIELDS(_storyUiObjects, _invasionUiObjects));
SCHEMA(AreaFightPartyInfiniteScrollItem, FIELDS(_partyItem));
SCHEMA(AreaFightPartyInfiniteScroll, FIELDS(_scrollDistance));

namespace {

int64_t SerialOf(const std::shared_ptr<AreaFightCharaParam>& unit) {
    return unit ? int64_t(unit->charaId()) : 0;
}

/// The leader with its legion's supporters and their abilities, as the deck screens show it.
std::shared_ptr<AreaFightLeaderParam> BuiltLeader(const AreaFightParty& legion) {
    if (!legion.leader) {
        return nullptr;
    }
    // The supporters are applied to a new leader made from the same unit info. The deck's own
    // leader is not touched, so `UpdateUnitIcon` can compare the two.
    auto built = std::make_shared<AreaFightLeaderParam>(legion.leader->unitInfo);
    built->ApplySupporters(legion.supporter);
    built->ApplySupportAbility();
    return built;
}

bool HasSpecialEffect(const std::shared_ptr<AreaFightSupportParam>& supporter) {
    // The null checks come first because the lookup below reads both the effect data and the
    // invasion's ward number. If either is absent, the supporter counts as having no special
    // effect.
    if (!supporter || !InvasionHub().specialEffectData || !SharedInvasion()) {
        return false;
    }
    return bool(InvasionHub().specialEffectData->GetSpecialEffectTarget(EventCategory::AreaFight, supporter->charaId(),
                                                                        Invasion().beforeWardNumber));
}

} // namespace

void AreaFightRankChange::SetData(int64_t value) {
    // Only the sign matters: 5 shows the rise, -5 the fall, and 0 hides both.
    _rankUpObj->SetActive(value > 0);
    _rankDownObj->SetActive(value < 0);
}

// A legion panel.

bool AreaFightPartyUnitItem::IsStory(PartyMode mode) {
    // Decides the window background and the text colour of the panel. The two area fight modes
    // differ here: editing takes the story look, selecting before a match takes the invasion look.
    return mode == PartyMode::QuestSelect || mode == PartyMode::QuestEdit || mode == PartyMode::AreaFightEdit;
}

void AreaFightPartyUnitItem::SetData(const AreaFightParty& data, int posIndex, int viewMode, PartyMode partyMode,
                                     bool isBlind, LeaderClick onClick, SupportClick onSupportClick,
                                     Callback<void()> onFavorite) {
    // The fields are filled before the three calls at the end, because `InitUI` reads the legion
    // and the mode, and `UpdateUnitIcon` reads the mode for its text colour.
    _data = data;
    _posIndex = posIndex;
    _viewMode = viewMode;
    _partyMode = partyMode;
    _onClickLeaderUnit = std::move(onClick);
    // Both supporter buttons share one callback, so the left takes a copy and only the right may
    // move it; the slot number tells them apart later.
    _onClickSupporterLeftUnit = onSupportClick;
    _onClickSupporterRightUnit = std::move(onSupportClick);
    _onFavorite = std::move(onFavorite);
    InitUI(isBlind);
    UpdateViewStatus(viewMode);
    UpdateUnitIcon(_data);
}

void AreaFightPartyUnitItem::InitUI(bool isBlind) {
    const bool story = IsStory(_partyMode);
    _storyWindowBgObj->SetActive(story);
    _invasionWindowBgObj->SetActive(!story);
    // Gathered once and kept for later fills. Inactive texts are included because
    // `UpdateViewStatus` hides the pages that are not in view, and their texts need the colour
    // too.
    if (_allTextList.empty()) {
        _allTextList = object().GetComponentsInTree<Text>(Include::Inactive);
    }
    for (const Ref<Text>& text : _allTextList) {
        text->SetColor(ChangeStatusAnim::BaseColor(story));
    }
    // Blinding closes the leader's button only. The supporters' buttons depend on the leader
    // instead: without one, or with one whose id is 0, they cannot be pressed and their covers are
    // shown.
    _iconButton->SetInteractable(!isBlind);
    _blindObj->SetActive(isBlind);
    const bool hasLeader = _data.leader && _data.leader->charaId() != 0;
    for (size_t slot = 0; slot < _supportIconButton.size(); ++slot) {
        _supportIconButton[slot]->SetInteractable(hasLeader);
        // The covers and the empty marks may be fewer than the buttons; a slot beyond their end
        // passes an empty reference.
        SafeActive(slot < _supportBlindObj.size() ? _supportBlindObj[slot] : Ref<SceneObject>(), !hasLeader);
        SafeActive(slot < _supportEmptyObj.size() ? _supportEmptyObj[slot] : Ref<SceneObject>(),
                   !_data.supporter[slot]);
    }
}

void AreaFightPartyUnitItem::UpdateViewStatus(int viewMode) {
    using ViewMode = AreaFightPartyItem::ViewMode;
    // The four tests exclude one another, so at most one page is visible. A number that matches
    // none of the modes hides all four.
    _page01Obj->SetActive(viewMode == int(ViewMode::Level));
    _page02Obj->SetActive(viewMode == int(ViewMode::BaseStatus));
    _page03Obj->SetActive(viewMode == int(ViewMode::RankStatus));
    _page04Obj->SetActive(viewMode == int(ViewMode::Other));
}

void AreaFightPartyUnitItem::SetIconActive(bool isActive) {
    _iconButton->object().SetActive(isActive);
    for (const Ref<Button>& button : _supportIconButton) {
        button->object().SetActive(isActive);
    }
}

void AreaFightPartyUnitItem::InitInfoArea(PartyMode) {
    // Draws the stored legion again, which also takes back a preview drawn by
    // `UpdateUnitViewArea`.
    UpdateUnitIcon(_data);
}

void AreaFightPartyUnitItem::UpdateUnitViewArea(const AreaFightParty& param, int) {
    // Draws the given legion without storing it in `_data`, so taps and long presses still act on
    // the deck's own units while a preview is shown.
    UpdateUnitIcon(param);
}

void AreaFightPartyUnitItem::UpdateUnitIcon(const AreaFightParty& party) {
    const bool black = IsStory(_partyMode);
    // Null when the legion has no leader; the leader's area is then drawn empty and the four
    // arrows below stay hidden, since `change` gives 0.
    const std::shared_ptr<AreaFightLeaderParam> built = BuiltLeader(party);
    if (built) {
        _leaderDisplayStatus.SetData(built.get(), true, true, black);
    } else {
        _leaderDisplayStatus.Empty(black);
    }
    // Before the supporters and after: a shorter time between attacks is a rise.
    const AreaFightLeaderParam* before = party.leader.get();
    const auto change = [&](auto value) -> int64_t { return before && built ? value(*built) - value(*before) : 0; };
    // The sign is turned for this value alone. If the supporters bring the time from 100 down to
    // 90, the change is -10, and the 10 passed on shows the rise.
    _atkSpeedRankChange->SetData(-change([](const AreaFightLeaderParam& p) { return p.leaderDispAtkSpeed(); }));
    _moveSpeedRankChange->SetData(change([](const AreaFightLeaderParam& p) { return p.leaderDispMoveSpeed(); }));
    _rangeRankChange->SetData(change([](const AreaFightLeaderParam& p) { return p.leaderDispRange(); }));
    _skillChargeRankChange->SetData(change([](const AreaFightLeaderParam& p) { return p.leaderDispSkillCharge(); }));
    // Bounded by both the displays and the legion's places, as either may be the shorter.
    for (size_t slot = 0; slot < _supportDisplayStatus.size() && slot < party.supporter.size(); ++slot) {
        const auto& supporter = party.supporter[slot];
        if (supporter) {
            _supportDisplayStatus[slot].SetData(supporter.get(), true, true, black);
        } else {
            _supportDisplayStatus[slot].Empty(black);
        }
        SafeActive(slot < _supportEmptyObj.size() ? _supportEmptyObj[slot] : Ref<SceneObject>(), !supporter);
        if (slot < _specialEffectBadges.size()) {
            // The mode is tested first, so the effect data is looked up only on the deck page
            // before a match. In other modes the badge is hidden.
            _specialEffectBadges[slot]->SetActive(_partyMode == PartyMode::AreaFightSelect &&
                                                  HasSpecialEffect(supporter));
        }
    }
}

void AreaFightPartyUnitItem::UpdateUnitViewArea(std::shared_ptr<AreaFightSupportParam> supporter, int viewMode,
                                                int supportIndex) {
    // Builds the legion as it would be with the candidate in place `supportIndex`, counted from 1.
    // A supporter cannot stand twice: with A in place 1 and B in place 2, trying B in place 1
    // shows B there and leaves place 2 empty. A null candidate shows the place emptied and keeps
    // the other supporter.
    AreaFightParty preview;
    if (_data.leader) {
        preview.leader = std::make_shared<AreaFightLeaderParam>(_data.leader->unitInfo);
    }
    for (int slot = 1; slot <= AreaFightPartyData::NUM_DISPATCH; ++slot) {
        const auto& own = _data.supporter[size_t(slot - 1)];
        if (slot == supportIndex) {
            preview.supporter[size_t(slot - 1)] = supporter;
        } else if (own && !(supporter && own->id == supporter->id)) {
            preview.supporter[size_t(slot - 1)] = std::make_shared<AreaFightSupportParam>(own->unitInfo);
        }
    }
    UpdateUnitViewArea(preview, viewMode);
}

void AreaFightPartyUnitItem::OnClick() {
    if (_onClickLeaderUnit) {
        // An empty place is reported too, with unit 0, so that the page can fill it.
        _onClickLeaderUnit(_data.leader ? SerialOf(_data.leader) : 0, _posIndex);
    }
}

void AreaFightPartyUnitItem::OnClickSupporter(int slot) {
    // `slot` counts from 0 here, but the callback receives it from 1: the left supporter is
    // reported as 1, the right as 2. An empty slot is reported with unit 0.
    const SupportClick& callback = slot == 0 ? _onClickSupporterLeftUnit : _onClickSupporterRightUnit;
    if (callback) {
        const auto& supporter = _data.supporter[size_t(slot)];
        callback(supporter ? SerialOf(supporter) : 0, _posIndex, slot + 1);
    }
}

void AreaFightPartyUnitItem::ShowDetail(std::shared_ptr<CharaParamBase> unit) {
    // A long press on an empty place ends here, without a sound.
    if (!unit || !UnitPages::IsExist()) {
        return;
    }
    Sound().PlaySeOk();
    const Ref<UnitDetail> detail = UnitPages::Instance().GetUnitDetailInstance();
    if (!detail) {
        return;
    }
    PageNavigator& home = PageNavigator::Instance();
    // Read before the transition below, because by the time the detail page closes the current
    // mode is no longer the page the player came from.
    const TransitMode from = home.transitMode();
    // Null when the unit is not an area fight one; the detail page is then given only the plain
    // copy of its parameters.
    const auto areaFight = std::dynamic_pointer_cast<AreaFightCharaParam>(unit);
    detail->SetData(UnitDetail::CreateCharaParam(*unit), areaFight, Bind([this, from] {
                        // Going back comes first and the favourite callback second, so the page
                        // refreshes after the return has been started.
                        PageNavigator::Instance().TransitTo(from);
                        if (_onFavorite) {
                            _onFavorite();
                        }
                    }),
                    UnitDetailMode::PlayerUnit, UnitDetail::ViewTabMode::AreaFightStatus, true);
    home.TransitTo(transit::Home_HomeUnitDetail);
}

void AreaFightPartyUnitItem::OnLongPress() {
    ShowDetail(_data.leader);
}

void AreaFightPartyUnitItem::OnLongSupporter(int slot) {
    ShowDetail(_data.supporter[size_t(slot)]);
}

// A deck card.

void AreaFightPartyItem::SetData(std::shared_ptr<AreaFightPartyData> data, int index, PartyMode partyMode,
                                 ViewMode viewMode, SelectCallback onSelectUnit, Callback<void()> onFavorite) {
    _data = std::move(data);
    // A recycled card shows other decks in turn: each unit's place is looked up under the deck's own number.
    _index = _data && _data->partyNo >= 1 ? _data->partyNo - 1 : index;
    _partyMode = partyMode;
    _viewMode = viewMode;
    _selectUnitCallback = std::move(onSelectUnit);
    _onFavoriteCallback = std::move(onFavorite);
    // Filled on the first call only. Positions count from 1 while `_unitIcons` counts from 0, so
    // the first panel is position 1.
    if (_itemDic.empty()) {
        for (size_t i = 0; i < _unitIcons.size(); ++i) {
            _itemDic[int(i) + 1] = _unitIcons[i];
        }
    }
    // Must come before the panels are filled below, since they draw the supporters with whatever
    // bonuses these have by then.
    if (_partyMode == PartyMode::AreaFightSelect) {
        InitEffect();
    }
    SafeActive(_storyUiObjects, _partyMode == PartyMode::AreaFightEdit);
    SafeActive(_invasionUiObjects, _partyMode != PartyMode::AreaFightEdit);
    for (int position = 1; position <= 6; ++position) {
        // A position without a panel is skipped, so a card may have fewer than six.
        if (const auto panel = GetUnitItem(position)) {
            panel->object().SetActive(true);
            SetUnitIcon(panel, position);
        }
    }
}

void AreaFightPartyItem::InitEffect() {
    if (!_data || !SharedInvasion()) {
        return;
    }
    for (AreaFightParty& legion : _data->units) {
        for (const auto& supporter : legion.supporter) {
            // The card is filled again whenever it is reused, so a supporter that already has its
            // effect is passed over.
            if (supporter && !supporter->IsSetSpecialEffectAbility()) {
                supporter->CreateSpecialEffectBonus(EventCategory::AreaFight, Invasion().beforeWardNumber);
            }
        }
    }
}

void AreaFightPartyItem::SetUnitIcon(const Ref<AreaFightPartyUnitItem>& unitIcon, int index) {
    // Without a deck the panel keeps what it showed before.
    if (!unitIcon || !_data) {
        return;
    }
    // The panel's taps lead to this card's own selection methods, not straight to the page's
    // callback, because only the card knows the deck's number and the unit's places in the decks.
    // No panel is blinded here.
    unitIcon->SetData(_data->GetUnit(PartyPosType(index)), index, int(_viewMode), _partyMode, false,
                      Bind([this](int64_t unit, int position) { SelectUnit(unit, position); }),
                      Bind([this](int64_t unit, int position, int slot) { SelectSupportUnit(unit, position, slot); }),
                      _onFavoriteCallback);
}

void AreaFightPartyItem::ChangeViewMode(ViewMode viewMode) {
    for (const auto& [position, panel] : _itemDic) {
        panel->UpdateViewStatus(int(viewMode));
    }
}

void AreaFightPartyItem::SetActiveUnitIconAll(bool isActive) {
    for (const auto& [position, panel] : _itemDic) {
        panel->SetIconActive(isActive);
    }
}

Ref<AreaFightPartyUnitItem> AreaFightPartyItem::GetUnitItem(int partyPos) const {
    // The map is filled by the card's `SetData`; before that, and for an unknown position, the
    // result is an empty reference that callers must test.
    const auto found = _itemDic.find(partyPos);
    return found == _itemDic.end() ? Ref<AreaFightPartyUnitItem>() : found->second;
}

void AreaFightPartyItem::InitUnitIcon() {
    for (const auto& [position, panel] : _itemDic) {
        // Puts the panels back to the deck's own legions after a preview.
        panel->InitInfoArea(_partyMode);
    }
}

void AreaFightPartyItem::UpdateUnitIcon(const AreaFightParty& param, ViewMode viewMode, int index) {
    if (const auto panel = GetUnitItem(index)) {
        panel->UpdateUnitViewArea(param, int(viewMode));
    }
}

void AreaFightPartyItem::UpdateUnitIcon(std::shared_ptr<AreaFightSupportParam> param, ViewMode viewMode, int index,
                                        int supportIndex) {
    if (const auto panel = GetUnitItem(index)) {
        panel->UpdateUnitViewArea(std::move(param), int(viewMode), supportIndex);
    }
}

void AreaFightPartyItem::SelectUnit(int64_t, int partyPos) {
    // The unit number that the panel sends is ignored: the unit is read again from the deck by its
    // position, so the selection matches the deck's present state.
    if (!_data || !_selectUnitCallback || !IsActivePos(partyPos)) {
        return;
    }
    SelectPartyUnit select;
    select._partyPosIndex = partyPos;
    select._partyId = _data->partyNo;
    const AreaFightParty& legion = _data->GetUnit(PartyPosType(partyPos));
    if (legion.leader) {
        select._unitId = legion.leader->id;
        // In the deck modes a leader reports its own place in this deck, read at `_index`: for
        // deck 2 that is the second entry of its places. It reports 0 when it is in no party, when
        // the list is too short, or in other modes.
        const bool deckMode = _partyMode == PartyMode::AreaFightSelect || _partyMode == PartyMode::AreaFightEdit;
        const auto& places = legion.leader->AreaFightPosInParty();
        select._partyPos =
            deckMode && legion.leader->IsParty() && size_t(_index) < places.size() ? places[size_t(_index)] : 0;
    } else {
        // An empty place reports the position plus one: a tap on empty position 3 sends
        // `_partyPosIndex` 3 and `_partyPos` 4.
        select._partyPos = partyPos + 1;
    }
    _selectUnitCallback(select);
}

void AreaFightPartyItem::SelectSupportUnit(int64_t, int partyPos, int posType) {
    // `posType` counts from 1 and is checked here because it indexes the supporters below.
    if (!_data || !_selectUnitCallback || !IsActivePos(partyPos) || posType < 1 ||
        posType > AreaFightPartyData::NUM_DISPATCH) {
        return;
    }
    SelectPartyUnit select;
    select._partyPosIndex = partyPos;
    select._partyId = _data->partyNo;
    select._supportPos = posType;
    const AreaFightParty& legion = _data->GetUnit(PartyPosType(partyPos));
    const auto& supporter = legion.supporter[size_t(posType - 1)];
    if (!supporter) {
        // An empty slot keeps the tapped slot number: slot 2 of position 3 sends `_partyPos` 4 and
        // `_supportPos` 2, with no unit set.
        select._partyPos = partyPos + 1;
        _selectUnitCallback(select);
        return;
    }
    select._unitId = supporter->id;
    if (_partyMode == PartyMode::AreaFightSelect || _partyMode == PartyMode::AreaFightEdit) {
        const size_t at = size_t(_index);
        // The choice between the two yields a temporary list, which the reference keeps alive to
        // the end of the block.
        const auto& leaderPlaces = legion.leader ? legion.leader->AreaFightPosInParty() : std::vector<int>();
        const auto& ownPlaces = supporter->AreaFightPosInParty();
        // The position comes from the leader's places and the slot from the supporter's own.
        // Without a leader, or with a list too short for this deck, the value is 0; a supporter's
        // place below 1 also becomes 0.
        select._partyPos = at < leaderPlaces.size() ? leaderPlaces[at] : 0;
        select._supportPos = at < ownPlaces.size() && ownPlaces[at] >= 1 ? ownPlaces[at] : 0;
    } else {
        // Outside the deck modes the tapped slot set above is cleared again, and the supporter is
        // told by its id.
        select._supportPos = 0;
    }
    _selectUnitCallback(select);
}

// The list.

void AreaFightPartyInfiniteScrollItem::SetData(int index, PartyMode partyMode, AreaFightPartyItem::ViewMode viewMode,
                                               AreaFightPartyItem::SelectCallback onSelectUnit,
                                               Callback<void()> onFavorite,
                                               Callback<void(Ref<AreaFightPartyItem>)> onUpdate) {
    // Nothing is drawn here: the values wait for `UpdateContent`, which passes them to the card
    // when a deck arrives.
    _index = index;
    _partyMode = partyMode;
    _viewMode = viewMode;
    _onSelectUnit = std::move(onSelectUnit);
    _onFavorite = std::move(onFavorite);
    _onUpdate = std::move(onUpdate);
}

void AreaFightPartyInfiniteScrollItem::UpdateContent(const AreaFightPartyDataPtr& data, Callback<void(int)> onClick,
                                                     Callback<void(AreaFightPartyDataPtr)> onClickData) {
    // A null deck leaves the card as it was, but the base class is still told of the update.
    if (data) {
        _partyItem->SetData(data, _index, _partyMode, _viewMode, _onSelectUnit, _onFavorite);
        // Called after the card is filled, so that what the page changes on it is not overwritten
        // by the fill.
        if (_onUpdate) {
            _onUpdate(_partyItem);
        }
    }
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void AreaFightPartyInfiniteScrollItem::SetActiveUnitIcons(bool isActive) {
    _partyItem->SetActiveUnitIconAll(isActive);
}

void AreaFightPartyInfiniteScroll::SetData(const std::vector<AreaFightPartyDataPtr>& datas) {
    for (size_t i = 0; i < datas.size(); ++i) {
        if (i < _dataList.size()) {
            _dataList[i] = datas[i];
        } else {
            _dataList.push_back(datas[i]);
        }
    }
    // With no decks there is nothing to lay out, so the list is reset and `Init` is not run.
    if (datas.empty()) {
        return dataReset();
    }
    Init();
}

void AreaFightPartyInfiniteScroll::SetDataCatalog(const std::vector<AreaFightPartyDataPtr>& datas, int selectIndex,
                                                  PartyMode partyMode, AreaFightPartyItem::ViewMode viewMode,
                                                  AreaFightPartyItem::SelectCallback onSelectUnit,
                                                  Callback<void()> onFavorite,
                                                  Callback<void(Ref<AreaFightPartyItem>)> onUpdate,
                                                  Callback<void(int)> onMoveFinish, Callback<void(int)> onMoveUpdate) {
    _onMoveUpdate = std::move(onMoveUpdate);
    _onMoveEnd = std::move(onMoveFinish);
    SetData(datas);
    // An item object is recycled for other decks: it reads each deck's places by the deck's own number, not by the
    // item's place in the pool.
    for (const Ref<Item>& item : itemList()) {
        // The callbacks are copied for each item, not moved, as the next item needs them too. The
        // index 0 serves only a deck without a valid number.
        item.template As<AreaFightPartyInfiniteScrollItem>()->SetData(0, partyMode, viewMode, onSelectUnit, onFavorite,
                                                                      onUpdate);
    }
    SimpleMoveItem(selectIndex);
    // The snapping starts from the same deck that the list was just moved to.
    _snap.Reset(*this, selectIndex);
}

void AreaFightPartyInfiniteScroll::SetActiveUnitIcons(bool isActive) {
    DeckCardScroll::SetActiveUnitIcons<AreaFightPartyInfiniteScrollItem>(*this, isActive);
}

Ref<AreaFightPartyItem> AreaFightPartyInfiniteScroll::GetPartyItem(int partyIndex) const {
    return DeckCardScroll::PartyItem<AreaFightPartyInfiniteScrollItem>(*this, partyIndex);
}

void AreaFightPartyInfiniteScroll::RefreshItems() {
    GroupItemUpdateData();
}

void AreaFightPartyInfiniteScroll::OnFrame() {
    // Before any item exists, neither the scrolling nor the snapping runs.
    if (items().empty()) {
        return;
    }
    Super::OnFrame();
    _snap.Frame(*this, int(_dataList.size()), _scrollDistance);
}

} // namespace drevan

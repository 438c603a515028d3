/*
 * Offers units to pick from, either for a place in a party or for build-up, and hands the choice
 * to the caller's callback. A set-up call stores the callbacks and the selection, then Init()
 * derives the icon mode, the title and the unit list from them, and CreateItems() passes the
 * result to the scroll. The steps read members set by earlier ones, so their order matters. For a
 * party the page works on a clone, which is carried over a trip to the sort settings in
 * _beforeParty. _init is cleared on the ways out and makes the next Open() refresh the icons.
 */
#include "lists/catalog/unit_catalog.h"

#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/animation/tweens.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/detail/unit_pages.h"
#include "units/master/master_unit_info.h"
#include "units/params/area_fight_chara_param.h"
#include "units/params/chara_param.h"
#include "units/party/area_fight_party_data.h"
#include "units/party/party_data.h"
#include "units/party/party_places.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(UnitCatalog,
       FIELDS(_unitInfiniteScroll, _unitInfiniteGroup, _possessionText, _sortButtonText, _emptyText, _tabAreaObj,
              _battleUnitToggle, _orderUnitToggle, _allChangeAreaObj, _teamViewAreaObj, _unitSelectAreaObj,
              _partyUnitCreators, _partyUnitSelectObjs, _partyUnitSelectAnim, _partyUnitWarningObjs,
              _partyUnitWarningtAnim, _teamTabImages, _teamTabTexts, _okButton),
       HANDLERS(OnClickSort, OnClickUnitTab, OnClickOrderTab, OnSelectParty, OnResetParty, SelectPartyFrame));
SCHEMA(PartyUnitCatalog);

namespace {

using IconMode = HomeUnitIcon::IconMode;

} // namespace

// Set-up.

void UnitCatalog::SetChangeSingleData(const Units& unitList, SelectCallback onClick, UnitCallback onLongPress,
                                      Callback<void()> onClickBack, Callback<void()> onClickFilterSort,
                                      const drevan::SelectPartyUnit& selectUnitId, const Party& selectParty,
                                      CatalogMode mode) {
    // _selectUnit has to be set before SetSelectParty(), which passes it on for an area-fight
    // party, and before Init(), which chooses icons and units by it.
    _onClick = std::move(onClick);
    _selectUnit = selectUnitId;
    _selectId = 0;
    _isSingle = true;
    // Set by OnClickSort() when the player left for the sort settings. The party he was working on
    // is then taken up again instead of a fresh clone of the caller's, which would lose its state.
    if (_beforeParty) {
        _selectParty = _beforeParty;
    } else {
        _selectParty = selectParty ? selectParty->CloneBase() : nullptr;
        SetSelectParty(unitList, _selectParty);
    }
    // Good for one return only; the next set-up without a trip to the sort settings starts from
    // the caller's party.
    _beforeParty = nullptr;
    if (_tabAreaObj) {
        _tabAreaObj->SetActive(false);
    }
    Init(&unitList, std::move(onLongPress), std::move(onClickBack), std::move(onClickFilterSort), mode);
    CreateItems();
}

void UnitCatalog::SetBuildupData(const std::shared_ptr<CharaParam>& selectUnit, BuildupCallback onClick,
                                 UnitCallback onLongPress, Callback<void()> onClickBack,
                                 Callback<void(SelectMode)> onClickFilterSort, SelectMode buildupSelectMode) {
    _onSelectBuildup = std::move(onClick);
    _onClickBuildupFilterSort = std::move(onClickFilterSort);
    _selectUnit = {};
    _selectParty = nullptr;
    _isSingle = true;
    // Needed before Init(), which picks the icon mode and the units by it.
    _selectMode = buildupSelectMode;
    if (_tabAreaObj) {
        _tabAreaObj->SetActive(true);
    }
    // The empty filter callback matters: OnClickSort() tries that one first and gets to the
    // build-up callback only when it is empty.
    Init(nullptr, std::move(onLongPress), std::move(onClickBack), {}, CatalogMode::BuildupSelect);
    // After Init(), which resets the id to 0. CreateItems(), reached through ChangeSelectMode(),
    // scrolls to this unit.
    _selectId = selectUnit ? selectUnit->id : 0;
    ChangeSelectMode();
}

// Fills the party from the given units according to its real type; a party of another type, or
// none, is left alone. The number goes in less one, so party 1 is index 0.
void UnitCatalog::SetSelectParty(const Units& unitList, const Party& selectParty) {
    if (!selectParty) {
        return;
    }
    if (const auto party = std::dynamic_pointer_cast<PartyData>(selectParty)) {
        PartyPlaces::AddPartyUnit(*party, party->partyNo - 1, unitList);
    } else if (const auto areaFight = std::dynamic_pointer_cast<AreaFightPartyData>(selectParty)) {
        PartyPlaces::AddAreaFightPartyUnit(*areaFight, areaFight->partyNo - 1, unitList, _selectUnit);
    }
}

void UnitCatalog::Init(const Units* unitList, UnitCallback onLongPress, Callback<void()> onClickBack,
                       Callback<void()> onClickFilterSort, CatalogMode mode) {
    _mode = mode;
    _onLongPress = std::move(onLongPress);
    _onBackCallback = std::move(onClickBack);
    _onClickFilterSort = std::move(onClickFilterSort);
    _selectId = 0;
    // The list has just been built, so the next Open() has nothing to refresh.
    _init = true;
    if (_mode == CatalogMode::BuildupSelect) {
        _iconMode = _selectMode == SelectMode::OrderCatalog ? IconMode::OrderBuildupSelect : IconMode::BuildupSelect;
        Marquee::Set(Localize("HO_TEA_STR_MQ_01"));
    } else if (_mode == CatalogMode::PartyEdit) {
        // An area-fight party has separate icon modes for the supporter and the leader place;
        // every other party shares one.
        _iconMode = !IsAreaFightParty()         ? IconMode::PartyEdit
                    : _selectUnit.IsSupporter() ? IconMode::SupportPartyEdit
                                                : IconMode::LeaderPartyEdit;
    }
    if (PageNavigator::IsExist()) {
        PageNavigator::Instance().SetWindowText(titleTextTag());
    }
    EnableSelectArea();
    // Comes after _mode, _selectMode and the selection are set, as they decide which units are
    // listed.
    _unitList = GetUnitList(unitList);
    UnitListAssortment();
    ChangeSortTypeName();
    InitMixAlertList();
    // Clears the flag from the footer, so that the next opening refreshes the icons. The callback
    // refers to this page; BackKeyClose() replaces it with an empty one.
    PageFooter::SetClickSimultaneousFlash(Bind([this] { _init = false; }));
}

void UnitCatalog::EnableSelectArea() {
    // These areas belong to changing a whole party. With _isSingle set, as both set-up methods do,
    // they are all hidden.
    const bool allChange = _mode == CatalogMode::PartyEdit && !_isSingle;
    for (const Ref<SceneObject>& area : {_allChangeAreaObj, _teamViewAreaObj}) {
        if (area) {
            area->SetActive(allChange);
        }
    }
    if (_unitSelectAreaObj) {
        _unitSelectAreaObj->SetActive(allChange && !_selectUnit.IsSupporter());
    }
}

// The units offered.

std::vector<UnitCatalog::Unit> UnitCatalog::GetUnitList(const Units* unitList) {
    if (_mode == CatalogMode::PartyEdit) {
        if (_possessionText) {
            _possessionText->SetText(PlayerHub().GetUnitPossessionNum(false));
        }
        std::vector<Unit> list = unitList ? GetEditUnitList(*unitList) : std::vector<Unit>{};
        if (_selectParty) {
            // Brings the units already in the party to the front and keeps the sort order within
            // both groups: A B C D with B and D in the party becomes B D A C. Entries must not be
            // null here.
            std::ranges::stable_partition(list, [this](const Unit& unit) { return _selectParty->IsEditUnit(*unit); });
        }
        return list;
    }
    if (_possessionText) {
        _possessionText->SetText(PlayerHub().GetUnitPossessionNum(true));
    }
    const bool order = _selectMode == SelectMode::OrderCatalog;
    const ListFilters& filters = FiltersHub().filters;
    const SaveData& save = SaveData::Get();
    const Units sorted = order ? FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
                                     Player().CharaParamList(), UnitSortType(save.GetSort(SortedList::OrderBuildup)),
                                     filters.unitOrderBuildupFilter, save.GetSortOrder(SortedList::OrderBuildup))
                               : FilterSortUtil::GetSortFilterUnitList(
                                     Player().CharaParamList(), UnitSortType(save.GetSort(SortedList::Buildup)),
                                     filters.unitBuildupFilter, save.GetSortOrder(SortedList::Buildup));
    std::vector<Unit> list;
    for (const auto& unit : sorted) {
        const MasterUnitInfo& master = *unit->masterInfo;
        // The order tab takes every order unit; the other takes units that can be built up and are
        // not order units, so no unit is in both.
        if (order ? master.IsOrder() : master.IsBuildup() && !master.IsOrder()) {
            list.push_back(unit);
        }
    }
    return list;
}

std::vector<UnitCatalog::Unit> UnitCatalog::GetEditUnitList(const Units& unitList) const {
    const ListFilters& filters = FiltersHub().filters;
    const SaveData& save = SaveData::Get();
    const auto keyOf = [&save](SortedList list) { return UnitSortType(save.GetSort(list)); };
    if (!IsAreaFightParty()) {
        const Units sorted = FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
            unitList, keyOf(SortedList::UnitPartyEdit), filters.unitPartyEditFilter,
            save.GetSortOrder(SortedList::UnitPartyEdit));
        return {sorted.begin(), sorted.end()};
    }
    // An area-fight slot lists units by their area-fight values: leaders for a legion, the others to support it.
    FilterSortUtil::Leaders leaders;
    FilterSortUtil::Supporters supporters;
    for (const auto& unit : unitList) {
        // For a supporter place IsSupporter() is true, so a leader (true == true) is skipped; for
        // a leader place it is false, so a non-leader (false == false) is skipped.
        if (!unit || AreaFightCharaParam::IsAreaFightLeader(*unit) == _selectUnit.IsSupporter()) {
            continue;
        }
        const auto param = AreaFightCharaParam::CreateAreaFightCharaParam(*unit);
        // The sort functions take typed lists, hence the casts. The page then lists these
        // area-fight params and not the unit objects it was given.
        if (auto leader = std::dynamic_pointer_cast<AreaFightLeaderParam>(param)) {
            leaders.push_back(std::move(leader));
        } else if (auto supporter = std::dynamic_pointer_cast<AreaFightSupportParam>(param)) {
            supporters.push_back(std::move(supporter));
        }
    }
    if (_selectUnit.IsSupporter()) {
        const auto sorted = FilterSortUtil::GetSortFilterAreaFightSupportList(
            supporters, keyOf(SortedList::AreaFightSupportPartyEdit), filters.areafightSupportPartyEditFilter,
            save.GetSortOrder(SortedList::AreaFightSupportPartyEdit));
        return {sorted.begin(), sorted.end()};
    }
    const auto sorted = FilterSortUtil::GetSortFilterAreaFightLeaderList(
        leaders, keyOf(SortedList::AreaFightLeaderPartyEdit), filters.areafightLeaderPartyEditFilter,
        save.GetSortOrder(SortedList::AreaFightLeaderPartyEdit));
    return {sorted.begin(), sorted.end()};
}

void UnitCatalog::UnitListAssortment() {
    // The area-fight list is already split into leaders and supporters, and the party rule below
    // would take the order units out of it.
    if (IsAreaFightParty()) {
        return;
    }
    // Reads masterInfo unchecked, so _unitList must hold no null. The null entry for removal is
    // therefore added later, in itemData(). A mode not named here empties the list.
    std::erase_if(_unitList, [this](const Unit& unit) {
        switch (_mode) {
        case CatalogMode::PartyEdit: return unit->masterInfo->IsOrder();
        case CatalogMode::BuildupSelect: return !unit->masterInfo->IsBuildup();
        default: return true;
        }
    });
}

// The choice of key mirrors GetUnitList() and GetEditUnitList(). A change to one must be made in
// the other, or the button shows the sort of a different list.
void UnitCatalog::ChangeSortTypeName() {
    std::optional<SortedList> list;
    if (_mode == CatalogMode::BuildupSelect) {
        list = _selectMode == SelectMode::OrderCatalog ? SortedList::OrderBuildup : SortedList::Buildup;
    } else if (_mode == CatalogMode::PartyEdit) {
        list = !IsAreaFightParty()         ? SortedList::UnitPartyEdit
               : _selectUnit.IsSupporter() ? SortedList::AreaFightSupportPartyEdit
                                           : SortedList::AreaFightLeaderPartyEdit;
    }
    if (list && _sortButtonText) {
        _sortButtonText->SetText(FilterSortUtil::GetSortTypeName(UnitSortType(SaveData::Get().GetSort(*list))));
    }
}

void UnitCatalog::ChangeSelectMode() {
    const Ref<Toggle>& tab = _selectMode == SelectMode::OrderCatalog ? _orderUnitToggle : _battleUnitToggle;
    if (tab) {
        tab->SetIsOnQuietly(true);
    }
    ChangeSortTypeName();
    _unitList = GetUnitList(nullptr);
    _iconMode = _selectMode == SelectMode::OrderCatalog ? IconMode::OrderBuildupSelect : IconMode::BuildupSelect;
    // Last, since it reads both _unitList and _iconMode. _selectId is kept over a change of tab,
    // so the chosen unit is looked for in the new list too.
    CreateItems();
}

// Gives one null entry, which stands for taking the unit out, or nothing. It is offered only for a
// single change in a party whose chosen place holds a unit.
std::vector<UnitCatalog::Unit> UnitCatalog::GetEmptyUnitList() const {
    if (_mode != CatalogMode::PartyEdit || !_isSingle || _selectUnit._unitId <= 0 || !_selectParty) {
        return {};
    }
    const PartyPosType position = _selectUnit.position();
    int frontUnits = 0;
    for (const PartyPosType front : {PartyPosType::Leader, PartyPosType::Left, PartyPosType::Right}) {
        frontUnits += _selectParty->GetUnitBase(front) ? 1 : 0;
    }
    // A supporter or a unit outside the front can be taken out. In the front the leader cannot,
    // and another only if a front unit remains: with Leader and Left filled the count is 2 and
    // Left may go; with Left alone it is 1 and it may not.
    const bool removable =
        _selectUnit.IsSupporter() || !IsFront(position) || (frontUnits > 1 && position != PartyPosType::Leader);
    // The braces make a list of one null pointer, not an empty list.
    return removable ? std::vector<Unit>{nullptr} : std::vector<Unit>{};
}

std::vector<UnitCatalog::Unit> UnitCatalog::itemData() const {
    std::vector<Unit> data = GetEmptyUnitList();
    data.insert(data.end(), _unitList.begin(), _unitList.end());
    return data;
}

void UnitCatalog::CreateItems() {
    if (!_unitInfiniteScroll) {
        return;
    }
    const std::vector<Unit> data = itemData();
    // Nulls in the data are the removal entry, for which OnClickRemove() is bound beside the two
    // handlers for units.
    _unitInfiniteScroll->SetDataPartySelectUnit(
        data, Bind(&UnitCatalog::SelectUnit), Bind(&UnitCatalog::OnLongUnit), Bind(&UnitCatalog::OnClickRemove),
        Bind(&UnitCatalog::OnUpdateUnit), [](std::vector<Ref<HomeUnitIcon>>) {}, _iconMode);
    _unitInfiniteScroll->GroupItemUpdateData();
    // The null test skips the removal entry. The index counts that entry too, as the scroll does
    // with the same data.
    const auto found = std::ranges::find_if(data, [this](const Unit& unit) { return unit && unit->id == _selectId; });
    const int index = found == data.end() ? -1 : int(found - data.begin());
    // At least 1, to keep the division below from dividing by zero.
    const int perRow = _unitInfiniteGroup ? std::max(_unitInfiniteGroup->itemNum(), 1) : 1;
    // The scroll moves by rows. With 5 units in a row, index 7 leads to row 1, and -1 for a unit
    // not found leads to row 0, because integer division cuts towards zero.
    _unitInfiniteScroll->SimpleMoveItemInRect(index / perRow);
    // The removal entry counts, so a list with nothing else in it is not called empty.
    UpdateEmpty(data.empty());
}

void UnitCatalog::UpdateEmpty(bool isEnable) {
    if (!_emptyText) {
        return;
    }
    _emptyText->object().SetActive(isEnable);
    // In party editing a supporter place gets the text of the order list; in build-up the tab
    // decides.
    const bool orderList =
        _mode == CatalogMode::PartyEdit ? _selectUnit.IsSupporter() : _selectMode == SelectMode::OrderCatalog;
    _emptyText->SetText(Localize(orderList ? "HO_SOT_79" : "HO_SOT_78"));
}

void UnitCatalog::OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param) {
    if (!icon) {
        return;
    }
    icon->UpdateFavorite();
    if (IsDispMixAlert()) {
        icon->UpdateMixAlert(GetMixAlertStatus(param.get()));
    }
    // The rest concerns parties only, so the build-up icons are done here.
    if (_iconMode != IconMode::PartyEdit && _iconMode != IconMode::LeaderPartyEdit &&
        _iconMode != IconMode::SupportPartyEdit) {
        return;
    }
    if (_iconMode == IconMode::LeaderPartyEdit) {
        icon->UpdateWeaponIcon();
    }
    // The removal entry has no unit to dim but still gets its party number updated below. In a
    // single change the party judges the unit against the chosen place, and without a party
    // nothing is dimmed.
    if (param) {
        icon->SetBlind(_isSingle ? _selectParty && _selectParty->IsBlindUnit(_selectUnit, *param) : IsBlind(*param));
    }
    UpdatePartyNumber(icon);
}

// Pages.

std::string UnitCatalog::titleTextTag() const {
    switch (_mode) {
    case CatalogMode::PartyEdit: return "HO_TEA_HEN_01";
    case CatalogMode::BuildupSelect: return "HO_TEA_STR_01";
    default: return {};
    }
}

bool UnitCatalog::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Home_UnitCatalog;
}

bool PartyUnitCatalog::isOnTransitMode(TransitMode transitMode) const {
    // The quest hub has its own picker on Home_UnitCatalog, in the same scene.
    return transitMode == transit::Party_UnitList || transitMode == transit::Party_PartyUnitCatalog ||
           transitMode == transit::Party_PartySetAttachmentSelect;
}

void UnitCatalog::Open() {
    Super::Open();
    // Here a false _init asks for a refresh: it means the player left and came back without a new
    // set-up, and the icons may be out of date. After a set-up it is true and the fresh list is
    // left as it is.
    if (!_init && _unitInfiniteScroll) {
        _unitInfiniteScroll->GroupItemUpdateData();
    }
    _init = true;
}

void UnitCatalog::BackKeyClose() {
    if (!_onBackCallback) {
        return;
    }
    // Emptied before leaving, so that the footer no longer calls into this page. Without a back
    // callback the page stays and so does the footer's.
    PageFooter::SetClickSimultaneousFlash({});
    _init = false;
    _onBackCallback();
}

bool UnitCatalog::IsDispMixAlert() const {
    return _mode == CatalogMode::PartyEdit || _mode == CatalogMode::BuildupSelect;
}

void UnitCatalog::OnReupdateInternal() {
    // OnReupdate() has already taken the marks when it gets here; taking them here as well lets
    // this method be called on its own.
    InitMixAlertList();
    if (_unitInfiniteScroll) {
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

// Taps.

void UnitCatalog::SelectUnit(Ref<HomeUnitIcon> unitIcon, Unit unit) {
    // Cleared before the callback runs, since that may lead to another page or to a new set-up,
    // which sets it again.
    _init = false;
    if (_isSingle) {
        SingleChangeSelectUnit(unitIcon, unit);
    } else {
        AllChangeSelectUnit(unitIcon, unit);
    }
}

void UnitCatalog::SingleChangeSelectUnit(const Ref<HomeUnitIcon>&, const Unit& unit) {
    if (_mode == CatalogMode::BuildupSelect) {
        // The build-up callback wants a CharaParam; the cast gives null for a unit of any other
        // type. The tab goes along, so the caller knows which list the unit came from.
        return _onSelectBuildup(std::dynamic_pointer_cast<CharaParam>(unit), _selectMode);
    }
    if (_onClick) {
        _onClick(_selectParty, unit);
    }
}

void UnitCatalog::OnClickRemove(Unit) {
    // A null unit tells the caller to empty the place. The argument is the null entry itself and
    // carries nothing.
    _onClick(_selectParty, nullptr);
}

void UnitCatalog::OnLongUnit(Unit unit) {
    Sound().PlaySeOk();
    if (unit && UnitPages::IsExist()) {
        // The favourite and the weapon-material mark may change there. A unit for an area-fight deck is shown with
        // the values it fights with there.
        const bool areaFight = _mode != CatalogMode::BuildupSelect && IsAreaFightParty();
        UnitPages::Instance().OpenUnitDetail(*unit, UnitDetailMode::PlayerUnit, Bind(&UnitCatalog::OnReupdate),
                                             areaFight);
    }
}

void UnitCatalog::OnClickSort() {
    if (_onClickFilterSort) {
        // Kept for SetChangeSingleData(), which takes this party up again on the way back.
        // Build-up has no party, so its branch saves only the flag.
        _beforeParty = _selectParty;
        _init = false;
        _onClickFilterSort();
    } else if (_onClickBuildupFilterSort) {
        _init = false;
        _onClickBuildupFilterSort(_selectMode);
    }
}

void UnitCatalog::OnChangeTab(SelectMode mode) {
    Sound().PlaySeTurnPage();
    // Set first, because ChangeSelectMode() derives the tab, the sort name, the units and the icon
    // mode from it.
    _selectMode = mode;
    ChangeSelectMode();
}

void UnitCatalog::OnClickUnitTab() {
    OnChangeTab(SelectMode::UnitCatalog);
}

void UnitCatalog::OnClickOrderTab() {
    OnChangeTab(SelectMode::OrderCatalog);
}

} // namespace drevan

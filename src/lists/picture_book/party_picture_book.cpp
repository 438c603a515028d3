/*
 * Shows the units and order units of the master data in two tabs of one recycled list, each with a
 * count of seen entries. SetData stores the callbacks and runs Init, which has LoadChara rebuild
 * both lists before ChangeMode draws one of them. The tab buttons come back to ChangeMode, so
 * count, toggle, cells and sort label follow _mode together. Entries are filtered and sorted in
 * LoadChara alone, so a changed filter shows after the next SetData. A click and a long press
 * share one path, which opens an entry only if it has been seen.
 */
#include "lists/picture_book/party_picture_book.h"

#include "api/api_run_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "ui/pages/modes/party.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {

SCHEMA(PartyPictureBook,
       FIELDS(_unitInfiniteScroll, _unitTabToggle, _orderTabToggle, _possessionText, _sortButtonText, _emptyText),
       HANDLERS(OnUnitTab, OnOrderTab, OnClickSort));

namespace {

using IconMode = HomeUnitIcon::IconMode;

// Does nothing while there is no run manager.
void SetIndicator(bool active) {
    if (ApiRunManager::IsExist()) {
        ApiRunManager::Instance().SetIndicatorAvtive(active);
    }
}

} // namespace

void PartyPictureBook::SetData(PictureMode mode, Callback<void(Entry)> onClickCallback,
                               Callback<void()> onClickUnitFilterSort, Callback<void()> onClickOrderFilterSort,
                               Callback<void(PictureMode)> onSetMode, Callback<void()> onBackCallback) {
    _mode = mode;
    _onClickCallback = std::move(onClickCallback);
    _onClickUnitFilterSort = std::move(onClickUnitFilterSort);
    _onClickOrderFilterSort = std::move(onClickOrderFilterSort);
    _onSetModeCallback = std::move(onSetMode);
    _onBackCallback = std::move(onBackCallback);
    Marquee::Set(Localize("HO_TEA_PIC_MQ_01"));
    // Comes last, because Init reads _mode and already calls the mode callback.
    Init();
}

bool PartyPictureBook::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Party_PartyPictureBook;
}

void PartyPictureBook::BackKeyClose() {
    // A copy is called, so that SetData may replace the member while the callback runs.
    if (const auto back = _onBackCallback) {
        back();
    }
}

void PartyPictureBook::Init() {
    SetIndicator(true);
    if (_unitInfiniteScroll) {
        _unitInfiniteScroll->object().SetActive(true);
    }
    // Has to be read before LoadChara, which clears and refills _unitList.
    const bool hadUnits = !_unitList.empty();
    LoadChara();
    if (hadUnits && _mode != PictureMode::None) {
        // This path returns early, so it has to switch the indicator off itself.
        SetIndicator(false);
        ChangeMode(_mode);
        return;
    }
    // The first opening, or one after a filter that hid every unit, starts on the unit tab.
    ChangeMode(PictureMode::Unit);
    if (_unitTabToggle) {
        _unitTabToggle->SetIsOn(true);
    }
    SetIndicator(false);
    ChangeMode(_mode);
}

void PartyPictureBook::LoadChara() {
    _openUnitNum = _openOrderNum = 0;
    _unitList.clear();
    _orderList.clear();
    const std::vector<int>& seen = Player().PictureBooks.unit;
    int row = 0;
    for (const auto& master : MasterData().masterUnitInfos) {
        // Counted before the skip below, so rows without an entry use up a number too: if rows 1
        // and 2 are skipped, the entry of row 3 gets 3.
        ++row;
        if (!master || master->picutureBookId < 1) {
            continue;
        }
        const auto entry =
            CharaParam::CreateWithDispBonus(PlayerUnitInfo::CreatePreviewMaxBuidupUnit(master->id, MasterData()));
        // Decides both whether the entry counts as seen and whether a tap opens it.
        entry->isView = std::ranges::count(seen, master->id) > 0;
        // The order an entry sorts in is its row's place in the whole unit table, order units' rows counted too; the
        // number its cell shows is its own picture-book number, which the table gives each tab without a gap.
        entry->no = row;
        const bool order = master->IsOrder();
        (order ? _orderList : _unitList).push_back(entry);
        if (entry->isView) {
            ++(order ? _openOrderNum : _openUnitNum);
        }
    }
    // The totals are taken before the filters below, so a filter does not change the count: 2 seen
    // of 5 units reads 2/5 even when one cell is left.
    _openUnitMaxNum = int(_unitList.size());
    _openOrderMaxNum = int(_orderList.size());

    const SaveData& save = SaveData::Get();
    const ListFilters& filters = FiltersHub().filters;
    _unitList = FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
        _unitList, UnitSortType(save.GetSort(SortedList::UnitPictureBook)), filters.unitPictureBookFilter,
        save.GetSortOrder(SortedList::UnitPictureBook));
    _orderList = FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
        _orderList, UnitSortType(save.GetSort(SortedList::OrderPictureBook)), filters.orderPictureBookFilter,
        save.GetSortOrder(SortedList::OrderPictureBook));
}

void PartyPictureBook::ChangeMode(PictureMode mode) {
    _mode = mode;
    // The callback hears of each mode, None included, while the page itself is redrawn for the two
    // tabs only.
    if (const auto told = _onSetModeCallback) {
        told(mode);
    }
    if (mode != PictureMode::Unit && mode != PictureMode::Order) {
        return;
    }
    const bool order = mode == PictureMode::Order;
    if (_possessionText) {
        _possessionText->SetText(order ? Format("{0}/{1}", _openOrderNum, _openOrderMaxNum)
                                       : Format("{0}/{1}", _openUnitNum, _openUnitMaxNum));
    }
    if (const Ref<Toggle>& tab = order ? _orderTabToggle : _unitTabToggle) {
        // Set quietly, because this method is itself reached from the tab handlers.
        tab->SetIsOnQuietly(true);
    }
    // Picks its list by _mode, so the mode has to be stored by now.
    CreateUnitItems();
    if (_sortButtonText) {
        const SortedList list = order ? SortedList::OrderPictureBook : SortedList::UnitPictureBook;
        _sortButtonText->SetText(FilterSortUtil::GetSortTypeName(UnitSortType(SaveData::Get().GetSort(list))));
    }
}

void PartyPictureBook::CreateUnitItems() {
    const bool order = _mode == PictureMode::Order;
    const auto& entries = order ? _orderList : _unitList;
    // Runs before the check of the scroll, so the empty notice is right even without a list.
    UpdateEmpty(entries.empty());
    if (!_unitInfiniteScroll) {
        return;
    }
    if (entries.empty()) {
        // With no entries the old rows are dropped and the list is hidden; the next tab that has
        // entries shows it again.
        _unitInfiniteScroll->dataReset();
        _unitInfiniteScroll->object().SetActive(false);
        return;
    }
    _unitInfiniteScroll->object().SetActive(true);
    // A vector of CharaParam pointers does not convert to one of base pointers, so the elements
    // are copied over one by one. Both vectors share the same entries.
    const std::vector<Entry> shown(entries.begin(), entries.end());
    _unitInfiniteScroll->SetDataCatalog(shown, Bind(&PartyPictureBook::OnSelectUnit),
                                        Bind(&PartyPictureBook::OnLongPressUnit), {}, {}, nullptr,
                                        order ? IconMode::OrderPictureBook : IconMode::PictureBook);
    // The set-up call only wires the pool; this binds the rows to the new data.
    _unitInfiniteScroll->GroupItemUpdateData();
}

void PartyPictureBook::UpdateEmpty(bool isEnable) {
    if (_emptyText) {
        _emptyText->object().SetActive(isEnable);
        // Modes other than Unit take the second text. It is set even while the notice is hidden.
        _emptyText->SetText(Localize(_mode == PictureMode::Unit ? "HO_SOT_78" : "HO_SOT_79"));
    }
}

void PartyPictureBook::OnUnitTab() {
    Sound().PlaySeTurnPage();
    ChangeMode(PictureMode::Unit);
}

void PartyPictureBook::OnOrderTab() {
    Sound().PlaySeTurnPage();
    ChangeMode(PictureMode::Order);
}

void PartyPictureBook::OnClickSort() {
    // Each tab has its own filter window. In mode None the callback stays empty and the button
    // does nothing.
    const Callback<void()> open = _mode == PictureMode::Unit    ? _onClickUnitFilterSort
                                  : _mode == PictureMode::Order ? _onClickOrderFilterSort
                                                                : Callback<void()>{};
    if (open) {
        open();
    }
}

void PartyPictureBook::OnSelectUnit(Ref<HomeUnitIcon>, Entry unit) {
    OnLongPressUnit(std::move(unit));
}

void PartyPictureBook::OnLongPressUnit(Entry unit) {
    // Entries not yet seen stay in the list but ignore the tap.
    if (unit && unit->isView) {
        if (const auto open = _onClickCallback) {
            open(std::move(unit));
        }
    }
}

} // namespace drevan

/*
 * Fills one page with either a scroll of units or a grid of items, depending on the current tab. A
 * tab tap and SetData() both lead to ChangeMode(), which builds the content, sets the tab, the
 * sort button and the count, and records the frame and mode it built. Unit icons call back into
 * this class for taps, which go on to the caller, and for updates, which read the marks kept by
 * the base class. On the way back from a unit, Open() only refreshes, because OnLongUnit() cleared
 * _init before leaving. Item icons are made once and then reused.
 */
#include "lists/catalog/catalog_list.h"

#include "assets/icons/icon_atlas_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/clock.h"
#include "engine/render/prepared_textures.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/prepare_pictures.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/dialogs/dialog_manager.h"
#include "ui/lists/grid_scroll_manager.h"
#include "ui/pages/modes/party.h"
#include "units/attachments/attachment_dialog.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_data.h"
#include "units/items/item_icon.h"
#include "units/items/item_info.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(CatalogList,
       FIELDS(_unitInfiniteScroll, _itemScrollManager, _content, _itemIconTemplate, _unitToggle, _orderUnitToggle,
              _buildItemToggle, _itemToggle, _sortButton, _sortButtonText, _possessionAreaObj, _possessionText,
              _emptyText),
       HANDLERS(OnClickUnitTab, OnClickOrderTab, OnClickBuildItemTab, OnClickItemTab, OnClickSort));

namespace {

using IconMode = HomeUnitIcon::IconMode;

void SetShown(const Ref<SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

// For components, whose scene object is switched. A Ref<SceneObject> goes to the overload above,
// since a plain function wins over a template on an equal match. An unset reference is passed
// over, so a layout may lack the part.
template <class T>
void SetShown(const Ref<T>& component, bool show) {
    if (component) {
        component->object().SetActive(show);
    }
}

void TurnOn(const Ref<Toggle>& tab) {
    if (tab) {
        tab->SetIsOn(true);
    }
}

} // namespace

void CatalogList::SetData(CatalogMode mode, Callback<void(Unit)> onClick, Callback<void(CatalogMode)> onClickFilterSort,
                          Callback<void()> onBack) {
    // The party scene sets the data right after switching to the page, whose opening has just built this mode:
    // building it again would show the same, twice the work.
    const bool built = _built == std::pair(Clock::frame(), mode);
    _catalogMode = mode;
    // The callbacks are taken even when the content is kept. The icons are bound to SelectUnit()
    // and OnLongUnit(), which read _onClick at the moment of the tap, so new callbacks work
    // without a rebuild.
    _onClick = std::move(onClick);
    _clickFilterSort = std::move(onClickFilterSort);
    _onBackCallback = std::move(onBack);
    if (!built) {
        ChangeMode();
    }
}

bool CatalogList::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Party_CatalogList;
}

void CatalogList::Open() {
    // Taken before the base class opens. If the page before was already on this transit mode,
    // nothing is rebuilt and _init keeps its value.
    const bool again = _mpb && _mpb->transitMode() == transit::Party_CatalogList;
    Super::Open();
    if (again) {
        return;
    }
    // _init starts true and is set again below, so the usual opening builds the whole tab. It is
    // false only after a unit was opened through OnLongUnit(); then the scroll keeps its list, and
    // just the marks and icons are renewed.
    if (_init) {
        ChangeMode();
    } else {
        ScrollUpdate();
    }
    _init = true;
}

void CatalogList::PreparePictures() {
    // The namespace is needed: inside the class the bare name finds this method, which takes no
    // argument.
    drevan::PreparePictures(object());
    // What every unit icon shows, whatever the unit: its base, frame and type come from one shared atlas.
    for (const NamedSprite& shown : {IconArrayFolder::GetUnitBaseSprite(false), IconArrayFolder::GetFrameSprite({}),
                                     IconArrayFolder::GetTypeSprite({})}) {
        if (const std::shared_ptr<Sprite> sprite = shown.Load()) {
            PreparedTextures::Shared().Prepare(sprite->texture);
        }
    }
    IconAtlasManager::PrepareIcons(IconAtlasManager::CharaIcon);
}

void CatalogList::BackKeyClose() {
    // Called through a copy, so that a callback which leads to SetData() does not destroy itself
    // while it runs.
    if (const auto back = _onBackCallback) {
        back();
    }
}

void CatalogList::OnChangeTab(CatalogMode mode) {
    Sound().PlaySeTurnPage();
    _catalogMode = mode;
    ChangeMode();
}

void CatalogList::OnClickSort() {
    if (const auto open = _clickFilterSort) {
        open(_catalogMode);
    }
}

bool CatalogList::IsDispItem(const ItemData* itemData) {
    return itemData && itemData->num > 0 && itemData->IsDispItemPossess();
}

// Builds the tab named by _catalogMode and hides the scroll of the other kind. It always builds;
// only SetData() looks at _built to spare a second build.
void CatalogList::ChangeMode() {
    const SaveData& save = SaveData::Get();
    switch (_catalogMode) {
    case CatalogMode::UnitCatalog:
    case CatalogMode::OrderCatalog: {
        const bool order = _catalogMode == CatalogMode::OrderCatalog;
        InitUnitCatalog(order);
        TurnOn(order ? _orderUnitToggle : _unitToggle);
        SetShown(_sortButton, true);
        if (_sortButtonText) {
            const SortedList list = order ? SortedList::OrderCatalog : SortedList::UnitCatalog;
            // The sort key must be the one GetUnitList() reads for the same tab, or the button
            // would name a sort the list does not use.
            _sortButtonText->SetText(FilterSortUtil::GetSortTypeName(UnitSortType(save.GetSort(list))));
        }
        SetShown(_itemScrollManager, false);
        if (_possessionText) {
            _possessionText->SetText(PlayerHub().GetUnitPossessionNum(true));
        }
        break;
    }
    case CatalogMode::BuildupItemCatalog:
        InitItemCatalog(true);
        TurnOn(_buildItemToggle);
        SetShown(_sortButton, true);
        if (_sortButtonText) {
            // Items are filtered but have no sort key in the save data here, so the button carries
            // a fixed text.
            _sortButtonText->SetText(Localize("HO_SOT_02"));
        }
        SetShown(_unitInfiniteScroll, false);
        break;
    case CatalogMode::ItemCatalog:
        InitItemCatalog(false);
        TurnOn(_itemToggle);
        SetShown(_sortButton, false);
        SetShown(_unitInfiniteScroll, false);
        break;
    default: break;
    }
    // After a build of UnitCatalog in frame 120, SetData() for UnitCatalog in frame 120 keeps the
    // content, while a call in frame 121 or for another tab builds again.
    _built = {Clock::frame(), _catalogMode};
}

// Sorted and filtered by the saved settings, but not yet split by IsOrder(); InitUnitCatalog()
// does that. Any mode other than UnitCatalog gets the settings of the order tab.
std::vector<CatalogList::Unit> CatalogList::GetUnitList() const {
    const SaveData& save = SaveData::Get();
    const ListFilters& filters = FiltersHub().filters;
    const FilterSortUtil::Units sorted =
        _catalogMode == CatalogMode::UnitCatalog
            ? FilterSortUtil::GetSortFilterUnitList(
                  Player().CharaParamList(), UnitSortType(save.GetSort(SortedList::UnitCatalog)),
                  filters.unitCatalogFilter, save.GetSortOrder(SortedList::UnitCatalog))
            : FilterSortUtil::GetSortFilterNotUnitTypeUnitList(
                  Player().CharaParamList(), UnitSortType(save.GetSort(SortedList::OrderCatalog)),
                  filters.orderCatalogFilter, save.GetSortOrder(SortedList::OrderCatalog));
    return {sorted.begin(), sorted.end()};
}

void CatalogList::InitUnitCatalog(bool isOrder) {
    SetShown(_possessionAreaObj, true);
    Marquee::Set(Localize("HO_TEA_CLS_MQ_01"));
    std::vector<Unit> units = GetUnitList();
    SetShown(_itemScrollManager, false);
    // The null test comes first, as masterInfo is read right after it. With isOrder true, a unit
    // whose IsOrder() is false is dropped, and the other way round.
    std::erase_if(units, [isOrder](const Unit& unit) { return !unit || unit->masterInfo->IsOrder() != isOrder; });
    // The marks must be there before the scroll gets its data, since OnUpdateUnit() looks them up
    // for the icons.
    InitMixAlertList();
    UpdateEmpty(units.empty());
    SetShown(_unitInfiniteScroll, !units.empty());
    if (!units.empty() && _unitInfiniteScroll) {
        _unitInfiniteScroll->SetDataCatalog(
            units, Bind(&CatalogList::SelectUnit), Bind(&CatalogList::OnLongUnit), Bind(&CatalogList::OnUpdateUnit), {},
            nullptr, _catalogMode != CatalogMode::UnitCatalog ? IconMode::OrderCatalog : IconMode::Catalog);
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

std::vector<ItemData> CatalogList::CreateMasterList(bool isBuildUpItem) {
    std::vector<ItemData> source = Player().ItemList();
    if (isBuildUpItem) {
        source = FilterSortUtil::GetFilterItemList(source, FiltersHub().filters.materialItemFilter);
    }
    std::vector<ItemData> items;
    for (const ItemData& item : source) {
        if (!IsDispItem(&item)) {
            continue;
        }
        const auto row = item.GetItemInfo();
        // Where the item has a master row, its kind and id replace the item's own, and that kind
        // decides the tab below. The count is the player's in both cases.
        ItemData shown =
            row ? ItemData(row->kind, row->id, item.num, 0) : ItemData(item.category, item.id, item.num, 0);
        // An EquipMaterial gives true, so it is kept for isBuildUpItem true and left out for
        // false. Every other kind gives false and lands in the plain item tab.
        if ((shown.category == ItemKind::EquipMaterial) == isBuildUpItem) {
            items.push_back(std::move(shown));
        }
    }
    return items;
}

void CatalogList::InitItemCatalog(bool isBuildUpItem) {
    Marquee::Set(Localize("HO_TEA_ITEM_MQ_01"));
    SetShown(_possessionAreaObj, false);
    if (_possessionText) {
        _possessionText->SetText("");
    }
    const std::vector<ItemData> items = CreateMasterList(isBuildUpItem);
    UpdateEmpty(items.empty());
    if (items.empty()) {
        SetShown(_itemScrollManager, false);
        return;
    }
    SetShown(_itemScrollManager, true);
    // All icons are hidden first, and those needed are shown again below. With 5 icons and 3
    // items, icons 3 and 4 stay hidden; with 8 items, 3 more are made and kept for later lists.
    for (const Ref<ItemIcon>& icon : _items) {
        SetShown(icon, false);
    }
    for (size_t i = 0; i < items.size(); ++i) {
        if (i >= _items.size()) {
            // Without a template or a parent no icon can be made, so the list ends with the icons
            // there are.
            if (!_itemIconTemplate || !_content) {
                break;
            }
            const Ref<SceneObject> made = Instantiate(_itemIconTemplate, _content);
            made->SetName(_itemIconTemplate->name() + std::to_string(i));
            if (_itemScrollManager) {
                _itemScrollManager->AddChild(made);
            }
            const Ref<ItemIcon> icon = made->GetComponent<ItemIcon>();
            if (!icon) {
                continue;
            }
            _items.push_back(icon);
        }
        const Ref<ItemIcon>& icon = _items[i];
        icon->object().SetActive(true);
        icon->SetData(items[i], Bind(&CatalogList::SelectItem), {});
    }
    if (_itemScrollManager) {
        // Both item tabs share this grid, so a new list starts at the top and not where the last
        // one was left.
        _itemScrollManager->StopMovement();
        _itemScrollManager->ScrollTo(0, true);
    }
}

// isEnable tells whether the list is empty. The text follows _catalogMode, which must therefore be
// set before the call, and is written even while hidden.
void CatalogList::UpdateEmpty(bool isEnable) {
    if (!_emptyText) {
        return;
    }
    _emptyText->object().SetActive(isEnable);
    switch (_catalogMode) {
    case CatalogMode::UnitCatalog: _emptyText->SetText(Localize("HO_SOT_78")); break;
    case CatalogMode::OrderCatalog: _emptyText->SetText(Localize("HO_SOT_79")); break;
    case CatalogMode::BuildupItemCatalog:
        // With the filter on UnitAll the player has nothing to show; with any other filter it may
        // be the filter that left nothing, so the text differs.
        _emptyText->SetText(Localize(FiltersHub().filters.materialItemFilter == UnitFilterFlg::UnitAll ? "HO_TEA_CLS_06"
                                                                                                       : "HO_SOT_80"));
        break;
    case CatalogMode::ItemCatalog: _emptyText->SetText(Localize("HO_TEA_CLS_07")); break;
    }
}

// The light refresh used by Open(). The marks are taken before the icons are updated from them;
// the item tabs have no marks and are left as they are.
void CatalogList::ScrollUpdate() {
    if (_catalogMode == CatalogMode::UnitCatalog || _catalogMode == CatalogMode::OrderCatalog) {
        InitMixAlertList();
        OnReupdateInternal();
    }
}

void CatalogList::OnReupdateInternal() {
    // Read only to learn whether there is anything to show. The scroll is given no new list here.
    const std::vector<Unit> units = GetUnitList();
    SetShown(_unitInfiniteScroll, !units.empty());
    if (_unitInfiniteScroll) {
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

void CatalogList::SelectUnit(Ref<HomeUnitIcon>, Unit unit) {
    OnLongUnit(std::move(unit));
}

void CatalogList::OnLongUnit(Unit unit) {
    if (const auto open = _onClick) {
        // Cleared before the call, so that the next Open() refreshes the list instead of building
        // it anew. Without a callback nothing is left, and the flag stays.
        _init = false;
        open(std::move(unit));
    }
}

void CatalogList::OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param) {
    if (icon) {
        icon->UpdateMixAlert(GetMixAlertStatus(param.get()));
    }
}

void CatalogList::SelectItem(const ItemData& data) {
    DialogManager::OpenAttachmentDialog(data, true);
}

} // namespace drevan

#pragma once

#include "lists/catalog/catalog_list_base.h"
#include "lists/catalog/catalog_list_mode.h"
#include "ui/pages/transit_mode.h"
#include "units/icons/home_unit_icon.h"

#include <memory>
#include <vector>

namespace drevan {

class Button;
class GridScrollManager;
class ItemData;
class ItemIcon;
class Text;
class Toggle;
class UnitInfiniteScroll;

/// The unit list of the party area: the units, the order units, the equipment materials and the other items the
/// player owns, in four tabs. A unit opens its detail through the caller; an item opens the item detail.
class CatalogList : public CatalogListBase {
public:
    using CatalogMode = CatalogListMode;
    using Unit = std::shared_ptr<CharaParamBase>;

    void SetData(CatalogMode mode, Callback<void(Unit)> onClick, Callback<void(CatalogMode)> onClickFilterSort,
                 Callback<void()> onBack);

    std::string titleTextTag() const override { return "HO_TEA_CLS_05"; }
    bool isOnTransitMode(TransitMode transitMode) const override;
    void Open() override;
    /// Has the list's pictures made ready while the page before it is shown, so that it opens at once.
    void PreparePictures();
    void BackKeyClose() override;
    bool IsDispMixAlert() const override { return true; }
    void OnReupdateInternal() override;

    void OnChangeTab(CatalogMode mode);
    void OnClickUnitTab() { OnChangeTab(CatalogMode::UnitCatalog); }
    void OnClickOrderTab() { OnChangeTab(CatalogMode::OrderCatalog); }
    void OnClickBuildItemTab() { OnChangeTab(CatalogMode::BuildupItemCatalog); }
    void OnClickItemTab() { OnChangeTab(CatalogMode::ItemCatalog); }
    void OnClickSort();
    static bool IsDispItem(const ItemData* itemData);

    CatalogMode catalogMode() const { return _catalogMode; }
    /// The items of a tab, as shown.
    static std::vector<ItemData> CreateMasterList(bool isBuildUpItem);

private:
    COMPONENT(CatalogList, CatalogListBase);

    void ChangeMode();
    std::vector<Unit> GetUnitList() const;
    void InitUnitCatalog(bool isOrder);
    void InitItemCatalog(bool isBuildUpItem);
    void UpdateEmpty(bool isEnable);
    void ScrollUpdate();
    void SelectUnit(Ref<HomeUnitIcon> unitIcon, Unit unit);
    void OnLongUnit(Unit unit);
    void OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param);
    void SelectItem(const ItemData& data);

    Ref<UnitInfiniteScroll> _unitInfiniteScroll;
    Ref<GridScrollManager> _itemScrollManager;
    Ref<SceneObject> _content;
    Ref<SceneObject> _itemIconTemplate;
    std::vector<Ref<ItemIcon>> _items;
    Ref<Toggle> _unitToggle;
    Ref<Toggle> _orderUnitToggle;
    Ref<Toggle> _buildItemToggle;
    Ref<Toggle> _itemToggle;
    Ref<Button> _sortButton;
    Ref<Text> _sortButtonText;
    Ref<SceneObject> _possessionAreaObj;
    Ref<Text> _possessionText;
    Ref<Text> _emptyText;

    CatalogMode _catalogMode = CatalogMode::UnitCatalog;
    /// The frame in which the content was last built, and its mode.
    std::optional<std::pair<int, CatalogMode>> _built;
    bool _init = true;
    Callback<void(Unit)> _onClick;
    Callback<void(CatalogMode)> _clickFilterSort;
};

} // namespace drevan

/*
 * Keeps the lists, counts, mode and callbacks behind the picture-book page. SetData is the way in
 * and reloads everything; afterwards the tab handlers only switch which of the two lists is shown.
 * Lists and counts are refilled together, so they belong to the same load.
 */
#pragma once

#include "lists/catalog/catalog_list_mode.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/transit_mode.h"
#include "units/icons/home_unit_icon.h"

#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
class Text;
class Toggle;
class UnitInfiniteScroll;

/// The picture book: every unit of the master data that has an entry, at its strongest, in a unit and an order
/// tab, with how many of each the player has seen. Seen entries open their detail.
class PartyPictureBook : public HomeUIBase {
public:
    using PictureMode = PictureBookMode;
    using Entry = std::shared_ptr<CharaParamBase>;

    void SetData(PictureMode mode, Callback<void(Entry)> onClickCallback, Callback<void()> onClickUnitFilterSort,
                 Callback<void()> onClickOrderFilterSort, Callback<void(PictureMode)> onSetMode,
                 Callback<void()> onBackCallback);

    std::string titleTextTag() const override { return "HO_TEA_PIC_01"; }
    bool isOnTransitMode(TransitMode transitMode) const override;
    void BackKeyClose() override;

    void OnUnitTab();
    void OnOrderTab();
    void OnClickSort();

    // None before the first SetData; a SetData with None ends on the unit tab.
    PictureMode mode() const { return _mode; }
    // Filtered and sorted, so it can be shorter than the total shown on the page.
    const std::vector<std::shared_ptr<CharaParam>>& unitList() const { return _unitList; }
    const std::vector<std::shared_ptr<CharaParam>>& orderList() const { return _orderList; }

private:
    COMPONENT(PartyPictureBook, HomeUIBase);

    void Init();
    void LoadChara();
    void ChangeMode(PictureMode mode);
    void CreateUnitItems();
    void UpdateEmpty(bool isEnable);
    void OnSelectUnit(Ref<HomeUnitIcon> unitIcon, Entry unit);
    void OnLongPressUnit(Entry unit);

    std::vector<std::shared_ptr<CharaParam>> _unitList;
    std::vector<std::shared_ptr<CharaParam>> _orderList;
    // Seen entries and all entries of each tab, counted before the filter.
    int _openUnitNum = 0;
    int _openUnitMaxNum = 0;
    int _openOrderNum = 0;
    int _openOrderMaxNum = 0;
    PictureMode _mode = PictureMode::None;

    // Each of these may be null, and is checked before use.
    Ref<UnitInfiniteScroll> _unitInfiniteScroll;
    Ref<Toggle> _unitTabToggle;
    Ref<Toggle> _orderTabToggle;
    Ref<Text> _possessionText;
    Ref<Text> _sortButtonText;
    Ref<Text> _emptyText;

    // Receives seen entries only.
    Callback<void(Entry)> _onClickCallback;
    Callback<void(PictureMode)> _onSetModeCallback;
    Callback<void()> _onClickUnitFilterSort;
    Callback<void()> _onClickOrderFilterSort;
};

} // namespace drevan

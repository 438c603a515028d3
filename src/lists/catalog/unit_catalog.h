#pragma once

#include "lists/catalog/catalog_list_base.h"
#include "ui/pages/transit_mode.h"
#include "units/icons/home_unit_icon.h"
#include "units/party/party_data_base.h"

#include <memory>
#include <vector>

namespace drevan {

class AlphaTween;
class Button;
class CharaParam;
class Image;
class TemplateCreate;
class Text;
class Toggle;
class UnitInfiniteScroll;
class UnitInfiniteScrollItemGroup;

/// The unit picker: the list from which the player chooses a unit for a party slot, or the base unit of a level-up.
/// It works on a copy of the party; the caller gets the chosen unit and saves the party itself.
class UnitCatalog : public CatalogListBase {
public:
    NESTED_ENUM(CatalogMode, PartyEdit = 1, BuildupSelect, GashaResult, Max);
    NESTED_ENUM(SelectMode, UnitCatalog, OrderCatalog);

    using Unit = std::shared_ptr<CharaParamBase>;
    using Units = std::vector<std::shared_ptr<CharaParam>>;
    using Party = std::shared_ptr<PartyDataBase>;
    using UnitCallback = Callback<void(Unit)>;
    using SelectCallback = Callback<void(Party, Unit)>;
    using BuildupCallback = Callback<void(std::shared_ptr<CharaParam>, SelectMode)>;

    static constexpr const char* FrontTabImageName = "base_03";
    static constexpr const char* BackTabImageName = "base_02";

    /// One unit for one slot. Coming back from the filter dialog, the party as it was edited is kept.
    void SetChangeSingleData(const Units& unitList, SelectCallback onClick, UnitCallback onLongPress,
                             Callback<void()> onClickBack, Callback<void()> onClickFilterSort,
                             const drevan::SelectPartyUnit& selectUnitId, const Party& selectParty, CatalogMode mode);
    /// Edits the six slots of a party, or the two supporters of one of its leaders, and hands the party back on OK.
    void SetAllChangeParty(const Units& unitList, UnitCallback onLongPress, Callback<void(Party)> onSelectParty,
                           Callback<void()> onClickBack, Callback<void()> onClickFilterSort,
                           const drevan::SelectPartyUnit& selectUnitId, const Party& selectParty);
    /// The base unit of a level-up, scrolled to `selectUnit`.
    void SetBuildupData(const std::shared_ptr<CharaParam>& selectUnit, BuildupCallback onClick,
                        UnitCallback onLongPress, Callback<void()> onClickBack,
                        Callback<void(SelectMode)> onClickFilterSort, SelectMode buildupSelectMode);
    /// Builds the rows again after the party data were reset.
    void Reset() { CreateItems(); }
    void SetSelectParty(const Units& unitList, const Party& selectParty);

    std::string titleTextTag() const override;
    bool isOnTransitMode(TransitMode transitMode) const override;
    void Open() override;
    void BackKeyClose() override;
    bool IsDispMixAlert() const override;
    void OnReupdateInternal() override;

    void SelectUnit(Ref<HomeUnitIcon> unitIcon, Unit unit);
    void SingleChangeSelectUnit(const Ref<HomeUnitIcon>& unitIcon, const Unit& unit);
    void OnClickRemove(Unit);
    void OnLongUnit(Unit unit);
    void OnClickSort();
    void OnChangeTab(SelectMode mode);
    void OnClickUnitTab();
    void OnClickOrderTab();
    // The whole-party change.
    void OnSelectParty();
    void OnResetParty();
    void SelectPartyFrame(int index);
    void SelectPartyUnit(Ref<HomeUnitIcon> unitIcon, Unit unit);
    void UpdateParty() { UpdateEnableOkButton(); }
    void UpdatePartyNumber(const Ref<HomeUnitIcon>& icon);
    void AllChangeSelectUnit(const Ref<HomeUnitIcon>& unitIcon, const Unit& unit);
    /// Whether a unit of the list is blinded in the whole-party change.
    bool IsBlind(const CharaParamBase& param) const;
    int selectFrameId() const { return _selectFrameId; }

    static int AddUnitTypeFilter(int filterType) { return filterType | 0x4000; }

    // What the picker shows, for its owner and tests.
    const std::vector<Unit>& unitList() const { return _unitList; }
    /// The removal tile, when one is offered, then the units.
    std::vector<Unit> itemData() const;
    const Party& selectParty() const { return _selectParty; }
    HomeUnitIcon::IconMode iconMode() const { return _iconMode; }
    Ref<UnitInfiniteScroll> scroll() const { return _unitInfiniteScroll; }

private:
    COMPONENT(UnitCatalog, CatalogListBase);

    void Init(const Units* unitList, UnitCallback onLongPress, Callback<void()> onClickBack,
              Callback<void()> onClickFilterSort, CatalogMode mode);
    void EnableSelectArea();
    std::vector<Unit> GetUnitList(const Units* unitList);
    std::vector<Unit> GetEditUnitList(const Units& unitList) const;
    void UnitListAssortment();
    void ChangeSortTypeName();
    void ChangeSelectMode();
    void CreateItems();
    std::vector<Unit> GetEmptyUnitList() const;
    void UpdateEmpty(bool isEnable);
    void OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param);
    void UpdateSelectUnit();
    void SupportReset();
    void LeaderReset();
    int GetSetPartyNum() const;
    bool SetPartyNumber(const Ref<HomeUnitIcon>& unit, PartyPosType posType) const;
    bool SetLeaderPartyNumber(HomeUnitIcon& unit, PartyPosType posType) const;
    bool SetSupportPartyNumber(HomeUnitIcon& unit) const;
    void InitTeamView();
    void InitTeamTabImage();
    void CreatePartyUnit();
    void UpdatePartyUnit();
    void UpdateFrameIndex();
    void SupportUpdateFrameIndex();
    void LeaderUpdateFrameIndex();
    void UpdateSelectFrame();
    void UpdateWarningFrame();
    void UpdateEnableOkButton();
    bool IsAreaFightParty() const { return _selectParty && !_selectParty->IsBattleParty(); }

    Ref<UnitInfiniteScroll> _unitInfiniteScroll;
    Ref<UnitInfiniteScrollItemGroup> _unitInfiniteGroup;
    Ref<Text> _possessionText;
    Ref<Text> _sortButtonText;
    Ref<Text> _emptyText;
    Ref<SceneObject> _tabAreaObj;
    Ref<Toggle> _battleUnitToggle;
    Ref<Toggle> _orderUnitToggle;
    Ref<SceneObject> _allChangeAreaObj;
    Ref<SceneObject> _teamViewAreaObj;
    Ref<SceneObject> _unitSelectAreaObj;

    /// One creator a position, 1 to 6.
    std::vector<Ref<TemplateCreate>> _partyUnitCreators;
    std::vector<Ref<SceneObject>> _partyUnitSelectObjs;
    std::vector<Ref<AlphaTween>> _partyUnitSelectAnim;
    /// Leader, left and right.
    std::vector<Ref<SceneObject>> _partyUnitWarningObjs;
    std::vector<Ref<AlphaTween>> _partyUnitWarningtAnim;
    std::vector<Ref<Image>> _teamTabImages;
    std::vector<Ref<Text>> _teamTabTexts;
    Ref<Button> _okButton;
    std::vector<Ref<HomeUnitIcon>> _partyUnitList;
    /// 0 to 5 for a position, 1 or 2 for a supporter slot; -1 when none is free.
    int _selectFrameId = -1;
    int _setPartyUnitNum = 0;

    std::vector<Unit> _unitList;
    drevan::SelectPartyUnit _selectUnit;
    Party _selectParty;
    Party _beforeParty;
    CatalogMode _mode = CatalogMode::PartyEdit;
    SelectMode _selectMode = SelectMode::UnitCatalog;
    HomeUnitIcon::IconMode _iconMode = HomeUnitIcon::IconMode::PartyEdit;
    bool _isSingle = true;
    int64_t _selectId = -1;
    bool _init = false;
    SelectCallback _onClick;
    BuildupCallback _onSelectBuildup;
    Callback<void(Party)> _onSelectParty;
    Callback<void()> _onClickFilterSort;
    Callback<void(SelectMode)> _onClickBuildupFilterSort;
    UnitCallback _onLongPress;
};

/// The picker of the party area, which also opens on its deck-editing and level-up pages.
class PartyUnitCatalog : public UnitCatalog {
public:
    bool isOnTransitMode(TransitMode transitMode) const override;

private:
    COMPONENT(PartyUnitCatalog, UnitCatalog);
};

} // namespace drevan

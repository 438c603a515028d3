#pragma once

#include "ui/lists/infinite_scroll.h"
#include "units/icons/home_unit_icon.h"

#include <memory>

namespace drevan {

class CharaParamBase;
struct SelectPartyUnit;

using UnitPtr = std::shared_ptr<CharaParamBase>;

/// One cell of a unit list: a unit icon, filled by the mode the list was set up with. A null datum is the list's
/// special tile: the removal tile, or the automatic-resonance tile of a material list.
class UnitInfiniteScrollItem : public InfiniteScrollItem<UnitPtr> {
public:
    using IconMode = HomeUnitIcon::IconMode;
    using ClickCallback = HomeUnitIcon::ClickCallback;
    using UnitCallback = HomeUnitIcon::UnitCallback;

    void OnCreate() override { CreateIcon(); }
    /// Makes the icon from the template, once.
    void CreateIcon();
    Ref<HomeUnitIcon> GetUnitIcon() const { return _unitIcon; }
    void SetIsSelect(bool) {}

    // Each keeps what it is given and leaves the rest.
    void SetCallbackCatalog(ClickCallback callback, ClickCallback updateCallback, UnitCallback removeCallback,
                            bool isBlind, IconMode iconMode);
    void SetCallbackBuildup(ClickCallback callback, Callback<void()> autoResonance, ClickCallback updateCallback,
                            IconMode iconMode);
    void SetCallbackConfirmSellUnit(ClickCallback callback);
    void SetCallbackSellUnit(ClickCallback callback, ClickCallback updateCallback, bool isBlind, IconMode iconMode);
    void SetCallbackPartySelectUnit(ClickCallback callback, ClickCallback updateCallback, IconMode iconMode);
    void SetLeaderSelect(ClickCallback callback, UnitCallback removeCallback, bool isBlind, int64_t leaderId,
                         IconMode iconMode);
    void SetCallbackInvasion(ClickCallback callback, UnitCallback removeCallback, ClickCallback updateCallback,
                             bool isBlind, IconMode iconMode);
    void SetRemoveIcon(UnitCallback callback);

    void UpdateContent(const UnitPtr& data, Callback<void(int)> onClick, Callback<void(UnitPtr)> onClickData) override;

    IconMode iconMode() const { return _iconMode; }
    bool isBlind() const { return _isBlind; }

private:
    COMPONENT(UnitInfiniteScrollItem, InfiniteScrollItem<UnitPtr>);
    void SetClick(ClickCallback callback);
    void Update(const UnitPtr& data) const;

    Ref<HomeUnitIcon> _iconBase;
    Ref<HomeUnitIcon> _unitIcon;
    IconMode _iconMode = IconMode::Catalog;
    ClickCallback _onClickUnit;
    ClickCallback _onUpdateUnit;
    UnitCallback _onClickRemove;
    Callback<void()> _onAutoResonance;
    bool _isBlind = false;
    int64_t _leaderId = 0;
};

/// A row of unit cells.
class UnitInfiniteScrollItemGroup : public InfiniteScrollItemGroup<UnitPtr> {
private:
    COMPONENT(UnitInfiniteScrollItemGroup, InfiniteScrollItemGroup<UnitPtr>);
};

/// The recycled list under every unit list. Each set-up call gives it the data, with the long-press callback as its
/// data callback, and wires the items of the pool; the caller then binds the rows again (`GroupItemUpdateData`).
class UnitInfiniteScroll : public InfiniteScroll<UnitPtr> {
public:
    using IconMode = HomeUnitIcon::IconMode;
    using ClickCallback = HomeUnitIcon::ClickCallback;
    using UnitCallback = HomeUnitIcon::UnitCallback;
    using IconsCallback = Callback<void(std::vector<Ref<HomeUnitIcon>>)>;

    /// Empty: the rows go, and the data and callback stay as they were.
    void SetData(const std::vector<UnitPtr>& datas, UnitCallback onClick);

    void SetDataCatalog(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                        ClickCallback onUpdateCallback, UnitCallback onRemoveClick,
                        const SelectPartyUnit* selectPartyUnit, IconMode iconMode);
    void SetDataBuildup(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                        Callback<void()> autoAllResonanceCallback, ClickCallback updateCallback,
                        const IconsCallback& updateUnitIconList);
    void SetDataConfirmSellUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick);
    void SetDataSellUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                         ClickCallback onUpdateCallback, IconMode iconMode);
    void SetDataPartySelectUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                                UnitCallback onRemoveClick, ClickCallback updateCallback,
                                const IconsCallback& updateUnitIconList, IconMode iconMode);
    void SetDataLederCatalog(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                             UnitCallback onRemoveClick, int64_t leaderId);
    void SetDataInvasion(const std::vector<UnitPtr>& datas, ClickCallback onClick, UnitCallback onLongClick,
                         UnitCallback onRemoveClick, ClickCallback updateCallback,
                         const IconsCallback& updateUnitIconList, IconMode iconMode);

private:
    COMPONENT(UnitInfiniteScroll, InfiniteScroll<UnitPtr>);
    /// Calls `wire` with each item of the pool and the datum of its index, up to the end of the data.
    void Pair(const std::vector<UnitPtr>& datas, FunctionRef<void(UnitInfiniteScrollItem&, const UnitPtr&)> wire);
    /// The icons of the items paired with units, in order.
    std::vector<Ref<HomeUnitIcon>> UnitIcons(const std::vector<UnitPtr>& datas) const;
};

} // namespace drevan

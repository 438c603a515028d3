/*
 * Connects lists of units to icon items for the catalogue, level-up, sale, party, leader and
 * invasion screens. Each list setter first calls SetData, which stores the units and starts the
 * list, or resets it when there are none. It then uses Pair to give item i the callbacks and,
 * where needed, the mode and blind flag for unit i. The item keeps these, and UpdateContent draws
 * its icon from them, creating the icon on first use. A null entry in the data can stand for a
 * special tile, such as removal.
 */
#include "lists/catalog/unit_infinite_scroll.h"

#include "shell/player/user_data.h"
#include "units/params/chara_param_base.h"
#include "units/party/party_data_base.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(UnitInfiniteScrollItem, FIELDS(_iconBase));
SCHEMA(UnitInfiniteScrollItemGroup);
SCHEMA(UnitInfiniteScroll);

namespace {

// Captured and dispatched units count as away; the sale and invasion lists use this for their
// blind flag.
bool IsAway(const CharaParamBase& unit) {
    const InvasionUnitState state = unit.GetUnitState();
    return state == InvasionUnitState::Capture || state == InvasionUnitState::Dispatch;
}

bool IsSameUnit(const UnitPtr& unit, int64_t id) {
    return unit && unit->id == id;
}

} // namespace

// The item.

void UnitInfiniteScrollItem::CreateIcon() {
    // Creates at most one icon per item. Without a template _unitIcon stays empty, which is why
    // the setters test it.
    if (!_iconBase || _unitIcon) {
        return;
    }
    _unitIcon = Instantiate(_iconBase, Ref<SceneObject>(&object()));
    _unitIcon->object().SetActive(true);
}

// The callback is stored for later redraws and passed at once to an icon that already exists. The
// copy has to come before the move, which may leave the argument empty.
void UnitInfiniteScrollItem::SetClick(ClickCallback callback) {
    _onClickUnit = callback;
    if (_unitIcon) {
        _unitIcon->SetOnClickCallback(std::move(callback));
    }
}

// Only the click reaches an existing icon at once; the blind flag and mode take effect at the next
// UpdateContent.
void UnitInfiniteScrollItem::SetCallbackCatalog(ClickCallback callback, ClickCallback updateCallback,
                                                UnitCallback removeCallback, bool isBlind, IconMode iconMode) {
    _onUpdateUnit = std::move(updateCallback);
    _onClickRemove = std::move(removeCallback);
    _isBlind = isBlind;
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetCallbackBuildup(ClickCallback callback, Callback<void()> autoResonance,
                                                ClickCallback updateCallback, IconMode iconMode) {
    _onAutoResonance = std::move(autoResonance);
    _onUpdateUnit = std::move(updateCallback);
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetCallbackConfirmSellUnit(ClickCallback callback) {
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetCallbackSellUnit(ClickCallback callback, ClickCallback updateCallback, bool isBlind,
                                                 IconMode iconMode) {
    _onUpdateUnit = std::move(updateCallback);
    _isBlind = isBlind;
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetCallbackPartySelectUnit(ClickCallback callback, ClickCallback updateCallback,
                                                        IconMode iconMode) {
    _onUpdateUnit = std::move(updateCallback);
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

// Keeps the leader's id as well as the flag, because UpdateContent works the flag out again for
// whichever unit it is given.
void UnitInfiniteScrollItem::SetLeaderSelect(ClickCallback callback, UnitCallback removeCallback, bool isBlind,
                                             int64_t leaderId, IconMode iconMode) {
    _onClickRemove = std::move(removeCallback);
    _isBlind = isBlind;
    _leaderId = leaderId;
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetCallbackInvasion(ClickCallback callback, UnitCallback removeCallback,
                                                 ClickCallback updateCallback, bool isBlind, IconMode iconMode) {
    _onClickRemove = std::move(removeCallback);
    _onUpdateUnit = std::move(updateCallback);
    _isBlind = isBlind;
    _iconMode = iconMode;
    SetClick(std::move(callback));
}

void UnitInfiniteScrollItem::SetRemoveIcon(UnitCallback callback) {
    _onClickRemove = callback;
    if (_unitIcon) {
        _unitIcon->SetRemove(std::move(callback));
    }
}

// Does not test the callback: the catalogue modes check it first, and the other modes that come
// here need it set by their wiring.
void UnitInfiniteScrollItem::Update(const UnitPtr& data) const {
    _onUpdateUnit(_unitIcon, data);
}

// Draws according to _iconMode. The base call comes last because onClick and onClickData are moved
// into it, and the icon has to receive its copy before that. It also runs when there is no icon.
void UnitInfiniteScrollItem::UpdateContent(const UnitPtr& data, Callback<void(int)> onClick,
                                           Callback<void(UnitPtr)> onClickData) {
    CreateIcon();
    if (_unitIcon) {
        HomeUnitIcon& icon = *_unitIcon;
        switch (_iconMode) {
        case IconMode::Catalog:
        case IconMode::OrderCatalog:
        case IconMode::OrderConfirm:
            if (data) {
                icon.SetData(data, _onClickUnit, onClickData, _isBlind, false, _iconMode);
            } else {
                SetRemoveIcon(_onClickRemove);
            }
            if (_onUpdateUnit) {
                Update(data);
            }
            break;
        case IconMode::PartyEdit:
        case IconMode::BuildupSelect:
        case IconMode::OrderBuildupSelect:
        case IconMode::LeaderPartyEdit:
        case IconMode::SupportPartyEdit:
            if (data) {
                icon.SetData(data, _onClickUnit, onClickData, _isBlind, false, _iconMode);
            } else {
                icon.SetRemove(_onClickRemove);
            }
            Update(data);
            break;
        case IconMode::Sell:
        case IconMode::OrderSell:
            icon.SetData(data, _onClickUnit, onClickData, _isBlind, false, _iconMode);
            Update(data);
            break;
        case IconMode::BuildupMaterial:
            if (data) {
                icon.SetData(data, _onClickUnit, onClickData, _isBlind, false, IconMode::BuildupMaterial);
            } else {
                icon.SetAllResonance(_onAutoResonance);
            }
            Update(data);
            break;
        case IconMode::PictureBook:
        // Picture-book icons get only onClickData; the stored click and the update callback are
        // left out.
        case IconMode::OrderPictureBook: icon.SetData(data, onClickData, false, _iconMode); break;
        case IconMode::InvasionDispatch:
            icon.SetData(data, _onClickUnit, onClickData, false, false, IconMode::InvasionDispatch);
            Update(data);
            break;
        case IconMode::LeaderSelect:
            // Worked out on every draw in this mode, since the item may now show another unit:
            // with _leaderId 12, unit 12 is blinded, and a change to unit 15 clears the flag. The
            // null tile gives false.
            _isBlind = IsSameUnit(data, _leaderId);
            if (data) {
                icon.SetData(data, _onClickUnit, onClickData, _isBlind, false, IconMode::LeaderSelect);
            } else {
                SetRemoveIcon(_onClickRemove);
            }
            break;
        default: break;
        }
    }
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

// The list.

void UnitInfiniteScroll::SetData(const std::vector<UnitPtr>& datas, UnitCallback onClick) {
    if (datas.empty()) {
        return dataReset();
    }
    _dataList = datas;
    _onClickDataItem = std::move(onClick);
    Init();
}

// Matches items and data by position and stops at the shorter of the two: 10 items and 4 units
// wire 4 items. Because wire is called only within this loop, callers can capture their parameters
// by reference.
void UnitInfiniteScroll::Pair(const std::vector<UnitPtr>& datas,
                              FunctionRef<void(UnitInfiniteScrollItem&, const UnitPtr&)> wire) {
    size_t index = 0;
    for (const Ref<Item>& item : itemList()) {
        if (index >= datas.size()) {
            break;
        }
        if (const auto unitItem = item.template As<UnitInfiniteScrollItem>()) {
            wire(*unitItem, datas[index]);
        }
        // Counts items of other types too, which keeps later items in step with their data.
        ++index;
    }
}

// Leaves out null entries, so the result may not line up with datas: for null, A, B it holds two
// icons, with A's at 0.
std::vector<Ref<HomeUnitIcon>> UnitInfiniteScroll::UnitIcons(const std::vector<UnitPtr>& datas) const {
    std::vector<Ref<HomeUnitIcon>> icons;
    size_t index = 0;
    for (const Ref<Item>& item : itemList()) {
        if (index >= datas.size()) {
            break;
        }
        if (const auto unitItem = item.template As<UnitInfiniteScrollItem>(); unitItem && datas[index]) {
            icons.push_back(unitItem->GetUnitIcon());
        }
        ++index;
    }
    return icons;
}

void UnitInfiniteScroll::SetDataCatalog(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                        UnitCallback onLongClick, ClickCallback onUpdateCallback,
                                        UnitCallback onRemoveClick, const SelectPartyUnit* selectPartyUnit,
                                        IconMode iconMode) {
    SetData(datas, std::move(onLongClick));
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        if (!data) {
            return item.SetRemoveIcon(onRemoveClick);
        }
        // Without a selectPartyUnit no unit is blinded; otherwise the unit whose id it holds is.
        const bool isBlind = selectPartyUnit && selectPartyUnit->_unitId == data->id;
        item.SetCallbackCatalog(onClick, onUpdateCallback, onRemoveClick, isBlind, iconMode);
    });
}

void UnitInfiniteScroll::SetDataBuildup(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                        UnitCallback onLongClick, Callback<void()> autoAllResonanceCallback,
                                        ClickCallback updateCallback, const IconsCallback& updateUnitIconList) {
    SetData(datas, std::move(onLongClick));
    // Null entries are wired as well, because the resonance tile needs autoAllResonanceCallback.
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr&) {
        item.SetCallbackBuildup(onClick, autoAllResonanceCallback, updateCallback, IconMode::BuildupMaterial);
    });
    updateUnitIconList(UnitIcons(datas));
}

void UnitInfiniteScroll::SetDataConfirmSellUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                                UnitCallback onLongClick) {
    SetData(datas, std::move(onLongClick));
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        if (data) {
            item.SetCallbackConfirmSellUnit(onClick);
        }
    });
}

void UnitInfiniteScroll::SetDataSellUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                         UnitCallback onLongClick, ClickCallback onUpdateCallback, IconMode iconMode) {
    SetData(datas, std::move(onLongClick));
    const int64_t leaderNo = Player().userData.leaderUnitNo;
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        if (data) {
            // Being in a party, being the player's leader, or being captured or dispatched is each
            // enough to blind a unit in the sale list. The leader's id is read once, before the
            // loop.
            const bool isBlind = data->IsParty() || data->id == leaderNo || IsAway(*data);
            item.SetCallbackSellUnit(onClick, onUpdateCallback, isBlind, iconMode);
        }
    });
}

void UnitInfiniteScroll::SetDataPartySelectUnit(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                                UnitCallback onLongClick, UnitCallback onRemoveClick,
                                                ClickCallback updateCallback, const IconsCallback& updateUnitIconList,
                                                IconMode iconMode) {
    SetData(datas, std::move(onLongClick));
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        // The tile is first wired like a unit so that it gets the mode and update callback. The
        // removal setup follows, and so has the last word on an existing icon.
        item.SetCallbackPartySelectUnit(onClick, updateCallback, iconMode);
        if (!data) {
            item.SetRemoveIcon(onRemoveClick);
        }
    });
    updateUnitIconList(UnitIcons(datas));
}

void UnitInfiniteScroll::SetDataLederCatalog(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                             UnitCallback onLongClick, UnitCallback onRemoveClick, int64_t leaderId) {
    SetData(datas, std::move(onLongClick));
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        if (!data) {
            return item.SetRemoveIcon(onRemoveClick);
        }
        // The flag is set here for the first pairing, and leaderId goes along for later draws:
        // with leaderId 12, only an item paired with unit 12 starts blinded.
        item.SetLeaderSelect(onClick, onRemoveClick, data->id == leaderId, leaderId, IconMode::LeaderSelect);
    });
}

void UnitInfiniteScroll::SetDataInvasion(const std::vector<UnitPtr>& datas, ClickCallback onClick,
                                         UnitCallback onLongClick, UnitCallback onRemoveClick,
                                         ClickCallback updateCallback, const IconsCallback& updateUnitIconList,
                                         IconMode iconMode) {
    SetData(datas, std::move(onLongClick));
    Pair(datas, [&](UnitInfiniteScrollItem& item, const UnitPtr& data) {
        if (!data) {
            return item.SetRemoveIcon(onRemoveClick);
        }
        item.SetCallbackInvasion(onClick, onRemoveClick, updateCallback, IsAway(*data), iconMode);
    });
    // Runs for an empty list as well, then with no icons, since there is nothing to pair.
    updateUnitIconList(UnitIcons(datas));
}

} // namespace drevan

/*
 * Lets the player choose owned units, see what they bring, and sell them after a confirmation.
 * SetData resets the choice and ChangeMode builds the list of the tab; taps and the automatic
 * choice then change _selectUnitList, from which prices, count and buttons are refreshed. The page
 * does not sell anything itself: OnClickYesConfirmation notes the balances and hands the ids to a
 * callback. The next SetData compares those balances with the current ones and reports the
 * difference. Cells are recycled, so their marks are set again by OnUpdateUnit.
 */
#include "lists/sell/party_sell_unit.h"

#include "assets/loaders/sprites.h"
#include "assets/sound/sound_manager.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "lists/catalog/unit_infinite_scroll.h"
#include "lists/sell/party_sell_auto_select.h"
#include "lists/sorting/filter_sort_util.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_filters.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/party.h"
#include "units/detail/unit_detail_mode.h"
#include "units/detail/unit_pages.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

#include <algorithm>

namespace drevan {
namespace {

/// The confirmation's list: rows of five icons 106 high with the list's spacing of 8 before, between and after them,
/// of which it shows two at most and scrolls for more.
constexpr int kConfirmCellsPerRow = 5;
constexpr int kConfirmRowsShown = 2;
constexpr float kConfirmSpacing = 8;
// The pitch is 114. Seven units fill two rows, so the list is 2 * 114 + 8 = 236 high; three units
// fill one row and give 122.
constexpr float kConfirmRowPitch = 106 + kConfirmSpacing;

} // namespace

SCHEMA(PartySellUnit,
       FIELDS(_unitInfiniteScroll, _selectNumText, _totalSellText, _totalZoSellText, _resetButton, _autoSelectButton,
              _sellButton, _unitToggle, _abilityToggle, _possessionText, _sortButtonText, _emptyText, _dialogObj,
              _autoSelect, _confirmDialog, _confirmMessageText, _confirmUnitScroll, _confirmTotalSellText,
              _confirmTotalZoSellText, _resultDialogObj, _resultCreditArea, _resultBeforeCreditText,
              _resultAfterCreditText, _resultZoArea, _resultBeforeZoText, _resultAfterZoText),
       OPTIONAL_FIELDS(_noneFreeObj, _moneyImage, _zoPointImage, _confirmMoneyImage, _confirmZoPointImage,
                       _resultCreditImage, _resultZoImage, _resetButtonText, _autoSelectButtonText, _sellButtonText),
       HANDLERS(OnClickCharaTab, OnClickOrderTab, OnClickItemTab, OnClickReset, OnClickSort, OnClickAutoSelect,
                OnClickSell, OnClickYesConfirmation, OnClickNoConfirmation, OnClickCloseResult));
SCHEMA(UnitSale);

namespace {

using IconMode = HomeUnitIcon::IconMode;
// Divisor of the resonance bonus: 5 * resonance is measured against 10000, so a resonance of 2000
// adds the full base once more.
constexpr int64_t kResonanceScale = 10000;

// These helpers accept a null reference, since some of the layout's fields are optional.
void SetShown(const Ref<SceneObject>& object, bool show) {
    if (object) {
        object->SetActive(show);
    }
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) {
        text->SetText(value);
    }
}

// Money and Zo amounts read like the header's: digits grouped in threes.
std::string GroupedNumber(int64_t value) {
    // 1234567 becomes 1,234,567, and zero still prints as 0.
    return Format("{0:#,0}", value);
}

void SetButtonEnabled(const Ref<Button>& button, bool enabled) {
    if (button) {
        button->SetInteractable(enabled);
    }
}

bool CanSell(const CharaParamBase& unit) {
    return !unit.IsNotSelect();
}

// Modes other than Order use the sort settings of the unit list.
SortedList SortListOf(PartySellMode mode) {
    return mode == PartySellMode::Order ? SortedList::OrderSell : SortedList::UnitSell;
}

} // namespace

// Set-up.

void PartySellUnit::SetData(SellMode mode, Callback<void(std::vector<int64_t>)> onSellUnit,
                            Callback<void(std::vector<int64_t>, SellMode)> onSellAttachment,
                            Callback<void(SellMode)> onClickFilterSort, Callback<void()> onBackCallback) {
    _onSellUnit = std::move(onSellUnit);
    _onSellAttachment = std::move(onSellAttachment);
    _onClickFilterSort = std::move(onClickFilterSort);
    _onBackCallback = std::move(onBackCallback);
    // Emptied before InitText, which prints its size.
    _selectUnitList.clear();
    InitText();
    InitIcon();
    InitMixAlertList();
    ChangeMode(mode);
    // Nothing is chosen at this point, so there is nothing to sell or to reset.
    SetButtonEnabled(_sellButton, false);
    SetButtonEnabled(_resetButton, false);
    // OnClickYesConfirmation stores both balances, and -1 means that no sale waits for its report.
    // With 1000 stored and 1500 now, the result window opens.
    if (_beforeCoin >= 0 || _beforeZoPoint >= 0) {
        // A refused sale leaves both as they were: then there is nothing to report.
        const int coin = Player().userData.coin;
        const int zoPoint = PlayerHub().GetPossessZoPoint();
        if (coin != _beforeCoin || zoPoint != _beforeZoPoint) {
            CreateSellFinishDialog(_beforeCoin, coin, _beforeZoPoint, zoPoint);
        }
        // Cleared whether or not a window opened, so one sale is reported at most once.
        _beforeCoin = _beforeZoPoint = -1;
    }
}

void PartySellUnit::InitText() {
    Marquee::Set(Localize("HO_TEA_BUY_MQ_01"));
    UpdateSelectText();
    SetText(_totalSellText, "0");
    SetText(_totalZoSellText, "0");
    SetText(_resetButtonText, Localize("HO_TEA_BUY_02"));
    SetText(_autoSelectButtonText, Localize("HO_TEA_BUY_03"));
    SetText(_sellButtonText, Localize("HO_TEA_BUY_04"));
}

void PartySellUnit::InitIcon() {
    for (const Ref<Image>& image : {_moneyImage, _confirmMoneyImage, _resultCreditImage}) {
        if (image) {
            LoadItemSprite("credit001", image);
        }
    }
    for (const Ref<Image>& image : {_zoPointImage, _confirmZoPointImage, _resultZoImage}) {
        if (image) {
            LoadItemSprite("Zo_point001", image);
        }
    }
}

bool PartySellUnit::isOnTransitMode(TransitMode transitMode) const {
    return transitMode == transit::Party_PartySellUnit;
}

void PartySellUnit::Open() {
    Super::Open();
    // Hides windows left over from an earlier visit. SetData can show the result in _dialogObj, so
    // calling Open after it would hide that result again.
    SetShown(_dialogObj, false);
    SetShown(_confirmDialog, false);
    if (_autoSelect) {
        _autoSelect->Close();
    }
}

void PartySellUnit::BackKeyClose() {
    // One press closes one window, tested in this order; the page itself is left only when none of
    // them is open.
    if (_dialogObj && _dialogObj->active()) {
        _dialogObj->SetActive(false);
    } else if (_autoSelect && _autoSelect->object().active()) {
        _autoSelect->Close();
    } else if (_confirmDialog && _confirmDialog->active()) {
        _confirmDialog->SetActive(false);
    } else if (const auto back = _onBackCallback) {
        back();
    }
}

void PartySellUnit::OnReupdateInternal() {
    if (_unitInfiniteScroll) {
        // Binding the rows again runs OnUpdateUnit for the cells, which redraws selection marks
        // and blinds without rebuilding the list.
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

// The list.

void PartySellUnit::ChangeMode(SellMode mode) {
    // A choice does not carry over to another tab. _sellMode still holds the old mode here, but
    // with an empty choice the totals are zero in either mode.
    if (mode != _sellMode) {
        AllReset();
    }
    _sellMode = mode;
    if (mode == SellMode::Order || mode == SellMode::Chara) {
        SetText(_possessionText, PlayerHub().GetUnitPossessionNum(true));
        _selectUnitList.clear();
        if (const Ref<Toggle>& tab = mode == SellMode::Order ? _abilityToggle : _unitToggle) {
            tab->SetIsOn(true);
        }
        SetText(_sortButtonText,
                FilterSortUtil::GetSortTypeName(UnitSortType(SaveData::Get().GetSort(SortListOf(mode)))));
        CreateUnitList();
    }
    // Has to follow CreateUnitList, because it looks through _unitList.
    UpdateAutoButton();
}

std::vector<PartySellUnit::Unit> PartySellUnit::GetUnitList(const std::vector<Unit>& units) const {
    const SaveData& save = SaveData::Get();
    const SortedList list = SortListOf(_sellMode);
    // Each tab has its own filter as well as its own sort settings.
    const int filter =
        _sellMode == SellMode::Order ? FiltersHub().filters.orderSellFilter : FiltersHub().filters.unitSellFilter;
    return FilterSortUtil::GetSortFilterBaseList(units, UnitSortType(save.GetSort(list)), filter,
                                                 _sellMode == SellMode::Chara, save.GetSortOrder(list));
}

void PartySellUnit::CreateUnitList() {
    const bool order = _sellMode == SellMode::Order;
    _iconMode = order ? IconMode::OrderSell : IconMode::Sell;
    std::vector<Unit> owned;
    for (const auto& unit : Player().CharaParamList()) {
        // The flag has to match the tab exactly, so units and order units never share a list. Each
        // owned unit needs its masterInfo here.
        if (unit && unit->masterInfo->IsOrder() == order) {
            owned.push_back(unit);
        }
    }
    // Keeps only what passes the filter. AutoSelectClose picks from this list, so a unit hidden by
    // the filter is not chosen automatically.
    _unitList = GetUnitList(owned);
    UpdateEmpty(_unitList.empty());
    if (_unitInfiniteScroll) {
        _unitInfiniteScroll->SetDataSellUnit(_unitList, Bind(&PartySellUnit::SelectUnit),
                                             Bind(&PartySellUnit::OnLongCharaDetail),
                                             Bind(&PartySellUnit::OnUpdateUnit), _iconMode);
        _unitInfiniteScroll->GroupItemUpdateData();
    }
}

void PartySellUnit::UpdateEmpty(bool isEnable) {
    if (_emptyText) {
        _emptyText->object().SetActive(isEnable);
    }
    SetText(_emptyText, Localize(_sellMode == SellMode::Chara ? "HO_SOT_78" : "HO_SOT_79"));
}

void PartySellUnit::UpdateAutoButton() {
    // One unit that is outside a party and has no invasion state is enough to enable the button;
    // an empty list disables it.
    const bool any = std::ranges::any_of(_unitList, [](const Unit& unit) {
        return unit && !unit->IsParty() && unit->GetUnitState() == InvasionUnitState::None;
    });
    SetButtonEnabled(_autoSelectButton, any);
    if (_noneFreeObj) {
        // The notice needs a list with units in it, none of which can be sold. The empty check
        // matters because none_of is true for an empty list, which has its own text.
        _noneFreeObj->SetActive(!_unitList.empty() && std::ranges::none_of(_unitList, [](const Unit& unit) {
            return unit && CanSell(*unit);
        }));
    }
}

void PartySellUnit::UpdateSelectText() {
    SetText(_selectNumText, Format("{0}/{1}", _selectUnitList.size(), MAX_SELECT_UNIT_NUM));
}

void PartySellUnit::UpdateButtons() {
    const bool any = !_selectUnitList.empty();
    SetButtonEnabled(_sellButton, any);
    SetButtonEnabled(_resetButton, any);
}

// Compares ids, not pointers, so another object for the same unit counts as chosen too.
bool PartySellUnit::IsSelected(const CharaParamBase& unit) const {
    return std::ranges::any_of(_selectUnitList, [&unit](const Unit& chosen) { return chosen->id == unit.id; });
}

void PartySellUnit::OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param) {
    if (!icon) {
        return;
    }
    icon->UpdateMixAlert(GetMixAlertStatus(param.get()));
    // A null unit gets neither the mark nor the blind.
    icon->SelectImageEnabled(param && IsSelected(*param));
    // A recycled row keeps the blind of the unit it showed first, so it is set both ways here.
    icon->SetBlind(param && !CanSell(*param));
}

void PartySellUnit::SelectUnit(Ref<HomeUnitIcon> unitIcon, Unit unitInfo) {
    Sound().PlaySeOk();
    if (!unitInfo) {
        return;
    }
    // Tested before the limit and before CanSell, so a chosen unit can be taken out again even
    // when the choice is full or the unit has become unsellable.
    if (IsSelected(*unitInfo)) {
        std::erase_if(_selectUnitList, [&](const Unit& chosen) { return chosen->id == unitInfo->id; });
        if (unitIcon) {
            unitIcon->SelectImageEnabled(false);
        }
        CalcPrice();
        UpdateSelectText();
        UpdateButtons();
        return;
    }
    // A tap beyond the limit, or on a unit that cannot be sold, changes nothing after the sound.
    if (int(_selectUnitList.size()) >= MAX_SELECT_UNIT_NUM || !CanSell(*unitInfo)) {
        return;
    }
    _selectUnitList.push_back(unitInfo);
    UpdateSelectText();
    if (unitIcon) {
        unitIcon->SelectImageEnabled(true);
    }
    CalcPrice();
    UpdateButtons();
}

void PartySellUnit::OnLongCharaDetail(Unit chara) {
    if (!chara || !UnitPages::IsExist()) {
        return;
    }
    // The callback holds its own pointer to the unit, which keeps it alive while the detail is
    // open.
    UnitPages::Instance().OpenUnitDetail(*chara, UnitDetailMode::PlayerUnit, Bind([this, chara] {
        // A unit made a favourite in its detail is no longer for sale.
        if (IsSelected(*chara) && chara->IsFavorite()) {
            std::erase_if(_selectUnitList, [&](const Unit& chosen) { return chosen->id == chara->id; });
            CalcPrice();
            UpdateSelectText();
            UpdateButtons();
        }
        // Runs even when the choice stayed the same, since the detail may have changed what the
        // cell shows.
        OnReupdate();
    }));
}

// Prices.

int64_t PartySellUnit::UnitPrice(const CharaParamBase& unit) {
    // Widened to 64 bits so that the products below are not computed in int. With a sellOutPrice
    // of 1000, a minimum of 200 and a resonance of 400 the price is 1000 + 200 * 2000 / 10000 =
    // 1040. The multiplication comes first, as 2000 / 10000 alone would be cut to 0.
    const int64_t resonance = unit.weaponResonance;
    return int64_t{unit.sellOutPrice} + int64_t{unit.masterInfo->selloutPrice.min} * (5 * resonance) / kResonanceScale;
}

int64_t PartySellUnit::UnitZoPoint(const CharaParamBase& unit) {
    const int64_t resonance = unit.weaponResonance;
    // Here the bonus is part of the factor: 10 points at a resonance of 400 give 10 * 12000 /
    // 10000 = 12. Fractions are cut off, so 3 points give 3, not 3.6.
    return int64_t{unit.masterInfo->sellZoPoint} * (5 * resonance + kResonanceScale) / kResonanceScale;
}

void PartySellUnit::CalcPrice() {
    // Sums the whole choice anew instead of adding and subtracting single units. The totals are
    // kept in members because the confirmation prints them too.
    _priceValue = _zoPrice = 0;
    if (_sellMode == SellMode::Chara || _sellMode == SellMode::Order) {
        for (const Unit& unit : _selectUnitList) {
            _priceValue += UnitPrice(*unit);
            _zoPrice += UnitZoPoint(*unit);
        }
    }
    SetText(_totalSellText, GroupedNumber(_priceValue));
    SetText(_totalZoSellText, GroupedNumber(_zoPrice));
}

void PartySellUnit::AllReset() {
    _selectUnitList.clear();
    // The choice has to be empty before the rows are bound again, or the cells would keep their
    // marks.
    OnReupdateInternal();
    CalcPrice();
    UpdateSelectText();
    UpdateButtons();
}

// Buttons.

void PartySellUnit::OnClickCharaTab() {
    Sound().PlaySeTurnPage();
    ChangeMode(SellMode::Chara);
}

void PartySellUnit::OnClickOrderTab() {
    Sound().PlaySeTurnPage();
    ChangeMode(SellMode::Order);
}

void PartySellUnit::OnClickItemTab() {
    Sound().PlaySeTurnPage();
    ChangeMode(SellMode::MaterialItem);
}

// The buttons under the page's own windows stay in front of their scrim: while one is open they do nothing, or a
// reset would empty a sale that the confirmation still offers.
bool PartySellUnit::IsWindowOpen() const {
    // A window missing from the layout counts as closed.
    const auto shown = [](const Ref<SceneObject>& object) { return object && object->active(); };
    return shown(_dialogObj) || shown(_confirmDialog) || (_autoSelect && _autoSelect->object().active());
}

void PartySellUnit::OnClickReset() {
    if (IsWindowOpen()) {
        return;
    }
    Sound().PlaySeOk();
    AllReset();
}

void PartySellUnit::OnClickSort() {
    if (const auto open = _onClickFilterSort) {
        open(_sellMode);
    }
}

// The panel answers through AutoSelectClose, which receives the rarity mask when the player
// confirms.
void PartySellUnit::OnClickAutoSelect() {
    if (IsWindowOpen()) {
        return;
    }
    Sound().PlaySeOk();
    if (_autoSelect) {
        _autoSelect->Open();
        _autoSelect->SetData(Bind(&PartySellUnit::AutoSelectClose), _sellMode);
    }
}

void PartySellUnit::AutoSelectClose(int rarityFilterFlg) {
    if (_autoSelect) {
        _autoSelect->Close();
    }
    // The result replaces an earlier choice by hand, and a mask of 0 leaves nothing chosen.
    _selectUnitList.clear();
    if (_sellMode == SellMode::Chara || _sellMode == SellMode::Order) {
        for (const Unit& unit : _unitList) {
            // Units are taken in the order of the list, so when more match than the limit allows,
            // the first ones shown win.
            if (!unit || !CanSell(*unit) || int(_selectUnitList.size()) >= MAX_SELECT_UNIT_NUM) {
                continue;
            }
            const Rarity rarity = unit->rarity();
            // Rarities outside these three are never chosen here, whatever the mask holds.
            const bool wanted = (rarity == Rarity::Rare && (rarityFilterFlg & UnitFilterFlg::RarityR)) ||
                                (rarity == Rarity::SRare && (rarityFilterFlg & UnitFilterFlg::RaritySR)) ||
                                (rarity == Rarity::SSRare && (rarityFilterFlg & UnitFilterFlg::RaritySSR));
            if (wanted) {
                _selectUnitList.push_back(unit);
            }
        }
    }
    CalcPrice();
    UpdateButtons();
    UpdateSelectText();
    // Comes after the new choice is complete, so that the visible cells get their marks from it.
    OnReupdateInternal();
}

void PartySellUnit::OnClickSell() {
    if (IsWindowOpen()) {
        return;
    }
    Sound().PlaySeOk();
    // Relies on the Rarity values rising with rarity. A single unit of SRare or above is enough
    // for the other message.
    const bool highRarity = std::ranges::any_of(
        _selectUnitList, [](const Unit& unit) { return int(unit->rarity()) >= int(Rarity::SRare); });
    CreateConfirmDialog(highRarity);
}

void PartySellUnit::CreateConfirmDialog(bool isHighRarity) {
    SetShown(_dialogObj, false);
    SetShown(_resultDialogObj, false);
    SetShown(_confirmDialog, true);
    if (_sellMode == SellMode::Chara || _sellMode == SellMode::Order) {
        // Every unit the sale takes is shown, in the unit list's order: filtered by the unit tab's filter, an order
        // unit chosen on the other tab would be sold without appearing here.
        const SortedList list = SortedList::UnitSell;
        const SaveData& save = SaveData::Get();
        const std::vector<Unit> shown = FilterSortUtil::GetSortFilterBaseList(
            _selectUnitList, UnitSortType(save.GetSort(list)), UnitFilterFlg::UnitAll, _sellMode == SellMode::Chara,
            save.GetSortOrder(list));
        // The list is hidden when there is nothing to show, and its size is left alone then.
        if (_confirmUnitScroll) {
            _confirmUnitScroll->object().SetActive(!shown.empty());
            if (!shown.empty()) {
                // As tall as its rows, so that a few units leave no empty band above the message.
                const int rows =
                    std::min(kConfirmRowsShown, (int(shown.size()) + kConfirmCellsPerRow - 1) / kConfirmCellsPerRow);
                // Only the height changes; the width stays as the layout has it. Twelve units
                // would need three rows, but the height stops at two and the rest is scrolled to.
                const Ref<UiRect> rect = _confirmUnitScroll->object().rect();
                rect->SetSizeDelta({rect->sizeDelta().x, float(rows) * kConfirmRowPitch + kConfirmSpacing});
                // The icons here get no data callback, as they are only for looking at.
                _confirmUnitScroll->SetData(shown, {});
            }
        }
    }
    // The number in the message is the size of the choice itself, the same units whose ids are
    // sold.
    SetText(_confirmMessageText, Localize(isHighRarity ? "HO_TEA_BUY_05" : "HO_TEA_BUY_11", _selectUnitList.size()));
    SetText(_confirmTotalSellText, GroupedNumber(_priceValue));
    SetText(_confirmTotalZoSellText, GroupedNumber(_zoPrice));
}

void PartySellUnit::OnClickYesConfirmation() {
    Sound().PlaySeCancel();
    SetShown(_dialogObj, false);
    SetShown(_confirmDialog, false);
    // Read before the sale is handed over, since these are the values that SetData compares with
    // afterwards.
    _beforeCoin = Player().userData.coin;
    _beforeZoPoint = PlayerHub().GetPossessZoPoint();
    if (_sellMode == SellMode::Chara || _sellMode == SellMode::Order) {
        // The callback gets a list of ids of its own, so later changes to the choice do not affect
        // the sale.
        std::vector<int64_t> serials;
        for (const Unit& unit : _selectUnitList) {
            serials.push_back(unit->id);
        }
        if (const auto sell = _onSellUnit) {
            sell(std::move(serials));
        }
    } else if (const auto sell = _onSellAttachment) {
        sell({}, _sellMode);
    }
}

void PartySellUnit::OnClickNoConfirmation() {
    Sound().PlaySeCancel();
    // The choice and its totals stay, so the player returns to the same selection.
    SetShown(_dialogObj, false);
    SetShown(_confirmDialog, false);
}

void PartySellUnit::OnClickCloseResult() {
    Sound().PlaySeCancel();
    SetShown(_dialogObj, false);
    // Both the frame and the result inside it are hidden, as CreateSellFinishDialog shows both.
    SetShown(_resultDialogObj, false);
}

void PartySellUnit::CreateSellFinishDialog(int beforeMoney, int afterMoney, int beforeZoPoint, int afterZoPoint) {
    SetShown(_dialogObj, true);
    Sound().PlaySeWindowOpen();
    SetShown(_resultDialogObj, true);
    // A part appears only if its balance changed: coins going from 1000 to 1500 with Zo points
    // staying at 20 show the credit part alone.
    SetShown(_resultCreditArea, beforeMoney != afterMoney);
    // Money passes through GetMaxDisplayValue before it is printed, while Zo points are printed as
    // they are.
    SetText(_resultBeforeCreditText, GroupedNumber(PlayerHub().GetMaxDisplayValue(ItemKind::Money, beforeMoney)));
    SetText(_resultAfterCreditText, GroupedNumber(PlayerHub().GetMaxDisplayValue(ItemKind::Money, afterMoney)));
    SetShown(_resultZoArea, beforeZoPoint != afterZoPoint);
    SetText(_resultBeforeZoText, GroupedNumber(beforeZoPoint));
    SetText(_resultAfterZoText, GroupedNumber(afterZoPoint));
}

} // namespace drevan

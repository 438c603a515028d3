#pragma once

#include "lists/catalog/catalog_list_base.h"
#include "lists/sell/party_sell_mode.h"
#include "ui/pages/transit_mode.h"
#include "units/icons/home_unit_icon.h"

#include <memory>
#include <vector>

namespace drevan {

class Button;
class Image;
class PartySellAutoSelect;
class Text;
class Toggle;
class UnitInfiniteScroll;

/// The sell page: the player picks up to a hundred units that nothing protects, sees what they bring, confirms,
/// and the party area sends the sale. Opened again after the sale, it shows the money and Zo points before and after.
class PartySellUnit : public CatalogListBase {
public:
    using SellMode = PartySellMode;
    using Unit = std::shared_ptr<CharaParamBase>;

    static constexpr int MAX_SELECT_UNIT_NUM = 100;

    void SetData(SellMode mode, Callback<void(std::vector<int64_t>)> onSellUnit,
                 Callback<void(std::vector<int64_t>, SellMode)> onSellAttachment,
                 Callback<void(SellMode)> onClickFilterSort, Callback<void()> onBackCallback);

    std::string titleTextTag() const override { return "HO_TEA_BUY_01"; }
    bool isOnTransitMode(TransitMode transitMode) const override;
    void Open() override;
    void BackKeyClose() override;
    bool IsDispMixAlert() const override { return true; }
    void OnReupdateInternal() override;

    void OnClickCharaTab();
    void OnClickOrderTab();
    void OnClickItemTab();
    void OnClickReset();
    void OnClickSort();
    void OnClickAutoSelect();
    void OnClickSell();
    void OnClickYesConfirmation();
    void OnClickNoConfirmation();
    void OnClickCloseResult();
    void AutoSelectClose(int rarityFilterFlg);

    /// Money and Zo points that the selection brings: 64-bit products, so that a rich unit cannot wrap them.
    void CalcPrice();
    static int64_t UnitPrice(const CharaParamBase& unit);
    static int64_t UnitZoPoint(const CharaParamBase& unit);

    // For the party area and tests.
    const std::vector<Unit>& unitList() const { return _unitList; }
    const std::vector<Unit>& selectUnitList() const { return _selectUnitList; }
    int64_t priceValue() const { return _priceValue; }
    int64_t zoPrice() const { return _zoPrice; }
    SellMode sellMode() const { return _sellMode; }

private:
    COMPONENT(PartySellUnit, CatalogListBase);

    void InitText();
    void InitIcon();
    void ChangeMode(SellMode mode);
    void CreateUnitList();
    std::vector<Unit> GetUnitList(const std::vector<Unit>& units) const;
    void UpdateEmpty(bool isEnable);
    void UpdateAutoButton();
    void UpdateSelectText();
    void UpdateButtons();
    void AllReset();
    void SelectUnit(Ref<HomeUnitIcon> unitIcon, Unit unitInfo);
    void OnUpdateUnit(Ref<HomeUnitIcon> icon, Unit param);
    void OnLongCharaDetail(Unit chara);
    bool IsSelected(const CharaParamBase& unit) const;
    bool IsWindowOpen() const;
    void CreateConfirmDialog(bool isHighRarity);
    void CreateSellFinishDialog(int beforeMoney, int afterMoney, int beforeZoPoint, int afterZoPoint);

    Ref<UnitInfiniteScroll> _unitInfiniteScroll;
    Ref<Text> _selectNumText;
    Ref<Image> _moneyImage;
    Ref<Text> _totalSellText;
    Ref<Image> _zoPointImage;
    Ref<Text> _totalZoSellText;
    Ref<Button> _resetButton;
    Ref<Text> _resetButtonText;
    Ref<Button> _autoSelectButton;
    Ref<Text> _autoSelectButtonText;
    Ref<Button> _sellButton;
    Ref<Text> _sellButtonText;
    Ref<Toggle> _unitToggle;
    Ref<Toggle> _abilityToggle;
    Ref<Text> _possessionText;
    Ref<Text> _sortButtonText;
    Ref<Text> _emptyText;
    /// Says why nothing can be chosen when every unit listed is held by a party, a dispatch or a favourite's mark.
    Ref<SceneObject> _noneFreeObj;
    /// The layer of the finish dialog; the confirmation stands outside it.
    Ref<SceneObject> _dialogObj;
    Ref<PartySellAutoSelect> _autoSelect;
    Ref<SceneObject> _confirmDialog;
    Ref<Text> _confirmMessageText;
    Ref<UnitInfiniteScroll> _confirmUnitScroll;
    Ref<Image> _confirmMoneyImage;
    Ref<Text> _confirmTotalSellText;
    Ref<Image> _confirmZoPointImage;
    Ref<Text> _confirmTotalZoSellText;
    Ref<SceneObject> _resultDialogObj;
    Ref<SceneObject> _resultCreditArea;
    Ref<Image> _resultCreditImage;
    Ref<Text> _resultBeforeCreditText;
    Ref<Text> _resultAfterCreditText;
    Ref<SceneObject> _resultZoArea;
    Ref<Image> _resultZoImage;
    Ref<Text> _resultBeforeZoText;
    Ref<Text> _resultAfterZoText;

    std::vector<Unit> _unitList;
    std::vector<Unit> _selectUnitList;
    int64_t _priceValue = 0;
    int64_t _zoPrice = 0;
    /// What the player had when a sale was confirmed; -1 while none is pending.
    int _beforeCoin = -1;
    int _beforeZoPoint = -1;
    SellMode _sellMode = SellMode::Chara;
    HomeUnitIcon::IconMode _iconMode = HomeUnitIcon::IconMode::Sell;
    Callback<void(std::vector<int64_t>)> _onSellUnit;
    Callback<void(std::vector<int64_t>, SellMode)> _onSellAttachment;
    Callback<void(SellMode)> _onClickFilterSort;
};

/// An empty marker of the sell page's layout.
class UnitSale : public Component {
private:
    COMPONENT(UnitSale, Component);
};

} // namespace drevan

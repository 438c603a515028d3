#pragma once

#include <map>

#include "gacha/shop/model/shop_catalog_list.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/shop.h"

namespace drevan {

class HoureiDialog;
class ScrollManager;
class ScrollView;
class ShopCatalogItem;
class ShopCatalogSelectDialog;
class StonePossessView;
class Text;
namespace ApiController {
struct Request_purchase_common;
}

/// The stone catalog of one category: recoveries and list extensions, each bought with stones through a
/// confirmation, after which the whole player data is reloaded. The shop hub also uses it unseen, to confirm a
/// recovery over another screen.
class ShopCatalog : public HomeUIBase {
public:
    static constexpr int UnitExtension = 7000001;
    static constexpr int AttachmentExtension = 7000002;
    static constexpr int FriendExtension = 7000003;
    static constexpr int ItemIDStamina = 6000001;
    static constexpr int ItemIDSoul = 6000002;

    void SetData(const Response_shop_catalogList& data, ShopCatagoryType categoryType, Callback<void()> onClose);
    /// Only the rows: no title, notice, back or legal entries.
    void SetDataShortCut(const Response_shop_catalogList& data, ShopCatagoryType categoryType);
    void InitParam(ShopCatagoryType categoryType);
    void ExtenInit() { _extenAmount = 1; }
    const std::vector<Ref<ShopCatalogItem>>& items() const { return _items; }
    void CreateItems(const std::optional<std::vector<ShopItemData>>& datas);

    void CreateConfirmationDialog(ShopItemData itemData) { CreatePurchaseConfirmationDialog(itemData, false, false); }
    /// `isToShop`: a lack of stones offers the shop top; `isExtenConfirm`: the amount has been chosen.
    void CreatePurchaseConfirmationDialog(const ShopItemData& itemData, bool isToShop, bool isExtenConfirm);
    /// True when the extension stops here, a dialog having said why.
    bool ExtensionCheck();
    bool MaxExtensionValueCheck();
    void CreateWarningExtensionDialog();
    static void StandardErrorMessage(const std::string& title, const std::string& errorMessage,
                                     Callback<void()> OnClick = {});
    static void OpenDialogToShop();
    void OnClickPurchaseConfirmationDialog(int index);
    void RequestShopPurchase();
    /// What a soul recovery is for: the raid or PvP event of the ward chosen on the map, or nothing without one.
    static void SetSoulTarget(ApiController::Request_purchase_common& request);

    void OnClickClose();
    void BackKeyClose() override;
    bool CloseHourei();
    void OnClickHoureiOpen();
    void OnClickHoureiClose();
    void OnClickAgreement();
    void OnClickShikin();
    void OnClickDialog(int) {}
    void EmptyText(const std::string& text);

    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override {
        return mode == transit::Shop_ShopCatalog || mode == transit::Shop_ShopCatalogSelectDialog;
    }
    std::string titleTextTag() const override;

    int extenAmount() const { return _extenAmount; }
    ShopCatagoryType categoryType() const { return _categoryType; }

private:
    COMPONENT(ShopCatalog, HomeUIBase);
    void OnEnable() override;
    void ShowCompletion();

    Ref<ScrollManager> _scrollManager;
    Ref<ShopCatalogItem> _itemTemplate;
    Ref<SceneObject> _content;
    Ref<ScrollView> _scrollRect;
    Ref<ShopCatalogSelectDialog> _shopCatalogSelectDialog;
    Ref<HoureiDialog> _houreiDialog;
    Ref<Text> _emptyText;
    /// The page's own heading, which shows the category's title.
    Ref<Text> _titleText;
    Ref<StonePossessView> _stoneView;
    int _extenAmount = 1;
    ShopCatagoryType _categoryType = ShopCatagoryType::Special;
    ShopItemData _purchaseItem;
    std::vector<Ref<ShopCatalogItem>> _items;
    ShopCatagoryType _currentCategory = ShopCatagoryType::Special;
    std::map<ShopCatagoryType, std::string> _dic_cat_str = {
        {ShopCatagoryType::Special, "HO_SHP_SPC_01"}, {ShopCatagoryType::Event, "HO_SHP_EVE_01"},
        {ShopCatagoryType::PvP, "HO_SHP_PVP_01"},     {ShopCatagoryType::Edit, "HO_SHP_AVT_01"},
        {ShopCatagoryType::Recover, "HO_SHP_RCV_01"}, {ShopCatagoryType::Extension, "HO_SHP_EXP_01"}};
};

} // namespace drevan

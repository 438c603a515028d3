/*
 * Runs the item shop from the first request to the purchase. SetData asks the server for the list
 * and moves to the page only once there are products. A purchase tap goes through OnClickPurchase
 * to the confirmation dialog, whose OnDecide comes back to OnPurchase on the page. The answer to
 * that request renews the player data first, then the products and the view. Both requests end in
 * SetShopProduct, which replaces m_Product as a whole.
 */
#include "gacha/shop/item/item_shop_top.h"

#include "api/addresses.h"
#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "gacha/shop/dialogs/hourei_dialog.h"
#include "gacha/shop/model/shop_utility.h"
#include "gacha/top/gasha_top_manager.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_user_info.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(ItemShopInfiniteScroll);
SCHEMA(ItemShopInfiniteScrollItem, FIELDS(m_Row, m_StoreRoot), HANDLERS(OnClickPurchase, OnClickItem));
SCHEMA(ItemShopTop, FIELDS(m_InfiniteScroll, m_StonePossessView, m_ConfirmDialog, _houreiDialog),
       HANDLERS(OnClickBack, OnClickAgreement, OnClickShikin, OnClickHoureiOpen, OnClickHoureiClose));
SCHEMA(ItemShopConfirmItemDialog, FIELDS(m_ItemText, m_ItemComfirm, m_ExchangeIcons), OPTIONAL_FIELDS(m_ShopTop),
       HANDLERS(OnDecide, OnCancel));

// The list.

void ItemShopInfiniteScroll::UpdateDescription() {
    for (Shop::ItemShopItem& product : _dataList) {
        product.UpdateDescription();
    }
    for (const Ref<InfiniteScrollItem<Shop::ItemShopItem>>& row : itemList()) {
        row->Data.UpdateDescription();
    }
}

void ItemShopInfiniteScrollItem::Set(const Shop::ItemShopItem& p) {
    const VariousItemData& shown = p.displayItem;
    m_Row.m_ItemName->SetText(PointShopUtility::GetItemNameText(shown, 1));
    // Only a limited product shows the number left.
    m_StoreRoot->SetActive(!p.IsInifiniteStore());
    if (!p.IsInifiniteStore()) {
        m_Row.m_Store->SetText(Format("{0} {1}", Localize("HO_SHP_PNT_03"), PointShopUtility::GetStoreText(p, 0)));
    }
    if (const Ref<ItemCreate> icon = ProductIcon()) {
        icon->SetData(shown, false);
    }
    m_Row.m_ExchangeIcons.SetData({p.consumeItemPackage}, 1, PointShopExchangeIcon::Condition::Normal);
    // A sold-out product stays in the list, but without its new mark and with the purchase button
    // disabled.
    const bool inStock = p.IsStore();
    m_Row.m_NewObj->SetActive(inStock && p.IsNew(TimeManager::GetNowUtcTimeConvertToOffset()));
    m_Row.m_PurchaseButton->SetInteractable(inStock);
    m_Row.SetItemEnable(ShopUtility::IsDispItemDetail(shown.category));
}

// The page.

void ItemShopTop::SetData(Callback<void()> onBack) {
    // Kept before the request is answered. If the request fails, the callback below does not run
    // and no transition is made.
    _onBackCallback = std::move(onBack);
    m_InfiniteScroll->ResetData();
    RequestItemShopGetList(Bind([this] {
        if (!m_Product || !m_Product->HasProduct()) {
            SetNoProductsDialog();
            return;
        }
        SetPossessCurrency();
        PageNavigator::Instance().TransitTo(transit::Shop_ItemShop);
        SetExhangeShopItems();
        Marquee::Set(Localize("HO_SHP_ITM_MQ_01"));
    }));
}

void ItemShopTop::RequestItemShopGetList(Callback<void()> endCallback) {
    QvApi::Call_player_item_list(
        Request_item_getlist(),
        Bind([this, endCallback](ResponseCode code, std::shared_ptr<Response_item_getlist> res) {
            // Without an endCallback even a good answer is dropped, and m_Product stays as it was.
            if (code != ResponseCode::SUCCESS || !res || !endCallback) {
                return;
            }
            // A missing list counts as empty, so after a successful answer m_Product is set even
            // when there is nothing to sell.
            SetShopProduct(res->items.value_or(ItemShopProduct::Rows{}),
                           res->userExchangeInfo.value_or(ItemShopProduct::Limits{}));
            endCallback();
        }));
}

// endCallback hears only of purchases that succeeded: true when the list was renewed as well,
// false when the answer lacked one of its two lists. After a failed request it is not called.
void ItemShopTop::RequestItemShopPurchase(int productId, Callback<void(bool)> endCallback) {
    Request_item_deal request;
    request.shopItemId = productId;
    QvApi::Call_player_item_deal(request,
                                 Bind([this, endCallback](ResponseCode code, std::shared_ptr<Response_item_deal> res) {
                                     if (code != ResponseCode::SUCCESS || !res) {
                                         return;
                                     }
                                     // The new player data goes in before UpdateItemList, which
                                     // shows the stones and counts what the player owns again.
                                     LoginHub().ApplyGetPlayerData(*res);
                                     UserInfoHub().UpdateUserInfo();
                                     if (endCallback) {
                                         endCallback(UpdateItemList(res->exchange, res->userExchangeInfo));
                                     }
                                 }));
}

// Builds a new product list instead of changing the old one, so a pointer from GetItem must not be
// kept across this call. The order is fixed here for the current time; a product that stops being
// new later keeps its place until the next answer.
void ItemShopTop::SetShopProduct(const ItemShopProduct::Rows& rows, const ItemShopProduct::Limits& limits) {
    m_Product = std::make_shared<ItemShopProduct>(rows, limits);
    m_Product->Sort(TimeManager::GetNowUtcTimeConvertToOffset());
}

bool ItemShopTop::UpdateItemList(const std::optional<ItemShopProduct::Rows>& rows,
                                 const std::optional<ItemShopProduct::Limits>& limits) {
    // Both lists are needed, since products without the player's counts would show the wrong
    // stock. When one is missing, the old list stays untouched.
    if (!rows || !limits || !m_Product) {
        return false;
    }
    // Comes first because SetExhangeShopItems reads the products from m_Product.
    SetShopProduct(*rows, *limits);
    SetPossessCurrency();
    SetExhangeShopItems();
    m_InfiniteScroll->UpdateDescription();
    return true;
}

void ItemShopTop::SetItemList() {
    SetPossessCurrency();
    SetExhangeShopItems();
}

void ItemShopTop::SetPossessCurrency() {
    m_StonePossessView->UpdateValue();
}

// Needs m_Product to be set; SetData and UpdateItemList come here only after SetShopProduct.
void ItemShopTop::SetExhangeShopItems() {
    m_InfiniteScroll->SetData(m_Product->GetShopItems(), Bind(&ItemShopTop::OnClickItem),
                              Bind(&ItemShopTop::OnClickPurchase), true);
}

// An id that is no longer in the list, or a tap before the list has arrived, does nothing.
void ItemShopTop::OnClickItem(int id) {
    if (const Shop::ItemShopItem* product = m_Product ? m_Product->GetItem(id) : nullptr) {
        ItemData::ShowItemData(product->displayItem, Callback<void()>());
    }
}

void ItemShopTop::OnClickPurchase(Shop::ItemShopItem p) {
    // The price is checked before the room for the items, so a player who lacks both gets the
    // dialog about the price. Despite its name, IsPossess is true when there is still room for
    // everything in the package.
    if (!ItemShopUtility::IsPurchase(p)) {
        SetTransitToShopDialog();
    } else if (ItemShopUtility::IsPossess(p)) {
        m_ConfirmDialog->SetData(p);
    } else {
        SetPossessOverDialog(p);
    }
}

void ItemShopTop::SetTransitToShopDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    dialog->CreateCloseDialog(Localize("HO_CONF_TIT_01"), Localize("HO_SHP_MRW_20"), Localize("BO_CTR_04"), {});
}

void ItemShopTop::OnPurchase(const Shop::ItemShopItem& p) {
    // Copied because p is the dialog's own _item when called from OnDecide, and the answer comes
    // after this method has returned.
    const VariousItemData shown = p.displayItem;
    RequestItemShopPurchase(p.exchangeItemId, [shown](bool refreshed) {
        if (refreshed) {
            OnSuccessPurchaseDialog(transit::Shop_ItemShop, shown, 1);
        } else {
            SetNoProductsDialog();
        }
    });
}

void ItemShopTop::BackKeyClose() {
    // The page also counts the confirmation as its own mode, but there the dialog handles the back
    // key itself. Without this check one press could act on both.
    if (PageNavigator::Instance().transitMode() != transit::Shop_ItemShop || !_onBackCallback) {
        return;
    }
    Sound().PlaySeCancel();
    // An open _houreiDialog takes the first press; leaving the page needs a second one.
    if (CloseHourei()) {
        return;
    }
    // Called through a copy, so the callback may set a new _onBackCallback without destroying
    // itself while it runs.
    const auto back = _onBackCallback;
    back();
}

void ItemShopTop::Close() {
    Super::Close();
    // The dialog is closed along with the page, so it is not still open on the next visit.
    CloseHourei();
}

void ItemShopTop::OnClickHoureiOpen() {
    Sound().PlaySeOk();
    _houreiDialog->Open();
}

void ItemShopTop::OnClickHoureiClose() {
    _houreiDialog->ButtonClose();
}

// Tells whether there was something to close, which BackKeyClose uses to decide if the press is
// spent.
bool ItemShopTop::CloseHourei() {
    if (_houreiDialog && _houreiDialog->IsOpen()) {
        _houreiDialog->Close();
        return true;
    }
    return false;
}

// OnClickDialog has an empty body, so closing this web view has no further effect on the page.
void ItemShopTop::OnClickAgreement() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/tokutei/"), DialogSizeType::L,
                                            Localize("HO_GSA_04"), {}, Bind(&ItemShopTop::OnClickDialog));
}

void ItemShopTop::OnClickShikin() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/shikin/"), DialogSizeType::L,
                                            Localize("HO_GSA_05"), {}, Bind(&ItemShopTop::OnClickDialog));
}

// The confirmation.

void ItemShopConfirmItemDialog::SetData(const Shop::ItemShopItem& p) {
    // The dialog keeps its own copy, as OnDecide needs the product long after this call.
    _item = p;
    m_ItemText->SetText(PointShopUtility::GetPurchaseItemNameText(p.displayItem, 1));
    m_ItemComfirm->SetText(Localize("HO_SHP_PNT_10"));
    m_ExchangeIcons.SetData({p.consumeItemPackage}, 1, PointShopExchangeIcon::Condition::Normal);
    PageNavigator::Instance().TransitTo(transit::Shop_ItemShopConfirmItemDialog);
}

void ItemShopConfirmItemDialog::OnDecide() {
    Sound().PlaySeOk();
    // m_ShopTop is an optional field; without it the decision plays its sound and buys nothing.
    if (m_ShopTop) {
        m_ShopTop->OnPurchase(_item);
    }
}

void ItemShopConfirmItemDialog::OnCancel() {
    Sound().PlaySeCancel();
    PageNavigator::Instance().TransitTo(transit::Shop_ItemShop);
}

void ItemShopConfirmItemDialog::BackKeyClose() {
    // Ignores the key unless the confirmation is the current mode, since OnCancel would otherwise
    // pull the player to the item shop from elsewhere.
    if (PageNavigator::Instance().transitMode() == transit::Shop_ItemShopConfirmItemDialog) {
        OnCancel();
    }
}

} // namespace drevan

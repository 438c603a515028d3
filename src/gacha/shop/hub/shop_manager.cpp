/*
 * Turns the shop top's buttons and requests from other screens into an opened shop page. A
 * category button builds the list for its category, fills the catalog with it and then moves to
 * the catalog page. The point and item shops instead get a callback for their way back and do
 * their own loading. The recovery shortcuts fill the catalog too, but show only its confirmation
 * dialog. Each route records its category in _categoryType, which the catalog route reads again.
 */
#include "gacha/shop/hub/shop_manager.h"

#include "assets/sound/sound_manager.h"
#include "gacha/shop/catalog/shop_catalog.h"
#include "gacha/shop/catalog/shop_catalog_item.h"
#include "gacha/shop/hub/shop_top_manager.h"
#include "gacha/shop/item/item_shop_top.h"
#include "gacha/shop/model/shop_catalog_list.h"
#include "gacha/shop/point/point_shop_top.h"
#include "gacha/shop/shop_invasion_link.h"
#include "shell/player/game_params.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(ShopManager, FIELDS(_shopTopManager, _shopCatalog, _pointShopTop, _itemShopTop),
       HANDLERS(OnClickStaminaButton, OnClickExtensionButton, OnClickSpecialButton, OnClickEventButton,
                OnClickPvPButton, OnClickEditButton, OnClickPointButton, OnClickItemButton));

void ShopManager::Open() {
    Super::Open();
    homeScene().DispHeaderFooter(true);
    // Copies taken at each opening: the isWakuLimit checks read them and see later changes only
    // after the shop opens again. Without game parameters the default limits apply.
    userData = Player().userData;
    shopParams = PlayerHub().gameParams ? PlayerHub().gameParams->shop : ShopParams{};
    IsBackKeyEnable = false;
    if (const Ref<PageFooter> footer = PageFooter::Existing()) {
        footer->ChangeBackButtonActive(true);
    }
}

void ShopManager::Close() {
    Super::Close();
    // homeScene() needs an existing navigator, which may already be gone when the shop closes.
    if (PageNavigator::IsExist()) {
        homeScene().DispHeaderFooter(true);
    }
}

// A page missing from these cases gets false, so a new shop page has to be added here for the shop
// to stay open over it.
bool ShopManager::isOnTransitMode(TransitMode mode) const {
    switch (mode) {
    case transit::Shop_ShopTop:
    case transit::Shop_ShopCatalog:
    case transit::Shop_ShopCatalogSelectDialog:
    case transit::Shop_PointShop:
    case transit::Shop_PointShopSelectItemDialog:
    case transit::Shop_PointShopConfirmItemDialog:
    case transit::Shop_PointShopFilterDialog:
    case transit::Shop_ItemShop:
    case transit::Shop_ItemShopConfirmItemDialog: return true;
    default: return false;
    }
}

// Shows the first child rather than switching the shop's own object; OnItemNotView hides the same
// child.
void ShopManager::OnItemView() {
    Super::OnItemView();
    if (const Ref<SceneObject> child = ChildObj()) {
        child->SetActive(true);
    }
}

void ShopManager::OnItemNotView() {
    Super::OnItemNotView();
    if (const Ref<SceneObject> child = ChildObj()) {
        child->SetActive(false);
    }
}

Ref<SceneObject> ShopManager::ChildObj() {
    // Looked up again until a child exists, then kept, so a different first child later on is not
    // noticed.
    if (!_childObj && object().childCount() > 0) {
        _childObj = object().child(0);
    }
    return _childObj;
}

PageNavigator& ShopManager::homeScene() {
    return PageNavigator::Instance();
}

std::shared_ptr<Shop_catalogList> ShopManager::GetShopItemList(ShopCatagoryType category) {
    auto list = std::make_shared<Shop_catalogList>();
    const Request_shop_catalogList request(category);
    list->CreateMasterData(&request);
    return list;
}

void ShopManager::RequestShopCatalog(ShopCatagoryType category) {
    _categoryType = category;
    OpenCatalog(GetShopItemList(category));
}

Callback<void()> ShopManager::BackToShopTop() {
    return Bind([this] { homeScene().TransitTo(transit::Shop_ShopTop); });
}

void ShopManager::OpenCatalog(std::shared_ptr<Shop_catalogList> data) {
    if (!data || !_shopCatalog) {
        return;
    }
    // The catalog is filled before the page changes, and it gets its category from _categoryType,
    // so callers must set that first.
    _shopCatalog->SetData(*data, _categoryType, BackToShopTop());
    homeScene().TransitTo(transit::Shop_ShopCatalog);
}

void ShopManager::OnClickCategory(ShopCatagoryType category) {
    Sound().PlaySeOk();
    _categoryType = category;
    OpenCatalog(GetShopItemList(category));
}

void ShopManager::OnClickPointButton(int tabId) {
    Sound().PlaySeOk();
    RequestPointShopCatalog(tabId, BackToShopTop());
}

void ShopManager::OnClickItemButton() {
    Sound().PlaySeOk();
    RequestItemShopCatalog(BackToShopTop());
}

void ShopManager::RequestPointShopCatalog(int tabId, Callback<void()> callback) {
    _categoryType = ShopCatagoryType::Point;
    _pointShopTop->SetData(tabId, std::move(callback));
}

void ShopManager::RequestItemShopCatalog(Callback<void()> callback) {
    _categoryType = ShopCatagoryType::Item;
    _itemShopTop->SetData(std::move(callback));
}

// The result points into `res` and is valid only while `res` lives and its list is unchanged. It
// is null when there is no list or no entry has the tab: with tabs 1 and 3, asking for 2 gives
// null.
const Response_exchange_getlist::ExchangeGetList*
ShopManager::FindExchangePointShop(const Response_exchange_getlist& res, int tabId) {
    if (!res.exchange) {
        return nullptr;
    }
    const auto found = std::ranges::find(*res.exchange, tabId, &Response_exchange_getlist::ExchangeGetList::tabId);
    return found == res.exchange->end() ? nullptr : &*found;
}

void ShopManager::RecoverStamina() {
    RecoverShortcut(ShopCatalog::ItemIDStamina);
}

void ShopManager::RecoverSoul() {
    RecoverShortcut(ShopCatalog::ItemIDSoul);
}

void ShopManager::RecoverShortcut(int targetItemId) {
    _categoryType = ShopCatagoryType::Recover;
    // The search below runs over the catalog's rows, so they have to be filled first even though
    // the page itself is not opened.
    _shopCatalog->SetDataShortCut(*GetShopItemList(ShopCatagoryType::Recover), ShopCatagoryType::Recover);
    for (const Ref<ShopCatalogItem>& row : _shopCatalog->items()) {
        // Empty rows are skipped and the first match wins; without a match no dialog appears.
        if (row && row->shopData().IsCheckItem(targetItemId)) {
            _shopCatalog->CreatePurchaseConfirmationDialog(row->shopData(), true, false);
            return;
        }
    }
}

bool ShopManager::isPvpAvailable() {
    // Without an invasion link both PvP checks answer false.
    const ShopInvasionLink* invasion = ShopInvasionLink::Get();
    return invasion && invasion->IsPvpAvailable();
}

bool ShopManager::isPvpJoined() {
    const ShopInvasionLink* invasion = ShopInvasionLink::Get();
    return invasion && invasion->IsPvpJoined();
}

} // namespace drevan

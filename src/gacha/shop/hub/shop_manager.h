#pragma once

#include "gacha/shop/model/exchange_calls.h"
#include "gacha/shop/model/shop_catagory_type.h"
#include "shell/player/game_params.h"
#include "shell/player/shop_records.h"
#include "shell/player/user_data.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/page_navigator.h"
#include "ui/pages/transit_mode.h"

namespace drevan {

class PageNavigator;
class ItemShopTop;
class PointShopTop;
class ShopCatalog;
class ShopTopManager;
struct Shop_catalogList;

/// The shop area of the home scene. It stays open over every shop page but the point shop's unit detail, keeps the
/// category in hand, carries the shop top's buttons, and offers the stamina and soul recovery to other screens.
class ShopManager : public HomeUIBase {
public:
    /// The home scene calls it when it sets up and at every entry to the shop top.
    void Init() {}

    void Open() override;
    void Close() override;
    bool isOnTransitMode(TransitMode mode) const override;
    void OnItemView() override;
    void OnItemNotView() override;

    Ref<SceneObject> ChildObj();
    PageNavigator& homeScene();

    static std::shared_ptr<Shop_catalogList> GetShopItemList(ShopCatagoryType category);
    void RequestShopCatalog(ShopCatagoryType category);
    void OpenCatalog(std::shared_ptr<Shop_catalogList> data);

    // The shop top's buttons.
    void OnClickStaminaButton() { OnClickCategory(ShopCatagoryType::Recover); }
    void OnClickExtensionButton() { OnClickCategory(ShopCatagoryType::Extension); }
    void OnClickSpecialButton() { OnClickCategory(ShopCatagoryType::Special); }
    void OnClickEventButton() { OnClickCategory(ShopCatagoryType::Event); }
    void OnClickPvPButton() { OnClickCategory(ShopCatagoryType::PvP); }
    void OnClickEditButton() { OnClickCategory(ShopCatagoryType::Edit); }
    void OnClickPointButton(int tabId);
    void OnClickItemButton();

    /// The page loads the tab and opens itself, or says that it has nothing; `callback` is its back.
    void RequestPointShopCatalog(int tabId, Callback<void()> callback);
    void RequestItemShopCatalog(Callback<void()> callback);
    static const Response_exchange_getlist::ExchangeGetList* FindExchangePointShop(const Response_exchange_getlist& res,
                                                                                   int tabId);

    /// The confirmation of a recovery over the calling screen, the catalog staying hidden.
    void RecoverStamina();
    void RecoverSoul();
    void RecoverShortcut(int targetItemId);

    bool isWakuLimit_Unit() const { return userData.unitMaxNo >= shopParams.expandMaxUnit; }
    bool isWakuLimit_Friend() const { return userData.FriendMaxNum() >= shopParams.expandMaxFriend; }
    static bool isPvpAvailable();
    static bool isPvpJoined();

    ShopCatagoryType categoryType() const { return _categoryType; }

private:
    COMPONENT(ShopManager, HomeUIBase);
    void OnClickCategory(ShopCatagoryType category);
    Callback<void()> BackToShopTop();

    Ref<ShopTopManager> _shopTopManager;
    Ref<ShopCatalog> _shopCatalog;
    Ref<PointShopTop> _pointShopTop;
    Ref<ItemShopTop> _itemShopTop;
    ShopCatagoryType _categoryType = ShopCatagoryType::Special;
    Ref<SceneObject> _childObj;
    UserData userData;
    ShopParams shopParams;
};

} // namespace drevan

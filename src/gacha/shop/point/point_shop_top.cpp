/*
 * Runs one tab of the exchange: it requests the tab's products, lists them, filters them and sends
 * a purchase. SetData starts the list request, whose answer passes through CreateShopList and
 * SetShopProduct into m_Product, from which SetItemList draws the page. A purchase answer takes
 * the same last two steps through UpdateItemList, so both ways end in the same state. m_Product is
 * null until an answer has held the tab, and the filter is remembered by tab. The rows fill
 * themselves from their product and count its remaining time down.
 */
#include "gacha/shop/point/point_shop_top.h"

#include <set>

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gacha/shop/model/shop_utility.h"
#include "gacha/shop/point/point_shop_dialogs.h"
#include "shell/header/marquee.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_user_info.h"
#include "ui/guides/description_popups.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"
#include "units/items/item_create.h"
#include "units/master/master_data_holder.h"

namespace drevan {

SCHEMA(PointShopInfiniteScroll);
SCHEMA(PointShopInfiniteScrollItem, FIELDS(m_Row, m_RemainTime, m_SoldOutRoot, m_SaleObj),
       HANDLERS(OnClickPurchase, OnClickItem));
SCHEMA(PointShopTop,
       FIELDS(m_InfiniteScroll, m_SelectDialog, m_FilterDialog, m_PossessIcons, m_PossessBackground, m_PossessPtText,
              m_FilterText, m_FilterButton),
       OPTIONAL_FIELDS(m_TitleText), HANDLERS(OnClickFilter, OnClickDescription, OnClickBack));

// A row.

void PointShopInfiniteScrollItem::Set(const Shop::ExchangeShopItem& p) {
    const ItemData& got = p.getItemPackage;
    m_Row.m_ItemName->SetText(PointShopUtility::GetItemNameText(got, 1));
    m_Row.m_Store->SetText(Format("{0} {1}", Localize("HO_SHP_PNT_03"), PointShopUtility::GetStoreText(p, 0)));
    UpdateRemainTime();
    if (const Ref<ItemCreate> icon = ProductIcon()) {
        icon->SetData(got, false);
    }
    const auto condition =
        p.IsSale() ? PointShopExchangeIcon::Condition::Sale : PointShopExchangeIcon::Condition::Normal;
    m_Row.m_ExchangeIcons.SetData(p.consumeItemPackage, 1, condition);
    // Both branches set the same three objects and the purchase button, so a row that is given
    // another product keeps nothing of the last one. A product out of stock shows neither the new
    // nor the sale mark.
    if (p.IsStore()) {
        // The current time is shifted as the product's dates are, so that the two can be compared.
        m_Row.m_NewObj->SetActive(p.IsNew(TimeManager::GetNowUtcTimeConvertToOffset()));
        m_SaleObj->SetActive(p.IsSale());
        m_SoldOutRoot->SetActive(false);
        SetPurchaseOn(p);
    } else {
        m_Row.m_NewObj->SetActive(false);
        m_SaleObj->SetActive(false);
        m_SoldOutRoot->SetActive(true);
        SetPurchaseOff();
    }
    m_Row.SetItemEnable(ShopUtility::IsDispItemDetail(got.category));
}

void PointShopInfiniteScrollItem::UpdateRemainTime() {
    // The product's dates are shifted into the device's zone; the permanent date and the time left are server times.
    const int expire = TimeManager::LocalToUtc(Data.expireDate);
    if (TimeManager::IsPermanentDate(expire)) {
        m_RemainTime->SetText(Localize("HO_SHP_PNT_05"));
        return;
    }
    // Both values are seconds in UTC: an expiry of 7200 at a time of 3600 leaves 3600.
    const int seconds = expire - TimeManager::GetNowUtcTime();
    m_RemainTime->SetText(TimeUtil::GetRemainTimeString(seconds, TimeUtil::TimeStringFlag::All, true));
}

// The text is made again on each frame, so the countdown runs without a new Set.
void PointShopInfiniteScrollItem::OnFrame() {
    Super::OnFrame();
    UpdateRemainTime();
}

// The page.

bool PointShopTop::isOnTransitMode(TransitMode mode) const {
    // The page also counts as current under its select, confirm and filter dialogs.
    return mode == transit::Shop_PointShop || mode == transit::Shop_PointShopSelectItemDialog ||
           mode == transit::Shop_PointShopConfirmItemDialog || mode == transit::Shop_PointShopFilterDialog;
}

// Returns a key for Localize, not finished text. The shop's name is known once the list has
// arrived, and until then, or with an empty name, the general heading stands in.
std::string PointShopTop::titleTextTag() const {
    if (!m_Product || m_Product->ShopName().empty()) {
        return "HO_SHP_PNT_06";
    }
    return m_Product->ShopName();
}

// Guarded because both SetData and SetShopProduct call it: whichever comes first loads the sort
// numbers, which must be there before a product is sorted.
void PointShopTop::InitializeOnce() {
    if (_isInitialized) {
        return;
    }
    _isInitialized = true;
    m_PointShopAssets = MasterData().Part<ShopAssets>().PointShopAssets();
    m_SortIndexList = m_PointShopAssets.CreateSortIndex();
}

// Opens the page for a tab. m_TabId has to be set before the request, since the answer's handling
// reads the filter of the current tab through it.
void PointShopTop::SetData(int tabId, Callback<void()> onBack) {
    m_TabId = tabId;
    _onBackCallback = std::move(onBack);
    InitializeOnce();
    m_FilterDialog->Initialize();
    // Storing the filter it has just read looks redundant, but SetFilter also writes the label. A
    // tab without a stored filter gets All.
    SetFilter(tabId, GetFilter(tabId));
    m_InfiniteScroll->ResetData();
    RequestExchangeShopGetList(tabId, Bind([this] {
                                   // The answer can succeed and still lack this tab or hold no
                                   // products; then the page is not entered.
                                   if (!m_Product || !m_Product->HasProduct()) {
                                       SetNoProductsDialog();
                                       return;
                                   }
                                   if (m_TitleText) {
                                       m_TitleText->SetText(Localize(titleTextTag()));
                                   }
                                   PageNavigator::Instance().TransitTo(transit::Shop_PointShop);
                                   SetItemList();
                                   Marquee::Set(Localize("HO_SHP_PNT_MQ_01"));
                               }));
}

PointShopTop::Filter PointShopTop::GetFilter(int tabId) const {
    const auto found = m_FilterList.find(tabId);
    // Looks up without inserting, so asking about an unknown tab leaves the map unchanged.
    return found == m_FilterList.end() ? Filter::All : found->second;
}

void PointShopTop::SetFilter(int tabId, Filter filter) {
    m_FilterList[tabId] = filter;
    m_FilterText->SetText(PointShopUtility::GetFilterTab(int(filter)));
}

void PointShopTop::RequestExchangeShopGetList(int tabId, Callback<void()> endCallback) {
    QvApi::Call_player_exchange_list(
        Request_exchange_getlist(), tabId,
        Bind([this, tabId, endCallback](ResponseCode code, std::shared_ptr<Response_exchange_getlist> res) {
            // On a failed call or an empty answer the callback does not run and m_Product stays as
            // it was. An empty callback ends here too, before the list is made.
            if (code != ResponseCode::SUCCESS || !res || !endCallback) {
                return;
            }
            CreateShopList(tabId, *res);
            endCallback();
        }));
}

void PointShopTop::CreateShopList(int tabId, const Response_exchange_getlist& res) {
    // Cleared first, so that a tab missing from the answer leaves null rather than the previous
    // shop.
    m_Product = nullptr;
    if (const auto* entry = ParseShopList(tabId, res.exchange)) {
        // Limits missing from the answer count as empty ones here, whereas UpdateItemList refuses
        // to go on without them.
        SetShopProduct(*entry, res.userExchangeInfo.value_or(ExchangeShopProduct::Limits{}));
    }
}

// The result points into the given entries and is valid only as long as they are. Null means that
// there are no entries or that none has this tab.
const Response_exchange_getlist::ExchangeGetList*
PointShopTop::ParseShopList(int tabId,
                            const std::optional<std::vector<Response_exchange_getlist::ExchangeGetList>>& entries) {
    if (!entries) {
        return nullptr;
    }
    const auto found = std::ranges::find(*entries, tabId, &Response_exchange_getlist::ExchangeGetList::tabId);
    return found == entries->end() ? nullptr : &*found;
}

void PointShopTop::SetShopProduct(const Response_exchange_getlist::ExchangeGetList& entry,
                                  const ExchangeShopProduct::Limits& limits) {
    InitializeOnce();
    m_Product = std::make_shared<ExchangeShopProduct>(entry, limits);
    // The filter is checked against the new product before anything is listed, so the list is not
    // drawn with a filter that no longer fits.
    UpdateFilterAttr(m_Product->filterAttr());
    m_Product->Sort(TimeManager::GetNowUtcTimeConvertToOffset(), m_SortIndexList);
}

// Falls back to All when the product's attributes do not include the current filter, as can happen
// when the remembered filter's kind is no longer offered.
void PointShopTop::UpdateFilterAttr(int productAttr) {
    if (!PointShopUtility::IsFilterAttr(productAttr, PointShopUtility::ConvAttr(int(CurrentFilter())))) {
        SetFilter(m_TabId, Filter::All);
    }
}

void PointShopTop::OnPurchase(const Shop::ExchangeShopItem& item, int purchaseNum) {
    // Copied because the answer arrives later, and by then the list has been rebuilt and the item
    // behind the reference may be gone.
    const ItemData got = item.getItemPackage;
    RequestExchangeShopPurchase(item.exchangeItemId, purchaseNum, [got, purchaseNum](bool refreshed) {
        if (refreshed) {
            OnSuccessPurchaseDialog(transit::Shop_PointShop, got, purchaseNum);
        } else {
            SetNoProductsDialog();
        }
    });
}

void PointShopTop::RequestExchangeShopPurchase(int productId, int purchaseNum, Callback<void(bool)> endCallback) {
    Request_exchange_deal request;
    request.exchangeItemId = productId;
    request.exchangeItemNum = purchaseNum;
    QvApi::Call_player_exchange_deal(
        request, Bind([this, endCallback](ResponseCode code, std::shared_ptr<Response_exchange_deal> res) {
            if (code != ResponseCode::SUCCESS || !res) {
                return;
            }
            // The player data goes in before the list is rebuilt, because SetItemList reads the
            // owned points again.
            LoginHub().ApplyGetPlayerData(*res);
            UserInfoHub().UpdateUserInfo();
            if (endCallback) {
                // The rebuild is the argument of the callback: it is finished when the callback
                // starts, and it does not happen at all when there is none.
                endCallback(UpdateItemList(res->exchange, res->userExchangeInfo));
            }
        }));
}

// Rebuilds the list from a purchase answer. On false nothing has changed: the old product stays,
// unlike in CreateShopList, and the caller tells the player.
bool PointShopTop::UpdateItemList(const std::optional<std::vector<Response_exchange_getlist::ExchangeGetList>>& entries,
                                  const std::optional<ExchangeShopProduct::Limits>& limits) {
    if (!entries || !limits || !m_Product) {
        return false;
    }
    const auto* entry = ParseShopList(m_Product->TabId(), entries);
    if (!entry) {
        return false;
    }
    SetShopProduct(*entry, *limits);
    SetItemList();
    return true;
}

// Needs a product; both callers have made sure of it. The owned points come from the unfiltered
// list, so they stay the same whichever filter is on.
void PointShopTop::SetItemList() {
    SetPossessCurrency(m_Product->GetShopItems());
    SetExchangeShopItems(true);
    UpdateEnableItemFilter();
}

// The scroll position is kept when the same list is refreshed and dropped when another filter
// changes what is listed.
void PointShopTop::SetExchangeShopItems(bool keepScroll) {
    m_InfiniteScroll->SetData(m_Product->GetShopItems(PointShopUtility::ConvAttr(int(CurrentFilter()))),
                              Bind(&PointShopTop::OnClickItem), Bind(&PointShopTop::OnClickPurchase), keepScroll);
}

void PointShopTop::SetPossessCurrency(const std::vector<Shop::ExchangeShopItem>& products) {
    // The set drops duplicates and sorts the ids. Prices in points 7, 3 and 7 give 3 and 7, so of
    // three icons the first two show those and the third is reset.
    std::set<int> ids;
    for (const auto& product : products) {
        for (const ItemData& price : product.consumeItemPackage) {
            if (price.category == ItemKind::ZoPoint) {
                ids.insert(price.id);
            }
        }
    }
    auto id = ids.begin();
    for (const Ref<PointShopExchangeIcon>& icon : m_PossessIcons) {
        if (id == ids.end()) {
            icon->ResetIcon();
            continue;
        }
        icon->SetIcon(PlayerHub().GetItemPossess(ItemKind::ZoPoint, *id++), 1,
                      PointShopExchangeIcon::Condition::Normal);
    }
    m_PossessBackground->SetEnabled(!ids.empty());
    m_PossessPtText->SetText(ids.empty() ? std::string() : Localize("HO_SHP_PNT_07"));
}

void PointShopTop::UpdateEnableItemFilter() {
    // A filter button is of use only with more than one filter to choose from.
    m_FilterButton->SetActive(m_Product && PointShopUtility::GetFilterNum(m_Product->filterAttr()) > 1);
}

void PointShopTop::OnClickItem(int id) {
    // The id is looked up in the current product, and one that is no longer there is ignored.
    if (const Shop::ExchangeShopItem* item = m_Product ? m_Product->Find(id) : nullptr) {
        ItemData::ShowItemData(item->getItemPackage, Callback<void()>());
    }
}

void PointShopTop::OnClickPurchase(Shop::ExchangeShopItem item) {
    // An item that can be exchanged goes on to the choice of quantity; the request itself is sent
    // by OnPurchase.
    if (PointShopUtility::IsExchangeItem(item)) {
        m_SelectDialog->SetData(item);
    } else {
        SetPossessOverDialog(item);
    }
}

void PointShopTop::OnClickFilter() {
    if (!m_Product || !m_Product->HasProduct()) {
        SetNoProductsDialog();
        return;
    }
    Sound().PlaySeOk();
    m_FilterDialog->OpenDialog(CurrentFilter(), m_Product->filterAttr(), Bind(&PointShopTop::UpdateFilter));
}

void PointShopTop::UpdateFilter(Filter filter) {
    // Choosing the same filter again leaves the list and its scroll position alone.
    if (filter == CurrentFilter()) {
        return;
    }
    SetFilter(m_TabId, filter);
    SetExchangeShopItems(false);
}

void PointShopTop::OnClickDescription() {
    if (DescriptionPopups::IsExist()) {
        DescriptionPopups::Instance().PlayDescriptionDisplayEvent(m_PointShopAssets.DescriptionId(), true);
    }
}

void PointShopTop::BackKeyClose() {
    // Acts only on the shop's own mode, so a press while one of its dialogs is the current mode
    // does not leave the shop.
    if (PageNavigator::Instance().transitMode() != transit::Shop_PointShop || !_onBackCallback) {
        return;
    }
    Sound().PlaySeCancel();
    // The call runs on a copy, so it stays whole even if the callback replaces the member.
    const auto back = _onBackCallback;
    back();
}

} // namespace drevan

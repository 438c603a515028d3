/*
 * Shows the products of one shop category and carries a purchase from the tapped row to the
 * completion message. A row calls CreatePurchaseConfirmationDialog, which for an extension first
 * sends the player to the amount dialog and is then called again with the chosen amount. A Yes
 * sends the request, and a success reloads the player data before ShowCompletion. The steps share
 * _purchaseItem, _extenAmount and _categoryType, so these must stay unchanged while a purchase is
 * under way.
 */
#include "gacha/shop/catalog/shop_catalog.h"

#include "api/addresses.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "gacha/shop/catalog/shop_catalog_item.h"
#include "gacha/shop/dialogs/hourei_dialog.h"
#include "gacha/shop/dialogs/shop_catalog_select_dialog.h"
#include "gacha/shop/model/shop_purchase_calls.h"
#include "gacha/shop/shop_invasion_link.h"
#include "gacha/top/gasha_top_manager.h"
#include "shell/header/marquee.h"
#include "shell/player/game_params.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_login.h"
#include "shell/shared_objects_player.h"
#include "shell/shared_objects_user_info.h"
#include "shell/web/web_view_dialog_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/lists/scroll_manager.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_footer.h"
#include "ui/pages/page_navigator.h"
#include "units/player/player_data.h"
#include "units/player/player_data_call.h"

namespace drevan {

SCHEMA(ShopCatalog,
       FIELDS(_scrollManager, _itemTemplate, _content, _scrollRect, _shopCatalogSelectDialog, _houreiDialog),
       OPTIONAL_FIELDS(_emptyText, _titleText, _stoneView),
       HANDLERS(OnClickClose, OnClickHoureiOpen, OnClickHoureiClose, OnClickAgreement, OnClickShikin));

namespace {

// Categories without a notice give null. SetData calls this just for the six listed here, so the
// null does not reach Localize.
const char* MarqueeKey(ShopCatagoryType category) {
    switch (category) {
    case ShopCatagoryType::Special: return "HO_SHP_SPC_MQ_01";
    case ShopCatagoryType::Event: return "HO_SHP_EVE_MQ_01";
    case ShopCatagoryType::PvP: return "HO_SHP_PVP_MQ_01";
    case ShopCatagoryType::Edit: return "HO_SHP_AVT_MQ_01";
    case ShopCatagoryType::Recover: return "HO_SHP_RCV_MQ_01";
    case ShopCatagoryType::Extension: return "HO_SHP_EXP_MQ_01";
    default: return nullptr;
    }
}

// Created at size M and then set to S, with centred text; the caller still has to fill it with
// buttons and a message.
Ref<FlexibleDialog> SmallDialog() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::M);
    dialog->SetSize(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Center);
    return dialog;
}

// The result is a reference, so the fallback used before the game parameters exist must be static;
// a plain local would be gone on return.
const ShopParams& Params() {
    static const ShopParams none;
    return PlayerHub().gameParams ? PlayerHub().gameParams->shop : none;
}

} // namespace

// The category has to be stored before the heading is written, because titleTextTag looks it up in
// _currentCategory.
void ShopCatalog::SetData(const Response_shop_catalogList& data, ShopCatagoryType categoryType,
                          Callback<void()> onClose) {
    _currentCategory = categoryType;
    InitParam(categoryType);
    _onBackCallback = std::move(onClose);
    switch (categoryType) {
    case ShopCatagoryType::Special:
    case ShopCatagoryType::Event:
    case ShopCatagoryType::PvP:
    case ShopCatagoryType::Edit:
    case ShopCatagoryType::Recover:
        Marquee::Set(Localize(MarqueeKey(categoryType)));
        _houreiDialog->SetData(true, true);
        break;
    case ShopCatagoryType::Extension:
        Marquee::Set(Localize(MarqueeKey(categoryType)));
        _houreiDialog->SetData(true, true);
        if (_emptyText) {
            _emptyText->SetText({});
        }
        break;
    // Point has neither a marquee key nor a title entry, so just the two legal entries are
    // switched on.
    case ShopCatagoryType::Point: _houreiDialog->SetData(true, true); break;
    default: break;
    }
    if (_titleText) {
        _titleText->SetText(Localize(titleTextTag()));
    }
    if (_stoneView) {
        _stoneView->UpdateValue();
    }
    CreateItems(data.shopItems);
}

// Leaves _currentCategory and the back callback as the last SetData set them; purchases go by
// _categoryType, which InitParam does update.
void ShopCatalog::SetDataShortCut(const Response_shop_catalogList& data, ShopCatagoryType categoryType) {
    InitParam(categoryType);
    CreateItems(data.shopItems);
}

// Resets the amount too, so a count chosen in one category is not carried into the next.
void ShopCatalog::InitParam(ShopCatagoryType categoryType) {
    _categoryType = categoryType;
    _extenAmount = 1;
}

void ShopCatalog::CreateItems(const std::optional<std::vector<ShopItemData>>& datas) {
    // Old rows are hidden first and then reused by index. Going from five products to three fills
    // rows 0 to 2 and leaves 3 and 4 hidden.
    for (const Ref<ShopCatalogItem>& item : _items) {
        item->object().SetActive(false);
    }
    // A response without a list counts as an empty one, which leaves the old rows hidden.
    const std::vector<ShopItemData> rows = datas.value_or(std::vector<ShopItemData>{});
    for (size_t i = 0; i < rows.size(); ++i) {
        const Ref<ShopCatalogItem> row = _scrollManager->ShownRow(_items, i, _itemTemplate, _content);
        row->SetData(rows[i], Bind(&ShopCatalog::CreateConfirmationDialog));
        // A product with no quantity still takes its row, so row and product indexes stay equal,
        // but the row is not shown.
        if (rows[i].shopItem.num < 1) {
            row->object().SetActive(false);
        }
    }
    _scrollRect->vertical = false;
}

void ShopCatalog::OnEnable() {
    Super::OnEnable();
    // Returns the list to its start, except while the scroll manager is active and has not
    // finished its own setup.
    if (!_scrollManager->object().activeInHierarchy() || _scrollManager->InitFinished()) {
        _scrollManager->ScrollTo(0, true);
    }
}

// Uses find because operator[] would insert missing categories and cannot be called in a const
// method. A category without an entry, such as Point, gives an empty tag.
std::string ShopCatalog::titleTextTag() const {
    const auto found = _dic_cat_str.find(_currentCategory);
    return found == _dic_cat_str.end() ? std::string() : found->second;
}

// The notice panel has its own active state, so it is closed as well; otherwise it would still be
// open when the page is shown again.
void ShopCatalog::Close() {
    Super::Close();
    CloseHourei();
}

// An extension passes through here twice: first to open the amount dialog, then with
// isExtenConfirm set to ask for the final yes. Other products go straight to the question.
void ShopCatalog::CreatePurchaseConfirmationDialog(const ShopItemData& itemData, bool isToShop, bool isExtenConfirm) {
    // Stored before any check, because MaxExtensionValueCheck, the answer handler and the request
    // all read the item from this member.
    _purchaseItem = itemData;
    if (_categoryType == ShopCatagoryType::Extension && !isExtenConfirm) {
        Sound().PlaySeOk();
        if (ExtensionCheck()) {
            return;
        }
        PageNavigator::Instance().TransitTo(transit::Shop_ShopCatalogSelectDialog);
        // The item is captured by value, since the reference belongs to the caller and the answer
        // comes later. Passing true for isExtenConfirm keeps the second call from opening the
        // amount dialog again.
        _shopCatalogSelectDialog->SetData(itemData, _extenAmount, Bind([this, itemData](int amount) {
                                              _extenAmount = amount;
                                              CreatePurchaseConfirmationDialog(itemData, false, true);
                                          }),
                                          Bind([this] { _extenAmount = 1; }));
        return;
    }
    const std::string stoneName = Localize("HO_SHP_MRW_01");
    const int stones = Player().userData.jewel;
    if (stones < itemData.price) {
        // The caller chooses how a lack of stones is reported: with an offer to go to the shop, or
        // with a plain message.
        if (isToShop) {
            OpenDialogToShop();
        } else {
            StandardErrorMessage({}, Localize("HO_SHP_53", stoneName));
        }
        return;
    }
    const UserData& user = Player().userData;
    std::string title = itemData.shopItem.name;
    std::string detail;
    std::string soulMessage;
    // Extensions keep the product name as title and add the size before and after, at 5 slots per
    // step: a unitMaxNo of 100 and an amount of 3 read 100 and 115.
    switch (itemData.shopItem.id) {
    case FriendExtension:
        detail = Localize("ER_TXT_093", Localize("TI_AVATAR_14"), user.FriendMaxNum(),
                          user.FriendMaxNum() + _extenAmount * 5);
        break;
    case UnitExtension:
        detail = Localize("ER_TXT_093", Localize("TI_AVATAR_12"), user.unitMaxNo, user.unitMaxNo + _extenAmount * 5);
        break;
    case ItemIDSoul: {
        title = Localize("HO_INV_COM_46");
        const ShopInvasionLink* invasion = ShopInvasionLink::Get();
        const ShopInvasionLink::Souls souls = invasion ? invasion->CurrentSouls() : ShopInvasionLink::Souls{};
        // A full stock ends here, before the player is asked to pay for more.
        if (souls.held >= souls.most) {
            StandardErrorMessage({}, Localize("HO_SHP_58", Localize("TI_AVATAR_11")));
            return;
        }
        // The stones are quoted before and after: 10 stones and a price of 1 give 10 and 9.
        soulMessage = Localize("HO_INV_COM_47", stones, stones - itemData.price, souls.now, souls.now + souls.most);
        break;
    }
    default: title = Localize("HO_SHP_21"); break;
    }
    // The amount counts only once it has been confirmed: a price of 1 and an amount of 3 cost 3.
    const double cost = isExtenConfirm ? itemData.price * _extenAmount : itemData.price;
    const std::string message = itemData.shopItem.id == ItemIDSoul
                                    ? soulMessage
                                    : Localize("HO_SHP_27", itemData.shopItem.name, stoneName, cost, detail);
    // The handler receives nothing but the button index; what is being bought stays in the
    // members.
    SmallDialog()->CreateYesNoDialog(title, message, Bind(&ShopCatalog::OnClickPurchaseConfirmationDialog), false,
                                     true);
}

// Having no stones at all is reported first; with at least one, the result depends on the size
// limit.
bool ShopCatalog::ExtensionCheck() {
    if (Player().userData.jewel > 0) {
        return MaxExtensionValueCheck();
    }
    StandardErrorMessage({}, Localize("HO_SHP_53", Localize("HO_SHP_MRW_01")));
    return true;
}

// Reads _purchaseItem, so that must be set beforehand. With a limit of 200, a unitMaxNo of 200
// stops here, while 198 passes and the amount dialog then finds no whole step to sell.
bool ShopCatalog::MaxExtensionValueCheck() {
    const UserData& user = Player().userData;
    bool atMost = false;
    switch (_purchaseItem.shopItem.id) {
    case FriendExtension: atMost = user.friendMaxNo >= Params().expandMaxFriend; break;
    case UnitExtension: atMost = user.unitMaxNo >= Params().expandMaxUnit; break;
    default: break;
    }
    if (atMost) {
        CreateWarningExtensionDialog();
    }
    return atMost;
}

void ShopCatalog::CreateWarningExtensionDialog() {
    SmallDialog()->CreateCloseDialog({}, Localize("HO_SHP_EXP_11"));
}

void ShopCatalog::StandardErrorMessage(const std::string& title, const std::string& errorMessage,
                                       Callback<void()> OnClick) {
    // The callback is copied into the lambda because the dialog closes after this method has
    // returned. The button index is ignored, and an empty callback is allowed.
    SmallDialog()->CreateCloseDialog(title, errorMessage, [OnClick](int) {
        if (OnClick) {
            OnClick();
        }
    });
}

// Static and without captures, so the answer does not depend on a catalog page still being there.
void ShopCatalog::OpenDialogToShop() {
    SmallDialog()->CreateYesNoDialog({}, Localize("HO_GSA_11", Localize("HO_SHP_MRW_01")), Localize("HO_BTN_04"),
                                     Localize("HO_GSA_19"), [](int index) {
                                         if (index == ClickType::Yes) {
                                             PageFooter::ButtonCallbackStart(TopSceneMode::ShopTop);
                                         }
                                     });
}

void ShopCatalog::OnClickPurchaseConfirmationDialog(int index) {
    if (index == ClickType::Yes) {
        // No on an extension goes back to the amount dialog instead of ending the purchase. The
        // three extension ids run from 7000001 to 7000003, which makes a range test enough; a
        // recovery id such as 6000001 falls outside and just closes. _extenAmount is not reset, so
        // the dialog opens with the amount chosen before.
        RequestShopPurchase();
    } else if (index == ClickType::No && _purchaseItem.shopItem.id >= UnitExtension &&
               _purchaseItem.shopItem.id <= FriendExtension) {
        CreatePurchaseConfirmationDialog(_purchaseItem, false, false);
    }
}

// Without an invasion link the request is left as it was.
void ShopCatalog::SetSoulTarget(ApiController::Request_purchase_common& request) {
    if (const ShopInvasionLink* invasion = ShopInvasionLink::Get()) {
        invasion->SetSoulTarget(request);
    }
}

// The category selects the group of calls and the item id the path within it. An amount is set for
// extensions alone.
void ShopCatalog::RequestShopPurchase() {
    ApiController::Request_purchase_common request;
    request.productId = int(_categoryType);
    std::string path;
    switch (_categoryType) {
    case ShopCatagoryType::Extension:
        request.amount = _extenAmount;
        switch (_purchaseItem.shopItem.id) {
        case UnitExtension: path = "shop/extendunitlist"; break;
        case AttachmentExtension: path = "shop/extendattachmentlist"; break;
        case FriendExtension: path = "shop/extendfriendlist"; break;
        default: path = "shop/ExtendUnitList"; break;
        }
        break;
    case ShopCatagoryType::Recover:
        switch (_purchaseItem.shopItem.id) {
        case ItemIDStamina: path = "shop/recoverstamina"; break;
        case ItemIDSoul:
            path = "shop/recoverpvpticket";
            SetSoulTarget(request);
            break;
        default: path = "shop/ExtendUnitList"; break;
        }
        break;
    // Other categories have no purchase call here, so nothing is sent.
    default: return;
    }
    QvApi::Call_purchase_Common(
        path, request, Bind([this](ResponseCode code, std::shared_ptr<ApiController::Response_purchase_common>) {
            // Any other code ends the purchase here, with no reload and no completion message.
            if (code != ResponseCode::SUCCESS) {
                return;
            }
            QvApi::Call_login_home(QvApi::Create_login_home(),
                                   Bind([this](bool success, std::shared_ptr<Response_home_login> response) {
                                       // The new player data goes in first, so that the user info
                                       // and the stone count are refreshed after it.
                                       if (success && response) {
                                           LoginHub().ApplyGetPlayerData(*response);
                                           UserInfoHub().UpdateUserInfo();
                                           if (_stoneView) {
                                               _stoneView->UpdateValue();
                                           }
                                       }
                                       // Outside the check on purpose: the purchase has already
                                       // succeeded, so it is confirmed even when the reload fails.
                                       ShowCompletion();
                                   }));
        }));
}

void ShopCatalog::ShowCompletion() {
    const Ref<FlexibleDialog> dialog = DialogManager::CreateDialog(DialogSizeType::S);
    dialog->SetTextAnchor(TextAlign::Top);
    if (_categoryType == ShopCatagoryType::Recover) {
        dialog->CreateCloseDialog(Localize("HO_INV_COM_48"), Localize("HO_INV_COM_49"), {}, true, true);
    } else {
        dialog->CreateCloseDialog(Localize("HO_SHP_29"),
                                  Localize("HO_SHP_30", _purchaseItem.shopItem.name, _extenAmount), {}, true, true);
    }
    // Must follow the message above, which quotes the amount.
    _extenAmount = 1;
}

void ShopCatalog::OnClickClose() {
    // The local copy keeps the callback alive while it runs, even if it leads to a new SetData
    // that replaces the member.
    if (const auto back = _onBackCallback) {
        Sound().PlaySeCancel();
        back();
    }
    if (_emptyText) {
        _emptyText->SetText({});
    }
}

void ShopCatalog::BackKeyClose() {
    // The amount dialog has a transit mode of its own and handles the back key itself, so the
    // catalog stays out of it.
    if (PageNavigator::Instance().transitMode() != transit::Shop_ShopCatalog) {
        return;
    }
    Sound().PlaySeCancel();
    // One press closes one layer: an open notice panel goes first, and the next press leaves the
    // page.
    if (!CloseHourei()) {
        OnClickClose();
    }
}

// Tells the caller whether there was a panel to close, which BackKeyClose uses to decide if the
// key press is spent.
bool ShopCatalog::CloseHourei() {
    if (_houreiDialog && _houreiDialog->IsOpen()) {
        _houreiDialog->Close();
        return true;
    }
    return false;
}

void ShopCatalog::OnClickHoureiOpen() {
    Sound().PlaySeWindowOpen();
    _houreiDialog->Open();
}

void ShopCatalog::OnClickHoureiClose() {
    // ButtonClose plays the cancel sound, so none is played here.
    _houreiDialog->ButtonClose();
}

// The close callback, OnClickDialog, does nothing; closing the web page simply returns to the
// notices.
void ShopCatalog::OnClickAgreement() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/tokutei/"), DialogSizeType::L,
                                            Localize("HO_GSA_04"), {}, Bind(&ShopCatalog::OnClickDialog));
}

void ShopCatalog::OnClickShikin() {
    WebViewDialogManager::CreateCloseDialog(QvApi::MakeWebViewURL("info/view/shikin/"), DialogSizeType::L,
                                            Localize("HO_GSA_05"), {}, Bind(&ShopCatalog::OnClickDialog));
}

// Also activates the text object, since setting the text would not show a hidden one.
void ShopCatalog::EmptyText(const std::string& text) {
    if (_emptyText) {
        _emptyText->SetText(text);
        _emptyText->object().SetActive(true);
    }
}

} // namespace drevan

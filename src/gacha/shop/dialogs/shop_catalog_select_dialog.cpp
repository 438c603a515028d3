/*
 * Lets the player choose how many extension steps to buy and previews the stones and the list size
 * after it. SetData stores the item and the starting amount, and InitExchangeUI fills the fixed
 * texts. Each change of _totalAmount is followed by UpdateConsumeItems, which rewrites the preview
 * and locks or frees the buttons. Deciding or cancelling returns to the catalog page and then
 * calls the matching callback.
 */
#include "gacha/shop/dialogs/shop_catalog_select_dialog.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "gacha/shop/catalog/shop_catalog.h"
#include "gacha/shop/model/shop_utility.h"
#include "shell/player/game_params.h"
#include "shell/player/user_data.h"
#include "shell/shared_objects_player.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(ShopCatalogSelectDialog,
       FIELDS(_titleText, _messageText, _costTitleText, _costBeforeText, _costAfterText, _extensionTitleText,
              _extensionBeforeText, _extensionAfterText, _extensionText, _maxText, _amountText, m_UpButton,
              m_DownButton, m_UpButton2, m_DownButton2, _decideButton),
       OPTIONAL_FIELDS(_iconTemplate, m_FirstIntervalTime, m_SecondIntervalTime, m_NextIntervalTime),
       HANDLERS(OnLongUp, OnLongDown, OnLongUpRelase, OnLongDownRelase, OnUp2, OnDown2, OnDecide, OnCancel));

namespace {

int Stones() {
    return Player().userData.jewel;
}

// Before the game parameters exist, a static default stands in, because the result is a reference.
const ShopParams& Params() {
    static const ShopParams none;
    return PlayerHub().gameParams ? PlayerHub().gameParams->shop : none;
}

} // namespace

void ShopCatalogSelectDialog::SetData(const ShopItemData& itemData, int amount, Callback<void(int)> decideCallback,
                                      Callback<void()> canselCallback) {
    // A held button repeats through these two callbacks, so holding follows the same path as a
    // single step of 1 or -1.
    _longPress.Initialize(m_FirstIntervalTime, m_SecondIntervalTime, m_NextIntervalTime,
                          Bind([this] { UpdateSelectItemNum(1); }), Bind([this] { UpdateSelectItemNum(-1); }));
    _decideCallback = std::move(decideCallback);
    _canselCallback = std::move(canselCallback);
    // The amount may come from an earlier choice: after a No in the confirmation the catalog
    // passes it in again.
    _totalAmount = amount;
    _shopItemData = itemData;
    // Needs both the amount and the item, so it follows their assignment.
    InitExchangeUI();
    _longPress.ResetPress();
    // Created on the first opening and reused afterwards.
    if (!_itemCreate && _iconTemplate) {
        if (const Ref<SceneObject> icon = _iconTemplate->Create()) {
            _itemCreate = icon->GetComponentInTree<ItemCreate>(Include::Inactive);
        }
    }
    if (_itemCreate) {
        _itemCreate->SetData(itemData.shopItem, false);
    }
}

void ShopCatalogSelectDialog::InitExchangeUI() {
    const UserData& user = Player().userData;
    _titleText->SetText(_shopItemData.shopItem.name);
    _costTitleText->SetText(Localize("HO_SHP_EXP_12"));
    _costBeforeText->SetText(std::to_string(Stones()));
    UpdateMessage();
    switch (_shopItemData.shopItem.id) {
    case ShopCatalog::FriendExtension:
        _extensionTitleText->SetText(Localize("TI_AVATAR_14"));
        _extensionBeforeText->SetText(std::to_string(user.FriendMaxNum()));
        _extensionText->SetText(std::to_string(Params().expandMaxFriend - user.friendMaxNo));
        _maxText->SetText(std::to_string(Params().expandMaxFriend));
        break;
    case ShopCatalog::UnitExtension:
        _extensionTitleText->SetText(Localize("HO_TEA_POS_01"));
        _extensionBeforeText->SetText(std::to_string(user.unitMaxNo));
        _maxText->SetText(std::to_string(Params().expandMaxUnit));
        break;
    default: break;
    }
    // Must come before UpdateConsumeItems, whose bound rests on m_MaxExchange. That call also
    // writes the message again, now with the bound for this item.
    InitMaxExpand();
    // With at most one free slot there is nothing to step through, so the two buttons are hidden
    // altogether.
    m_UpButton->object().SetActive(m_MaxExchange > 1);
    m_DownButton->object().SetActive(m_MaxExchange > 1);
    UpdateConsumeItems();
}

void ShopCatalogSelectDialog::UpdateMessage() {
    // With no whole step left the page says so rather than asking about a purchase it will not make.
    _messageText->SetText(UpperBound() >= 1 ? Localize("HO_SHP_EXP_13", _shopItemData.shopItem.name, _totalAmount)
                                            : Localize("HO_SHP_EXP_11"));
    _amountText->SetText(std::to_string(_totalAmount));
}

// Counts free slots, not steps: a limit of 200 and a unitMaxNo of 185 give 15.
void ShopCatalogSelectDialog::InitMaxExpand() {
    const UserData& user = Player().userData;
    switch (_shopItemData.shopItem.id) {
    case ShopCatalog::FriendExtension: m_MaxExchange = Params().expandMaxFriend - user.friendMaxNo; break;
    case ShopCatalog::UnitExtension: m_MaxExchange = Params().expandMaxUnit - user.unitMaxNo; break;
    default: break;
    }
}

// Worked out on each call, so it follows the current stone count as well as the free slots.
int ShopCatalogSelectDialog::UpperBound() const {
    return StepBound(m_MaxExchange, Stones());
}

void ShopCatalogSelectDialog::UpdateConsumeItems() {
    const UserData& user = Player().userData;
    // Fewer than five free slots make no whole step: nothing may be bought, and the state after stays as it is now.
    const int upper = UpperBound();
    if (upper < 1) {
        _totalAmount = 0;
    }
    const int steps = _totalAmount;
    // One stone is taken off per step: 10 stones and 3 steps show 7.
    _costAfterText->SetText(std::to_string(Stones() - steps));
    // Repeated here because the amount may just have been set to 0.
    UpdateMessage();
    switch (_shopItemData.shopItem.id) {
    case ShopCatalog::FriendExtension:
        _extensionAfterText->SetText(std::to_string(user.FriendMaxNum() + AddExtensionNum * steps));
        _extensionText->SetText(std::to_string(user.friendMaxNo + AddExtensionNum * steps));
        break;
    case ShopCatalog::UnitExtension:
        // AddExtensionNum has to agree with the 5 slots per step in ShopCatalog's confirmation, or
        // the two dialogs would quote different sizes for one purchase.
        _extensionAfterText->SetText(std::to_string(user.unitMaxNo + AddExtensionNum * steps));
        _extensionText->SetText(std::to_string(user.unitMaxNo + AddExtensionNum * steps));
        break;
    default: break;
    }
    // An amount passed in from outside can lie above the bound: with 3 chosen and a bound of 2 the
    // button stays locked until the amount is changed.
    _decideButton->SetInteractable(upper >= 1 && steps >= 1 && steps <= upper);
    m_UpButton2->SetInteractable(upper >= 1);
    m_DownButton2->SetInteractable(upper >= 1);
    m_UpButton->SetInteractable(upper >= 1);
    m_DownButton->SetInteractable(upper >= 1);
}

void ShopCatalogSelectDialog::UpdateSelectItemNum(int addValue) {
    Sound().PlaySeOk();
    // The sum may step past either end of the range; WrapCount gets the bound to settle that.
    _totalAmount = ShopUtility::WrapCount(_totalAmount + addValue, UpperBound());
    UpdateConsumeItems();
}

// Jumps to the largest amount; if no step is possible, UpdateConsumeItems turns it into 0.
void ShopCatalogSelectDialog::OnUp2() {
    _totalAmount = UpperBound();
    UpdateConsumeItems();
    Sound().PlaySeOk();
}

void ShopCatalogSelectDialog::OnDown2() {
    // Holds only while a step can be bought, since UpdateConsumeItems sets 0 otherwise.
    _totalAmount = 1;
    UpdateConsumeItems();
    Sound().PlaySeOk();
}

void ShopCatalogSelectDialog::OnDecide() {
    if (!_decideButton->interactable()) {
        return;
    }
    Sound().PlaySeOk();
    // The page changes first, because the catalog's callback opens its confirmation and the
    // catalog answers the back key in its own mode alone.
    PageNavigator::Instance().TransitTo(transit::Shop_ShopCatalog);
    if (const auto decide = _decideCallback) {
        decide(_totalAmount);
    }
}

void ShopCatalogSelectDialog::OnCancel() {
    Sound().PlaySeCancel();
    PageNavigator::Instance().TransitTo(transit::Shop_ShopCatalog);
    // The catalog uses this callback to set its amount back to 1.
    if (const auto cancel = _canselCallback) {
        cancel();
    }
}

void ShopCatalogSelectDialog::BackKeyClose() {
    // The back key counts as a cancel, but just while this dialog is the current page.
    if (PageNavigator::Instance().transitMode() == transit::Shop_ShopCatalogSelectDialog) {
        OnCancel();
    }
}

void ShopCatalogSelectDialog::OnFrame() {
    Super::OnFrame();
    // Polled every frame, since a held button has to repeat without new input events.
    _longPress.UpdateLongPress();
}

} // namespace drevan

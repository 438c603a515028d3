/*
 * Shows the price of a purchase next to what the player owns and reports a yes through a callback.
 * Open fills the texts, derives the state of icon and button from one condition, and then shows
 * the dialog. The item is kept until onClickYes passes it on.
 */
#include "gacha/shop/dialogs/purchase_confirm_dialog.h"

#include "assets/sound/sound_manager.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "gacha/shop/model/shop_utility.h"

namespace drevan {

SCHEMA(PurchaseConfirmDialog, FIELDS(m_ItemName, m_Explanation, m_OkButton, m_ExchangeIcons), OPTIONAL_FIELDS(m_Title));

void PurchaseConfirmDialog::Open(const ItemData& consumeItem, const std::string& itemName,
                                 const std::string& explanation, Callback<void(ItemData)> onDecide) {
    m_ConsumeItem = consumeItem;
    m_ItemName->SetText(itemName);
    m_Explanation->SetText(explanation);
    InitConsumeItems(consumeItem);
    m_OnDecide = std::move(onDecide);
    Open();
}

void PurchaseConfirmDialog::InitConsumeItems(const ItemData& item) {
    // Worked out once for both, so the icon and the button cannot disagree.
    const auto condition = GetCondition(item);
    m_ExchangeIcons.SetData({item}, 1, condition);
    SetEnableButton(condition);
}

// Owning exactly the price is enough: for a price of 3, owning 2 gives Exhaust and owning 3 gives
// Normal.
PointShopExchangeIcon::Condition PurchaseConfirmDialog::GetCondition(const ItemData& item) {
    return ShopUtility::GetCurrentPossess(item) < item.num ? PointShopExchangeIcon::Condition::Exhaust
                                                           : PointShopExchangeIcon::Condition::Normal;
}

void PurchaseConfirmDialog::SetEnableButton(PointShopExchangeIcon::Condition condition) {
    m_OkButton->SetInteractable(condition == PointShopExchangeIcon::Condition::Normal);
}

void PurchaseConfirmDialog::onClickYes() {
    Sound().PlaySeOk();
    // The local copy stays valid if the callback replaces m_OnDecide.
    if (const auto decide = m_OnDecide) {
        decide(m_ConsumeItem);
    }
    Close();
}

} // namespace drevan

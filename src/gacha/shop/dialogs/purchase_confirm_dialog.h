#pragma once

#include "gacha/shop/framework/point_shop_exchange_icon.h"
#include "ui/dialogs/dialog_base.h"

namespace drevan {

class Button;
class Text;

/// Spends one counted thing, such as a substitute ticket: its price, and an OK that stays locked while the player
/// owns too few.
class PurchaseConfirmDialog : public DialogBase {
public:
    void Open(const ItemData& consumeItem, const std::string& itemName, const std::string& explanation,
              Callback<void(ItemData)> onDecide);
    void InitConsumeItems(const ItemData& item);
    static PointShopExchangeIcon::Condition GetCondition(const ItemData& item);
    void SetEnableButton(PointShopExchangeIcon::Condition condition);

    void onClickClose() override { Close(); }
    void onClickNo() override {}
    void onClickYes() override;

private:
    COMPONENT(PurchaseConfirmDialog, DialogBase);
    using DialogBase::Open;

    Ref<Text> m_Title;
    Ref<Text> m_ItemName;
    Ref<Text> m_Explanation;
    Ref<Button> m_OkButton;
    PointShopExchangeIcon::PackingList m_ExchangeIcons;
    Callback<void(ItemData)> m_OnDecide;
    ItemData m_ConsumeItem;
};

} // namespace drevan

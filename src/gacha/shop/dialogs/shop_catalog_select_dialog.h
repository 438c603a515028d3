/*
 * Declares the picker for how many steps of a list extension to buy. SetData hands it the product,
 * an amount and one callback for each outcome. StepBound is the rule behind the limit and works on
 * plain numbers, so it needs no open dialog. The long-press handlers only pass their events to a
 * LongPressController, while the amount and its limit are kept here and read through totalAmount
 * and maxExchange.
 */
#pragma once

#include "gacha/shop/model/shop_catalog_list.h"
#include "ui/input/long_press_controller.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/shop.h"

namespace drevan {

class Button;
class ItemCreate;
class TemplateCreate;
class Text;

/// How many steps of five slots a list extension buys, with steppers that repeat while held and jumps to the bounds.
class ShopCatalogSelectDialog : public HomeUIBase {
public:
    using LongPressMode = drevan::LongPressMode;
    // Slots in one step. StepBound divides by it, so a change here also changes how many steps fit
    // the same free space.
    static constexpr int AddExtensionNum = 5;

    void SetData(const ShopItemData& itemData, int amount, Callback<void(int)> decideCallback,
                 Callback<void()> canselCallback);
    void InitExchangeUI();
    void UpdateMessage();
    void InitMaxExpand();
    void UpdateConsumeItems();
    void UpdateSelectItemNum(int addValue);
    /// The most steps the free slots and the stones allow; below 1 nothing can be bought.
    int UpperBound() const;
    // The division drops the remainder, so a step that would not fit whole is not offered, and
    // each step counts against one stone: 23 free slots and 3 stones give min(4, 3) = 3, while 4
    // free slots give 0 even with stones to spare.
    static int StepBound(int freeSlots, int stones) { return std::min(freeSlots / AddExtensionNum, stones); }

    void OnLongUp() { _longPress.OnLongUp(); }
    void OnLongDown() { _longPress.OnLongDown(); }
    void OnLongUpRelase() { _longPress.OnLongUpRelase(); }
    void OnLongDownRelase() { _longPress.OnLongDownRelase(); }
    void OnUp2();
    void OnDown2();
    void OnDecide();
    void OnCancel();

    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_ShopCatalogSelectDialog; }

    int totalAmount() const { return _totalAmount; }
    int maxExchange() const { return m_MaxExchange; }

private:
    COMPONENT(ShopCatalogSelectDialog, HomeUIBase);
    void OnFrame() override;

    Ref<Text> _titleText;
    Ref<Text> _messageText;
    Ref<Text> _costTitleText;
    Ref<Text> _costBeforeText;
    Ref<Text> _costAfterText;
    Ref<Text> _extensionTitleText;
    Ref<Text> _extensionBeforeText;
    Ref<Text> _extensionAfterText;
    Ref<Text> _extensionText;
    Ref<Text> _maxText;
    Ref<Text> _amountText;
    Ref<TemplateCreate> _iconTemplate;
    Ref<ItemCreate> _itemCreate;
    Ref<Button> m_UpButton;
    Ref<Button> m_DownButton;
    Ref<Button> m_UpButton2;
    Ref<Button> m_DownButton2;
    Ref<Button> _decideButton;
    float m_FirstIntervalTime = 0.3f;
    float m_SecondIntervalTime = 0.08f;
    float m_NextIntervalTime = 1.2f;

    int m_MaxExchange = 0;
    int _totalAmount = 1;
    LongPressController _longPress;
    ShopItemData _shopItemData;
    Callback<void(int)> _decideCallback;
    Callback<void()> _canselCallback;
};

} // namespace drevan

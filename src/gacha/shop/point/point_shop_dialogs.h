/*
 * Declares the dialogs that the point shop page opens for its filter and for an exchange. Each is
 * bound to one transit mode, which `isOnTransitMode` reports. A dialog is filled before its mode
 * is entered, by `OpenDialog` for the filter and by `SetData` for the other two. The exchange
 * dialogs work on their own copies of the product, so the page's list may be rebuilt while they
 * are open.
 */
#pragma once

#include <map>

#include "gacha/shop/framework/point_shop_exchange_icon.h"
#include "gacha/shop/model/shop_item.h"
#include "gacha/shop/model/shop_utility.h"
#include "ui/input/long_press_controller.h"
#include "ui/pages/home_ui_base.h"
#include "ui/pages/modes/shop.h"

namespace drevan {

class Button;
class PointShopConfirmItemDialog;
class PointShopTop;
class TemplateCreate;
class Text;
class Toggle;

/// One choice of the filter dialog.
class PointShopFilterItem : public Component {
public:
    using Filter = PointShopUtility::Filter;

    void Initialize(Filter filter, const std::string& text, Callback<void(Filter)> callback);
    // Takes the filter chosen in the dialog, not a flag: the toggle goes on only if that is this
    // item's own.
    void SetOn(Filter filter);
    /// Shown only when the tab has products of its kind.
    void SetActive(int attr);
    void SetString(const std::string& text);
    void OnClick();
    Filter filter() const { return m_Filter; }

private:
    COMPONENT(PointShopFilterItem, Component);

    Ref<Toggle> _toggle;
    Ref<Text> _text;
    Filter m_Filter = Filter::All;
    Callback<void(Filter)> _callback;
};

/// The kinds of product a point shop may be narrowed to; only those the tab has are offered.
class PointShopFilterDialog : public UIBase {
public:
    using Filter = PointShopUtility::Filter;

    // Has to run before the first `OpenDialog`, which only updates choices that exist. Repeated
    // calls do nothing.
    void Initialize();
    void OpenDialog(Filter filter, int buttonAttr, Callback<void(Filter)> callback);
    // Changes the marked choice alone; the callback waits for `OnDecide`.
    void SetFilter(Filter filter);
    void SetActiveButton(int attr);
    void SetCallback(Callback<void(Filter)> callback) { m_Callback = std::move(callback); }
    void OnDecide();
    // There is no cancel: the back key applies the marked choice just as the button does.
    void BackKeyClose() override { OnDecide(); }
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_PointShopFilterDialog; }

private:
    COMPONENT(PointShopFilterDialog, UIBase);

    Ref<PointShopFilterItem> _itemTemplate;
    Ref<SceneObject> _itemParent;
    bool IsInitialize = false;
    // The choice marked at the moment, reset by each `OpenDialog` to the filter it is given.
    Filter m_FilterMode = Filter::All;
    std::vector<Ref<PointShopFilterItem>> m_Buttons;
    Callback<void(Filter)> m_Callback;
};

/// How many of a product to exchange, with steppers that repeat while held; it remembers the count of every product.
class PointShopSelectItemDialog : public HomeUIBase {
public:
    using LongPressMode = drevan::LongPressMode;

    void SetData(const Shop::ExchangeShopItem& item);
    void InitExchangeUI(const Shop::ExchangeShopItem& item);
    int GetSelectItemNum(int productId) const;
    // Stores the count as given, without a range check; the callers limit or wrap it first.
    void SetSelectItemNum(int n);
    // Takes 1 or -1 from the steppers and wraps at the ends of the range.
    void UpdateSelectItemNum(int add);
    void UpdateConsumeItems(int n);

    void OnLongUp() { _longPress.OnLongUp(); }
    void OnLongDown() { _longPress.OnLongDown(); }
    void OnLongUpRelase() { _longPress.OnLongUpRelase(); }
    void OnLongDownRelase() { _longPress.OnLongDownRelase(); }
    void OnDecide();
    void OnCancel();

    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_PointShopSelectItemDialog; }

    int maxExchange() const { return m_MaxExchange; }

private:
    COMPONENT(PointShopSelectItemDialog, HomeUIBase);
    void OnFrame() override;

    Ref<Text> m_ItemName;
    Ref<Text> m_SelectNum;
    Ref<TemplateCreate> m_IconTemplate;
    Ref<ItemCreate> m_ItemIcon;
    Ref<Button> m_UpButton;
    Ref<Button> m_DownButton;
    // The three times are handed to the long press controller anew in each `SetData`, so a change
    // takes effect at the next opening.
    float m_FirstIntervalTime = 0.3f;
    float m_SecondIntervalTime = 0.08f;
    float m_NextIntervalTime = 1.2f;
    PointShopExchangeIcon::PackingList m_ExchangeIcons;
    Ref<Text> m_CurrentPossess;
    Ref<Text> m_AfterPossess;
    Ref<Text> m_Store;
    // May be empty, in which case deciding plays its sound and goes no further.
    Ref<PointShopConfirmItemDialog> m_ConfirmDialog;

    // The upper end of the count's range, worked out when the dialog is filled and not updated
    // while it is open.
    int m_MaxExchange = 0;
    Shop::ExchangeShopItem _item;
    LongPressController _longPress;
    // Counts by `exchangeItemId`. Entries last as long as the dialog does and are cut to the
    // current limit when their product is opened again.
    std::map<int, int> m_SelectItemNumList;
};

/// The last question before an exchange.
class PointShopConfirmItemDialog : public HomeUIBase {
public:
    void SetData(const Shop::ExchangeShopItem& item, int purchaseNum);
    void OnDecide();
    void OnCancel();
    void BackKeyClose() override;
    bool isOnTransitMode(TransitMode mode) const override { return mode == transit::Shop_PointShopConfirmItemDialog; }

private:
    COMPONENT(PointShopConfirmItemDialog, HomeUIBase);

    Ref<Text> m_ItemText;
    Ref<Text> m_ItemComfirm;
    PointShopExchangeIcon::PackingList m_ExchangeIcons;
    // Carries out the purchase once it is confirmed; may be empty, and then nothing is bought.
    Ref<PointShopTop> m_ShopTop;
    Shop::ExchangeShopItem _item;
    // In exchanges, not items: 3 of a product that gives 5 is 3 here.
    int m_PurchaseNum = 0;
};

} // namespace drevan

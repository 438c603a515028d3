/*
 * Runs the dialogs of the point shop, each shown by a change of the navigator's transit mode. An
 * exchange goes from the quantity dialog, which limits and remembers the count, to the
 * confirmation, which hands product and count to the shop page. Cancelling steps back one stage at
 * a time. The filter dialog stands apart: a click only marks a choice, and the page hears of it
 * when the dialog is decided.
 */
#include "gacha/shop/point/point_shop_dialogs.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/scene/objects.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "gacha/shop/point/point_shop_top.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/template_create.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(PointShopFilterItem, FIELDS(_toggle, _text), HANDLERS(OnClick));
SCHEMA(PointShopFilterDialog, FIELDS(_itemTemplate, _itemParent), HANDLERS(OnDecide));
SCHEMA(PointShopSelectItemDialog,
       FIELDS(m_ItemName, m_SelectNum, m_IconTemplate, m_UpButton, m_DownButton, m_ExchangeIcons, m_CurrentPossess,
              m_AfterPossess, m_Store),
       OPTIONAL_FIELDS(m_ConfirmDialog, m_FirstIntervalTime, m_SecondIntervalTime, m_NextIntervalTime),
       HANDLERS(OnLongUp, OnLongDown, OnLongUpRelase, OnLongDownRelase, OnDecide, OnCancel));
SCHEMA(PointShopConfirmItemDialog, FIELDS(m_ItemText, m_ItemComfirm, m_ExchangeIcons), OPTIONAL_FIELDS(m_ShopTop),
       HANDLERS(OnDecide, OnCancel));

namespace {

void TransitTo(TransitMode mode) {
    PageNavigator::Instance().TransitTo(mode);
}

PointShopExchangeIcon::Condition PriceCondition(const Shop::ExchangeShopItem& item) {
    return item.IsSale() ? PointShopExchangeIcon::Condition::Sale : PointShopExchangeIcon::Condition::Normal;
}

} // namespace

// The filter.

void PointShopFilterItem::Initialize(Filter filter, const std::string& text, Callback<void(Filter)> callback) {
    m_Filter = filter;
    SetString(text);
    _callback = std::move(callback);
}

void PointShopFilterItem::SetOn(Filter filter) {
    _toggle->SetIsOn(filter == m_Filter);
}

void PointShopFilterItem::SetActive(int attr) {
    // Turns the filter into its bit before the test: with attr 5, All (1) and Unit (4) are shown
    // while Sale (2) is hidden.
    object().SetActive(PointShopUtility::IsFilterAttr(attr, PointShopUtility::ConvAttr(int(m_Filter))));
}

void PointShopFilterItem::SetString(const std::string& text) {
    _text->SetText(text);
}

void PointShopFilterItem::OnClick() {
    // Calls a local copy, so that the call may lead to `_callback` being replaced.
    if (const auto callback = _callback) {
        callback(m_Filter);
    }
}

void PointShopFilterDialog::Initialize() {
    // A second run would add the whole set of choices again.
    if (IsInitialize) {
        return;
    }
    IsInitialize = true;
    _itemTemplate->object().SetActive(false);
    for (int filter = 0; filter < int(Filter::Max); ++filter) {
        const Ref<PointShopFilterItem> item = Instantiate(_itemTemplate, _itemParent);
        CustomFormat::Identity(item->object(), _itemParent);
        // The template was hidden above, so each choice made from it is switched on explicitly.
        item->object().SetActive(true);
        // A click goes to the dialog and not to the page, since all the choices must be updated
        // for just one to be on.
        item->Initialize(Filter(filter), PointShopUtility::GetFilterTab(filter),
                         Bind([this](Filter chosen) { SetFilter(chosen); }));
        m_Buttons.push_back(item);
    }
}

void PointShopFilterDialog::OpenDialog(Filter filter, int buttonAttr, Callback<void(Filter)> callback) {
    // Marks the current filter through the same path as a click, so opening the dialog plays the
    // OK sound too.
    SetFilter(filter);
    SetActiveButton(buttonAttr);
    SetCallback(std::move(callback));
    PageNavigator::Instance().TransitTo(transit::Shop_PointShopFilterDialog);
}

void PointShopFilterDialog::SetFilter(Filter filter) {
    Sound().PlaySeOk();
    m_FilterMode = filter;
    for (const Ref<PointShopFilterItem>& item : m_Buttons) {
        item->SetOn(m_FilterMode);
    }
}

void PointShopFilterDialog::SetActiveButton(int attr) {
    for (const Ref<PointShopFilterItem>& item : m_Buttons) {
        item->SetActive(attr);
    }
}

void PointShopFilterDialog::OnDecide() {
    Sound().PlaySeOk();
    const auto callback = m_Callback;
    // Back to the page first, so that a new list is built on a shown page.
    TransitTo(transit::Shop_PointShop);
    if (callback) {
        callback(m_FilterMode);
    }
}

// The quantity.

void PointShopSelectItemDialog::SetData(const Shop::ExchangeShopItem& item) {
    _longPress.Initialize(m_FirstIntervalTime, m_SecondIntervalTime, m_NextIntervalTime,
                          Bind([this] { UpdateSelectItemNum(1); }), Bind([this] { UpdateSelectItemNum(-1); }));
    // Must be set before `InitExchangeUI`, which stores the count under this product's id and
    // draws its texts from it.
    _item = item;
    // The icon is created once and then reused for each product; if creation gave nothing, the
    // next opening tries again.
    if (!m_ItemIcon) {
        if (const Ref<SceneObject> icon = m_IconTemplate->Create()) {
            m_ItemIcon = icon->GetComponentInTree<ItemCreate>(Include::Inactive);
        }
    }
    if (m_ItemIcon) {
        m_ItemIcon->SetUnitIconMode(HomeUnitIcon::IconMode::PointShop);
        m_ItemIcon->SetData(item.getItemPackage, false);
    }
    // The count of 1 is only a start: `InitExchangeUI` below sets the remembered one.
    m_ExchangeIcons.SetData(item.consumeItemPackage, 1, PriceCondition(item));
    InitExchangeUI(item);
    _longPress.ResetPress();
    TransitTo(transit::Shop_PointShopSelectItemDialog);
}

void PointShopSelectItemDialog::InitExchangeUI(const Shop::ExchangeShopItem& item) {
    m_MaxExchange = PointShopUtility::CalculateExchangeNum(item);
    // With at most one exchange possible there is nothing to step through, so both steppers are
    // hidden.
    m_UpButton->object().SetActive(m_MaxExchange > 1);
    m_DownButton->object().SetActive(m_MaxExchange > 1);
    // The remembered count may have become too high since: 5 chosen earlier with only 2 possible
    // now gives 2.
    SetSelectItemNum(std::min(GetSelectItemNum(item.exchangeItemId), m_MaxExchange));
}

int PointShopSelectItemDialog::GetSelectItemNum(int productId) const {
    const auto found = m_SelectItemNumList.find(productId);
    // A product without a stored count starts at 1.
    return found == m_SelectItemNumList.end() ? 1 : found->second;
}

void PointShopSelectItemDialog::SetSelectItemNum(int n) {
    m_SelectItemNumList[_item.exchangeItemId] = n;
    UpdateConsumeItems(n);
}

void PointShopSelectItemDialog::UpdateSelectItemNum(int add) {
    Sound().PlaySeOk();
    // With a limit of 5, a step up from 5 gives 1 and a step down from 1 gives 5.
    SetSelectItemNum(ShopUtility::WrapCount(GetSelectItemNum(_item.exchangeItemId) + add, m_MaxExchange));
}

void PointShopSelectItemDialog::UpdateConsumeItems(int n) {
    const ItemData& got = _item.getItemPackage;
    m_SelectNum->SetText(std::to_string(n));
    m_ExchangeIcons.UpdateNum(n);
    // The name always carries the contents of one exchange; the chosen count has its own text.
    m_ItemName->SetText(PointShopUtility::GetItemNameText(got, 1));
    m_Store->SetText(PointShopUtility::GetStoreText(_item, n));
    const int current = ShopUtility::GetCurrentPossess(got);
    // Built from the count just read, so that the total and the difference agree: 10 owned and 3
    // exchanges of 5 show 25(+15).
    const int after = current + n * got.num;
    m_CurrentPossess->SetText(std::to_string(current));
    m_AfterPossess->SetText(Format("<color=#00a98f>{0}({1})</color>", after, Format("{0:+#;-#;}", after - current)));
}

void PointShopSelectItemDialog::OnDecide() {
    Sound().PlaySeOk();
    if (m_ConfirmDialog) {
        m_ConfirmDialog->SetData(_item, GetSelectItemNum(_item.exchangeItemId));
    }
}

void PointShopSelectItemDialog::OnCancel() {
    Sound().PlaySeCancel();
    TransitTo(transit::Shop_PointShop);
}

void PointShopSelectItemDialog::BackKeyClose() {
    // Acts only while this dialog's mode is current, so that a back key pressed in the
    // confirmation does not cancel here as well.
    if (PageNavigator::Instance().transitMode() == transit::Shop_PointShopSelectItemDialog) {
        OnCancel();
    }
}

void PointShopSelectItemDialog::OnFrame() {
    Super::OnFrame();
    // The long press has no clock of its own here: held steppers repeat only because this runs
    // every frame.
    _longPress.UpdateLongPress();
}

// The confirmation.

void PointShopConfirmItemDialog::SetData(const Shop::ExchangeShopItem& item, int purchaseNum) {
    // Product and count are kept, so that `OnDecide` buys exactly what the texts and price icons
    // show.
    _item = item;
    m_PurchaseNum = purchaseNum;
    m_ItemText->SetText(PointShopUtility::GetPurchaseItemNameText(item.getItemPackage, purchaseNum));
    m_ItemComfirm->SetText(Localize("HO_SHP_PNT_10"));
    m_ExchangeIcons.SetData(item.consumeItemPackage, purchaseNum, PriceCondition(item));
    TransitTo(transit::Shop_PointShopConfirmItemDialog);
}

void PointShopConfirmItemDialog::OnDecide() {
    Sound().PlaySeOk();
    if (m_ShopTop) {
        // The dialog changes no mode after this call; what is shown next is up to the shop page.
        m_ShopTop->OnPurchase(_item, m_PurchaseNum);
    }
}

void PointShopConfirmItemDialog::OnCancel() {
    Sound().PlaySeCancel();
    // Returns without `SetData`, so the quantity dialog still has its product and the chosen
    // count.
    TransitTo(transit::Shop_PointShopSelectItemDialog);
}

void PointShopConfirmItemDialog::BackKeyClose() {
    if (PageNavigator::Instance().transitMode() == transit::Shop_PointShopConfirmItemDialog) {
        OnCancel();
    }
}

} // namespace drevan

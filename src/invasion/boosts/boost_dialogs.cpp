/*
 * Drives the windows for buying a boost, for showing the one just bought and for using a special
 * boost. Initialize stores the boost and the callbacks, then fills in the texts. The price comes
 * from GetBoostCostItem, which shop offers and special boosts answer in their own ways, so the
 * shared base code can check it, show the warning and label the button for both. Pressing next in
 * either purchase window goes through Decide, which pays or leads to the shop; the window for a
 * bought boost calls its callback directly.
 */
#include "invasion/boosts/boost_dialogs.h"

#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/ui/text.h"
#include "gacha/shop/hub/shop_manager.h"
#include "gacha/shop/hub/shop_pages.h"
#include "invasion/model/invasion_info.h"
#include "invasion/model/ward_data.h"
#include "ui/pages/page_footer.h"
#include "ui/widgets/template_create.h"
#include "units/abilities/ability_info.h"
#include "units/items/item_create.h"

namespace drevan {

SCHEMA(BaseBoostDialog, FIELDS(titleText, nextButtonText, backButtonText, costItemCreater, useCostText, warningText),
       OPTIONAL_FIELDS(nowCostText, cautionObj));
SCHEMA(BaseNormalBoostDialog, FIELDS(abilityIconCreater, abilityName, abilityText));
SCHEMA(BaseSpecialBoostDialog, FIELDS(infoText));
SCHEMA(UseBoostWindow, FIELDS(costText), HANDLERS(OnClickNext, OnClickBack, OnClickCaution));
SCHEMA(UsedBoostInfoWindow, FIELDS(costText, timeTitleText, timeText), HANDLERS(OnClickNext, OnClickBack));
SCHEMA(SpecialBoostWindow, FIELDS(costText), HANDLERS(OnClickNext, OnClickBack, OnClickCaution));

namespace {

// The item is built only to read its name, so its two last values are left at 0.
std::string CostItemName(const BoostCostItemData& cost) {
    return ItemData(cost.costItemCategory, cost.costItemId, 0, 0).name;
}

void Run(const Callback<void()>& action) {
    // An empty action is skipped. The copy keeps the action alive while it runs, even if it
    // replaces the stored callback through SetCallback.
    if (const auto run = action) {
        run();
    }
}

} // namespace

// Gives null when there is no creator, when nothing is created or when the created object has no
// ItemCreate, so callers have to test the result.
Ref<ItemCreate> CreateBoostIcon(const Ref<TemplateCreate>& creater) {
    const Ref<SceneObject> created = creater ? creater->Create() : Ref<SceneObject>{};
    return created ? created->GetComponentInTree<ItemCreate>() : Ref<ItemCreate>{};
}

// What every purchase shows.

bool BaseBoostDialog::IsEnableDecide() const {
    // The price is read afresh on each call. Owning exactly the price is enough: with a cost of 5,
    // a count of 5 passes and 4 does not.
    const BoostCostItemData cost = GetBoostCostItem();
    return InvasionInfo::GetItemPossessCount(cost, false) >= cost.costItemCount;
}

bool BaseBoostDialog::IsCostStone(ItemKind kind) {
    return kind == ItemKind::Stone || kind == ItemKind::ChargeStone;
}

bool BaseBoostDialog::IsCostStone(const ItemData& item) {
    return IsCostStone(item.category);
}

void BaseBoostDialog::SetCostItem() {
    // The icon is created once and then reused, so a second Initialize changes the picture instead
    // of adding another icon.
    if (!costItemIcon) {
        costItemIcon = CreateBoostIcon(costItemCreater);
    }
    const BoostCostItemData cost = GetBoostCostItem();
    if (costItemIcon) {
        costItemIcon->SetData(ItemData(cost.costItemCategory, cost.costItemId, 0, 0), false);
    }
    useCostText->SetText(Localize("HO_TAC_01", cost.costItemCount, InvasionInfo::GetItemPossessCount(cost, false)));
    if (cautionObj) {
        cautionObj->SetActive(IsCostStone(cost.costItemCategory));
    }
}

void BaseBoostDialog::SetWarningText() {
    warningText->SetText(Localize("HO_TAC_90"));
    warningText->object().SetActive(!IsEnableDecide());
}

// The boost must be stored before this runs, since each step reads its price. The same check picks
// the button's label here and its action in Decide, so an unaffordable boost gets the label
// "HO_TAC_91" and a press that leads to the shop.
void BaseBoostDialog::SetPurchase() {
    SetCostItem();
    SetCostText();
    SetWarningText();
    nextButtonText->SetText(Localize(IsEnableDecide() ? "HO_INV_COM_31" : "HO_TAC_91"));
}

std::string BaseBoostDialog::PayLine() const {
    return Localize("HO_TAC_13", CostItemName(GetBoostCostItem()));
}

void BaseBoostDialog::Decide(const Callback<void()>& pay, const Callback<void()>& back,
                             const Callback<void()>& shopBack, bool marksFooter) const {
    // Checked again at the press, because the count owned, or the price of a special boost, can
    // have changed since the window was filled.
    if (IsEnableDecide()) {
        Sound().PlaySeOk();
        Run(pay);
        return;
    }
    Sound().PlaySeCancel();
    // The window's back action runs before the shop is opened, and it runs even when there are no
    // shop pages to go to.
    Run(back);
    if (!ShopPages::IsExist()) {
        return;
    }
    ShopPages& shop = ShopPages::Instance();
    // A price in stones leads to the top of the shop. Any other item leads to the item shop's
    // catalog, which gets shopBack.
    if (IsCostStone(GetBoostCostItem().costItemCategory)) {
        shop.GotoShopTop();
        return;
    }
    // Only callers that pass marksFooter move the footer to the shop: the special boost window
    // does, the window for shop offers does not.
    if (const auto footer = PageFooter::Existing(); footer && marksFooter) {
        footer->SetScrollPos(TopSceneMode::ShopTop);
    }
    if (const auto manager = shop.GetShopInstance()) {
        manager->RequestItemShopCatalog(shopBack);
    }
}

// A shop offer.

BoostCostItemData BaseNormalBoostDialog::GetBoostCostItem() const {
    // Without an offer the price is the default one, with a count of 0.
    return targetBoostData ? targetBoostData->costItemData : BoostCostItemData{};
}

void BaseNormalBoostDialog::SetAbility() {
    if (!abilityIcon) {
        abilityIcon = CreateBoostIcon(abilityIconCreater);
    }
    // With no offer the texts stay as they were, though the icon object has already been created.
    if (!targetBoostData) {
        return;
    }
    if (abilityIcon) {
        abilityIcon->SetData(ItemData(ItemKind::Attachment, targetBoostData->abilityId, 0, 0), false);
    }
    abilityName->SetText(Localize(targetBoostData->GetNameTag()));
    abilityText->SetText(Localize(targetBoostData->GetBodyTag()));
}

void UseBoostWindow::OnBegin() {
    titleText->SetText(Localize("HO_TAC_TIT_02"));
    backButtonText->SetText(Localize("HO_INV_COM_27"));
}

void UseBoostWindow::Initialize(std::shared_ptr<InvasionBoostShopData> data, Next next, Callback<void()> back,
                                Callback<void()> onShopBack, Callback<void()> caution) {
    // The offer is stored first, because SetAbility and SetPurchase at the end both read it.
    targetBoostData = std::move(data);
    nextCallback = std::move(next);
    backCallback = std::move(back);
    shopBackCallback = std::move(onShopBack);
    cautionCallback = std::move(caution);
    SetAbility();
    SetPurchase();
}

void UseBoostWindow::SetCallback(Next next, Callback<void()> back) {
    nextCallback = std::move(next);
    backCallback = std::move(back);
}

void UseBoostWindow::SetCostText() {
    // This line and the warning take turns: it shows while the player can pay, the warning while
    // they cannot.
    costText->object().SetActive(IsEnableDecide());
    costText->SetText(PayLine());
}

void UseBoostWindow::OnClickNext() {
    // The offer and the callback are read when the payment runs, so it uses whatever the window
    // holds then.
    Decide(Bind([this] {
               if (const auto next = nextCallback) {
                   next(targetBoostData);
               }
           }),
           backCallback, shopBackCallback, false);
}

void UseBoostWindow::OnClickBack() {
    Sound().PlaySeCancel();
    Run(backCallback);
}

void UseBoostWindow::OnClickCaution() {
    Run(cautionCallback);
    Sound().PlaySeOk();
}

// The boost just bought.

void UsedBoostInfoWindow::OnBegin() {
    titleText->SetText(Localize("HO_TAC_TIT_03"));
    nextButtonText->SetText(Localize("HO_INV_COM_31"));
    timeTitleText->SetText(Localize("HO_TAC_16"));
}

// The two records serve different parts: the shop offer gives the ability and the price, the boost
// in use gives the time left. SetPurchase is not called, as nothing is left to pay, so the button
// keeps the label from OnBegin.
void UsedBoostInfoWindow::Initialize(std::shared_ptr<InvasionBoostItemData> usedData,
                                     std::shared_ptr<InvasionBoostShopData> shopData, Next next,
                                     Callback<void()> back) {
    targetBoostData = std::move(shopData);
    SetCallback(std::move(next), std::move(back));
    usedBoostData = std::move(usedData);
    SetAbility();
    SetCostItem();
    SetCostText();
    SetTimeText();
}

void UsedBoostInfoWindow::SetCallback(Next next, Callback<void()> back) {
    nextCallback = std::move(next);
    backCallback = std::move(back);
}

void UsedBoostInfoWindow::SetCostText() {
    costText->SetText(Localize("HO_TAC_14", CostItemName(GetBoostCostItem())));
}

void UsedBoostInfoWindow::SetTimeText() {
    // Without a boost in use the time is worked out from an expiry of 0.
    timeText->SetText(
        InvasionInfo::GetConvertedRemainingTime(usedBoostData ? usedBoostData->expireTime : 0, true, true));
}

void UsedBoostInfoWindow::OnClickNext() {
    if (const auto next = nextCallback) {
        next(usedBoostData);
    }
}

void UsedBoostInfoWindow::OnClickBack() {
    Run(backCallback);
}

// A special boost.

BoostCostItemData SpecialBoostWindow::CostTier(const InvasionSpecialBoostItemData& boost, int remainingSeconds) {
    if (boost.costItem.empty()) {
        return {};
    }
    // Other types have a single price in use, the first of the list, whatever time remains.
    if (boost.boostType != BoostType::ForceReturn) {
        return boost.costItem.front();
    }
    const BoostCostItemData* reached = nullptr;
    // The last tier reached in list order wins, so the conditions must rise for the longest one to
    // be picked. With conditions 0, 600 and 3600 and 700 seconds left, the tier at 600 applies. If
    // none is reached, the first tier is the price.
    for (const BoostCostItemData& tier : boost.costItem) {
        if (tier.condition <= remainingSeconds) {
            reached = &tier;
        }
    }
    return reached ? *reached : boost.costItem.front();
}

BoostCostItemData SpecialBoostWindow::GetBoostCostItem() const {
    if (!specialBoostItemData) {
        return {};
    }
    // The time left is read on each call, so the price of a forced return can drop to another tier
    // while the window is open. Without a ward it counts as 0 seconds.
    const auto ward = Invasion().GetSelectedWardData();
    return CostTier(*specialBoostItemData, ward ? ward->dispatchStatus.GetRemainingTime() : 0);
}

void SpecialBoostWindow::OnBegin() {
    backButtonText->SetText(Localize("HO_INV_COM_27"));
}

void SpecialBoostWindow::Initialize(std::shared_ptr<InvasionSpecialBoostItemData> boostData, Next next,
                                    Callback<void()> back, Callback<void()> onShopBack, Callback<void()> caution) {
    specialBoostItemData = std::move(boostData);
    // Without a boost the title and the info keep their old texts, while the callbacks and the
    // price are still set.
    if (specialBoostItemData) {
        titleText->SetText(Localize(specialBoostItemData->GetNameTag()));
        infoText->SetText(Localize(specialBoostItemData->GetBodyTag()));
    }
    SetCallback(std::move(next), std::move(back));
    cautionCallback = std::move(caution);
    shopBackCallback = std::move(onShopBack);
    SetPurchase();
}

void SpecialBoostWindow::SetCallback(Next next, Callback<void()> back) {
    nextCallback = std::move(next);
    backCallback = std::move(back);
}

void SpecialBoostWindow::SetCostText() {
    costText->object().SetActive(IsEnableDecide());
    std::string text = PayLine();
    // A forced return also tells the success rate and cost of the selected ward's dispatch.
    // Without a ward this part is left out.
    if (specialBoostItemData && specialBoostItemData->boostType == BoostType::ForceReturn) {
        if (const auto ward = Invasion().GetSelectedWardData()) {
            text += Localize("HO_TAC_17", ward->dispatchStatus.successRate, ward->dispatchStatus.cost);
        }
    }
    costText->SetText(text);
}

void SpecialBoostWindow::OnClickNext() {
    Decide(Bind([this] {
               // The callback takes the boost itself and not a pointer, so a missing boost must
               // stop the call here.
               if (const auto next = nextCallback; next && specialBoostItemData) {
                   next(*specialBoostItemData);
               }
           }),
           backCallback, shopBackCallback, true);
}

void SpecialBoostWindow::OnClickBack() {
    Sound().PlaySeCancel();
    Run(backCallback);
}

void SpecialBoostWindow::OnClickCaution() {
    Run(cautionCallback);
    Sound().PlaySeOk();
}

} // namespace drevan

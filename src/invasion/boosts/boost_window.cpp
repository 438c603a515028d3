/*
 * Runs the boost shop from request to purchase. The window asks the server for offers, stores them
 * in the shared InvasionInfo and then enters the screen. Its list part picks a category that has
 * offers and feeds them to a recycled scroll, whose rows show price, ownership and any running
 * time. A tap on a row travels back up through callbacks to the window, which opens the purchase
 * dialog, sends the purchase, stores the answer and shows the result dialog. Rows read the boosts
 * in use from InvasionInfo when they are filled, so a change there shows after the list is
 * reloaded.
 */
#include "invasion/boosts/boost_window.h"
#include "invasion/model/event_mode_links.h"

#include "invasion/boosts/boost_dialogs.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "battle/flow/battle_info.h"
#include "data/text/localize.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/footer/footer_invasion_sub_menu.h"
#include "invasion/model/invasion_info.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/server/area_fight_data.h"
#include "invasion/server/boost_shop_calls.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
#include "invasion/windows/order_answers.h"
#include "shell/shared_objects_battle.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/invasion_list.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "ui/widgets/template_create.h"
#include "units/abilities/ability_info.h"
#include "units/items/item_create.h"

namespace drevan {

// The three optional fields are the ones SetText tests before use. The required texts and the
// button are used without a test, so a row's layout has to bind them.
SCHEMA(BoostListItem,
       FIELDS(titleText, infoText, effectTimeTitleText, effectTimeText, effectTimeInfoText, costItemConsumeCount,
              buttonText, button, abilityIconCreater, costIconCreater),
       OPTIONAL_FIELDS(buttonImage, enableSprite, disableSprite), HANDLERS(OnClickSelect, OnClickConsumeItemInfo));
SCHEMA(BoostItemInfiniteScrollItem, FIELDS(_boostListItem));
SCHEMA(BoostItemInfiniteScroll);
SCHEMA(BoostItemListUIPart,
       FIELDS(boostItemScroll, dispatchButtonObj, dispatchText, eventButtonObj, eventText, raidButtonObj, raidText,
              pvpButtonObj, pvpText, areafightButtonObj, areafightText, enableMask, disableText, _menuItems),
       HANDLERS(OnClickDispatchBoostList, OnClickEventBoostList, OnClickRaidBoostList, OnClickPvPBoostList,
                OnClickAreaFightBoostList));
SCHEMA(BoostWindow);

namespace {

constexpr Color kInUseTimeColor = Color::FromBytes(0xf1, 0xef, 0x20);

/// Boost icons are the attachments that carry the ability.
ItemData AbilityIconItem(int abilityId) {
    return {ItemKind::Attachment, abilityId, 0, 0};
}

// The third value, where OnClickConsumeItem puts the price, stays 0 here because the row writes
// the needed and owned amounts in its own text.
ItemData CostItem(const BoostCostItemData& cost) {
    return {cost.costItemCategory, cost.costItemId, 0, 0};
}

} // namespace

// A row.

void BoostListItem::SetData(const BoostOffer& shopData, Callback<void(int)> onClickItem,
                            Callback<void(BoostOffer)> onClick) {
    // Rows are recycled and SetData runs again for each new offer, so the icons are made once and
    // refilled afterwards.
    if (!abilityIcon) {
        abilityIcon = CreateBoostIcon(abilityIconCreater);
    }
    if (!costItemIcon) {
        costItemIcon = CreateBoostIcon(costIconCreater);
    }
    onClickConsumeItem = std::move(onClickItem);
    onClickCallback = std::move(onClick);
    boostData = shopData;
    // A null offer clears boostData but leaves the texts and icons of the previous offer on the
    // row. The click handlers cope with this: OnClickConsumeItemInfo does nothing, and
    // OnClickSelect passes the null on to BoostWindow::OnClickBoost, which ignores it.
    if (!boostData) {
        return;
    }
    if (abilityIcon) {
        abilityIcon->SetData(AbilityIconItem(boostData->abilityId), false);
    }
    if (costItemIcon) {
        costItemIcon->SetData(CostItem(boostData->costItemData), false);
        // The icon hands over its own item, which is ignored: the press is reported by the offer's
        // id, so that the scroll can look up the full price.
        costItemIcon->SetOnPressItem(Bind([this](const ItemData&) { OnClickConsumeItemInfo(); }));
    }
    SetText(*boostData, Invasion().GetUsedBoostData(boostData->boostShopDataId));
}

// Lays out the whole row for one of two states, chosen by whether boostItemData is null. Because
// the same row may have shown the other state before, each branch has to set everything the other
// one changes: colour, button text, sprite and interactability.
void BoostListItem::SetText(const InvasionBoostShopData& data, std::shared_ptr<InvasionBoostItemData> boostItemData) {
    titleText->SetText(Localize(data.GetNameTag()));
    infoText->SetText(Localize(data.GetBodyTag()));
    const BoostCostItemData& cost = data.costItemData;
    costItemConsumeCount->SetText(
        Localize("HO_TAC_01", cost.costItemCount, InvasionInfo::GetItemPossessCount(cost, true)));
    _usedBoostData = std::move(boostItemData);
    const bool inUse = _usedBoostData != nullptr;
    // The component is enabled just while there is a running time to refresh. OnFrame still tests
    // the pointer itself.
    SetEnabled(inUse);
    effectTimeTitleText->SetText(Localize("HO_TAC_16"));
    effectTimeTitleText->object().SetActive(true);
    effectTimeText->object().SetActive(true);
    effectTimeInfoText->object().SetActive(!inUse);
    if (!inUse) {
        effectTimeInfoText->SetText("");
    }
    effectTimeText->SetColor(inUse ? kInUseTimeColor : kWhite);
    // Reads _usedBoostData, so it has to come after the assignment above.
    SetTimeText();
    buttonText->SetText(Localize(inUse ? "HO_INV_COM_34" : "HO_INV_COM_29"));
    if (buttonImage) {
        // When the sprite for this state is not bound, the image keeps the one it has.
        if (const auto& sprite = inUse ? disableSprite : enableSprite) {
            buttonImage->SetSprite(sprite);
        }
    }
    // A boost in use cannot be bought again from its row until OnFrame sees it expire.
    button->SetInteractable(!inUse);
}

void BoostListItem::SetTimeText() {
    // A boost not in use shows a time already past, 00:00:00 under its "Time left": the shop's rows keep one shape,
    // in use or not, and only the yellow of a running time and the disabled button tell the two apart.
    effectTimeText->SetText(
        InvasionInfo::GetConvertedRemainingTime(_usedBoostData ? _usedBoostData->expireTime : 0, true, true));
}

void BoostListItem::OnFrame() {
    if (!_usedBoostData) {
        return;
    }
    SetTimeText();
    // On expiry the row is laid out again as not in use. Passing null also clears _usedBoostData,
    // so this happens once and later calls return at the top.
    if (!_usedBoostData->IsEnable() && boostData) {
        SetText(*boostData, nullptr);
    }
}

void BoostListItem::OnClickSelect() {
    // The callback is copied before the call, since handling the click may refill this row and
    // replace the member while it is still running.
    if (const auto callback = onClickCallback) {
        callback(boostData);
    }
}

void BoostListItem::OnClickConsumeItemInfo() {
    if (const auto callback = onClickConsumeItem; callback && boostData) {
        callback(boostData->boostShopDataId);
    }
}

void BoostItemInfiniteScrollItem::UpdateContent(const BoostOffer& data, Callback<void(int)> onClick,
                                                Callback<void(BoostOffer)> onClickData) {
    // The row gets copies of the callbacks first; the base call then moves them away, so the two
    // calls cannot be swapped as written.
    _boostListItem->SetData(data, onClick, onClickData);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

// The list.

void BoostItemInfiniteScroll::SetData(const std::vector<BoostOffer>& datas, Callback<void(BoostOffer)> onClick) {
    if (datas.empty()) {
        dataReset();
    } else {
        _dataList = datas;
    }
    // Both callbacks are stored before the rows are filled below, as each row is handed them
    // together with its offer.
    _onClickItem = Bind(&BoostItemInfiniteScroll::OnClickConsumeItem);
    _onClickDataItem = std::move(onClick);
    Init();
    const auto items = itemList();
    // Pairs row k with offer k and stops at the shorter of the two: with 8 rows and 3 offers, rows
    // 0 to 2 are filled here.
    for (size_t k = 0; k < items.size() && k < _dataList.size(); ++k) {
        if (const auto row = items[k].As<BoostItemInfiniteScrollItem>()) {
            row->UpdateContent(_dataList[k], _onClickItem, _onClickDataItem);
        }
    }
}

// The id is the offer's boostShopDataId, not its position in the list. An id that is no longer in
// the list does nothing.
void BoostItemInfiniteScroll::OnClickConsumeItem(int id) {
    for (const BoostOffer& offer : _dataList) {
        if (offer && offer->boostShopDataId == id) {
            const BoostCostItemData& cost = offer->costItemData;
            ItemData::ShowItemData(ItemData(cost.costItemCategory, cost.costItemId, cost.costItemCount, 0));
            return;
        }
    }
}

// The body.

void BoostItemListUIPart::OnBegin() {
    dispatchText->SetText(Localize("HO_TAC_BTN_01"));
    eventText->SetText(Localize("HO_TAC_BTN_02"));
    raidText->SetText(Localize("HO_TAC_BTN_03"));
    pvpText->SetText(Localize("HO_TAC_BTN_04"));
    areafightText->SetText(Localize("HO_CONFLICT_01"));
    disableText->SetText(Localize("HO_TAC_15"));
}

void BoostItemListUIPart::Initialize(std::shared_ptr<InvasionInfo> info, Category category,
                                     Callback<void(BoostOffer)> onClick) {
    // Stored before anything else because SetSelectCategory, through SetEnableMask, reads invInfo.
    // With null info the list and buttons stay as they were, and the cover counts the category as
    // closed the next time it is set.
    invInfo = std::move(info);
    if (!invInfo) {
        return;
    }
    // The category shown can differ from the one asked for, so the list, the highlight and the
    // cover all use the result. If Raid is asked for without offers and Dispatch has none either,
    // but EventQuest does, EventQuest is shown. The caller is not told of the change.
    const Category shown = CheckButtonState(*invInfo, category);
    boostItemScroll->SetData(invInfo->GetShopBoostDatas(shown), std::move(onClick));
    SetSelectCategory(shown);
}

BoostCategory BoostItemListUIPart::CheckButtonState(const InvasionInfo& info, Category requested) {
    std::optional<Category> firstWithOffers;
    bool keepsRequested = false;
    for (const Category category : boostCategoryList) {
        if (info.GetShopBoostDatas(category).empty()) {
            if (const auto obj = GetObj(category)) {
                obj->SetActive(false);
            }
            continue;
        }
        keepsRequested = keepsRequested || category == requested;
        if (!firstWithOffers) {
            firstWithOffers = category;
        }
    }
    // With no offer at all the requested category stays, over an empty list.
    return keepsRequested ? requested : firstWithOffers.value_or(requested);
}

void BoostItemListUIPart::SetSelectCategory(Category selected) {
    for (size_t i = 0; i < _menuItems.size(); ++i) {
        if (_menuItems[i]) {
            // Menu items follow the category values, which count from 1 here: a category of value
            // 3 lights the item at index 2. Reordering the enum or the items breaks this match.
            _menuItems[i]->UpdateEnable(int(selected) == int(i) + 1);
        }
    }
    SetEnableMask(selected);
}

// Refreshes one category's button, showing or hiding it by its offers, and then moves the
// highlight. Before Initialize has stored the info, the button is hidden.
void BoostItemListUIPart::SetCategory(Category category, Category selectCategory) {
    if (const auto obj = GetObj(category)) {
        obj->SetActive(invInfo && !invInfo->GetShopBoostDatas(category).empty());
    }
    SetSelectCategory(selectCategory);
}

// Being open is separate from having offers: a category with offers whose content is closed keeps
// its button and its list, but under the cover.
bool BoostItemListUIPart::IsOpenCategory(const InvasionInfo& info, Category category) {
    switch (category) {
    case Category::EventQuest: return true;
    case Category::Pvp: return info.GetPVP().has_value() && !info.GetPVP()->empty();
    case Category::Raid: return !info.GetWardDatas(EventCategory::RaidEvent, false).empty();
    case Category::Dispatch: return !info.IsPreparation();
    case Category::AreaFight: return info.IsOpenAreaFight();
    default: return false;
    }
}

void BoostItemListUIPart::SetEnableMask(Category category) {
    enableMask->SetActive(!invInfo || !IsOpenCategory(*invInfo, category));
}

Ref<SceneObject> BoostItemListUIPart::GetObj(Category category) const {
    switch (category) {
    case Category::Dispatch: return dispatchButtonObj;
    case Category::EventQuest: return eventButtonObj;
    case Category::Raid: return raidButtonObj;
    case Category::Pvp: return pvpButtonObj;
    case Category::AreaFight: return areafightButtonObj;
    default: return {};
    }
}

void BoostItemListUIPart::SetButtonCallback(Callback<void()> dispatch, Callback<void()> event, Callback<void()> raid,
                                            Callback<void()> pvp, Callback<void()> areafight) {
    dispatchBoostCallback = std::move(dispatch);
    eventBoostCallback = std::move(event);
    raidBoostCallback = std::move(raid);
    pvpBoostCallback = std::move(pvp);
    areafightBoostCallback = std::move(areafight);
}

// Runs the owner's action first, which may reload the list through Initialize, and then marks the
// tapped category. The highlight and cover therefore move even when no callback has been set.
void BoostItemListUIPart::OnCategory(const Callback<void()>& action, Category category) {
    if (const auto run = action) {
        run();
    }
    SetSelectCategory(category);
}

// The window.

void BoostWindow::TransitBoostWindow(Category category) {
    SetFirstViewCategory(category);
    // The page is read now and not when the offers arrive, because the player may have moved to
    // another page by then.
    const TransitMode from =
        PageNavigator::IsExist() ? PageNavigator::Instance().transitMode() : TransitMode(transit::Home_InvasionTop);
    EnterWithOffers(BoostShopEntry{.category = category, .lastPage = from});
}

void BoostWindow::TransitBoostWindow() {
    const bool onStack = PageNavigator::IsExist() && PageNavigator::Instance().Screens().Contains(*this);
    EnterWithOffers(BoostShopEntry{.lastPage = onStack ? _lastPage : TransitMode(transit::Home_InvasionTop)});
}

void BoostWindow::EnterWithOffers(const BoostShopEntry& entry) {
    // The entry is captured by value: callers pass a temporary that is gone when the answer comes.
    // The offers are stored before the screen is entered, since the list is built from
    // invasionInfo. On failure the shop is not entered.
    QvApi::Call_boostlist(QvApi::Create_boostlist(),
                          Bind([this, entry](bool success, std::shared_ptr<Response_boostlist> res) {
                              if (success) {
                                  invasionInfo->UpdateBoostShopData(res->itemEffects);
                                  EnterAlone(*this, entry, Slide::Forward, nullptr);
                              }
                          }));
}

void BoostWindow::OnEnter(const BoostShopEntry& entry, Slide slide) {
    if (entry.category) {
        SetFirstViewCategory(*entry.category);
    }
    _lastPage = entry.lastPage;
    SetOpenType(IsBackIn(slide));
    TransitForScreen(*this, transit::Home_InvasionBoost);
    PageNavigator::Instance().SetFooterActive(false);
}

void BoostWindow::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

void BoostWindow::OnExit() {
    _lastPage = transit::Home_InvasionTop;
}

void BoostWindow::UseBoost(
    std::shared_ptr<InvasionBoostShopData> boostData,
    Callback<void(std::shared_ptr<InvasionBoostItemData>, std::shared_ptr<InvasionBoostShopData>)> callback) {
    if (!boostData) {
        return;
    }
    // The offer is captured as a shared pointer, so it outlives the dialog and any replacement of
    // the shop's list while the request runs.
    QvApi::Call_useboost(QvApi::Create_useboost(*boostData),
                         Bind([this, boostData, callback](bool success, std::shared_ptr<Response_useboost> res) {
                             if (!success) {
                                 // The callback is not run on failure, so the purchase dialog,
                                 // which OnOpenUsedBoostInfo closes, is not closed from here.
                                 return;
                             }
                             UpdateUserInfo(res->player, res->items);
                             // Must come before the callback, whose first argument is looked up in
                             // the records stored here.
                             invasionInfo->UpdateUsedBoostData(res->invasionInfo.itemEffects);
                             if (callback) {
                                 callback(invasionInfo->GetUsedBoostData(boostData->boostShopDataId), boostData);
                             }
                         }));
}

void BoostWindow::SetWindow() {
    // The list part, title and buttons are made once. The content and callbacks below are set on
    // each call, so a window shown again gets the current offers.
    if (!isInitialized) {
        boostItemListPart = AddPart(uiPartsManager->boostItemListTemplate(), {0, 310});
        SetTitleText(Localize("HO_TAC_TIT_01"));
        SetButtonType(BasicWindowUIPart::ButtonType::Back);
        SetButtonText("", Localize("HO_INV_COM_30"));
        isInitialized = true;
    }
    boostItemListPart->Initialize(invasionInfo, firstViewCategory, Bind(&BoostWindow::OnClickBoost));
    boostItemListPart->SetButtonCallback(
        Bind(&BoostWindow::OnClickDispatchBoostList), Bind(&BoostWindow::OnClickEventBoostList),
        Bind(&BoostWindow::OnClickRaidBoostList), Bind(&BoostWindow::OnClickPvPBoostList),
        Bind(&BoostWindow::OnClickAreaFightBoostList));
    OnFinishSetWindow();
}

void BoostWindow::OnCategory(Category category) {
    Sound().PlaySeOk();
    // Set before the reload, which reads it to choose the category.
    lastViewCategory = category;
    ReloadBoostItemList();
}

void BoostWindow::ReloadBoostItemList() {
    if (boostItemListPart) {
        boostItemListPart->Initialize(invasionInfo, lastViewCategory, Bind(&BoostWindow::OnClickBoost));
    }
}

void BoostWindow::OnClickBoost(BoostOffer data) {
    if (!data) {
        return;
    }
    Sound().PlaySeOk();
    uiPartsManager->OpenUseBoostDialog(data, Bind(&BoostWindow::OnClickUseBoostNext),
                                       Bind(&BoostWindow::OnClickUseBoostBack));
}

void BoostWindow::OnClickUseBoostNext(BoostOffer data) {
    Sound().PlaySeCancel();
    UseBoost(data, Bind(&BoostWindow::OnOpenUsedBoostInfo));
}

void BoostWindow::OnClickUseBoostBack() {
    Sound().PlaySeCancel();
    uiPartsManager->CloseUseBoostDialog();
}

void BoostWindow::OnOpenUsedBoostInfo(std::shared_ptr<InvasionBoostItemData> usedData, BoostOffer shopData) {
    // The purchase dialog closes before the result opens. The rows behind keep their old state
    // until OnClickUsedBoostInfo reloads the list, and the empty last argument leaves the result
    // without a back action.
    uiPartsManager->CloseUseBoostDialog();
    uiPartsManager->OpenUsedBoostInfoDialog(std::move(usedData), std::move(shopData),
                                            Bind(&BoostWindow::OnClickUsedBoostInfo), {});
}

void BoostWindow::OnClickUsedBoostInfo(std::shared_ptr<InvasionBoostItemData>) {
    Sound().PlaySeOk();
    uiPartsManager->CloseUsedBoostInfoDialog();
    ReloadBoostItemList();
}

void BoostWindow::BackButton() {
    Sound().PlaySeCancel();
    if (!InvasionNavigator::IsExist()) {
        return;
    }
    InvasionNavigator& invasion = InvasionNavigator::Instance();
    const auto& battle = BattleHub().battleInfo;
    // Each page that needs more than its mode gets its ids from whoever holds them now: battle
    // info for quests and raids, the links for area fights and PvP. An absent source gives id 0.
    // The list pages pass _lastPage itself, and any other page, the invasion top included, takes
    // the default.
    switch (_lastPage) {
    case transit::Home_QuestEventEpisode:
        invasion.TransitToInvasion(EventCategory::QuestEvent, battle ? battle->questGroupId : 0,
                                   battle ? battle->questId : 0);
        break;
    case transit::Home_InvasionList_Dispatch:
    case transit::Home_InvasionList_Rescue:
    case transit::Home_InvasionList_Event:
    case transit::Home_InvasionList_PvP:
    case transit::Home_InvasionList_Raid:
    case transit::Home_InvasionList_AreaFight: invasion.TransitToInvasionForSubMenu(_lastPage, false); break;
    case transit::Home_AreaFightTop: {
        InvasionAreaFightLink* fights = InvasionAreaFightLink::Get();
        const auto fight = fights ? fights->CurrentAreaFight() : nullptr;
        invasion.TransitToInvasion(EventCategory::AreaFight, fight ? fight->areaFightId : 0,
                                   fight ? fight->stageId : 0);
        break;
    }
    case transit::PvP_PvPTop: {
        const InvasionPvPLink* pvp = InvasionPvPLink::Get();
        invasion.TransitToInvasion(EventCategory::PvPEvent, pvp ? pvp->SeasonId() : 0, 0);
        break;
    }
    case transit::RaidBoss_Top:
        invasion.TransitToInvasion(EventCategory::RaidEvent, battle ? battle->questGroupId : 0,
                                   battle ? battle->questId : 0);
        break;
    default: invasion.TransitToInvasion(true); break;
    }
}

void BoostWindow::BackKeyClose() {
    if (uiPartsManager && uiPartsManager->IsOpenUsedBoostInfoDialog()) {
        // The back key on the result dialog acts as its button, so the list is reloaded in this
        // case too and the bought boost shows as in use. The handler ignores its argument, so null
        // will do.
        OnClickUsedBoostInfo(nullptr);
        return;
    }
    Super::BackKeyClose();
}

} // namespace drevan

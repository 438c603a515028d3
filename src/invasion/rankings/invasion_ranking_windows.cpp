/*
 * Shows an invasion's player rankings, the rewards by place and the rewards for points reached,
 * one scroll list to a page. A page gets its records through its enter or set methods, picks a
 * ranking kind and a tab, empties its list, then has helpers of the shared base fill the list and
 * the player's own standing. List rows are recycled, so a row writes both the shown and the hidden
 * state of its parts on each update. The main ranking page can also have its rows filled before it
 * is shown, and two flags decide whether that work is kept. Claims on the points page go through a
 * dialog that reports the paid lines back, and the page then redraws from its own copy.
 */
#include "invasion/rankings/invasion_ranking_windows.h"

#include "api/gateway.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/core/format.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "invasion/rankings/invasion_get_reward_dialog.h"
#include "invasion/rankings/invasion_reward_windows.h"
#include "invasion/rankings/ranking_calls.h"
#include "invasion/rankings/ranking_pages.h"
#include "invasion/top/invasion_top.h"
#include "invasion/windows/invasion_contents.h"
#include "invasion/windows/invasion_screens.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/tween.h"
#include "ui/widgets/template_create.h"
#include "units/icons/home_unit_icon.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/master/player_unit_info.h"
#include "units/params/chara_param.h"

namespace drevan {

SCHEMA(InvasionRankingItem, FIELDS(_rankObjs, _rankingText, _userNameText, _winLoseText, _medalText, _myUserImage,
                                   _myUserIcon, _unitIconRoot, _unitIconTemplate, forceTypeText, pointText));
SCHEMA(InvasionRankingInfiniteScrollItem, FIELDS(rankingItem));
SCHEMA(InvasionRankingInfiniteScroll);
// The button image, its text, the fade and the mark are optional, and SetHeader tests them before
// use, so a line laid out without them still shows its heading and rewards.
SCHEMA(InvasionRewardItem,
       FIELDS(_compensationNumberText, _userPlaceFrame, _complateIcon, _rewardNumObj, _numText, _itemTemplates),
       OPTIONAL_FIELDS(_complateFade, enableButtonSprite, disableButtonSprite, getRewardButtonImage,
                       getRewardButtonText, _receivedMark),
       HANDLERS(OnClickGetRewardButton, OnClickItem));
SCHEMA(InvasionRewardInfiniteScroll);
SCHEMA(BaseInvasionRankingWindow, OPTIONAL_FIELDS(titleText), HANDLERS(OnClickButtonClose));
SCHEMA(InvRanking,
       FIELDS(myInvasionPointTitleText, myInvasionPointText, myRankTitleText, myRankText, changeButtonObj, aggregateObj,
              topRankingTabObj, myRankingTabObj, rankingRewardTabObj, reachedRewardButtonObj, invasionRankingScroll,
              invasionRewardScroll, rankingParentObj, rewardParentObj, nextButton, backButton),
       HANDLERS(OnClickTopRankingTab, OnClickNearRankingTab, OnClickRankingRewardTab, OnClickRightButton,
                OnClickLeftButton, OnClickReachedRewardButton, OnClickForceRewardButton));
SCHEMA(InvasionRankingWindow,
       FIELDS(myInvasionPointTitleText, myInvasionPointText, myRankTitleText, myRankText, aggregateObj,
              invasionRankingScroll),
       OPTIONAL_FIELDS(changeButtonText),
       HANDLERS(OnClickNextRanking, OnClickBackRanking, OnClickTabTopRanking, OnClickTabMyRanking, OnClickToReward,
                OnClickChange));

namespace {

// A two-way choice: a side other than Drevan, None included, reads as the second text.
std::string SideText(InvasionSide side) {
    return Localize(side == InvasionSide::Drevan ? "HO_INV_COM_14" : "HO_INV_COM_15");
}

/// The player's place, "-" for none.
std::string RankText(int place) {
    // Place 0 puts the dash into the text, place 12 puts 12 into the same text.
    return place == 0 ? Localize("HO_RNK_22", "-") : Localize("HO_RNK_22", place);
}

} // namespace

// A player's row.

namespace {

/// Only its icon shows it, so it is made without its weapon, values and motions.
std::shared_ptr<CharaParam> MakePreviewUnit(int unitId) {
    // Null passes through both steps: an id without a master record, or a record that yields no
    // preview unit, ends as null, which SetData takes as the sign to hide the icon.
    const auto master = MasterData().masterUnitInfos.Find(unitId);
    const auto owned = master ? PlayerUnitInfo::CreatePreviewUnit(master.get(), 1) : nullptr;
    return owned ? CharaParam::CreateIconPreview(owned) : nullptr;
}

} // namespace

void InvasionRankingItem::SetData(const InvasionRankingUserData& data) {
    _rankNum = data.place;
    // Object i stands for place i + 1: place 2 turns on the second object and turns off the rest,
    // while place 0 or a place past the list turns them all off. The loop must not stop at the
    // match, or a recycled row would keep the medal of the player it showed before.
    for (size_t i = 0; i < _rankObjs.size(); ++i) {
        _rankObjs[i]->SetActive(int(i) + 1 == data.place);
    }
    _userNameText->SetText(data.name);
    // The place reads as a number from the first on; the first three stand under their medal as well.
    const bool ranked = data.place >= 1;
    _rankingText->object().SetActive(ranked);
    // The texts for an unranked player and the place number exclude each other. Both sides are
    // written on each call, the unused one as an empty string, so nothing of the row's former
    // player stays.
    _winLoseText->SetText(ranked ? "" : Localize("HO_PVP_RNK_04"));
    _medalText->SetText(ranked ? "" : "-");
    _rankingText->SetText(ranked ? Localize("HO_PVP_CSO_OPY_RNK_01", data.place) : "");
    forceTypeText->SetText(SideText(data.forceType));
    pointText->SetText(Localize("HO_RNK_21", data.point));
    _myUserImage->SetActive(data.isPlayer);
    _myUserIcon->SetActive(data.isPlayer);

    // The server names the unit: one that the game data lacks shows no icon. The row's icon is made once and set
    // anew for each player the recycled row shows.
    const Ref<InvasionRankingInfiniteScroll> list = object().GetComponentAbove<InvasionRankingInfiniteScroll>();
    // Inside a list, rows that show the same unit share one preview from the list's store. A row
    // outside such a list makes a new one on each call.
    const std::shared_ptr<CharaParam> unit = list ? list->PreviewUnit(data.unitId) : MakePreviewUnit(data.unitId);
    if (!unit) {
        // The icon is hidden and kept, so the next player with a known unit gets it back without a
        // new object being made.
        if (_unitIconObj) {
            _unitIconObj->SetActive(false);
        }
        return;
    }
    // This test must stay: MakeUnitIcon may turn the row's template itself into the icon, and the
    // row has one such template to give.
    if (!_unitIconObj) {
        _unitIconObj = MakeUnitIcon();
    }
    _unitIconObj->SetActive(true);
    if (const auto icon = _unitIconObj->GetComponentInTree<HomeUnitIcon>()) {
        icon->SetData(unit, false, false, HomeUnitIcon::IconMode::Ranking);
    }
}

// The template is used up only under three conditions: this row is not itself the template that
// further rows are copied from, the icon's template lies inside this row and so belongs to it, and
// the icon's root does not lie inside that template, which would hang the template under its own
// child. If one of them fails, a copy is made and the template stays as it was.
Ref<SceneObject> InvasionRankingItem::MakeUnitIcon() {
    // A row copied from the list's template holds its own copy of the icon's template, which nothing else uses: it
    // becomes the icon, where copying it once more would cost a second icon's objects for every row.
    const bool ownCopy =
        !object().isTemplate() && _unitIconTemplate->IsWithin(object()) && !_unitIconRoot->IsWithin(*_unitIconTemplate);
    const Ref<SceneObject> icon = ownCopy ? _unitIconTemplate : Instantiate(_unitIconTemplate, _unitIconRoot);
    // The parent is set before position and scale, because those two are relative to it. For a
    // fresh copy this names the parent it already has; for the row's own template it is the actual
    // move.
    icon->SetParent(_unitIconRoot);
    icon->SetLocalPosition({0, 0, 0});
    icon->SetLocalScale({1, 1, 1});
    return icon;
}

void InvasionRankingInfiniteScrollItem::UpdateContent(const InvasionRankingUserData& data, Callback<void(int)> onClick,
                                                      Callback<void(InvasionRankingUserData)> onClickData) {
    rankingItem->SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void InvasionRankingInfiniteScroll::SetData(std::vector<InvasionRankingUserData> datas, int index) {
    // With no rows there is no index to open at, so the list is just emptied and `index` is
    // ignored.
    if (datas.empty()) {
        ResetData();
        return;
    }
    InfiniteScrollEx2::SetData(std::move(datas), {}, {}, index);
}

std::shared_ptr<CharaParam> InvasionRankingInfiniteScroll::PreviewUnit(int unitId) {
    // The entry is inserted empty first, and `added` tells whether it is new. A unit id that
    // yields null is therefore remembered too, and is not looked up again for the next row that
    // shows it.
    const auto [kept, added] = _previewUnits.try_emplace(unitId);
    if (added) {
        kept->second = MakePreviewUnit(unitId);
    }
    return kept->second;
}

// A reward line.

void InvasionRewardItem::UpdateContent(const InvasionRewardNodeData& data, Callback<void(int)> onClick,
                                       Callback<void(InvasionRewardNodeData)> onClickData) {
    // The callback is needed twice: it is passed on without a move here and moved in the last
    // call. Moving it here would leave the base call with an empty one.
    SetGetRewardCallback(onClickData);
    SetData(data);
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void InvasionRewardItem::SetData(const InvasionRewardNodeData& data) {
    // The claim button's handler reads this copy at the time of the tap, so it must be replaced
    // whenever the row is given another line.
    _data = data;
    SetHeader(data);
    // The tap handler carries just the slot number and looks the item up in `_itemData`, which
    // this call refills, so a recycled row opens the item it shows now.
    SetItems(data.rewards, _rewardNumObj, _numText, _itemTemplates, _itemCreate, _itemData,
             Bind([this](int slot) { OnClickItem(slot); }));
}

void InvasionRewardItem::SetHeader(const InvasionRewardNodeData& data) {
    // A line for points shows its threshold. A line for places shows a single number when both
    // ends match, as with 1 and 1, and both ends otherwise, as with 4 and 10.
    if (data.targetRewardType == InvasionRewardType::Point) {
        _compensationNumberText->SetText(Localize("HO_RNK_21", data.arrivalValue));
    } else if (data.minValue == data.maxValue) {
        _compensationNumberText->SetText(Localize("HO_PVP_CSO_OPY_RNK_01", data.minValue));
    } else {
        _compensationNumberText->SetText(Localize("HO_PVP_RAW_RNK_02", data.minValue, data.maxValue));
    }
    const bool completed = data.targetRewardState == InvasionRewardState::Completed;
    // The frame marks the line of places the player stands in. A line for points does not get it,
    // whatever its state.
    _userPlaceFrame->SetActive(!completed && data.targetRewardState == InvasionRewardState::UserPosition &&
                               data.targetRewardType == InvasionRewardType::Ranking);
    _complateIcon->SetActive(completed);
    // Only lines for points have a claim button; it reads whether the line waits or has been paid.
    const bool claimable = data.targetRewardType == InvasionRewardType::Point;
    // A theme face has no sprite that reads as paid: the line shows its mark of a state, not a button.
    const bool markClaimed = _receivedMark && !disableButtonSprite && !data.isReceivable;
    // A reached line for points has three looks. While receivable it shows the button with the
    // enabled sprite. Once paid it shows the button with the disabled sprite, or, where that
    // sprite is missing and a mark exists, the mark in place of the button. A line not yet
    // reached, or one for places, shows neither button nor mark.
    if (getRewardButtonImage) {
        getRewardButtonImage->object().SetActive(claimable && completed && !markClaimed);
        getRewardButtonImage->SetSprite(data.isReceivable ? enableButtonSprite : disableButtonSprite);
    }
    if (_receivedMark) {
        _receivedMark->SetActive(claimable && completed && markClaimed);
    }
    if (getRewardButtonText) {
        getRewardButtonText->SetText(Localize(data.isReceivable ? "HO_ACM_06" : "HO_ACM_07"));
    }
    if (_complateFade) {
        _complateFade->SetActive(claimable && completed && !data.isReceivable);
    }
}

// Lays the rewards into fixed slots. `numbers` sets how many slots there are, and the other lists
// may be shorter: with three numbers and two rewards, slots 0 and 1 are filled and group 2 is
// hidden, while a fourth reward would find no slot. `widgets` and `items` belong to the caller and
// must outlive the call, since a slot's widget is made once and used again for the next line.
void InvasionRewardItem::SetItems(const std::vector<InvResRewardItem>& rewards,
                                  const std::vector<Ref<SceneObject>>& groups, const std::vector<Ref<Text>>& numbers,
                                  const std::vector<Ref<TemplateCreate>>& templates,
                                  std::vector<Ref<ItemCreate>>& widgets, std::vector<std::shared_ptr<ItemData>>& items,
                                  const std::function<void(int)>& onTap) {
    // On the first call, or when the number of templates changes, both stores are renewed
    // together, so that one index means the same slot in each.
    if (widgets.size() != templates.size()) {
        widgets.assign(templates.size(), {});
        items.assign(templates.size(), nullptr);
    }
    for (size_t k = 0; k < numbers.size(); ++k) {
        const bool shown = k < rewards.size();
        if (k < groups.size() && groups[k]) {
            groups[k]->SetActive(shown);
        }
        if (!shown) {
            continue;
        }
        const InvResRewardItem& reward = rewards[k];
        const auto item =
            std::make_shared<ItemData>(reward.itemCategory, reward.itemId, reward.amount, reward.itemLevel);
        if (k < items.size()) {
            items[k] = item;
        }
        if (numbers[k]) {
            // A line of the rewards for points can hold tens of thousands of coins: they read grouped, as the points
            // do.
            numbers[k]->SetText(Localize("HO_GSA_12") + Format("{0:#,0}", reward.amount));
        }
        // The amount and the stored item are already set at this point, so a slot without a
        // template still shows its number.
        if (k >= templates.size() || !templates[k]) {
            continue;
        }
        // A slot that has its widget just gets new callbacks and a new item. If creation gives
        // nothing, or something without an ItemCreate, the slot stays empty and the next call
        // tries again.
        if (!widgets[k]) {
            const Ref<SceneObject> created = templates[k]->Create();
            widgets[k] = created ? created->GetComponentInTree<ItemCreate>() : Ref<ItemCreate>{};
        }
        if (const Ref<ItemCreate>& widget = widgets[k]) {
            const int slot = int(k);
            // The widget reports a tap through callbacks of different shapes, and the three given
            // here end in the same `onTap(slot)`. Both captures are by value, because a tap comes
            // after this call has returned and its reference parameter is gone.
            widget->SetOnClickCallback(
                [onTap, slot](Ref<HomeUnitIcon>, std::shared_ptr<CharaParamBase>) { onTap(slot); },
                [onTap, slot](std::shared_ptr<CharaParamBase>) { onTap(slot); },
                [onTap, slot](const ItemData&) { onTap(slot); }, {});
            widget->SetData(*item, false);
        }
    }
}

void InvasionRewardItem::OnClickItem(int slot) {
    // The store is as long as the list of templates, not the list of rewards, and a slot that no
    // reward has filled yet holds null, so the range and the pointer are both tested.
    if (slot < 0 || slot >= int(_itemData.size()) || !_itemData[size_t(slot)]) {
        return;
    }
    const ItemData& item = *_itemData[size_t(slot)];
    if (item.IsKind(ItemKind::Unit)) {
        Sound().PlaySeWindowOpen();
    }
    ItemData::ShowItemData(item);
}

void InvasionRewardItem::OnClickGetRewardButton() {
    // The button can stay visible on a line that is already paid, so the tap is checked against
    // the line's state again and ends without effect there.
    if (getRewardCallback && _data.isReceivable) {
        getRewardCallback(_data);
    }
}

void InvasionRewardInfiniteScroll::SetData(std::vector<InvasionRewardNodeData> datas,
                                           Callback<void(int)> getRewardCallback) {
    if (datas.empty()) {
        ResetData();
        return;
    }
    // Rows hand back their whole line, while callers want the reward's id, so the callback is
    // wrapped. Without a callback `claim` stays empty, as for the rewards by place, which have
    // nothing to claim.
    Callback<void(InvasionRewardNodeData)> claim;
    if (getRewardCallback) {
        claim = [getRewardCallback](InvasionRewardNodeData line) { getRewardCallback(line.rewardId); };
    }
    InfiniteScrollEx::SetData(std::move(datas), {}, std::move(claim), false);
}

// The pages' base.

void BaseInvasionRankingWindow::Initialize(std::shared_ptr<InvasionInfo> info, Ref<InvasionContents> content,
                                           Callback<void()> close) {
    invasionInfo = std::move(info);
    // Both components may be missing: without a tween the page opens and closes with no slide, and
    // without a canvas group it does not fade.
    pageTween = GetComponent<Vosk::Tween>();
    canvasGroup = GetComponent<CanvasGroup>();
    invasionContent = content;
    onCloseCallback = std::move(close);
}

void BaseInvasionRankingWindow::SetTitleText(const std::string& text) {
    if (titleText) {
        titleText->SetText(text);
    }
}

void BaseInvasionRankingWindow::Open() {
    if (pageTween) {
        pageTween->SetEnabled(false);
        pageTween->SetEnabled(true);
        // A page that is returned to comes in with the Left type, one that is entered forward with
        // the Right type. The type and `outType` are set before the base opens the page.
        pageTween->SetStartIn(isBackIn ? Vosk::Tween::Type::Left : Vosk::Tween::Type::Right);
        pageTween->outType = Vosk::Tween::Type::Left;
    }
    HomeUIBase::Open();
}

void BaseInvasionRankingWindow::OnFrame() {
    HomeUIBase::OnFrame();
    if (pageTween && canvasGroup) {
        // The fade has no timing of its own: the alpha is copied from the slide's progress on each
        // frame.
        canvasGroup->SetAlpha(pageTween->GetProgress());
    }
}

void BaseInvasionRankingWindow::Close() {
    // A page without a tween, or one not active in the scene, closes at once. Otherwise the base's
    // Close is put off until the tween reports that it is out, so the page stays open while it
    // slides. The callback is stored before the slide starts, so that its end finds it in place.
    if (!pageTween || !object().activeInHierarchy()) {
        HomeUIBase::Close();
        return;
    }
    pageTween->callWhenTweenOut = Bind([this] { HomeUIBase::Close(); });
    pageTween->SetStartOut(Vosk::Tween::Type::Right);
}

void BaseInvasionRankingWindow::BackKeyClose() {
    HomeUIBase::BackKeyClose();
    // The content serves as a condition here: a page that was initialized with one leads back to
    // the invasion top, a page without one just closes.
    if (invasionContent) {
        InvasionTop::ToInvasionTop();
    }
}

void BaseInvasionRankingWindow::SetStandingTitles(Text& pointTitle, Text& rankTitle) {
    pointTitle.SetText(Localize("HO_RNK_19"));
    rankTitle.SetText(Localize("HO_RNK_20"));
}

// `dashForNone` decides how place 0 reads: as a dash where it is true, as the plain number where
// it is false.
void BaseInvasionRankingWindow::SetStanding(Text& point, Text& rank, uint64_t points, int place, bool dashForNone) {
    point.SetText(Localize("HO_RNK_21", points));
    rank.SetText(dashForNone ? RankText(place) : Localize("HO_RNK_22", place));
}

// Returns the index the list opens at, or nothing when there is no ranking to show. In that case
// just the aggregate object is turned on: the list and the two texts are left as they are, which
// is why callers empty the list before the call.
std::optional<int> BaseInvasionRankingWindow::ShowRanking(const InvasionRankingData* data,
                                                          InvasionRankingInfiniteScroll& list, SceneObject& aggregate,
                                                          Text& point, Text& rank, bool dashForNone) {
    if (!data || data->otherRankingDatas.empty()) {
        aggregate.SetActive(true);
        return std::nullopt;
    }
    SetStanding(point, rank, data->myRankingData.point, data->myRankingData.place, dashForNone);
    aggregate.SetActive(false);
    // A player who is not among the listed ones gives 0, so the list opens at its first row.
    const int index = data->PlayerIndex().value_or(0);
    list.SetData(data->otherRankingDatas, index);
    return index;
}

// Returns false without touching the list or the texts when there are no lines, so a caller has to
// empty the list itself beforehand. The empty callback passed to the list leaves its lines without
// a claim action.
bool BaseInvasionRankingWindow::ShowRankRewards(const InvasionRewardData* data, InvasionRewardInfiniteScroll& list,
                                                Text& point, Text& rank, bool dashForNone) {
    if (!data || data->rewardNodeDatas.empty()) {
        return false;
    }
    list.SetData(data->rewardNodeDatas, {});
    SetStanding(point, rank, data->myPoint, data->myRank, dashForNone);
    return true;
}

void BaseInvasionRankingWindow::OnClickButtonClose() {
    Sound().PlaySeCancel();
    // The callback runs from a local copy, so it stays alive to its end even if closing the page
    // replaces or clears the stored one.
    if (const auto close = onCloseCallback) {
        close();
    }
}

// The ranking page.

bool InvRanking::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionRanking;
}

void InvRanking::OnEnter(const RankingShown& shown, Slide) {
    // Managers are compared by pointer. A new one is laid out before the transit call, with the
    // rows filled ahead if there are any. The one already held is redrawn after the call, so the
    // page is laid out once on either path.
    const bool fresh = shown.manager != rankingManager;
    if (fresh) {
        SetData(shown.manager, shown.rowsFilled);
    }
    TransitForScreen(*this, transit::Home_InvasionRanking);
    PageNavigator::Instance().SetFooterActive(false);
    if (!fresh) {
        SetData();
    }
}

void InvRanking::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

void InvRanking::OnResume(Slide) {
    TransitForScreen(*this, transit::Home_InvasionRanking);
    // This starts over: the page comes back on the first ranking from the top, not on the tab or
    // ranking it was left at.
    SetData();
}

namespace {

/// `next` over `from`; a page that the host showed by itself, off the stack, leads to `next` standing alone.
template <class S>
void EnterOver(const Screen& from, S& next, const typename S::ScreenData& data) {
    ScreenStack& screens = PageNavigator::Instance().Screens();
    if (screens.Contains(from)) {
        screens.Push(from, next, data);
    } else {
        EnterAlone(next, data, Slide::Forward, nullptr);
    }
}

} // namespace

void InvRanking::ToReachedRewardWindow(std::shared_ptr<InvasionRankingManager> manager) {
    // The navigator must exist as well, because EnterOver asks it for the screen stack.
    if (manager && rankingPages && rankingPages->reached && PageNavigator::IsExist()) {
        EnterOver(*this, *rankingPages->reached, {manager->invasionId(), manager->GetReachedRewardInfo()});
    }
}

void InvRanking::ToForceReward(std::shared_ptr<InvasionRankingManager> manager) {
    if (manager && rankingPages && rankingPages->force && PageNavigator::IsExist()) {
        EnterOver(*this, *rankingPages->force,
                  {manager->GetForceRewardInfo(), rankingPages->IsRunningInvasion(manager->invasionId())});
    }
}

// SetData() shows the two reward buttons by whether these callbacks are set, so one that is set
// later does not bring up its button until the page is laid out again.
void InvRanking::SetCallback(ManagerCallback forceReward, ManagerCallback reachedReward) {
    forceRewardCallback = std::move(forceReward);
    reachedRewardCallback = std::move(reachedReward);
}

void InvRanking::SetData(std::shared_ptr<InvasionRankingManager> invRankingManager, bool rowsFilled) {
    rankingManager = std::move(invRankingManager);
    // Rows are kept only if the caller asks for it and FillRowsAhead has really filled them. The
    // flag is meant for this one layout: SetRankingType takes it, and the line after SetData()
    // clears it for the case that a null manager made SetData() return before getting there.
    keepRowsFilled = rowsFilled && rowsFilledAhead;
    SetData();
    keepRowsFilled = false;
}

void InvRanking::SetData() {
    if (!rankingManager) {
        return;
    }
    using Status = InvasionRankingManager::RankingStatus;
    rankingRewardTabObj->object().SetActive(rankingManager->IsEnableDisp(Status::RankingReward));
    // A button whose page is not wired leads nowhere, and is not shown.
    reachedRewardButtonObj->SetActive(rankingManager->IsEnableDisp(Status::ReachedReward) && reachedRewardCallback);
    changeButtonObj->SetActive(rankingManager->IsEnableDisp(Status::ForceReward) && forceRewardCallback);
    // SetDisp reads the index and both tab fields, so they have to be reset before it is called.
    targetRankingIndex = 0;
    targetTabType = RankingTabType::Top;
    rankingTabType = InvasionPointRankingTabType::Top;
    SetDisp();
    // The toggles are brought in line through the quiet call, since the tab handlers would play a
    // sound and build the list a second time.
    topRankingTabObj->SetIsOnQuietly(true);
    myRankingTabObj->SetIsOnQuietly(false);
    rankingRewardTabObj->SetIsOnQuietly(false);
    // With a single ranking, paging would lead back to the same one, so the arrows are hidden.
    const bool several = rankingManager->GetEnableRankingType().size() > 1;
    nextButton->SetActive(several);
    backButton->SetActive(several);
}

// Goes back to the first ranking from the top. What is drawn comes from the manager the page
// holds, not from the argument.
void InvRanking::SetRankingData(const InvasionRankingInfo&) {
    targetRankingIndex = 0;
    SetRankingType(rankingType(), InvasionPointRankingTabType::Top);
}

void InvRanking::PrepareRows() {
    invasionRankingScroll->PrepareItems();
}

namespace {

// The fallback for an empty list has to stay the same as the one in `rankingType()`, because
// SetRankingType compares the two results to decide whether the filled rows may stay.
InvasionPointRankingType FirstKind(const std::vector<InvasionPointRankingType>& kinds) {
    return kinds.empty() ? InvasionPointRankingType::AllRanking : kinds.front();
}

} // namespace

// Builds the rows straight from the ranking's records, before a manager for them is handed over.
// Returns false and changes nothing while the page is on show, as it would replace what the player
// is looking at.
bool InvRanking::FillRowsAhead(const InvasionRankingInfo& ranking) {
    if (object().activeInHierarchy()) {
        return false;
    }
    const InvasionPointRankingType type = FirstKind(ranking.GetEnableRankingTypeList());
    ShowRankingType(type, InvasionPointRankingTabType::Top,
                    ranking.GetInvasionRankingData(type, InvasionPointRankingTabType::Top));
    // Set after ShowRankingType, which clears this flag itself as its first step.
    rowsFilledAhead = true;
    return true;
}

void InvRanking::DropRowsFilledAhead() {
    if (!rowsFilledAhead) {
        return;
    }
    // If the page holds a manager, the rows filled ahead took the place of that manager's own, so
    // these are drawn again. Without one there is nothing to return to, and the list is emptied.
    if (rankingManager) {
        SetDisp();
    } else {
        rowsFilledAhead = false;
        invasionRankingScroll->ResetData();
    }
}

InvasionPointRankingType InvRanking::rankingType() const {
    if (!rankingManager || rankingManager->GetEnableRankingType().empty()) {
        return InvasionPointRankingType::AllRanking;
    }
    const auto& types = rankingManager->GetEnableRankingType();
    // The remainder keeps an index from a longer list in range: index 2 with two rankings gives
    // the first one. The empty list has been dealt with above, so the divisor is not zero.
    return types[size_t(targetRankingIndex) % types.size()];
}

// Draws what the tab fields and the index say at the moment, so handlers change those first and
// call this last. One of the two halves is shown, and it is switched on before its list is filled.
void InvRanking::SetDisp() {
    const bool reward = targetTabType == RankingTabType::Reward;
    rewardParentObj->SetActive(reward);
    rankingParentObj->SetActive(!reward);
    if (reward) {
        SetRewardType(rankingType());
    } else {
        SetRankingType(rankingType(), rankingTabType);
    }
}

// The exchange lowers the flag whatever the other two tests say, so one call at most can use the
// rows filled ahead. When they are used, the list, titles, standing and `topIndex` stay as
// FillRowsAhead left them. The manager is read without a test in that condition because the flag
// can be up only after SetData() has found the manager to be set.
void InvRanking::SetRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType) {
    // The ranking filled ahead is the manager's first kind from the top, which its first showing opens on.
    if (std::exchange(keepRowsFilled, false) && type == FirstKind(rankingManager->GetEnableRankingType()) &&
        tabType == InvasionPointRankingTabType::Top) {
        rowsFilledAhead = false;
        return;
    }
    ShowRankingType(type, tabType, rankingManager ? rankingManager->GetRankingData(type, tabType) : nullptr);
}

// Takes the records as an argument so that it serves both a manager's ranking and one filled
// ahead, for which the page has no manager yet. Null is allowed and shows the aggregate object
// over an emptied list.
void InvRanking::ShowRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType,
                                 const InvasionRankingData* data) {
    rowsFilledAhead = false;
    invasionRankingScroll->ResetData();
    SetStandingTitles(*myInvasionPointTitleText, *myRankTitleText);
    SetTitleText(Localize(InvasionRankingManager::RankingTitleKey(type)));
    // The opening index is remembered separately for the top and for the player's surroundings.
    // When there is nothing to show, the former value stays.
    if (const auto index =
            ShowRanking(data, *invasionRankingScroll, *aggregateObj, *myInvasionPointText, *myRankText, true)) {
        (tabType == InvasionPointRankingTabType::Top ? topIndex : nearIndex) = *index;
    }
}

void InvRanking::SetRewardType(InvasionPointRankingType type) {
    invasionRewardScroll->ResetData();
    SetStandingTitles(*myInvasionPointTitleText, *myRankTitleText);
    SetTitleText(Localize(InvasionRankingManager::RewardTitleKey(type)));
    // Without a manager, or without lines for this kind, the page keeps its reward title over the
    // list emptied above.
    const InvasionRewardData* data = rankingManager ? rankingManager->GetRankingRewardData(type) : nullptr;
    ShowRankRewards(data, *invasionRewardScroll, *myInvasionPointText, *myRankText, true);
}

void InvRanking::SelectTab(RankingTabType tab) {
    Sound().PlaySeOk();
    targetTabType = tab;
    // The rewards tab leaves the ranking tab field at its last value, since SetDisp does not read
    // it while rewards are shown.
    if (tab != RankingTabType::Reward) {
        rankingTabType =
            tab == RankingTabType::Around ? InvasionPointRankingTabType::Around : InvasionPointRankingTabType::Top;
    }
    SetDisp();
}

void InvRanking::OnClickTopRankingTab() {
    SelectTab(RankingTabType::Top);
}

void InvRanking::OnClickNearRankingTab() {
    SelectTab(RankingTabType::Around);
}

void InvRanking::OnClickRankingRewardTab() {
    SelectTab(RankingTabType::Reward);
}

void InvRanking::OnClickRightButton() {
    Sound().PlaySeOk();
    const int count = rankingManager ? int(rankingManager->GetEnableRankingType().size()) : 1;
    // The count is raised to at least 1, so the remainder does not divide by zero. With three
    // rankings, index 2 goes on to 0. The open tab is left alone, so on the rewards tab the arrows
    // page through the rewards.
    targetRankingIndex = (targetRankingIndex + 1) % std::max(count, 1);
    SetDisp();
}

void InvRanking::OnClickLeftButton() {
    Sound().PlaySeOk();
    const int count = rankingManager ? int(rankingManager->GetEnableRankingType().size()) : 1;
    // Stepping back from index 0 wraps to the last ranking: 2 when there are three, and 0 when
    // there is one or none.
    targetRankingIndex = targetRankingIndex - 1 < 0 ? std::max(count, 1) - 1 : targetRankingIndex - 1;
    SetDisp();
}

void InvRanking::OnClickReachedRewardButton() {
    Sound().PlaySeOk();
    if (const auto open = reachedRewardCallback) {
        open(rankingManager);
    }
}

void InvRanking::OnClickForceRewardButton() {
    Sound().PlaySeOk();
    if (const auto open = forceRewardCallback) {
        open(rankingManager);
    }
}

void InvRanking::BackKeyClose() {
    BaseInvasionRankingWindow::BackKeyClose();
    Sound().PlaySeOk();
}

// The ranking page without rewards.

void InvasionRankingWindow::SetRankingData(const InvasionRankingInfo& rankingInfo) {
    // The window keeps its own copy, from which later tab and page changes are drawn without
    // asking for the ranking again.
    invasionRankingInfo = rankingInfo;
    targetRankingIndex = 0;
    SetRankingType(rankingType(), InvasionPointRankingTabType::Top);
}

void InvasionRankingWindow::SetRankingType(InvasionPointRankingType type, InvasionPointRankingTabType tabType) {
    rankingTabType = tabType;
    invasionRankingScroll->ResetData();
    SetStandingTitles(*myInvasionPointTitleText, *myRankTitleText);
    SetTitleText(Localize(InvasionRankingManager::RankingTitleKey(type)));
    if (const auto index =
            ShowRanking(invasionRankingInfo.GetInvasionRankingData(type, tabType), *invasionRankingScroll,
                        *aggregateObj, *myInvasionPointText, *myRankText, false)) {
        (tabType == InvasionPointRankingTabType::Top ? topIndex : nearIndex) = *index;
    }
}

void InvasionRankingWindow::SetChangeButtonTag(const std::string& tag) {
    if (changeButtonText) {
        changeButtonText->SetText(Localize(tag));
    }
}

void InvasionRankingWindow::Page(int step) {
    Sound().PlaySeOk();
    constexpr int count = int(std::size(rankingTypes));
    // Adding the count keeps the sum from going below zero, because the remainder in C++ takes the
    // sign of its left side: with a count of 4, index 0 and step -1 give 3. This holds for steps
    // down to minus the count. Paging also returns to the top of the ranking, whichever tab was
    // open.
    targetRankingIndex = (targetRankingIndex + step + count) % count;
    SetRankingType(rankingType(), InvasionPointRankingTabType::Top);
}

void InvasionRankingWindow::OnClickNextRanking() {
    Page(1);
}

void InvasionRankingWindow::OnClickBackRanking() {
    Page(-1);
}

void InvasionRankingWindow::OnClickTabTopRanking() {
    Sound().PlaySeOk();
    SetRankingType(rankingType(), InvasionPointRankingTabType::Top);
}

void InvasionRankingWindow::OnClickTabMyRanking() {
    Sound().PlaySeOk();
    SetRankingType(rankingType(), InvasionPointRankingTabType::Around);
}

void InvasionRankingWindow::OnClickToReward() {
    Sound().PlaySeOk();
    ToReward();
}

void InvasionRankingWindow::ToReward() {
    if (!rankingPages || !rankingPages->rankRewards) {
        return;
    }
    const int invasionId = targetRankingInvasionId;
    // The answer arrives through a callback, and the page may be gone by then, so it is tested
    // again inside. The callback captures the page and a copy of the id but not this window, so it
    // does not depend on the window still being there or on its target id staying the same.
    RankingPages::FetchRewards(invasionId,
                               [page = rankingPages->rankRewards, invasionId](const Response_invasion_reward& res) {
                                   if (page) {
                                       RankRewardsShown shown{invasionId, {}};
                                       shown.info.InitializeRewardData(res);
                                       EnterAlone(*page, shown, Slide::Forward, nullptr);
                                   }
                               });
}

void InvasionRankingWindow::ToReachedRewardWindow() {
    if (!rankingPages || !rankingPages->reached) {
        return;
    }
    // Here the target is taken anew from the shared invasion info before the request, and since it
    // is stored in the field, the other reward pages opened from this window follow it too.
    targetRankingInvasionId = rankingPages->invasionInfo->targetRankingInvasionId;
    const int invasionId = targetRankingInvasionId;
    RankingPages::FetchRewards(invasionId,
                               [page = rankingPages->reached, invasionId](const Response_invasion_reward& res) {
                                   if (page) {
                                       ReachedRewardsShown shown{invasionId, {}};
                                       shown.info.InitializeReachedRewardData(res);
                                       EnterAlone(*page, shown, Slide::Forward, nullptr);
                                   }
                               });
}

void InvasionRankingWindow::ToForceReward() {
    if (!rankingPages || !rankingPages->force) {
        return;
    }
    // Whether the event runs is asked at the time of the request and carried along, so the page
    // shows the state as of the tap, not as of the answer.
    const bool running = rankingPages->IsRunningInvasion(targetRankingInvasionId);
    auto enter = [page = rankingPages->force, running](const Response_invasion_reward& res) {
        if (!page) {
            return;
        }
        ForceRewardsShown shown{{}, running};
        // One entry is read, the first. An answer without any still opens the page, with an empty
        // record for which `IsEnable()` is false.
        if (!res.forcereward.empty()) {
            shown.info.InitializeForceRewardInfo(res.forcereward.front(), res.forceSetting);
        }
        EnterAlone(*page, shown, Slide::Forward, nullptr);
    };
    RankingPages::FetchRewards(targetRankingInvasionId, std::move(enter));
}

void InvasionRankingWindow::ToInvasionOpenRanking() {
    if (!rankingPages) {
        return;
    }
    targetRankingInvasionId = rankingPages->invasionInfo->GetNowInvShcedule().invasionId;
    // The change button's action and label are set as a pair before the ranking is requested, so
    // the label agrees with where the button leads.
    SetChangeCallback(Bind([this] { ToReachedRewardWindow(); }));
    SetChangeButtonTag("HO_RNK_32");
    rankingPages->ToRanking(targetRankingInvasionId);
}

void InvasionRankingWindow::OnClickChange() {
    Sound().PlaySeOk();
    if (const auto change = OnChangeCallback) {
        change();
    }
}

} // namespace drevan

namespace drevan {

SCHEMA(InvasionReachedRewardWindow,
       FIELDS(invasionRewardScroll, invasionPointText, invasionPointTitleText, invasionRankText, invasionRankTitleText,
              getRewardButtonImage),
       OPTIONAL_FIELDS(enableButtonSprite, disableButtonSprite), HANDLERS(OnClickGetAllReward, OnClickChange));

bool InvasionReachedRewardWindow::isOnTransitMode(TransitMode mode) const {
    return mode == transit::Home_InvasionReachedReward;
}

void InvasionReachedRewardWindow::OnEnter(const ReachedRewardsShown& shown, Slide) {
    // A page not shown yet lays its lines out as it shows.
    SetRewardData(shown.invasionId, shown.info);
    TransitForScreen(*this, transit::Home_InvasionReachedReward);
    PageNavigator::Instance().SetFooterActive(false);
}

void InvasionReachedRewardWindow::OnShownAgain() {
    PageNavigator::Instance().SetFooterActive(false);
}

void InvasionReachedRewardWindow::ToRankingRewardWindow() {
    if (rankingPages) {
        rankingPages->ToRankingRewardWindow(*this);
    }
}

void InvasionReachedRewardWindow::SetRewardData(int invasionId, const InvasionReachedRewardInfo& reachedRewardInfo) {
    targetInvasionId = invasionId;
    invasionReachedRewardInfo = reachedRewardInfo;
    // Lines that arrive while the page is hidden are just stored and marked, and OnEnable lays
    // them out. If several sets arrive before that, the last one is laid out, once. SetRewardType
    // lowers the mark, so showing the page again without new data does not rebuild the list.
    if (object().activeInHierarchy()) {
        SetRewardType();
    } else {
        _unshownLines = true;
    }
}

void InvasionReachedRewardWindow::OnEnable() {
    Super::OnEnable();
    if (_unshownLines) {
        SetRewardType();
    }
}

// Gives the line to open the list at and whether there is something to claim. With 500 points and
// thresholds 100 (paid), 300 and 500 (both receivable) and 1000, the last reached line is 2 and
// the first receivable is 1, so the result is 1 and true. With all of them paid, the first
// receivable stays at the line count 4, and the result is 2 and false. An empty list, or one with
// no line reached, gives 0 and false.
std::pair<int, bool> InvasionReachedRewardWindow::ScanLines(const InvasionRewardData& data) {
    const auto& lines = data.rewardNodeDatas;
    int lastReached = 0;
    int firstReceivable = int(lines.size());
    // Each scan starts from nothing to claim, so a window shown again after its last claim no longer offers one.
    bool receivable = false;
    for (int i = 0; i < int(lines.size()); ++i) {
        // A threshold equal to the player's points counts as reached. A line above them is skipped
        // entirely, even if it is marked receivable.
        if (lines[size_t(i)].arrivalValue > data.myPoint) {
            continue;
        }
        lastReached = i;
        if (lines[size_t(i)].isReceivable) {
            receivable = true;
            firstReceivable = std::min(firstReceivable, i);
        }
    }
    return {std::min(lastReached, firstReceivable), receivable};
}

void InvasionReachedRewardWindow::SetRewardType() {
    _unshownLines = false;
    invasionRewardScroll->ResetData();
    SetStandingTitles(*invasionPointTitleText, *invasionRankTitleText);
    SetTitleText(Localize("HO_RNK_30"));
    const InvasionRewardData& data = invasionReachedRewardInfo.reachedRewardData;
    // An empty list skips the scan, so the button has to be switched off here first, or it would
    // keep the state of the lines shown before.
    isGetRewardButtonEnable = false;
    if (!data.rewardNodeDatas.empty()) {
        std::tie(_openIndex, isGetRewardButtonEnable) = ScanLines(data);
        invasionRewardScroll->SetData(data.rewardNodeDatas, Bind([this](int id) { GetRewardSingle(id); }));
        // The move comes after the list is filled, because the index refers to the new lines.
        invasionRewardScroll->SimpleMoveItemInRect(_openIndex);
    }
    // The sprites are used as a pair: if one is missing, the button's own disabled look is set
    // instead, provided the image carries a Button.
    if (enableButtonSprite && disableButtonSprite) {
        getRewardButtonImage->SetSprite(isGetRewardButtonEnable ? enableButtonSprite : disableButtonSprite);
    } else if (const auto button = getRewardButtonImage->GetComponent<Button>()) {
        // A face drawn by the theme has no sprites: the button takes on its disabled look, and a tap is still answered.
        button->SetLooksDisabled(!isGetRewardButtonEnable);
    }
    SetStanding(*invasionPointText, *invasionRankText, data.myPoint, data.myRank, true);
}

void InvasionReachedRewardWindow::UpdateReachedReward(const InvasionGetRewardInfo& getReward) {
    // Lines are matched by the reward's id, not by their position, so the paid ones may come in
    // another order. The change is made in the page's own copy and redrawn without another
    // request; the new scan then opens the list at the next line that can be claimed, or at the
    // last reached one.
    for (InvasionRewardNodeData& line : invasionReachedRewardInfo.reachedRewardData.rewardNodeDatas) {
        if (std::ranges::any_of(getReward.rewardData,
                                [&](const InvasionRewardNodeData& paid) { return paid.rewardId == line.rewardId; })) {
            line.isReceivable = false;
        }
    }
    SetRewardType();
}

void InvasionReachedRewardWindow::OnClickGetAllReward() {
    // The button still takes taps while it looks disabled. With nothing to claim it answers with
    // the cancel sound and opens no dialog.
    if (!isGetRewardButtonEnable) {
        Sound().PlaySeCancel();
        return;
    }
    Sound().PlaySeOk();
    if (rankingPages) {
        // No reward id is passed here, unlike in GetRewardSingle. Both ways report the paid lines
        // to UpdateReachedReward.
        rankingPages->OpenGetRewardDialog(
            targetInvasionId, Bind([this](const InvasionGetRewardInfo& paid) { UpdateReachedReward(paid); }));
    }
}

// Called through the list's claim callback, which a row runs for a receivable line, so the state
// is not tested again here.
void InvasionReachedRewardWindow::GetRewardSingle(int rewardId) {
    Sound().PlaySeOk();
    if (rankingPages) {
        rankingPages->OpenGetRewardDialog(
            targetInvasionId, rewardId, Bind([this](const InvasionGetRewardInfo& paid) { UpdateReachedReward(paid); }));
    }
}

void InvasionReachedRewardWindow::OnClickChange() {
    Sound().PlaySeOk();
    ToRankingRewardWindow();
}

void InvasionReachedRewardWindow::BackKeyClose() {
    // An open claim dialog takes the back key for itself: the first press closes the dialog and
    // leaves the page, and the next one closes the page.
    if (rankingPages && rankingPages->IsOpenGetRewardDialog()) {
        rankingPages->CloseGetRewardDialog();
        return;
    }
    BaseInvasionRankingWindow::BackKeyClose();
}

} // namespace drevan

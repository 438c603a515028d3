/*
 * Shows the goals by category and lets the player collect rewards or jump to a goal's task.
 * Opening the page clears the tabs and the list and requests the goals; the reply is categorized
 * and counted into the tab badges, and only then is a tab picked and its rows built. A tap on a
 * row travels through the callbacks set on it back to the page, which sends the receive request or
 * changes the page. The badges double as state: the default tab and the receive-all button are
 * decided from their counts.
 */
#include "results/achievements/home_achievement_top.h"

#include "api/time/time_manager.h"
#include "assets/sound/sound_manager.h"
#include "data/text/localize.h"
#include "engine/animation/tweener.h"
#include "engine/core/format.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "results/inbox/received_goods.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/pages/page_navigator.h"
#include "ui/widgets/badge.h"
#include "ui/widgets/text_utility.h"
#include "units/icons/icon_array_folder.h"
#include "units/items/item_create.h"
#include "units/items/item_data.h"
#include "units/master/master_data_holder.h"
#include "units/player/player_data.h"

#include "battle/flow/achievement_info.h"
#include "results/achievements/achievement_pages.h"
#include <algorithm>

namespace drevan {

SCHEMA(AchievementTab, FIELDS(m_AchieveType, m_Button, m_Badge));
SCHEMA(AchievementItem,
       FIELDS(_titleText, _messageText, _numText, _dateText, _buttonText, _button, _itemCreate, _clearImage),
       OPTIONAL_FIELDS(_backGroundImage), HANDLERS(OnClick));
// The pop-in is optional, and SetDelay leaves a row without one out of the stagger.
SCHEMA(AchieveInfiniteScrollItem, FIELDS(achieveItem), OPTIONAL_FIELDS(_popIn));
SCHEMA(AchieveInfiniteScroll);
SCHEMA(HomeAchievementTop, FIELDS(_infiniteScroll, _allReceiveButton, _achieveTabs, _achieveCategory, _achieveEmpty),
       HANDLERS(OnChangeTab, OnAllReceive, OnBack));
SCHEMA(HomeAchievementManager, FIELDS(_achievementTop));

void AchievementTab::Select() {
    IconArrayFolder::GetSelectAchievementIconSprite(int(m_AchieveType)).PutOn(m_Button);
}

void AchievementTab::UnSelect() {
    IconArrayFolder::GetUnSelectAchievementIconSprite(int(m_AchieveType)).PutOn(m_Button);
}

void AchievementTab::SetBadge(int value) {
    m_Badge->SetData(value);
}

int AchievementTab::GetBadge() const {
    return m_Badge->index();
}

void AchievementItem::SetCallback(Callback<void(AchievementData)> onReceive,
                                  Callback<void(AchievementInfo)> onTransit) {
    _onReceive = std::move(onReceive);
    _onTransit = std::move(onTransit);
}

void AchievementItem::SetData(const AchievementData& data) {
    UpdateAchieveInfo(data);
    UpdateButton();
}

// Rows are recycled, so the id decides how much has to be redone. With an unchanged id the text,
// reward and date stay as they are, but _data is replaced before the early return, so that a
// following UpdateButton sees the new status and progress. _hasData keeps a fresh row from
// matching by chance the id of its default data.
bool AchievementItem::UpdateAchieveInfo(const AchievementData& data) {
    const bool same = _hasData && _data.id == data.id;
    _data = data;
    _hasData = true;
    if (same) {
        return false;
    }
    _info = MasterData().Part<AchievementTables>().GetAchievementInfo(data.id);
    // A reward needs both a category and an item; a missing count alone still shows the item, with
    // a count of 0. A goal that the master data lacks leaves _info null, which gives empty texts
    // and no icon.
    const bool hasReward = _info && !_info->dropCategory.empty() && !_info->dropItems.empty();
    const int count = _info && !_info->dropCount.empty() ? _info->dropCount.front() : 0;
    const ItemData reward =
        hasReward ? ItemData(_info->dropCategory.front(), _info->dropItems.front(), count, 0) : ItemData();
    _itemCreate->object().SetActive(hasReward);
    if (hasReward) {
        _itemCreate->SetData(reward, false);
    }
    _messageText->SetText(_info ? Localize(_info->textTag) : "");
    _numText->SetText(hasReward ? TextUtility::GetAxB(reward.name, count) : "");
    _dateText->SetText(IsDisplayRemainDate() ? GetRemainDate() : "");
    return true;
}

// Draws the part that depends on the status, from the _data and _info that UpdateAchieveInfo
// stored, so it has to run after it. A reached goal shows the clear image in place of the category
// name. One in progress puts its progress on the button, which can be pressed only if the goal has
// somewhere to lead.
void AchievementItem::UpdateButton() {
    const std::string categoryName = _info ? Localize(_info->GetAchievementCategoryName()) : "";
    switch (_data.status) {
    case Status::Received:
        _button->SetInteractable(false);
        _clearImage->SetActive(false);
        _titleText->SetText(categoryName);
        _buttonText->SetText(Localize("HO_ACM_07"));
        break;
    case Status::Clear:
        _button->SetInteractable(true);
        _clearImage->SetActive(true);
        _titleText->SetText("");
        _buttonText->SetText(Localize("HO_ACM_06"));
        break;
    case Status::New:
        _button->SetInteractable(_info && _info->IsTransit());
        _clearImage->SetActive(false);
        _titleText->SetText(categoryName);
        _buttonText->SetText(GetProgressString(true));
        break;
    default: break;
    }
}

// A date is shown only for the limited category, and there only if the goal really expires.
bool AchievementItem::IsDisplayRemainDate() const {
    return _info && _info->IsCategory(int(AchievementInfo::CategoryType::Limited)) &&
           !TimeManager::IsPermanentDate(_data.expireUtcTime);
}

std::string AchievementItem::GetRemainDate() const {
    const DateTime local = TimeManager::CalcTimeDifference(_data.expireUtcTime);
    return Localize("HO_TIME_20", TimeManager::ParseString(local));
}

// With the check on, a total-damage goal reads "0/1" rather than its raw numbers; other goals read
// like "3/10" for a progress of 3 and a border of 10. Without master data the raw numbers are
// used, as the condition is unknown.
std::string AchievementItem::GetProgressString(bool isCheckDispDirectly) const {
    if (isCheckDispDirectly && _info && !IsDispProgressDirectly(_info->conditionType)) {
        return "0/1";
    }
    return Format("{0}/{1}", _data.progress, _data.border);
}

bool AchievementItem::IsDispProgressDirectly(int conditionType) {
    return conditionType != int(AchievementInfo::ConditionType::TotalDamage_Clear);
}

void AchievementItem::OnClick() {
    if (_data.status == Status::Clear) {
        OnReceive();
    } else if (_data.status == Status::New) {
        OnTransit();
    }
}

// The callback is copied before the call, so the running one stays alive even if the call leads to
// this row getting new callbacks.
void AchievementItem::OnReceive() {
    if (const auto receive = _onReceive) {
        receive(_data);
    }
}

void AchievementItem::OnTransit() {
    if (const auto transit = _onTransit; transit && _info) {
        transit(*_info);
    }
}

// The result of UpdateAchieveInfo is ignored on purpose of the refresh: the button is redrawn even
// for the same id, since its status may have changed.
void AchieveInfiniteScrollItem::UpdateContent(const AchievementData& data, Callback<void(int)> onClick,
                                              Callback<void(AchievementData)> onClickData) {
    achieveItem->UpdateAchieveInfo(data);
    achieveItem->UpdateButton();
    Super::UpdateContent(data, std::move(onClick), std::move(onClickData));
}

void AchieveInfiniteScrollItem::SetCallback(Callback<void(AchievementData)> onReceive,
                                            Callback<void(AchievementInfo)> onTransit) {
    achieveItem->SetCallback(std::move(onReceive), std::move(onTransit));
}

// _dataList must be set before Init, which builds the rows from it. The callbacks go to the row
// objects and not to the entries, so they stay valid when a row is recycled for another goal: a
// tap passes on whatever data the row holds then.
void AchieveInfiniteScroll::SetData(const std::vector<AchievementData>& datas,
                                    Callback<void(AchievementData)> onReceive,
                                    Callback<void(AchievementInfo)> onTransit) {
    if (datas.empty()) {
        dataReset();
        return;
    }
    _dataList = datas;
    Init();
    SetDelay();
    for (const Ref<Item>& item : itemList()) {
        if (const auto row = item.As<AchieveInfiniteScrollItem>()) {
            row->SetCallback(onReceive, onTransit);
        }
    }
}

// Stops the pop-ins as well as emptying the list, so that none runs on for rows of the tab just
// left. A tween may be gone by now, hence the check before it is touched.
void AchieveInfiniteScroll::ResetData() {
    Reset();
    for (const Ref<Tweener>& tween : animations) {
        if (tween) {
            tween->SetEnabled(false);
        }
    }
    animations.clear();
    if (_scrollRect) {
        _scrollRect->Rebuild();
    }
}

// Gives each visible row that has a pop-in a start INTERVAL_DELAY later than the one before: three
// such rows get 0, 0.1 and 0.2. Rows without one take no slot, so they leave no gap in the
// sequence. Scrolling is locked before SetOn starts the tweens, because SetOn unlocks it at once
// when there are none.
void AchieveInfiniteScroll::SetDelay() {
    animations.clear();
    float delay = 0;
    for (const Ref<Item>& item : itemList()) {
        const auto row = item.As<AchieveInfiniteScrollItem>();
        if (row && row->object().activeInHierarchy() && row->popIn()) {
            row->popIn()->delay = delay;
            animations.push_back(row->popIn());
            delay += INTERVAL_DELAY;
        }
    }
    SetScroll(false);
    SetOn();
}

void AchieveInfiniteScroll::SetOn() {
    _popInsLeft = int(animations.size());
    // Without any pop-in there is nothing to wait for.
    if (_popInsLeft == 0) {
        SetScroll(true);
        return;
    }
    for (const Ref<Tweener>& tween : animations) {
        // The tweens belong to recycled rows and may still carry the listener of an earlier run. A
        // second listener would count one pop-in twice and unlock the scroll while rows are still
        // popping in.
        tween->onFinished.RemoveListeners();
        tween->onFinished.Add(Bind(&AchieveInfiniteScroll::OnPopInEnd));
        tween->Restart();
    }
}

void AchieveInfiniteScroll::OnPopInEnd() {
    if (--_popInsLeft == 0) {
        SetScroll(true);
    }
}

void AchieveInfiniteScroll::SetScroll(bool enable) {
    if (_scrollRect) {
        _scrollRect->SetEnabled(enable);
        _scrollRect->Rebuild();
    }
}

// The base's frame step is skipped while the vertical bar is inactive.
void AchieveInfiniteScroll::OnFrame() {
    if (_scrollRect && _scrollRect->verticalBarActive()) {
        Super::OnFrame();
    }
}

void HomeAchievementTop::Open() {
    Super::Open();
}

void HomeAchievementTop::Close() {
    Super::Close();
}

void HomeAchievementTop::BackKeyClose() {
    if (_onBackCallback) {
        const auto back = _onBackCallback;
        back();
    }
}

// The badges and the list are cleared before the request, so that nothing of an earlier visit
// shows while it runs or after it fails. SetDefaultTab has to come before InitUI, which draws the
// tab it chose.
void HomeAchievementTop::SetData(Callback<void()> onBack) {
    _onBackCallback = std::move(onBack);
    _infiniteScroll->Reset();
    for (const Ref<AchievementTab>& tab : _achieveTabs) {
        tab->HideBadge();
        tab->UnSelect();
    }
    RequestAchieveList(Bind([this] {
        SetDefaultTab();
        InitUI();
    }));
}

// The goals are stored before endCallback runs, since the callback reads the new badges. After a
// failure neither happens, and without a callback the reply is dropped too.
void HomeAchievementTop::RequestAchieveList(Callback<void()> endCallback) {
    QvApi::Call_player_achieve_list(
        {}, Bind([this, endCallback](bool success, std::shared_ptr<Response_player_achieve_list> response) {
            if (success && endCallback) {
                SetAchievementData(response->achieve);
                endCallback();
            }
        }));
}

void HomeAchievementTop::SetAchievementData(const std::vector<AchievementData>& achievementData) {
    SetBadge(_achievementCategorize.InitCategorize(achievementData, MasterAchievementInfo()));
}

// Goes over the tabs and not over the counts, so a category that the map lacks gets 0 instead of
// keeping its old number.
void HomeAchievementTop::SetBadge(const std::map<int, int>& received) {
    for (const Ref<AchievementTab>& tab : _achieveTabs) {
        const auto count = received.find(int(tab->AchievementType()));
        tab->SetBadge(count == received.end() ? 0 : count->second);
    }
}

// Takes the first tab, in the order of _achieveTabs, that has a badge: with badges 0, 3 and 5 it
// is the second. When no tab has one, the tab chosen last stays, which is the daily one at first.
void HomeAchievementTop::SetDefaultTab() {
    const auto first =
        std::ranges::find_if(_achieveTabs, [](const Ref<AchievementTab>& tab) { return tab->GetBadge() > 0; });
    if (first != _achieveTabs.end()) {
        _achievementTab = (*first)->AchievementType();
    }
}

bool HomeAchievementTop::IsValidAllReceive() const {
    return std::ranges::any_of(_achieveTabs, [](const Ref<AchievementTab>& tab) { return tab->GetBadge() >= 1; });
}

void HomeAchievementTop::InitUI() {
    _allReceiveButton->SetInteractable(IsValidAllReceive());
    UpdateTab(_achievementTab);
}

// _achievementTab must be set before CreateItems, which picks its entries by it.
void HomeAchievementTop::UpdateTab(AchievementInfo::CategoryType tab) {
    _achieveCategory->SetText(Localize(AchievementInfo::GetAchievementCategoryName(int(tab))));
    _achievementTab = tab;
    for (const Ref<AchievementTab>& each : _achieveTabs) {
        if (each->AchievementType() == tab) {
            each->Select();
        } else {
            each->UnSelect();
        }
    }
    CreateItems();
}

int HomeAchievementTop::ConvertSortId(const AchievementCategorize::PackedAchievement& achievement) {
    switch (achievement.Data().status) {
    case Status::Clear: return 0;
    case Status::New: return 1;
    case Status::Received: return 2;
    default: return 3;
    }
}

// The status outranks the priority: a reached goal of priority 1 comes before one in progress of
// priority 9. Of two goals in progress, both of priority 5, id 30 comes before id 12.
void HomeAchievementTop::SortForDisplay(std::vector<AchievementCategorize::PackedAchievement>& entries) {
    std::ranges::stable_sort(entries, [](const auto& a, const auto& b) {
        if (const int sa = ConvertSortId(a), sb = ConvertSortId(b); sa != sb) {
            return sa < sb;
        }
        if (a.Data().priority != b.Data().priority) {
            return a.Data().priority > b.Data().priority;
        }
        return a.Data().id > b.Data().id;
    });
}

// Sorts a copy of the category's entries, so the categorizer keeps its own order. An empty
// category swaps the list for the empty text.
void HomeAchievementTop::CreateItems() {
    std::vector<AchievementCategorize::PackedAchievement> entries =
        _achievementCategorize.GetViewList(int(_achievementTab));
    if (entries.empty()) {
        SetEnableEmpty(true);
        _infiniteScroll->ResetData();
        return;
    }
    SetEnableEmpty(false);
    SortForDisplay(entries);
    std::vector<AchievementData> rows;
    for (const auto& entry : entries) {
        rows.push_back(entry.Data());
    }
    _infiniteScroll->SetData(rows, Bind(&HomeAchievementTop::OnRecieve), Bind(&HomeAchievementTop::OnTransit));
}

void HomeAchievementTop::SetEnableEmpty(bool enable) {
    _achieveEmpty->object().SetActive(enable);
}

// The index is a position in _achieveTabs, not a category. A tap on the open tab only plays the
// sound, so its rows are not rebuilt and do not pop in again.
void HomeAchievementTop::OnChangeTab(int index) {
    Sound().PlaySeOk();
    if (index < 0 || index >= int(_achieveTabs.size())) {
        return;
    }
    if (const auto category = _achieveTabs[size_t(index)]->AchievementType(); category != _achievementTab) {
        UpdateTab(category);
    }
}

void HomeAchievementTop::OnRecieve(AchievementData data) {
    Sound().PlaySeOk();
    Receive(data.id);
}

void HomeAchievementTop::OnAllReceive() {
    Sound().PlaySeOk();
    Receive(0);
}

// Shared by a single row and the receive-all button, which sends 0 in place of an achievement's
// id. Both send the category of the open tab. After a failure the page stays as it was.
void HomeAchievementTop::Receive(int achieveId) {
    Request_player_achieve_receive request;
    request.achieveId = achieveId;
    request.category = int(_achievementTab);
    QvApi::Call_player_achieve_receive(
        request, Bind([this](bool success, std::shared_ptr<Response_player_achieve_receive> response) {
            if (!success) {
                return;
            }
            SetAchievementData(response->achieve);
            ApplyReceivedGoods(
                {response->jewel, response->coin, response->friendPoint, response->items, response->units});
            Player().achievementCallback(response->clearedAchieveCount);
            const auto dialog = DialogManager::CreateDialog(DialogSizeType::S);
            dialog->SetTextAnchor(TextAlign::Center);
            // The stored goals and badges are new by now, but the rows and the receive-all button
            // follow only when the dialog closes. InitUI keeps the open tab, as SetDefaultTab is
            // not run again.
            dialog->CreateCloseDialog(response->subject, response->body, Localize("HO_BTN_04"),
                                      Bind([this](int) { InitUI(); }));
        }));
}

void HomeAchievementTop::OnTransit(AchievementInfo info) {
    Sound().PlaySeSwipe();
    AchievementPages::Instance().TransitTo(info);
}

void HomeAchievementManager::OnCreate() {
    Super::OnCreate();
    // The list page takes the back key.
    IsBackKeyEnable = false;
}

// The back action goes to the list page, because this panel has its own back key switched off.
void HomeAchievementManager::SetData(Callback<void()> onBack) {
    _achievementTop->Open();
    _achievementTop->SetData(std::move(onBack));
}

} // namespace drevan

/*
 * Draws an event's banner, marks and countdown, and reports taps by the event's index. SetData
 * fills the row and decides whether a countdown is needed; from then on OnFrame refreshes the text
 * for as long as the period object is active, which makes that object the switch for the countdown
 * as well as its display.
 */
#include "story/quests/pages/quest_event_chapter_item.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "assets/sound/sound_manager.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/shared_objects_loaders.h"
#include "story/quests/quest_data.h"
#include "story/quests/quest_utill.h"

namespace drevan {

SCHEMA(QuestEventChapterItem, FIELDS(_periodObj, _periodText, _eventImage, _clearObj, _suddenObj),
       OPTIONAL_FIELDS(_circleLoading, _suddenFrameObj), HANDLERS(OnClickButton));

void QuestEventChapterItem::SetData(std::shared_ptr<QuestGroupData> data, Callback<void(int)> onClick,
                                    Callback<void()> bannerErrorCallback, Callback<void()> timeupCallback) {
    _data = std::move(data);
    _onClickCallback = std::move(onClick);
    _timeupCallback = std::move(timeupCallback);
    if (!_data) {
        return;
    }
    // An event that is already over runs the time-up callback from within this call, so the
    // callbacks have to be stored first.
    ResetRemainTime();
    LoaderHub().PutImageFromUrl(_data->bannerURL, _eventImage, std::move(bannerErrorCallback), _circleLoading);
    _clearObj->SetActive(IsAllTrophyClear(*_data));
    const bool sudden = _data->IsOpenSuddenEvent();
    _suddenObj->SetActive(sudden);
    if (_suddenFrameObj) {
        _suddenFrameObj->SetActive(sudden);
    }
}

// Quests that are not open yet do not count against the event. An open quest needs at least one
// trophy and as many cleared as it has: 2 of 3 fails, and so does 0 of 0.
bool QuestEventChapterItem::IsAllTrophyClear(const QuestGroupData& group) {
    return std::ranges::all_of(group.questDetails, [](const auto& quest) {
        return !quest->IsQuestOpen() ||
               (!quest->trophyDatas.empty() && quest->trophyDatas.size() == quest->clearedTrophyList.size());
    });
}

void QuestEventChapterItem::ResetRemainTime() {
    if (QuestUtill::IsPermanentEvent(*_data)) {
        _periodObj->SetActive(false);
        _periodText->SetText("");
        return;
    }
    _periodObj->SetActive(true);
    UpdateRemainTime();
}

void QuestEventChapterItem::OnFrame() {
    if (_data && _periodObj->active()) {
        UpdateRemainTime();
    }
}

// The first quest's expiry stands for the whole event. Both times are compared in UTC seconds: an
// expiry of 4600 at time 1000 leaves 3600, while an expiry equal to `now` already gives the empty
// text.
std::string QuestEventChapterItem::RemainTimeText(const QuestGroupData& group, int now) {
    if (group.questDetails.empty()) {
        return "";
    }
    const DateTime expiry = QuestUtill::GetEventExpireTime(*group.questDetails.front(), now);
    if (QuestUtill::IsPermanentDateTime(expiry)) {
        return "";
    }
    const int64_t remaining = int64_t{TimeManager::LocalToUtc(expiry)} - now;
    return remaining > 0 ? TimeUtil::GetRemainTimeString(int(remaining), TimeUtil::TimeStringFlag::All, true) : "";
}

void QuestEventChapterItem::UpdateRemainTime() {
    const std::string text = RemainTimeText(*_data, TimeManager::GetNowTime());
    _periodText->SetText(text);
    if (text.empty() && _timeupCallback) {
        _periodObj->SetActive(false);
        // Emptying the member before the call makes the callback run once, and lets it call
        // SetData again without its new callback being wiped afterwards.
        const auto timeup = std::exchange(_timeupCallback, nullptr);
        timeup();
    }
}

void QuestEventChapterItem::OnClickButton() {
    Sound().PlaySeOk();
    if (_data && _onClickCallback) {
        _onClickCallback(_data->index);
    }
}

void QuestEventChapterItem::OnEndPress() {
    Super::OnEndPress();
    OnClickButton();
}

} // namespace drevan

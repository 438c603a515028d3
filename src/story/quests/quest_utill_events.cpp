/*
 * Works out whether event quests can be played and when their present opening ends. The release
 * group of a quest chooses the rule: its release periods, its weekly timetable, or both. Ends in
 * the timetable are found on a mask of hours or days, and the permanent date serves as the answer
 * when nothing is open.
 */
#include "story/quests/quest_utill.h"

#include "data/text/localize.h"
#include "engine/core/format.h"

namespace drevan::QuestUtill {
namespace {

constexpr int kHour = 3600;
constexpr int kDay = 24 * kHour;

/// The end of the run of open slots that holds `currentTime`, in a week of slots of that many seconds.
DateTime EndOfRun(const QuestData& quest, const DateTime& currentTime, const std::string& mask, int slot) {
    // Wednesday at 14:00 is slot 3 * 24 + 14 = 86 in hours, and slot 3 in days.
    const size_t start = (currentTime.dayOfWeek() * kDay + currentTime.hour * kHour) / slot;
    // The mask is doubled so that a run can pass from Saturday into Sunday. With only days 6 and 0
    // open, the search from 6 stops at 8, which is Monday, two days on.
    const size_t closed = (mask + mask).find_first_not_of('1', start);
    // No closed slot means that the whole week is open, so the release period sets the end.
    if (closed == std::string::npos) {
        return TimeManager::CalcTimeDifference(quest.GetExpireUtc(TimeManager::GetNowUtcTime()));
    }
    // The division drops the part of the slot already past: at 14:20, with the second hour from
    // now closed, the result is 16:00. If the present slot is itself closed, the result is its own
    // start, so callers test for an opening first.
    return DateTime::FromUnixTime((currentTime.ToUnixTime() / slot + int64_t(closed - start)) * slot);
}

bool IsPlayable(const std::shared_ptr<QuestData>& quest) {
    switch (quest->releaseSetting.releaseGroup) {
    // The day is enough for a weekly quest, while a guerrilla quest must also be in an open hour.
    case QuestEventType::Weekly: return quest->IsQuestOpen() && quest->releaseSetting.IsOpen(true);
    case QuestEventType::Guerilla: return quest->IsQuestOpen() && quest->releaseSetting.IsOpen(false);
    case QuestEventType::Permanent:
    case QuestEventType::Daily: return quest->IsQuestOpen();
    }
    return false;
}

} // namespace

bool QuestOpenSearch(const QuestGroupData& group) {
    return std::ranges::any_of(group.questDetails, IsPlayable);
}

bool IsPermanentEvent(const QuestGroupData& group) {
    for (const auto& quest : group.questDetails) {
        if (quest->releaseSetting.releaseGroup == QuestEventType::Permanent) {
            // The first quest of the permanent kind decides for the whole group; later ones are
            // not looked at.
            return std::ranges::count(quest->releaseTimeList, ReleaseTime::PermanentTime, &ReleaseTime::expireUtcTime) >
                   0;
        }
    }
    return false;
}

DateTime GetEventExpireTime(const QuestData& quest, int nowTime) {
    const QuestReleaseSetting& setting = quest.releaseSetting;
    const DateTime now = TimeManager::CalcTimeDifference(nowTime);
    switch (setting.releaseGroup) {
    case QuestEventType::Permanent:
        return quest.IsQuestOpen() ? TimeManager::CalcTimeDifference(quest.GetExpireUtc(nowTime))
                                   : GetPermanentDateTime();
    case QuestEventType::Weekly:
    // The release periods matter here only when every day of the week is open, through `EndOfRun`.
    case QuestEventType::Daily: return setting.IsOpen(true) ? GetRemainDaily(quest, now) : GetPermanentDateTime();
    case QuestEventType::Guerilla:
        return setting.IsOpen(false) ? GetRemainGuerrilla(quest, now) : GetPermanentDateTime();
    }
    return GetPermanentDateTime();
}

DateTime GetRemainGuerrilla(const QuestData& openData, const DateTime& currentTime) {
    return EndOfRun(openData, currentTime, openData.releaseSetting.LinqHoursOfWeek(), kHour);
}

DateTime GetRemainDaily(const QuestData& openData, const DateTime& currentTime) {
    return EndOfRun(openData, currentTime, openData.releaseSetting.LinqDayOfWeek(), kDay);
}

DateTime GetPermanentDateTime() {
    return TimeManager::CalcTimeDifference(ReleaseTime::PermanentTime);
}

bool IsPermanentDateTime(const DateTime& dateTime) {
    // Dates from `GetEventExpireTime` can be compared this way because its permanent date comes
    // from the same conversion.
    return dateTime == GetPermanentDateTime();
}

std::string GetDifficultString(int questIndex) {
    // Added to a quest's number to find the text of its difficulty.
    constexpr int NUM_OFFSET_DIFFICULT = 4;
    // Quest number 1 gives 1 + 4 = 5, and so the key HO_TOP_05.
    return Localize(Format("HO_TOP_{0:D2}", questIndex + NUM_OFFSET_DIFFICULT));
}

} // namespace drevan::QuestUtill

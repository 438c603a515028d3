/*
 * Reads the weekly timetable in two ways: whether it is open now, and as masks from which the end
 * of an opening can be found.
 */
#include "story/quests/quest_release_setting.h"

#include "api/time/time_manager.h"

namespace drevan {

SCHEMA(QuestTimeTable, FIELDS(weekDayNo, openTimeList));
SCHEMA(QuestReleaseSetting, FIELDS(releaseGroup, timeTable));

bool QuestReleaseSetting::IsOpen(bool isDow) const {
    const DateTime now = TimeManager::GetNowUtcTimeConvertToOffset();
    // The search runs from the back, so the last entry for a weekday decides.
    const auto today = std::find_if(timeTable.rbegin(), timeTable.rend(),
                                    [&](const QuestTimeTable& day) { return day.weekDayNo == now.dayOfWeek(); });
    return today != timeTable.rend() && (isDow || std::ranges::count(today->openTimeList, now.hour) > 0);
}

std::string QuestReleaseSetting::LinqHoursOfWeek() const {
    std::string mask(size_t{7} * 24, '0');
    for (const QuestTimeTable& day : timeTable) {
        for (const int hour : day.openTimeList) {
            if (day.weekDayNo >= 0 && hour >= 0 && hour < 24) {
                // Day 2 at hour 5 is slot 2 * 24 + 5 = 53. An hour outside 0 to 23 would land in
                // another day, so it is skipped above.
                mask[day.weekDayNo % 7 * 24 + hour] = '1';
            }
        }
    }
    return mask;
}

std::string QuestReleaseSetting::LinqDayOfWeek() const {
    std::string mask(7, '0');
    for (const QuestTimeTable& day : timeTable) {
        if (day.weekDayNo >= 0) {
            mask[day.weekDayNo % 7] = '1';
        }
    }
    return mask;
}

} // namespace drevan

#pragma once

#include "battle/rules/quest_enums.h"
#include "engine/core/schema.h"

namespace drevan {

/// The open hours of one day of the week.
struct QuestTimeTable {
    /// Sunday is 0.
    int weekDayNo = 0;
    std::vector<int> openTimeList;
    RECORD(QuestTimeTable);
};

/// The weekly timetable of an event quest, in the device's local time.
struct QuestReleaseSetting {
    /// With `isDow` the day alone decides.
    bool IsOpen(bool isDow) const;
    /// '1' for each open one of the 168 hours, or of the 7 days, from Sunday on.
    std::string LinqHoursOfWeek() const;
    std::string LinqDayOfWeek() const;

    QuestEventType releaseGroup = QuestEventType::Permanent;
    std::vector<QuestTimeTable> timeTable;
    RECORD(QuestReleaseSetting);
};

} // namespace drevan

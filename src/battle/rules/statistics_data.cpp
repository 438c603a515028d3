/*
 * Counts what happens in one battle, with named counters beside an array of condition changes
 * indexed by kind. ToString prints both groups as text.
 */
#include "battle/rules/statistics_data.h"

namespace drevan {

SCHEMA(StatisticsData,
       FIELDS(ClearCount, SkillCount, BreakCount, ShiftCount, OverkillCount, IsSkillFinish, IsOverkillFinish,
              IsRushFinish, MaxChain, Turn, BreakedCount, CriticalCount, TotalDamage));

void StatisticsData::AddConditionCount(ConditionKind kind, int add) {
    // The cast turns a negative kind into a huge index, so one comparison guards both ends of the
    // array.
    if (size_t(kind) < conditionChangeCount.size()) {
        conditionChangeCount[size_t(kind)] += add;
    }
}

int StatisticsData::ConditionChangeCount(int kind) const {
    return size_t(kind) < conditionChangeCount.size() ? conditionChangeCount[size_t(kind)] : 0;
}

std::string StatisticsData::ToString() const {
    // The values are int64_t so that TotalDamage fits in the same list as the int counters.
    const std::pair<const char*, int64_t> counters[] = {
        {"ClearCount", ClearCount},
        {"SkillCount", SkillCount},
        {"BreakCount", BreakCount},
        {"ShiftCount", ShiftCount},
        {"OverkillCount", OverkillCount},
        {"IsSkillFinish", IsSkillFinish},
        {"IsOverkillFinish", IsOverkillFinish},
        {"IsRushFinish", IsRushFinish},
        {"MaxChain", MaxChain},
        {"Turn", Turn},
        {"BreakedCount", BreakedCount},
        {"CriticalCount", CriticalCount},
        {"TotalDamage", TotalDamage},
    };
    std::string text = "StatisticsData:";
    for (const auto& [name, value] : counters) {
        text += fmt::format("\n\t{} = {}", name, value);
    }
    text += "\n\tConditionChangeCount[] = ";
    // Prints all 51 slots, zeros included, so a number's position in the list is its kind.
    for (int count : conditionChangeCount) {
        text += fmt::format("{},", count);
    }
    return text;
}

} // namespace drevan

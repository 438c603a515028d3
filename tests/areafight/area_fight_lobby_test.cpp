#include "areafight/lobby/top/area_fight_top_manager.h"

#include "data/text/localized_strings.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// The top page's status line: a day or more left reads in units, less as a clock, a past end as dashes and the
// permanent end as nothing.
TEST(AreaFightTop, TheStatusLineCountsDownInUnitsFromADayAndAsAClockBelowIt) {
    LocalizedStrings::Get().LoadLocalStringTable("en");
    const int now = 1'000'000;
    const struct {
        int end;
        const char* expected;
    } cases[] = {
        {now + 86'400, "This phase: 24h left"},
        {now + 86'399, "This phase: 23:59:59 left"},
        {now + 3'661, "This phase: 01:01:01 left"},
        {now, "This phase: 00:00:00 left"},
        {now - 1, "--:--:--"},
        {AreaFightTopManager::kPermanentUtcTime, ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(AreaFightTopManager::CountDownText(each.end, now, "HO_CONFLICT_39"), each.expected) << each.end;
    }
}

} // namespace
} // namespace drevan

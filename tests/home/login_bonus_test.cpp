#include <gtest/gtest.h>

#include "api/login/login_bonus.h"
#include "home/bonus/login_bonus_manager.h"

namespace drevan {
namespace {

std::vector<LoginBonusReward> Days(int count) {
    std::vector<LoginBonusReward> rewards(static_cast<size_t>(count));
    for (int day = 1; day <= count; ++day) {
        rewards[size_t(day - 1)].day = day;
    }
    return rewards;
}

TEST(LoginBonusPage, TheGridShowsTheTenDaysThatHoldToday) {
    const struct {
        int rewards;
        int today;
        bool fast;
        std::optional<int> first;
    } cases[] = {
        {7, 3, false, 0},              // a short sheet starts at its first day
        {25, 22, false, 15},           // near the end: the last ten
        {25, 13, false, 10},           // the page of ten that holds the day
        {25, 10, false, 0},            // the tenth day is on the first page
        {25, 30, false, std::nullopt}, // past every day: nothing to stamp
        {25, 30, true, 15},            // at Home the last page, all stamped
        {25, 0, true, std::nullopt},   // before the first day
        {0, 1, false, std::nullopt},
    };
    for (const auto& [rewards, today, fast, first] : cases) {
        EXPECT_EQ(LoginBonusManager::searchStartIndexInReward(today, Days(rewards), fast), first)
            << rewards << " days, today " << today << (fast ? " at Home" : "");
    }
}

} // namespace
} // namespace drevan

/*
 * Sorts the server's flat achievement list into categories, then into series that share a
 * condition type and key, each ordered by border. InitCategorize rebuilds this state and counts
 * the cleared entries; GetViewList then picks the current step of each series from it. Finished
 * series are dropped while building, so the view does not meet them.
 */
#include "results/achievements/achievement_categorize.h"

#include <algorithm>

namespace drevan {
namespace {

// Makes a missing parameter look like a negative one, so CreateKey has a single case to test.
int64_t ParamOrNegative(const AchievementInfo& info, size_t index) {
    return index < info.parameters2.size() ? info.parameters2[index] : -1;
}

} // namespace

int64_t AchievementCategorize::CreateKey(const AchievementInfo& achieveInfo) {
    const int64_t first = ParamOrNegative(achieveInfo, 1);
    if (first < 0) {
        return 0;
    }
    const int64_t second = ParamOrNegative(achieveInfo, 2);
    // Parameter 1 sits above the low 31 bits and parameter 2 fills them: 5 and 7 give 5 *
    // 2147483648 + 7 = 10737418247. The halves stay apart while parameter 2 is below 2^31.
    const auto key = uint64_t(first) << 31;
    return int64_t(second < 0 ? key : key | uint64_t(second));
}

std::map<int, int> AchievementCategorize::InitCategorize(const std::vector<AchievementData>& achievements,
                                                         const IAchievementInfo& getter) {
    Clear();
    std::map<int, int> reached;
    std::map<int, std::vector<PackedAchievement>> byCategory;
    for (const AchievementData& data : achievements) {
        auto info = getter.GetAchievementInfo(data.id);
        if (!info) {
            continue;
        }
        // Counts entries, not series: two cleared steps of one series add 2.
        if (data.status == Status::Clear) {
            ++reached[info->category];
        }
        byCategory[info->category].emplace_back(std::move(info), data);
    }
    for (const auto& [category, entries] : byCategory) {
        // Series in the order of their first entry.
        std::vector<std::pair<std::pair<int, int64_t>, std::vector<PackedAchievement>>> series;
        for (const PackedAchievement& entry : entries) {
            // The condition type is part of the key, so equal parameters under different
            // conditions stay separate series.
            const std::pair key{entry.Info()->conditionType, CreateKey(*entry.Info())};
            auto group = std::ranges::find(series, key, &decltype(series)::value_type::first);
            if (group == series.end()) {
                group = series.insert(series.end(), {key, {}});
            }
            group->second.push_back(entry);
        }
        auto& lists = m_AchievementCategorize[category];
        for (auto& [key, steps] : series) {
            // Stable, so steps with the same border keep the server's order. A series is created
            // together with its first entry, so back() below has an element.
            std::ranges::stable_sort(steps, {}, [](const PackedAchievement& step) { return step.Data().border; });
            // A series whose last step is received is done, whatever the steps below say.
            if (steps.back().Data().status != Status::Received) {
                lists.emplace_back(std::move(steps));
            }
        }
    }
    return reached;
}

std::vector<AchievementCategorize::PackedAchievement>
AchievementCategorize::PackedAchievementList::GetViewList() const {
    // Relies on the rising order of borders. With 10 received, 20 cleared, 20 new and 30 new, the
    // search stops at the first 20 and the view holds both 20s. If all steps are received, it is
    // empty.
    const auto first = std::ranges::find_if(
        m_AchievementList, [](const PackedAchievement& step) { return step.Data().status != Status::Received; });
    if (first == m_AchievementList.end()) {
        return {};
    }
    // Only the border ends the run; the status of the steps after the first is not looked at.
    const auto last = std::find_if(first, m_AchievementList.end(), [first](const PackedAchievement& step) {
        return step.Data().border != first->Data().border;
    });
    return {first, last};
}

std::vector<AchievementCategorize::PackedAchievement> AchievementCategorize::GetViewList(int category) const {
    std::vector<PackedAchievement> view;
    // Looked up with find, so an unknown category gives an empty view and adds no entry.
    if (const auto lists = m_AchievementCategorize.find(category); lists != m_AchievementCategorize.end()) {
        for (const PackedAchievementList& list : lists->second) {
            std::ranges::copy(list.GetViewList(), std::back_inserter(view));
        }
    }
    return view;
}

} // namespace drevan

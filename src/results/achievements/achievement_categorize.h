#pragma once

#include "battle/flow/achievement_info.h"
#include "results/achievements/achievement_calls.h"

#include <map>

namespace drevan {

/// Turns the server's whole list of achievements into what the page shows: per category, the current step of each
/// series of steps still in play, and the number of rewards waiting.
class AchievementCategorize {
public:
    using Status = AchievementData::Status;

    /// An achievement with its master record.
    class PackedAchievement {
    public:
        PackedAchievement() = default;
        PackedAchievement(std::shared_ptr<const AchievementInfo> info, AchievementData data)
            : m_AchievementInfo(std::move(info)), m_AchievementData(data) {}
        const std::shared_ptr<const AchievementInfo>& Info() const { return m_AchievementInfo; }
        const AchievementData& Data() const { return m_AchievementData; }

    private:
        std::shared_ptr<const AchievementInfo> m_AchievementInfo;
        AchievementData m_AchievementData;
    };

    /// The steps of one series, by rising border.
    class PackedAchievementList {
    public:
        PackedAchievementList() = default;
        explicit PackedAchievementList(std::vector<PackedAchievement> list) : m_AchievementList(std::move(list)) {}
        /// The first step not yet received, with the steps of the same border that follow it.
        std::vector<PackedAchievement> GetViewList() const;

    private:
        std::vector<PackedAchievement> m_AchievementList;
    };

    /// Rebuilds from the list, and answers the number of reached, unreceived achievements by category. Entries whose
    /// master record is missing are left out of both.
    std::map<int, int> InitCategorize(const std::vector<AchievementData>& achievements, const IAchievementInfo& getter);
    std::vector<PackedAchievement> GetViewList(int category) const;
    void Clear() { m_AchievementCategorize.clear(); }

    /// Parameters 1 and 2 as one key; 0 for a negative parameter 1. A record without them names no series of its
    /// own: its missing parameters count as negative.
    static int64_t CreateKey(const AchievementInfo& achieveInfo);

private:
    std::map<int, std::vector<PackedAchievementList>> m_AchievementCategorize;
};

} // namespace drevan

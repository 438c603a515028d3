#pragma once

#include "invasion/server/order_records.h"

namespace drevan {

class AbilityInfo;

/// The news that one outcome brought: a quest that is open for a while, or else an effect on a ward. A quest wins.
struct NewInfo {
    NESTED_ENUM(NewInfoType, None, AreaEffect, QuestUnlock);

    static NewInfo Of(const InvOrderResult& result);

    NewInfoType GetNewInfoType() const { return type; }
    /// Of the first effect gained; null without one, or for an ability that the master table lacks.
    std::shared_ptr<const AbilityInfo> GetAreaEffect() const;
    /// Of the first quest opened; null without one.
    const std::string* GetBanner() const;
    /// -1 without a quest.
    int GetQuestGroupId() const;

    NewInfoType type = NewInfoType::None;
    int areaNumber = 0;
    std::vector<InvResGainQuest> gainQuestUnlock;
    std::vector<InvResAreaEffect> gainAreaEffect;
};

} // namespace drevan

/*
 * Boils an order result down to one piece of news, quests before area effects; the getters read
 * their details from the first entry of the list that was kept.
 */
#include "invasion/dispatch/new_info.h"

#include "units/master/master_data_holder.h"

namespace drevan {

NewInfo NewInfo::Of(const InvOrderResult& result) {
    // Only the winning list is copied, so when a result has both gains, GetAreaEffect returns
    // null.
    if (!result.gainQuestUnlock.empty()) {
        return {NewInfoType::QuestUnlock, result.gainQuestUnlock.front().areaNumber, result.gainQuestUnlock, {}};
    }
    if (!result.gainAreaEffect.empty()) {
        return {NewInfoType::AreaEffect, result.gainAreaEffect.front().areaNumber, {}, result.gainAreaEffect};
    }
    return {};
}

std::shared_ptr<const AbilityInfo> NewInfo::GetAreaEffect() const {
    return gainAreaEffect.empty() ? nullptr : MasterData().GetAbilityInfo(gainAreaEffect.front().effectId);
}

const std::string* NewInfo::GetBanner() const {
    return gainQuestUnlock.empty() ? nullptr : &gainQuestUnlock.front().bannerURL;
}

int NewInfo::GetQuestGroupId() const {
    return gainQuestUnlock.empty() ? -1 : gainQuestUnlock.front().questGroupId;
}

} // namespace drevan

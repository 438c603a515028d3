/*
 * Picks from the announced campaigns those that apply to a quest group at this moment. The key and
 * value getters both build on GetQuestCampaign, so they share its filter, and each call works the
 * result out anew.
 */
#include "shell/player/campaign_data.h"

namespace drevan {

SCHEMA(QuestCampaignData, FIELDS(campaignId, value, groupIndexList, releaseTimeList));
SCHEMA(MixCampaignData, FIELDS(pvpCampaignId));
SCHEMA(CampaignData, FIELDS(quest, mix));

OrderedMap<QuestCampaign, QuestCampaignData> CampaignData::GetQuestCampaign(int questGroupId) const {
    OrderedMap<QuestCampaign, QuestCampaignData> running;
    for (const QuestCampaignData& campaign : quest) {
        // A campaign counts when it lists the group and at least one of its periods is open; an
        // empty list of either sort rules it out.
        if (std::ranges::count(campaign.groupIndexList, questGroupId) > 0 &&
            std::ranges::any_of(campaign.releaseTimeList, [](const ReleaseTime& period) { return period.IsOpen(); })) {
            // try_emplace leaves an existing entry alone: of two open QuestDrop campaigns with
            // values 20 and 50, in that order, the 20 stays.
            running.try_emplace(campaign.campaignId, campaign);
        }
    }
    return running;
}

std::vector<QuestCampaign> CampaignData::GetQuestCampaignKeys(int questGroupId) const {
    return GetQuestCampaign(questGroupId).keys();
}

std::vector<QuestCampaignData> CampaignData::GetQuestCampaignValues(int questGroupId) const {
    std::vector<QuestCampaignData> values;
    for (const auto& [kind, campaign] : GetQuestCampaign(questGroupId)) {
        values.push_back(campaign);
    }
    return values;
}

} // namespace drevan

#pragma once

#include "story/quests/quest_calls.h"

namespace drevan {

/// The gains that the result pages show, from the report of a battle.
struct ResultGains {
    std::vector<InvResDispCondition> invasionCondition;
    int gainCoin = 0;
    uint64_t gainInvasionPoint = 0;
    int gainUserExperience = 0;
    int gainUnitExperience = 0;
    std::vector<Response_quest_clear::CunitBonusResult> unitBonusResult;
    int playerRank = 0;
    Response_quest_clear::CampaignActiveList campaignList;
    std::vector<InvResBattleInvasionEffect> applyItemEffects;
    std::vector<InvResBattleInvasionEffect> applyInvasionBonus;
    std::vector<InvResBattleInvasionEffect> applyAreaEffects;
    std::optional<InvResBattleWarStatus> applyInvasionCondition;
};

} // namespace drevan

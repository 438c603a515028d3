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

/// What the report of a battle says it gained, and the rank that it gives the player when it says one.
struct ReportedGains {
    ResultGains gains;
    std::optional<int> rank;
};

namespace detail {

template <class Player>
std::optional<int> ReportedRank(const Player& player) {
    return player.rank;
}

template <class Player>
std::optional<int> ReportedRank(const std::optional<Player>& player) {
    return player ? std::optional(player->rank) : std::nullopt;
}

} // namespace detail

/// The gains of any report of a battle; the reports name their experience differently, so the caller hands it in.
/// The rank is left to the caller, which counts it from the gain when the report gives none.
template <class Response>
ReportedGains GainsOfReport(const Response& response, int gainUserExperience, int gainUnitExperience) {
    ReportedGains reported;
    ResultGains& gains = reported.gains;
    gains.invasionCondition = response.invasionCondition;
    gains.gainCoin = response.gainCoin;
    gains.gainUserExperience = gainUserExperience;
    gains.gainUnitExperience = gainUnitExperience;
    gains.gainInvasionPoint = response.gainInvasionPoint;
    gains.unitBonusResult = response.unitBonusResult;
    gains.campaignList = response.campaignActiveList;
    gains.applyItemEffects = response.applyItemEffects;
    gains.applyInvasionBonus = response.applyInvasionBonus;
    gains.applyAreaEffects = response.applyAreaEffects;
    gains.applyInvasionCondition = response.applyInvasionCondition;
    reported.rank = detail::ReportedRank(response.player);
    return reported;
}

} // namespace drevan

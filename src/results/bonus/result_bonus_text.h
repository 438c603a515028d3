#pragma once

#include "battle/rules/quest_type.h"
#include "results/first/result_gains.h"

namespace drevan {

enum class OutGameKind;
struct Response_pvp_battleresult;

/// The lines under a reward that say why it was raised: item effects, invasion bonuses, ward effects and campaigns.
class ResultBonusText {
public:
    ENUM(RewardType, credit, userExp, unitExp, invasionPoint, medal, item);
    ENUM(BonusType, wardEffect, invasionBonus, campaign, assaultBonus, winCountBonus, strengthBonus);

    std::vector<std::string> getBonusTextList(const ResultGains& data, QuestType questType, RewardType rewardType);
    std::vector<std::string> getQuestBonusTextList(RewardType rewardType, const Response_quest_clear& data) const;
    /// The PvP battle whose assault and win-count lines the invasion points get; none outside PvP.
    void SetPvPResultDate(std::shared_ptr<Response_pvp_battleresult> pvpData) { _pvpResultData = std::move(pvpData); }
    /// The medal lines of the PvP battle: strength, assault level and win count, each when it raised the medals.
    std::vector<std::string> getPvPBonusTextList(RewardType rewardType) const;

    /// Hundredths of a percent as a decimal: 1050 is "10.5", 1000 "10.0".
    static std::string getPercentText(int percent);
    static std::string GetDispText(int num, BonusType type);

private:
    using Effects = std::vector<InvResBattleInvasionEffect>;
    static void GetItemBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);
    static void GetInvansionBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);
    static void GetWardEffect(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);

    /// The season's assault line, always, and the win-count line when it raised anything.
    void AddPvPInvasionPointLines(std::vector<std::string>& list) const;

    ResultGains _resultData;
    std::shared_ptr<Response_pvp_battleresult> _pvpResultData;
};

} // namespace drevan

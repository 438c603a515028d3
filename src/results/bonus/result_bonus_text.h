#pragma once

#include "battle/rules/quest_type.h"
#include "results/first/result_gains.h"

namespace drevan {

enum class OutGameKind;

/// The lines under a reward that say why it was raised: item effects, invasion bonuses, ward effects and campaigns.
class ResultBonusText {
public:
    ENUM(RewardType, credit, userExp, unitExp, invasionPoint, medal, item);
    ENUM(BonusType, wardEffect, invasionBonus, campaign, assaultBonus, winCountBonus, strengthBonus);

    std::vector<std::string> getBonusTextList(const ResultGains& data, QuestType questType, RewardType rewardType);
    std::vector<std::string> getQuestBonusTextList(RewardType rewardType, const Response_quest_clear& data) const;
    /// The lines that the battles of `mode` add under the invasion points, after those of the effects; the battles of
    /// other modes get none of them.
    void SetModeInvasionPointLines(QuestType mode, std::vector<std::string> lines) {
        _linesMode = mode;
        _modeInvasionPointLines = std::move(lines);
    }

    /// Hundredths of a percent as a decimal: 1050 is "10.5", 1000 "10.0".
    static std::string getPercentText(int percent);
    static std::string GetDispText(int num, BonusType type);

private:
    using Effects = std::vector<InvResBattleInvasionEffect>;
    static void GetItemBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);
    static void GetInvansionBounus(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);
    static void GetWardEffect(std::vector<std::string>& list, OutGameKind kind, const Effects& effects);

    ResultGains _resultData;
    QuestType _linesMode = QuestType::None;
    std::vector<std::string> _modeInvasionPointLines;
};

} // namespace drevan

/*
 * Builds the bonus texts of a battle result, one function for invasion points and one for medals.
 * Both turn percentages into lines through ResultBonusText and accept a null battle.
 */
#include "pvp/result/pvp_bonus_lines.h"

#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "pvp/server/pvp_battle_calls.h"
#include "results/bonus/result_bonus_text.h"

namespace drevan {

using BonusType = ResultBonusText::BonusType;

// Without a battle or chain status the assault level counts as 0, and without a season the
// percentage stays 0.
std::vector<std::string> PvPInvasionPointLines(const Response_pvp_battleresult* battle) {
    const auto season = SharedPvP() ? PvP().CurrentPvP() : nullptr;
    const int assaultLevel = battle && battle->chainBattleStatus ? battle->chainBattleStatus->assaultLevel : 0;
    int percent = 0;
    if (season) {
        // The last reached entry in the season's order counts, not the largest.
        for (const auto& bonus : season->assaultLevelInvasionPointBonus) {
            // With entries of level 1 at 5%, 3 at 10% and 2 at 8%, assault level 3 ends on 8.
            if (bonus.assaultLevel <= assaultLevel) {
                percent = bonus.gainPercent;
            }
        }
    }
    // The assault line is listed even at 0 percent, so the result is never empty.
    std::vector<std::string> list{ResultBonusText::GetDispText(percent, BonusType::assaultBonus)};
    if (battle && battle->winCountMedalBonusPercent != 0) {
        list.push_back(ResultBonusText::GetDispText(battle->winCountMedalBonusPercent, BonusType::winCountBonus));
    }
    return list;
}

std::vector<std::string> PvPMedalLines(const Response_pvp_battleresult* battle) {
    if (!battle) {
        return {};
    }
    std::vector<std::string> list;
    // The order here is the order of the lines shown; zero bonuses are left out.
    const std::pair<int, BonusType> lines[] = {
        {battle->strengthBonusPercent, BonusType::strengthBonus},
        {battle->assaultLevelMedalBonusPercent, BonusType::assaultBonus},
        {battle->winCountMedalBonusPercent, BonusType::winCountBonus},
    };
    for (const auto& [percent, type] : lines) {
        if (percent != 0) {
            list.push_back(ResultBonusText::GetDispText(percent, type));
        }
    }
    return list;
}

} // namespace drevan

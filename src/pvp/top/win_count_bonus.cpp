/*
 * Turns a number of wins into text in two steps: a lookup in the current PvP season's bonus lists,
 * then a handover of the resulting lines to the invasion header if one exists. The caller gets the
 * same lines whether or not a header was there to take them.
 */
#include "pvp/top/win_count_bonus.h"

#include "data/text/localize.h"
#include "invasion/header/invasion_header.h"
#include "invasion/scene/invasion_navigator.h"
#include "invasion/server/pvp_data.h"
#include "pvp/pvp_data_info.h"
#include "results/bonus/result_bonus_text.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {

namespace {

std::vector<std::string> WinCountBonusLines(int winCount) {
    const auto season = SharedPvP() ? PvP().CurrentPvP() : nullptr;
    if (!season) {
        return {};
    }
    // `none` comes back when no entry is reached. With entries of 110 at 3 wins and 120 at 5, four
    // wins give 110.
    const auto reached = [winCount](const std::vector<PvpData::WinCountBonus>& bonuses, int none) {
        int gain = none;
        for (const auto& bonus : bonuses) {
            if (bonus.winCount <= winCount) {
                gain = bonus.gainPercent;
            }
        }
        return gain;
    };
    // With no medal bonus reached the multiplier is one.
    const int medalGain = reached(season->winCountMedalBonus, 100);
    // This list only decides whether there is a line; its percentage is not shown. The -1 keeps a
    // reached gain of 0 apart from nothing reached.
    if (reached(season->winCountInvasionPointBonus, -1) < 0) {
        return {};
    }
    const std::string medals = Localize("HO_PVP_77", ResultBonusText::getPercentText(medalGain));
    return {Localize("HO_INV_HED_03", medals)};
}

} // namespace

std::vector<std::string> SetWinCountBonus(int winCount) {
    std::vector<std::string> lines = WinCountBonusLines(winCount);
    if (const Ref<InvasionHeader> header =
            InvasionNavigator::IsExist() ? InvasionNavigator::Instance().invasionHeader() : Ref<InvasionHeader>{}) {
        header->SetPvPWinCountBonusData(lines);
    }
    return lines;
}

} // namespace drevan

/*
 * Holds the PvP state that pages and battles share: the current season, the player's data and the
 * last battle's details. The season is picked from the invasion's list by its opening times and
 * then cached, and its assault bonus rates are worked out at the same moment.
 */
#include "pvp/pvp_data_info.h"

#include "api/time/time_util.h"
#include "invasion/model/invasion_info.h"
#include "pvp/master/pvp_master_holder.h"
#include "shell/shared_objects_pvp.h"

namespace drevan {

SCHEMA(PvPDataInfo,
       FIELDS(pvpBattleCategory, pvpOpponentData, pvpAssultLevel, pvpToken, pvpHash, pvpId, opponentUserId,
              dropCategory, battleWinLose, userData, pastUserData, status, rateChangeType, _isPlayedAnimRateChange,
              isPlayAnimRateChange, isPlayBelongAnim, isPlayResurrectionAnim, isPlayRebootAnim, isPlayRescueAnim,
              isPlayFatalAnim, isPvPPartySelect, isRequestPvPTop, isRequestPvPBattleAfter, isRequestPvPResultAfter,
              isOpenItemDialog, appearItemData, awakeItemData, _addAssaultLevelRate));

// The cached season is returned without a new look at the clock; only `SetCurrentPvPInfo` chooses
// again. `pvpId` is set on each call that finds a season, replacing whatever was written to it.
std::shared_ptr<PvpData> PvPDataInfo::CurrentPvP() {
    if (!_currentPvP) {
        SetCurrentPvPInfo();
    }
    if (_currentPvP) {
        pvpId = _currentPvP->pvpId;
    }
    return _currentPvP;
}

std::shared_ptr<const PvPInfo> PvPDataInfo::CurrentInfo() {
    // `CurrentPvP` runs first and sets the `pvpId` that the lookup uses.
    return CurrentPvP() ? PvPHub().pvpMasterHolder->GetPvPInfo(pvpId) : nullptr;
}

void PvPDataInfo::SetCurrentPvPInfo() {
    _currentPvP = nullptr;
    const std::optional<PvpList>& seasons = Invasion().GetPVP();
    if (!seasons) {
        return;
    }
    // The loop does not stop at a match, so of two open seasons the later in the list wins, and
    // the rates are rebuilt for it.
    for (const auto& season : *seasons) {
        if (TimeManager::IsOpen(season->releaseUtcTime, season->expireUtcTime)) {
            _currentPvP = season;
            SetAddAssaultLevelRate();
        }
    }
    pvpId = _currentPvP ? _currentPvP->pvpId : 0;
}

void PvPDataInfo::SetAddAssaultLevelRate() {
    _addAssaultLevelRate.assign(_currentPvP->assaultLevelMedalBonus.size(), 0);
    for (const PvpData::Campaigns& campaign : _currentPvP->campaigns) {
        for (const auto& setting : campaign.assaultLevelSetting) {
            // Levels count from 1 and slots from 0. Level 0 wraps to a huge index and fails the
            // range test. Open campaigns add up: rates 10 and 5 for level 2 put 15 in slot 1.
            const size_t index = size_t(setting.assaultLevel) - 1;
            if (index < _addAssaultLevelRate.size() && IsCurrentCampaign(campaign)) {
                _addAssaultLevelRate[index] += setting.addBonusRate;
            }
        }
    }
}

bool PvPDataInfo::IsCurrentCampaign(const PvpData::Campaigns& campaign) {
    // One open period is enough; a campaign without periods is not current.
    return std::ranges::any_of(campaign.releaseTimeList, [](const ReleaseTime& period) { return period.IsOpen(); });
}

std::string PvPDataInfo::GetDigitalTimeHourMinuteSecondString(int seconds) {
    seconds = std::max(seconds, 0);
    // 3725 seconds give 1, 2 and 5. Hours do not wrap at a day: 90000 seconds give 25 hours.
    return Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void PvPDataInfo::ApplyBattle(const Response_pvp_startbattle& response, std::string opponent) {
    const auto& drops = response.pvpBattleContent.dropList;
    pvpHash = response.pvpBattleHash;
    opponentUserId = std::move(opponent);
    dropCategory = drops.empty() ? 0 : drops.front().itemCategory;
}

void PvPDataInfo::ApplyRescueBattle(const Response_pvp_startbattle_rescue& response, std::string opponent) {
    pvpHash = response.pvpBattleHash;
    opponentUserId = std::move(opponent);
    // Cleared so that the category of an earlier battle does not linger.
    dropCategory = 0;
}

void PvPDataInfo::PlayAnimRateChange(RateChangeType type) {
    rateChangeType = type;
    isPlayAnimRateChange = true;
}

PvPDataInfo& PvP() {
    return *PvPHub().pvpInfo;
}

const std::shared_ptr<PvPDataInfo>& SharedPvP() {
    return PvPHub().pvpInfo;
}

PvPDataInfo& PvPDataInfo::Get() {
    return PvP();
}

Response_pvp_getdata& PvPDataInfo::ChangeUserData() {
    // The copy is taken before the caller can write, so `pastUserData` keeps the state to compare
    // with. A second call replaces that snapshot.
    Get().pastUserData = Get().userData->Copy();
    return *Get().userData;
}

PvpSeasonRequest PvPDataInfo::SeasonRequest(int pvpId) {
    return {{}, pvpId};
}

PvpSeasonRequest PvPDataInfo::SeasonRequest(int pvpId, int invasionId) {
    PvpSeasonRequest request = SeasonRequest(pvpId);
    request.invasionId = invasionId;
    return request;
}

} // namespace drevan

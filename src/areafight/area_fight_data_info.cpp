/*
 * Finds the area fight that is open in the selected ward, and takes the opponent and the server's
 * answers into the record that the lobby and the battle share. The lookup runs at first use and
 * its result is cached. The methods of the two hub parts at the end write to and read from that
 * same record, so they need it to exist already.
 */
#include "areafight/area_fight_data_info.h"

#include "areafight/server/area_fight_calls.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_area_fight.h"
#include "shell/shared_objects_battle_start.h"
#include "ui/guides/description_popups.h"
#include "units/party/area_fight_party_data.h"
#include "units/player/player_data.h"

namespace drevan {

SCHEMA(AreaFightDataInfo, FIELDS(isRequestAreaFightTop, matchType, opponentType, playerData, opponentData, token, hash,
                                 areaFightId, stageId));

std::shared_ptr<AreaFightData> AreaFightDataInfo::CurrentAreaFight() {
    // A fight once found is kept, even when another ward is selected or the fight closes, until
    // `SetCurrentAreaFightData` runs again. A search without a result is not kept: the next call
    // searches anew.
    if (!_currentAreaFight) {
        SetCurrentAreaFightData();
    }
    return _currentAreaFight;
}

void AreaFightDataInfo::SetCurrentAreaFightData() {
    // Cleared first, so that a search without a result leaves null. `areaFightId` and `stageId`
    // then keep their earlier values.
    _currentAreaFight = nullptr;
    const auto ward = Invasion().GetSelectedWardData();
    const std::vector<int> ids = ward ? ward->GetEventId(EventCategory::AreaFight, true) : std::vector<int>();
    for (const auto& fight : Invasion().GetAreaFight()) {
        if (!ids.empty() && fight->areaFightId == ids.front() &&
            TimeManager::IsOpen(fight->releaseUtcTime, fight->expireUtcTime)) {
            _currentAreaFight = fight;
            areaFightId = fight->areaFightId;
            stageId = fight->stageId;
            return;
        }
    }
}

int AreaFightDataInfo::GetWardNumber() const {
    return AreaFight::MatchTypeExtension::IsPractice(matchType) ? Invasion().GetSelectedWardNumber()
                                                                : invasionBattleInfo.wardNumber;
}

// Leaves `opponentType` as it was. `opponentUserId` gives 0 from here until `ApplyOpponent`.
void AreaFightDataInfo::ResetOpponent() {
    matchType = AreaFight::MatchType::Normal;
    opponentData.reset();
}

void AreaFightDataInfo::ApplyOpponent(AreaFight::MatchType match, PracticeMatchUtility::MatchOpponent list,
                                      AreaFightOpponentMatch opponent) {
    matchType = match;
    opponentType = list;
    opponentData = std::move(opponent);
}

void AreaFightDataInfo::ApplyBattle(const Response_areafight_startBattle& response) {
    hash = response.areaFightBattleHash;
    targetAchieveList = response.targetAchieveIdList;
}

void AreaFightDataInfo::RequestAreaFightGetUserData(int invasionId, int areaFightId,
                                                    QvApi::ResponseCallback<Response_areafight_getdata> callback) {
    // The player's data is stored before the caller's callback runs, so the callback can already
    // read it from the hub.
    const auto apply = [callback](std::shared_ptr<Response_areafight_getdata> response) {
        AreaFightHub().ApplyAreaFightGetPlayerData(*response);
        callback(response);
    };
    const bool isTutorial = DescriptionPopups::Instance().IsTutorialFromDescription();
    QvApi::Call_areafight_getdata({invasionId, areaFightId}, isTutorial,
                                  QvApi::OnSuccess<Response_areafight_getdata>(apply));
}

void AreaFightDataInfo::RequestAreaFightBattlemilestone(int invasionId, int areaFightId, std::string hash,
                                                        QvApi::CodeCallback<QvApiResponseBase> endCallback) {
    QvApi::Call_areafight_battlemilestone({{invasionId, areaFightId}, std::move(hash)}, std::move(endCallback));
}

void AreaFightHubPart::ApplyAreaFightGetPlayerData(const Response_areafight_getdata& res) {
    areaFightData->playerData = res.player;
}

void BattleStartHubPart::SetAreaFightRes(const Response_areafight_startBattle& res) {
    // The invasion and ward passed below are those selected now, so the selection must not change
    // between the start request and its answer.
    AreaFightHub().areaFightData->ApplyBattle(res);
    AreaFightHub().areaFightData->SetInvasionEffects(Invasion().GetInvasionId(), Invasion().GetSelectedWardNumber(),
                                                     res);
}

std::shared_ptr<AreaFightPartyData> AreaFightHubPart::GetAreaFightPartyData() const {
    const auto& decks = Player().AreaFightPartyDatas;
    // A negative index becomes a huge `size_t`, so the one comparison below turns away both ends.
    // The caller gets a clone, not the player's own deck.
    const auto index = size_t(areaFightData->partyIndex);
    return index < decks.size() ? decks[index]->Clone() : nullptr;
}

} // namespace drevan

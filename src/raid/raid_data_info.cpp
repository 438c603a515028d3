/*
 * Keeps the player's chosen raid and makes the raid calls, feeding their answers back into the
 * shared state. The choice is derived from the selected ward and the invasion's raid list, so it
 * is made anew after an answer changes that list. Reporting a fight reads the current battle, the
 * clear data and the stored snapshot, then clears them once the server has accepted. The steps of
 * that cleanup depend on their order, because some read what later ones replace.
 */
#include "raid/raid_data_info.h"

#include "api/time/time_manager.h"
#include "api/time/time_util.h"
#include "battle/flow/battle_clear_data.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/save/save_data.h"
#include "data/text/localize.h"
#include "engine/core/json.h"
#include "engine/ui/text.h"
#include "invasion/model/invasion_info.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_raid.h"
#include "units/params/chara_utill.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using namespace QvApi;

// The list is updated first, because SetCurrentRaidData searches it.
void ApplyRaids(const RaidList& raids) {
    Invasion().UpdateRaidData(raids);
    RaidHub().raidInfo->SetCurrentRaidData();
}

// Takes the front entry of the player record; without clear data or with an empty record there is
// nothing to report.
std::optional<std::string> FirstUnitRecord() {
    const auto& clearData = BattleHub().battleClearData;
    if (!clearData || clearData->GetPlayerRecord().empty()) {
        return std::nullopt;
    }
    const CharaBattleRecord& unit = clearData->GetPlayerRecord().front();
    return ToJson(RaidDataInfo::Record{unit.unitID(), unit.maxAtkDamage(), unit.atkDamage()});
}

// The snapshot's turn counts from 0: a stored 4 means 5 turns fought, and no snapshot means the
// fight is still in its first. It must be read before DeleteSnapshot.
int TurnsFought() {
    const auto snapshot = BattleMilestone::Load(SlotData::LoadSlotInfo());
    return snapshot ? snapshot->gameMilestone.turn + 1 : 1;
}

void DeleteSnapshot() {
    BattleMilestone::Delete(SlotData::LoadSlotInfo());
}

// Must run while Player() still holds the old unit list, since a differing count is the sign that
// units were gained. With 40 owned and 41 received, the newest unit's time becomes the mark, but
// the mark never moves back: a stored 500 outlasts a newest of 450. The empty check also guards
// the max, which needs at least one element.
void ResetNewUnitMarks(const ServerUnitList& units) {
    CharaUtill::DeleteKeyFlg();
    const int owned = Player().GetUnitListCount();
    if (owned > 0 && !units.empty() && owned != int(units.size())) {
        const int newest = std::ranges::max(units, {}, &PlayerUnitInfo::getUtcTime)->getUtcTime;
        SaveData::Get().SetNewUnit(std::max(SaveData::Get().GetNewUnit(), newest));
    }
}

void ApplyResult(const Response_raid_battleresult& response) {
    // Units, items and raids are replaced in any case; the player's own figures change only if
    // they were sent.
    if (response.player) {
        response.player->ApplyToUser();
    }
    Player().SetUnitList(response.units);
    Player().ResetPartyData();
    Player().SetItemList(response.items);
    ApplyRaids(response.raid);
}

} // namespace

SCHEMA(RaidDataInfo::Record, FIELDS(unitId, maxDamage, totalDamage));
// _currentRaid is not among the stored fields, so a newly restored object has none until
// CurrentRaid looks it up.
SCHEMA(RaidDataInfo, FIELDS(raidId, raidLevel, stintTurn, battleWinLose, isRequestRaidTop));

std::shared_ptr<RaidData> RaidDataInfo::CurrentRaid() {
    // A failed search leaves null, so the next call searches again.
    if (!_currentRaid) {
        SetCurrentRaidData();
    }
    return _currentRaid;
}

void RaidDataInfo::SetCurrentRaidData() {
    // Cleared up front, so that leaving without a match means no raid. The public fields are not
    // reset and keep the values of the last chosen raid.
    _currentRaid = nullptr;
    const auto ward = Invasion().GetSelectedWardData();
    // GetEventId(0) below needs at least one event id.
    if (!ward || ward->eventId.empty()) {
        return;
    }
    for (const auto& raid : Invasion().GetRaid()) {
        // The first raid that passes wins: the ward's own event, a boss of another side, and a
        // time within its release and expiry.
        if (raid->raidId == ward->GetEventId(0) && raid->forceType != Invasion().GetAffiliation() &&
            TimeManager::IsOpen(raid->releaseUtcTime, raid->expireUtcTime)) {
            return SetRaidData(raid);
        }
    }
}

void RaidDataInfo::SetRaidData(std::shared_ptr<RaidData> raid) {
    // Copied out before the pointer is moved from. Later changes to the raid do not reach these
    // copies until it is chosen again.
    raidId = raid->raidId;
    stintTurn = raid->stintTurn;
    raidLevel = raid->raidStatus.raidLevel;
    _currentRaid = std::move(raid);
}

void RaidDataInfo::RequestRaidGetData(int raidId, Done<Response_raid_getraiddata> callback, Callback<void()> failed) {
    const auto apply = [raidId, callback](std::shared_ptr<Response_raid_getraiddata> response) {
        // The answer is of the raid asked for: the list's other raids stay as they were, and an answer without it
        // says that it has ended.
        Invasion().MergeRaidData(response->raid, raidId);
        RaidHub().raidInfo->SetCurrentRaidData();
        callback(response);
    };
    Call_raid_getraiddata({{}, raidId}, OnSuccess<Response_raid_getraiddata>(apply, std::move(failed)));
}

void RaidDataInfo::RequestRaidTokenCreate(RaidTokenType tokenType, std::string hash,
                                          Done<Response_raid_token_create> endCallback,
                                          Callback<void()> failedCallback) {
    // The leading empty braces fill the request's base part; the token type goes out as its number
    // in text.
    Call_raid_token_create({{}, std::to_string(int(tokenType)), std::move(hash)},
                           OnSuccess(endCallback, failedCallback));
}

void RaidDataInfo::RequestRaidGiveup(Done<Response_raid_giveup> endCallback) {
    Call_raid_giveup({}, OnSuccess(endCallback));
}

void RaidDataInfo::RequestRaidBattlemilestone(std::string hash, int raidId,
                                              CodeCallback<Response_raid_battlemilestone> endCallback) {
    Call_raid_battlemilestone({{}, std::to_string(raidId), std::move(hash)}, std::move(endCallback));
}

void RaidDataInfo::RequestRaidResult(int raidId, int level, int win, std::string token, std::string hash,
                                     Done<Response_raid_battleresult> endCallback, Callback<void()> errorCallback) {
    // A reference into the hub's battle: clearing the drops below changes the battle itself, not a
    // copy.
    BattleInfo& battle = *BattleHub().battleInfo;
    Request_raid_battleresult request(raidId, std::move(token), std::move(hash), level, win);
    // Damage and record are reported for a win alone; a loss leaves them at 0 and absent, and
    // drops its loot before the request is filled.
    if (win == 1) {
        request.addDamage = battle.raidTotalDamage();
        request.record = FirstUnitRecord();
    } else {
        battle.dropResult.clear();
    }
    // The lists stay with the battle until the server has taken them, so that a refused report loses nothing.
    request.dropResult = ToJson(battle.dropResult);
    request.updateAchieveList = ToJson(battle.achievementResult);
    // Read now, because a successful answer deletes the snapshot that holds the turn.
    request.turn = TurnsFought();

    // Bundles applying the answer with the caller's callbacks, to be run last by the handler
    // below.
    const auto finish = ApplyOnSuccess(ApplyResult, endCallback, errorCallback);
    Call_raid_battleresult(request, [finish](ResponseCode code, std::shared_ptr<Response_raid_battleresult> response) {
        // A raid that ended during the fight cannot be resumed either.
        if (code == ResponseCode::SUCCESS || code == ResponseCode::RAID_NOT_OPEN) {
            DeleteSnapshot();
        }
        // Only a success takes the reported values out of the battle; after a raid that is no
        // longer open they remain. The unit marks come before finish, because ApplyResult replaces
        // the unit list they are compared with. The response is moved away last for the same
        // reason: it is still read here.
        if (code == ResponseCode::SUCCESS) {
            CurrentBattle().dropResult.clear();
            CurrentBattle().achievementResult.clear();
            CurrentBattle().SetRaidTotalDamage(0);
            ResetNewUnitMarks(response->units);
        }
        finish(code, std::move(response));
    });
}

bool RaidDataInfo::UpdateTimeText(Text& text, int limitTime, int actionId) {
    // Without a limit the text is emptied and the answer is false, so nothing is fetched again.
    // With a limit that has been reached, the text is emptied too but the answer is true.
    const bool hasLimit = limitTime != TimeManager::PermanentTime;
    const int remaining = InvasionInfo::SecondsUntil(limitTime);
    if (!hasLimit || remaining < 1) {
        text.SetText("");
        return hasLimit;
    }
    // At 60 seconds or less the countdown shows seconds; at 61 it still shows hours and minutes.
    const auto units = remaining <= 60 ? TimeUtil::TimeStringFlag::Second : TimeUtil::TimeStringFlag::HourAndMinute;
    text.SetText(GetActionTimeText(TimeUtil::GetTimeString(remaining, units, false), actionId));
    return false;
}

std::string RaidDataInfo::GetActionTimeText(const std::string& timeText, int actionId) {
    // The action is padded to two digits: action 3 looks up HO_RAID_ACT_03, with the time as its
    // argument.
    return Localize(Format("HO_RAID_ACT_{0:D2}", actionId), timeText);
}

} // namespace drevan

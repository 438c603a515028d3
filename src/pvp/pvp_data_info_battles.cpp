/*
 * Makes the calls around a PvP fight, from matching through the token and the start to the result,
 * and writes their answers into the shared state. A start fills the battle, notes the cradle items
 * in force and, outside the tutorial, saves a snapshot from which the fight can be resumed. A
 * result that the server has taken undoes this: the achievements are cleared and the snapshot is
 * deleted, and then the player's standing, treasures and units are replaced. The caller carries
 * the token from one call to the next.
 */
#include "api/on_success.h"
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_milestone.h"
#include "data/run/tutorial_state.h"
#include "data/save/slot_data.h"
#include "engine/core/json.h"
#include "engine/core/strings.h"
#include "invasion/model/invasion_info.h"
#include "pvp/pvp_data_info.h"
#include "pvp/top/pvp_soul_manager.h"
#include "shell/shared_objects_battle.h"
#include "shell/shared_objects_battle_start.h"
#include "shell/shared_objects_pvp.h"
#include "shell/shared_objects_user_info.h"
#include "units/items/item_effects.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using namespace QvApi;

// The requests built with this carry their numbers as decimal text, so an enum goes by its value:
// `PvPBattleCategory::Escape` becomes "2". A plain int passes through the same cast unchanged.
template <class Enum>
std::string NumberText(Enum value) {
    return std::to_string(int(value));
}

// Looks at the first effect of the kind alone. An item whose end equals the present time has
// already expired.
std::optional<BoostData> ItemInForce(ItemKind kind) {
    const std::vector<BoostData> items = PlayerItemEffects().GetEffectItems(kind);
    if (items.empty() || items.front().endUtcTime <= TimeManager::GetNowUtcTime()) {
        return std::nullopt;
    }
    return items.front();
}

// The souls that the server spends as a fight starts: the assault level asked for, else a run's own for its next fight,
// else one.
int SoulsSpentOnStart(PvPDataInfo::PvPBattleCategory category, const PvPDataInfo::OptionalText& assaultLevel,
                      const Response_pvp_getdata* userData) {
    // A level that `ParseInt` gives no value for counts as 1, and a negative one as 0. So "3"
    // spends three souls, and "0", which the exercises send, spends none.
    if (assaultLevel) {
        return std::max(ParseInt(*assaultLevel).value_or(1), 0);
    }
    // Reached when no level was asked for. A run's level below 1 is raised to 1, and a run without
    // a chain status falls through to 1 as well.
    if (category == PvPDataInfo::PvPBattleCategory::Continue) {
        if (userData && userData->player.chainBattleStatus) {
            return std::max(userData->player.chainBattleStatus->assaultLevel, 1);
        }
    }
    return 1;
}

// Stores the battle and the PvP state together, so both must be filled before this is called.
void SaveSnapshot() {
    BattleMilestone snapshot;
    snapshot.SetPvPData(BattleHub().battleInfo, SharedPvP());
    snapshot.SaveNow();
}

} // namespace

void PvPDataInfo::RequestPvPMatching(PvPBattleCategory category, Done<Response_pvp_matching> endCallback,
                                     Failed errorCallback) {
    PvPDataInfo& pvp = Get();
    if (!pvp.CurrentPvP()) {
        return errorCallback();
    }
    // The chosen level counts once the player has joined an area, or while the battle is marked as
    // a milestone. Otherwise 0 is sent, even if `pvpAssultLevel` still holds a number.
    const bool hasLevel = CurrentBattle().isMilestone || pvp.status == PvPStatus::Join;
    const int assaultLevel = hasLevel ? ParseInt(pvp.pvpAssultLevel).value_or(0) : 0;
    // Belongs to applying the answer, so that the caller gets opponents whose decks are already
    // fixed and may copy one straight into `pvpOpponentData`.
    const auto fixDecks = [](Response_pvp_matching& response) {
        std::ranges::for_each(response.opponents, &OpponentData::FixDeckList);
    };
    Call_pvp_matching({SeasonRequest(pvp.pvpId), assaultLevel, NumberText(category)},
                      ApplyOnSuccess(fixDecks, endCallback, errorCallback));
}

// Asks for no season, so a token can be had while none is running; the start that follows makes
// that check itself.
void PvPDataInfo::RequestPvPTokenCreate(PvPBattleCategory category, PvPTokenType tokenType, OptionalText hash,
                                        Done<Response_pvp_token_create> endCallback, Failed failedCallback) {
    Call_pvp_token_create({{}, NumberText(tokenType), std::move(hash), NumberText(category)},
                          OnSuccess(endCallback, failedCallback));
}

void PvPDataInfo::RequestPvPStartBattle(PvPBattleCategory category, std::string token, OptionalText hash,
                                        std::string opponentUserId, OptionalText assaultLevel,
                                        Done<Response_pvp_startbattle> endCallback, Failed errorCallback) {
    const auto season = Get().CurrentPvP();
    if (!season) {
        return errorCallback();
    }
    // The stock is counted down here, once, as the server did on this answer: a fight resumed after a relaunch reads
    // the stock afresh, already spent, and its result must not spend it again.
    const int souls = SoulsSpentOnStart(category, assaultLevel, Get().userData.get());
    // The souls are worked out beforehand and captured, because `assaultLevel` has been moved into
    // the request by the time this runs.
    const auto apply = [opponentUserId, souls](const Response_pvp_startbattle& response) {
        if (SharedInvasion()) {
            PvPSoulManager::SpendSouls(SharedInvasion()->invasionSoul, souls);
        }
        UserInfoHub().UpdateUserInfo();
        // Called for the copy that it leaves in `pastUserData`; the reference that it returns is
        // not needed here.
        ChangeUserData();
        BattleStartHub().SetPvpQuestRes(response, opponentUserId);
        // Before the snapshot, so that a resumed battle still knows of them.
        Get().appearItemData = ItemInForce(ItemKind::CradleAppearanceRate);
        Get().awakeItemData = ItemInForce(ItemKind::CradleOpenRate);
        // A tutorial fight gets neither the invasion's effects nor a snapshot. For the others the
        // effects come first, so that the saved battle has them.
        if (!IsTutorialUser()) {
            BattleStartHub().ApplyInvasionEffectBattle(response);
            SaveSnapshot();
        }
    };
    Call_pvp_startbattle({SeasonRequest(season->pvpId), NumberText(category), opponentUserId, std::move(assaultLevel),
                          std::move(token), std::move(hash)},
                         ApplyOnSuccess(apply, endCallback, errorCallback));
}

void PvPDataInfo::RequestPvPStartRescueBattle(std::string token, std::string opponentUserId, std::string rescueUserId,
                                              int jailedNum, int rescueRequestNum,
                                              Done<Response_pvp_startbattle_rescue> endCallback,
                                              Callback<void(ResponseCode)> failedCallback) {
    const auto season = Get().CurrentPvP();
    if (!season) {
        // Nothing was sent, so the code is supplied here for a callback that expects one.
        return failedCallback(ResponseCode::PVP_NOT_OPEN);
    }
    // The failure callback takes the code, which a plain `Failed` does not, so success and failure
    // are told apart here by hand.
    const auto onComp = [=](ResponseCode code, std::shared_ptr<Response_pvp_startbattle_rescue> response) {
        if (code != ResponseCode::SUCCESS) {
            return failedCallback(code);
        }
        if (!endCallback) {
            return;
        }
        UserInfoHub().UpdateUserInfo();
        ChangeUserData();
        // The battle is filled, then saved, then handed to the callback. Saving earlier would
        // store a fight without its achievement targets.
        Get().ApplyRescueBattle(*response, opponentUserId);
        CurrentBattle().targetAchieveList = response->targetAchieveIdList;
        if (!IsTutorialUser()) {
            SaveSnapshot();
        }
        endCallback(response);
    };
    Call_pvp_startbattle_rescue({{},
                                 NumberText(season->pvpId),
                                 opponentUserId,
                                 std::move(rescueUserId),
                                 NumberText(jailedNum),
                                 NumberText(rescueRequestNum),
                                 std::move(token)},
                                onComp);
}

void PvPDataInfo::RequestPvPResult(int invasionId, int pvpId, std::string token, int win,
                                   const std::string& opponentUserId, std::string hash,
                                   Done<Response_pvp_battleresult> endCallback, Failed failedCallback) {
    // The season may have ended during the fight.
    const auto season = Get().CurrentPvP();
    // A running season goes before the caller's id: with season 12 running and a `pvpId` of 11,
    // the report names 12; with none running, it names 11.
    Request_pvp_battleresult request(invasionId, season ? season->pvpId : pvpId, std::move(token), win, opponentUserId,
                                     std::move(hash));
    BattleInfo& battle = *BattleHub().battleInfo;
    // Kept until the server has taken it, so that a refused report loses nothing.
    if (!battle.achievementResult.empty()) {
        request.updateAchieveList = ToJson(battle.achievementResult);
    }
    // Reset at once, whatever the server answers, while the achievements wait for success.
    battle.SetRaidTotalDamage(0);
    const auto finish = ApplyOnSuccess(ApplyResult, endCallback, failedCallback);
    // The clearing comes before `finish`, so it happens for a caller without a callback too. After
    // a failure the snapshot stays.
    Call_pvp_battleresult(request, [finish](ResponseCode code, std::shared_ptr<Response_pvp_battleresult> response) {
        if (code == ResponseCode::SUCCESS) {
            // Looked up again instead of capturing `battle`, since the hub may hold another battle
            // when the answer comes.
            CurrentBattle().achievementResult.clear();
            BattleMilestone::Delete(SlotData::LoadSlotInfo());
        }
        finish(code, std::move(response));
    });
}

// `ChangeUserData` has to come first, so that `pastUserData` keeps the standing from before the
// fight. With 100 medals before and 130 in the answer, the past copy says 100 and `userData` says
// 130.
void PvPDataInfo::ApplyResult(const Response_pvp_battleresult& response) {
    Response_pvp_getdata& state = ChangeUserData();
    if (response.player) {
        response.player->ApplyToUser();
        state.player.pvpRanking = response.player->pvpRanking;
        state.player.pvpMedal = response.player->pvpMedal;
        state.player.pvpStatus = response.player->pvpStatus;
    }
    // Taken over even when the answer holds none, which ends the run: the next `PvPBattle` then
    // chooses Normal.
    state.player.chainBattleStatus = response.chainBattleStatus;
    state.pvpTreasures = response.pvpTreasures;
    state.nextReachedReward = response.nextReachedReward;

    Player().SetUnitList(response.units);
    Player().ResetPartyData();
}

void PvPDataInfo::RequestPvPBattlemilestone(std::string hash, int pvpId,
                                            CodeCallback<Response_pvp_battlemilestone> endCallback) {
    Call_pvp_battlemilestone({{}, std::move(hash), NumberText(pvpId)}, std::move(endCallback));
}

// The start of a rescue does not pass through here; `RequestPvPStartRescueBattle` fills the battle
// by itself.
void BattleStartHubPart::SetPvpQuestRes(const Response_pvp_startbattle& res, const std::string& opponentUserId) {
    PvP().ApplyBattle(res, opponentUserId);
    CurrentBattle().targetAchieveList = res.targetAchieveIdList;
    CurrentBattle().questKind = QuestKind::Normal;
}

int PvPHubPart::GetPvPAreaNumber(bool isPlayer) const {
    // The player's area comes from the battle in progress, the opponent's from `pvpOpponentData`,
    // which must have been set when the opponent was chosen.
    return isPlayer ? CurrentBattle().invasionBattleInfo.wardNumber : pvpInfo->pvpOpponentData.areaNumber;
}

} // namespace drevan

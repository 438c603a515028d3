/*
 * Makes the calls of the PvP lobby: season data, area, rewards, cradles, items, rankings and
 * reward lists. Answers that change what the player owns are written to the player's data and to
 * the shared `userData` as part of handling the call, so that the caller's callback finds them in
 * place. Season data, rankings, history and reward lists are only handed over, and nothing here
 * stores them.
 */
#include "api/on_success.h"
#include "engine/core/json.h"
#include "invasion/model/invasion_info.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_user_info.h"
#include "units/items/item_effects.h"
#include "units/items/use_item_call.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

using namespace QvApi;

// Writes to two places: the money goes to the player's user data, the medals and the place to the
// given standing. The user info is updated after the three amounts are set, so that it can take
// the new ones.
void ApplyCounters(const PvpPlayerCounters& counters, PvpStanding& standing) {
    UserData& user = Player().userData;
    user.jewel = counters.jewel;
    user.coin = counters.coin;
    user.friendPoint = counters.friendPoint;
    UserInfoHub().UpdateUserInfo();
    standing.pvpMedal = counters.pvpMedal;
    standing.pvpRanking = counters.pvpRanking;
}

void ApplyReward(const Response_pvp_getreward& response) {
    // Either kind of reward is enough: a counter message with an empty `reachedReward` is still
    // applied. With neither, the player's data stays as it is.
    if (!response.updateInfo || (!response.counterReward.HasMessage() && response.reachedReward.empty())) {
        return;
    }
    const PvpUpdateInfo& update = *response.updateInfo;
    // Taken directly and not through `ChangeUserData`, so `pastUserData` does not move when a
    // reward is received.
    Response_pvp_getdata& state = *PvP().userData;
    if (update.player) {
        ApplyCounters(*update.player, state.player);
    }
    // An empty list means no update here, not that the player owns nothing, so it must not be set.
    if (!update.items.empty()) {
        Player().SetItemList(update.items);
    }
    if (!update.units.empty()) {
        Player().SetUnitList(update.units);
    }
    state.nextReachedReward = update.nextReachedReward;
}

} // namespace

void PvPDataInfo::RequestPvPGetData(int pvpId, int invasionId, Done<Response_pvp_getdata> callback) {
    Call_pvp_getdata(SeasonRequest(pvpId, invasionId), OnSuccess(callback));
}

void PvPDataInfo::RequestPvPSaveArea(int area, Done<Response_pvp_save_area> endCallback) {
    const auto ward = Invasion().GetSelectedWardData();
    // The request takes its season from the ward's first event, so there must be one. Otherwise
    // nothing is sent and `endCallback` does not run.
    if (!ward || ward->eventId.empty()) {
        return;
    }
    const auto apply = [endCallback](std::shared_ptr<Response_pvp_save_area> response) {
        // Set before the callback, because later steps depend on it: `RequestPvPMatching` sends
        // the chosen assault level for a player who has joined.
        Get().status = PvPStatus(response->player.pvpStatus);
        endCallback(response);
    };
    // The response type is named because it cannot be deduced from a lambda, as it can from a
    // `Done`.
    Call_pvp_save_area({SeasonRequest(ward->GetEventId(0)), area}, OnSuccess<Response_pvp_save_area>(apply));
}

void PvPDataInfo::RequestPvPRecieveReward(int invasionId, int pvpId, Done<Response_pvp_getreward> endCallback) {
    Call_pvp_getreward(SeasonRequest(pvpId, invasionId), ApplyOnSuccess(ApplyReward, endCallback));
}

void PvPDataInfo::RequestPvPCradleMix(int baseType, int baseNo, int materialType, int materialNo,
                                      Done<Response_pvp_treasure_mix> endCallback) {
    PvPDataInfo& pvp = Get();
    if (!pvp.CurrentPvP()) {
        return;
    }
    // The materials travel as a JSON list, although a mix gives just one here.
    const std::vector<MaterialTreasureNo> materials = {{materialType, materialNo}};
    // The answer brings the treasures as they are after the mix, so they replace the old ones and
    // no material is taken out by hand.
    const auto apply = [](const auto& response) { ChangeUserData().pvpTreasures = response.pvpTreasures; };
    Call_pvp_treasure_mix({SeasonRequest(pvp.pvpId, 0), baseType, baseNo, ToJson(materials), pvp.pvpToken, pvp.pvpHash},
                          ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPCradleOpen(int invasionId, int pvpId, int treasureNo,
                                       Done<Response_pvp_treasure_open> endCallback, Failed failedCallback) {
    const auto apply = [](const Response_pvp_treasure_open& response) {
        // The past copy is made before anything is written, so it keeps the medals and treasures
        // from before the opening.
        Response_pvp_getdata& state = ChangeUserData();
        if (response.player) {
            ApplyCounters(*response.player, state.player);
        }
        Player().SetItemList(response.items);
        Player().SetUnitList(response.units);
        state.pvpTreasures = response.pvpTreasures;
    };
    Call_pvp_treasure_open({SeasonRequest(pvpId, invasionId), treasureNo},
                           ApplyOnSuccess(apply, endCallback, failedCallback));
}

void PvPDataInfo::RequestUseItem(int category, int id, int amount, Callback<void()> endCallback) {
    const auto apply = [endCallback](std::shared_ptr<Response_player_useitem_common> response) {
        if (response->player) {
            // Replaces the whole user data, not single counters, and so has to come before the
            // user info is updated.
            Player().userData = *response->player;
            UserInfoHub().UpdateUserInfo();
        }
        Player().SetItemList(response->items);
        // `RequestPvPStartBattle` reads these effects to note the cradle items in force, so an
        // item used just before a fight counts for it.
        PlayerItemEffects().SetEffectItems(response->itemEffects);
        endCallback();
    };
    Call_player_useitem_common({{}, category, id, amount}, OnSuccess<Response_player_useitem_common>(apply));
}

void PvPDataInfo::RequestPvPRanking(int pvpId, PvPRankingType category, Done<Response_pvp_ranking> endCallback) {
    Call_pvp_ranking({SeasonRequest(pvpId), int(category)}, OnSuccess(endCallback));
}

void PvPDataInfo::RequestPvPHistory(Done<Response_pvp_history> endCallback) {
    // Names no season, and so can be asked while none is running.
    Call_pvp_history({}, OnSuccess(endCallback));
}

void PvPDataInfo::RequestPvPRankingRewardList(int pvpId, Done<Response_pvp_rankingRewardList> callback) {
    Call_pvp_rankingRewardList(SeasonRequest(pvpId), OnSuccess(callback));
}

void PvPDataInfo::RequestPvPArrivalRewardList(int pvpId, Done<Response_pvp_reachedRewardList> callback) {
    Call_pvp_reachedRewardList(SeasonRequest(pvpId), OnSuccess(callback));
}

void PvPDataInfo::RequestPvPCradleRewardList(int pvpId, Done<Response_pvp_cradleRewardList> callback) {
    Call_pvp_CradleRewardList(SeasonRequest(pvpId), OnSuccess(callback));
}

} // namespace drevan

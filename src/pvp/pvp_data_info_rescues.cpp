/*
 * Makes the calls about captivity: the ways to get out of it and the requests for rescue. They go
 * through `CallInSeason`, which adds the id of the running season. Answers that change the
 * player's state are copied into `userData` by `ApplyEscape` or `ApplyRescueCount`, and both first
 * leave the old state in `pastUserData`.
 */
#include "api/on_success.h"
#include "pvp/pvp_data_info.h"
#include "shell/shared_objects_user_info.h"
#include "units/player/player_data.h"

namespace drevan {

using namespace QvApi;

// Without a running season nothing is sent and `onComp` does not run, so no callback may be relied
// on to end a wait.
template <class Response>
void PvPDataInfo::CallInSeason(Endpoint<PvpRescueRequest, Response> call, CodeCallback<Response> onComp) {
    if (const auto season = Get().CurrentPvP()) {
        call({{}, season->pvpId}, std::move(onComp));
    }
}

void PvPDataInfo::ApplyEscape(const PvpEscapeResponse& response) {
    UserInfoHub().UpdateUserInfo();
    Response_pvp_getdata& state = ChangeUserData();
    // The cast assigns the `PvpStanding` part alone; whatever the player in `userData` has beyond
    // it, such as the chain status, is left as it was.
    static_cast<PvpStanding&>(state.player) = response.player;
    state.nextReachedReward = response.nextReachedReward;
}

void PvPDataInfo::ApplyRescueCount(const PlayerRescueCountInfo& counts) {
    // Replaces the rescue counts through the base that holds them and leaves the rest of the
    // player alone.
    static_cast<PlayerRescueCountInfo&>(ChangeUserData().player) = counts;
}

void PvPDataInfo::RequestPvPRevive(Done<Response_pvp_escape_revive> endCallback) {
    const auto apply = [](const Response_pvp_escape_revive& response) {
        // The answer comes as a plain reference here, so a copy is made that outlives it.
        Get().ResEscapeRevive = std::make_shared<Response_pvp_escape_revive>(response);
        // Has to run first: it leaves the old state in `pastUserData`, from which the count is
        // then fetched. A count of 2 stays 2 even if the answer says 0.
        ApplyEscape(response);
        // A revival leaves the count of friends' attempts as it was.
        Get().userData->player.friendTryRescueNum = Get().pastUserData->player.friendTryRescueNum;
    };
    CallInSeason(Call_pvp_escape_revive, ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPEscapeRetire(Done<Response_pvp_escape_retire> endCallback) {
    const auto apply = [](const Response_pvp_escape_retire& response) {
        Get().ResEscapeRetire = std::make_shared<Response_pvp_escape_retire>(response);
        ApplyEscape(response);
    };
    CallInSeason(Call_pvp_escape_retire, ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPEscapeSpecial(Done<Response_pvp_escape_special> endCallback) {
    const auto apply = [](const PvpEscapeResponse& response) {
        // `ApplyEscape` begins by updating the user info, so the new number of jewels has to be in
        // place by then.
        Player().userData.jewel = response.player.jewel;
        ApplyEscape(response);
    };
    CallInSeason(Call_pvp_escape_special, ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPRescueRequest(Done<Response_pvp_rescue_request> endCallback) {
    const auto apply = [](const Response_pvp_rescue_request& response) { ApplyRescueCount(response.player); };
    CallInSeason(Call_pvp_rescue_request, ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPRescueCancel(Done<Response_pvp_rescue_cancel> endCallback) {
    const auto apply = [](const Response_pvp_rescue_cancel& response) { ApplyRescueCount(response.player); };
    CallInSeason(Call_pvp_rescue_cancel, ApplyOnSuccess(apply, endCallback));
}

void PvPDataInfo::RequestPvPRescueGetList(Done<Response_pvp_rescue_getlist> endCallback) {
    CallInSeason(Call_pvp_rescue_getlist, OnSuccess(endCallback));
}

void PvPDataInfo::RequestPvPRescueHistory(Done<Response_pvp_rescue_history> endCallback) {
    CallInSeason(Call_pvp_rescue_history, OnSuccess(endCallback));
}

} // namespace drevan

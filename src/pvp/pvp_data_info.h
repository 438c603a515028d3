#pragma once

#include "pvp/server/pvp_battle_calls.h"
#include "pvp/server/pvp_lobby_calls.h"
#include "pvp/server/pvp_ranking_calls.h"
#include "pvp/server/pvp_rescue_calls.h"
#include "units/items/boost_data.h"

namespace drevan {

class WardData;
struct PvPInfo;

/// Whether the player has chosen an area in the present season.
ENUM(PvPStatus, NonJoin, Join, StatusNum);

/// The player's PvP state, and the way to every PvP call. It is `Hub().pvpInfo`, which a resumed battle replaces with
/// the copy in its snapshot; an answer always goes to the one that the hub holds by then.
///
/// A call goes on only upon success, and most change nothing for a caller without a callback. One that needs a season
/// fails without being sent when none is running.
class PvPDataInfo {
public:
    NESTED_ENUM(PvPBattleCategory, Normal = 1, Escape, Exercises, Rescue, Continue);
    NESTED_ENUM(PvPTokenType, Start, End, Survive, Mix);
    NESTED_ENUM(PvPBattleResult, Lose, Win);
    NESTED_ENUM(RateChangeType, Keep, Up, Down);

    template <class Response>
    using Done = Callback<void(std::shared_ptr<Response>)>;
    using Failed = Callback<void()>;
    using OptionalText = std::optional<std::string>;

    /// The season stays, even past its end, until it is chosen again. Null when none is running.
    std::shared_ptr<PvpData> CurrentPvP();
    std::shared_ptr<const PvPInfo> CurrentInfo();
    /// Chooses the last of the invasion's seasons that is running.
    void SetCurrentPvPInfo();
    /// What campaigns add to the bonus of each assault level, from level 1.
    const std::vector<float>& AddAssaultLevelRate() const { return _addAssaultLevelRate; }

    static bool IsWithinTheTime(int time, int from, int to) { return from <= time && time <= to; }
    static bool IsCurrentCampaign(const PvpData::Campaigns& campaign);
    /// "01:02:05"; never negative.
    static std::string GetDigitalTimeHourMinuteSecondString(int seconds);

    void ApplyBattle(const Response_pvp_startbattle& response, std::string opponent);
    void ApplyRescueBattle(const Response_pvp_startbattle_rescue& response, std::string opponent);
    void PlayAnimRateChange(RateChangeType type);
    PvPStatus Status() const { return status; }
    void SetStatus(PvPStatus value) { status = value; }

    // The lobby (pvp_data_info_lobby.cpp).

    static void RequestPvPGetData(int pvpId, int invasionId, Done<Response_pvp_getdata> callback);
    /// In the season of the selected ward.
    static void RequestPvPSaveArea(int area, Done<Response_pvp_save_area> endCallback);
    static void RequestPvPRecieveReward(int invasionId, int pvpId, Done<Response_pvp_getreward> endCallback);
    static void RequestPvPCradleMix(int baseType, int baseNo, int materialType, int materialNo,
                                    Done<Response_pvp_treasure_mix> endCallback);
    static void RequestPvPCradleOpen(int invasionId, int pvpId, int treasureNo,
                                     Done<Response_pvp_treasure_open> endCallback, Failed failedCallback = {});
    static void RequestUseItem(int category, int id, int amount, Callback<void()> endCallback);
    static void RequestPvPRanking(int pvpId, PvPRankingType category, Done<Response_pvp_ranking> endCallback);
    static void RequestPvPHistory(Done<Response_pvp_history> endCallback);
    static void RequestPvPRankingRewardList(int pvpId, Done<Response_pvp_rankingRewardList> callback);
    static void RequestPvPArrivalRewardList(int pvpId, Done<Response_pvp_reachedRewardList> callback);
    static void RequestPvPCradleRewardList(int pvpId, Done<Response_pvp_cradleRewardList> callback);

    // Captivity (pvp_data_info_rescues.cpp).

    static void RequestPvPRevive(Done<Response_pvp_escape_revive> endCallback);
    static void RequestPvPEscapeRetire(Done<Response_pvp_escape_retire> endCallback);
    static void RequestPvPEscapeSpecial(Done<Response_pvp_escape_special> endCallback);
    static void RequestPvPRescueRequest(Done<Response_pvp_rescue_request> endCallback);
    static void RequestPvPRescueCancel(Done<Response_pvp_rescue_cancel> endCallback);
    static void RequestPvPRescueGetList(Done<Response_pvp_rescue_getlist> endCallback);
    static void RequestPvPRescueHistory(Done<Response_pvp_rescue_history> endCallback);

    // Battles (pvp_data_info_battles.cpp).

    static void RequestPvPMatching(PvPBattleCategory category, Done<Response_pvp_matching> endCallback,
                                   Failed errorCallback = {});
    /// The caller keeps the token in `pvpToken`.
    static void RequestPvPTokenCreate(PvPBattleCategory category, PvPTokenType tokenType, OptionalText hash,
                                      Done<Response_pvp_token_create> endCallback, Failed failedCallback = {});
    static void RequestPvPStartBattle(PvPBattleCategory category, std::string token, OptionalText hash,
                                      std::string opponentUserId, OptionalText assaultLevel,
                                      Done<Response_pvp_startbattle> endCallback, Failed errorCallback = {});
    static void RequestPvPStartRescueBattle(std::string token, std::string opponentUserId, std::string rescueUserId,
                                            int jailedNum, int rescueRequestNum,
                                            Done<Response_pvp_startbattle_rescue> endCallback,
                                            Callback<void(ResponseCode)> failedCallback = {});
    static void RequestPvPResult(int invasionId, int pvpId, std::string token, int win,
                                 const std::string& opponentUserId, std::string hash,
                                 Done<Response_pvp_battleresult> endCallback, Failed failedCallback = {});
    /// Asks whether a battle may be resumed, and passes on every code.
    static void RequestPvPBattlemilestone(std::string hash, int pvpId,
                                          QvApi::CodeCallback<Response_pvp_battlemilestone> endCallback);

    // The battle being prepared or fought. Snapshots store these members by name, misspellings and all.
    PvPBattleCategory pvpBattleCategory{};
    OpponentData pvpOpponentData;
    std::string pvpAssultLevel;
    std::string pvpToken;
    std::string pvpHash;
    int pvpId = 0;
    std::string opponentUserId;
    int dropCategory = 0;
    /// A `PvPBattleResult`.
    int battleWinLose = 0;
    /// The last "pvp/getdata", kept up to date by the other answers; and what it said before the last of them.
    std::shared_ptr<Response_pvp_getdata> userData = std::make_shared<Response_pvp_getdata>();
    std::shared_ptr<Response_pvp_getdata> pastUserData;
    PvPStatus status = PvPStatus::NonJoin;

    // What the top page has yet to play or do.
    RateChangeType rateChangeType = RateChangeType::Keep;
    bool _isPlayedAnimRateChange = false;
    bool isPlayAnimRateChange = false;
    bool isPlayBelongAnim = false;
    bool isPlayResurrectionAnim = false;
    bool isPlayRebootAnim = false;
    bool isPlayRescueAnim = false;
    bool isPlayFatalAnim = false;
    bool isPvPPartySelect = false;
    bool isRequestPvPTop = false;
    /// Report the battle in progress as lost.
    bool isRequestPvPBattleAfter = false;
    bool isRequestPvPResultAfter = false;
    bool isOpenItemDialog = false;

    // The cradle items that were in force when the battle began.
    std::optional<BoostData> appearItemData;
    std::optional<BoostData> awakeItemData;
    RECORD(PvPDataInfo);

    // These are not stored.
    std::shared_ptr<Response_pvp_escape_revive> ResEscapeRevive;
    std::shared_ptr<Response_pvp_escape_retire> ResEscapeRetire;
    std::shared_ptr<Response_pvp_battleresult> PvPBattleResultResponse;
    std::shared_ptr<WardData> wardData;
    int CurrentSelectHistoryPvPId = -1;

private:
    static PvPDataInfo& Get();
    /// Notes the present state in `pastUserData`, and gives it to be changed.
    static Response_pvp_getdata& ChangeUserData();
    static PvpSeasonRequest SeasonRequest(int pvpId);
    static PvpSeasonRequest SeasonRequest(int pvpId, int invasionId);
    /// Makes one of the calls about captivity.
    template <class Response>
    static void CallInSeason(QvApi::Endpoint<PvpRescueRequest, Response> call, QvApi::CodeCallback<Response> onComp);
    static void ApplyEscape(const PvpEscapeResponse& response);
    static void ApplyRescueCount(const PlayerRescueCountInfo& counts);
    static void ApplyResult(const Response_pvp_battleresult& response);
    void SetAddAssaultLevelRate();

    std::shared_ptr<PvpData> _currentPvP;
    std::vector<float> _addAssaultLevelRate;
};

/// The hub's.
PvPDataInfo& PvP();
/// The same, null before the first PvP data.
const std::shared_ptr<PvPDataInfo>& SharedPvP();

} // namespace drevan

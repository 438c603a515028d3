#pragma once

#include "api/on_success.h"
#include "raid/raid_calls.h"

namespace drevan {

class Text;

/// The raid that the player has chosen, and the way to the raid calls. It is `Hub().raidInfo`; snapshots store it.
class RaidDataInfo {
public:
    /// What the first unit of a winning party did.
    struct Record {
        int unitId = 0;
        int64_t maxDamage = 0;
        int64_t totalDamage = 0;
        RECORD(Record);
    };

    template <class Response>
    using Done = QvApi::ResponseCallback<Response>;

    /// Null when the selected ward has no raid for the player.
    std::shared_ptr<RaidData> CurrentRaid();
    /// Chooses the selected ward's raid, if it is open and its boss is not of the player's side.
    void SetCurrentRaidData();
    void SetRaidData(std::shared_ptr<RaidData> raid);

    /// `failed` runs when the call fails, after the gateway's dialog.
    static void RequestRaidGetData(int raidId, Done<Response_raid_getraiddata> callback, Callback<void()> failed = {});
    static void RequestRaidTokenCreate(RaidTokenType tokenType, std::string hash,
                                       Done<Response_raid_token_create> endCallback,
                                       Callback<void()> failedCallback = {});
    static void RequestRaidGiveup(Done<Response_raid_giveup> endCallback);
    /// Asks whether a fight may be resumed, and passes on every code.
    static void RequestRaidBattlemilestone(std::string hash, int raidId,
                                           QvApi::CodeCallback<Response_raid_battlemilestone> endCallback);
    /// Reports the fight in the hub's `battleInfo`, whose results it takes away.
    static void RequestRaidResult(int raidId, int level, int win, std::string token, std::string hash,
                                  Done<Response_raid_battleresult> endCallback, Callback<void()> errorCallback = {});

    /// Shows the time until the boss's next action. True once that has come, and the raid should be fetched again.
    static bool UpdateTimeText(Text& text, int limitTime, int actionId);
    static std::string GetActionTimeText(const std::string& timeText, int actionId);

    int raidId = 0;
    /// As it was when the raid was chosen.
    int raidLevel = 0;
    /// 0 for no limit.
    int stintTurn = 0;
    /// 1 for a win.
    int battleWinLose = 0;
    /// The raid page should fetch the raid when it opens.
    bool isRequestRaidTop = false;
    RECORD(RaidDataInfo);

private:
    std::shared_ptr<RaidData> _currentRaid;
};

} // namespace drevan

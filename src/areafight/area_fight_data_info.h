#pragma once

#include "api/on_success.h"
#include "areafight/match_type.h"
#include "areafight/server/area_fight_records.h"
#include "battle/flow/battle_info.h"
#include "invasion/server/area_fight_data.h"
#include "units/party/practice_match_opponent.h"

namespace drevan {

namespace AreaFight {
struct MapBgInfo;
struct MapInfo;
} // namespace AreaFight
struct Response_areafight_getdata;
struct Response_areafight_startBattle;

/// Carries an area fight from the lobby to the field, and its outcome to the result page. It is `Hub().areaFightData`.
class AreaFightDataInfo : public BattleInfoBase {
public:
    NESTED_ENUM(WinLose, Lose, Win);

    static constexpr int myPlayerNo = 0;
    static constexpr int playerCount = 2;

    /// Null, and 0, when the selected ward has none open.
    std::shared_ptr<AreaFightData> CurrentAreaFight();
    int CurrentAreaFightId() { return CurrentAreaFight() ? _currentAreaFight->areaFightId : 0; }
    void SetCurrentAreaFightData();

    int64_t opponentUserId() const { return opponentData ? opponentData->userId : 0; }
    bool IsEnableMilestone() const { return !AreaFight::MatchTypeExtension::IsPractice(matchType); }
    /// Where the fight takes place. The server names no ward for a practice match.
    int GetWardNumber() const;

    void ResetOpponent();
    void ApplyOpponent(AreaFight::MatchType match, PracticeMatchUtility::MatchOpponent list,
                       AreaFightOpponentMatch opponent);
    void ApplyBattle(const Response_areafight_startBattle& response);

    static void RequestAreaFightGetUserData(int invasionId, int areaFightId,
                                            QvApi::ResponseCallback<Response_areafight_getdata> callback);
    /// Asks whether a match may be resumed, and passes on every code.
    static void RequestAreaFightBattlemilestone(int invasionId, int areaFightId, std::string hash,
                                                QvApi::CodeCallback<QvApiResponseBase> endCallback);

    bool isRequestAreaFightTop = false;
    AreaFight::MatchType matchType = AreaFight::MatchType::Normal;
    PracticeMatchUtility::MatchOpponent opponentType = PracticeMatchUtility::MatchOpponent::Standard;
    AreaFightUserData playerData;
    std::optional<AreaFightOpponentMatch> opponentData;
    std::string token;
    std::string hash;
    int areaFightId = 0;
    int stageId = 1;
    RECORD(AreaFightDataInfo, BattleInfoBase);

    // These are not stored: a resumed match starts from its beginning.
    WinLose battleWinLose = WinLose::Lose;
    std::shared_ptr<AreaFight::MapInfo> mapInfo;
    std::shared_ptr<AreaFight::MapBgInfo> mapBgInfo;

private:
    std::shared_ptr<AreaFightData> _currentAreaFight;
};

} // namespace drevan

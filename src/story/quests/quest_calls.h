#pragma once

#include "battle/drops/session_setting.h"
#include "battle/flow/battle_records.h"
#include "battle/flow/quest_battle_calls.h"
#include "units/player/player_records.h"

// The calls that start and end a quest battle; those that it makes while it runs are the battle's. Each is made with
// a token that is asked for just before it.
namespace drevan {

struct QuestManagerData;

/// Starts a quest.
struct Request_quest_Sneak : QvApiRequestBase {
    Request_quest_Sneak() = default;
    /// For the quest of the hub's `battleInfo`. A tutorial quest becomes a story quest, there too.
    explicit Request_quest_Sneak(std::string token);

    int invasionId = 0;
    int areaNumber = 0;
    int questCategory = 0;
    std::string questToken;
    int questGroupId = 0;
    int questId = 0;
    int difficulty = 0;
    RECORD(Request_quest_Sneak, QvApiRequestBase);
};

/// The battle that the server has set up, as a quest's start and a raid's both answer it: what `SetNormalQuestRes`
/// applies. A field of one call's answer belongs in that call's record.
struct QuestSneakResponse : Response_invasion_sneak {
    int friendPoint = 0;
    std::string hash;
    std::vector<SessionSetting> sessionSettingList;
    std::vector<int> targetAchieveIdList;
    RECORD(QuestSneakResponse, Response_invasion_sneak);
};

/// A quest's battle that the server has set up.
struct Responce_quest_sneak : QuestSneakResponse {
    RECORD(Responce_quest_sneak, QuestSneakResponse);
};

/// Reports a win.
struct Request_quest_clear : Request_quest_battlemilestone {
    std::string questToken;
    // The three result lists of `BattleInfo`, as JSON.
    std::string dropResult;
    std::string clearTrophyList;
    std::string updateAchieveList;
    RECORD(Request_quest_clear, Request_quest_battlemilestone);
};

/// What a win has brought, and all that the player has afterwards. The misspellings are the wire's.
struct Response_quest_clear : QvApiResponseBase {
    struct CunitBonusResult {
        int unitNo = 0;
        int experience = 0;
        int level = 0;
        int resonanceCount = 0;
        int gainExperience = 0;
        int gainResonanceCount = 0;
        RECORD(CunitBonusResult);
    };
    struct CclearQuestTrophiesComplete {
        std::string body;
        std::vector<SeverItemData> reward;
        RECORD(CclearQuestTrophiesComplete);
    };
    struct CclearQuestTrophies {
        int trophyId = 0;
        std::vector<SeverItemData> reward;
        RECORD(CclearQuestTrophies);
    };
    struct Cplayer {
        int rank = 0;
        int experience = 0;
        int stamina = 0;
        int staminaSpendUtcTime = 0;
        int jewel = 0;
        int coin = 0;
        int friendPoint = 0;
        RECORD(Cplayer);
    };
    struct CampaignActiveList {
        struct CampaignData {
            /// 1 when it ran.
            int flg = 0;
            RECORD(CampaignData);
        };
        CampaignData credit, userexp, unitext, resonancep, resonancea, invension, medal;
        RECORD(CampaignActiveList);
    };

    int gainCoin = 0;
    int gainUserExprience = 0;
    int gainUnitExprience = 0;
    uint64_t gainInvasionPoint = 0;
    std::vector<InvResDispCondition> invasionCondition;
    std::vector<InvResBattleInvasionEffect> applyItemEffects;
    std::vector<InvResBattleInvasionEffect> applyInvasionBonus;
    std::vector<InvResBattleInvasionEffect> applyAreaEffects;
    std::optional<InvResBattleWarStatus> applyInvasionCondition;
    /// One for each unit of the party, in the order of its places.
    std::vector<CunitBonusResult> unitBonusResult;
    std::optional<CclearQuestTrophiesComplete> trophiesCompleteReward;
    std::vector<CclearQuestTrophies> clearQuestTrophies;
    std::vector<SeverItemData> dropUnits;
    std::vector<SeverItemData> dropItems;
    /// Absent when the server leaves it out: the player's own figures then stand as they were.
    std::optional<Cplayer> player;
    ServerUnitList units;
    std::vector<userAttachmentData> attachments;
    ServerItemList items;
    std::shared_ptr<QuestManagerData> quests;
    CampaignActiveList campaignActiveList;
    RECORD(Response_quest_clear, QvApiResponseBase);
};

namespace QvApi {
inline constexpr Endpoint<Request_quest_Sneak, Responce_quest_sneak> Call_quest_sneak{"quest/sneak"};
inline constexpr Endpoint<Request_quest_clear, Response_quest_clear> Call_quest_clear{"quest/clear"};
/// The clear of the tutorial's first and second quest, which is also its next step: the same clear, answered as any
/// other.
inline constexpr Endpoint<Request_quest_clear, Response_quest_clear> Call_tutorial_updatestep2{"tutorial/updatestep/2"};
inline constexpr Endpoint<Request_quest_clear, Response_quest_clear> Call_tutorial_updatestep3{"tutorial/updatestep/3"};
} // namespace QvApi

} // namespace drevan

#pragma once

#include "invasion/server/area_fight_data.h"
#include "invasion/server/boost_records.h"
#include "invasion/server/dispatch_tables.h"
#include "invasion/server/invasion_status.h"
#include "invasion/server/pvp_data.h"
#include "invasion/server/raid_data.h"
#include "invasion/server/ward_records.h"
#include "story/quests/quest_data.h"
#include "units/special_effects/special_effect.h"

namespace drevan {

/// The player's part in the event.
struct InvResUser {
    int64_t userId = 0;
    /// `None` until the player has joined.
    InvasionSide forceType = InvasionSide::None;
    /// The player's world.
    int forceNumber = 0;
    int invasionId = 0;
    uint64_t invasionPoint = 0;
    int invasionPointRank = 0;
    /// Souls, as they stood when one was last spent.
    int pvpTicket = 0;
    int pvpTicketSpendUtcTime = 0;
    int pvpTicketMax = 0;
    RECORD(InvResUser);
};

/// The period of one event.
struct InvResInvSchedule {
    int invasionId = 0;
    InvasionStatus status = InvasionStatus::Disable;
    std::string invasionName;
    int releaseUtcTime = 0;
    int expireUtcTime = 0;
    RECORD(InvResInvSchedule);
};

/// How a side presents itself.
struct InvResForceSetting {
    InvasionSide forceType = InvasionSide::None;
    std::string symbolBannerUrl;
    std::string symbolVoiceFileName;
    RECORD(InvResForceSetting);
};

/// The present round of the war.
struct InvResWarStatus {
    int warStatusReleaseUtcTime = 0;
    int warStatusExpireUtcTime = 0;
    std::vector<InvResInvBonus> invasionBonus;
    /// The wards that are open.
    std::vector<InvResArea> area;
    std::vector<InvResCondition> condition;
    RECORD(InvResWarStatus);
};

/// The whole state of the event. It comes with the player data, and with most answers about dispatches.
struct InvResInvasion {
    /// The present event and the next.
    std::vector<InvResInvSchedule> invasionSchedule;
    std::vector<InvResInvSchedule> invasionPastSchedule;
    InvResUser user;
    std::string eventBannerUrl;
    int status = 0;
    /// The first is the side that a newcomer joins.
    std::vector<InvasionSide> joinLimit;
    std::vector<InvResForceSetting> forceSetting;
    InvResWarStatus warStatus;
    std::vector<InvResEvent> events;
    std::vector<InvResOrder> orders;
    std::vector<InvResAreaEffect> areaEffects;
    std::optional<PvpList> pvp;
    RaidList raid;
    AreaFightList areaFightQuests;
    QuestManagerData quests;
    std::vector<InvResBoostItemEffect> itemEffects;
    std::vector<InvResSpecialBoost> exclusiveItemEffects;
    InvResGameParams gameParams;
    std::vector<SpecialEffectArea> statusEffect;
    /// How many rewards for points wait to be collected.
    int reachRewardBadge = 0;
    RECORD(InvResInvasion);
};

} // namespace drevan

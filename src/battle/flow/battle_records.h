#pragma once

#include "api/records.h"
#include "units/enums/invasion_side.h"

namespace drevan {

/// An ability that the invasion applies to a battle.
struct InvResBattleInvasionEffect {
    int effectId = 0;
    int expireUtcTime = 0;
    RECORD(InvResBattleInvasionEffect);
};

/// How the battle's ward stands.
struct InvResBattleWarStatus {
    int warStatus = 0;
    int gainInvasionPointPercent = 0;
    int expireUtcTime = 0;
    RECORD(InvResBattleWarStatus);
};

/// One side's points after a battle.
struct InvResDispCondition {
    InvasionSide forceType = InvasionSide::None;
    uint64_t point = 0;
    RECORD(InvResDispCondition);
};

/// Base of every answer that starts a battle.
struct Response_invasion_sneak : QvApiResponseBase {
    std::vector<InvResBattleInvasionEffect> applyItemEffects;
    std::vector<InvResBattleInvasionEffect> applyInvasionBonus;
    std::vector<InvResBattleInvasionEffect> applyAreaEffects;
    std::optional<InvResBattleWarStatus> applyInvasionCondition;
    RECORD(Response_invasion_sneak, QvApiResponseBase);
};

/// Base of the answers that end a battle of an event. They bring the effects that were in force again, as the answer
/// that started the battle did, without being one.
struct InvasionBattleResponse : QvApiResponseBase {
    std::vector<InvResBattleInvasionEffect> applyItemEffects;
    std::vector<InvResBattleInvasionEffect> applyInvasionBonus;
    std::vector<InvResBattleInvasionEffect> applyAreaEffects;
    std::optional<InvResBattleWarStatus> applyInvasionCondition;
    int gainCoin = 0;
    uint64_t gainInvasionPoint = 0;
    /// One for each side.
    std::vector<InvResDispCondition> invasionCondition;
    RECORD(InvasionBattleResponse, QvApiResponseBase);
};

} // namespace drevan

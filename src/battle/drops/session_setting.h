#pragma once

#include "engine/core/schema.h"

namespace drevan {

/// Whether a drop comes from an enemy itself or from a broken part of it.
ENUM(DropKind, Normal, BodyPart);

/// Something that the server has put on an enemy.
struct DropData {
    bool IsBodypartDrop() const { return dropKind == int(DropKind::BodyPart); }

    /// The enemy's `PartyPosType`.
    int pos = 0;
    int dropKind = 0;
    int partsEnemyId = 0;
    int itemCategory = 0;
    int itemId = 0;
    int itemLevel = 0;
    int amount = 0;
    RECORD(DropData);
};

/// What the server has decided for one wave.
struct SessionSetting {
    int enemyGroupId = 0;
    int sessionId = 0;
    int sessionType = 0;
    int order = 0;
    std::vector<DropData> dropList;
    RECORD(SessionSetting);
};

/// A drop obtained so far, as the battle's snapshot keeps it.
struct DropMilestone {
    int sessionIndex = 0;
    /// Into that session's `dropList`.
    int dropIndex = 0;
    RECORD(DropMilestone);
};

/// A drop obtained, as it is reported.
struct DropResultData {
    static DropResultData From(const SessionSetting& session, const DropData& drop) {
        return {session.sessionType, session.order, drop.pos, drop.dropKind, drop.partsEnemyId};
    }

    int sessionType = 0;
    int order = 0;
    int pos = 0;
    int dropKind = 0;
    int partsEnemyId = 0;
    RECORD(DropResultData);
};

} // namespace drevan

#pragma once

#include "invasion/server/ward_records.h"
#include "units/enums/item_kind.h"

namespace drevan {

ENUM(DipatchResultStatus, Failed, Success, GreatSuccess, PerfectSuccess = 4);

/// The server's own figures for one ward of a dispatch to several.
struct InvResMultiPreviewNode {
    int areaNumber = 0;
    int costCredit = 0;
    int returnMinutes = 0;
    int successRate = 0;
    RECORD(InvResMultiPreviewNode);
};

using InvRescueUnit = InvResOrderUnit;

/// A unit after an outcome.
struct InvResUnitBonusResult {
    int unitNo = 0;
    int experience = 0;
    int level = 0;
    int gainExperience = 0;
    RECORD(InvResUnitBonusResult);
};

struct InvResGainItems {
    ItemKind itemCategory{};
    int itemId = 0;
    int itemLevel = 0;
    int amount = 0;
    int rewardRarity = 0;
    RECORD(InvResGainItems);
};

/// A quest that an outcome has opened.
struct InvResGainQuest {
    int areaNumber = 0;
    std::string bannerURL;
    int expireUtcTime = 0;
    int questGroupId = 0;
    RECORD(InvResGainQuest);
};

/// The outcome of one dispatch or rescue.
struct InvOrderResult {
    bool IsNewAreaEffect() const { return !gainAreaEffect.empty(); }
    bool IsNewQuest() const { return !gainQuestUnlock.empty(); }
    bool IsGetItem() const { return !gainItems.empty(); }

    int areaNumber = 0;
    DipatchResultStatus result = DipatchResultStatus::Failed;
    int gainCoin = 0;
    /// For each unit. The wire spells it so.
    int gainUnitExprience = 0;
    uint64_t gainInvasionPoint = 0;
    std::vector<InvRescueUnit> rescueUnitList;
    std::vector<InvResJailedUnit> jailedUnitList;
    std::vector<InvResUnitBonusResult> unitBonusResult;
    std::vector<InvResGainItems> gainItems;
    std::vector<InvResGainQuest> gainQuestUnlock;
    std::vector<InvResAreaEffect> gainAreaEffect;
    RECORD(InvOrderResult);
};

} // namespace drevan

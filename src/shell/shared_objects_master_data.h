#pragma once

#include "engine/core/routine.h"

#include <memory>

namespace drevan {

class MasterDataHolder;
class QuestMasterHolder;

/// The master data, and its load (assets/download_hub_part.cpp). A part of the hub: see `MasterDataHub()`.
struct MasterDataHubPart {
    std::shared_ptr<MasterDataHolder> masterDataHolder;
    std::shared_ptr<QuestMasterHolder> questMasterHolder;
    bool isMasterDataLoaded = false;

    /// The tables of every feature, the battle's scripts, the items' atlas and the downloaded texts, once.
    Routine LoadAndInitializeMasterData();
    /// Makes `masterDataHolder`, empty until the master data is loaded, and loads it (units/units_hub_part.cpp).
    void MakeGeneralTables();
    Routine LoadGeneralTables();
    /// Makes `questMasterHolder`, empty until the master data is loaded (story/quests/quest_hub_part.cpp).
    void MakeQuestTables();
    /// story/quests/quest_hub_part.cpp
    Routine LoadQuestTables();
};

/// The hub as `MasterDataHubPart`: include this header alone where a file needs no more of the hub.
MasterDataHubPart& MasterDataHub();

} // namespace drevan

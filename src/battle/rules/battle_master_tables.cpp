/*
 * Registers the battle's tables as a part of the master data and fills them from its cache.
 */
#include "battle/rules/battle_master_tables.h"

#include "data/master/master_data_holder_base.h"

namespace drevan {
namespace {

const MasterTablesPart::Registered<BattleMasterTables> registered;

} // namespace

void BattleMasterTables::DecodeTables(MasterDataHolderBase& cache) {
    cache.LoadFromCache(conditionInfos, "ConditionTable");
    cache.LoadFromCache(questTrophyInfos, "QuestTrophyTable");
    // Tested first, so a missing table leaves the pointer as it was, null at the start.
    if (cache.IsCached("CharaSettingParam")) {
        charaSettingParam = std::make_shared<CharaSettingParamAsset>(
            cache.LoadTableFromCache<CharaSettingParamAsset>("CharaSettingParam"));
    }
}

} // namespace drevan

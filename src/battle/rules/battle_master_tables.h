#pragma once

#include "battle/conditions/condition_info.h"
#include "battle/rules/chara_setting_param.h"
#include "battle/rules/quest_trophy_info.h"
#include "data/master/master_table.h"
#include "units/master/master_tables_part.h"

namespace drevan {

/// The battle's share of the general master tables, which the area fight and the quests read too: the status effects,
/// the default combos and the quests' trophies. Reach it as `MasterData().Part<BattleMasterTables>()`, or from the
/// tables that a fight was handed.
class BattleMasterTables : public MasterTablesPart {
public:
    void DecodeTables(MasterDataHolderBase& cache) override;

    /// Null for an unknown id.
    std::shared_ptr<const ConditionInfo> GetConditionInfo(int id) const { return conditionInfos.Find(id); }
    /// Null for an unknown id.
    std::shared_ptr<const QuestTrophyInfo> GetTrophyInfo(int id) const { return questTrophyInfos.Find(id); }

    MasterTable<ConditionInfo> conditionInfos;
    MasterTable<QuestTrophyInfo> questTrophyInfos;
    /// Null when it is missing.
    std::shared_ptr<const CharaSettingParamAsset> charaSettingParam;
};

} // namespace drevan

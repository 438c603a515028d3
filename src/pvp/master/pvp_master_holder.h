#pragma once

#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/rules/pvp_param_data.h"
#include "data/master/master_data_holder_base.h"
#include "pvp/master/pvp_master_rows.h"

namespace drevan {

/// The master tables of PvP. It is `Hub().pvpMasterHolder`. A row that is not there is null.
class PvPMasterHolder : public MasterDataHolderBase {
public:
    /// Throws when a table is missing or damaged.
    Routine LoadMasterTables();
    /// Fetches `pvpParamData`, which only a PvP battle needs. It is null if it cannot be had.
    Routine LoadPvPParamMaster();

    std::shared_ptr<const PvPInfo> GetPvPInfo(int id) const { return pvpInfos.Find(id); }
    std::shared_ptr<const PvPAreaInfo> GetAreaInfo(int pvpId, int areaNumber) const;
    std::shared_ptr<const PvPAreaEffectInfo> GetAreaEffectInfo(int id) const { return pvpAreaEffectInfos.Find(id); }

    MasterTable<PvPInfo> pvpInfos;
    MasterTable<CradleRewardInfo> cradleRewardInfos;
    MasterTable<PvPAreaInfo> pvpAreaInfos;
    MasterTable<PvPAreaEffectInfo> pvpAreaEffectInfos;
    std::shared_ptr<const PvPParamData> pvpParamData;
};

} // namespace drevan

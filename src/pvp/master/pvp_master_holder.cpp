/*
 * Fills the PvP tables one after another, each load awaited before the next begins, and finds an
 * area by joining a season's group with a ward number.
 */
#include "pvp/master/pvp_master_holder.h"

#include "assets/archive/asset_bundle_load_manager.h"

namespace drevan {

Routine PvPMasterHolder::LoadMasterTables() {
    co_await LoadMaterTable("PvPTable", pvpInfos);
    co_await LoadMaterTable("CradleRewardTable", cradleRewardInfos);
    co_await LoadMaterTable("PvPAreaTable", pvpAreaInfos);
    co_await LoadMaterTable<PvPAreaEffectInfo>("PvPAreaEffectTable", [this](std::vector<PvPAreaEffectInfo> effects) {
        // The effects are initialised here, before the table takes the list over.
        for (PvPAreaEffectInfo& effect : effects) {
            effect.Initialize();
        }
        pvpAreaEffectInfos.Assign(std::move(effects));
    });
}

Routine PvPMasterHolder::LoadPvPParamMaster() {
    return AssetBundleLoadManager::LoadObfuscatedText<PvPParamData>(
        "pvp", std::string(PvPParamData::FileName),
        [this](std::shared_ptr<PvPParamData> data) { pvpParamData = data; });
}

std::shared_ptr<const PvPAreaInfo> PvPMasterHolder::GetAreaInfo(int pvpId, int areaNumber) const {
    const auto season = GetPvPInfo(pvpId);
    return pvpAreaInfos.FindIf([&](const PvPAreaInfo& area) {
        // `season` is tested first, so an unknown season matches no area and its null is not read.
        return season && area.groupId == season->groupId && area.pointID == areaNumber;
    });
}

} // namespace drevan

/*
 * Fills the record from which an interrupted area fight resumes, and registers its deletion with
 * the save data.
 */
#include "areafight/area_fight_milestone.h"

#include "areafight/area_fight_data_info.h"
#include "data/save/save_data.h"

namespace drevan {
namespace {

const SaveData::SlotRecord kept(&AreaFightMilestone::Delete);

} // namespace

SCHEMA(AreaFightMilestone, FIELDS(areaFightDataInfo));

void AreaFightMilestone::SetAreaFightData(std::shared_ptr<BattleInfo> battle, std::shared_ptr<AreaFightDataInfo> info,
                                          std::string battleToken, std::string battleHash) {
    battleInfo = std::move(battle);
    areaFightDataInfo = std::move(info);
    // The token goes into both records: `CheckTokenHash` reads this one's, and the fight's own is
    // stored with it.
    areaFightDataInfo->token = token = std::move(battleToken);
    hash = std::move(battleHash);
}

} // namespace drevan

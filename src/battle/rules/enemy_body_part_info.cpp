/*
 * Builds a body part's data from its enemy row and a transform id, then serves its values from the
 * CharaParam made here. The getters dereference charaParam, so it must be set before they are
 * called.
 */
#include "battle/presentation/models/model_mappings.h"
#include "battle/rules/enemy_unit_info.h"
#include "data/master/master_data_holder.h"
#include "engine/core/log.h"
#include "units/params/chara_param.h"

namespace drevan {

EnemyUnitInfo::BodyPartInfo::BodyPartInfo(std::shared_ptr<const EnemyUnitInfo> row, int transformId)
    : info(std::move(row)) {
    // Must precede the CharaParam construction, which dereferences the row.
    if (!info) {
        throw Fault("a body part has no enemy row");
    }
    // An id without a mapping is accepted and leaves transformName unassigned here.
    if (const BodyPartMappingInfo* mapping = MasterData().GetBodyPartMappingInfo(transformId)) {
        transformName = mapping->transformName;
    }
    charaParam = std::make_shared<CharaParam>(*info, info->id, 0, PartyPosType::Leader);
}

int64_t EnemyUnitInfo::BodyPartInfo::hp() const {
    return charaParam->hp();
}

int EnemyUnitInfo::BodyPartInfo::atk() const {
    return charaParam->atk();
}

int EnemyUnitInfo::BodyPartInfo::brk() const {
    return charaParam->brk();
}

int EnemyUnitInfo::BodyPartInfo::brd() const {
    return charaParam->brd();
}

const std::string& EnemyUnitInfo::BodyPartInfo::iconName() const {
    return charaParam->icon();
}

} // namespace drevan

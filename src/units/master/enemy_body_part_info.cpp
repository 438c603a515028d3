/*
 * Joins an enemy row, an optional bone mapping and a set of parameters into one body part, whose
 * numbers are then read from the parameters, not from the row.
 */
#include "engine/core/log.h"
#include "units/master/enemy_unit_info.h"
#include "units/master/model_mappings.h"
#include "units/params/chara_param.h"

namespace drevan {

EnemyUnitInfo::BodyPartInfo::BodyPartInfo(std::shared_ptr<const EnemyUnitInfo> row, const BodyPartMappingInfo* mapping,
                                          std::shared_ptr<CharaParam> param)
    : info(std::move(row)), charaParam(std::move(param)) {
    // The accessors dereference both pointers without a check, so this constructor refuses a part
    // that lacks either.
    if (!info) {
        throw Fault("a body part has no enemy row");
    }
    if (!charaParam) {
        throw Fault("a body part has no parameters");
    }
    // Only the name is copied, so the part keeps no pointer to the mapping.
    if (mapping) {
        transformName = mapping->transformName;
    }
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

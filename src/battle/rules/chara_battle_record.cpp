/*
 * Keeps the damage figures of one unit and answers questions about its identity through unit(),
 * which throws while no unit info is set. The damage updates don't need the unit info.
 */
#include "battle/rules/chara_battle_record.h"

#include "engine/core/log.h"
#include "shell/util/long_math.h"
#include "units/master/player_unit_info.h"

namespace drevan {

SCHEMA(CharaBattleRecord, FIELDS(_playerUnitInfo, _maxAtkDamage, _atkDamage, _appliedDamage));

const PlayerUnitInfo& CharaBattleRecord::unit() const {
    if (!_playerUnitInfo) {
        throw Fault("the battle record has no unit");
    }
    return *_playerUnitInfo;
}

int CharaBattleRecord::unitID() const {
    return unit().unitId;
}

int CharaBattleRecord::level() const {
    return unit().level;
}

int CharaBattleRecord::equipLevel() const {
    return unit().equipLevel;
}

int CharaBattleRecord::resonanceCount() const {
    return unit().resonanceCount;
}

void CharaBattleRecord::UpdateAtkDamage(int64_t dmg) {
    // Clamping first keeps a negative hit out of both figures. With a maximum of 50 and a total of
    // 80, a hit of 30 leaves 50 and gives 110.
    dmg = std::max<int64_t>(dmg, 0);
    SetMaxAtkDamage(std::max(maxAtkDamage(), dmg));
    SetAtkDamage(LongExtensions::Add(atkDamage(), dmg));
}

void CharaBattleRecord::UpdateAppliedDamage(int64_t dmg) {
    SetAppliedDamage(LongExtensions::Add(appliedDamage(), std::max<int64_t>(dmg, 0)));
}

} // namespace drevan

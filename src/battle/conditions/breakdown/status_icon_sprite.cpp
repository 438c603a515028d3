/*
 * Maps a condition kind to its icon through a fixed table of places in _StatusIcons. The table and
 * the asset's icon order have to change together, since a place is a plain index.
 */
#include "battle/conditions/breakdown/status_icon_sprite.h"

#include "engine/core/ordered_map.h"
#include "engine/ui/sprite.h"

namespace drevan {

SCHEMA(StatusIconSprite, FIELDS(_StatusIcons, _DummyIcon));

namespace {

using enum ConditionKind;

// Where each kind's icon stands among the icons; kinds that share a look share a place.
const OrderedMap<ConditionKind, int> kIndexDic = {
    {Bleed, 1},
    {Paralysed, 2},
    {Confused, 3},
    {AttackUp, 4},
    {AttackDown, 5},
    {BreakUp, 6},
    {BreakDown, 7},
    {All, 0},
    {Invincible, 0},
    {AbsoluteAvoiddance, 0},
    {AbsoluteDefense, 0},
    {BreakDefUp, 8},
    {BreakDefDown, 9},
    {Regenerate, 21},
    {DefUp, 10},
    {DefDown, 20},
    {SkillCut, 12},
    {AvoidUp, 14},
    {GuardUp, 15},
    {BleedRegist, 16},
    {ParalysedRegist, 17},
    {ConfusedRegist, 18},
    {Awake, 19},
    {BrdCut, 11},
    {DefDownInBreaked, 13},
    {SkillCharge, 22},
    {WeakeningRegist, 23},
    {Weakening, 24},
    {NormBreakUp, 6},
    {DamageCutAtk, 25},
    {NewParalysed, 2},
    {MultiAttackNumUp, 26},
    {AttackSpeedUp, 27},
    {MoveSpeedUp, 28},
    {AttackRangeUp, 29},
    {CriticalUp, 30},
    {AttackSpeedDown, 31},
    {MoveSpeedDown, 32},
    {GuardDown, 33},
    {CriticalDown, 34},
    {SpGaugeDown, 36},
    {AvoidDown, 37},
};

} // namespace

std::shared_ptr<Sprite> StatusIconSprite::GetSprite(ConditionKind kind) const {
    const auto found = kIndexDic.find(kind);
    // The size check has to come before the slot is read. With 30 icons the valid places are 0 to
    // 29, so CriticalUp at 30 gets the dummy, as do an empty slot and a kind missing from the
    // table, such as SpGaugeUp. The dummy itself is returned unchecked and may be null.
    if (found == kIndexDic.end() || found->second >= StatusIconCount() || !_StatusIcons[size_t(found->second)]) {
        return _DummyIcon;
    }
    return _StatusIcons[size_t(found->second)];
}

} // namespace drevan

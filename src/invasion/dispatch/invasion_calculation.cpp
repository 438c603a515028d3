/*
 * Estimates success, cost and time of a dispatch or rescue from the server's tables. CalcDispatch
 * finds the level of difficulty, gathers four lists of abilities and lets Estimate combine them
 * with the units. Each figure starts from a default, takes in the units, runs through the chain of
 * abilities, then gets the ward's own adjustment and last its limits. That order affects the
 * result, since additions and factors are mixed.
 */
#include "invasion/dispatch/invasion_calculation.h"

#include "invasion/model/invasion_info.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan::InvasionCalculation {
namespace {

float Percent(int value) {
    return float(value) / 100;
}

OutGameKind SuccessKind(bool isRescue) {
    return isRescue ? OutGameKind::RescueSuccessUp : OutGameKind::OrderSuccessUp;
}

// Level and weapon level count by the best row reached, whereas rarity needs a row of exactly its
// key and otherwise adds 0.
float PointsOf(const CharaParamBase& unit, const InvResCalcCredit& table) {
    return GetValueMoreThanKey(table.unitLevel, unit.level) + GetValueMoreThanKey(table.equipLevel, unit.weaponLevel) +
           float(GetValueFromKey(table.unitRarity, int(unit.rarity())));
}

/// One dispatch, and all that bears on it.
struct Estimate {
    // Each list is finished before the next begins. From 100, a fixed 10 of the helper, a factor
    // of 200 percent of the ward and a fixed 10 of the side give (100 + 10) * 2 + 10 = 230; merged
    // into one list they would give 240.
    float ApplyChain(float value, OutGameKind kind) const {
        for (const InvasionAbilities& abilities : chain) {
            value = GetOutGameAbilityValue(value, abilities, kind);
        }
        return value;
    }

    int Time() const {
        const OutGameKind kind = isRescue ? OutGameKind::RescueTimeCut : OutGameKind::OrderTimeCut;
        float time = float(level.returnMinutes.defaultValue);
        InvasionAbilities abilities;
        for (const auto& unit : units) {
            time += float(GetValueFromKey(tables.order.calcParamList.returnMinutes.unitRarity, int(unit->rarity())));
            // The units' abilities are pooled and act once on the whole time, unlike cost and
            // success, where each unit's abilities act on its own share.
            abilities.insert(abilities.end(), unit->abilityInfos.begin(), unit->abilityInfos.end());
        }
        // Rarity rows may push the sum below 0; it is raised to 0 first, so that no factor scales
        // a negative time.
        time = GetOutGameAbilityValue(std::max(time, 0.f), abilities, kind);
        // The level's extra minutes come after the units' abilities but still go through the
        // chain; the ward's own minutes escape both. With 50 minutes after rarity, a fixed -10
        // from a unit, 20 extra, an empty chain and 5 for the ward, the time is 65.
        time = ApplyChain(time + float(level.adjustParamList.addReturnMinutes), kind) + float(ward.orderReturnMinites);
        return ToInt(std::max(time, float(level.returnMinutes.min)));
    }

    int Cost() const {
        const OutGameKind kind = isRescue ? OutGameKind::RescueCostCut : OutGameKind::OrderCostCut;
        const InvResCalcCredit& table = tables.order.calcParamList.costCredit;
        float cost = float(table.defaultValue);
        for (const auto& unit : units) {
            const float share = PointsOf(*unit, table) * Percent(level.adjustParamList.rateCostCredit);
            // Abilities of a unit cut only its own share, never the default cost or another unit's
            // share.
            cost += GetOutGameAbilityValue(share, unit->abilityInfos, kind);
        }
        // The ward's rate scales the whole cost, default included, and the minimum applies last. A
        // default of 100 and a share of 60 at a ward rate of 50 cost 80, or the minimum if that is
        // higher.
        return ToInt(std::max(ApplyChain(cost, kind) * Percent(ward.orderCostRate), float(table.min)));
    }

    int SuccessRate() const {
        const InvResCalcSuccessRate& table = tables.order.calcParamList.successRate;
        float rate = float(table.defaultValue);
        for (const auto& unit : units) {
            rate += GetCharaSuccessRate(*unit, isRescue, tables, level);
        }
        rate = ApplyChain(rate, SuccessKind(isRescue)) + float(ward.orderSuccessRate);
        // If the table's limits ever crossed, the maximum would win; std::clamp would be undefined
        // there.
        return ToInt(std::min(std::max(rate, float(table.min)), float(table.max)));
    }

    const Units& units;
    const WardData& ward;
    const InvResGameParams& tables;
    const InvResOrderDifficultParam& level;
    bool isRescue;
    /// The helper's, the ward's, the side's and the boosts', each acting on the result of those before.
    std::array<InvasionAbilities, 4> chain;
};

} // namespace

std::optional<DispatchCalcInfo> CalcDispatch(const Units& units, const CharaParamBase* helper, const WardData& ward,
                                             const InvasionAbilities& bonus, const InvResGameParams& tables,
                                             const InvasionAbilities& boosts, bool isRescue) {
    const DispatchStatus& status = ward.dispatchStatus;
    const auto* level = tables.order.FindLevel(isRescue ? status.RescueDifficulty() : status.OrderDifficulty());
    if (!level) {
        return std::nullopt;
    }
    InvasionAbilities ofHelper;
    if (helper) {
        // A null entry in any of the lists does no harm, as ConvertAbilityInfos drops it.
        ofHelper.push_back(MasterData().GetAbilityInfo(helper->masterInfo->friendAbilityId));
    }
    InvasionAbilities ofWard;
    for (const WardEffect& effect : ward.wardEffectData) {
        ofWard.push_back(effect.ability);
    }
    // Estimate refers to the arguments and to the level inside the tables without copying them, so
    // it must not outlive this call. The order of the four lists is the order in which they act.
    const Estimate estimate{units, ward, tables, *level, isRescue, {ofHelper, ofWard, bonus, boosts}};
    return DispatchCalcInfo{estimate.SuccessRate(), estimate.Cost(), estimate.Time(), ward.wardNumber};
}

std::optional<DispatchCalcInfo> CalcDispatch(const Units& units, const CharaParamBase* helper, const WardData& ward,
                                             bool isRescue) {
    const InvasionInfo& invasion = Invasion();
    return CalcDispatch(units, helper, ward, invasion.GetInvasionBonus(), invasion.gameParam,
                        invasion.GetBoostAbility(), isRescue);
}

float GetCharaSuccessRate(const CharaParamBase& unit, bool isRescue, const InvResGameParams& tables,
                          const InvResOrderDifficultParam& level) {
    const InvResCalcSuccessRate& table = tables.order.calcParamList.successRate;
    // 40 points at a level rate of 50 and a role rate of 120 make 40 * 0.5 * 1.2 = 24. A role
    // without a row has the rate 0, which leaves only what fixed abilities add.
    const float share = PointsOf(unit, table) * Percent(level.adjustParamList.rateSuccessRate) *
                        Percent(GetValueFromKey(table.unitRole, int(unit.masterInfo->role)));
    return GetOutGameAbilityValue(share, unit.abilityInfos, SuccessKind(isRescue));
}

float GetOutGameAbilityValue(float value, const InvasionAbilities& abilities, OutGameKind kind) {
    // Factors wait here until everything fixed has been added, so the order of the abilities does
    // not matter: 20 with a fixed 10 and a factor of 200 percent is 60 either way.
    std::vector<float> factors;
    for (const auto& ability : ConvertAbilityInfos(abilities)) {
        const auto* effect = ability->parameters.outgameInfo();
        if (!effect || effect->kind != kind) {
            continue;
        }
        if (effect->calcType == BaseInfo::CalcType::Fixed) {
            value += effect->gain;
        } else {
            factors.push_back(effect->gain / 100);
        }
    }
    for (const float factor : factors) {
        value *= factor;
    }
    return value;
}

// Opens groups one level deep: a member that is itself a group is kept as it is. Null entries, and
// members whose lookup gives null, are removed at the end.
InvasionAbilities ConvertAbilityInfos(const InvasionAbilities& abilities) {
    InvasionAbilities single;
    for (const auto& ability : abilities) {
        if (const auto* group = ability ? ability->parameters.multipleInfo() : nullptr) {
            for (const int id : group->getIds()) {
                single.push_back(MasterData().GetAbilityInfo(id));
            }
        } else {
            single.push_back(ability);
        }
    }
    std::erase(single, nullptr);
    return single;
}

int GetValueFromKey(const InvResCalcRows& rows, int key) {
    // If a key occurs twice, the first row counts.
    const auto row = std::ranges::find(rows, key, &InvResCalcUnitParamNode::key);
    return row == rows.end() ? 0 : row->value;
}

// Looks at every row, so they need not be sorted, and takes the largest value, not the one of the
// nearest key. With rows 1: 10, 20: 30 and 40: 25, key 45 gives 30.
float GetValueMoreThanKey(const InvResCalcRows& rows, int key) {
    int largest = 0;
    for (const InvResCalcUnitParamNode& row : rows) {
        if (row.key <= key) {
            largest = std::max(largest, row.value);
        }
    }
    return float(largest);
}

} // namespace drevan::InvasionCalculation

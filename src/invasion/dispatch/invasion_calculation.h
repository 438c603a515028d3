#pragma once

#include "invasion/boosts/boost_data.h"
#include "invasion/server/dispatch_tables.h"

namespace drevan {

class CharaParam;
class CharaParamBase;
class WardData;

/// What a dispatch or a rescue will take and how likely it is to succeed, before the server has its say.
namespace InvasionCalculation {

using Units = std::vector<std::shared_ptr<CharaParam>>;

struct DispatchCalcInfo {
    bool operator==(const DispatchCalcInfo&) const = default;

    /// In percent.
    int successRate = 0;
    int cost = 0;
    /// In minutes.
    int time = 0;
    int areaNumber = 0;
};

/// None when the tables lack the ward's level of difficulty: nobody can be sent there.
std::optional<DispatchCalcInfo> CalcDispatch(const Units& units, const CharaParamBase* helper, const WardData& ward,
                                             const InvasionAbilities& bonus, const InvResGameParams& tables,
                                             const InvasionAbilities& boosts, bool isRescue);
/// With the running invasion's bonus, tables and boosts.
std::optional<DispatchCalcInfo> CalcDispatch(const Units& units, const CharaParamBase* helper, const WardData& ward,
                                             bool isRescue);

/// One unit's share of the success rate.
float GetCharaSuccessRate(const CharaParamBase& unit, bool isRescue, const InvResGameParams& tables,
                          const InvResOrderDifficultParam& level);

/// The value under the abilities of that kind: all that add come before all that multiply.
float GetOutGameAbilityValue(float value, const InvasionAbilities& abilities, OutGameKind kind);
/// With each group of abilities replaced by its members.
InvasionAbilities ConvertAbilityInfos(const InvasionAbilities& abilities);
/// 0 for a key without a row.
int GetValueFromKey(const InvResCalcRows& rows, int key);
/// The largest value of the rows up to that key, and at least 0.
float GetValueMoreThanKey(const InvResCalcRows& rows, int key);

} // namespace InvasionCalculation

} // namespace drevan

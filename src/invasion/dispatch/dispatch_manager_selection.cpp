/*
 * Picks units for a ward and checks the price against the player's coins. Candidates pass two
 * filters, one for their state and one for the other plans, are ranked by their own share of
 * success and are then added one by one. Each addition is priced together with all planned
 * dispatches. The functions are static and change nothing but the record they are given.
 */
#include "invasion/dispatch/dispatch_manager.h"
#include "invasion/model/invasion_info.h"
#include "shell/util/picking.h"
#include "units/params/chara_param.h"
#include "units/player/player_data.h"

namespace drevan {
namespace {

struct CharaSuccessInfo {
    std::shared_ptr<CharaParam> charaParam;
    float successRate = 0;
};

std::vector<CharaSuccessInfo> BestFirst(const DispatchManager::Units& units, const WardData& ward, bool isRescue) {
    // A rescue too is ranked by the ward's level for dispatches.
    const auto* level = Invasion().GetOrderDifficultParam(ward.dispatchStatus.OrderDifficulty());
    if (!level) {
        // Without a level nobody can be ranked, so the automatic choice comes out empty with the
        // reason Unit.
        return {};
    }
    std::vector<CharaSuccessInfo> ranked;
    for (const auto& unit : units) {
        ranked.push_back(
            {unit, InvasionCalculation::GetCharaSuccessRate(*unit, isRescue, Invasion().gameParam, *level)});
    }
    // Compares whole hundredths of a percent, so 12.345 and 12.349 both count as 1234. The sort is
    // stable: units that tie keep the order of the candidates.
    std::ranges::stable_sort(ranked, std::greater(),
                             [](const CharaSuccessInfo& entry) { return FloorToInt(entry.successRate * 100); });
    return ranked;
}

} // namespace

bool DispatchManager::HasOrderLevel(const WardData& ward) {
    return Invasion().GetOrderDifficultParam(ward.dispatchStatus.OrderDifficulty()) != nullptr;
}

// Fills in the ward, the units and the reason only. The figures stay 0 until SetMultiDispatchData
// works them out.
std::shared_ptr<DispatchData> DispatchManager::CreateAutoDispatchData(const WardData& ward,
                                                                      const DispatchDataList& planned) {
    auto dispatch = std::make_shared<DispatchData>();
    dispatch->wardId = ward.wardId;
    dispatch->targetWardNum = ward.wardNumber;
    dispatch->targetParams = GetAutoCharaSelect(ward, false, Player().CharaParamList(), planned, dispatch.get());
    return dispatch;
}

DispatchManager::Units DispatchManager::GetAutoCharaSelect(const WardData& ward, bool isRescue, const Units& candidates,
                                                           const DispatchDataList& planned, DispatchData* record) {
    const Units free = GetMultiDispatchCharaList(GetSelectableCharaList(candidates), planned);
    auto reason = DispatchData::FailureReason::Unit;
    Units chosen;
    float rate = 0;
    for (const auto& [unit, share] : BestFirst(free, ward, isRescue)) {
        // The first unit that is too dear ends the choice; cheaper ones further down the ranking
        // are not tried.
        if (!IsCreditEnable(ward, chosen, unit, isRescue, planned)) {
            reason = DispatchData::FailureReason::Cost;
            break;
        }
        if (FirstWhere(chosen, &CharaParam::charaId, unit->charaId())) {
            continue;
        }
        chosen.push_back(unit);
        // Adds up the units' own shares only, without the table's default or what helper, ward,
        // side and boosts bring. Shares of 55, 30 and 20 reach 105, so the choice ends with the
        // third unit if the ward has room for it.
        rate += share;
        if (std::ssize(chosen) >= Invasion().GetDispatchCount(ward) || rate >= 100) {
            break;
        }
    }
    if (record) {
        // Written after a successful choice too, so it has a meaning only when the returned list
        // is empty.
        record->failureReason = reason;
    }
    return chosen;
}

bool DispatchManager::IsDispatchSelectable(const CharaParamBase& unit) {
    const InvasionUnitState state = unit.GetUnitState();
    return (unit.masterInfo->IsOrder() || unit.masterInfo->CanBattle()) && state != InvasionUnitState::Dispatch &&
           state != InvasionUnitState::Capture;
}

DispatchManager::Units DispatchManager::GetSelectableCharaList(Units units) {
    return Where(std::move(units), [](const auto& unit) { return IsDispatchSelectable(*unit); });
}

DispatchManager::Units DispatchManager::GetMultiDispatchCharaList(Units units, const DispatchDataList& planned) {
    for (const auto& dispatch : planned) {
        std::erase_if(units, [&](const auto& unit) {
            // Compares the unit's own id, not its character, so another unit of the same character
            // can still go to a different ward.
            return FirstWhere(dispatch->targetParams, &CharaParam::id, unit->id) != nullptr;
        });
    }
    return units;
}

bool DispatchManager::IsCreditEnable(const WardData& ward, Units chosen, std::shared_ptr<CharaParam> added,
                                     bool isRescue, const DispatchDataList& planned) {
    chosen.push_back(std::move(added));
    const auto figures = InvasionCalculation::CalcDispatch(chosen, nullptr, ward, isRescue);
    if (!figures) {
        return false;
    }
    // Summed in 64 bits, since several int costs together could exceed an int. With 700 for this
    // ward and 400 for a planned one the player needs 1100 coins; exactly that much is enough.
    int64_t total = figures->cost;
    for (const auto& dispatch : planned) {
        if (const auto other = dispatch->targetWard()) {
            // Planned entries are priced as dispatches even when the new choice is a rescue. One
            // that cannot be worked out adds 0.
            total += InvasionCalculation::CalcDispatch(dispatch->targetParams, nullptr, *other, false)
                         .value_or(CalcInfo())
                         .cost;
        }
    }
    return IsCreditEnable(total);
}

bool DispatchManager::IsCreditEnable(int64_t cost) {
    return Player().userData.coin >= cost;
}

} // namespace drevan

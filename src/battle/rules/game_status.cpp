/*
 * Totals the HP of one side's units and runs its shift gauge, which is filled within limits and
 * spent by a shift. Check IsShiftCond before ExecShift.
 */
#include "battle/rules/game_status.h"

#include "battle/rules/chara_status.h"

namespace drevan {

namespace {

// The member pointer selects which value is added up; every status in the list must be non-null.
int64_t Sum(const PlayerStatus& side, int64_t (CharaStatus::*value)() const) {
    int64_t sum = 0;
    for (const auto& status : side.charaStatuses) {
        sum += (*status.*value)();
    }
    return sum;
}

} // namespace

int64_t PlayerStatus::GetTotalHp() const {
    return Sum(*this, &CharaStatus::GetHp);
}

int64_t PlayerStatus::GetTotalHpDisp() const {
    return Sum(*this, &CharaStatus::GetHpDisp);
}

int64_t PlayerStatus::GetTotalHpMax() const {
    return Sum(*this, &CharaStatus::GetHpMax);
}

float PlayerStatus::GetTotalHpRatio() const {
    const int64_t max = GetTotalHpMax();
    return max > 0 ? float(std::clamp<int64_t>(GetTotalHp(), 0, max)) / float(max) : 0;
}

bool PlayerStatus::IsDying() const {
    // A unit at 0 HP counts too, since its ratio is below the threshold.
    return std::ranges::any_of(charaStatuses, [](const auto& status) { return status->hpNode.IsDying(); });
}

bool PlayerStatus::IsDispDeadAll() const {
    // Goes by deaths already shown, and is true for a side without units.
    return std::ranges::all_of(charaStatuses, &CharaStatus::isDeadDisp);
}

void PlayerStatus::AddShiftGauge(int add) {
    // Adding 5 to a gauge of 2 stops at 3.
    SetShiftGauge(ToInt(double(shiftGauge()) + add));
}

void PlayerStatus::SetShiftGauge(int value) {
    _shiftGauge.SetValue(std::clamp(value, 0, MaxShiftGauge));
}

bool PlayerStatus::IsShiftCond() const {
    return shiftGauge() >= useShiftPoint;
}

void PlayerStatus::ExecShift() {
    _shiftGauge.SetValue(shiftGauge() - useShiftPoint);
}

} // namespace drevan

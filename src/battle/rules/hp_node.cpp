/*
 * Sets the settled and shown HP together, or changes one of them by a clamped amount.
 */
#include "battle/rules/hp_node.h"

#include "engine/core/log.h"
#include "shell/util/long_math.h"

namespace drevan {

void HpNode::SetFull() {
    RestoreSetHp(hpMax);
    // Needed when hpMax is 0, as RestoreSetHp has then just marked the unit killed.
    isKilled = false;
}

void HpNode::SetHp(int64_t sethp) {
    RestoreSetHp(MathLong::Clamp(sethp, 0, hpMax));
}

void HpNode::RestoreSetHp(int64_t sethp) {
    _hp.SetValue(sethp);
    _hpDisp.SetValue(sethp);
    isKilled = sethp == 0;
}

std::string HpNode::ToString() const {
    return fmt::format("[{}]{}/{}", hpDisp(), hp(), hpMax);
}

float HpNode::RatioOf(int64_t value) const {
    return hpMax > 0 ? float(MathLong::Clamp(value, 0, hpMax)) / float(hpMax) : 0;
}

void HpNode::Add(EntangledLong& value, int64_t delta) const {
    // Tests the value being changed, so shown HP can still fall after settled HP reaches 0.
    if (value.Value() > 0) {
        value.SetValue(MathLong::Clamp(LongExtensions::Add(value.Value(), delta), 0, hpMax));
    }
}

} // namespace drevan

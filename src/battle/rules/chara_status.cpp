/*
 * Changes a unit's gauges, reading limits from the copied parameters or the owner.
 */
#include "battle/rules/chara_status.h"

#include "units/params/chara_param.h"

namespace drevan {

CharaStatus::CharaStatus(const CharaParam& param)
    : charaParam(param.Clone()), dispWeakFlg(param.weak.size()), dispAwakeWeakFlg(param.weak.size()) {}

void CharaStatus::SetOwner(Ref<Owner> owner) {
    _owner = owner;
    // Goes to the record held now; one restored later keeps its own unit info.
    charaBattleRecord->SetPlayerUnitInfo(charaParam->unitInfo);
}

int CharaStatus::spMax() const {
    return charaParam->spMax();
}

float CharaStatus::breakRatio() const {
    const int max = bpMax();
    return max > 0 ? float(bp()) / float(max) : 0;
}

void CharaStatus::DamageBp(int damageBp, int minBp) {
    // Clamping first makes excess points absorb nothing: 120 of 100, hit for 30, becomes 70.
    SetRawBp(std::max(ToInt(double(Clamp(bp(), 0, bpMax())) - damageBp), minBp));
}

void CharaStatus::SkillBreak() {
    // The floor matters when the maximum has just fallen below the gauge.
    if (bp() > 1) {
        // With 10 points and a maximum of 6, 6 - 9 is raised to 1.
        DamageBp(bp() - 1, 1);
    }
}

void CharaStatus::RestoreCharaBattleRecord(std::shared_ptr<CharaBattleRecord> cbr) {
    if (cbr) {
        charaBattleRecord = std::move(cbr);
    }
}

} // namespace drevan

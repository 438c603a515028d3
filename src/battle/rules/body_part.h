#pragma once

#include "engine/core/ref.h"
#include "units/master/enemy_unit_info.h"

namespace drevan {

class SceneObject;

/// A part of a large enemy, with HP and a break gauge of its own. The unit fills it in.
struct BodyPart {
    /// The point of the model that cursors and effects go to.
    Ref<SceneObject> transform;
    int64_t hp = 0;
    int64_t hpDisp = 0;
    int64_t hpMax = 0;
    int bp = 0;
    int bpDisp = 0;
    int bpMax = 0;
    std::vector<int> deadSkillIds;
    EnemyUnitInfo::BodyPartInfo bodyPartInfo;
    int atk = 0;
    int brk = 0;

    bool isDead() const { return hp <= 0; }
    void SetFull() { hp = hpDisp = hpMax; }
    /// Unlike a unit, a part at 0 can be healed.
    void AddHp(int64_t deltaHp);
    void AddHpDisp(int64_t deltaHp);
    void SetHp(int64_t sethp) { hp = hpDisp = Clamp(sethp, 0, hpMax); }

    bool isBreak() const { return bp < 1; }
    float breakRatio() const { return bpMax > 0 ? float(bp) / float(bpMax) : 0; }
    void DamageBp(int damageBp, int minBp) { bp = std::max(ToInt(double(bp) - damageBp), minBp); }
    void DamageBpDisp(int damageBp, int minBp) { bpDisp = std::max(ToInt(double(bpDisp) - damageBp), minBp); }
    void AddBp(int point) { SetBp(Clamp(ToInt(double(bp) + point), 0, bpMax)); }
    /// Does not clamp.
    void SetBp(int newBp) { bp = bpDisp = newBp; }
    void RecoverBp(float recoverRate) { AddBp(FloorToInt(float(bpMax) * recoverRate)); }

    float def() const;
    /// None while it is broken.
    float GetDef() const { return isBreak() ? 0 : def(); }
};

} // namespace drevan

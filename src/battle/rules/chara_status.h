#pragma once

#include "battle/rules/chara_battle_record.h"
#include "battle/rules/hp_node.h"
#include "engine/core/ref.h"
#include "units/enums/party_pos_type.h"

namespace drevan {

class CharaParam;

/// The gauges of one battle unit, held apart from its figure.
class CharaStatus {
public:
    /// What the gauges need of their unit: its values with its conditions applied.
    class Owner {
    public:
        virtual int GetMaxAp() const = 0;
        virtual float GetBrd() const = 0;
        virtual PartyPosType CurrentPosType() const = 0;

    protected:
        ~Owner() = default;
    };

    /// Keeps a copy of the parameters, which the unit adopts. The gauges start empty; the battle then gives it its HP.
    explicit CharaStatus(const CharaParam& param);
    void SetOwner(Ref<Owner> owner);
    /// `Leader` without an owner.
    PartyPosType CurrentPosType() const { return _owner ? _owner->CurrentPosType() : PartyPosType::Leader; }

    int64_t GetHp() const { return hpNode.hp(); }
    int64_t GetHpDisp() const { return hpNode.hpDisp(); }
    int64_t GetHpMax() const { return hpNode.hpMax; }
    float GetHpRatio() const { return hpNode.ratio(); }
    bool isDead() const { return GetHp() <= 0; }
    bool isDeadDisp() const { return hpNode.IsDeadDisp(); }
    bool isKilled() const { return hpNode.isKilled; }
    void SetKilled(bool killed) { hpNode.isKilled = killed; }

    int ap() const { return _ap.Value(); }
    int apMax() const { return _owner->GetMaxAp(); }
    /// Does not clamp.
    void SetAp(int newAp) { _ap.SetValue(newAp); }
    void RecoverAp() { SetAp(apMax()); }

    int sp() const { return _sp.Value(); }
    int spMax() const;
    void AddSp(int addSp) { SetSp(ToInt(double(sp()) + addSp)); }
    void SetSp(int newSp) { SetRawSp(Clamp(newSp, 0, spMax())); }
    void SetRawSp(int newSp) { _sp.SetValue(newSp); }

    int bp() const { return _bp.Value(); }
    /// 1 without an owner.
    int bpMax() const { return _owner ? ToInt(_owner->GetBrd()) : 1; }
    bool isBreak() const { return bp() < 1; }
    float breakRatio() const;
    /// Each of these two lowers only its own value.
    void DamageBp(int damageBp, int minBp);
    void DamageBpDisp(int damageBp, int minBp) { bpDisp = std::max(ToInt(double(bpDisp) - damageBp), minBp); }
    /// Leaves the unit one point from a break.
    void SkillBreak();
    void AddBp(int point) { SetBp(ToInt(double(bp()) + point)); }
    /// Clamps, and sets the shown value too.
    void SetBp(int newBp) { SetRawBp(bpDisp = Clamp(newBp, 0, bpMax())); }
    void SetRawBp(int newBp) { _bp.SetValue(newBp); }
    /// At least one point.
    void RecoverBp(float recoverRate) { AddBp(std::max(1, FloorToInt(float(bpMax()) * recoverRate))); }

    void UpdateAtkDamage(int64_t dmg) { charaBattleRecord->UpdateAtkDamage(dmg); }
    void UpdateAppliedDamage(int64_t dmg) { charaBattleRecord->UpdateAppliedDamage(dmg); }
    const std::shared_ptr<CharaBattleRecord>& GetCharaBattleRecord() const { return charaBattleRecord; }
    /// An absent record changes nothing.
    void RestoreCharaBattleRecord(std::shared_ptr<CharaBattleRecord> cbr);

    HpNode hpNode{0};
    int bpDisp = 0;
    std::shared_ptr<CharaBattleRecord> charaBattleRecord = std::make_shared<CharaBattleRecord>();
    std::shared_ptr<CharaParam> charaParam;
    /// Which weak points have been revealed, in the normal form and in an awake one of another attribute.
    std::vector<bool> dispWeakFlg;
    std::vector<bool> dispAwakeWeakFlg;

private:
    EntangledInt _ap;
    EntangledInt _sp;
    EntangledInt _bp;
    Ref<Owner> _owner;
};

} // namespace drevan

#pragma once

#include "data/masked/entangled.h"
#include "units/params/chara_param_base.h"

namespace drevan {

class AreaFightMasterHolder;
struct AreaFightSetBonus;

/// A unit as the area fight sees it: the leader of a legion, or one of its supporters.
class AreaFightCharaParam : public CharaParamBase {
public:
    /// Clerks only support; everybody else leads.
    static bool IsAreaFightLeader(const CharaParamBase& unit) { return !unit.masterInfo->IsOrder(); }
    bool IsLeader() const { return IsAreaFightLeader(*this); }
    /// Of the kind that suits the unit, with the game's tables.
    static std::shared_ptr<AreaFightCharaParam> CreateAreaFightCharaParam(const CharaParamBase& unit);

    virtual void ResetSpecialEffect();
};

/// Lends its values and its abilities to a leader.
class AreaFightSupportParam : public AreaFightCharaParam {
public:
    AreaFightSupportParam(std::shared_ptr<PlayerUnitInfo> owned, std::shared_ptr<const MasterDataHolder> masters) {
        Initialize(std::move(owned), std::move(masters));
    }
    /// With the game's tables.
    explicit AreaFightSupportParam(std::shared_ptr<PlayerUnitInfo> owned);

    /// Puts the ward's added abilities before its own, in place of those of any earlier call.
    void CreateSpecialEffectBonus(EventCategory category, int areaNo) override;
    void ResetSpecialEffect() override;
    /// Whether the ward named any, known or not.
    bool IsSetSpecialEffectAbility() const { return _hasSpecialEffect; }

    /// Its slot in the legion, from 0.
    int Index = 0;

protected:
    std::optional<WeaponAttachments> GetAttachments(const WeaponParam& wp) const override {
        return WeaponAttachments{wp.openAreaFightAttachments(), wp.resonanceAreaFightAttachmentId()};
    }
    std::vector<int> GetSkillIds(const WeaponParam&) const override { return {}; }

private:
    bool _hasSpecialEffect = false;
};

/// By slot; an empty one is null.
using AreaFightSupporters = std::array<std::shared_ptr<AreaFightSupportParam>, 2>;

/// Gives a legion all of its values. It has no abilities but those that its supporters bring.
class AreaFightLeaderParam : public AreaFightCharaParam {
public:
    using SetBonuses = std::vector<std::shared_ptr<const AreaFightSetBonus>>;

    /// From the tables given, which it keeps for its supporters and set bonuses. Throws when one of the unit's ranks
    /// is not in `ranks`.
    AreaFightLeaderParam(std::shared_ptr<PlayerUnitInfo> owned, std::shared_ptr<const MasterDataHolder> masters,
                         std::shared_ptr<const AreaFightMasterHolder> ranks);
    /// With the game's tables.
    explicit AreaFightLeaderParam(std::shared_ptr<PlayerUnitInfo> owned);
    /// A preview at level 1, with the game's tables.
    explicit AreaFightLeaderParam(int masterUnitId);

    /// Call it once on a new record: a second call counts the supporters' values again.
    void ApplySupporters(const AreaFightSupporters& supporters);
    void ClearSupporters();
    /// What the deck screens show: `dispBonus` from the support abilities. Call it after `ApplySupporters`.
    void ApplySupportAbility();
    void CreateSpecialEffectBonus(EventCategory, int) override {}

    /// The formations that its abilities grant.
    std::vector<int> GetPossessFormations() const;
    /// The first of them, or else the one given.
    int GetEnemyFormation(int defaultFormationId) const;

    int areaFightAttackSpeed() const { return _areaFightAttackSpeed.Value(); }
    int areaFightMoveSpeed() const { return _areaFightMoveSpeed.Value(); }
    int areaFightAttackRange() const { return _areaFightAttackRange.Value(); }
    int areaFightSkillCharge() const { return _areaFightSkillCharge.Value(); }
    int areaFightKnockbackHp() const { return _areaFightKnockbackHp.Value(); }
    int areaFightKnockbackPower() const { return _areaFightKnockbackPower.Value(); }
    int areaFightMultiAttackNum() const { return masterInfo->areaFightMultiAttackNum; }

    // With the supporters' values: what the legion fights with.
    int64_t leaderHp() const { return hp() + supportBoost.hpBonus; }
    int leaderAtk() const { return WrappingSum(atk(), supportBoost.atkBonus); }
    int leaderDef() const { return WrappingSum(def(), supportBoost.defBonus); }

    int64_t dispHp() const override { return leaderHp(); }
    int dispAtk() const override { return leaderAtk(); }
    int dispDef() const override { return leaderDef(); }
    int dispAtkSpeed() const override { return areaFightAttackSpeed(); }
    int dispMoveSpeed() const override { return areaFightMoveSpeed(); }
    int dispRange() const override { return areaFightAttackRange(); }
    int dispSkillCharge() const override { return areaFightSkillCharge(); }
    int dispKnockbackHp() const override { return areaFightKnockbackHp(); }
    int dispKnockbackAtk() const override { return areaFightKnockbackPower(); }
    int dispMultiAtkNum() const override { return areaFightMultiAttackNum(); }

    // With their abilities too: what the deck screens show.
    int64_t leaderDispHp() const { return leaderHp() + dispBonus.hpBonus; }
    int leaderDispAtk() const { return WrappingSum(leaderAtk(), dispBonus.atkBonus); }
    int leaderDispDef() const { return WrappingSum(leaderDef(), dispBonus.defBonus); }
    int leaderDispAtkSpeed() const { return dispAtkSpeed() + dispBonus.atkSpeedBonus; }
    int leaderDispMoveSpeed() const { return dispMoveSpeed() + dispBonus.moveSpeedBonus; }
    int leaderDispRange() const { return dispRange() + dispBonus.rangeBonus; }
    int leaderDispSkillCharge() const { return dispSkillCharge() + dispBonus.skillChargeBonus; }
    int leaderDispKnockbackHp() const { return dispKnockbackHp() + dispBonus.knockbackHpBonus; }
    int leaderDispMultiAttackNum() const { return dispMultiAtkNum() + dispBonus.multiAttackNumBonus; }

    // All that the supporters add.
    int64_t bonusLeaderHp() const { return (dispBonus + supportBoost).hpBonus; }
    int bonusLeaderAtk() const { return (dispBonus + supportBoost).atkBonus; }
    int bonusLeaderDef() const { return (dispBonus + supportBoost).defBonus; }
    int bonusLeaderMultiAttackNum() const { return (dispBonus + supportBoost).multiAttackNumBonus; }

    ParameterBoost supportBoost;
    Abilities supportAbilityInfos;
    SetBonuses setBonusInfos;
    Abilities setBonusAbilityInfos;

protected:
    std::optional<WeaponAttachments> GetAttachments(const WeaponParam&) const override { return std::nullopt; }
    std::vector<int> GetSkillIds(const WeaponParam& wp) const override { return wp.areaFightSkillIds(); }

private:
    void InitializeAreaFightInfo(const MasterUnitInfo& unit);
    void CreateSupportBonus(const AreaFightSupporters& supporters);
    void CreateSetBonus(const AreaFightSupporters& supporters);

    EntangledInt _areaFightAttackSpeed;
    EntangledInt _areaFightMoveSpeed;
    EntangledInt _areaFightAttackRange;
    EntangledInt _areaFightSkillCharge;
    EntangledInt _areaFightKnockbackHp;
    EntangledInt _areaFightKnockbackPower;
    std::shared_ptr<const AreaFightMasterHolder> _ranks;
};

/// Which set bonuses a legion's members form by their attributes.
namespace AreaFightSetBonusViewManager {
/// The set bonuses of `ranks` that hold for this legion, in table order.
AreaFightLeaderParam::SetBonuses Apply(const CharaParamBase* leader, const AreaFightSupporters* supporters,
                                       const AreaFightMasterHolder& ranks);
/// Whether there is a legion to look at: a leader and its supporter slots.
bool IsApply(const CharaParamBase* leader, const AreaFightSupporters* supporters);
/// Appends those of the group that hold, in the group's order.
void ApplyAttribute(const CharaParamBase& leader, const AreaFightSupporters& supporters,
                    const AreaFightLeaderParam::SetBonuses& bonuses, AreaFightLeaderParam::SetBonuses& result);
/// The leader must have an attribute of the bonus's set; it counts, and so does each supporter of the leader's own
/// attribute, or with `Any` of any attribute of the set. `persons` is then compared with that count.
bool IsApplyAttribute(const CharaParamBase& leader, const AreaFightSupporters& supporters,
                      const AreaFightSetBonus& bonus);
} // namespace AreaFightSetBonusViewManager

} // namespace drevan

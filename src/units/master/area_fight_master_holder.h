#pragma once

#include "data/masked/entangled.h"
#include "data/master/master_data_holder_base.h"
#include "units/master/area_fight_param_info.h"
#include "units/master/area_fight_set_bonus.h"

namespace drevan {

/// The ranks of a legion's values, and the set bonuses. It is `Hub().areaFightMasterHolder`.
class AreaFightMasterHolder : public MasterDataHolderBase {
public:
    using ParamType = AreaFightParamInfo::ParamType;
    using SetBonuses = std::vector<std::shared_ptr<const AreaFightSetBonus>>;

    /// Throws when a table is missing or damaged, or when there are no ranks.
    Routine LoadMasterTables();
    Routine LoadAreaFightParam();
    Routine LoadAreaFightSetBonus();
    /// They must come in the order of their ranks.
    void SetParamInfos(std::vector<AreaFightParamInfo> rows);

    /// Null for an unknown rank.
    std::shared_ptr<const AreaFightParamInfo> GetAreaFightParamInfo(int rank) const {
        return areaFightInfos.Find(rank);
    }
    /// Throws for an unknown rank.
    int GetValue(ParamType type, int rank) const;
    /// The best rank that the value reaches, or else the lowest.
    const AreaFightParamInfo& GetParamInfo(ParamType type, int value) const;
    const AreaFightParamInfo::TextData& GetRankTextData(ParamType type, int value) const {
        return GetParamInfo(type, value).textData;
    }

    // The same, one value at a time.
    int GetAreaFightAttackSpeed(int rank) const { return GetValue(ParamType::AttackSpeed, rank); }
    int GetAreaFightMoveSpeed(int rank) const { return GetValue(ParamType::MoveSpeed, rank); }
    int GetAreaFightAttackRange(int rank) const { return GetValue(ParamType::AttackRange, rank); }
    int GetAreaFightSkillCharge(int rank) const { return GetValue(ParamType::SkillGaugeCharge, rank); }
    int GetAreaFightKnockbackPower(int rank) const { return GetValue(ParamType::KnockbackPower, rank); }
    const AreaFightParamInfo& GetParamInfoAttackSpeed(int value) const {
        return GetParamInfo(ParamType::AttackSpeed, value);
    }
    const AreaFightParamInfo& GetParamInfoMoveSpeed(int value) const {
        return GetParamInfo(ParamType::MoveSpeed, value);
    }
    const AreaFightParamInfo& GetParamInfoAttackRange(int value) const {
        return GetParamInfo(ParamType::AttackRange, value);
    }
    const AreaFightParamInfo& GetParamInfoSkillCharge(int value) const {
        return GetParamInfo(ParamType::SkillGaugeCharge, value);
    }
    const AreaFightParamInfo& GetParamInfoKnockbackPower(int value) const {
        return GetParamInfo(ParamType::KnockbackPower, value);
    }
    using TextData = AreaFightParamInfo::TextData;
    const TextData& GetAreaFightAttackSpeedRankTextData(int value) const {
        return GetRankTextData(ParamType::AttackSpeed, value);
    }
    const TextData& GetAreaFightMoveSpeedRankTextData(int value) const {
        return GetRankTextData(ParamType::MoveSpeed, value);
    }
    const TextData& GetAreaFightAttackRangeRankTextData(int value) const {
        return GetRankTextData(ParamType::AttackRange, value);
    }
    const TextData& GetAreaFightSkillChargeRankTextData(int value) const {
        return GetRankTextData(ParamType::SkillGaugeCharge, value);
    }
    const TextData& GetAreaFightKnockbackPowerRankTextData(int value) const {
        return GetRankTextData(ParamType::KnockbackPower, value);
    }

    /// From the lowest rank's value to the highest's.
    const EntangleRangeInt& operator[](ParamType type) const { return areaFightParamRange.at(type); }
    int ClampParam(ParamType type, int value) const;

    /// In table order.
    SetBonuses GetAreaFightSetBonusLookup(AreaFight::SetBonus::ConditionType category) const;

    MasterTable<AreaFightSetBonus> areaFightSetBonusInfos;

private:
    void InitializeAreaFightParamRange();

    MasterTable<AreaFightParamInfo> areaFightInfos;
    std::map<ParamType, EntangleRangeInt> areaFightParamRange;
};

} // namespace drevan

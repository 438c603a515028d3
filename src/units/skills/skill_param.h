#pragma once

#include "units/abilities/condition_kind.h"
#include "units/enums/unit_attribute.h"
#include "units/enums/unit_kind.h"

namespace drevan {

class ByteArrayReader;
class RecordWriter;

/// The numbers of a skill under their names. Each field of a derived block says which cell of the parameter text it is
/// read from; a cell that is missing throws `std::out_of_range`.
class SkillParam {
public:
    /// What a percentage is a percentage of.
    NESTED_ENUM(VariationType, None = -1, Default, MaxHp, Attack, Break, Bent, Level, AllMaxHp, AllHp, Hp, Ap, MaxSp,
                Fixed = 99);
    NESTED_ENUM(FixedType, Normal, CompFixed);

    explicit SkillParam(std::vector<std::string> cells) : _cells(std::move(cells)) {}
    /// Reads what `WriteToStream` wrote.
    explicit SkillParam(ByteArrayReader& reader);
    virtual ~SkillParam() = default;

    std::string ToString() const;
    void WriteToStream(RecordWriter& writer) const;

protected:
    bool Has(size_t cell) const { return cell < _cells.size(); }
    int Int(size_t cell) const;
    float Float(size_t cell) const;

    std::vector<std::string> _cells;
};

/// A range in percent of the base value; with the type `Fixed`, `minValue` is the value itself.
struct SkillParamDamageCommon : SkillParam {
    using SkillParam::SkillParam;
    VariationType type = VariationType(Int(0));
    float minValue = Float(1);
    float maxValue = Float(2);
};

struct SkillParamAttack : SkillParamDamageCommon {
    using SkillParamDamageCommon::SkillParamDamageCommon;
};

struct SkillParamRushAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    int breakMin = Int(3);
    int breakMax = Int(4);
};

struct SkillParamBashAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    int prob = Int(3);
};

struct SkillParamPenetrationAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    int breakMin = Int(3);
    int breakMax = Int(4);
    float guardRatio = Float(5);
};

struct SkillParamCompulsoryAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    float criticalRatio = Float(3);
    float avoidRatio = Float(4);
};

struct SkillParamBuffAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    int buffID = Int(3);
    int prob = Int(4);
    int sustainTurn = Int(5);
};

struct SkillParamBuff : SkillParam {
    using SkillParam::SkillParam;
    int buffID = Int(0);
    int prob = Int(1);
    int sustainTurn = Int(2);
};

struct SkillParamRecover : SkillParamDamageCommon {
    using SkillParamDamageCommon::SkillParamDamageCommon;
    ConditionKind recoverTarget = ConditionKind(Int(3));
    int shiftHealCount = Has(4) ? Int(4) : 0;
    int brdHealPoint = Has(5) ? Int(5) : 0;
};

struct SkillParamAwakening : SkillParam {
    using SkillParam::SkillParam;
    int unitId = Int(0);
    int sustainTurn = Int(1);
};

/// An attack that hits harder when its target matches.
struct SkillParamAntiAttack : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    float attackValue = Float(1);
    float breakValue = Float(2);
    float matchAttackValue = Float(4);
    float matchBreakValue = Float(5);

protected:
    int Match() const { return Int(3) == -1 ? 1 : Int(3); }
};

struct SkillParamAntiTypeAttack : SkillParamAntiAttack {
    using SkillParamAntiAttack::SkillParamAntiAttack;
    UnitAttribute unitAttribute = UnitAttribute(Match());
};

struct SkillParamAntiConditionAttack : SkillParamAntiAttack {
    using SkillParamAntiAttack::SkillParamAntiAttack;
    ConditionKind conditionType = ConditionKind(Match());
};

struct SkillParamAntiKindAttack : SkillParamAntiAttack {
    using SkillParamAntiAttack::SkillParamAntiAttack;
    UnitKind unitKind = UnitKind(Match());
};

/// Runs other skills. Cells that are not skill ids are skipped then.
struct SkillParamMultiple : SkillParamAttack {
    using SkillParamAttack::SkillParamAttack;
    int skillCounts = int(_cells.size());
    std::vector<std::string> skillIDs = _cells;
};

/// Takes a percentage of the target's HP and break gauge.
struct SkillParamRatioAttack : SkillParam {
    NESTED_ENUM(RatioType, NowHP = 1, MaxHP);

    using SkillParam::SkillParam;
    VariationType type = VariationType::None;
    FixedType fixedType = _cells.at(0) == "1" ? FixedType::CompFixed : FixedType::Normal;
    RatioType ratioType = _cells.at(1) == "2" ? RatioType::MaxHP : RatioType::NowHP;
    float hpRatio = Float(2);
    float brdRatio = Float(3);
};

/// Gives action points back.
struct SkillParamFixedRecover : SkillParamDamageCommon {
    explicit SkillParamFixedRecover(std::vector<std::string> cells);
    explicit SkillParamFixedRecover(ByteArrayReader& reader);
    int apHealCount = Has(3) ? Int(3) : 0;
};

/// Spends all action points, and hits harder by `apRate` for each.
struct SkillParamApAttack : SkillParamDamageCommon {
    using SkillParamDamageCommon::SkillParamDamageCommon;
    float apRate = Has(3) ? Float(3) : 0;
};

struct SkillParamSpRecover : SkillParamDamageCommon {
    using SkillParamDamageCommon::SkillParamDamageCommon;
};

} // namespace drevan

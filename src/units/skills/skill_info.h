#pragma once

#include "data/master/base_info.h"
#include "units/skills/skill_param.h"

namespace drevan {

/// A row of "SkillTable".
class SkillInfo : public BaseInfo {
public:
    NESTED_ENUM(Kind, Attack = 1, RushAttack, BashAttack, PenetrationAttack, CompulsoryAttack, BuffAttack, Buff,
                Recover, SuperRecover, Awakening, AntiTypeAttack, AntiConditionAttack, Multiple, RatioAttack,
                AntiKindAttack, FixedRecovery, ApAttack, SpRecover, Max);
    NESTED_ENUM(Target, Own, Friend, FriendRoll, FriendVanguard, FriendRearGuard, FriendAll, Enemy = 11, EnemyRoll,
                EnemyVanguard, EnemyRearGuard, EnemyAll, EnemyRoll3, EnemyRoll4, EnemyRoll5, Simple = 21, Roll,
                Vanguard, RearGuard, All, FriendUnits, EnemyUnits, FriendUnit1, FriendUnit2, FriendUnit3, FriendUnit4,
                FriendUnit5, EnemyUnit1, EnemyUnit2, EnemyUnit3, EnemyUnit4, EnemyUnit5, Max);
    /// The side that a target rule aims at.
    NESTED_ENUM(TargetType, Own, Friend, Enemy, All);

    /// The skill's numbers. A view is null unless the block is of that class or derives from it.
    struct Parameters {
        std::shared_ptr<const SkillParam> commonInfo;

        template <class Block>
        const Block* As() const {
            return dynamic_cast<const Block*>(commonInfo.get());
        }

        auto* attack() const { return As<SkillParamAttack>(); }
        auto* rushAttack() const { return As<SkillParamRushAttack>(); }
        auto* bashAttack() const { return As<SkillParamBashAttack>(); }
        auto* penetrationAttack() const { return As<SkillParamPenetrationAttack>(); }
        auto* compulsoryAttack() const { return As<SkillParamCompulsoryAttack>(); }
        auto* buffAttack() const { return As<SkillParamBuffAttack>(); }
        auto* buff() const { return As<SkillParamBuff>(); }
        auto* recover() const { return As<SkillParamRecover>(); }
        auto* awakening() const { return As<SkillParamAwakening>(); }
        auto* antiTypeAttack() const { return As<SkillParamAntiTypeAttack>(); }
        auto* antiConditionAttack() const { return As<SkillParamAntiConditionAttack>(); }
        auto* multiple() const { return As<SkillParamMultiple>(); }
        auto* ratioAttack() const { return As<SkillParamRatioAttack>(); }
        auto* antiKindAttack() const { return As<SkillParamAntiKindAttack>(); }
        auto* fixedrecover() const { return As<SkillParamFixedRecover>(); }
        auto* apAttack() const { return As<SkillParamApAttack>(); }
        auto* spRecover() const { return As<SkillParamSpRecover>(); }
    };

    static constexpr std::string_view vfxName = "eff_bt0201_04l";
    /// The `attr` of a skill that hits with its caster's attribute.
    static constexpr int kOwnAttribute = -1;

    int id = 0;
    std::string nameTag;
    std::string textTag;
    Kind kind{};
    Target target = Target::Own;
    int hitCount = 1;
    int attr = kOwnAttribute;
    Parameters parameters;
    std::vector<std::string> paramArgs;

    void LoadRecord(const TableRow& row) override;
    /// Builds `parameters` from `paramArgs`. Throws `std::out_of_range` when they are too few.
    void Initialize();
    /// An unknown kind leaves `made` as it is.
    void MakeParameter(Parameters& made, const std::vector<std::string>& args) const;

    const Parameters& GetSkillParam() const { return parameters; }
    /// The block as that kind reads it, or null. Throws for `SpRecover` and unknown kinds.
    const SkillParam* GetSkillparam(Kind asKind) const;
    /// Whether the skill deals damage.
    bool IsAttackCharaSkill() const;

    static TargetType GetTargetType(Target target);
    static bool IsAffectFriend(TargetType type) { return type != TargetType::Enemy; }
    static bool IsAffectEnemy(TargetType type) { return type == TargetType::Enemy || type == TargetType::All; }

    RECORD(SkillInfo);
};

} // namespace drevan

#pragma once

#include "units/master/unit_info.h"

namespace drevan {

/// A row of "UnitTable": one form of a unit. An awakened form has a row of its own.
struct MasterUnitInfo : UnitInfo {
    /// The kind of a row that cannot fight.
    static constexpr Kind kNonCombatant{99};

    bool enable = false;
    int id = 0;
    int resId = 0;
    std::string aliasTag;
    std::string nameTag;
    /// Shared by the forms of one character.
    int characterGroup = 0;
    Kind kind{};
    Role role = Role::PartyEdit;
    Gender gender{};
    Rarity rarity{};
    Attribute attribute{};
    Produce produceType = Produce::Normal;
    std::vector<Affiliation> affiliations = std::vector<Affiliation>(MaxGroup);
    int picutureBookId = 0;
    int weaponId = 0;
    /// The level cap, where the curves of HP, attack and defence end.
    int levelMax = 0;
    /// Where the curves of experience and price end.
    int curveLevelMax = 0;
    /// The experience that reaches the next level.
    GrowthData expCurve;
    GrowthData hpCurve;
    GrowthData atkCurve;
    GrowthData defCurve;
    float critical = 0;
    int spMax = 0;
    int subActionSkillId = 0;
    int aiType = 0;
    /// The resonance that one resonance item adds.
    int resonanceItemNum = 0;
    GrowthData expAsMaterial;
    GrowthData selloutPrice;
    int sellZoPoint = 0;
    int friendAbilityId = 0;
    int areaFightAttackSpeedRank = 0;
    int areaFightMoveSpeedRank = 0;
    int areaFightAttackRangeRank = 0;
    int areaFightMultiAttackNum = 0;
    int areaFightSkillChargeRank = 0;
    int areaFightKnockbackDistance = 0;
    int areaFightKnockbackHp = 0;
    /// The unit id of the awakened form; below 1 when there is none.
    int awakeResourceId = 0;
    float awakeAttack = 0;
    float awakeBreak = 0;
    float awakeBreakDefense = 0;
    float awakeDefenseMultiply = 0;
    int awakeDefenseAdd = 0;
    int awakeAddSkillPoint = 0;

    /// Never negative, and not capped: a level above `levelMax` goes on along the curve.
    static int CalcLeveledValue(int min, int max, float curve, int level, int levelMax);
    static Kind GetAntiKind(Kind baseKind) { return baseKind == Kind::Drevan ? Kind::Investigator : Kind::Drevan; }

    void LoadRecord(const TableRow& row) override;
    /// Makes the masked copies of every curve.
    void Entangle();

    bool CanBattle() const { return role == Role::PartyEdit && kind != kNonCombatant; }
    bool IsBuildup() const { return role != Role::Material; }
    bool IsOrder() const { return role == Role::Order; }
    bool IsValidSubAction() const { return subActionSkillId > 0; }
    Kind GetKind() const { return kind; }

    RECORD(MasterUnitInfo);
};

} // namespace drevan

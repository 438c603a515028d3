#pragma once

#include "units/abilities/ability_effects.h"
#include "units/abilities/ability_trigger.h"
#include "units/enums/party_pos_type.h"
#include "units/enums/player_side.h"

namespace drevan {

/// A row of "AbilityTable": a passive or triggered effect of a unit, a weapon, an attachment or a place.
class AbilityInfo : public BaseInfo {
public:
    NESTED_ENUM(Kind, Buff = 1, Anti, Support, GrowthWeapon, Guard, Sleep, Multiple, OutGame, Formation, Max);
    using Range = AbilityRange;
    using TargetKind = AbilityTargetKind;
    using Division = AbilityDivision;
    using OutGameKind = drevan::OutGameKind;

    using BuffInfo = AbilityEffect::BuffInfo;
    using AntiInfo = AbilityEffect::AntiInfo;
    using SupportInfo = AbilityEffect::SupportInfo;
    using GrowthWeaponInfo = AbilityEffect::GrowthWeaponInfo;
    using GuardInfo = AbilityEffect::GuardInfo;
    using SleepInfo = AbilityEffect::SleepInfo;
    using MultipleInfo = AbilityEffect::MultipleInfo;
    using OutGameInfo = AbilityEffect::OutGameInfo;
    using FormationInfo = AbilityEffect::FormationInfo;

    // An ability in force is identified by the union of one of each.
    enum class sideBit { None = 0, Player = 0x10000, Enemy = 0x20000 };
    enum class posBit { None = 0, Leader = 0x1000, Left = 0x2000, Right = 0x3000, Sub = 0x4000 };
    enum class PartsBit { First = 0x100, Second = 0x200, Third = 0x300, Fourth = 0x400, Fifth = 0x500, Body = 0x900 };
    enum class AbilityTypeBit {
        Normal = 0x10,
        NormalBreak = 0x20,
        AFirst = 0x30,
        AFirstBreak = 0x40,
        ASecond = 0x50,
        ASecondBreak = 0x60
    };

    /// The effect's numbers. Each view is null unless the ability is of its kind.
    struct Parameters {
        std::variant<std::monostate, BuffInfo, AntiInfo, SupportInfo, GrowthWeaponInfo, GuardInfo, SleepInfo,
                     MultipleInfo, OutGameInfo, FormationInfo>
            commonInfo;

        const BuffInfo* buffInfo() const { return std::get_if<BuffInfo>(&commonInfo); }
        const AntiInfo* antiInfo() const { return std::get_if<AntiInfo>(&commonInfo); }
        const SupportInfo* supportInfo() const { return std::get_if<SupportInfo>(&commonInfo); }
        const GrowthWeaponInfo* growthWeaponInfo() const { return std::get_if<GrowthWeaponInfo>(&commonInfo); }
        const GuardInfo* guardInfo() const { return std::get_if<GuardInfo>(&commonInfo); }
        const SleepInfo* sleepInfo() const { return std::get_if<SleepInfo>(&commonInfo); }
        const MultipleInfo* multipleInfo() const { return std::get_if<MultipleInfo>(&commonInfo); }
        const OutGameInfo* outgameInfo() const { return std::get_if<OutGameInfo>(&commonInfo); }
        const FormationInfo* formationInfo() const { return std::get_if<FormationInfo>(&commonInfo); }
    };

    int id = 0;
    std::string nameTag;
    std::string textTag;
    Kind kind{};
    Range range{};
    /// Not in the schema, so copy a record with `Clone`.
    Parameters parameters;
    AbilityTrigger trigger;
    std::string param;
    std::vector<int> args;
    /// The icon group, for an attachment without an icon of its own.
    int group = 0;
    /// Written in battle, on the shared row: a `Multiple` ability passes it on to those it groups.
    mutable bool special = false;

    void LoadRecord(const TableRow& row) override;
    /// Builds `parameters` and those of the trigger. Throws `std::out_of_range` when either has too few numbers.
    void Initialize();

    bool IsKind(Kind other) const { return kind == other; }
    bool IsMultiple() const { return IsKind(Kind::Multiple); }
    bool IsFormation() const { return IsKind(Kind::Formation); }
    /// Null unless the ability is about weapon types.
    const std::vector<int>* GetWeaponAtterTargets() const;
    /// The weapon types that the ability is about, as flags of the list filter.
    int GetWeaponAtterTargetFilterFlg() const;

    static int getSideBit(PlayerSide side);
    static int getPosBit(PartyPosType pos);
    /// 0 is the body.
    static int getPartsBit(int index);
    static int getAbilityTypeBit(int index);

    RECORD(AbilityInfo);

private:
    void MakeSkill();
};

/// A row of "AbilityIconGroupTable".
struct AbilityIconGroupInfo : BaseInfo {
    int id = 0;
    std::string icon;

    void LoadRecord(const TableRow& row) override;
    RECORD(AbilityIconGroupInfo);
};

} // namespace drevan

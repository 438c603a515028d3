#pragma once

namespace drevan {

/// The filter of a unit list: a set bit admits the units that have that property. The values are kept in memory
/// between screens and passed as plain ints.
struct UnitFilterFlg {
    static constexpr int AttributeStrength = 1 << 1;
    static constexpr int AttributeSpeed = 1 << 2;
    static constexpr int AttributeWizdom = 1 << 3;
    static constexpr int AttributeDark = 1 << 4;
    static constexpr int AttributeLight = 1 << 5;
    static constexpr int RarityN = 1 << 6;
    static constexpr int RarityNPlus = 1 << 7;
    static constexpr int RarityR = 1 << 8;
    static constexpr int RarityRPlus = 1 << 9;
    static constexpr int RaritySR = 1 << 10;
    static constexpr int RaritySRPlus = 1 << 11;
    static constexpr int RaritySSR = 1 << 12;
    static constexpr int RaritySSRPlus = 1 << 13;
    static constexpr int TypeUnit = 1 << 14;
    static constexpr int TypeEventUnit = 1 << 15;
    static constexpr int WeaponTypeNone = 1 << 16;
    static constexpr int WeaponTypeVestrel = 1 << 17;
    static constexpr int WeaponTypeHarnox = 1 << 18;
    static constexpr int WeaponTypeTolvane = 1 << 19;
    static constexpr int WeaponTypeEsquill = 1 << 20;
    static constexpr int FormationResonanceAbility = 1 << 21;
    static constexpr int OtherResonanceAbility = 1 << 22;
    static constexpr int NoneAbility = 1 << 23;
    static constexpr int VestrelAbility = 1 << 24;
    static constexpr int HarnoxAbility = 1 << 25;
    static constexpr int TolvaneAbility = 1 << 26;
    static constexpr int EsquillAbility = 1 << 27;

    // What a property's number is shifted by. Rarity numbers start at 1, so theirs is half the first rarity bit.
    static constexpr int AttributeStart = 1 << 1;
    static constexpr int RarityStart = 1 << 5;
    static constexpr int TypeUnitStart = TypeUnit;
    static constexpr int WeaponTypeStart = WeaponTypeNone;
    static constexpr int ResonanceAbilityStart = FormationResonanceAbility;
    static constexpr int AbilityStart = NoneAbility;

    static constexpr int AttributeAll =
        AttributeStrength | AttributeSpeed | AttributeWizdom | AttributeDark | AttributeLight;
    /// Only the three rarities that the dialog offers; a unit of another rarity passes while all three are set.
    static constexpr int RarityAll = RarityR | RaritySR | RaritySSR;
    static constexpr int TypeAll = TypeUnit | TypeEventUnit;
    static constexpr int WeaponTypeAll =
        WeaponTypeNone | WeaponTypeVestrel | WeaponTypeHarnox | WeaponTypeTolvane | WeaponTypeEsquill;
    static constexpr int ResonanceAbilityAll = FormationResonanceAbility | OtherResonanceAbility;
    static constexpr int AbilityAll = NoneAbility | VestrelAbility | HarnoxAbility | TolvaneAbility | EsquillAbility;
    static constexpr int UnitAll = AttributeAll | RarityAll | TypeAll;
    static constexpr int OrderAll = UnitAll;
    static constexpr int ActoUnitAll = RarityAll | TypeAll;
    static constexpr int AreaFightLeaderAll = UnitAll | WeaponTypeAll;
    static constexpr int SupportAll = UnitAll | ResonanceAbilityAll | AbilityAll;
    static constexpr int PracticeMatchFriendAll = AttributeAll | RarityAll;
    static constexpr int All = UnitAll | WeaponTypeAll | ResonanceAbilityAll | AbilityAll;
};

static_assert(UnitFilterFlg::UnitAll == 0xD53E && UnitFilterFlg::All == 0xFFFD53E);
static_assert(UnitFilterFlg::SupportAll == 0xFE0D53E && UnitFilterFlg::AreaFightLeaderAll == 0x1FD53E);

/// The filter of the friend list: the attribute and rarity bits of a unit list, with every rarity in its all value.
struct FriendFilterFlg {
    static constexpr int AttributeStrength = UnitFilterFlg::AttributeStrength;
    static constexpr int AttributeSpeed = UnitFilterFlg::AttributeSpeed;
    static constexpr int AttributeWizdom = UnitFilterFlg::AttributeWizdom;
    static constexpr int AttributeDark = UnitFilterFlg::AttributeDark;
    static constexpr int AttributeLight = UnitFilterFlg::AttributeLight;
    static constexpr int RarityN = UnitFilterFlg::RarityN;
    static constexpr int RarityNPlus = UnitFilterFlg::RarityNPlus;
    static constexpr int RarityR = UnitFilterFlg::RarityR;
    static constexpr int RarityRPlus = UnitFilterFlg::RarityRPlus;
    static constexpr int RaritySR = UnitFilterFlg::RaritySR;
    static constexpr int RaritySRPlus = UnitFilterFlg::RaritySRPlus;
    static constexpr int RaritySSR = UnitFilterFlg::RaritySSR;
    static constexpr int RaritySSRPlus = UnitFilterFlg::RaritySSRPlus;
    static constexpr int All = 0x3FFE;
};

} // namespace drevan

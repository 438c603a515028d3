#pragma once

#include "units/enums/party_pos_type.h"
#include "units/enums/unit_invasion.h"
#include "units/master/master_unit_info.h"
#include "units/master/master_unit_resource_info.h"
#include "units/master/player_unit_info.h"
#include "units/params/parameter_boost.h"
#include "units/weapons/weapon_param.h"

namespace drevan {

class AbilityInfo;
class MasterDataHolder;
struct SkillInfo;
struct SubActionInfo;

/// A unit as screens, parties and battles see it: its owned record joined with its master rows, its weapon and what
/// that brings. Kept by `std::shared_ptr`. The awakened members are null for a unit that cannot awaken.
class CharaParamBase {
public:
    using Skills = std::vector<std::shared_ptr<const SkillInfo>>;
    using Abilities = std::vector<std::shared_ptr<const AbilityInfo>>;
    using Names = std::vector<std::string>;

    virtual ~CharaParamBase() = default;

    std::shared_ptr<PlayerUnitInfo> unitInfo;
    std::shared_ptr<const MasterUnitInfo> masterInfo;
    std::shared_ptr<const MasterUnitResourceInfo> resourceInfo;
    std::shared_ptr<const MasterUnitInfo> awakeMasterInfo;
    std::shared_ptr<const MasterUnitResourceInfo> awakeResourceInfo;

    /// The serial of the owned record.
    int64_t id = 0;
    std::string name;
    std::string alias;
    int level = 0;
    int maxLevel = 0;
    int exp = 0;
    int nextLevelExp = 0;
    /// The experience that it gives as material.
    int expMaterial = 0;
    int sellOutPrice = 0;
    int getUtcTime = 0;
    int pb_id = 0;
    /// As it was when the record was built; see `IsFavorite`.
    bool favorite = false;

    int weaponId = 0;
    int weaponLevel = 0;
    int weaponResonance = 0;
    WeaponParam weapon;
    std::optional<WeaponParam> awakeWeapon;
    // A skill that the table lacks is null, and so is the main skill of a weapon without any.
    Skills skillInfos;
    Skills awakeSkillInfos;
    std::shared_ptr<const SkillInfo> mainSkillInfo;
    std::shared_ptr<const SkillInfo> mainAwakeSkillInfo;
    std::shared_ptr<const SubActionInfo> subActionInfo;
    std::shared_ptr<const SubActionInfo> awakeSubActionInfo;
    /// Those of the weapon's open slots.
    std::vector<std::shared_ptr<AttachmentData>> attachmentInfos;
    /// Those of the attachments, and at full resonance one more.
    Abilities abilityInfos;
    Abilities awakeAbilityInfos;
    Abilities specialEffectAbilityInfos;

    /// The animator controller that its motions need.
    std::string animatorName;

    ParameterBoost attachmentBonus;
    ParameterBoost weaponBonus;
    // Filled on request.
    ParameterBoost dispBonus;
    ParameterBoost specialEffectBonus;

    // Set by lists and parties.
    /// False for an entry of the picture book that has not been seen.
    bool isView = true;
    int no = 0;
    PartyPosType posType = PartyPosType::None;
    bool isAssistLeader = false;

    // From the rows.

    int charaId() const { return masterInfo->id; }
    int characterGroup() const { return masterInfo->characterGroup; }
    UnitKind kind() const { return masterInfo->kind; }
    UnitInfo::Gender gender() const { return masterInfo->gender; }
    Rarity rarity() const { return masterInfo->rarity; }
    UnitAttribute attribute() const { return masterInfo->attribute; }
    const std::vector<Affiliation>& affiliations() const { return masterInfo->affiliations; }
    const std::string& icon() const { return resourceInfo->faceIcon; }
    const std::string& portrait() const { return resourceInfo->portrait; }
    std::string label() const { return {}; }
    bool skirtEnable() const { return resourceInfo->HasSpring(); }
    bool awakeSkirtEnable() const { return isAbleToAwake() && awakeResourceInfo->HasSpring(); }
    bool isAbleToAwake() const { return awakeResourceInfo != nullptr; }
    // Whether the awakened form looks different.
    bool isAwakeModel() const;
    bool isAwakePortrait() const { return isAbleToAwake() && awakeResourceInfo->portrait != portrait(); }

    /// The tables that it was built from; null for a record that was never built.
    const std::shared_ptr<const MasterDataHolder>& Masters() const { return _masters; }

    // Values.

    int64_t hp() const { return _masked->hp.Value(); }
    int atk() const { return _masked->atk.Value(); }
    int def() const { return _masked->def.Value(); }
    void SetHp(int64_t hp) { _masked->hp.SetValue(hp); }
    void SetAtk(int atk) { _masked->atk.SetValue(atk); }
    void SetDef(int def) { _masked->def.SetValue(def); }
    // From the weapon and its attachments; the values above include them.
    int64_t hpBonus() const { return WrappingSum(attachmentBonus.hpBonus, weaponBonus.hpBonus); }
    int atkBonus() const { return WrappingSum(attachmentBonus.atkBonus, weaponBonus.atkBonus); }
    int brkBonus() const { return WrappingSum(attachmentBonus.brkBonus, weaponBonus.brkBonus); }

    // With the support abilities.
    virtual int64_t dispHp() const { return hp() + dispBonus.hpBonus; }
    virtual int dispAtk() const { return WrappingSum(atk(), dispBonus.atkBonus); }
    virtual int dispDef() const { return WrappingSum(def(), dispBonus.defBonus); }
    virtual int dispAp() const { return 0; }
    virtual int dispBrd() const { return 0; }
    virtual int dispAtkSpeed() const { return 0; }
    virtual int dispMoveSpeed() const { return 0; }
    virtual int dispRange() const { return 0; }
    virtual int dispSkillCharge() const { return 0; }
    virtual int dispKnockbackHp() const { return 0; }
    virtual int dispKnockbackAtk() const { return 0; }
    virtual int dispMultiAtkNum() const { return 0; }

    // What the support abilities and the special effect add, and the values with both.
    int64_t bonusHp() const { return int64_t{dispBonus.hpBonus} + specialEffectBonus.hpBonus; }
    int64_t bonusAtk() const { return int64_t{dispBonus.atkBonus} + specialEffectBonus.atkBonus; }
    int64_t bonusDef() const { return int64_t{dispBonus.defBonus} + specialEffectBonus.defBonus; }
    int64_t dispTotalBonusHp() const { return hp() + bonusHp(); }
    int dispTotalBonusAtk() const { return WrappingSum(atk(), bonusAtk()); }
    int dispTotalBonusDef() const { return WrappingSum(def(), bonusDef()); }
    virtual int dispTotalBonusAp() const { return 0; }
    virtual int dispTotalBonusBrd() const { return 0; }
    bool isSpecialEffectBonus() const;
    virtual void CreateSpecialEffectBonus(EventCategory category, int areaNo) = 0;

    // State.

    /// As the save has it now.
    bool IsFavorite() const;
    /// As of the last `UpdateIsPartyFlg`.
    bool IsParty() const { return isParty; }
    void UpdateIsPartyFlg();
    std::vector<int>& PosInParty() const { return unitInfo->posInParty; }
    std::vector<int>& AreaFightPosInParty() const { return unitInfo->posInAreaFightParty; }
    /// Whether it must not be sold or spent.
    virtual bool IsNotSelect() const { return false; }
    virtual InvasionUnitState GetUnitState() const { return InvasionUnitState::None; }
    virtual int GetUnitTargetArea() const { return 0; }

    // What it needs loaded. Each adds the names that the list does not have yet.

    void GetModelIds(Names& list) const;
    void GetWeaponModelIds(Names& list) const;
    void GetWeaponMotionIds(Names& list) const;
    virtual void GetMotionIds(Names& list) const {}
    Names GetAllVoiceTable() const;

    /// One of those four lists for any range of records: `Collect(units, &CharaParamBase::GetModelIds)`.
    template <class Records>
    static Names Collect(const Records& records, void (CharaParamBase::*add)(Names&) const) {
        Names list;
        for (const auto& record : records) {
            if (record) {
                (*record.*add)(list);
            }
        }
        return list;
    }

    static int CalcLeveledValue(const UnitInfo::GrowthData& gd, int level, int levelMax);
    static int CalcEntangledLeveledValue(const UnitInfo::GrowthData& gd, int level, int levelMax);
    /// Adds what the attachment grants to the one or the other.
    static void Apply(ParameterBoost& bonus, Abilities& abilities, const AttachmentData& attachment);

protected:
    /// The slots that are open on a weapon, and the attachment that full resonance adds.
    struct WeaponAttachments {
        std::vector<EquipOpenAttachment> open;
        int resonanceAttachmentId = 0;
    };

    CharaParamBase() = default;
    CharaParamBase(const CharaParamBase&) = default;
    CharaParamBase& operator=(const CharaParamBase&) = default;

    /// Builds the whole record from the tables given, which it keeps. A derived constructor calls it, because it asks
    /// the two hooks below.
    void Initialize(std::shared_ptr<PlayerUnitInfo> owned, std::shared_ptr<const MasterDataHolder> masters);
    /// The rows and what the owned record says of its level and marks: all that a unit's icon shows of it, without its
    /// weapon, abilities or values. The first steps of `Initialize`.
    void InitializeForIcon(std::shared_ptr<PlayerUnitInfo> owned, std::shared_ptr<const MasterDataHolder> masters);
    /// An unknown unit becomes unit 1. The first step of building, which keeps the tables for the others.
    void InitializeMasterInfo(std::shared_ptr<PlayerUnitInfo> owned, std::shared_ptr<const MasterDataHolder> masters);
    void InitializeWeaponInfo();
    void InitializeAbilityInfo();

    /// None for a kind of record that takes no attachments.
    virtual std::optional<WeaponAttachments> GetAttachments(const WeaponParam& wp) const = 0;
    virtual std::vector<int> GetSkillIds(const WeaponParam& wp) const = 0;

private:
    struct MaskedValues {
        EntangledLong hp;
        EntangledInt atk;
        EntangledInt def;
    };

    WeaponParam SetUpWeapon(int equipId) const;
    void SetSkill(const WeaponParam& wp, Skills& skills, std::shared_ptr<const SkillInfo>& mainSkill) const;

    std::shared_ptr<const MasterDataHolder> _masters;
    /// A copy of the record shares them.
    std::shared_ptr<MaskedValues> _masked = std::make_shared<MaskedValues>();
    bool isParty = false;
};

} // namespace drevan

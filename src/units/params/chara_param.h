#pragma once

#include "data/master/master_table.h"
#include "engine/core/registered_link.h"
#include "units/enums/chara_motion.h"
#include "units/master/enemy_unit_info.h"
#include "units/params/chara_param_base.h"
#include "units/params/invasion_unit_info.h"
#include <map>

namespace drevan {

class MotionScriptLoader;
struct MotionScript;

/// What a unit for the battle and the unit screens is built from, handed in by the caller that holds it: the game's
/// tables, the enemies' rows that an enemy's body parts are made from, and the motion scripts.
struct UnitTables {
    std::shared_ptr<const MasterDataHolder> masters;
    const MasterTable<EnemyUnitInfo>* enemies = nullptr;
    std::shared_ptr<const MotionScriptLoader> motionScripts;

    /// The game's own, from the hub.
    static UnitTables Game();
};

/// The game's rows of enemies, which the quests' tables hold. The quests register it (`GameEnemiesLink::Maker`) from
/// their own source file; without it the game's `UnitTables` have no enemies.
class GameEnemiesLink {
public:
    using Maker = RegisteredLink<GameEnemiesLink>::Maker;
    /// Null when none was registered.
    static GameEnemiesLink* Get() { return RegisteredLink<GameEnemiesLink>::Get(); }

    virtual ~GameEnemiesLink() = default;

    /// Null before the quests' tables are made.
    virtual const MasterTable<EnemyUnitInfo>* Enemies() const = 0;
};

/// A unit for the battle and for every unit screen. The motion scripts must be loaded before one is built.
class CharaParam : public CharaParamBase {
public:
    using Ptr = std::shared_ptr<CharaParam>;
    using Motion = CharaMotion;
    using SkillCommand = drevan::SkillCommand;
    /// A motion that the unit lacks has no key; one whose script is not loaded is null.
    using MotionTable = OrderedMap<Motion, std::shared_ptr<const MotionScript>>;

    /// The most motions that one family, such as the attacks, can have.
    static constexpr int NUM_SKILL_MOTION = 3;

    CharaParam() = default;
    CharaParam(std::shared_ptr<PlayerUnitInfo> owned, const UnitTables& tables);
    /// With the game's tables.
    explicit CharaParam(std::shared_ptr<PlayerUnitInfo> owned);
    /// A preview at level 1. Throws for an unknown unit.
    CharaParam(int64_t playerUnitId, int masterUnitID);
    /// An enemy, with its weapon at full resonance, and its body parts made from the rows of `tables.enemies`.
    CharaParam(const EnemyUnitInfo& info, int64_t no, int weaponLevel, PartyPosType pos, const UnitTables& tables);
    /// With the game's tables.
    CharaParam(const EnemyUnitInfo& info, int64_t no, int weaponLevel, PartyPosType pos);
    /// With the special effect of that event and ward added into its values.
    CharaParam(std::shared_ptr<PlayerUnitInfo> owned, EventCategory category, int areaNo);
    /// Only the rows, the weapons and the viewer's two motions: no values, bonuses or abilities.
    static Ptr Create3DViewPlayer(std::shared_ptr<PlayerUnitInfo> owned);
    /// Only what its icon shows (`InitializeForIcon`): for a unit that is only looked at, such as a ranked player's.
    static Ptr CreateIconPreview(std::shared_ptr<PlayerUnitInfo> owned);
    /// With its display bonus, as parties and lists want it.
    static Ptr CreateWithDispBonus(std::shared_ptr<PlayerUnitInfo> owned);

    /// Has an owned record and a weapon of its own, but shares the masked values.
    Ptr Clone() const;

    int ai = 0;
    MotionTable motionScripts;
    MotionTable awakeMotionScripts;
    InvasionUnitInfo invasionUnitInfo;

    // For enemies.
    EnemyRank enemyRank = EnemyRank::Regular;
    int overkillHp = std::numeric_limits<int>::max();
    std::vector<EnemyUnitInfo::Weak> weak;
    std::vector<EnemyUnitInfo::BodyPartInfo> bodyPartInfos;

    // The battle's bookkeeping of abilities, which starts empty. The maps go from an ability's id to its icon slot.
    Abilities breakAbilityInfos;
    std::vector<int> abilityIndex;
    std::vector<int> awakeAbilityIndex;
    std::vector<int> normalAbilitySlotIndex;
    bool awakeAbilityConversionFlag = false;
    int awakeAbilityStartIndex = 0;
    std::map<int, int> normalSlotIDs;
    std::map<int, int> breakSlotIDs;
    std::map<int, int> awakeAbilitySlotIDs;

    // Values.

    int brk() const { return _battleValues->brk.Value(); }
    int brd() const { return _battleValues->brd.Value(); }
    int ap() const { return _battleValues->ap.Value(); }
    void SetBrk(int brk) { _battleValues->brk.SetValue(brk); }
    void SetBrd(int brd) { _battleValues->brd.SetValue(brd); }
    void SetAp(int ap) { _battleValues->ap.SetValue(ap); }
    int brdBonus() const { return WrappingSum(attachmentBonus.brdBonus, weaponBonus.brdBonus); }
    int spMax() const { return masterInfo->spMax; }
    HitType hitType() const { return resourceInfo->hitType; }
    HitType skillHitType() const { return resourceInfo->skillHitType; }
    HitType subactionHitType() const { return resourceInfo->subActionHitType; }
    BaseModelType baseModelType() const { return resourceInfo->baseModelType; }
    float height() const { return resourceInfo->height; }
    bool isBoss() const { return enemyRank == EnemyRank::Boss; }

    int dispAp() const override { return WrappingSum(ap(), dispBonus.apBonus); }
    int dispBrd() const override { return WrappingSum(brd(), dispBonus.brdBonus); }
    int64_t bonusAp() const { return int64_t{dispBonus.apBonus} + specialEffectBonus.apBonus; }
    int64_t bonusBrd() const { return int64_t{dispBonus.brdBonus} + specialEffectBonus.brdBonus; }
    int dispTotalBonusAp() const override { return WrappingSum(ap(), bonusAp()); }
    int dispTotalBonusBrd() const override { return WrappingSum(brd(), bonusBrd()); }

    // These fill the bonus and leave the values alone.
    void CreateDispBonus();
    void CreateSpecialEffectBonus(EventCategory category, int areaNo) override;

    // Levels.

    /// Changes only the level, the experience and what the next level takes.
    void UpdateCharaLevel(int newLevel, int newExp);
    /// The same unit as it would be then.
    Ptr GenerateCharaParamByLevel(int newLevel, int newExp) const;
    /// At the cap, what the last level took.
    static int GetViewNextExp(const CharaParam& param);

    // State.

    /// In a party, the leader, away in the invasion, or a favourite.
    bool IsNotSelect() const override;
    void SetUnitState(int targetArea, InvasionUnitState state) { invasionUnitInfo = {state, targetArea}; }
    InvasionUnitState GetUnitState() const override { return invasionUnitInfo.unitState; }
    int GetUnitTargetArea() const override { return invasionUnitInfo.targetAreaNumber; }

    // Motions (chara_param_motions.cpp).

    /// Those of its rows, found in `scripts`.
    void LoadMotionScripts(const MotionScriptLoader& scripts);
    void Load3DViewerMotionScripts();
    /// An empty name adds nothing.
    static void AddMotionScript(MotionTable& table, Motion motion, const std::string& msName,
                                const MotionScriptLoader& scripts);
    /// The same with the game's scripts.
    static void AddMotionScript(MotionTable& table, Motion motion, const std::string& msName);
    /// Gives `motion` the script of `replace`, if the table has that.
    static void ReplaceMotionScripts(MotionTable& table, Motion motion, Motion replace);
    static bool IsOverrideAttackMotion(int atkIndex, const MasterUnitResourceInfo& resource, const WeaponParam& wp,
                                       const MasterDataHolder& masters);
    /// The same with the game's tables.
    static bool IsOverrideAttackMotion(int atkIndex, const MasterUnitResourceInfo& resource, const WeaponParam& wp);
    /// The first voice cue of the script of that name.
    static std::optional<std::string> TryGetMSVoice(const std::string& mss);
    bool HasEmotion() const;
    void GetMotionIds(Names& list) const override;

protected:
    std::optional<WeaponAttachments> GetAttachments(const WeaponParam& wp) const override {
        return WeaponAttachments{wp.openAttachments(), wp.resonanceAttachmentId()};
    }
    std::vector<int> GetSkillIds(const WeaponParam& wp) const override { return wp.skillIds(); }

private:
    struct BattleValues {
        EntangledInt brk;
        EntangledInt brd;
        EntangledInt ap;
    };

    MotionTable LoadMotionScriptsSub(const MasterUnitResourceInfo& resource, const WeaponParam& wp,
                                     const MotionScriptLoader& scripts) const;

    std::shared_ptr<BattleValues> _battleValues = std::make_shared<BattleValues>();
};

} // namespace drevan

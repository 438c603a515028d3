#pragma once

#include "data/master/base_info.h"
#include "data/master/master_table.h"
#include "ui/pages/transit_mode.h"
#include "units/master/master_tables_part.h"

namespace drevan {

/// A row of "AchievementTable": a goal that the server tracks, and its reward.
struct AchievementInfo : BaseInfo {
    /// The tabs of the achievement page.
    NESTED_ENUM(CategoryType, Permanent = 1, Quest, Daily = 4, Invasion, Limited, Story, Beginner);
    NESTED_ENUM(ConditionType, None, UserRank, QuestClear, FriendCount, MixCount, AttachCount, SlotCount, SellCount,
                SumLogin, ContinueLogin, Skill_Total, Break_Total, Critical_Total, OverKill_Total, Shift_Total,
                ConditionChange_Total, OneTurnKillAll_Clear, HpMax_Clear, DontUseSkill_Clear, PvPJoin, PvPBattle,
                PvPBattleWin, PvPBattleStrong, PvPWinStreak, PvPMedal, PvPCradle, PvPRate, QuestClearEvent,
                QuestClearTotal, SoloClear, Gasha, CompleteReward, RaidBattle, RaidClear, RaidTotalDamage,
                InvasionOrderCount, InvasionOrderSucessCount, InvasionOrderGreatSuccessCount, InvasionOrderComsumption,
                InvasionOrderFindoutEvent, InvasionUseStrategy, InvasionTotalPoint, InvasionEscapeCount,
                InvasionEscapeSuccessCount, InvasionEscapeGreatSuccessCount, GrowthWeaponCharacter, GrowthWeaponCount,
                FixedAbilityCount, ReachCharacterLevelCount, ReachCharacterWeaponGrowthCount,
                ReachCharacterFixedAbilityCount, TotalDamage_Clear, AreaFightBattle, AreaFightBattleWin,
                ConfirmInheritId, AreaFightReachedRate, QuestClearOnlyCharacterAttribute, QuestClearOnlyCharacterKind,
                QuestClearOnlyCharacterGender, QuestClearOnlyEquipAttributeType, QuestClearLessPartyMemberNum,
                QuestClearOnlyLessCharacterRarity, Max);

    bool enable = false;
    int id = 0;
    int category = 0;
    /// The key of its text.
    std::string textTag;
    int conditionType = 0;
    /// Parameter 1 names the quest, PvP event or raid, or what is counted; 1 and 2 together name a series of steps.
    std::vector<int64_t> parameters2;
    // The rewards, side by side; the first is the one shown.
    std::vector<int> dropItems;
    std::vector<int> dropCount;
    std::vector<int> dropCategory;

    void LoadRecord(const TableRow& row) override;

    /// Throws for an index outside the parameters.
    int64_t GetLongParam(int index) const { return parameters2.at(size_t(index)); }
    /// The low 32 bits.
    int GetIntParam(int index) const { return int(uint32_t(uint64_t(GetLongParam(index)))); }
    bool IsCategory(int other) const { return category == other; }
    /// The page that its task is about; `Transit_None` for none.
    TransitMode TransitTo() const;
    bool IsTransit() const;
    bool IsTransit(TransitMode mode) const { return TransitTo() == mode; }
    /// -1 unless it leads to that kind of page and has a second parameter.
    int GetQuestId() const;
    int GetPvPId() const;
    int GetRaidId() const;
    std::string GetAchievementCategoryName() const { return GetAchievementCategoryName(category); }
    /// The key of a category's name.
    static std::string GetAchievementCategoryName(int category);

    RECORD(AchievementInfo);

private:
    int ParamFor(TransitMode mode) const;
};

/// Finds the master record of an achievement; null for an unknown id.
class IAchievementInfo {
public:
    virtual ~IAchievementInfo() = default;
    virtual std::shared_ptr<const AchievementInfo> GetAchievementInfo(int id) const = 0;
};

/// The achievements' share of the general master tables: `MasterData().Part<AchievementTables>()`.
class AchievementTables : public MasterTablesPart {
public:
    void DecodeTables(MasterDataHolderBase& cache) override;

    /// Null for an unknown id.
    std::shared_ptr<const AchievementInfo> GetAchievementInfo(int id) const { return achievementInfos.Find(id); }

    MasterTable<AchievementInfo> achievementInfos;
};

/// The master tables as such a source.
class MasterAchievementInfo final : public IAchievementInfo {
public:
    std::shared_ptr<const AchievementInfo> GetAchievementInfo(int id) const override;
};

} // namespace drevan

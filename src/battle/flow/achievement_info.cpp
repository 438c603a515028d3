/*
 * Decodes the rows of "AchievementTable" and works out which page of the game each achievement
 * leads to. A row's condition type indexes a lookup table that is built on first use. The page
 * found there also decides how the second parameter may be read: as a quest, PvP or raid id only
 * if the row leads to that kind of page. Lookups by id go through the master data to the
 * `AchievementTables` part.
 */
#include "battle/flow/achievement_info.h"

#include "data/master/master_data_holder_base.h"
#include "engine/core/format.h"
#include "ui/pages/modes/area_fight.h"
#include "ui/pages/modes/friend.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/invasion.h"
#include "ui/pages/modes/menu.h"
#include "ui/pages/modes/party.h"
#include "ui/pages/modes/pvp.h"
#include "ui/pages/modes/quest.h"
#include "ui/pages/modes/raid_boss.h"
#include "units/master/master_data_holder.h"

#include <array>

namespace drevan {

SCHEMA(AchievementInfo,
       FIELDS(enable, id, category, textTag, conditionType, parameters2, dropItems, dropCount, dropCategory));

namespace {

const MasterTablesPart::Registered<AchievementTables> registered;

using namespace transit;
using Condition = AchievementInfo::ConditionType;

/// The page that each condition leads to.
const std::array<TransitMode, size_t(Condition::Max)>& TransitTable() {
    // Built once, on the first call; later calls return the same array.
    static const auto table = [] {
        std::array<TransitMode, size_t(Condition::Max)> pages;
        // A condition missing from the lists below keeps `Transit_None`, as `SumLogin`, `PvPRate`
        // and `TotalDamage_Clear` do. A new condition therefore leads nowhere until it is added to
        // a list.
        pages.fill(Transit_None);
        const auto lead = [&pages](TransitMode page, std::initializer_list<Condition> conditions) {
            for (const Condition condition : conditions) {
                pages[size_t(condition)] = page;
            }
        };
        using enum AchievementInfo::ConditionType;
        lead(Home_QuestEvent, {UserRank,
                               QuestClear,
                               Skill_Total,
                               Break_Total,
                               Critical_Total,
                               OverKill_Total,
                               Shift_Total,
                               ConditionChange_Total,
                               OneTurnKillAll_Clear,
                               HpMax_Clear,
                               DontUseSkill_Clear,
                               QuestClearEvent,
                               QuestClearTotal,
                               SoloClear,
                               QuestClearOnlyCharacterAttribute,
                               QuestClearOnlyCharacterKind,
                               QuestClearOnlyCharacterGender,
                               QuestClearOnlyEquipAttributeType,
                               QuestClearLessPartyMemberNum,
                               QuestClearOnlyLessCharacterRarity});
        lead(Home_InvasionTop,
             {InvasionOrderCount, InvasionOrderSucessCount, InvasionOrderGreatSuccessCount, InvasionOrderComsumption,
              InvasionOrderFindoutEvent, InvasionUseStrategy, InvasionTotalPoint, InvasionEscapeCount,
              InvasionEscapeSuccessCount, InvasionEscapeGreatSuccessCount});
        lead(Home_AreaFightTop, {AreaFightBattle, AreaFightBattleWin, AreaFightReachedRate});
        lead(Party_PartyEditTop,
             {MixCount, SellCount, GrowthWeaponCharacter, GrowthWeaponCount, FixedAbilityCount,
              ReachCharacterLevelCount, ReachCharacterWeaponGrowthCount, ReachCharacterFixedAbilityCount});
        lead(Friend_ListManager, {FriendCount});
        lead(Gasha_GashaTop, {Gasha});
        lead(PvP_PvPTop, {PvPJoin, PvPBattle, PvPBattleWin, PvPBattleStrong, PvPWinStreak, PvPMedal, PvPCradle});
        lead(Menu_MenuPageInheritTop, {ConfirmInheritId});
        lead(RaidBoss_Top, {RaidBattle, RaidClear, RaidTotalDamage});
        return pages;
    }();
    return table;
}

} // namespace

void AchievementInfo::LoadRecord(const TableRow& row) {
    enable = row.Bool("enable");
    id = row.Int("id");
    category = row.Index("category");
    textTag = row.Text("text");
    // Kept as a plain integer, so a value outside `ConditionType` can get this far; `TransitTo`
    // does the range check.
    conditionType = row.Index("condition");
    parameters2 = splitLongValues(row.Text("param"));
    // The reward columns share the prefix "drop" and differ by suffix. The same index in the three
    // lists means the same reward.
    dropItems = LoadIntArray(row, "drop", "_value");
    dropCount = LoadIntArray(row, "drop", "_count");
    dropCategory = LoadExtractIntArray(row, "drop", "_category");
}

bool AchievementInfo::IsTransit() const {
    return TransitTo() != transit::Transit_None;
}

int AchievementInfo::GetQuestId() const {
    return ParamFor(transit::Home_QuestEvent);
}

int AchievementInfo::GetPvPId() const {
    return ParamFor(transit::PvP_PvPTop);
}

int AchievementInfo::GetRaidId() const {
    return ParamFor(transit::RaidBoss_Top);
}

TransitMode AchievementInfo::TransitTo() const {
    // Both ends are checked before the value is used as an index: -1 cast to `size_t` would be
    // huge, and `Max` itself is one past the last entry.
    if (conditionType < 0 || conditionType >= int(ConditionType::Max)) {
        return Transit_None;
    }
    return TransitTable()[size_t(conditionType)];
}

int AchievementInfo::ParamFor(TransitMode mode) const {
    // The size is tested first because `GetIntParam(1)` throws when there is no second parameter.
    // For a `QuestClear` row with parameters {3, 120}, `GetQuestId` gives 120 while `GetPvPId` and
    // `GetRaidId` give -1; with {3} alone all three give -1.
    return TransitTo() == mode && parameters2.size() >= 2 ? GetIntParam(1) : -1;
}

std::string AchievementInfo::GetAchievementCategoryName(int category) {
    // Pads to two digits: category 4 gives "HO_ACV_04".
    return Format("HO_ACV_{0:D2}", category);
}

void AchievementTables::DecodeTables(MasterDataHolderBase& cache) {
    cache.LoadFromCache(achievementInfos, "AchievementTable");
}

std::shared_ptr<const AchievementInfo> MasterAchievementInfo::GetAchievementInfo(int id) const {
    // Asks the master data at each call and keeps no table of its own.
    return MasterData().Part<AchievementTables>().GetAchievementInfo(id);
}

} // namespace drevan

/*
 * Gathers the trophies still open for the current battle and judges them by the values reported to
 * it. `Initialize` has to run before `OnTrigger`, which looks only at the gathered list. A trophy
 * is met when its condition is the reported kind and its parameters accept the values; its id is
 * then noted once.
 */
#include "battle/flow/quest_trophy_manager.h"

#include "battle/flow/battle_info.h"
#include "battle/flow/quest_battle_link.h"
#include "battle/rules/battle_master_tables.h"
#include "engine/core/collections.h"
#include "units/master/master_data_holder.h"

#include <span>

namespace drevan {
namespace {

using Condition = QuestTrophyInfo::Condition;

// The sign of `mode` picks the comparison: 0 is equal, positive is at least, negative is at most.
// With mode -1 and threshold 5, a value of 3 passes and 6 fails.
bool EqualsCheck(int value, int mode, int threshold) {
    if (mode == 0) {
        return value == threshold;
    }
    return mode > 0 ? value >= threshold : value <= threshold;
}

bool IsPartyOf(std::span<const int> values, int tag, int wanted) {
    // Tags 0 and 3 are understood, though no battle feeds them.
    if (tag < 0 || tag == 2 || tag > QuestTrophyManager::Affiliations) {
        return false;
    }
    const size_t perUnit = tag == QuestTrophyManager::Affiliations ? 3 : 1;
    // Each unit needs `wanted` among its own values. For `Affiliations`, the values 1, 2, 3, 2, 4,
    // 5 form two units: 2 is in both and passes, while 1 fails at the second. A remainder too
    // short for a unit is ignored.
    for (; tag != 0 && values.size() >= perUnit; values = values.subspan(perUnit)) {
        if (std::ranges::count(values.first(perUnit), wanted) == 0) {
            return false;
        }
    }
    return true;
}

bool IsMet(const QuestTrophyInfo& trophy, std::span<const int> values) {
    const std::vector<int>& parameters = trophy.parameters;
    switch (trophy.condition) {
    case Condition::FirstCleared:
    case Condition::SkillFinish:
    case Condition::OverKillFinish:
    case Condition::RushFinish: return values[0] == 1;
    case Condition::LimitedParty:
        // `values[0]` names the tag of the reported set, so a trophy about `Attribute` (4) is not
        // judged by a set of `Kind` (5).
        return parameters.size() >= 3 && values[0] == parameters[1] &&
               IsPartyOf(values.subspan(1), parameters[1], parameters[2]);
    default: return parameters.size() >= 2 && EqualsCheck(values[0], parameters[0], parameters[1]);
    }
}

} // namespace

void QuestTrophyManager::Initialize() {
    contentList.clear();
    if (const QuestBattleLink* quests = QuestBattleLink::Get()) {
        for (const int id : quests->OpenTrophyIds(CurrentBattle())) {
            CreateTrophyContent(id);
        }
    }
}

void QuestTrophyManager::CreateTrophyContent(int trophyId) {
    const bool isOpen = std::ranges::any_of(contentList, [&](const auto& trophy) { return trophy->id == trophyId; });
    // An id that is already listed or has no table row adds nothing.
    if (const auto info = MasterData().Part<BattleMasterTables>().GetTrophyInfo(trophyId); info && !isOpen) {
        AddTrophyContent(info);
    }
}

void QuestTrophyManager::AddTrophyContent(std::shared_ptr<const QuestTrophyInfo> info) {
    if (info->condition > Condition::None && info->condition < Condition::Count) {
        contentList.push_back(std::move(info));
    }
}

bool QuestTrophyManager::OnTrigger(Condition kind, const std::vector<int>& values) {
    const size_t before = clearIdList.size();
    for (const auto& trophy : contentList) {
        const bool isComplete = CollectionsExtensions::IndexOf(clearIdList, trophy->id) >= 0;
        // `IsMet` reads `values[0]` unchecked, so empty values must be ruled out before it is
        // called.
        if (!isComplete && trophy->condition == kind && !values.empty() && IsMet(*trophy, values)) {
            clearIdList.push_back(trophy->id);
        }
    }
    return clearIdList.size() > before;
}

} // namespace drevan

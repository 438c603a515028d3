/*
 * Gathers the invasion effects that act in a battle, and has the quest's parameters built. Both
 * use `QuestBattleLink`, which can be null: then the quest group adds no effect, and there are no
 * quest parameters.
 */
#include "battle/flow/battle_info.h"
#include "battle/flow/battle_records.h"
#include "battle/flow/quest_battle_link.h"
#include "units/abilities/ability_info.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"

namespace drevan {

void BattleInfoBase::SetInvasionEffects(int invasionId, int wardNumber, const Response_invasion_sneak& res) {
    std::vector<InvResBattleInvasionEffect> effects;
    for (const auto* list : {&res.applyItemEffects, &res.applyInvasionBonus, &res.applyAreaEffects}) {
        effects.insert(effects.end(), list->begin(), list->end());
    }
    if (const QuestBattleLink* quests = QuestBattleLink::Get()) {
        // The group id comes from the hub's battle, since this base has none, so the quest must be
        // chosen before this call. An id of 0 or less adds no effect.
        if (const int effectId = quests->GroupBattleEffect(CurrentBattle().questGroupId); effectId > 0) {
            effects.push_back({.effectId = effectId});
        }
    }
    // This replaces the whole record, so the abilities must be set after it or they would be lost.
    invasionBattleInfo = {invasionId, wardNumber};
    invasionBattleInfo.SetAbilitys(ConvertBattleAbilityInfos(effects));
}

std::vector<std::shared_ptr<const AbilityInfo>>
BattleInfoBase::ConvertBattleAbilityInfos(const std::vector<InvResBattleInvasionEffect>& effects) {
    std::vector<std::shared_ptr<const AbilityInfo>> abilities;
    for (const InvResBattleInvasionEffect& effect : effects) {
        const auto ability = MasterData().GetAbilityInfo(effect.effectId);
        // Effects without a known ability are dropped, as are the two kinds that do not act in a
        // battle.
        if (ability && ability->kind != AbilityInfo::Kind::OutGame && ability->kind != AbilityInfo::Kind::Formation) {
            abilities.push_back(ability);
        }
    }
    return abilities;
}

std::shared_ptr<QuestParam> BattleInfo::GetQuestParam() const {
    const QuestBattleLink* quests = QuestBattleLink::Get();
    if (IsPvP() || !quests) {
        return nullptr;
    }
    return quests->LoadQuestParam(questGroupIndex, questId, sessionSettingList, *this, UnitTables::Game());
}

} // namespace drevan

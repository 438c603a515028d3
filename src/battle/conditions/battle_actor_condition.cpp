/*
 * Fills, announces and clears the stores that hold one unit's conditions and abilities. The Add
 * methods for abilities append to lists of their own, while AddSkillInfo and the Register methods
 * put a condition in force in activeContents, where each category keeps one content per group.
 * Announcements pass the filter of AddContentPlayList into contentPlayList, and RegistAbilityPlay
 * moves them on to the list that the HUD reads. Methods that alter the stores move the shared
 * stamp with Changed, so that results worked out earlier count as stale.
 */
#include "battle/conditions/battle_actor_condition.h"

#include "battle/actors/battle_actor.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/pvp_area_effect_info.h"
#include "battle/conditions/roster_of.h"
#include "battle/flow/battle_manager.h"
#include "battle/presentation/effects/battle_effect.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/rules/game_status.h"
#include "units/master/master_data_holder.h"
#include "units/master/master_unit_info.h"
#include "units/skills/skill_info.h"

#include <algorithm>

namespace drevan {

using Category = ConditionInfo::Category;
using AbilityKind = AbilityInfo::Kind;

namespace {

const AbilityInfo::BuffInfo* BuffOf(const AbilityInfo& ability) {
    return ability.parameters.buffInfo();
}

} // namespace

// Any link of the chain may be missing, and the result is then null, so callers have to test it.
CharaManager* RosterOf(const BattleActor* unit) {
    const BattleManager* battle = unit ? unit->battleManager().get() : nullptr;
    return battle ? battle->charaManager().get() : nullptr;
}

BattleActorCondition::BattleActorCondition(Ref<BattleActor> owner) : _owner(owner) {
    // A new unit may take the place in memory of one whose conditions were worked out already.
    Changed();
    // ActiveOf looks categories up with at() and never adds one, so each needs its map from the
    // start. Reset and ResetActive keep to this by emptying the inner maps and leaving the outer
    // entries in place.
    for (const auto& entry : EnumTableOf<Category>().entries()) {
        activeContents.try_emplace(Category(entry.value));
    }
}

BattleActorCondition::~BattleActorCondition() = default;

BattleActorCondition::GroupMap& BattleActorCondition::ActiveOf(ConditionKind kind) {
    return activeContents.at(ConditionInfo::getCategory(kind));
}

const BattleActorCondition::GroupMap& BattleActorCondition::ActiveOf(ConditionKind kind) const {
    return activeContents.at(ConditionInfo::getCategory(kind));
}

void BattleActorCondition::EnqueueStatusEffect(const ConditionInfo& condition) const {
    const auto target = Ref<StatusEffectTarget>::Cast(_owner.get());
    if (target) {
        _owner->statusEffectQueue.Enqueue(StatusEffectInfo::CreateStatusEffectInfo(condition, target));
    }
}

void BattleActorCondition::AddSkillInfo(std::shared_ptr<SkillContent> content, bool restore) {
    // The stamp moves before the checks, even if nothing is added in the end. That costs readers
    // no more than working a value out again, whereas a change without a new stamp would leave
    // them with an old one.
    Changed();
    const ConditionInfo* condition = content ? content->condition() : nullptr;
    if (!condition) {
        return;
    }
    // A group holds one content: a second condition of the same category and group takes the place
    // of the first, whether that came from a skill or an ability.
    ActiveOf(condition->kind).insert_or_assign(condition->group, content);
    if (!_owner) {
        return;
    }
    if (const auto target = Ref<StatusEffectTarget>::Cast(_owner.get())) {
        const auto info = StatusEffectInfo::CreateStatusEffectInfo(*condition, target);
        if (!restore) {
            _owner->statusEffectQueue.Enqueue(info);
        } else if (info && info->isLoop && EffectManager::IsExist()) {
            // A resumed battle shows the loops at once and plays no one-shot effect.
            info->targetActor->KeepConditionLoop(
                EffectManager::Instance().CreateEffect(info->effectName, info->GetEffectRoot(), Vec3(0)),
                condition->group);
        }
    }
    // Reached for a restored condition too. Only an idle unit starts the buff reaction, so a unit
    // in another state is left as it is.
    if (_owner->isIdleStat() && StatusEffectInfo::IsUpEffect(condition->kind)) {
        _owner->StartDamage(BattleActor::DamageType::Buff);
    }
}

void BattleActorCondition::AddAwakeSkillInfo(const std::shared_ptr<const SkillInfo>& skillInfo, int overrideTurn) {
    Changed();
    if (!skillInfo || skillInfo->kind != SkillInfo::Kind::Awakening || !_owner) {
        return;
    }
    const auto* awakening = skillInfo->parameters.awakening();
    // An override of 3 gives 3 turns and 0 falls back to the skill's sustainTurn; without
    // awakening parameters the result is 0.
    const int turns = overrideTurn != 0 ? overrideTurn : awakening ? awakening->sustainTurn : 0;
    const MasterUnitInfo& unit = _owner->MasterUnit();
    const int id = skillInfo->id;
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Atk, unit.awakeAttack, turns));
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Brk, unit.awakeBreak, turns));
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Brd, unit.awakeBreakDefense, turns));
    // Defence gets two contents, one from the multiplying and one from the adding value of the
    // master data. All six share the skill id and the turn count.
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Def, unit.awakeDefenseMultiply, turns));
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Def, unit.awakeDefenseAdd, turns));
    awakeContents.push_back(std::make_shared<AwakeContent>(id, Param::Sp, unit.awakeAddSkillPoint, turns));
}

BattleActorCondition::Ability BattleActorCondition::CreateAbilityInfo(Ref<BattleActor> caster, Row info,
                                                                      int overrideTurn, bool isTriggered,
                                                                      int triggerParam, float optionRate) const {
    if (!info) {
        return nullptr;
    }
    int turns = overrideTurn;
    // Only 0 asks for the buff's own span; -1 is passed on unchanged. The buff has to be read
    // here, before info is moved into the content.
    if (turns == 0) {
        const auto* buff = BuffOf(*info);
        turns = buff ? buff->sustainTurn : 0;
    }
    return std::make_shared<AbilityContent>(caster, std::move(info), turns, isTriggered, triggerParam, optionRate);
}

BattleActorCondition::Ability BattleActorCondition::AddConditionInfo(Ref<BattleActor> caster, Row info,
                                                                     int overrideTurn, bool isTriggered, bool,
                                                                     float optionRate) {
    Changed();
    auto content = CreateAbilityInfo(caster, std::move(info), overrideTurn, isTriggered, 0, optionRate);
    if (content) {
        // This only records that the unit holds the ability. Its condition comes into force
        // through RegisterConditionInfo.
        conditionContents.push_back(content);
    }
    return content;
}

BattleActorCondition::Ability BattleActorCondition::AddAntiInfo(Ref<BattleActor> caster, Row info, int remainingTurn,
                                                                bool isAnim) {
    Changed();
    if (!info) {
        return nullptr;
    }
    // The turns are taken as given: unlike in CreateAbilityInfo, 0 does not fall back to the
    // buff's span.
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), remainingTurn, false, 0, 1.0f);
    antiContents.push_back(content);
    if (isAnim) {
        AddContentPlayList(content);
    }
    return content;
}

namespace {

AbilityDivision DivisionOf(const AbilityInfo& info, bool isSleep) {
    // A row without the matching parameters gives a value-initialised division instead of failing.
    if (isSleep) {
        return info.parameters.sleepInfo() ? info.parameters.sleepInfo()->division : AbilityDivision{};
    }
    return info.parameters.supportInfo() ? info.parameters.supportInfo()->division : AbilityDivision{};
}

} // namespace

BattleActorCondition::Ability BattleActorCondition::AddSupportInfo(Ref<BattleActor> caster, Row info, bool isAnim) {
    Changed();
    if (!info) {
        return nullptr;
    }
    // Read out first, because info is given away to the content on the next line.
    const AbilityDivision division = DivisionOf(*info, false);
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), division, false);
    supportContents.push_back(content);
    if (isAnim) {
        AddContentPlayList(content);
    }
    return content;
}

BattleActorCondition::Ability BattleActorCondition::AddGuardInfo(Ref<BattleActor> caster, Row info, bool isAnim) {
    Changed();
    if (!info) {
        return nullptr;
    }
    // Guard abilities get -1 turns, the same value that marks an endless awake form.
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), -1, false, 0, 1.0f);
    guardContents.push_back(content);
    if (isAnim) {
        AddContentPlayList(content);
    }
    return content;
}

BattleActorCondition::Ability BattleActorCondition::AddSleepContent(Ref<BattleActor> caster, Row info, bool isAnim) {
    Changed();
    if (!info) {
        return nullptr;
    }
    const AbilityDivision division = DivisionOf(*info, true);
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), division, true);
    sleepContents.push_back(content);
    if (isAnim) {
        AddContentPlayList(content);
    }
    return content;
}

BattleActorCondition::Ability BattleActorCondition::AddInvationEffectInfo(Row info, bool isAnim) {
    Changed();
    if (!info) {
        return nullptr;
    }
    // Dormant effects join the other dormant abilities in sleepContents, where triggers look for
    // them, so ClearInvationEffect does not remove them. Invasion effects have no caster, hence
    // the null.
    if (info->IsKind(AbilityKind::Sleep)) {
        return AddSleepContent(nullptr, std::move(info), isAnim);
    }
    Ability content;
    if (info->IsKind(AbilityKind::Support)) {
        const AbilityDivision division = DivisionOf(*info, false);
        content = std::make_shared<AbilityContent>(nullptr, std::move(info), division, false);
    } else {
        content = std::make_shared<AbilityContent>(nullptr, std::move(info), -1, false, 0, 1.0f);
    }
    invationContents.push_back(content);
    if (isAnim) {
        AddContentPlayList(content);
    }
    return content;
}

void BattleActorCondition::AddPvPAreaEffectInfo(std::shared_ptr<const PvPAreaEffectInfo> info, bool isPlayerAreaInfo,
                                                int initParam) {
    Changed();
    if (!info) {
        return;
    }
    auto content = std::make_shared<PvPAreaContent>(std::move(info), isPlayerAreaInfo, initParam);
    pvpAreaContents.push_back(content);
    // Called without a flag, since the play list itself turns away areas of the other side and a
    // second area of the same side.
    AddContentPlayList(content);
}

void BattleActorCondition::RegisterConditionInfo(const Content& content) {
    Changed();
    if (!content || !content->IsAbility()) {
        return;
    }
    // Must come before RegisterConditionInfoSub: afterwards the content would find itself in
    // activeContents and count as applied already.
    if (CheckAppliedAbility(static_cast<const AbilityContent&>(*content))) {
        return;
    }
    RegisterConditionInfoSub(content);
    // An ability without a condition gets no status effect and no place in activeContents, but may
    // still be announced.
    if (const ConditionInfo* condition = content->condition()) {
        EnqueueStatusEffect(*condition);
    }
    AddContentPlayList(content);
}

void BattleActorCondition::RegisterConditionInfo(Ref<BattleActor> caster, Row info, int overrideTurn, bool isTriggered,
                                                 int triggerParam, float optionRate) {
    Changed();
    // For a missing row CreateAbilityInfo gives null, which the other overload turns away.
    RegisterConditionInfo(
        CreateAbilityInfo(caster, std::move(info), overrideTurn, isTriggered, triggerParam, optionRate));
}

void BattleActorCondition::RegisterSwapingMotionConditionInfo(Ref<BattleActor> caster, Row info, int overrideTurn,
                                                              bool isTriggered, int triggerParam, float optionRate) {
    const auto content =
        CreateAbilityInfo(caster, std::move(info), overrideTurn, isTriggered, triggerParam, optionRate);
    // Nothing is stamped here, because RegisterConditionInfoSub does it once the content is really
    // put in force.
    if (content && !CheckAppliedAbility(*content)) {
        RegisterConditionInfoSub(content);
    }
}

void BattleActorCondition::RegisterConditionInfoSub(const Content& content) {
    Changed();
    // The cast is unchecked: callers must pass a content that is not null and for which IsAbility
    // holds.
    auto& ability = static_cast<AbilityContent&>(*content);
    const AbilityInfo& info = *ability.abilityInfo();
    const auto* buff = BuffOf(info);
    // A span of -1 is left out because the subtraction and the clamp below would turn it into 0
    // turns.
    if (info.IsKind(AbilityKind::Buff) && buff && buff->sustainTurn != -1) {
        // Buffs that fire at the start or on a rush last as many turns as are left of their span.
        const BattleManager* battle = _owner ? _owner->battleManager().get() : nullptr;
        const GameStatus* status = battle ? battle->gameStatus().get() : nullptr;
        // A status can only be reached through the owner, so testing it covers the owner too.
        // Without a battle nothing is subtracted and the buff keeps its full span.
        const bool waits = status && _owner->side() != status->side;
        if (info.trigger.kind == AbilityTriggerKind::RushAttack) {
            // A span of 3 becomes 2 when the status names the other side, and stays 3 otherwise.
            // This replaces any turn count given to CreateAbilityInfo.
            ability.sustainTurn = std::max(buff->sustainTurn - (waits ? 1 : 0), 0);
            ability.Reset();
        } else if (info.trigger.kind == AbilityTriggerKind::StartUp) {
            const int turn = status ? status->turn : 0;
            // With a span of 5 on turn 2, 3 turns are left, or 2 if the status names the other
            // side. On turn 6 the result would be negative and is held at 0.
            ability.sustainTurn = std::max(buff->sustainTurn - turn - (waits ? 1 : 0), 0);
        }
    }
    ability.Reset();
    if (const ConditionInfo* condition = ability.condition()) {
        // Whatever was in force in this group is replaced, including a condition put on by a
        // skill.
        ActiveOf(condition->kind).insert_or_assign(condition->group, content);
    }
}

bool BattleActorCondition::CheckAppliedAbility(const AbilityContent& content) const {
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, entry] : groups) {
            if (!entry->IsAbility()) {
                continue;
            }
            const auto& applied = static_cast<const AbilityContent&>(*entry);
            // Both the slot and the id must agree: ability 100 held in two different slots counts
            // as two abilities, and neither keeps the other from registering.
            if (applied.uniqueBit == content.uniqueBit && applied.abilityInfo()->id == content.abilityInfo()->id) {
                // The first match decides. A buff for which CheckSleepBuffKind holds may register
                // again; other buffs and all other kinds may not.
                return content.abilityInfo()->IsKind(AbilityKind::Buff) ? !content.CheckSleepBuffKind() : true;
            }
        }
    }
    return false;
}

void BattleActorCondition::AddContentPlayList(const Content& content) {
    // Compares pointers, so the same content is queued once. The content must not be null, as it
    // is dereferenced right after.
    if (std::ranges::find(contentPlayList, content) != contentPlayList.end()) {
        return;
    }
    if (!content->IsAbility()) {
        const auto& area = static_cast<const PvPAreaContent&>(*content);
        const PlayerSide areaSide = area.IsPlayerAreaInfo() ? PlayerSide::First : PlayerSide::Second;
        // An area is announced only by units of the side it belongs to; a container without an
        // owner announces none.
        if (!_owner || _owner->side() != areaSide) {
            return;
        }
        // One area per side is enough in the queue, even if the second is a different content.
        const bool queued = std::ranges::any_of(contentPlayList, [&](const Content& other) {
            return !other->IsAbility() &&
                   static_cast<const PvPAreaContent&>(*other).IsPlayerAreaInfo() == area.IsPlayerAreaInfo();
        });
        if (!queued) {
            contentPlayList.push_back(content);
        }
        return;
    }
    const auto& ability = static_cast<const AbilityContent&>(*content);
    if (!ability.IsApply(_owner.get())) {
        return;
    }
    const ConditionInfo* condition = ability.condition();
    // A buff that brings this condition stays in force but is not announced.
    if (ability.abilityInfo()->IsKind(AbilityKind::Buff) && condition &&
        condition->kind == ConditionKind::NewParalysed) {
        return;
    }
    const bool same = std::ranges::any_of(contentPlayList, [&](const Content& other) {
        if (!other->IsAbility()) {
            return false;
        }
        const auto& queued = static_cast<const AbilityContent&>(*other);
        // With id 10 of parent 7 queued from one slot, id 11 of parent 7 from that slot is
        // dropped, so a family of abilities is announced once. The same id from another slot is
        // still queued.
        return queued.uniqueBit == ability.uniqueBit && (queued.abilityInfo()->id == ability.abilityInfo()->id ||
                                                         queued.ParentAbilityID == ability.ParentAbilityID);
    });
    if (!same) {
        contentPlayList.push_back(content);
    }
}

void BattleActorCondition::RegistAbilityPlay() {
    // Appended behind entries the HUD has not taken yet, which keeps the order. AddContentPlayList
    // compares only with contentPlayList, so once this is emptied the same ability can be
    // announced again.
    waitContentPlayList.insert(waitContentPlayList.end(), contentPlayList.begin(), contentPlayList.end());
    contentPlayList.clear();
}

void BattleActorCondition::SetVFX(std::shared_ptr<BattleEffectLumo> vfx, int group) {
    // The old effect goes even when the new one is null, so passing null simply removes the
    // group's effect.
    DeleteVFX(group);
    if (vfx) {
        vfx->isAttached = true;
        _conditionVFXs.insert_or_assign(group, std::move(vfx));
    }
}

void BattleActorCondition::DeleteVFX(int group) {
    const auto found = _conditionVFXs.find(group);
    if (found == _conditionVFXs.end()) {
        return;
    }
    // The local copy keeps the effect alive after its entry is erased. Delete runs last, when the
    // map no longer lists the group.
    const auto vfx = found->second;
    _conditionVFXs.erase(found);
    vfx->Delete();
}

void BattleActorCondition::DeleteAllVFX() {
    // Goes over the keys and not the map itself, because DeleteVFX erases an entry on each pass.
    for (const int group : _conditionVFXs.keys()) {
        DeleteVFX(group);
    }
}

void BattleActorCondition::SetVFXVisible(bool visible) {
    for (const auto& [group, vfx] : _conditionVFXs) {
        vfx->SetEffectVisible(visible);
    }
}

void BattleActorCondition::Reset(bool isAwake) {
    Changed();
    // The effects live in a map of their own, so emptying the groups alone would leave their loops
    // on screen.
    DeleteAllVFX();
    for (auto& [category, groups] : activeContents) {
        groups.clear();
    }
    conditionContents.clear();
    antiContents.clear();
    supportContents.clear();
    guardContents.clear();
    sleepContents.clear();
    invationContents.clear();
    // A caller that passes false keeps the awake form, with its remaining turns, through the
    // reset.
    if (isAwake) {
        awakeContents.clear();
    }
    pvpAreaContents.clear();
}

void BattleActorCondition::ResetActive() {
    Changed();
    DeleteAllVFX();
    for (auto& [category, groups] : activeContents) {
        groups.clear();
    }
    // The lists of held abilities stay, unlike in Reset, so their conditions can be registered
    // again without adding the abilities anew.
    awakeContents.clear();
}

} // namespace drevan

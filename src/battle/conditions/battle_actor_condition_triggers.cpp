/*
 * Carries conditions through a battle: OnTrigger and ApplySleepBuffContents bring waiting contents
 * into force, OnEndTurn counts them down, and the Release and Remove calls end them early by kind,
 * unique bit or caster. Contents in force sit in activeContents under a category and a group,
 * while the content lists hold those that wait or react in place. Entries to drop from a map are
 * collected during the walk and erased after it, since erasing would invalidate the iterator in
 * use. Whoever erases an active entry also calls DeleteVFX for its group. Work on other actors
 * goes through RosterOf and ends quietly without a roster.
 */
#include "battle/actors/battle_actor.h"
#include "battle/actors/chara_manager.h"
#include "battle/conditions/ability_content.h"
#include "battle/conditions/ability_manager.h"
#include "battle/conditions/roster_of.h"
#include "battle/flow/battle_manager.h"
#include "units/params/chara_param.h"

#include <algorithm>

namespace drevan {

using Category = ConditionInfo::Category;
using Trigger = AbilityTriggerKind;
using Entries = std::vector<std::pair<Category, int>>;

namespace {

// Gives null for an empty pointer and for a content that is no ability, so callers need one check.
// The static_cast relies on IsAbility() being true for AbilityContent objects alone.
BattleActorCondition::AbilityContent* AsAbility(const BattleActorCondition::Content& content) {
    return content && content->IsAbility() ? static_cast<BattleActorCondition::AbilityContent*>(content.get())
                                           : nullptr;
}

// The test receives a dereferenced content, so the list must hold no null pointers.
template <class Test>
void EraseIf(BattleActorCondition::ContentList& list, Test test) {
    std::erase_if(list, [&](const BattleActorCondition::Content& content) { return test(*content); });
}

} // namespace

void BattleActorCondition::RemoveActive(const Entries& entries) {
    Changed();
    for (const auto& [category, group] : entries) {
        // The group goes but the category's own map stays, even when empty, because other methods
        // reach it through at() without checking that it exists.
        activeContents.at(category).erase(group);
        DeleteVFX(group);
    }
}

// The order matters: stale entries leave first, then the waiting buffs are asked, then those that
// fired are registered, and last the remaining lists react. Always and Support are not handled as
// events and return before any of this.
void BattleActorCondition::OnTrigger(AbilityTriggerKind triggerType, std::span<const int> param) {
    Changed();
    if (triggerType == Trigger::Always || triggerType == Trigger::Support) {
        return;
    }
    BattleActor* owner = _owner.get();
    Entries stale;
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, content] : groups) {
            // A content that no longer applies leaves activeContents here but is not taken out of
            // the list it waits in.
            if (!content->IsApply(owner)) {
                stale.emplace_back(category, group);
            }
        }
    }
    RemoveActive(stale);

    // Every buff hears the event before any of them registers, so that one registration does not change another's
    // answer.
    ContentList fired;
    // Walking by index and copying the shared pointer keeps the loop valid if OnTrigger alters the
    // list: no iterator can dangle, and the content lives until its call returns.
    for (size_t i = 0; i < conditionContents.size(); ++i) {
        const Content content = conditionContents[i];
        if (content->IsAbility() && content->OnTrigger(owner, triggerType, param)) {
            fired.push_back(content);
        }
    }
    for (const Content& content : fired) {
        RegisterConditionInfo(content);
    }
    // These contents react in place, so their answer is ignored and nothing is registered. Guard
    // and sleep contents are not told of the event at all.
    for (ContentList* list : {&antiContents, &supportContents, &invationContents}) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Content content = (*list)[i];
            if (content->IsAbility()) {
                content->OnTrigger(owner, triggerType, param);
            }
        }
    }
    // Awake and area contents hear the event whether or not they are abilities, unlike the lists
    // above.
    for (ContentList* list : {&awakeContents, &pvpAreaContents}) {
        for (size_t i = 0; i < list->size(); ++i) {
            const Content content = (*list)[i];
            content->OnTrigger(owner, triggerType, param);
        }
    }
}

// Starts what waits for the given trigger kind in two steps. Sleep contents go through the
// battle's AbilityManager and are skipped when there is none; matching buffs in conditionContents
// are handled either way.
void BattleActorCondition::ApplySleepBuffContents(AbilityTriggerKind kind) {
    Changed();
    if (_owner && _owner->battleManager()) {
        if (AbilityManager* abilities = _owner->battleManager()->abilityManager()) {
            for (size_t i = 0; i < sleepContents.size(); ++i) {
                const Content content = sleepContents[i];
                const AbilityContent* sleep = AsAbility(content);
                if (sleep && sleep->abilityInfo()->trigger.kind == kind) {
                    abilities->Apply(std::static_pointer_cast<AbilityContent>(content), _owner);
                }
            }
        }
    }
    // The matching buffs are copied out first, so that registering one cannot disturb the walk
    // over conditionContents.
    ContentList buffs;
    for (const Content& content : conditionContents) {
        const AbilityContent* buff = AsAbility(content);
        if (buff && buff->abilityInfo()->trigger.kind == kind) {
            buffs.push_back(content);
        }
    }
    for (const Content& content : buffs) {
        ApplySleepBuffContent(content);
    }
}

// A buff without target selection is registered on this actor as it is. With it, the roster
// supplies candidates by targetType, and CheckTypeMatch narrows them by targetKind and the id
// list.
void BattleActorCondition::ApplySleepBuffContent(const Content& content) {
    Changed();
    const AbilityContent* ability = AsAbility(content);
    if (!ability) {
        return;
    }
    const auto* buff = ability->abilityInfo()->parameters.buffInfo();
    if (!buff || !buff->targetSelect) {
        RegisterConditionInfo(content);
        return;
    }
    CharaManager* roster = RosterOf(_owner.get());
    if (!roster) {
        return;
    }
    for (const Ref<BattleActor>& target : roster->GetAbilityTargets(_owner, buff->targetType)) {
        if (target && CheckTypeMatch(buff->targetKind, buff->targets, target.get())) {
            // Each target gets a content of its own, because turns are counted on the content and
            // a shared one would be counted down once per holder. The original caster is kept, so
            // RemoveCastBy can still find the copies.
            target->battleActorCondition().RegisterConditionInfo(
                std::make_shared<AbilityContent>(ability->castActor, ability->abilityInfo(), -1, false, 0, 1.0f));
        }
    }
}

// One matching id is enough. An empty id list matches nobody, even for All, because any_of over an
// empty range is false.
bool BattleActorCondition::CheckTypeMatch(AbilityTargetKind kind, std::span<const int> idList,
                                          const BattleActor* target) const {
    if (!target) {
        return false;
    }
    return std::ranges::any_of(idList, [&](int id) {
        switch (kind) {
        case AbilityTargetKind::All: return true;
        case AbilityTargetKind::Character: return id == target->CharacterGroup();
        // This asks the full isInvested, so the target's guards, resistances and defence ratio can
        // count as well as its active contents.
        case AbilityTargetKind::Condition: return target->battleActorCondition().isInvested(ConditionKind(id));
        case AbilityTargetKind::Attribute: return id == int(target->ActorAttribute());
        case AbilityTargetKind::Breed: return id == int(target->Kind());
        case AbilityTargetKind::Group: {
            // Ids of 0 or less match no affiliation, and neither does an actor without parameters.
            if (id <= 0 || !target->charaParam) {
                return false;
            }
            const auto& groups = target->charaParam->affiliations();
            return std::ranges::find(groups, Affiliation(id)) != groups.end();
        }
        default: return false;
        }
    });
}

// Acts on the actor now holding the dead one's position and side, not on this object. Nothing
// happens if that is still the dead actor itself or if the successor is broken.
void BattleActorCondition::ApplySubDie(BattleActor& deadactor) {
    Changed();
    const CharaManager* roster = RosterOf(&deadactor);
    if (!roster) {
        return;
    }
    const Ref<BattleActor> successor = roster->GetExchangedCharaByPosType(deadactor.posType(), deadactor.side());
    if (successor && successor.get() != &deadactor && !successor->charaStatus()->isBreak()) {
        successor->battleActorCondition().ApplySleepBuffContents(Trigger::SubDie);
    }
}

void BattleActorCondition::RemoveSubDie(BattleActor& reviveactor) {
    Changed();
    const CharaManager* roster = RosterOf(&reviveactor);
    if (!roster) {
        return;
    }
    // The revived actor serves to find the roster; each unit then drops the SubDie abilities that
    // it cast itself and that sit on it.
    for (const Ref<BattleActor>& unit : roster->GetActors()) {
        if (unit) {
            unit->battleActorCondition().RemoveActorAbilityes(unit.get(), Trigger::SubDie);
        }
    }
}

// Waiting buffs in conditionContents are not counted down here; they lose turns through their
// entry in activeContents while they are in force. Guard and sleep contents are not counted
// either.
void BattleActorCondition::OnEndTurn(BattleActor*) {
    Changed();
    Entries finished;
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, content] : groups) {
            content->OnEndTurn();
            if (content->IsFinish()) {
                finished.emplace_back(category, group);
            }
        }
    }
    for (const auto& [category, group] : finished) {
        // The buff still waits in its list with its turns restored, and may fire again.
        activeContents.at(category).at(group)->Reset();
        // Reset has to come before the erase, since the content is reached through the map entry
        // that is about to go.
        DeleteVFX(group);
        activeContents.at(category).erase(group);
    }
    // Contents finished in these lists are erased for good, without the Reset that active ones
    // get.
    for (ContentList* list : {&antiContents, &supportContents, &awakeContents, &pvpAreaContents, &invationContents}) {
        OnEndTurn(nullptr, *list);
    }
}

// The index moves on only when nothing was erased. If the second of three contents finishes, i
// stays 1 and the third, now at index 1, is visited next.
void BattleActorCondition::OnEndTurn(BattleActor*, ContentList& content) {
    Changed();
    for (size_t i = 0; i < content.size();) {
        content[i]->OnEndTurn();
        if (content[i]->IsFinish()) {
            content.erase(content.begin() + std::ptrdiff_t(i));
        } else {
            ++i;
        }
    }
}

// Returns the hits without applying them. HP is read once before the loop, so each content works
// from the same figure and earlier hits do not shrink later ones. Without a roster the attacker is
// null.
std::vector<AttackHit> BattleActorCondition::GetBleedingDamage() const {
    std::vector<AttackHit> hits;
    if (!_owner) {
        return hits;
    }
    const int64_t hp = _owner->charaStatus()->GetHp();
    for (const auto& [group, content] : activeContents.at(Category::Abnormality)) {
        const int64_t damage = content->GetBleedDamage(hp);
        if (damage != 0) {
            const CharaManager* roster = RosterOf(_owner.get());
            hits.push_back({roster ? roster->GetActor(content->ownerID()) : nullptr, _owner, damage});
        }
    }
    return hits;
}

// Contents worth 300 and then 120 give 120, not 420, and a last content worth 0 gives 0. Group
// order in the map therefore matters.
int64_t BattleActorCondition::GetTrunRecovery() const {
    if (!_owner) {
        return 0;
    }
    // Regeneration does not add up: the last condition in force decides.
    int64_t recovery = 0;
    for (const auto& [group, content] : activeContents.at(Category::Advantageous)) {
        recovery = ToInt(float(content->GetTrunRecovery(_owner->charaStatus()->GetHpMax())));
    }
    return recovery;
}

// Looks just in the map of the kind's own category. Contents that are no abilities are released,
// and so are abilities of kind Buff; other abilities of the same condition stay in force.
void BattleActorCondition::Release(ConditionKind kind) {
    Changed();
    auto& groups = ActiveOf(kind);
    std::vector<int> released;
    for (const auto& [group, content] : groups) {
        const ConditionInfo* condition = content->condition();
        if (!condition || condition->kind != kind) {
            continue;
        }
        const AbilityContent* ability = AsAbility(content);
        if (!ability || ability->abilityInfo()->IsKind(AbilityInfo::Kind::Buff)) {
            released.push_back(group);
        }
    }
    for (const int group : released) {
        groups.erase(group);
    }
    for (const int group : released) {
        DeleteVFX(group);
    }
}

// Compares for equality, not as a mask: 6 does not match 2.
bool BattleActorCondition::CheckUniqueBit(const TriggerContent& content, int uniqueBit) {
    return content.IsAbility() && static_cast<const AbilityContent&>(content).uniqueBit == uniqueBit;
}

// Also clears the waiting lists, so a released buff cannot fire again, unlike one that merely ran
// out in OnEndTurn. Awake and area contents are left alone.
void BattleActorCondition::Release(int uniqueBit) {
    Changed();
    Entries released;
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, content] : groups) {
            if (CheckUniqueBit(*content, uniqueBit)) {
                released.emplace_back(category, group);
            }
        }
    }
    RemoveActive(released);
    for (ContentList* list :
         {&conditionContents, &antiContents, &supportContents, &guardContents, &sleepContents, &invationContents}) {
        EraseIf(*list, [&](const TriggerContent& content) { return CheckUniqueBit(content, uniqueBit); });
    }
}

BattleActorCondition::Ability BattleActorCondition::ChangeAbilityIsActive(const Content& content, bool isActive) {
    Changed();
    AbilityContent* ability = AsAbility(content);
    if (!ability) {
        return nullptr;
    }
    ability->ChengeIsActive(isActive);
    return std::static_pointer_cast<AbilityContent>(content);
}

// A buff in force may be met twice, in activeContents and in conditionContents, and then stands
// twice in changed; buffs are kept off the play list below.
void BattleActorCondition::ChangeAbilityIsActive(bool isActive, int uniqueID, bool contentAnim) {
    Changed();
    std::vector<Ability> changed;
    const auto visit = [&](const Content& content) {
        // CheckUniqueBit is true for abilities alone, so the call below returns no null and the
        // loop over changed can dereference freely.
        if (CheckUniqueBit(*content, uniqueID)) {
            changed.push_back(ChangeAbilityIsActive(content, isActive));
        }
    };
    for (const auto& [category, groups] : activeContents) {
        for (const auto& [group, content] : groups) {
            visit(content);
        }
    }
    for (ContentList* list :
         {&conditionContents, &antiContents, &supportContents, &guardContents, &sleepContents, &invationContents}) {
        for (const Content& content : *list) {
            visit(content);
        }
    }
    if (!contentAnim) {
        return;
    }
    for (const Ability& ability : changed) {
        const auto kind = ability->abilityInfo()->kind;
        if (kind != AbilityInfo::Kind::Buff && kind != AbilityInfo::Kind::Sleep) {
            AddContentPlayList(ability);
        }
    }
}

bool BattleActorCondition::IsCastAbility(const TriggerContent& content, const BattleActor* actor) {
    return content.IsAbility() && static_cast<const AbilityContent&>(content).castActor == actor;
}

// Two contents count as the same cast when caster and parent ability agree, even if they are
// different objects. Contents that are no abilities never match, not even with themselves.
bool BattleActorCondition::CastIdSame(const TriggerContent& content1, const TriggerContent& content2) {
    if (!content1.IsAbility() || !content2.IsAbility()) {
        return false;
    }
    const auto& first = static_cast<const AbilityContent&>(content1);
    const auto& second = static_cast<const AbilityContent&>(content2);
    return first.castActor == second.castActor && first.ParentAbilityID == second.ParentAbilityID;
}

bool BattleActorCondition::IsRemoveAbility(const TriggerContent& content, const BattleActor* actor,
                                           AbilityTriggerKind kind) {
    return IsCastAbility(content, actor) &&
           static_cast<const AbilityContent&>(content).abilityInfo()->trigger.kind == kind;
}

// Drops every queued content of the same cast, not just the removed object.
void BattleActorCondition::PurgePlayList(const TriggerContent& removed) {
    EraseIf(contentPlayList, [&](const TriggerContent& queued) { return CastIdSame(queued, removed); });
}

// Serves both RemoveActorAbilityes overloads: without a kind, all abilities cast by the actor go;
// with one, just those with that trigger. Buffs waiting in conditionContents are not touched,
// though their active entries are.
void BattleActorCondition::RemoveCastBy(const BattleActor* actor, std::optional<AbilityTriggerKind> kind) {
    Changed();
    const auto test = [&](const TriggerContent& content) {
        return kind ? IsRemoveAbility(content, actor, *kind) : IsCastAbility(content, actor);
    };
    for (ContentList* list : {&supportContents, &guardContents, &antiContents, &sleepContents}) {
        for (size_t i = 0; i < list->size();) {
            // The copy keeps the content alive past the erase, because PurgePlayList still reads
            // it afterwards.
            const Content content = (*list)[i];
            if (test(*content)) {
                list->erase(list->begin() + std::ptrdiff_t(i));
                PurgePlayList(*content);
            } else {
                ++i;
            }
        }
    }
    for (auto& [category, groups] : activeContents) {
        std::vector<int> removed;
        for (const auto& [group, content] : groups) {
            if (test(*content)) {
                removed.push_back(group);
                // The purge runs while the map still owns the content, ahead of the erases below.
                PurgePlayList(*content);
            }
        }
        for (const int group : removed) {
            groups.erase(group);
            DeleteVFX(group);
        }
    }
}

void BattleActorCondition::RemoveActorAbilityes(const BattleActor* actor) {
    RemoveCastBy(actor, std::nullopt);
}

void BattleActorCondition::RemoveActorAbilityes(const BattleActor* actor, AbilityTriggerKind kind) {
    RemoveCastBy(actor, kind);
}

// Goes through each unit of the roster, since abilities cast by the leaving actor may sit on
// others as well as on itself.
void BattleActorCondition::RemoveAllActorAbilityes(BattleActor& removeactor) {
    Changed();
    const CharaManager* roster = RosterOf(&removeactor);
    if (!roster) {
        return;
    }
    for (const Ref<BattleActor>& unit : roster->GetActors()) {
        if (unit) {
            unit->battleActorCondition().RemoveActorAbilityes(&removeactor);
        }
    }
}

} // namespace drevan

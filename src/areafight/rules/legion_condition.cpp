/*
 * Holds what is in force on one legion and decides when it starts and ends. Buff abilities wait in
 * conditionContents until OnTrigger sees them fire, then RegisterConditionInfo puts the same
 * object into the active map of its category; skill conditions go straight there through
 * AddSkillInfo. OnTrigger also drops active entries that no longer apply, OnEndTurn drops those
 * whose ticks have run out, and Release drops them by kind. Any change to the active, anti or
 * support contents must be followed by clearing that cache, or values worked out earlier would
 * still be served.
 */
#include "areafight/rules/legion_condition.h"

#include "areafight/rules/legion.h"

namespace drevan::AreaFight {

using Kind = ConditionKind;
using TriggerKind = AbilityTrigger::Kind;
using Division = AbilityInfo::Division;

// Slots that keep their places.

LegionCondition::Content* LegionCondition::GroupMap::Find(int group) {
    // A freed slot keeps its old group number, so the content has to be tested as well as the
    // group.
    for (auto& slot : _slots) {
        if (slot.content && slot.group == group) {
            return &slot.content;
        }
    }
    return nullptr;
}

void LegionCondition::GroupMap::Set(int group, Content content) {
    // Replacing in place leaves one entry per group and keeps its position in ForEach's walk.
    if (Content* held = Find(group)) {
        *held = std::move(content);
        return;
    }
    if (!_free.empty()) {
        // With groups 5, 7 and 9 in slots 0 to 2, removing 5 and then 7 frees 0 and 1; the next
        // new group takes slot 1, the one after it slot 0.
        const size_t index = _free.back();
        _free.pop_back();
        _slots[index] = {group, std::move(content)};
        return;
    }
    _slots.push_back({group, std::move(content)});
}

bool LegionCondition::GroupMap::Remove(int group) {
    for (size_t i = 0; i < _slots.size(); ++i) {
        if (_slots[i].content && _slots[i].group == group) {
            // The slot is emptied, not erased, since erasing would shift later entries and spoil
            // the indexes in _free.
            _slots[i].content = nullptr;
            _free.push_back(i);
            return true;
        }
    }
    return false;
}

// The store.

LegionCondition::GroupMap& LegionCondition::Inner(Category category) {
    const auto at = std::ranges::find(kCategories, category);
    // A category that the table lacks shares the last map, the one for Category::Ability.
    return activeContents[at == kCategories.end() ? kCategories.size() - 1 : size_t(at - kCategories.begin())];
}

const LegionCondition::GroupMap& LegionCondition::Inner(Category category) const {
    return const_cast<LegionCondition*>(this)->Inner(category);
}

std::shared_ptr<LegionCondition::AbilityContent>
LegionCondition::CreateAbilityInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info, int overrideTurn,
                                   bool isTriggered, int triggerParam, float optionRate) const {
    int sustain = overrideTurn;
    // Zero means no override: the buff's own duration counts, or 0 if the ability has no buff
    // block.
    if (overrideTurn == 0) {
        const auto* buff = info->parameters.buffInfo();
        sustain = buff ? buff->sustainTurn : 0;
    }
    return std::make_shared<AbilityContent>(caster, std::move(info), sustain, isTriggered, triggerParam, optionRate);
}

std::shared_ptr<LegionCondition::AbilityContent>
LegionCondition::AddConditionInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info, int overrideTurn,
                                  bool isTriggered, float optionRate) {
    auto content = CreateAbilityInfo(caster, std::move(info), overrideTurn, isTriggered, 0, optionRate);
    // No active map changes yet, so there is no cache to clear; the ability has no place there
    // until it fires.
    conditionContents.push_back(content);
    return content;
}

std::shared_ptr<LegionCondition::AbilityContent>
LegionCondition::AddAntiInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info, int remainingTurn) {
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), remainingTurn, false, 0, 1.0f);
    antiContents.push_back(content);
    antiContentsCacheClear();
    return content;
}

std::shared_ptr<LegionCondition::AbilityContent>
LegionCondition::AddSupportInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info) {
    const auto* support = info->parameters.supportInfo();
    // The division is read before info is moved from on the next line.
    const Division division = support ? support->division : Division{};
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), division, false);
    supportContents.push_back(content);
    supportContentsCacheClear();
    return content;
}

std::shared_ptr<LegionCondition::AbilityContent>
LegionCondition::AddGuardInfo(const Legion* caster, std::shared_ptr<const AbilityInfo> info) {
    // A duration of -1 never runs out, because the countdown only touches positive values and only
    // 0 is finished.
    auto content = std::make_shared<AbilityContent>(caster, std::move(info), -1, false, 0, 1.0f);
    guardContents.push_back(content);
    return content;
}

void LegionCondition::AddSkillInfo(std::shared_ptr<SkillContent> content) {
    const ConditionInfo* condition = content->Condition();
    if (!condition) {
        return;
    }
    // The raw condition pointer outlives the move, as the content that owns it is only handed on.
    // An entry of the same group in this category is replaced.
    Inner(ConditionInfo::getCategory(condition->kind)).Set(condition->group, std::move(content));
    activeContentsCacheClear();
}

void LegionCondition::OnTrigger(AbilityTrigger::Kind kind, std::span<const int> param) {
    if (kind == TriggerKind::Always || kind == TriggerKind::Support) {
        return;
    }
    bool removed = false;
    for (GroupMap& inner : activeContents) {
        // Groups are collected first so that Remove does not empty slots during the walk. Lapsed
        // entries go before anything fires; otherwise CheckAppliedAbility would still find them
        // and refuse an ability that this same trigger starts again.
        std::vector<int> lapsed;
        inner.ForEach([&](int group, const Content& content) {
            if (!content->IsApply(_owner)) {
                lapsed.push_back(group);
            }
        });
        for (const int group : lapsed) {
            removed |= inner.Remove(group);
        }
    }
    if (removed) {
        activeContentsCacheClear();
    }
    // Every ability is tested before any is registered, so an entry added for one cannot sway
    // whether the next one fires.
    std::vector<std::shared_ptr<AbilityContent>> fired;
    for (const auto& content : conditionContents) {
        if (auto ability = std::dynamic_pointer_cast<AbilityContent>(content);
            ability && ability->OnTrigger(_owner, kind, param)) {
            fired.push_back(std::move(ability));
        }
    }
    for (const auto& ability : fired) {
        RegisterConditionInfo(ability);
    }
    // These take effect without firing; the call only lets them record the trigger's parameter,
    // and its result is dropped.
    for (const ContentList* list : {&antiContents, &supportContents}) {
        for (const auto& content : *list) {
            if (content->IsAbility()) {
                content->OnTrigger(_owner, kind, param);
            }
        }
    }
}

bool LegionCondition::CheckAppliedAbility(const AbilityContent& content) const {
    bool found = false;
    for (const GroupMap& inner : activeContents) {
        inner.ForEach([&](int, const Content& held) {
            const auto* ability = dynamic_cast<const AbilityContent*>(held.get());
            // Identity is the ability's id together with uniqueBit, not the pointer, so a second
            // object for the same ability also counts as held.
            if (ability && ability->uniqueBit == content.uniqueBit &&
                ability->ParentAbilityID == content.ParentAbilityID) {
                found = true;
            }
        });
    }
    // A held buff whose trigger is in CheckSleepBuffKind's list is reported as not applied, which
    // lets it register again.
    if (found && content.abilityInfo().kind == AbilityInfo::Kind::Buff) {
        return !content.CheckSleepBuffKind();
    }
    return found;
}

void LegionCondition::RegisterConditionInfo(const std::shared_ptr<AbilityContent>& content) {
    // This check must precede Reset: the content may be the very object already in the map, and a
    // refused one must keep its remaining ticks and rate.
    if (CheckAppliedAbility(*content)) {
        return;
    }
    const ConditionInfo* condition = content->Condition();
    if (!condition) {
        return;
    }
    content->Reset();
    Inner(ConditionInfo::getCategory(condition->kind)).Set(condition->group, content);
    activeContentsCacheClear();
}

void LegionCondition::OnEndTurn() {
    bool removed = false;
    for (GroupMap& inner : activeContents) {
        std::vector<std::pair<int, Content>> finished;
        inner.ForEach([&](int group, const Content& content) {
            content->OnEndTurn();
            if (content->IsFinish()) {
                finished.emplace_back(group, content);
            }
        });
        // Removal waits until the walk over the slots is over. An entry with one tick left drops
        // to 0 above and goes in this same call.
        for (auto& [group, content] : finished) {
            content->Reset();
            removed |= inner.Remove(group);
        }
    }
    if (removed) {
        activeContentsCacheClear();
    }
    const auto countDown = [](ContentList& list) {
        bool any = false;
        // The index stays put after an erase, because the next element has moved into its place.
        for (size_t i = 0; i < list.size();) {
            list[i]->OnEndTurn();
            if (list[i]->IsFinish()) {
                list.erase(list.begin() + std::ptrdiff_t(i));
                any = true;
            } else {
                ++i;
            }
        }
        return any;
    };
    if (countDown(antiContents)) {
        antiContentsCacheClear();
    }
    if (countDown(supportContents)) {
        supportContentsCacheClear();
    }
}

void LegionCondition::Release(Kind kind) {
    // One map is enough, since entries are filed under the category of their condition's kind.
    // Other kinds can share that map, hence the test on each entry.
    GroupMap& inner = Inner(ConditionInfo::getCategory(kind));
    std::vector<int> groups;
    inner.ForEach([&](int group, const Content& content) {
        const ConditionInfo* condition = content->Condition();
        if (!condition || condition->kind != kind) {
            return;
        }
        const auto* ability = dynamic_cast<const AbilityContent*>(content.get());
        // An ability released here stays in conditionContents and can fire again later.
        if (!ability || ability->abilityInfo().kind == AbilityInfo::Kind::Buff) {
            groups.push_back(group);
        }
    });
    bool removed = false;
    for (const int group : groups) {
        removed |= inner.Remove(group);
    }
    if (removed) {
        activeContentsCacheClear();
    }
}

} // namespace drevan::AreaFight

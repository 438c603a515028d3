/*
 * Works out how conditions change a parameter and whether a given kind of condition is in force.
 * Values are folded through the contents in separate passes for fixed amounts and for rates.
 * Questions about a kind start instead from a neutral value, 0 for fixed and 1 for rates, and look
 * at which way it moved. Those questions are templates over a source of values: DirectValues
 * computes each one afresh, while Survey remembers them for a run of questions about unchanged
 * conditions.
 */
#include "battle/actors/battle_actor.h"
#include "battle/conditions/ability_content.h"

namespace drevan {

using Category = ConditionInfo::Category;
using Direction = ConditionInfo::ParamActionType;
using Param = ConditionParam;

namespace {

// The isFixed test is what splits the work into two passes: a content takes part in just one of
// them.
bool Takes(const BattleActorCondition::TriggerContent& content, const BattleActor* owner, bool isFixed,
           const ActorMask& targets) {
    return content.IsAttr(owner, targets) && content.IsApply(owner) && content.IsFixed() == isFixed;
}

/// Whether a content's value, taken from the neutral start, goes the given way.
bool GoesWay(float value, Direction direction, bool isFixed) {
    // The same number can go either way: 0.8 is Up as a fixed amount but Down as a rate. A value
    // exactly at neutral goes neither way.
    switch (direction) {
    case Direction::Up: return isFixed ? value > 0 : value > 1;
    case Direction::Down: return isFixed ? value < 0 : value < 1;
    default: return false;
    }
}

float Neutral(bool isFixed) {
    return isFixed ? 0.0f : 1.0f;
}

} // namespace

float BattleActorCondition::GetValue(const ContentList& contents, Param p, float baseValue, bool isFixed,
                                     const ActorMask& targets) const {
    const BattleActor* owner = _owner.get();
    float value = baseValue;
    const size_t count = contents.size();
    // The count is taken up front, so contents appended during the walk are not visited, and the
    // second test ends the loop if the list shrinks.
    for (size_t i = 0; i < count && i < contents.size(); ++i) {
        const TriggerContent& content = *contents[i];
        if (Takes(content, owner, isFixed, targets)) {
            // The running value is passed on, so each content builds on the result of those before
            // it.
            value = content.GetValue(owner, p, value, targets);
        }
    }
    return value;
}

float BattleActorCondition::GetValue(const GroupMap& contents, Param p, float baseValue, bool isFixed,
                                     const ActorMask& targets) const {
    const BattleActor* owner = _owner.get();
    float value = baseValue;
    for (const auto& [group, content] : contents) {
        if (Takes(*content, owner, isFixed, targets)) {
            value = content->GetValue(owner, p, value, targets);
        }
    }
    return value;
}

float BattleActorCondition::GetConditionValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    float value = baseValue;
    for (const auto& [category, groups] : activeContents) {
        value = GetValue(groups, p, value, isFixed, targets);
    }
    return value;
}

// One pass over the sources that shape an ordinary value, each starting from the previous result.
// Anti, guard and sleep contents are left out; they have getters of their own.
float BattleActorCondition::Pass(Param p, float value, bool isFixed, const ActorMask& targets) const {
    value = GetValue(awakeContents, p, value, isFixed, targets);
    value = GetValue(pvpAreaContents, p, value, isFixed, targets);
    value = GetConditionValue(p, value, isFixed, targets);
    value = GetValue(supportContents, p, value, isFixed, targets);
    return GetValue(invationContents, p, value, isFixed, targets);
}

// Fixed amounts come before rates. With a base of 100, a fixed +20 and a rate of 1.5, the result
// is 120 * 1.5 = 180; the other order would give 170. A fixed result below 0 is raised to 0 before
// the rates see it.
float BattleActorCondition::GetValue(Param p, float baseValue, const ActorMask& targets) const {
    const float added = std::max(Pass(p, baseValue, true, targets), 0.0f);
    return Pass(p, added, false, targets);
}

// Measures each content alone from neutral and combines just those that go the given way. For
// rates 1.2, 0.8 and 1.5 with Up and a base of 100, the 0.8 is passed over and the result is 100 *
// 1.2 * 1.5 = 180.
float BattleActorCondition::GetValue(const ContentList& contents, Param p, float baseValue, bool isFixed,
                                     Direction type, const ActorMask& targets) const {
    const BattleActor* owner = _owner.get();
    const float neutral = Neutral(isFixed);
    float value = baseValue;
    for (size_t i = 0; i < contents.size(); ++i) {
        const TriggerContent& content = *contents[i];
        // A content that does not take part counts as neutral, which GoesWay refuses in both
        // directions.
        const float part =
            Takes(content, owner, isFixed, targets) ? content.GetValue(owner, p, neutral, targets) : neutral;
        if (GoesWay(part, type, isFixed)) {
            value = isFixed ? value + part : value * part;
        }
    }
    return value;
}

float BattleActorCondition::GetAwakeValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    return GetValue(awakeContents, p, baseValue, isFixed, targets);
}

float BattleActorCondition::GetSupportValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    return GetValue(supportContents, p, baseValue, isFixed, targets);
}

float BattleActorCondition::GetPvPAreaEffectValue(Param p, float baseValue, bool isFixed,
                                                  const ActorMask& targets) const {
    return GetValue(pvpAreaContents, p, baseValue, isFixed, targets);
}

float BattleActorCondition::GetInvationEffectValue(Param p, float baseValue, bool isFixed,
                                                   const ActorMask& targets) const {
    return GetValue(invationContents, p, baseValue, isFixed, targets);
}

float BattleActorCondition::GetAntiValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    return GetValue(antiContents, p, baseValue, isFixed, targets);
}

float BattleActorCondition::GetGuardValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    return GetValue(guardContents, p, baseValue, isFixed, targets);
}

// The caller's targets are ignored: sleep contents are measured against the owner itself.
float BattleActorCondition::GetSleepValue(Param p, float baseValue, bool isFixed, const ActorMask&) const {
    return GetValue(sleepContents, p, baseValue, isFixed, ActorMask(_owner));
}

// Lets callers choose a list by value. An enumerator without a case returns baseValue unchanged,
// which a caller starting from neutral reads as no effect.
float BattleActorCondition::func(ValueFuncEnum funcEnum, Param p, float baseValue, bool isFixed,
                                 const ActorMask& targets) const {
    switch (funcEnum) {
    case ValueFuncEnum::GetAwakeValue: return GetAwakeValue(p, baseValue, isFixed, targets);
    case ValueFuncEnum::GetSupportValue: return GetSupportValue(p, baseValue, isFixed, targets);
    case ValueFuncEnum::GetPvPAreaEffectValue: return GetPvPAreaEffectValue(p, baseValue, isFixed, targets);
    case ValueFuncEnum::GetInvationEffectValue: return GetInvationEffectValue(p, baseValue, isFixed, targets);
    default: return baseValue;
    }
}

// The trigger kind alone picks the contents here. Takes is not asked, so fixed and rate contents
// of that kind are applied together in list order.
float BattleActorCondition::GetAwakeSleepContentsValue(AbilityTriggerKind kind, Param p, float baseValue, bool,
                                                       const ActorMask& targets) const {
    const BattleActor* owner = _owner.get();
    float value = baseValue;
    for (size_t i = 0; i < sleepContents.size(); ++i) {
        const Content& content = sleepContents[i];
        if (content->IsAbility() && static_cast<const AbilityContent&>(*content).abilityInfo()->trigger.kind == kind) {
            value = content->GetValue(owner, p, value, targets);
        }
    }
    return value;
}

/// The lists as `IsInvestedCondition` and `isInvested` read them: from the neutral start, for no target, and the guard
/// abilities for the holder itself.
struct BattleActorCondition::DirectValues {
    const BattleActorCondition& conditions;

    // Looks in the kind's own category and then among the abilities, which may carry a condition
    // of any kind. If both are the same map it is searched twice, which cannot change a yes or no.
    bool Held(ConditionKind kind) const {
        const BattleActor* owner = conditions._owner.get();
        const auto holds = [&](const GroupMap& groups) {
            for (const auto& [group, content] : groups) {
                const ConditionInfo* condition = content->condition();
                if (condition && condition->kind == kind && content->IsApply(owner)) {
                    return true;
                }
            }
            return false;
        };
        return holds(conditions.ActiveOf(kind)) || holds(conditions.activeContents.at(Category::Ability));
    }

    float Value(int list, Param p, bool isFixed) const {
        // kGuards is not a ValueFuncEnum value that func handles, so it has to be caught before
        // the cast below.
        if (list == Survey::kGuards) {
            return conditions.GetGuardValue(p, Neutral(isFixed), isFixed, ActorMask(conditions._owner));
        }
        return conditions.func(ValueFuncEnum(list), p, Neutral(isFixed), isFixed, ActorMask::Null);
    }
};

// A content in force settles the question first. Otherwise the four lists are judged one by one,
// never summed: +10 from the awake contents and -10 from the support ones still count as invested
// for an Up kind, because each list starts at neutral.
template <class Values>
bool BattleActorCondition::IsInvestedConditionBy(ConditionKind kind, Values& values) const {
    if (values.Held(kind)) {
        return true;
    }
    const Param p = ConditionInfo::GetKindParam(kind);
    const Direction direction = ConditionInfo::GetKindDownType(kind);
    // A kind without a parameter or a direction leaves nothing to measure, so only a held content
    // could have made it true.
    if (p == Param::None || direction == Direction::None) {
        return false;
    }
    for (const ValueFuncEnum list : {ValueFuncEnum::GetAwakeValue, ValueFuncEnum::GetSupportValue,
                                     ValueFuncEnum::GetPvPAreaEffectValue, ValueFuncEnum::GetInvationEffectValue}) {
        if (GoesWay(values.Value(int(list), p, true), direction, true) ||
            GoesWay(values.Value(int(list), p, false), direction, false)) {
            return true;
        }
    }
    return false;
}

// Adds to IsInvestedConditionBy what shows elsewhere: guards, resistances, the defence ratio,
// awakening and the broken state. Cases that do not end in invested() ignore held contents and the
// four lists. Values is not const because Survey stores results as it answers.
template <class Values>
bool BattleActorCondition::IsInvestedBy(ConditionKind kind, Values& values) const {
    using enum ConditionKind;
    // For these parameters a smaller value is the better guard: a rate of 0.7 or a fixed -5 counts
    // as a cut. That is why DefUp asks for cuts and DefDown for raises.
    const auto guardCuts = [&](Param p) {
        return values.Value(Survey::kGuards, p, true) < 0 || values.Value(Survey::kGuards, p, false) < 1;
    };
    const auto guardRaises = [&](Param p) {
        return values.Value(Survey::kGuards, p, true) > 0 || values.Value(Survey::kGuards, p, false) > 1;
    };
    // Without an owner there is no resistance, so the regist kinds answer false.
    const auto resists = [&](ConditionKind of) { return _owner && _owner->GetRegist(of) > 0; };
    const auto invested = [&] { return IsInvestedConditionBy(kind, values); };
    switch (kind) {
    case DefUp: return guardCuts(Param::DamageCutAtk) || (_owner && _owner->GetDefRatio() > 1) || invested();
    case DefDown: return guardRaises(Param::DamageCutAtk) || (_owner && _owner->GetDefRatio() < 1) || invested();
    case SkillCut: return guardCuts(Param::SkillGuardAtk) || guardCuts(Param::SkillGuardBrd) || invested();
    case BleedRegist: return resists(Bleed);
    // Resistance to either form of paralysis is enough.
    case ParalysedRegist: return resists(Paralysed) || resists(NewParalysed);
    case ConfusedRegist: return resists(Confused);
    case Awake: return isAwaking();
    case BrdCut: return guardCuts(Param::DamageCutBrd) || invested();
    case WeakeningRegist: return resists(Weakening);
    case DamageCutAtk: return guardCuts(Param::DamageCutAtk) || guardCuts(Param::DamageCutBrd) || invested();
    case DefDownInBreaked: return _owner && _owner->charaStatus()->isBreak();
    default: return invested();
    }
}

bool BattleActorCondition::IsInvestedCondition(ConditionKind kind) const {
    DirectValues values{*this};
    return IsInvestedConditionBy(kind, values);
}

// Looks at one list alone and takes no account of contents held in activeContents.
bool BattleActorCondition::IsInvestedConditionValue(ValueFuncEnum funcEnum, ConditionKind kind) const {
    const Param p = ConditionInfo::GetKindParam(kind);
    if (p == Param::None) {
        return false;
    }
    const Direction direction = ConditionInfo::GetKindDownType(kind);
    if (direction == Direction::None) {
        return false;
    }
    // The starts 0 and 1 are the neutral values for fixed amounts and rates, so whatever differs
    // from them comes from the contents.
    return GoesWay(func(funcEnum, p, 0, true, ActorMask::Null), direction, true) ||
           GoesWay(func(funcEnum, p, 1, false, ActorMask::Null), direction, false);
}

bool BattleActorCondition::isInvested(ConditionKind kind) const {
    DirectValues values{*this};
    return IsInvestedBy(kind, values);
}

// The held kinds are gathered once here and the values on first use. A Survey must therefore not
// be kept across a change of conditions: what it has already stored would not follow.
BattleActorCondition::Survey::Survey(const BattleActorCondition& conditions) : _conditions(conditions) {
    // A content counts for its own kind in its own category's map, and for any kind in the abilities' map.
    const BattleActor* owner = conditions._owner.get();
    for (const auto& [category, groups] : conditions.activeContents) {
        for (const auto& [group, content] : groups) {
            const ConditionInfo* condition = content->condition();
            // Kinds beyond the bitset are skipped, and Held answers false for them. The category
            // test keeps the answer equal to that of DirectValues::Held, which looks in the same
            // two maps.
            if (!condition || size_t(condition->kind) >= _held.size() ||
                (category != Category::Ability && category != ConditionInfo::getCategory(condition->kind))) {
                continue;
            }
            // Once a kind is known to be held, IsApply need not be asked for further contents of
            // it.
            if (!_held[size_t(condition->kind)] && content->IsApply(owner)) {
                _held.set(size_t(condition->kind));
            }
        }
    }
}

bool BattleActorCondition::Survey::Held(ConditionKind kind) const {
    return size_t(kind) < _held.size() && _held[size_t(kind)];
}

float BattleActorCondition::Survey::Value(int list, Param p, bool isFixed) {
    // Parameters outside the table are computed on each call, since they have no slot to be stored
    // in.
    if (int(p) < 0 || int(p) >= kParams) {
        return DirectValues{_conditions}.Value(list, p, isFixed);
    }
    // Each list owns two blocks of kParams slots, rates first and fixed amounts second. List 2,
    // fixed, parameter 5 gives (2 * 2 + 1) * kParams + 5. As p is below kParams, no two
    // combinations share a slot.
    const size_t slot = (size_t(list) * 2 + size_t(isFixed)) * kParams + size_t(p);
    // A separate flag marks filled slots, because 0 and 1 are ordinary results and could not stand
    // for "not computed".
    if (!_known[slot]) {
        _values[slot] = DirectValues{_conditions}.Value(list, p, isFixed);
        _known.set(slot);
    }
    return _values[slot];
}

bool BattleActorCondition::Survey::IsInvestedCondition(ConditionKind kind) {
    return _conditions.IsInvestedConditionBy(kind, *this);
}

bool BattleActorCondition::Survey::isInvested(ConditionKind kind) {
    return _conditions.IsInvestedBy(kind, *this);
}

bool BattleActorCondition::isDebuff() const {
    using enum ConditionKind;
    // DefDown goes through isInvested so that guards that raise damage and a defence ratio below 1
    // count too; the other kinds are judged by contents and lists alone.
    return IsInvestedCondition(AttackDown) || IsInvestedCondition(BreakDown) || IsInvestedCondition(BreakDefDown) ||
           isInvested(DefDown) || IsInvestedCondition(Paralysed) || IsInvestedCondition(Confused) ||
           IsInvestedCondition(Bleed) || IsInvestedCondition(Weakening) || IsInvestedCondition(NewParalysed);
}

// The first content with a non-zero count decides, not the longest: counts of 0, 3 and 5 give 3.
int BattleActorCondition::GetAwakeRemainingTurn() const {
    for (const Content& content : awakeContents) {
        if (const int turns = content->GetRemainingTurn(); turns != 0) {
            return turns;
        }
    }
    return 0;
}

// Picks the contents that, measured alone from neutral with the owner as target, move the
// parameter the given way. Contents of the other pass count as neutral and so are left out.
BattleActorCondition::ContentList BattleActorCondition::GetContents(const ContentList& contentList, Param param,
                                                                    Direction actionType, bool isFixed) const {
    const BattleActor* owner = _owner.get();
    const ActorMask self(_owner);
    const float neutral = Neutral(isFixed);
    ContentList found;
    for (const Content& content : contentList) {
        const float value = content->IsApply(owner) && content->IsFixed() == isFixed
                                ? content->GetValue(owner, param, neutral, self)
                                : neutral;
        if (GoesWay(value, actionType, isFixed)) {
            found.push_back(content);
        }
    }
    return found;
}

// A kind whose direction is None gives an empty list, because GoesWay accepts nothing for it.
BattleActorCondition::ContentList BattleActorCondition::GetContents(const ContentList& contentList, ConditionKind kind,
                                                                    bool isFixed) const {
    return GetContents(contentList, ConditionInfo::GetKindParam(kind), ConditionInfo::GetKindDownType(kind), isFixed);
}

// Lists the contents in force themselves, where Held merely says whether there is one. Those of
// the kind's own category come first, then those of the ability category.
BattleActorCondition::ContentList BattleActorCondition::GetContents(bool isAbillity, ConditionKind kind) const {
    const BattleActor* owner = _owner.get();
    ContentList found;
    const GroupMap& own = ActiveOf(kind);
    const GroupMap& abilities = activeContents.at(Category::Ability);
    // A kind of the ability category is looked up once, so that no content is listed twice.
    for (const GroupMap* groups : {&own, &own == &abilities ? nullptr : &abilities}) {
        if (!groups) {
            continue;
        }
        for (const auto& [group, content] : *groups) {
            const ConditionInfo* condition = content->condition();
            if (content->IsAbility() == isAbillity && condition && condition->kind == kind && content->IsApply(owner)) {
                found.push_back(content);
            }
        }
    }
    return found;
}

} // namespace drevan

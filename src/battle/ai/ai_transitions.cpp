/*
 * Works out which state a transition leads to, from the unit's situation and the transition's
 * numbered entries. `GetNextStateId` turns the transition type into a random draw, a comparison of
 * battle values with the entry numbers, or a test that takes each number as its argument.
 * Comparisons and tests both end in `ChooseFirst`, which tries the `If` entries before it falls
 * back on the `Else` ones. Nothing is kept between calls, and `INVALID_STATEID` means that the
 * transition leads nowhere.
 */
#include "battle/ai/ai_transitions.h"

#include "engine/core/function_ref.h"
#include "engine/core/random.h"

namespace drevan::AIPattern {

namespace {

using Chara = const IAIPatternChara&;
using Entry = AIPatternTransit::Transit;
using Entries = std::vector<Entry>;
using Values = std::vector<int>;

/// Rounded up, so that only the dead read 0.
int Percent(float ratio) {
    return CeilToInt(ratio * 100.0f);
}

int GetValueHPRatio(Chara chara) {
    return Percent(chara.HpRatio());
}

int GetValueBreakRatio(Chara chara) {
    return Percent(chara.BreakRatio());
}

int ToYesOrNo(bool value) {
    return int(value ? YesOrNo::Yes : YesOrNo::No);
}

/// Only the living.
IAIPatternChara::Actors GetActorsByTeamFilter(Chara chara, TeamFilter filter, bool frontOnly) {
    // A filter other than these three leaves the list empty: there is then nobody to compare or
    // test, and a count is 0.
    IAIPatternChara::Actors actors;
    if (filter == TeamFilter::All) {
        actors = chara.AllActors();
    } else if (filter == TeamFilter::Ally) {
        actors = chara.AllyTeamActors();
    } else if (filter == TeamFilter::Hostile) {
        actors = chara.HostileTeamActors();
    }
    std::erase_if(actors, [frontOnly](const IAIPatternChara* actor) {
        return !actor || !actor->IsAlive() || (frontOnly && !actor->IsFront());
    });
    return actors;
}

// Draws from 1 to the sum, then takes the weights off in turn until the draw is used up. With
// weights 30 and 70, a draw of 30 falls to 0 at the first entry, while 31 leaves 1 and goes on to
// the second. An entry of weight 0 is passed over, as the draw is still above 0 after it.
int ChooseByWeight(const Entries& entries) {
    int64_t sum = 0;
    for (const Entry& entry : entries) {
        sum += entry.m_Num;
    }
    int64_t draw = Random::Range(1, ToInt(double(sum + 1)));
    for (const Entry& entry : entries) {
        // The sum is tested too, so that weights that are all 0 lead nowhere.
        if ((draw -= entry.m_Num) <= 0 && sum > 0) {
            return entry.m_Id;
        }
    }
    return INVALID_STATEID;
}

// The first entry whose number reaches the draw wins, so the numbers must rise along the list.
// With 30 and 100, draws 1 to 30 take the first entry and 31 to 100 the second. If the last number
// is 60, draws above 60 lead nowhere.
int ChooseByThreshold(const Entries& entries) {
    const int draw = Random::Range(1, 101);
    const auto found = std::ranges::find_if(entries, [draw](const Entry& entry) { return entry.m_Num >= draw; });
    return found == entries.end() ? INVALID_STATEID : found->m_Id;
}

/// The first `If` entry whose number passes, else any `Else` entry.
int ChooseFirst(const Entries& entries, const Entries& tried, FunctionRef<bool(int number)> passes) {
    // `tried` sets the order of the `If` entries and may be sorted; the `Else` entries come from
    // `entries`, each with the same chance and with its number unread.
    for (const Entry& entry : tried) {
        if (entry.m_CompType == TransitCondition::If && passes(entry.m_Num)) {
            return entry.m_Id;
        }
    }
    Entries others = entries;
    std::erase_if(others, [](const Entry& entry) { return entry.m_CompType != TransitCondition::Else; });
    return others.empty() ? INVALID_STATEID : others[Random::Range(0, int(others.size()))].m_Id;
}

/// The tightest bound that any of the values meets.
int ChooseByValue(const Entries& entries, CompType comp, const Values& values) {
    // Several bounds can hold at once, so the order decides. For a value of 20 under
    // `LessThanEquals` with 50 and 25, the ascending sort tries 25 first and it wins. For
    // `Surplus`, turn 6 with 2 and 3 takes 3. Equal numbers keep their order in the list.
    Entries tried = entries;
    if (comp == CompType::GreaterThan || comp == CompType::GreaterThanEquals || comp == CompType::Surplus) {
        std::ranges::stable_sort(tried, std::greater(), &Entry::m_Num);
    } else {
        std::ranges::stable_sort(tried, std::less(), &Entry::m_Num);
    }
    // With no values at all, no `If` entry can pass and only an `Else` entry is left.
    return ChooseFirst(entries, tried, [&](int number) {
        return std::ranges::any_of(values, [&](int value) { return ExecuteCompare(comp, value, number); });
    });
}

} // namespace

bool ExecuteCompare(CompType type, int l, int r) {
    switch (type) {
    case CompType::Equals: return l == r;
    case CompType::NotEquals: return l != r;
    case CompType::GreaterThan: return l > r;
    case CompType::GreaterThanEquals: return l >= r;
    case CompType::LessThan: return l < r;
    case CompType::LessThanEquals: return l <= r;
    // A divisor of 0 never matches, which also avoids dividing by it. The 64-bit operand keeps the
    // smallest int modulo -1 from overflowing.
    case CompType::Surplus: return r != 0 && int64_t(l) % r == 0;
    }
    throw PatternError("the comparison " + EnumName(type) + " is not implemented");
}

int GetNextStateId(Chara chara, bool isMain, const AIPatternTransit& transit) {
    const Entries& entries = transit.m_Next;
    const auto compare = [&](const Values& values) { return ChooseByValue(entries, transit.m_Comp, values); };
    // Yes-or-no questions always use `Equals`, whatever comparison the transition carries.
    // `IsAwake` below goes through `compare` instead and does follow it.
    const auto answer = [&](bool yes) { return ChooseByValue(entries, CompType::Equals, {ToYesOrNo(yes)}); };
    // Here a number is not a bound but the thing asked about, such as a part or a condition, so
    // the entries are tried in list order.
    const auto test = [&](FunctionRef<bool(int)> passes) { return ChooseFirst(entries, entries, passes); };

    const auto ofFrontRow = [&](int (*valueOf)(Chara)) {
        Values values;
        for (const IAIPatternChara* actor : GetActorsByTeamFilter(chara, transit.teamFilter(), true)) {
            values.push_back(valueOf(*actor));
        }
        return values;
    };
    // A missing or dead partner gives no value rather than 0, so that it does not pass for one
    // with an empty gauge.
    const auto ofBackside = [&](int (*valueOf)(Chara)) {
        const IAIPatternChara* behind = chara.BacksideActor();
        return behind && behind->IsAlive() ? Values{valueOf(*behind)} : Values();
    };
    const auto countOf = [&](UnitKind kind) {
        const auto actors = GetActorsByTeamFilter(chara, transit.teamFilter(), true);
        return int(std::ranges::count_if(actors, [kind](const IAIPatternChara* actor) { return actor->IsKind(kind); }));
    };
    // Unlike the values and counts of the front row, this also looks at living units in the back
    // row.
    const auto testAnyOne = [&](bool (*passes)(Chara, int)) {
        const auto actors = GetActorsByTeamFilter(chara, transit.teamFilter(), false);
        return test([&](int number) {
            return std::ranges::any_of(actors, [&](const IAIPatternChara* actor) { return passes(*actor, number); });
        });
    };

    switch (transit.m_Type) {
    case TransitType::Percent: return isMain ? ChooseByWeight(entries) : ChooseByThreshold(entries);
    case TransitType::HpRatio: return compare({GetValueHPRatio(chara)});
    case TransitType::Turn: return compare({chara.Turn()});
    case TransitType::ShiftGauge: return compare({chara.ShiftMemory()});
    case TransitType::BreakGauge: return compare({GetValueBreakRatio(chara)});
    case TransitType::Ap: return compare({chara.Ap()});
    case TransitType::IsAwake: return compare({ToYesOrNo(chara.IsAwake())});
    case TransitType::IsSkill: return answer(chara.IsSkill());
    case TransitType::IsSubAction: return answer(chara.IsSubAction());
    case TransitType::IsShift: return answer(chara.IsShift());
    case TransitType::IsAliveParts: return test([&](int part) { return chara.IsAliveParts(part); });
    case TransitType::IsCondition: return test([&](int kind) { return chara.IsCondition(ConditionKind(kind)); });
    case TransitType::PlayMode: return test([&](int mode) { return chara.IsPlayMode(BattleMode(mode)); });
    case TransitType::AnyOneHpRatio: return compare(ofFrontRow(GetValueHPRatio));
    case TransitType::AnyOneBreakGauge: return compare(ofFrontRow(GetValueBreakRatio));
    case TransitType::AnyOneIsAlive:
        return testAnyOne([](Chara actor, int group) { return actor.CharacterGroup() == group; });
    case TransitType::AnyOneCondition:
        return testAnyOne([](Chara actor, int kind) { return actor.IsCondition(ConditionKind(kind)); });
    case TransitType::EveryOneIsDrevan: return compare({countOf(UnitKind::Drevan)});
    case TransitType::EveryOneIsInvestigator: return compare({countOf(UnitKind::Investigator)});
    case TransitType::BacksideBreakGauge: return compare(ofBackside(GetValueBreakRatio));
    case TransitType::BacksideHpRatio: return compare(ofBackside(GetValueHPRatio));
    }
    return INVALID_STATEID;
}

} // namespace drevan::AIPattern

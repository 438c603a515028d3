/*
 * Works out what a legion's conditions make of a parameter by folding the contents over a base
 * value, each taking the running value and returning the next. Active, support and anti results go
 * through a cache each, while guard results and the up or down fold are computed on every call.
 * The combined GetValue joins active and support contents, fixed before rated. A cached result is
 * returned as it stands until Clear is called, even if the contents have changed since. The
 * remaining methods tell whether a kind is in force and list the contents behind it.
 */
#include "areafight/rules/legion_condition.h"

#include "areafight/rules/legion.h"

#include <algorithm>
#include <utility>

namespace drevan::AreaFight {

using Param = LegionConditionParam;
using Kind = ConditionKind;

// The cache of values.

size_t LegionCondition::Cache::SlotOf(const CacheKey& key) const {
    // The fields may overlap, since the mask reaches past bit 32 where the base begins. That costs
    // at most extra steps, because the result only picks the starting slot and Find compares whole
    // keys.
    const uint64_t bits =
        uint64_t(key.base) << 32 ^ uint64_t(uint32_t(key.mask)) << 8 ^ uint64_t(key.p) << 1 ^ uint64_t(key.isFixed);
    // Fibonacci hashing: the product's high bits depend on every bit of the key.
    return size_t((bits * 0x9E3779B97F4A7C15ull) >> 32) & (_entries.size() - 1);
}

const float* LegionCondition::Cache::Find(const CacheKey& key) const {
    // A cache that was never filled may have no entries, and SlotOf needs a table whose size is a
    // power of two.
    if (_count == 0) {
        return nullptr;
    }
    for (size_t slot = SlotOf(key);; slot = (slot + 1) & (_entries.size() - 1)) {
        const Entry& entry = _entries[slot];
        // Another stamp means the entry is free or was left from before a Clear. Entries are never
        // removed singly, so the first such entry ends the search.
        if (entry.stamp != _stamp) {
            return nullptr;
        }
        if (entry.key == key) {
            return &entry.value;
        }
    }
}

// Does not look for the key first: it must be absent, as it is after a failed Find. A duplicate
// would take a second slot that Find never reaches.
void LegionCondition::Cache::Insert(const CacheKey& key, float value) {
    // At most half full, so that a search ends at an empty entry within a few steps.
    if ((_count + 1) * 2 > _entries.size()) {
        // Has to come before SlotOf, whose result depends on the table's size. With 16 entries the
        // ninth insertion grows the table, as (8 + 1) * 2 is 18.
        Grow();
    }
    size_t slot = SlotOf(key);
    while (_entries[slot].stamp == _stamp) {
        slot = (slot + 1) & (_entries.size() - 1);
    }
    _entries[slot] = {key, value, _stamp};
    ++_count;
}

// Puts the live entries into a table of twice the size, at least 16, which keeps the size a power
// of two. Slots change with the size, so each entry is inserted anew, and Insert counts it again
// from zero.
void LegionCondition::Cache::Grow() {
    std::vector<Entry> old(std::max<size_t>(16, _entries.size() * 2));
    old.swap(_entries);
    const uint32_t oldStamp = std::exchange(_stamp, 1);
    _count = 0;
    for (const Entry& entry : old) {
        if (entry.stamp == oldStamp) {
            Insert(entry.key, entry.value);
        }
    }
}

// Empties the cache without touching its entries: raising the stamp makes all of them stale at
// once, and the memory stays for the next values.
void LegionCondition::Cache::Clear() {
    if (_count == 0) {
        return;
    }
    _count = 0;
    if (++_stamp == 0) {
        // Once in four billion clearings the stamps begin again, from entries that hold nothing.
        for (Entry& entry : _entries) {
            // Otherwise an entry last written under stamp 1 would count as live again.
            entry.stamp = 0;
        }
        _stamp = 1;
    }
}

// Values.

template <class Walk>
float LegionCondition::Cached(Cache& cache, Param p, float baseValue, bool isFixed, const ActorMask& targets,
                              Walk&& walk) {
    // The key does not say which contents were walked, so lists must not share a cache.
    const CacheKey key = KeyOf(p, baseValue, isFixed, targets);
    if (const float* hit = cache.Find(key)) {
        return *hit;
    }
    const float value = walk();
    cache.Insert(key, value);
    return value;
}

// Contents that fail a test leave the running value alone, so an empty list returns baseValue.
float LegionCondition::GetValue(const ContentList& list, Param p, float baseValue, bool isFixed,
                                const ActorMask& targets) const {
    float value = baseValue;
    for (const auto& content : list) {
        if (content->IsAttr(_owner, targets) && content->IsWeaponAttr(&_owner) && content->IsApply(_owner) &&
            content->IsFixed() == isFixed) {
            value = content->GetValue(_owner, p, value, targets);
        }
    }
    return value;
}

float LegionCondition::GetConditionValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) {
    return Cached(activeContentsCache, p, baseValue, isFixed, targets, [&] {
        float value = baseValue;
        for (const GroupMap& inner : activeContents) {
            inner.ForEach([&](int, const Content& content) {
                if (content->IsAttr(_owner, targets) && content->IsWeaponAttr(&_owner) && content->IsApply(_owner) &&
                    content->IsFixed() == isFixed) {
                    value = content->GetValue(_owner, p, value, targets);
                }
            });
        }
        return value;
    });
}

float LegionCondition::GetSupportValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) {
    return Cached(supportContentsCache, p, baseValue, isFixed, targets,
                  [&] { return GetValue(supportContents, p, baseValue, isFixed, targets); });
}

float LegionCondition::GetAntiValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) {
    return Cached(antiContentsCache, p, baseValue, isFixed, targets,
                  [&] { return GetValue(antiContents, p, baseValue, isFixed, targets); });
}

float LegionCondition::GetGuardValue(Param p, float baseValue, bool isFixed, const ActorMask& targets) const {
    return GetValue(guardContents, p, baseValue, isFixed, targets);
}

// Fixed contents act first, then rated ones on their result. With a base of 100, a fixed 20 and a
// rate of 1.5 the result is 120 * 1.5 = 180. With inversedMul the rate divides instead: 120 * 120
// / 180 = 80.
float LegionCondition::GetValue(Param p, float baseValue, const ActorMask& targets, bool inversedMul) {
    float fixed = GetSupportValue(p, GetConditionValue(p, baseValue, true, targets), true, targets);
    // A fixed reduction larger than the base stops at zero, so the rates never work on a negative
    // number.
    if (fixed <= 0) {
        fixed = 0;
    }
    const float rated = GetSupportValue(p, GetConditionValue(p, fixed, false, targets), false, targets);
    // A result near zero cannot be divided by and is returned as it is.
    if (inversedMul && !NearlyEqual(rated, 0.0f)) {
        return fixed * fixed / rated;
    }
    return rated;
}

// Asks each content for its effect on a neutral value, so that raising and lowering contents can
// be told apart. With a base of 100 and fixed effects of 30 and -10, Up gives 130 and Down gives
// 90.
float LegionCondition::GetValue(const ContentList& list, Param p, float baseValue, bool isFixed,
                                ConditionInfo::ParamActionType type, const ActorMask& targets) const {
    float value = baseValue;
    const float neutral = isFixed ? 0.0f : 1.0f;
    for (const auto& content : list) {
        // A content that does not match stays neutral and passes none of the comparisons below.
        float v = neutral;
        if (content->IsAttr(_owner, targets) && content->IsApply(_owner) && content->IsFixed() == isFixed) {
            v = content->GetValue(_owner, p, neutral, targets);
        }
        if (type == ConditionInfo::ParamActionType::Up) {
            if (isFixed && v > 0) {
                value += v;
            } else if (!isFixed && v > 1) {
                value *= v;
            }
        } else if (type == ConditionInfo::ParamActionType::Down) {
            if (isFixed && v < 0) {
                value += v;
            } else if (!isFixed && v < 1) {
                value *= v;
            }
        }
    }
    return value;
}

float LegionCondition::func(ValueFuncEnum funcEnum, Param p, float baseValue, bool isFixed, const ActorMask& targets) {
    return funcEnum == ValueFuncEnum::GetSupportValue ? GetSupportValue(p, baseValue, isFixed, targets) : baseValue;
}

float LegionCondition::DamageCut(float baseValue, bool isFixed) const {
    return GetValue(guardContents, Param::DamageCutAtk, baseValue, isFixed, ActorMask(_owner));
}

bool LegionCondition::isInvested(Kind kind) const {
    // Starting from the neutral values, 0 for fixed and 1 for rated, any result below them comes
    // from the guard contents alone.
    const bool cut = DamageCut(0, true) < 0 || DamageCut(1, false) < 1;
    switch (kind) {
    case Kind::DamageCutAtk:
        if (cut) {
            return true;
        }
        break;
    case Kind::DefUp:
        if (cut || _owner.GetDefRatio() > 1) {
            return true;
        }
        break;
    case Kind::DefDown:
        if (DamageCut(0, true) > 0 || DamageCut(1, false) > 1 || _owner.GetDefRatio() < 1) {
            return true;
        }
        break;
    default: break;
    }
    return IsInvestedCondition(kind);
}

bool LegionCondition::IsInvestedCondition(Kind kind) const {
    bool found = false;
    // The walk is not broken off at a match, so `found` makes the remaining calls return at once.
    const auto visit = [&](int, const Content& content) {
        const ConditionInfo* condition = content->Condition();
        if (found || !condition || condition->kind != kind) {
            return;
        }
        if (const auto* skill = dynamic_cast<const SkillContent*>(content.get())) {
            // Turns decide for a skill's content, and a negative count is in force too. Other
            // contents are asked whether they apply.
            found = skill->RemainingTurn != 0;
        } else {
            found = content->IsApply(_owner) && content->IsWeaponAttr(&_owner);
        }
    };
    Inner(ConditionInfo::getCategory(kind)).ForEach(visit);
    if (ConditionInfo::getCategory(kind) != Category::Ability) {
        Inner(Category::Ability).ForEach(visit);
    }
    return found;
}

// As `IsInvestedCondition` does, it looks in the kind's own category and then among the abilities; a kind of the
// abilities' own category is looked for there once, so that each content is listed once.
std::vector<LegionCondition::Content> LegionCondition::GetContents(bool isAbility, Kind kind) const {
    std::vector<Content> contents;
    const auto visit = [&](int, const Content& content) {
        const ConditionInfo* condition = content->Condition();
        if (!condition || condition->kind != kind || content->IsAbility() != isAbility) {
            return;
        }
        const auto* skill = dynamic_cast<const SkillContent*>(content.get());
        if (skill ? skill->RemainingTurn != 0 : content->IsApply(_owner)) {
            contents.push_back(content);
        }
    };
    Inner(ConditionInfo::getCategory(kind)).ForEach(visit);
    if (ConditionInfo::getCategory(kind) != Category::Ability) {
        Inner(Category::Ability).ForEach(visit);
    }
    return contents;
}

// Takes every active content, including those that do not apply at the moment.
std::vector<LegionCondition::Content> LegionCondition::GetActiveContents() const {
    std::vector<Content> contents;
    for (const GroupMap& inner : activeContents) {
        inner.ForEach([&](int, const Content& content) { contents.push_back(content); });
    }
    return contents;
}

// Judges by the effect on the kind's parameter, not by the contents' kind: support contents must
// move 0 or 1 in the kind's direction. Other functions than GetSupportValue give false.
bool LegionCondition::IsInvestedConditionValue(ValueFuncEnum funcEnum, Kind kind) {
    const Param p = ConditionInfo::GetKindLegionConditionParam(kind);
    if (p == Param::None || funcEnum != ValueFuncEnum::GetSupportValue) {
        return false;
    }
    const ActorMask none = ActorMask::Null;
    switch (ConditionInfo::GetKindDownType(kind)) {
    case ConditionInfo::ParamActionType::Up:
        return GetSupportValue(p, 0, true, none) > 0 || GetSupportValue(p, 1, false, none) > 1;
    case ConditionInfo::ParamActionType::Down:
        return GetSupportValue(p, 0, true, none) < 0 || GetSupportValue(p, 1, false, none) < 1;
    default: return false;
    }
}

} // namespace drevan::AreaFight

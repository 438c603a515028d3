/*
 * Computes growth previews as free functions that keep no state and leave the units they are given
 * unchanged. Material experience is worked out per unit, and PreviewLevel feeds it through Climb,
 * which asks a callback for each level's need. Resonance is counted by separate functions that
 * differ in where they start and what they cap, so they are not interchangeable. The remaining
 * functions turn a need into item counts within what is held.
 */
#include "party/growth/buildup_rules.h"

#include "engine/core/math.h"
#include "shell/player/game_params.h"
#include "units/params/chara_param.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drevan::BuildupRules {

int MaterialExp(int expMaterial, bool baseIsDrevan, bool sameAttribute, const MixParams& params) {
    const float k = baseIsDrevan ? params.baseDrevanBonusCoefficient : 1.0f;
    const float a = sameAttribute ? params.sameTypeBonusCoefficient : 1.0f;
    const float value = float(expMaterial) * k * a;
    // A product that is infinite, not a number, zero or negative counts as no experience; the test
    // comes first because such a value has no sensible int form.
    return std::isfinite(value) && value > 0 ? FloorToInt(value) : 0;
}

int MaterialExp(const CharaParamBase& base, const CharaParamBase& material, const MixParams& params) {
    return MaterialExp(material.expMaterial, base.kind() == UnitKind::Drevan, base.attribute() == material.attribute(),
                       params);
}

int TotalExp(const CharaParamBase& base, const Units& materials, const MixParams& params) {
    int total = 0;
    for (const auto& material : materials) {
        if (material) {
            total = WrappingSum(total, MaterialExp(base, *material, params));
        }
    }
    return total;
}

LevelExp Climb(LevelExp from, int gained, int maxLevel, const NeedAt& need) {
    // The sum is taken in 64 bits, since two large ints could overflow before the comparison with
    // the need.
    int64_t sum = int64_t{from.exp} + gained;
    int requirement = need(from.level);
    if (requirement <= 0 || sum < requirement) {
        from.exp = int(std::min<int64_t>(sum, std::numeric_limits<int>::max()));
        return from;
    }
    // With a need of 100 at each level, 50 held and 150 gained make 200: one level is passed, 100
    // is left, and as 100 is not more than 100 the climb stops with a full bar.
    do {
        sum -= requirement;
        from.level = std::min(from.level + 1, maxLevel);
        requirement = need(from.level);
    } while (requirement > 0 && sum > requirement);
    from.exp = int(sum);
    return from;
}

int NeedOf(const CharaParam& unit, int level) {
    return CharaParamBase::CalcLeveledValue(unit.masterInfo->expCurve, level, unit.masterInfo->curveLevelMax);
}

std::shared_ptr<CharaParam> PreviewLevel(const CharaParam& base, const Units& materials, const MixParams& params) {
    // CalcLevelUp makes this same test before it dereferences the result, so the two conditions
    // have to stay alike.
    if (base.level >= base.maxLevel) {
        return nullptr;
    }
    const auto need = [&base](int level) { return NeedOf(base, level); };
    LevelExp preview{base.level, base.exp};
    for (const auto& material : materials) {
        if (material) {
            // Climbing once per material is not the same as climbing once with the total. At 100
            // per level, two gains of 100 give two levels, while one gain of 200 gives one level
            // and a full bar.
            preview = Climb(preview, MaterialExp(base, *material, params), base.maxLevel, need);
        }
    }
    return base.GenerateCharaParamByLevel(preview.level, preview.exp);
}

int ResonanceCounter(const CharaParamBase& base, const Units& materials) {
    int counter = base.weaponResonance;
    for (const auto& material : materials) {
        if (material && material->charaId() == base.charaId() && counter <= kMaxResonance - 1) {
            counter = WrappingSum(counter, WrappingSum(kResonancePerCopy, material->weaponResonance));
        }
    }
    return counter;
}

int ResonanceIncrement(const CharaParamBase& base, const Units& materials) {
    int increment = 0;
    for (const auto& material : materials) {
        if (material && material->charaId() == base.charaId() &&
            int64_t{base.weaponResonance} + increment <= kMaxResonance - 1) {
            // The copy that crosses the maximum still counts in full: a base of 9000 and a copy
            // with 0 give 2000, and UpdateResonance on the page caps the sum.
            increment = WrappingSum(increment, WrappingSum(kResonancePerCopy, material->weaponResonance));
        }
    }
    return std::min(increment, kMaxResonance);
}

bool WastesResonance(int baseResonance, int sameCharacterCount) {
    // Two copies on 8000 reach 12000, a surplus of one whole step, so true; one copy on 9000
    // overshoots by just 1000, so false.
    return int64_t{baseResonance} + int64_t{kResonancePerCopy} * sameCharacterCount - kMaxResonance >=
           kResonancePerCopy;
}

bool IsResonance(const CharaParamBase& base, const CharaParam& unit, int resonanceCounter) {
    return resonanceCounter <= kMaxResonance - 1 && unit.charaId() == base.charaId() && !unit.IsNotSelect();
}

bool IsSelectUnitResonance(const CharaParamBase& base, const CharaParam* unit, int64_t leaderUnitNo) {
    if (!unit || unit->id == base.id || unit->charaId() != base.charaId() || unit->IsFavorite() || unit->IsParty()) {
        return false;
    }
    const InvasionUnitState state = unit->GetUnitState();
    return state != InvasionUnitState::Dispatch && state != InvasionUnitState::Capture && unit->id != leaderUnitNo;
}

std::vector<std::shared_ptr<CharaParam>> AutoResonance(const CharaParamBase& base,
                                                       const std::vector<std::shared_ptr<CharaParam>>& candidates,
                                                       int64_t leaderUnitNo) {
    std::vector<std::shared_ptr<CharaParam>> eligible;
    for (const auto& unit : candidates) {
        if (IsSelectUnitResonance(base, unit.get(), leaderUnitNo)) {
            eligible.push_back(unit);
        }
    }
    std::ranges::stable_sort(eligible, [](const auto& a, const auto& b) {
        if (a->weaponResonance != b->weaponResonance) {
            return a->weaponResonance < b->weaponResonance;
        }
        // Serials are compared by their 32-bit difference.
        return int32_t(uint32_t(uint64_t(a->id) - uint64_t(b->id))) < 0;
    });
    std::vector<std::shared_ptr<CharaParam>> picks;
    int counter = base.weaponResonance;
    for (const auto& unit : eligible) {
        // Tested before each pick, so the last one may overshoot: from 7000, copies with 0 lead to
        // 9000 and then 11000, which makes two picks.
        if (counter >= kMaxResonance) {
            break;
        }
        counter = WrappingSum(counter, WrappingSum(kResonancePerCopy, unit->weaponResonance));
        picks.push_back(unit);
    }
    return picks;
}

int GetRestExp(const CharaParam& unit) {
    // The open part of the current level, to which the loop adds the levels before the maximum: at
    // level 3 of 6, the needs of 4 and 5.
    int64_t rest = int64_t{unit.nextLevelExp} - unit.exp;
    for (int level = unit.level + 1; level < unit.maxLevel; ++level) {
        rest += NeedOf(unit, level);
    }
    return int(std::clamp<int64_t>(rest, 0, std::numeric_limits<int>::max()));
}

std::vector<int> AutoSelectItems(const std::vector<ItemStock>& items, int need) {
    std::vector<int> stock;
    for (const ItemStock& item : items) {
        stock.push_back(std::max(item.held, 0));
    }
    // Items are taken in the order given, without sorting, so the caller must pass the largest
    // first. For a need of 2350 with two items of 1000 and five of 100, this pass takes 2 and 3
    // and leaves 50.
    for (size_t i = 0; i < items.size() && need > 0; ++i) {
        const int e = items[i].exp;
        if (stock[i] < 1 || e <= 0) {
            continue;
        }
        const int k = std::min(need / e, stock[i]);
        if (k >= 1) {
            stock[i] -= k;
            need -= k * e;
        }
    }
    // Goes backwards from the smallest. An item with stock left gives more than the remaining
    // need, so a single one covers it: in the example a fourth 100 closes the last 50.
    for (size_t i = items.size(); i-- > 0 && need > 0;) {
        const int e = items[i].exp;
        if (stock[i] >= 1 && e > 0 && need % e > 0) {
            stock[i] -= 1;
            need -= e;
        }
    }
    std::vector<int> chosen;
    for (size_t i = 0; i < items.size(); ++i) {
        chosen.push_back(std::max(items[i].held, 0) - stock[i]);
    }
    return chosen;
}

int CountToCover(int need, const ItemStock& item) {
    if (item.exp <= 0 || need <= 0) {
        return 0;
    }
    // 250 with items of 100 gives 2 and a remainder, so 3. Testing the remainder avoids the
    // overflow that adding exp - 1 to a large need could cause.
    const int count = need / item.exp + (need % item.exp > 0 ? 1 : 0);
    return std::clamp(count, 0, std::max(item.held, 0));
}

int MaxResonanceItemNum(int resonance, int perItem, int held) {
    if (perItem <= 0) {
        return 0;
    }
    // From 9000 with 300 per item, 1000 / 300 rounds up to 4. A resonance above the maximum turns
    // negative here and ends as 0 below.
    const float wanted = std::ceil(float(kMaxResonance - resonance) / float(perItem));
    return std::max(0, std::min({FloorToInt(wanted), held, kMaxResonanceItems}));
}

int NextCount(int count, int max, bool up) {
    if (up) {
        // With a maximum of 5, up from 5 gives 0 and down from 0 gives 5; with a maximum of 0 the
        // count stays 0 both ways.
        return count + 1 > max ? 0 : count + 1;
    }
    return count == 0 ? max : count - 1;
}

} // namespace drevan::BuildupRules

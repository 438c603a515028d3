#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace drevan {

class CharaParam;
class CharaParamBase;
struct MixParams;

/// The arithmetic of unit growth that the pages preview before the server does it: experience from material units
/// and items, the climb through levels, resonance from copies of the unit and from resonance items.
namespace BuildupRules {

inline constexpr int MAX_SELECT_UNIT_NUM = 10;
/// Resonance is in hundredths of a percent; below the maximum means at most 9999.
inline constexpr int kMaxResonance = 10'000;
inline constexpr int kResonancePerCopy = 2'000;
/// The most resonance items one request takes.
inline constexpr int kMaxResonanceItems = 100;

using Units = std::vector<std::shared_ptr<CharaParamBase>>;

/// What a level takes to pass. A level that takes nothing or less ends a climb, which would otherwise never end.
using NeedAt = std::function<int(int level)>;

struct LevelExp {
    int level = 1;
    int exp = 0;
    bool operator==(const LevelExp&) const = default;
};

/// A material's experience for the base: its worth times the kind and attribute multipliers, in single precision and
/// in that order, rounded down.
int MaterialExp(int expMaterial, bool baseIsDrevan, bool sameAttribute, const MixParams& params);
int MaterialExp(const CharaParamBase& base, const CharaParamBase& material, const MixParams& params);
/// The sum of the rounded values.
int TotalExp(const CharaParamBase& base, const Units& materials, const MixParams& params);

/// One gain of experience. Reaching a level's need gains it; each further level is gained only when the rest goes
/// beyond its need, so a rest exactly equal to it stays with a full bar. Levels stop at `maxLevel`, where the loop
/// keeps taking the last level's need off the rest.
LevelExp Climb(LevelExp from, int gained, int maxLevel, const NeedAt& need);

/// The unit's need at a level, from its experience curve.
int NeedOf(const CharaParam& unit, int level);
/// The preview of a level-up: each material climbs in turn, from a fresh record of the base. Null when the base is
/// already at its maximum level.
std::shared_ptr<CharaParam> PreviewLevel(const CharaParam& base, const Units& materials, const MixParams& params);

/// The running resonance of the material page: each copy of the base's character adds its step while the counter
/// is at most 9999. Not clamped.
int ResonanceCounter(const CharaParamBase& base, const Units& materials);
/// The level-up page's increment: copies add while the weapon and the increment are below the maximum; at most
/// 10000.
int ResonanceIncrement(const CharaParamBase& base, const Units& materials);
/// Whether a copy would add no resonance at all (the copies' own resonance not counted).
bool WastesResonance(int baseResonance, int sameCharacterCount);

/// May be chosen for resonance now: the counter is below the maximum, same character, and selectable.
bool IsResonance(const CharaParamBase& base, const CharaParam& unit, int resonanceCounter);
/// May be picked by the automatic resonance: another unit of the base's character that is free to be spent.
bool IsSelectUnitResonance(const CharaParamBase& base, const CharaParam* unit, int64_t leaderUnitNo);
/// The automatic resonance's picks, lowest resonance first, until the weapon is full.
std::vector<std::shared_ptr<CharaParam>> AutoResonance(const CharaParamBase& base,
                                                       const std::vector<std::shared_ptr<CharaParam>>& candidates,
                                                       int64_t leaderUnitNo);

/// What a unit still needs to reach its maximum level.
int GetRestExp(const CharaParam& unit);

/// One line of the experience items: what one gives and how many are held.
struct ItemStock {
    int exp = 0;
    int held = 0;
};
/// How many of each to take so that `need` is covered: the largest first, then one more of the smallest that still
/// has some, when the greedy pass leaves a rest.
std::vector<int> AutoSelectItems(const std::vector<ItemStock>& items, int need);
/// The count that covers `need` with one item: rounded up, at most what is held, never below 0. None for an item
/// worth nothing.
int CountToCover(int need, const ItemStock& item);

/// The largest count of resonance items that is worth choosing.
int MaxResonanceItemNum(int resonance, int perItem, int held);
/// The count pickers wrap at both ends.
int NextCount(int count, int max, bool up);

} // namespace BuildupRules

} // namespace drevan

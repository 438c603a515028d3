/*
 * Keeps one skill index per unit in a small list searched from the front. Set overwrites before it
 * appends, so a unit has at most one entry.
 */
#include "battle/skills/last_hit_skill_indices.h"

#include <algorithm>

namespace drevan {

void LastHitSkillIndices::Set(const Ref<BattleActor>& actor, int skillIndex) {
    const auto found = std::ranges::find(_entries, actor, &std::pair<Ref<BattleActor>, int>::first);
    if (found != _entries.end()) {
        found->second = skillIndex;
    } else {
        _entries.emplace_back(actor, skillIndex);
    }
}

std::optional<int> LastHitSkillIndices::Find(const Ref<BattleActor>& actor) const {
    const auto found = std::ranges::find(_entries, actor, &std::pair<Ref<BattleActor>, int>::first);
    // An empty result means no entry, which differs from index 0.
    return found != _entries.end() ? std::optional(found->second) : std::nullopt;
}

} // namespace drevan

#pragma once

#include "engine/core/ref.h"

#include <optional>
#include <utility>
#include <vector>

namespace drevan {

class BattleActor;

/// For each unit a skill command reaches, the place of the skill whose final hit may kill it.
class LastHitSkillIndices {
public:
    /// Replaces an earlier entry of the unit.
    void Set(const Ref<BattleActor>& actor, int skillIndex);
    std::optional<int> Find(const Ref<BattleActor>& actor) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    void clear() { _entries.clear(); }

private:
    std::vector<std::pair<Ref<BattleActor>, int>> _entries;
};

} // namespace drevan

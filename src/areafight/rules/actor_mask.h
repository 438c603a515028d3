#pragma once

#include "engine/core/math.h"

#include <memory>
#include <optional>
#include <vector>

namespace drevan::AreaFight {

class Legion;

using LegionList = std::vector<std::unique_ptr<Legion>>;

/// Some legions of the roster, as a bit for each place in it; or a single legion. Members are always visited in roster
/// order. A set describes the roster as it was when made.
struct ActorMask {
    /// Visits the members.
    struct Iterator {
        bool isEnd() const { return m == 0; }
        Legion& actor() const;
        void next();

        unsigned m = 0;
        int i = 0;
        const ActorMask* actorMask = nullptr;
    };

    static const ActorMask Null;

    ActorMask() = default;
    explicit ActorMask(Legion& actor) : Single(&actor), Count(1), Mask(1) {}
    explicit ActorMask(const LegionList& list);
    /// Those whose side compares with `playerNo` as `comp` says (the side on the left), and whose life is `isAlive`.
    ActorMask(const LegionList& list, int playerNo, int comp, std::optional<bool> isAlive);
    ActorMask(const LegionList& list, std::optional<bool> isLeader, std::optional<bool> isAlive);

    /// The index-th member, or null.
    Legion* operator[](int index) const;
    Iterator begin() const;
    /// Drops the members farther from `pos` than the root of `sqrDistance`.
    void AddMaskInSqrRange(Vec2 pos, float sqrDistance);
    /// The same, within `distance` of a member's edge.
    void AddMaskInAttackRange(Vec2 pos, float distance);

    template <class F>
    void ForEach(F&& visit) const {
        for (auto it = begin(); !it.isEnd(); it.next()) {
            visit(it.actor());
        }
    }

    const LegionList* Actors = nullptr;
    Legion* Single = nullptr;
    int Count = 0;
    int Mask = 0;
};

} // namespace drevan::AreaFight

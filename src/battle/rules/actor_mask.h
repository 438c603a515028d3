#pragma once

#include "engine/core/ref.h"
#include "units/enums/player_side.h"

#include <bit>
#include <iterator>
#include <memory>

namespace drevan {

class BattleActor;

/// A set of units that allocates nothing: one unit, or some of the first 32 places of a shared list. It follows that
/// list, so a place that has since been removed yields no unit.
///
///     for (Ref<BattleActor> actor : ActorMask(roster, PlayerSide::First, true, std::nullopt)) { ... }
template <class Actor>
class BasicActorMask {
public:
    using List = std::shared_ptr<const std::vector<Ref<Actor>>>;
    class Iterator;

    static const BasicActorMask Null;

    BasicActorMask() = default;
    explicit BasicActorMask(Ref<Actor> actor) : _single(actor), _mask(1) {}
    explicit BasicActorMask(List actors) : _actors(std::move(actors)), _mask(uint32_t((1ull << places()) - 1)) {}

    /// The units of one side; `isAlive` and `isFront` narrow it down when given.
    BasicActorMask(List actors, PlayerSide side, std::optional<bool> isAlive, std::optional<bool> isFront)
        : _actors(std::move(actors)) {
        for (size_t place = 0; place < places(); ++place) {
            const Actor* actor = (*_actors)[place].get();
            if (actor && actor->side() == side && (!isFront || actor->isFront() == *isFront) &&
                (!isAlive || actor->isAlive() == *isAlive)) {
                _mask |= 1u << place;
            }
        }
    }

    int Count() const { return std::popcount(_mask); }

    /// The member of that number, or none. A set of one unit gives it for any number.
    Ref<Actor> operator[](int index) const {
        if (!_actors) {
            return _single;
        }
        for (const Ref<Actor>& actor : *this) {
            if (index-- == 0) {
                return actor;
            }
        }
        return nullptr;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    size_t places() const { return std::min<size_t>(_actors->size(), 32); }

    List _actors;
    Ref<Actor> _single;
    uint32_t _mask = 0;
};

/// Walks the members in list order.
template <class Actor>
class BasicActorMask<Actor>::Iterator {
public:
    explicit Iterator(BasicActorMask actorMask) : _rest(std::move(actorMask)) {}

    Ref<Actor> actor() const {
        if (!_rest._actors) {
            return _rest._single;
        }
        const size_t place = std::countr_zero(_rest._mask);
        return place < _rest.places() ? (*_rest._actors)[place] : nullptr;
    }
    bool isEnd() const { return _rest._mask == 0; }
    void next() { _rest._mask &= _rest._mask - 1; }

    Ref<Actor> operator*() const { return actor(); }
    void operator++() { next(); }
    bool operator==(std::default_sentinel_t) const { return isEnd(); }

private:
    BasicActorMask _rest;
};

template <class Actor>
const BasicActorMask<Actor> BasicActorMask<Actor>::Null;

using ActorMask = BasicActorMask<BattleActor>;

} // namespace drevan

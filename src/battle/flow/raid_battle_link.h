#pragma once

#include <memory>

#include "engine/core/callback.h"
#include "engine/core/registered_link.h"

namespace drevan {

/// What a raid battle asks of the raid: how many turns the boss has already stood against the player, and how a lost
/// fight is reported. The battle names no mode: the raid registers the link (`RaidBattleLink::Maker`) from its own
/// source file, and a run without the raid has none, so that the battle asks nothing of it.
class RaidBattleLink {
public:
    using Maker = RegisteredLink<RaidBattleLink>::Maker;
    /// Null when none was registered.
    static RaidBattleLink* Get() { return RegisteredLink<RaidBattleLink>::Get(); }

    virtual ~RaidBattleLink() = default;

    /// The turns that the player's fights against the current boss have already taken.
    virtual int StintTurn() const = 0;
    /// Tells the server that the fight at `raidLevel` in ward `wardNumber` is lost, and calls `reported` once it knows,
    /// or at once when no raid is open any more, with home set to open on the raid's page; `failed` when the server
    /// could not be told.
    virtual void ReportDefeat(int wardNumber, int raidLevel, Callback<void()> reported, Callback<void()> failed) = 0;
};

} // namespace drevan

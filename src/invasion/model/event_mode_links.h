#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/registered_link.h"

namespace drevan {

class Text;
struct AreaFightData;
struct PvpData;
struct RaidData;

// What the invasion's pages show of its event modes. The invasion lies below them and names none: each mode registers
// its link with a constant `Maker` in its own source file, and without one the pages show nothing of that mode.

/// What the invasion's pages show of PvP.
class InvasionPvPLink {
public:
    using Maker = RegisteredLink<InvasionPvPLink>::Maker;
    /// Null when PvP registered none.
    static InvasionPvPLink* Get() { return RegisteredLink<InvasionPvPLink>::Get(); }

    virtual ~InvasionPvPLink() = default;

    /// The season chosen for the selected ward; null when there is none, or no PvP state yet.
    virtual std::shared_ptr<PvpData> CurrentSeason() = 0;
    /// The season of the battle prepared or fought last; 0 without PvP state.
    virtual int SeasonId() const = 0;
    /// The text tag of the name of the area that a ward is in a season; none when the tables lack the area.
    virtual std::optional<std::string> AreaNameTag(int pvpId, int wardNumber) const = 0;
    /// The wins of the player's present chain of battles; 0 without one.
    virtual int ChainWinCount() const = 0;
    /// Whether the player has joined the season; false without PvP state.
    virtual bool Joined() const = 0;
};

/// What the invasion's pages show of the raid.
class InvasionRaidLink {
public:
    using Maker = RegisteredLink<InvasionRaidLink>::Maker;
    /// Null when the raid registered none.
    static InvasionRaidLink* Get() { return RegisteredLink<InvasionRaidLink>::Get(); }

    virtual ~InvasionRaidLink() = default;

    /// The boss of the selected ward; null when there is none, or no raid state yet.
    virtual std::shared_ptr<RaidData> CurrentRaid() = 0;
    /// A difficulty's bonus to damage, as the raid's pages write it.
    virtual std::string DamageBonusText(int addDamageBonus) const = 0;
    /// Shows the time until the boss's next action. True once that has come, and the raid should be fetched again.
    virtual bool UpdateTimeText(Text& text, int limitTime, int actionId) const = 0;
};

/// What the invasion's pages show of the area fight, and the one it opens.
class InvasionAreaFightLink {
public:
    using Maker = RegisteredLink<InvasionAreaFightLink>::Maker;
    /// Null when the area fight registered none.
    static InvasionAreaFightLink* Get() { return RegisteredLink<InvasionAreaFightLink>::Get(); }

    virtual ~InvasionAreaFightLink() = default;

    /// The fight of the selected ward; null when there is none, or no area fight state yet.
    virtual std::shared_ptr<AreaFightData> CurrentAreaFight() = 0;
    /// The fight that the area fight's pages open next.
    virtual void SelectAreaFight(int areaFightId) = 0;
};

} // namespace drevan

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/registered_link.h"
#include "engine/core/routine.h"

namespace drevan {

template <class Slot>
class RegisteredRecord;
struct DeckUnitDetail;
struct PvPAreaEffectInfo;
struct PvPParamData;
struct PvPSnapshotRecord;

/// The stage of a PvP season, on which every match of the season is fought. It reads as a quest's wave does
/// (`QuestParam::SessionInfo::CreateSessionInfo`).
struct PvPStage {
    int bgID = 0;
    int bgmId = 0;
    int skyboxID = 0;
    int shadowX = 0;
    int shadowY = 0;
    std::string shadowColor;
};

/// What a PvP battle asks of PvP: its tuning, the areas that the two sides fight for, the season's stage, and where
/// the outcome goes. The battle names no mode: PvP registers the link (`PvPBattleLink::Maker`) from its own source
/// file, and a run without PvP has none, so that the battle asks nothing of it.
class PvPBattleLink {
public:
    using Maker = RegisteredLink<PvPBattleLink>::Maker;
    /// Null when none was registered.
    static PvPBattleLink* Get() { return RegisteredLink<PvPBattleLink>::Get(); }

    virtual ~PvPBattleLink() = default;

    /// The tuning of PvP battles, by the units' attributes; null until `LoadParamData` has fetched it.
    virtual const PvPParamData* ParamData() const = 0;
    virtual Routine LoadParamData() = 0;

    /// The effects of the player's area, or of the opponent's, in the area's order. None when no season is running,
    /// and none that this client's tables lack.
    virtual std::vector<std::shared_ptr<const PvPAreaEffectInfo>> AreaEffects(bool isPlayerArea) const = 0;
    /// The text tag of that area's name; empty when it is not known.
    virtual std::string AreaNameTag(bool isPlayerArea) const = 0;
    /// None when there is no season.
    virtual std::optional<PvPStage> Stage() const = 0;

    /// What the match drops at its first defeat; 0 is nothing.
    virtual int DropCategory() const = 0;
    /// A normal match, in which a defeat costs a soul.
    virtual bool IsNormalBattle() const = 0;
    /// Notes the outcome for the result screens.
    virtual void SetWon(bool won) = 0;

    /// The opponent's deck, a place for each position of the party; empty when there is no opponent.
    virtual const std::vector<std::optional<DeckUnitDetail>>& OpponentDeck() const = 0;
    /// Whether a snapshot's PvP state holds what the server needs to take the match up again.
    virtual bool CanResume(const RegisteredRecord<PvPSnapshotRecord>& stored) const = 0;
};

} // namespace drevan

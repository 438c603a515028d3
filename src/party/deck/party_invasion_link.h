#pragma once

#include "data/save/party_mode.h"
#include "engine/core/ref.h"
#include "engine/core/registered_link.h"

namespace drevan {

class UiRect;

/// What a deck page asks of the invasion when it chooses a party for one of the invasion's events: the invasion's
/// header over the page, its bonus and special-effect dialogs, and the ward that the battle is for. The invasion lies
/// above the parties and registers its link with a constant `Maker` in its own source file; without one a deck page
/// shows nothing of it.
class PartyInvasionLink {
public:
    using Maker = RegisteredLink<PartyInvasionLink>::Maker;
    /// Null when the invasion registered none.
    static PartyInvasionLink* Get() { return RegisteredLink<PartyInvasionLink>::Get(); }

    virtual ~PartyInvasionLink() = default;

    /// Whether the scene has the invasion's header.
    virtual bool HasHeader() const = 0;
    /// The header's place in the scene; null in a scene without one.
    virtual Ref<UiRect> HeaderRect() const = 0;
    /// Shows or hides the header over the content screens.
    virtual void EnableHeader(bool enable) = 0;
    /// The header shows that a team is being chosen.
    virtual void SetHeaderTeamSelect() = 0;
    /// Opens the invasion's bonuses for the event that the mode chooses a party for.
    virtual void OpenBonus(PartyMode mode) = 0;
    /// Opens the ward's special effects for the event that the mode chooses a party for.
    virtual void OpenSpecialEffect(PartyMode mode) = 0;
    /// The ward that the player chose before the battle; 0 without invasion state.
    virtual int WardBeforeBattle() const = 0;
};

} // namespace drevan

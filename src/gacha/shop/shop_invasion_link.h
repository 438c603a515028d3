#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

namespace ApiController {
struct Request_purchase_common;
}

/// What the shop asks of the invasion, whose souls it sells back. The invasion lies above the shop and registers its
/// link with a constant `Maker` in its own source file; without one the shop knows of no souls and no event.
class ShopInvasionLink {
public:
    using Maker = RegisteredLink<ShopInvasionLink>::Maker;
    /// Null when the invasion registered none.
    static ShopInvasionLink* Get() { return RegisteredLink<ShopInvasionLink>::Get(); }

    /// The souls that PvP and raids spend, as the invasion last counted them.
    struct Souls {
        int held = 0;
        int most = 0;
        /// With those that have come back since one was last spent.
        int now = 0;
    };

    virtual ~ShopInvasionLink() = default;

    virtual Souls CurrentSouls() const = 0;
    /// The invasion, and the raid or PvP event of the ward chosen on the map that a soul recovery is for; with no ward
    /// chosen, the recovery is for nothing in particular.
    virtual void SetSoulTarget(ApiController::Request_purchase_common& request) const = 0;
    /// Whether a season of PvP is open now.
    virtual bool IsPvpAvailable() const = 0;
    /// Whether the player has joined the season of PvP.
    virtual bool IsPvpJoined() const = 0;
};

} // namespace drevan

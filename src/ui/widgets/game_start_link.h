#pragma once

#include "engine/core/registered_link.h"

namespace drevan {

/// Whether the game's start has loaded the texts and tables that the screens show. The start is the hub's: it
/// registers the link (`GameStartLink::Maker`) from its own source file, and without one the game has not started.
class GameStartLink {
public:
    using Maker = RegisteredLink<GameStartLink>::Maker;

    static bool IsStarted() {
        const GameStartLink* link = RegisteredLink<GameStartLink>::Get();
        return link && link->HasStarted();
    }

    virtual ~GameStartLink() = default;
    virtual bool HasStarted() const = 0;
};

} // namespace drevan

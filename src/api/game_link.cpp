/*
 * Keeps the API client's one link to the screens, made on first use by the registered function
 * unless `Replace` has put another in place.
 */
#include "api/game_link.h"

#include "engine/core/log.h"
#include "engine/core/service.h"

namespace drevan {
namespace {

// Null before any constructor runs, so a `Maker` constant in another source file can register
// whatever the order of initialization.
std::unique_ptr<GameLink> (*makeScreensLink)() = nullptr;

struct CurrentLink : Service {
    std::unique_ptr<GameLink> link;
};

} // namespace

GameLink::Maker::Maker(std::unique_ptr<GameLink> (*make)()) {
    makeScreensLink = make;
}

GameLink& GameLink::Get() {
    auto& current = GetService<CurrentLink>();
    if (!current.link) {
        if (!makeScreensLink) {
            throw Fault("the API client has no link to the screens");
        }
        current.link = makeScreensLink();
    }
    return *current.link;
}

void GameLink::Replace(std::unique_ptr<GameLink> link) {
    GetService<CurrentLink>().link = std::move(link);
}

} // namespace drevan

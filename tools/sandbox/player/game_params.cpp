/*
 * Hands out two sections of the "game_params" document, to other code through the getters and to
 * the client through a share in the player data.
 */
#include "sandbox/player/game_params.h"

#include "sandbox/core/contributions.h"

namespace drevan::sandbox {
namespace {

const PlayerDataShare share([](Account& account, Json& data) {
    // A merge keeps the keys that the document does not name, such as the "maxFriendPoint" that
    // PlayerDataJson has set before.
    data["gameParams"].merge_patch(GameParams(account.world()));
    data["labo"] = LaboratoryNeeds(account.world());
});

} // namespace

const Json& GameParams(World& world) {
    return world.tables().Document("game_params").at("gameParams");
}

const Json& LaboratoryNeeds(World& world) {
    return world.tables().Document("game_params").at("labo");
}

} // namespace drevan::sandbox

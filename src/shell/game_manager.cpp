/*
 * Passes random draws to `Random::Range` and lists `eventSystem` in the schema.
 */
#include "shell/game_manager.h"

#include "engine/core/random.h"

namespace drevan {

SCHEMA(GameManager, FIELDS(eventSystem));

int GameManager::RandomRange(int min, int max) {
    return Random::Range(min, max);
}

} // namespace drevan

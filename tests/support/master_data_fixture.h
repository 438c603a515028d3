#pragma once

#include "engine/scene/engine.h"
#include "units/master/master_data_holder.h"

#include <gmock/gmock.h>

namespace drevan {

/// Makes the hub, and gives it the manifest and a cache that holds every packed archive, so that loads need no server.
void CachePackedArchives();

/// Also loads the packed master tables, the motion scripts and the texts into it. For a fixture with its own engine.
void LoadPackedMasterData(Engine& engine);

/// The hub with the game's own master data. To try a row of your own, `Put` it into its table.
class MasterDataFixture : public testing::Test {
protected:
    MasterDataFixture() { LoadPackedMasterData(engine); }

    Engine engine;
};

/// Steps the engine until the routine ends. Its exception passes to the caller.
void RunToEnd(Engine& engine, Routine routine);

} // namespace drevan

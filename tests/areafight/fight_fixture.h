#pragma once

#include "areafight/replay/area_fight_recording.h"
#include "engine/scene/engine.h"
#include "support/no_hub_test.h"
#include "units/master/area_fight_master_holder.h"
#include "units/master/master_data_holder.h"

#include <map>

namespace drevan {

/// The game's packed tables, the fight's own and the three sample stages, read straight from their archives, for
/// fights with nothing drawn. It makes no hub: a fight is handed all that it reads, and one that reaches for the hub
/// fails the test. Rows of a test's own go into `masters`.
class AreaFightFightFixture : public NoHubTest {
protected:
    struct Stage {
        std::shared_ptr<AreaFight::MapInfo> mapInfo;
        std::shared_ptr<AreaFight::MapBgInfo> mapBgInfo;
    };

    AreaFightFightFixture();

    const Stage& LoadStage(int stageId);

    AreaFightSetup SetupOf(const AreaFightRecording& recording, int gameSpeed = 0) {
        const Stage& stage = LoadStage(recording.stage);
        return recording.MakeSetup(tables, *stage.mapInfo, *stage.mapBgInfo, gameSpeed);
    }

    Engine engine;
    std::shared_ptr<MasterDataHolder> masters;
    std::shared_ptr<AreaFightMasterHolder> ranks;
    AreaFightRecording::Tables tables;
    std::map<int, Stage> stages;
};

} // namespace drevan

#pragma once

#include "areafight/replay/area_fight_recording.h"
#include "support/master_data_fixture.h"

namespace drevan {

/// The game's master data and the three sample stages, for fights with nothing drawn.
class AreaFightFightFixture : public MasterDataFixture {
protected:
    struct Stage {
        std::shared_ptr<AreaFight::MapInfo> mapInfo;
        std::shared_ptr<AreaFight::MapBgInfo> mapBgInfo;
    };

    const Stage& LoadStage(int stageId) {
        Stage& stage = stages[stageId];
        if (!stage.mapInfo) {
            RunToEnd(engine, LoadAreaFightStageRecords(stageId, [&stage](auto mapInfo, auto mapBgInfo) {
                         stage = {std::move(mapInfo), std::move(mapBgInfo)};
                     }));
            if (!stage.mapInfo || !stage.mapBgInfo) {
                throw std::runtime_error("stage " + std::to_string(stageId) + " is not packed");
            }
        }
        return stage;
    }

    AreaFightSetup SetupOf(const AreaFightRecording& recording, int gameSpeed = 0) {
        const Stage& stage = LoadStage(recording.stage);
        return recording.MakeSetup(*stage.mapInfo, *stage.mapBgInfo, gameSpeed);
    }

    std::map<int, Stage> stages;
};

} // namespace drevan

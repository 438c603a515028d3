#include "areafight/area_fight_data_info.h"
#include "areafight/map/map_info.h"
#include "areafight/replay/area_fight_recording.h"
#include "shell/shared_objects_area_fight.h"

namespace drevan {

// The stage of the current area fight, into its record: its chip map, then its background and costly cells.
Routine AreaFightHubPart::LoadAreaFightStage(int stageId) {
    co_await LoadAreaFightStageRecords(stageId, [this](auto mapInfo, auto mapBgInfo) {
        areaFightData->mapInfo = std::move(mapInfo);
        areaFightData->mapBgInfo = std::move(mapBgInfo);
    });
}

} // namespace drevan

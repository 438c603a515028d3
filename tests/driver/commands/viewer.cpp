/*
 * Opens the 3D viewer for a unit through a routine that first downloads the manifest and loads the
 * master data if the hub lacks it. The command only starts the routine and does not await it.
 */
#include "driver/client.h"
#include "driver/command.h"
#include "shell/shared_objects.h"

namespace drevan::drive {
namespace {

Routine Open(int unitId) {
    if (!Hub().isMasterDataLoaded) {
        Hub().FixedAssetBundleURL();
        co_await Hub().DownloadManifest(false);
        co_await Hub().LoadAndInitializeMasterData();
    }
    Hub().OnPlay3DCharaViewAdditive(unitId, nullptr, nullptr);
}

const Command viewUnit("view-unit ID", "opens the 3D viewer over the screen that shows",
                       [](Client&, const Line& line) { Hub().StartRoutine(Open(ReadInt(line.words[0].text))); });

} // namespace
} // namespace drevan::drive

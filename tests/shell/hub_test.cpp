#include <gmock/gmock.h>

#include "data/text/localize.h"
#include "data/text/localized_strings.h"
#include "engine/core/build_info.h"
#include "engine/scene/engine.h"
#include "shell/game_manager.h"
#include "shell/shared_objects.h"
#include "shell/version_info.h"

namespace drevan {
namespace {

TEST(Hub, ThereIsOnlyEverOneAndItSurvivesScenes) {
    Engine engine;
    EXPECT_THAT([] { Hub(); }, testing::ThrowsMessage<Fault>("SharedObjects is nothing"));
    const Ref<SharedObjects> hub = SharedObjects::Create();
    const Ref<GameManager> duplicate = Instantiate(GameManager::Existing());
    Scenes::Load("Other", SceneObject::CreateTemplate("empty"), SceneMode::Single);
    engine.Step();
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(GameManager::Instance().GetEventSystem());
    EXPECT_EQ(&SharedObjects::Create(), hub.get());
}

TEST(Hub, ARebootForgetsWhatALoginLoaded) {
    const Engine engine;
    SharedObjects& hub = SharedObjects::Create();
    hub.isMasterDataLoaded = true;
    hub.filters.friendFilter = 0;
    LocalizedStrings::Get().LoadStringTable(StringTableFormat::Write({{"DOWNLOADED", "{0}\\nmore"}}));
    EXPECT_EQ(Localize("DOWNLOADED", 3), "3\r\nmore");

    hub.RebootInitialize();
    EXPECT_FALSE(hub.isMasterDataLoaded);
    EXPECT_EQ(hub.filters.friendFilter, 16382);
    EXPECT_EQ(Localize("DOWNLOADED"), "DOWNLOADED");
}

TEST(VersionInfo, AgreesWithTheProgram) {
    const Engine engine;
    EXPECT_EQ(VersionInfo::Load()->Version, BuildInfo::Version());
}

} // namespace
} // namespace drevan

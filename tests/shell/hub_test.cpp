/*
 * Checks the shell's process-wide objects against a live Engine, which each test constructs before
 * anything else. SharedObjects::Create has to run before Hub() can be called, and the hub and the
 * game manager are both expected to outlive a scene change. The other tests follow what a reboot
 * clears and how tracking and consent calls become recorded attribution events.
 */
#include <gmock/gmock.h>

#include "api/login/gdpr_manager.h"
#include "data/run/version_info.h"
#include "data/text/localize.h"
#include "data/text/localized_strings.h"
#include "engine/core/build_info.h"
#include "engine/core/service.h"
#include "engine/device/services/attribution.h"
#include "engine/scene/engine.h"
#include "shell/game_manager.h"
#include "shell/services/adjust_manager.h"
#include "shell/services/tracking_manager.h"
#include "shell/shared_objects.h"

namespace drevan {
namespace {

TEST(Hub, ThereIsOnlyEverOneAndItSurvivesScenes) {
    Engine engine;
    EXPECT_THAT([] { Hub(); }, testing::ThrowsMessage<Fault>("SharedObjects is nothing"));
    const Ref<SharedObjects> hub = SharedObjects::Create();
    // A second game manager is copied from the existing one. After the next step the copy is gone,
    // while Instance() still answers.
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
    // The table text holds a backslash and an n as two characters. Looking it up turns them into a
    // carriage return and a line feed, and {0} into the argument 3.
    LocalizedStrings::Get().LoadStringTable(StringTableFormat::Write({{"DOWNLOADED", "{0}\\nmore"}}));
    EXPECT_EQ(Localize("DOWNLOADED", 3), "3\r\nmore");

    hub.RebootInitialize();
    EXPECT_FALSE(hub.isMasterDataLoaded);
    EXPECT_EQ(hub.filters.friendFilter, 16382);
    // A key without a text comes back as itself, which shows that the downloaded table is gone.
    EXPECT_EQ(Localize("DOWNLOADED"), "DOWNLOADED");
}

TEST(VersionInfo, AgreesWithTheProgram) {
    const Engine engine;
    EXPECT_EQ(VersionInfo::Load()->Version, BuildInfo::Version());
}

TEST(Attribution, EventsCarryWhatThePlayerDid) {
    const Engine engine;
    const auto& sent = GetService<LocalAttribution>();
    // An event sent before Initialize is dropped, not queued: the four events counted below are
    // two purchases and two consents, without this one.
    TrackingManager::SendEvent_Purchase("before", 5'000'000, "JPY");
    EXPECT_TRUE(sent.events.empty());

    AdjustManager::Initialize();
    AdjustManager::Initialize();
    EXPECT_EQ(AdjustManager::Instance().object().name(), "AdjustManager");
    EXPECT_EQ(sent.config->environment, AttributionConfig::Environment::Production);
    TrackingManager::SendEvent_Purchase("t1", 1'500'000, "JPY");
    TrackingManager::SendEvent_Purchase("t2", 999'999, "USD");
    GDPRManager::SendConsents({{"", true}, {"terms", true}, {"mail", false}});
    GDPRManager::SendConsents({{"", true}});
    ASSERT_EQ(sent.events.size(), 4u);
    // Whole millions count and the rest is dropped: 1'500'000 gives 1.0 and 999'999 gives 0.0.
    EXPECT_EQ(sent.events[0].revenue->amount, 1.0);
    EXPECT_EQ(sent.events[0].transactionId, "t1");
    EXPECT_EQ(sent.events[1].revenue->amount, 0.0);
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sent.events[2].callbackParameters, (Parameters{{"terms", "1"}, {"mail", "0"}}));
    EXPECT_TRUE(sent.events[3].callbackParameters.empty());
    EXPECT_EQ(sent.events[2].token, sent.events[3].token);

    TrackingManager::SendUserId("u1");
    TrackingManager::SendUserId("u2");
    EXPECT_EQ(sent.sessionParameters, (std::map<std::string, std::string>{{"app_user_id", "u2"}}));
}

} // namespace
} // namespace drevan

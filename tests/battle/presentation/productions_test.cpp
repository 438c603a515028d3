/*
 * Runs the battle's announcements through AnimationManager and checks their order, length and
 * callbacks. Queued productions stand as children of the screen object, and callbacks made by Note
 * write their names into events, which the tests compare with the expected order. The cut-in takes
 * another path and plays beside the queue. Several tests clear the manager or take its templates
 * away first, to see that callers still get their callbacks.
 */
#include "battle/presentation/effects_fixture.h"

#include "assets/archive/asset_bundle_load_manager.h"
#include "assets/archive/asset_bundle_manager.h"
#include "assets/archive/manifest.h"
#include "data/save/save_data.h"
#include "engine/core/build_info.h"
#include "engine/core/files.h"
#include "engine/core/json.h"

#include "engine/ui/image.h"
#include "shell/shared_objects_downloads.h"
#include "ui/widgets/alpha_mask_graphic.h"
#include "units/master/master_unit_resource_info.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Productions : EffectsFixture {
    // The callback holds its own copy of the name but only a pointer to the fixture, so it must
    // not run after the fixture is gone.
    Callback<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }

    // Twelve calls leave fourteen events, as the session start and the failed game each report
    // twice. The order here must stay that of kAllEvents.
    void QueueAll() {
        AnimationManager& player = productions();
        player.PlayGameStart(camera, screen, Note("start"));
        player.PlaySessionStart(1, 2, camera, screen, Note("wave"), Note("wave ends"));
        player.PlayBossProduction(camera, screen, nullptr, Note("boss"));
        player.PlayRaidBossProduction(camera, screen, nullptr, Note("raid"));
        player.PlayAttackPhase(camera, screen, Note("ours"));
        player.PlayDefencePhase(camera, screen, Note("theirs"));
        player.PlaySessionClear(camera, screen, Note("wave clear"));
        player.PlayAllClear(camera, screen, Note("all clear"));
        player.PlayRaidEscape(camera, screen, Note("escape"));
        player.PlayGameOver(Note("over"), {});
        player.PlayGameFailed(Note("holds"), Note("failed"), {});
        player.PlayGameClear(camera, screen, Note("won"), {}, QuestClearAnimController::EdgeAttr::ALL);
    }

    void PlayCutIn() {
        MasterUnitResourceInfo unit;
        unit.portrait = "p0002";
        productions().PlayCutinAnimation(unit, UnitAttribute::Speed, camera, nullptr, Note("cut-in"));
    }

    static constexpr std::array kAllEvents = {"start", "wave",   "wave ends",  "boss",      "raid",
                                              "ours",  "theirs", "wave clear", "all clear", "escape",
                                              "over",  "holds",  "failed",     "won"};
    std::vector<std::string> events;
};

TEST_F(Productions, EachPlaysInItsTurnLongEnoughToBeReadAndEndsByItself) {
    QueueAll();
    int played = 0;
    for (; screen->object().childCount() > 0; ++played) {
        // The reference turns false when the object is destroyed, which is how the end of a
        // production is seen.
        const Ref<SceneObject> first = screen->object().child(0);
        EXPECT_TRUE(productions().IsPlayingAnimation());
        EXPECT_THAT(FramesUntil([&] { return !first; }), testing::AllOf(testing::Gt(60), testing::Lt(300))) << played;
        // A production that does not end stops the test here; otherwise the loop would meet the
        // same first child again and again.
        ASSERT_FALSE(first);
    }
    EXPECT_FALSE(productions().IsPlayingAnimation());
    EXPECT_THAT(events, ElementsAreArray(kAllEvents));
}

TEST_F(Productions, WithoutTemplatesTheyStillCallBack) {
    effects().ReleaseAllAsync();
    productions().Clear();
    QueueAll();
    // With no templates to show, all twelve together must be over in fewer frames than the 60 that
    // each one exceeds when it really plays.
    EXPECT_LT(FramesUntil([] { return !productions().IsPlayingAnimation(); }), 40);
    EXPECT_THAT(events, ElementsAreArray(kAllEvents));
    PlayCutIn();
    engine.StepFrames(2);
    EXPECT_EQ(events.back(), "cut-in");
}

TEST_F(Productions, ALoadThatTheLoaderDeclinesEndsTheLoading) {
    productions().Clear();
    // A manifest that does not know the third of the six archives.
    auto manifest =
        FromJson<AssetBundleManifestEx>(ReadFile(BuildInfo::PackedContentDirectory() / "tables/assetlist.json"));
    std::erase_if(manifest.m_ABData,
                  [](const ABData& archive) { return archive.m_ABName == "2dproduction/battle/gameclear"; });
    AssetBundleManager::SetAssetBundleManifestObject(
        AssetBundleManifestExManager::Create(manifest, int(SaveData::Get().Language())));
    DownloadHub().abLoadManager->ListupBatchDLDownloadAssetBundle(true);
    RunToEnd(engine, productions().LoadBattleAnim());

    productions().PlayGameOver(Note("over"), {});
    EXPECT_GT(FramesUntil([] { return !productions().IsPlayingAnimation(); }), 60) << "loaded before the declined one";
    // This one has no template loaded, so it passes almost at once, yet both its callbacks still
    // run in order.
    productions().PlaySessionStart(1, 2, camera, screen, Note("wave"), Note("wave ends"));
    EXPECT_LT(FramesUntil([] { return !productions().IsPlayingAnimation(); }), 5) << "not loaded after it";
    EXPECT_THAT(events, ElementsAre("over", "wave", "wave ends"));
}

TEST_F(Productions, ClearingFinishesTheWaitingOnesAndThenThePlayingOne) {
    productions().PlayGameOver(Note("playing"), {});
    productions().PlaySessionStart(1, 1, camera, screen, Note("never"), Note("waiting"));
    // One step starts the game over, which leaves the session start waiting behind it when Clear
    // comes.
    engine.Step();
    productions().Clear();
    engine.Step();
    // The waiting production skips its first callback and reports only its end, ahead of the one
    // that was playing.
    EXPECT_THAT(events, ElementsAre("waiting", "playing"));
    EXPECT_FALSE(productions().IsPlayingAnimation());
}

TEST_F(Productions, TheVictoryLeavesEarlyAtTheBackKeyOrUnderRepeatedTaps) {
    for (const bool taps : {false, true}) {
        productions().PlayGameClear(camera, screen, nullptr, {}, QuestClearAnimController::EdgeAttr::TU);
        engine.StepFrames(70);
        const auto victory = screen->object().GetComponentInTree<QuestClearAnimController>();
        EXPECT_FALSE(victory->object().FindInTree("left")->active());
        if (!taps) {
            EXPECT_TRUE(productions().OnBackkeyClose());
            // The first press is taken and begins the leaving, so a second one finds nothing left
            // to close.
            EXPECT_FALSE(productions().OnBackkeyClose());
        }
        // Both ways get 25 frames; the reference in the condition keeps a tap from reaching a
        // destroyed controller.
        for (int frame = 0; frame < 25 && victory; ++frame) {
            if (taps) {
                victory->OnClickQuestClear();
            }
            engine.Step();
        }
        EXPECT_FALSE(victory) << taps;
    }
}

TEST_F(Productions, TheWaveShowsItsDigits) {
    productions().PlaySessionStart(7, 12, camera, screen, nullptr, nullptr);
    engine.Step();
    std::vector<std::string> digits;
    for (const auto& image : screen->object().GetComponentsInTree<Image>()) {
        if (image->sprite()) {
            digits.push_back(image->sprite()->assetName());
        }
    }
    // Wave 7 of 12 gives one bright digit, then the total split into a dim 1 and a dim 2.
    EXPECT_THAT(digits, ElementsAre("bright7", "dim1", "dim2"));
}

TEST_F(Productions, TheCutInShowsItsPortraitBesideTheQueue) {
    PlayCutIn();
    engine.StepFrames(10);
    // The cut-in is not counted as a playing animation, so the queue does not wait for it.
    EXPECT_FALSE(productions().IsPlayingAnimation());
    const auto portrait = screen->object().GetComponentInTree<AlphaMaskGraphic>();
    EXPECT_TRUE(portrait->enabled() && portrait->texture());
    EXPECT_EQ(Scenes::FindComponent<LumoInstance>()->tint().ToHex(), Color::Parse("#4db2ff")->ToHex());
    EXPECT_LT(FramesUntil([&] { return !events.empty(); }), 90);
}

} // namespace
} // namespace drevan

/*
 * Checks the story player from two sides. The helpers for text reveal and staging are called with
 * plain values, while the player itself runs on an instantiated page inside a small engine. The
 * StoryPlayer fixture hands it a story and a loader, starts its routines and steps frames, because
 * that work goes on across frames. The end callback counts into ends, which shows whether a story
 * finished and how often.
 */
#include <gmock/gmock.h>

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/render/texture.h"
#include "engine/scene/engine.h"
#include "engine/ui/raw_image.h"
#include "shell/shared_objects_startup.h"
#include "story/player/story_manager.h"
#include "story/player/story_param.h"
#include "story/player/story_part.h"
#include "ui/dialogs/dialog_base.h"
#include "ui/dialogs/dialog_manager.h"

namespace drevan {
namespace {

TEST(StoryPart, RevealsTagsWholeAndNeverLeavesOneOpen) {
    const std::u32string message = U"灯<b>り</b>!";
    std::vector<std::string> steps;
    // The message is counted in code points, 10 here, and the loop ends once revealed reaches
    // that. Starting at -1 makes the first step show no letter, only the empty pair of tags.
    for (int revealed = -1; revealed < std::ssize(message);) {
        revealed = StoryPart::NextPart(message, revealed);
        steps.push_back(StoryPart::RevealedText(message, revealed));
    }
    // A step over a tag adds no visible letter, so its text equals the one before: the second and
    // third entries are alike, and so are the fourth and fifth.
    EXPECT_THAT(
        steps, testing::ElementsAre("<b></b>", "灯<b></b>", "灯<b></b>", "灯<b>り</b>", "灯<b>り</b>", "灯<b>り</b>!"));
    EXPECT_EQ(StoryPart::NextPart(U"a<b", 1), 3) << "an unclosed tag ends with the message";
    EXPECT_EQ(StoryPart::RevealedText(U"a<b", 1), "a");
}

TEST(StoryParam, StagingFallsBackToTheMiddleFacingFrontAndIdle) {
    using namespace StoryParam;
    EXPECT_EQ(GetStoryPos(StorySidePositionType::Right, StoryDepthPositionType::Fifth), Vec3(-0.5f, 0, -1.5f));
    EXPECT_EQ(GetStoryPos(StorySidePositionType(7), StoryDepthPositionType(-1)), Vec3(0));
    EXPECT_EQ(GetStoryRot(StoryRotationType::LeftBack), Vec3(0, -135, 0));
    EXPECT_EQ(GetStoryRot(StoryRotationType(8)), Vec3(0));
    EXPECT_EQ(GetStoryMotion("Dash"), MotionIndex::Dash);
    EXPECT_EQ(GetStoryMotion("dash"), MotionIndex::Idle) << "names are matched exactly";
    EXPECT_EQ(GetStoryMotion(""), MotionIndex::Idle);
}

/// A built-in story on a page of its own, played without a page host.
struct StoryPlayer : testing::Test {
    // Declared before player, so the engine is built first and destroyed last, after player has
    // let go of the page.
    Engine engine;
    Ref<StoryManager> player;
    int ends = 0;

    StoryPlayer() {
        StartupHubPart::Create();
        player = Resources::Load<ObjectTemplate>("story/player/story_page")
                     ->Instantiate()
                     ->GetComponentInTree<StoryManager>();
    }

    /// A story that is already in memory is not read again.
    void Play(std::shared_ptr<StoryDataManager> data, std::shared_ptr<StoryManagerLoader> loader) {
        // Read before data is moved from in the next statement; after that the pointer may no
        // longer be used.
        const bool isLoaded = !data->_eventList.empty();
        player->StartStory(std::move(data), std::move(loader), [this] { ++ends; });
        if (!isLoaded) {
            StartFreeRoutine(player->LoadStoryData());
        }
        StartFreeRoutine(player->Create());
        engine.StepFrames(2);
    }

    void PlayPrologue() {
        Play(std::make_shared<StoryDataManager>(StoryManagerLoadLocal::NAME_GAMEPROLOGUE),
             std::make_shared<StoryManagerLoadLocal>());
    }
};

/// Gives a small texture for every picture but "missing", a frame later, and counts what it was asked for.
class PictureLoader : public StoryManagerLoader {
public:
    // Filled before the wait, so a picture that then fails is listed too, in the order of the
    // requests.
    std::vector<std::string> asked;

    Routine LoadStoryData(std::string, Loaded<StoryData> callback) override { return Give(callback); }
    Routine LoadEventData(std::string, std::string, Loaded<StoryEventData> callback) override { return Give(callback); }
    Routine LoadTexture(StoryImageData imageData, Loaded<Texture> callback) override {
        asked.push_back(imageData._imageName);
        // The frame between request and answer is what shows loading in turn: if all pictures were
        // requested together, those after the failing one would already stand in asked. The
        // coroutine keeps imageData across the wait because it is taken by value.
        co_await NextFrame();
        callback(imageData._imageName == "missing" ? nullptr : std::make_shared<Texture>(2, 2));
    }
    Routine LoadVoice(std::string, int) override { co_return; }

private:
    template <class T>
    static Routine Give(Loaded<T> callback) {
        callback(nullptr);
        co_return;
    }
};

TEST_F(StoryPlayer, TwoTapsTurnAPageAndTheEndComesOnce) {
    PlayPrologue();

    const int pages = int(player->storyData()->_eventList.size());
    ASSERT_GT(pages, 1);
    // The end is due exactly on tap 2 * pages: with 3 pages, ends stays 0 through tap 5, is 1 on
    // tap 6, and two further taps must not raise it. No frame is stepped in between, so the
    // callback has to come from within the tap itself.
    for (int taps = 1; taps <= 2 * pages + 2; ++taps) {
        player->storyPart().ScreenClick();
        EXPECT_EQ(ends, taps < 2 * pages ? 0 : 1) << taps;
    }
}

TEST_F(StoryPlayer, TheClockStopsOnTheLastFrameOrWrapsToTheFirstWhenLooping) {
    PlayPrologue();
    const int last = player->totalFrame();
    ASSERT_GT(last, 2);
    // SetFrame leaves the fraction that AddFrame has saved up, which is why two calls that both
    // start at 0 can add up to a whole frame.
    const auto frameAfter = [&](int frame, float add) {
        player->SetFrame(frame);
        player->AddFrame(add);
        return player->timeLine().currentFrame;
    };
    EXPECT_EQ(frameAfter(last - 1, 1), last);
    EXPECT_EQ(frameAfter(last, 1), last);
    EXPECT_EQ(frameAfter(last, 3), last);
    EXPECT_EQ(frameAfter(0, 0.5f), 0) << "half a frame waits";
    EXPECT_EQ(frameAfter(0, 0.5f), 1) << "and joins the next half";

    // A pass has last + 1 frames, counting frame 0. From last - 1, three more give last + 2, which
    // wraps to 1.
    player->SetLoop(true);
    EXPECT_EQ(frameAfter(last, 1), 0);
    EXPECT_EQ(frameAfter(last - 1, 3), 1);
    EXPECT_EQ(frameAfter(2, 2 * float(last + 1)), 2) << "two whole passes";

    player->SetPlaySpeed(2);
    player->SetFrame(0);
    engine.StepFrames(3);
    EXPECT_EQ(player->timeLine().currentFrame % 2, 0) << "two frames a tick";
    EXPECT_GT(player->timeLine().currentFrame, 0);
}

TEST_F(StoryPlayer, OnlyNoToTheSkipResumesTheStoryAndYesEndsIt) {
    PlayPrologue();
    // Opens the dialog afresh, answers it through press and allows 30 frames for that to take
    // effect; the result is whether the story is still paused.
    const auto answer = [&](auto press) {
        player->OnClickSkipButton();
        const Ref<DialogBase> dialog = DialogManager::GetActiveDialog();
        EXPECT_TRUE(dialog);
        EXPECT_TRUE(player->storyPart().IsPause());
        press(*dialog);
        engine.StepFrames(30);
        return player->storyPart().IsPause();
    };
    EXPECT_FALSE(answer([](DialogBase& dialog) { dialog.onClickNo(); }));
    EXPECT_TRUE(answer([](DialogBase& dialog) { dialog.onClickClose(); })) << "only No resumes";
    EXPECT_EQ(ends, 0);
    answer([](DialogBase& dialog) { dialog.onClickYes(); });
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryPlayer, TheLogButtonWithoutALogWindowKeepsTheStoryPaused) {
    PlayPrologue();
    ASSERT_FALSE(player->storyPart().IsPause());
    player->OnClickLogButton();
    engine.StepFrames(30);
    EXPECT_TRUE(player->storyPart().IsPause());
}

TEST_F(StoryPlayer, WithoutAStoryCreateWaitsAFrameAndThenHandsBackWithoutAFade) {
    // Play would read the event list through the null story, so the player is started directly
    // here.
    player->StartStory(nullptr, std::make_shared<PictureLoader>(), [this] { ++ends; });
    StartFreeRoutine(player->Create());
    EXPECT_EQ(ends, 0);
    engine.StepFrames(2);
    EXPECT_EQ(ends, 1);
}

TEST_F(StoryPlayer, PicturesLoadInTurnAndTheFirstThatFailsEndsTheLoading) {
    auto data = std::make_shared<StoryDataManager>();
    auto event = std::make_shared<StoryEventData>();
    for (const char* name : {"harbour", "missing", "lamp"}) {
        StoryImageData image;
        image._imageName = name;
        image._bundleName = std::string("texture/storybg/") + name;
        event->_imageData.push_back(image);
    }
    data->_eventList.push_back(event);
    const auto loader = std::make_shared<PictureLoader>();
    Play(data, loader);
    engine.StepFrames(4);

    EXPECT_THAT(loader->asked, testing::ElementsAre("harbour", "missing"));
    const Ref<SceneObject> images = player->object().FindInTree("images");
    ASSERT_EQ(images->childCount(), 3);
    EXPECT_TRUE(images->child(0)->GetComponent<RawImage>()->texture());
    EXPECT_FALSE(images->child(1)->GetComponent<RawImage>()->texture());
    EXPECT_FALSE(images->child(2)->GetComponent<RawImage>()->texture()) << "not loaded after the failure";
    EXPECT_EQ(ends, 0) << "the story still plays";
}

} // namespace
} // namespace drevan

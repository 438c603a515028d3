#include <gmock/gmock.h>

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/scene/engine.h"
#include "shell/shared_objects_startup.h"
#include "story/player/story_manager.h"
#include "story/player/story_part.h"

namespace drevan {
namespace {

TEST(StoryPart, RevealsTagsWholeAndNeverLeavesOneOpen) {
    const std::u32string message = U"灯<b>り</b>!";
    std::vector<std::string> steps;
    for (int revealed = -1; revealed < std::ssize(message);) {
        revealed = StoryPart::NextPart(message, revealed);
        steps.push_back(StoryPart::RevealedText(message, revealed));
    }
    EXPECT_THAT(
        steps, testing::ElementsAre("<b></b>", "灯<b></b>", "灯<b></b>", "灯<b>り</b>", "灯<b>り</b>", "灯<b>り</b>!"));
    EXPECT_EQ(StoryPart::NextPart(U"a<b", 1), 3) << "an unclosed tag ends with the message";
    EXPECT_EQ(StoryPart::RevealedText(U"a<b", 1), "a");
}

TEST(StoryManager, TwoTapsTurnAPageAndTheEndComesOnce) {
    Engine engine;
    StartupHubPart::Create();
    const auto player =
        Resources::Load<ObjectTemplate>("story/player/story_page")->Instantiate()->GetComponentInTree<StoryManager>();
    int ends = 0;
    player->StartStory(std::make_shared<StoryDataManager>(StoryManagerLoadLocal::NAME_GAMEPROLOGUE),
                       std::make_shared<StoryManagerLoadLocal>(), [&] { ++ends; });
    StartFreeRoutine(player->LoadStoryData());
    StartFreeRoutine(player->Create());
    engine.StepFrames(2);

    const int pages = int(player->storyData()->_eventList.size());
    ASSERT_GT(pages, 1);
    for (int taps = 1; taps <= 2 * pages + 2; ++taps) {
        player->storyPart().ScreenClick();
        EXPECT_EQ(ends, taps < 2 * pages ? 0 : 1) << taps;
    }
}

} // namespace
} // namespace drevan

/*
 * Instantiates the download page from its template with no parent and steps the engine by hand.
 * The page depends on state in the shared hubs, so both tests set the tips controller and lower
 * isMasterDataLoaded before the page opens. One then raises the flag and expects the end callback;
 * the other leaves it down, so that the page stays up while its picture changes.
 */
#include <gtest/gtest.h>

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/raw_image.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "support/master_data_fixture.h"
#include "title/download/title_all_download.h"
#include "ui/input/swipe_flick_manager.h"
#include "ui/tips/tips.h"

namespace drevan {
namespace {

using DownloadPage = MasterDataFixture;

TEST_F(DownloadPage, WithoutTipsThePictureStaysEmptyAndTheDownloadStillEnds) {
    HomeHub().tipsController = std::make_shared<TipsController>();
    MasterDataHub().isMasterDataLoaded = false;
    const auto root = Resources::Load<ObjectTemplate>("title/download/download")->Instantiate(nullptr);
    const auto page = root->GetComponentInTree<TitleAllDownload>(Include::Inactive);
    int ended = 0;
    page->Open();
    page->SetData({}, [&] { ++ended; });
    engine.StepFrames(2);
    EXPECT_FALSE(root->FindInTree("tip")->GetComponent<RawImage>()->enabled());

    MasterDataHub().isMasterDataLoaded = true;
    engine.StepFrames(2);
    EXPECT_EQ(ended, 1);
}

TEST_F(DownloadPage, TipsTurnEveryFiveSecondsAndFollowAFlickBothWays) {
    HomeHub().tipsController = TipsController::CreateInstance();
    std::vector<std::shared_ptr<Texture>> pictures;
    for (const TipsParam& tip : HomeHub().tipsController->GetTips(Tips::DispAreaAttr::Download)) {
        Tips::ResourceLoadTips(tip.TipsNo(), "en",
                               [&](std::shared_ptr<Texture> picture) { pictures.push_back(picture); });
    }
    // With a single picture, front and back would be the same, and the flick checks below could
    // pass without any turn.
    ASSERT_GE(pictures.size(), 2u);
    MasterDataHub().isMasterDataLoaded = false;
    const auto root = Resources::Load<ObjectTemplate>("title/download/download")->Instantiate(nullptr);
    const auto page = root->GetComponentInTree<TitleAllDownload>(Include::Inactive);
    const auto shown = root->FindInTree("tip")->GetComponent<RawImage>();
    const auto flick = root->GetComponentInTree<SwipeFlickManager>(Include::Inactive);
    // Calls the handlers directly and steps no frame, so the flicks use up none of the five
    // seconds measured below.
    const auto flickBy = [&](float dx) {
        PointerEvent begin{.position = {100, 100}};
        PointerEvent end{.position = {100 + dx, 100}};
        flick->OnDragBegin(begin);
        flick->OnDragEnd(end);
    };
    page->Open();
    page->SetData({}, {});
    EXPECT_EQ(shown->texture(), pictures.front());

    flickBy(80); // to the right: back from the first to the last
    EXPECT_EQ(shown->texture(), pictures.back());
    flickBy(-80); // to the left: on, round to the first
    EXPECT_EQ(shown->texture(), pictures.front());
    flickBy(5); // shorter than the threshold
    EXPECT_EQ(shown->texture(), pictures.front());

    // No frame has run since the page opened. At 60 frames a second, 290 frames are 4.83 seconds
    // and the 20 after them make 5.17, so the turn has to fall between the two checks.
    engine.StepFrames(290); // under five seconds
    EXPECT_EQ(shown->texture(), pictures.front());
    engine.StepFrames(20);
    EXPECT_EQ(shown->texture(), pictures[1]);
}

} // namespace
} // namespace drevan

#include <gtest/gtest.h>

#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/ui/raw_image.h"
#include "home/tips/tips.h"
#include "shell/shared_objects_home.h"
#include "shell/shared_objects_master_data.h"
#include "support/master_data_fixture.h"
#include "title/download/title_all_download.h"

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

} // namespace
} // namespace drevan

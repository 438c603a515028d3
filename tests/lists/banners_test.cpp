/*
 * Checks which banners GetOpenBanner lets into the home and title strips and in what order, then
 * what a press on a banner item does with its jumpScene. The strip tests build their data by hand
 * under a server time of 1000 and compare pairs of id and index. The press tests run on the master
 * data fixture, reuse one item whose Data is replaced before each OnEndPress, and read the outcome
 * from Desktop and WebViewDialogManager.
 */
#include "api/time/time_manager.h"
#include "engine/device/desktop.h"
#include "engine/scene/engine.h"
#include "lists/banners/home_banner_infinite_scroll.h"
#include "shell/web/web_view_dialog_manager.h"
#include "support/master_data_fixture.h"

#include <gtest/gtest.h>

namespace drevan {
namespace {

// With open false the window is {0, 10}, which has ended by the server time of 1000 that
// BannerStrip sets.
BannerData Banner(int id, int priority, std::string jumpScene = "HomeTop", bool open = true) {
    BannerData banner;
    banner.id = id;
    banner.priority = priority;
    banner.jumpScene = std::move(jumpScene);
    banner.releaseTimeList = {open ? ReleaseTime{0, TimeManager::PermanentTime} : ReleaseTime{0, 10}};
    return banner;
}

std::vector<std::pair<int, int>> IdsAndIndexes(const std::vector<BannerData>& strip) {
    std::vector<std::pair<int, int>> shown;
    for (const BannerData& banner : strip) {
        shown.emplace_back(banner.id, banner.index);
    }
    return shown;
}

class BannerStrip : public testing::Test {
protected:
    BannerStrip() { TimeManager::UpdateServerTime(1000); }
    Engine engine;
};

TEST_F(BannerStrip, HomeShowsTheOpenBannersByFallingPriority) {
    // Priority 9 is the highest here, so this banner would lead the strip if an empty release list
    // let it through.
    BannerData windowless = Banner(4, 9);
    windowless.releaseTimeList.clear();
    const auto strip = HomeBannerInfiniteScroll::GetOpenBanner(
        {Banner(1, 1), Banner(2, 5), Banner(3, 3), windowless, Banner(5, 7, "HomeTop", false)}, false);
    EXPECT_EQ(IdsAndIndexes(strip), (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}, {1, 2}}));
    EXPECT_TRUE(HomeBannerInfiniteScroll::GetOpenBanner({}, false).empty());
}

TEST_F(BannerStrip, TheTitleShowsOnlyWebBannersAndDoublesAFewOfThem) {
    const BannerData webA = Banner(1, 3, "webview,news1"), webB = Banner(2, 2, "WEBVIEW,news2");
    const BannerData direct = Banner(3, 1, "directURL,https://example.org"), jump = Banner(9, 5, "HomeTop");
    const BannerData notDirect = Banner(8, 4, "DirectURL,https://example.org");
    // Both jumps outrank a web banner and still drop out. "webview" matches in any letter case,
    // "directURL" does not. The two banners left are repeated once, and the index runs on from 0
    // to 3 across the copies.
    EXPECT_EQ(IdsAndIndexes(HomeBannerInfiniteScroll::GetOpenBanner({webA, jump, webB, notDirect}, true)),
              (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {1, 2}, {2, 3}}));
    EXPECT_EQ(IdsAndIndexes(HomeBannerInfiniteScroll::GetOpenBanner({webA}, true)),
              (std::vector<std::pair<int, int>>{{1, 0}}));
    // Four web banners are enough and stay four; the directURL one counts among them.
    EXPECT_EQ(HomeBannerInfiniteScroll::GetOpenBanner({webA, webB, direct, Banner(4, 0, "webview,x")}, true).size(),
              4u);
}

using BannerPress = MasterDataFixture;

TEST_F(BannerPress, OnlyAWebAddressOfTheServerGoesToTheBrowser) {
    const auto item = SceneObject::Create("banner")->AddComponent<HomeBannerInfiniteItem>();
    const auto press = [&](const std::string& jump) {
        item->Data = Banner(1, 1, jump);
        item->OnEndPress();
    };
    // Other schemes, an empty address after the comma and a missing comma must all leave the list
    // of opened addresses empty.
    for (const char* refused : {"directURL,market://details?id=x", "directURL,file:///etc/passwd",
                                "directURL,javascript:alert(1)", "directURL,", "directURL"}) {
        press(refused);
    }
    EXPECT_TRUE(Desktop::openedUrls().empty());
    press("directURL,https://example.org/news");
    EXPECT_THAT(Desktop::openedUrls(), testing::ElementsAre("https://example.org/news"));

    // A web view's key is one plain segment of the page path.
    press("webview,..");
    // The refused key has to be pressed before the good one, because an open dialog would hide its
    // result.
    EXPECT_FALSE(WebViewDialogManager::IsOpenDialog());
    press("webview,news1");
    EXPECT_TRUE(WebViewDialogManager::IsOpenDialog());
}

} // namespace
} // namespace drevan

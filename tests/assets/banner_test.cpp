/*
 * Checks how banner pictures are fetched from the web, shared through one store and put into
 * images with a spinner beside them. Ask records each outcome as a number in `answers`, so a test
 * can compare both the results and their order. Other tests use the forms that fill an image
 * directly, the widget that loads its own banner, and the home strip. Several of them let an old
 * request finish after a newer one, since the image and spinner then belong to the newer.
 */
#include "api/time/time_manager.h"
#include "assets/asset_server_fixture.h"
#include "assets/loaders/auto_banner_loader.h"
#include "assets/loaders/banner_utill.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/json.h"
#include "engine/net/http.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/circle_loading.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "gacha/gacha_lineup.h"
#include "gacha/gasha_data.h"
#include "lists/banners/home_banner_infinite_scroll.h"
#include "shell/shared_objects.h"

#include <limits>
#include <tuple>

namespace drevan {
namespace {

using testing::ElementsAre;

class Banners : public AssetServerFixture {
protected:
    void SetUp() override {
        // The text file is served beside the pictures, so a request for it succeeds on the network
        // and fails only as a picture.
        Files files = {{"notes.txt", "# pack: serve=banners/notes\nno picture"}};
        // Each picture is as wide as its number, so a width read back tells which banner came.
        for (int i = 1; i <= 5; ++i) {
            files[fmt::format("{}.svg", i)] = Picture("serve=banners/", i);
        }
        Serve(files);
    }

    std::string Url(int banner) const { return fmt::format("{}banners/{}.png", sandbox->url(), banner); }
    static BannerUtill& banners() { return *Hub().bannerUtill; }

    void Ask(const std::string& url) {
        banners().PutImageFromUrl(
            url, [this](std::shared_ptr<Texture> picture) { answers.push_back(picture->width()); },
            [this] { answers.push_back(kError); }, [this] { answers.push_back(kCancel); });
    }

    // Negative values cannot be mistaken for a picture's width.
    static constexpr int kError = -1;
    static constexpr int kCancel = -2;
    std::vector<int> answers;
    Ref<SceneObject> widget = Resources::Load<ObjectTemplate>("download/banner")->Instantiate();
    Ref<RawImage> image = widget->GetComponentInTree<RawImage>();
    // The spinner's object is inactive while nothing loads, so the search has to include inactive
    // ones.
    Ref<CircleLoading> spinner = widget->GetComponentInTree<CircleLoading>(Include::Inactive);
};

TEST_F(Banners, ComeThreeAtATimeAndOnceEach) {
    for (int i = 1; i <= 5; ++i) {
        Ask(Url(i));
    }
    banners().CancelDownload(Url(2));
    engine.Step();
    // Four requests are still wanted after the cancel, but only three transfers run at once.
    EXPECT_EQ(Http::transfersInFlight(), 3);
    engine.StepFrames(5);
    Ask(Url(1));
    // The answers keep the order of asking, with the cancel in the place of banner 2. The final 1
    // belongs to the request just above: no frame passed in between, so a loaded picture is
    // answered within the call.
    EXPECT_THAT(answers, ElementsAre(1, kCancel, 3, 4, 5, 1));
    EXPECT_FALSE(banners().IsLoaded(Url(2)));
    Server("count banners/1.png 1");
}

TEST_F(Banners, WhatIsNoPictureOnTheWebIsAnError) {
    // Three ways to fail: an address with nothing behind it, as only 1 to 5 are packed, a served
    // file that is no picture, and a picture's address that is not a web address.
    Ask(Url(9));
    Ask(sandbox->url() + "banners/notes.txt");
    Ask("file://" + (folder.path() / "out/web/banners/1.png").string());
    engine.StepFrames(5);
    EXPECT_THAT(answers, ElementsAre(kError, kError, kError));
}

TEST_F(Banners, ComeWithoutAnErrorActionToo) {
    banners().PutImageFromUrl(Url(2), [this](std::shared_ptr<Texture> picture) { answers.push_back(picture->width()); },
                              {});
    // A wrongly called success action would add a 0 here. The failure itself passes without a
    // trace, as there is no error action to tell.
    banners().PutImageFromUrl(Url(9), [this](std::shared_ptr<Texture>) { answers.push_back(0); }, {});
    engine.StepFrames(5);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_TRUE(banners().IsLoaded(Url(2)));
}

TEST_F(Banners, AFailedPictureStopsItsSpinnerAndLeavesTheImageAsItWasWhileLoading) {
    const Ref<RawImage> queued = image;
    Hub().PutImageFromUrl(Url(9), queued, [] {}, spinner);
    EXPECT_EQ(queued->color(), kBlack);
    engine.Step();
    EXPECT_TRUE(spinner->object().active());
    StepUntil([&] { return !spinner->object().active(); });
    // The colour set at the request stays after the failure; nothing restores the earlier one.
    EXPECT_EQ(queued->color(), kBlack);
    EXPECT_FALSE(queued->texture());

    // A visible colour first, so that the alpha of 0 below is the work of the call.
    image->SetColor(kRed);
    const auto download = banners().PutImageFromUrl(sandbox->url() + "banners/notes.txt", image, Hub(), true, spinner);
    EXPECT_TRUE(spinner->object().active());
    StepUntil([&] { return download->done(); });
    engine.Step();
    EXPECT_FALSE(spinner->object().active());
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_FALSE(banners().IsLoaded(sandbox->url() + "banners/notes.txt"));
}

TEST_F(Banners, ACancelledRequestThatFailsLeavesTheSpinnerOfTheOneAfterIt) {
    banners().PutImageFromUrl(Url(9), [](std::shared_ptr<Texture>) {}, [] {}, nullptr, spinner);
    banners().CancelDownload(Url(9));
    engine.Step();
    // This start stands for a later request that shares the spinner. The cancelled one is still
    // due to fail, and its end must not stop a spinner it no longer owns.
    CircleLoading::Start(spinner);
    // With no transfer left the failure has come in; the two frames after it give any late
    // handling the time to run.
    StepUntil([] { return Http::transfersInFlight() == 0; });
    engine.StepFrames(2);
    EXPECT_TRUE(spinner->object().active());
}

TEST_F(Banners, TheDirectFormHidesTheImageUntilThePictureComes) {
    image->SetColor(kRed);
    const auto download = banners().PutImageFromUrl(Url(3), image, Hub(), false, spinner);
    EXPECT_EQ(image->alpha(), 0);
    EXPECT_TRUE(spinner->object().active());
    StepUntil([&] { return download->done(); });
    // With false as the fourth argument the image gets back the colour it had before it was
    // hidden.
    EXPECT_EQ(image->color(), kRed);
    EXPECT_EQ(image->texture(), banners().TryGetValue(Url(3)));
    EXPECT_FALSE(spinner->object().active());

    // The picture is already loaded, so it is put at once and there is no download to return. With
    // true the image turns white instead of keeping its red.
    EXPECT_FALSE(banners().PutImageFromUrl(Url(3), image, Hub(), true));
    EXPECT_EQ(image->color(), kWhite);
}

TEST_F(Banners, AWidgetShowsOnlyItsLatestAddress) {
    const auto loader = widget->GetComponent<AutoBannerLoader>();
    // Banner 2 is loaded beforehand, so the widget can show it at once while the request for 9 is
    // still on its way to failing.
    Ask(Url(2));
    engine.StepFrames(3);
    loader->LoadBanner(Url(9));
    engine.Step();
    loader->LoadBanner(Url(2));
    engine.StepFrames(30);
    EXPECT_TRUE(image->enabled()) << "the earlier address failed afterwards";
    EXPECT_EQ(image->texture()->width(), 2);
    EXPECT_EQ(image->alpha(), 1);
    EXPECT_FALSE(spinner->object().active());

    loader->LoadBanner(Url(9));
    engine.StepFrames(3);
    // This time the failed address is the latest one, so the image is switched off. Banner 2 stays
    // in the store, as this widget does not release what it showed.
    EXPECT_FALSE(image->enabled());
    EXPECT_TRUE(banners().IsLoaded(Url(2)));
}

TEST_F(Banners, AnImageShowsThePictureItAskedForLast) {
    // Each form in turn asks for a picture that is on its way, then for one that is here: the late one is not put,
    // and the spinner that turns for the image now is left to its own request.
    Ask(Url(2));
    StepUntil([&] { return banners().IsLoaded(Url(2)); });
    Hub().PutImageFromUrl(Url(4), image, [] {}, spinner);
    Hub().PutImageFromUrl(Url(2), image, [] {});
    StepUntil([&] { return banners().IsLoaded(Url(4)); });
    engine.StepFrames(2);
    EXPECT_EQ(image->texture(), banners().TryGetValue(Url(2)));

    // Neither picture is loaded yet, so they may come in either order; the one asked for last has
    // to win in both cases. The one that is not shown is still kept in the store.
    const auto download = banners().PutImageFromUrl(Url(5), image, Hub(), true, spinner);
    Hub().PutImageFromUrl(Url(3), image, [] {}, spinner);
    StepUntil([&] { return download->done() && banners().IsLoaded(Url(3)); });
    engine.StepFrames(2);
    EXPECT_EQ(image->texture(), banners().TryGetValue(Url(3)));
    EXPECT_TRUE(banners().IsLoaded(Url(5)));

    Hub().PutImageFromUrl(Url(1), image, [] {}, spinner);
    banners().PutImageFromUrl(Url(3), image, Hub(), true, spinner);
    // Banner 3 is put at once, so this start is what keeps the spinner turning. The arrival of
    // banner 1, which was given the same spinner, must leave it alone.
    CircleLoading::Start(spinner);
    StepUntil([&] { return banners().IsLoaded(Url(1)); });
    engine.StepFrames(2);
    EXPECT_EQ(image->texture(), banners().TryGetValue(Url(3)));
    EXPECT_TRUE(spinner->object().active());
}

TEST_F(Banners, HomeAsksForEachGachaBannerOnce) {
    Hub().gachaLineup = std::make_shared<GachaLineup>();
    // Banner 1 stands three times in the lineup, and the server must see a single request for it.
    for (const std::string& url : {Url(1), std::string(), Url(1), Url(2), Url(1)}) {
        Hub().gachaLineup->gashaDatas.push_back(std::make_shared<GashaData>(GashaData{.bannerURL = url}));
    }
    Run(Hub().LoadGashaBannerURL());
    EXPECT_TRUE(banners().IsLoaded(Url(1)) && banners().IsLoaded(Url(2)));
    EXPECT_FALSE(banners().IsLoaded(""));
    Server("count banners/1.png 1");
}

TEST_F(Banners, AnAutoReleasingWidgetTakesItsPictureWithIt) {
    const auto loader = widget->GetComponent<AutoBannerLoader>();
    FromJson(R"({"m_AutoRelease": true})", *loader);
    loader->LoadBanner(Url(1));
    StepUntil([&] { return banners().IsLoaded(Url(1)); });
    // Switching the widget off is what triggers the release, and it clears both the store's entry
    // and the image's texture.
    widget->SetActive(false);
    EXPECT_FALSE(banners().IsLoaded(Url(1)) || image->texture());
}

TEST_F(Banners, TheSpinnerFillsDotByDot) {
    spinner->LoadingStart();
    const auto ring = spinner->object().FindInTree("dots")->GetComponent<Image>();
    std::vector<float> eighths;
    for (int frame = 0; frame < 66; ++frame) {
        engine.Step();
        // Only changes are noted, so the test does not depend on how many frames a step lasts.
        // Eighths are exact in binary floating point, which makes the comparison and the whole
        // numbers below reliable.
        if (eighths.empty() || eighths.back() != ring->amount() * 8) {
            eighths.push_back(ring->amount() * 8);
        }
    }
    // The ring goes from empty to full in eight steps, then starts again from empty.
    EXPECT_THAT(eighths, ElementsAre(0, 1, 2, 3, 4, 5, 6, 7, 8, 0, 1));
}

TEST_F(Banners, AStripBannerFadesAndShrinksByItsRateAndAFailedOneKeepsAnEmptyFrameInStep) {
    TimeManager::UpdateServerTime(1000);
    std::vector<BannerData> datas(2);
    for (int i = 0; i < 2; ++i) {
        datas[i].id = i + 1;
        datas[i].priority = 2 - i;
        datas[i].bannerURL = i == 0 ? Url(1) : Url(9);
        // Released from 0 on and without an end, both banners are open at the server time of 1000
        // set above.
        datas[i].releaseTimeList = {ReleaseTime{0, TimeManager::PermanentTime}};
    }
    const Ref<SceneObject> strip = Resources::Load<ObjectTemplate>("home/banners/strip")->Instantiate();
    strip->GetComponent<HomeBannerInfiniteScroll>()->SetData(datas, {}, false);
    // Finds the visible item for a banner's id and skips inactive ones. It answers an empty
    // reference when there is none, so the wait below tests shown(2) before it looks inside.
    const auto shown = [&](int id) {
        for (const auto& item : strip->GetComponentsInTree<HomeBannerInfiniteItem>()) {
            if (item->object().activeInHierarchy() && item->Data.id == id) {
                return item;
            }
        }
        return Ref<HomeBannerInfiniteItem>();
    };
    StepUntil([&] {
        return banners().IsLoaded(Url(1)) && shown(2) && shown(2)->object().FindInTree("failed")->activeInHierarchy();
    });
    const auto loaded = shown(1), failed = shown(2);
    const auto picture = loaded->object().FindInTree("picture")->GetComponent<RawImage>();
    const auto frame = failed->object().FindInTree("failed")->GetComponent<CanvasGroup>();
    // Read before any rate is set, as the value that must stay the same through the loop.
    const float unloadedAlpha = failed->object().FindInTree("picture")->GetComponent<RawImage>()->alpha();
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // The scale follows the rate but never falls below 0.8, while the alpha follows it all the
    // way: 0.5 gives a scale of 0.8 and an alpha of 0.5, and 0.9 gives 0.9 for both. A rate that
    // is infinite or not a number gives the smallest scale and an alpha of 0.
    for (const auto [rate, scale, alpha] :
         {std::tuple{0.5f, 0.8f, 0.5f}, {0.9f, 0.9f, 0.9f}, {1.f, 1.f, 1.f}, {inf, 0.8f, 0.f}, {nan, 0.8f, 0.f}}) {
        SCOPED_TRACE(rate);
        loaded->SetRate(rate);
        failed->SetRate(rate);
        EXPECT_EQ(loaded->object().localScale(), Vec3(scale, scale, 1));
        EXPECT_EQ(failed->object().localScale(), Vec3(scale, scale, 1));
        EXPECT_FLOAT_EQ(picture->alpha(), alpha);
        EXPECT_FLOAT_EQ(frame->alpha(), alpha);
        // A picture that never came is not faded in.
        EXPECT_FLOAT_EQ(failed->object().FindInTree("picture")->GetComponent<RawImage>()->alpha(), unloadedAlpha);
    }
}

} // namespace
} // namespace drevan

/*
 * Checks how a page host changes between pages and who hears the back key meanwhile, along with
 * the cover drawn over changes, the panels' tween and two small helpers. In `Pages`, a change of
 * mode opens the panels that list the new mode and closes the others. Dialog answers and the ends
 * of fades and tweens go into one list, `answers`, so their order can be compared. Most motion is
 * checked part-way, after a set number of frames, and again once it has settled.
 */
#include "assets/ondemand/on_demand_manager.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "shell/comp_type.h"
#include "shell/game_manager.h"
#include "ui/dialogs/flexible_dialog.h"
#include "ui/page_host_fixture.h"
#include "ui/pages/hex16bit_angle.h"
#include "ui/pages/manager_page_base.h"
#include "ui/pages/modes/gacha.h"
#include "ui/pages/modes/home.h"
#include "ui/pages/modes/shop.h"
#include "ui/pages/transition_manager.h"
#include "ui/pages/tween.h"
#include "ui/pages/ui_base.h"

namespace drevan {
namespace {

using testing::ElementsAre;
using namespace transit;

class TestHost : public ManagerPageBase<TestHost> {
    COMPONENT(TestHost, ManagerPageBase<TestHost>);
};
SCHEMA(TestHost);

// A panel set up from the layout: `modes` and `slidesOut` are filled in through the schema's
// fields. It counts how often it is opened and how often it hears the back key.
class TestPanel : public UIBase {
public:
    std::vector<TransitMode> modes;
    bool slidesOut = false;
    int opens = 0;
    int backs = 0;

    bool started() const { return _isStarted; }
    bool isOnTransitMode(TransitMode mode) const override { return std::ranges::count(modes, mode) > 0; }
    void BackKeyClose() override { ++backs; }
    void Open() override {
        ++opens;
        // The count is added on top of the base's opening, which has to run as well.
        Super::Open();
    }
    // Replaces the base's closing. A panel that stays active here can still be seen sliding out,
    // and the host hides it at the end; one that goes inactive vanishes at once.
    void Close() override { object().SetActive(slidesOut); }

private:
    COMPONENT(TestPanel, UIBase);
};
SCHEMA(TestPanel, FIELDS(modes, slidesOut));

class Pages : public PageHostFixture<TestHost, TestPanel> {
protected:
    Pages()
        : PageHostFixture(R"(
        <Panel><TestHost/>
          <Page name="home" from="Left"><TestPanel modes="Home_HomeTop" slidesOut="true"/></Page>
          <MenuPage name="shop" key="HO_BTN_01">
            <TestPanel modes="Shop_ShopTop"/><Edit part="actions"><Button name="buy" grow="1"/></Edit>
          </MenuPage>
          <Panel name="footer"><TestPanel modes="Home_HomeTop Shop_ShopTop"/></Panel>
        </Panel>)") {}

    // Looked up after the base has built the host and settled on Home's top, so `home` and
    // `footer` have been opened once before a test begins.
    Ref<TestPanel> home = Panel("home");
    Ref<TestPanel> shop = Panel("shop");
    Ref<TestPanel> footer = Panel("footer");
};

TEST_F(Pages, APanelThatStaysActiveSlidesOutAndIsThenHidden) {
    EXPECT_FALSE(shop->object().active());
    host->TransitTo(Shop_ShopTop);
    engine.StepFrames(10);
    EXPECT_NEAR(home->object().localPosition().x, -250, 0.1f);
    EXPECT_NEAR(shop->object().localPosition().x, 250, 0.1f);
    EXPECT_NEAR(shop->GetComponent<CanvasGroup>()->alpha(), 0.25f, 1e-4f);
    // A panel on its way out still counts as started; it stops being so when it is hidden.
    EXPECT_TRUE(home->started());

    engine.StepFrames(11);
    EXPECT_FALSE(home->object().active() || home->started());
    EXPECT_EQ(shop->object().localPosition().x, 0);
    // The footer belongs to both modes and stays on screen, yet it is opened again at the change:
    // once for Home, once for Shop.
    EXPECT_EQ(footer->opens, 2);
}

TEST_F(Pages, AStockPageSlidesInAtEveryVisitAndRemembersItsFirst) {
    Go(Shop_ShopTop);
    Go(Gasha_GashaTop);
    EXPECT_FALSE(shop->started());
    host->TransitTo(Shop_ShopTop);
    engine.StepFrames(10);
    EXPECT_NEAR(shop->object().localPosition().x, 250, 0.1f);
    EXPECT_TRUE(shop->started());
    // The shop was last entered from Gasha, but it keeps the mode from which it was first entered,
    // Home.
    EXPECT_EQ(shop->previousTransitMode(), Home_HomeTop);
}

TEST_F(Pages, GoingToThePresentModeKeepsTheBackMode) {
    Go(Shop_ShopTop);
    Go(Shop_ShopTop);
    // The second Go makes Shop its own previous mode, but the mode to go back to is kept apart
    // from that and is still Home. Going back from Home then leads to Shop again.
    EXPECT_EQ(host->previousTransitMode(), Shop_ShopTop);
    host->BackTransitTo();
    EXPECT_EQ(host->transitMode(), Home_HomeTop);
    host->BackTransitTo();
    EXPECT_EQ(host->transitMode(), Shop_ShopTop);
}

TEST_F(Pages, OneBackKeyGoesToADialogOnceAndToNoPanel) {
    const auto dialog = DialogManager::CreateDialog();
    dialog->CreateYesNoDialog("", "", Record());
    // While a callback is set, the key goes to it and the dialog stays open. With the callback
    // taken away, the next press answers the dialog, here with 1, which gives 9 and then 1.
    dialog->SetBackKeyCallback([&] { answers.push_back(9); });
    Back();
    dialog->SetBackKeyCallback(nullptr);
    Back();
    EXPECT_FALSE(home->IsStable());
    engine.StepFrames(kSettle);
    EXPECT_THAT(answers, ElementsAre(9, 1));
    EXPECT_EQ(home->backs + footer->backs, 0);

    // With the footer's switch off the key reaches `home`, once, now that the dialog has gone.
    footer->IsBackKeyEnable = false;
    Back();
    EXPECT_EQ(home->backs, 1);
    EXPECT_EQ(footer->backs, 0);
}

TEST_F(Pages, BackIsDeadAfterAChangeAndUnderTheCover) {
    host->TransitTo(Shop_ShopTop);
    // The change is nearly over, but the key is still dead. The press is dropped, not kept: the
    // shop hears nothing after settling either.
    engine.StepFrames(17);
    Back();
    engine.StepFrames(kSettle);
    TransitionManager::Instance().FadeOut(0);
    Back();
    // The page's own back button has to be as dead under the cover as the key is. Once the cover
    // is off, both work, which makes 2.
    TapPart(shop, "back");
    EXPECT_EQ(shop->backs, 0);

    TransitionManager::Instance().FadeIn(0);
    Back();
    TapPart(shop, "back");
    EXPECT_EQ(shop->backs, 2);
}

TEST_F(Pages, APageWithAListWaitsForItsPassAndIsAskedForOnceMore) {
    // Stands for a page's list of assets and counts how often it is asked for, which is once for
    // each pass that starts.
    struct Counted : OnDemand::OnDemandListBase {
        std::shared_ptr<IOnDemand> GetAssetBundleLists() override {
            ++asked;
            return std::make_shared<PackedOnDemand>();
        }
        int asked = 0;
    };
    const auto list = std::make_shared<Counted>();
    OnDemand::Register(Shop_ShopTop, list);
    // False means that the change did not happen yet. The host stays on Home, and asks for the
    // change again by itself when the pass has ended.
    EXPECT_FALSE(host->TransitTo(Shop_ShopTop));
    EXPECT_EQ(host->transitMode(), Home_HomeTop);
    engine.Step();
    engine.StepFrames(kSettle);
    // The list is registered by mode and not with this host, so the test takes it out again
    // itself.
    OnDemand::Register(Shop_ShopTop, nullptr);
    EXPECT_EQ(host->transitMode(), Shop_ShopTop);
    EXPECT_EQ(list->asked, 1) << "the change asked for again starts no second pass";
    EXPECT_TRUE(GameManager::Instance().IsPlayableGameStatus());

    // A host that is gone by the end of the pass is not asked.
    OnDemand::Register(Home_HomeTop, list);
    host->TransitTo(Home_HomeTop);
    // The host is destroyed while the pass it started is under way. The end of the pass must cope
    // with that; the count of 2 shows that the pass did begin.
    DestroyNow(host->object());
    engine.StepFrames(kSettle);
    OnDemand::Register(Home_HomeTop, nullptr);
    EXPECT_EQ(list->asked, 2);
}

TEST_F(Pages, DuringADownloadOnlyErrorDialogsHearBackAndTheyAreAboveTheCover) {
    GameManager::Instance().SetGameStatus(GameManager::GameStatus::OnDemand);
    DialogManager::CreateDialog()->CreateYesNoDialog("", "", Record());
    // In this status an ordinary dialog does not hear the key, and neither does the panel behind
    // it. The next press goes to the error dialog, whose answer 2 is the first one recorded.
    Back();
    DialogManager::CreateErrorDialog()->CreateCloseDialog("", "", Record());
    Back();
    engine.StepFrames(kSettle);
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_EQ(home->backs, 0);

    TransitionManager::Instance().FadeOut(0);
    const auto error = DialogManager::CreateErrorDialog();
    error->CreateYesNoDialog("", "", Record());
    // The cover is fully on, so the tap can reach the button just because error dialogs lie above
    // it. Yes answers 0.
    TapPart(error, "yes");
    EXPECT_THAT(answers, ElementsAre(2, 0));
}

TEST_F(Pages, TheCoverStaysWithItsTipFromAFadeOutToTheEndOfTheNextFadeIn) {
    TransitionManager& cover = TransitionManager::Instance();
    // Notes whether the cover was still on when the callback ran: 1 at the end of the fade-out, 0
    // at the end of the fade-in.
    const auto ended = [&] { answers.push_back(cover.IsTransition()); };
    cover.FadeOutTips(Tips::DispAreaAttr::Battle, 0.5f, ended);
    engine.StepFrames(kSettle);
    EXPECT_TRUE(cover.IsTransition() && answers.empty());
    engine.StepFrames(kSettle);
    EXPECT_TRUE(Part(cover, "loading"));
    EXPECT_TRUE(Part(cover, "picture")->GetComponent<RawImage>()->texture());

    cover.FadeIn(0, ended);
    EXPECT_FALSE(cover.IsTransition() || Part(cover, "loading") || Part(cover, "picture"));
    // A fade of no length uncovers the screen within the call, but its callback waits for the next
    // frame, so there is still one entry here.
    EXPECT_EQ(answers.size(), 1);
    engine.Step();
    EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST_F(Pages, AFadeOutThatEndsAfterTheNextFadeInLeavesTheScreenUncovered) {
    // The title's first screen covers and uncovers on timers of its own: after a slow frame the fade-out can end
    // once the fade-in has begun, or after it has ended.
    TransitionManager& cover = TransitionManager::Instance();
    // After 10 frames the fade-out is about a third done. A fade-in of 0.5 s overlaps its end; one
    // of 0 is over before it. Both callbacks must run in either case.
    for (const float fadeIn : {0.5f, 0.0f}) {
        int ends = 0;
        cover.FadeOut(0.5f, [&] { ++ends; });
        engine.StepFrames(10);
        cover.FadeIn(fadeIn, [&] { ++ends; });
        engine.StepFrames(3 * kSettle);
        EXPECT_EQ(ends, 2);
        EXPECT_FALSE(cover.IsTransition()) << fadeIn;
        EXPECT_FALSE(Part(cover, "loading")) << fadeIn;
    }
}

TEST_F(Pages, TheScenesCoverIsTheThemesInkWhateverColourItWasLastGiven) {
    TransitionManager& cover = TransitionManager::Instance();
    const Color ink = Color::Parse("#0E1422").value();
    // Giving the cover another colour must not change what ThemeBgColor returns, or the theme's
    // ink could not be put back.
    cover.ChangeBgColor(Color::FromBytes(0, 0, 0));
    EXPECT_EQ(cover.ThemeBgColor(), ink);
    cover.ChangeBgColor(cover.ThemeBgColor());
    cover.FadeOut(0);
    EXPECT_EQ(Part(cover, "cover")->GetComponent<Image>()->color(), ink);
}

using PanelTween = ScreenFixture;

// The delay is counted in lengths of the move: 0.5 of 20 frames is 10, so the whole takes 30.
// Going out, the same delay comes before the scaling.
TEST_F(PanelTween, ADelayComesFirstBothWaysAndTheEndsCallBack) {
    const auto tween = Make<Vosk::Tween>(
        R"(<Image color="white/50"><Tween type="Top" outType="ScaleInc" delay="0.5" isAutoColors="true"/></Image>)");
    SceneObject& panel = tween->object();
    tween->callWhenTweenIn = [&] { answers.push_back(1); };
    tween->callWhenTweenOut = [&] { answers.push_back(0); };
    tween->SetIsOn(true);
    engine.StepFrames(10);
    EXPECT_NEAR(panel.localPosition().y, 1000, 0.1f);
    engine.StepFrames(10);
    // Ten frames into the move the fade has reached a quarter, and it applies to the image's own
    // alpha: 0.5 * 0.25 = 0.125.
    EXPECT_NEAR(panel.GetComponent<Image>()->alpha(), 0.125f, 0.002f);
    engine.StepFrames(10);
    // Switching on what is on starts nothing, so `answers` ends up with a single 1.
    tween->SetIsOn(true);
    EXPECT_FALSE(tween->IsActive());

    tween->SetIsOn(false);
    engine.StepFrames(20);
    EXPECT_NEAR(panel.localScale().x, 0.5f, 1e-4f);
    engine.StepFrames(10);
    // Once out, the panel is parked far to the side, whichever way it left.
    EXPECT_EQ(panel.localPosition(), Vec3(-2000, 0, 0));
    EXPECT_THAT(answers, ElementsAre(1, 0));
}

TEST_F(PanelTween, ALongFrameIsCappedAndAFrameOfNoLengthEndsNothing) {
    const auto tween = Make<Vosk::Tween>("<Panel><Tween/></Panel>");
    tween->SetIsOn(true);
    Clock::SetScale(0);
    engine.Step();
    Clock::SetScale(3);
    engine.Step();
    // An ordinary frame is worth 0.05, a twentieth of the move. The frame of no length adds
    // nothing, and the one three times as long counts as 1.75 frames, not 3.
    EXPECT_FLOAT_EQ(tween->GetProgress(), 1.75f * 0.05f);
}

TEST_F(PanelTween, TheRestingPlaceFollowsTheWindow) {
    const auto tween = Make<Vosk::Tween>(R"(<Panel anchor="top" height="100"><Tween/></Panel>)");
    tween->SetOnImmediate(false);
    Screen::SetSize(750, 1600);
    engine.Step();
    // The window has changed size while the panel was out. It must come back to its place at the
    // anchor, not to coordinates remembered from the old size.
    tween->SetOnImmediate(true);
    EXPECT_EQ(tween->object().rect()->anchoredPosition(), Vec2(0));
}

TEST(PageHelpers, AnglesAndComparisons) {
    using namespace Vosk::Hex16bitAngle;
    // A full turn is 65535, fractions are cut off and the result wraps at 16 bits: 90 degrees give
    // 16383.75, so 16383; 720 give 131070, so 65534; -90 give 65536 - 16383 = 49153. Likewise
    // 65536 wraps to 0 degrees.
    EXPECT_THAT((std::array{Deg2Hex(90), Deg2Hex(360), Deg2Hex(720), Deg2Hex(-90), Hex2Deg(65535), Hex2Deg(65536),
                            Radian2Hex(1), Radian2Hex(-1)}),
                ElementsAre(16383, 65535, 65534, 49153, 360, 0, 10430, 55106));

    using Vosk::CompType::Type;
    // C++'s own % has no defined result for INT32_MIN by -1 or for a division by zero, so both
    // need an answer of their own: true and false. A type that is no comparison throws.
    EXPECT_TRUE(ExecuteCompare(Type::Surplus, INT32_MIN, -1));
    EXPECT_FALSE(ExecuteCompare(Type::Surplus, 6, 0));
    EXPECT_THROW(ExecuteCompare(Type::_Max, 0, 0), Fault);
}

} // namespace
} // namespace drevan

/*
 * Drives the shared background manager through chains of scene changes and checks what is left on
 * its layers after each. Enter runs one change to its end on the engine and remembers where it
 * led, so each test starts from Launch and moves on from there. The manager is a singleton, so
 * whatever a step puts on a layer is what the next change finds. Objects are told by a layer's
 * children, pictures by its texture.
 */
#include "battle/presentation/backgrounds/bg_switcher.h"
#include "engine/render/prepared_textures.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/raw_image.h"
#include "support/master_data_fixture.h"

#include <set>

namespace drevan {
namespace {

using enum Bg2DManager::Bg;
using enum Bg2DManager::Layer;

struct Backgrounds : MasterDataFixture {
    static Bg2DManager& manager() { return Bg2DManager::Instance(); }
    // std::exchange hands over the scene being left and stores the new one at once, so
    // OnChangeScene gets the pair (old, next).
    void Enter(SceneNames::Scene next) { RunToEnd(engine, manager().OnChangeScene(std::exchange(scene, next), next)); }
    static bool ShowsObject(Bg2DManager::Layer layer) { return manager()[layer]->object().childCount() > 0; }
    /// How many of the pictures on the layers wait to be decoded and sent ahead of their first draw.
    static int PicturesAhead() {
        std::set<const Texture*> waiting;
        PreparedTextures::Shared().ForEachWaiting([&](const Texture& texture) { waiting.insert(&texture); });
        int ahead = 0;
        // Inactive graphics count too, so a picture on a hidden layer is not missed.
        for (const Ref<Graphic>& graphic : manager().object().GetComponentsInTree<Graphic>(Include::Inactive)) {
            ahead += graphic->mainTexture() && waiting.contains(graphic->mainTexture().get());
        }
        return ahead;
    }

    SceneNames::Scene scene = SceneNames::Launch;
};

TEST_F(Backgrounds, ASceneChangeKeepsWhatBothScenesUseAndABattleOnlyHidesThem) {
    Enter(SceneNames::Home);
    EXPECT_TRUE(ShowsObject(Bg_0));
    manager().SetBgFromCache(InvasionBg, Bg_1);
    // Holding the texture keeps its address from being reused, so the comparison after the next
    // scene change proves it is the same one.
    const std::shared_ptr<Texture> shared = manager()[Bg_1]->texture();
    ASSERT_TRUE(shared);

    Enter(SceneNames::BattleMain);
    EXPECT_FALSE(manager().object().active());
    EXPECT_TRUE(manager().Contains(HomeBg));

    Enter(SceneNames::Result);
    EXPECT_FALSE(ShowsObject(Bg_0) || manager()[Bg_1]->enabled() || manager().Contains(HomeBg));
    manager().SetBgFromCache(InvasionBg, Bg_2);
    // The second call leaves the layer as it was: Bg_2 still shows the invasion picture.
    manager().SetBgFromCache(AdventureBg, Bg_2);
    EXPECT_EQ(manager()[Bg_2]->texture(), shared);

    Enter(SceneNames::BattleStandby);
    EXPECT_FALSE(manager().Contains(InvasionBg));
}

TEST_F(Backgrounds, AnObjectMovesBetweenLayersAndATextureKeepsItsProportions) {
    Enter(SceneNames::Title);
    EXPECT_TRUE(manager()[Bg_0]->texture());
    manager().SetBgFromCache(TitleMain, Bg_1);
    // There is one TitleMain object, so showing it on Bg_2 takes it off Bg_1.
    manager().SetBgFromCache(TitleMain, Bg_2);
    EXPECT_TRUE(!ShowsObject(Bg_1) && ShowsObject(Bg_2));

    manager().SetBg(std::make_shared<Texture>(8, 4), Bg_1);
    const UiRect& rect = *manager()[Bg_1]->object().rect();
    EXPECT_EQ(rect.width(), rect.height() * 2);
    // The call only has to return; nothing is expected of it.
    manager().UnsetBg(Bg2DManager::Layer(7));
}

TEST_F(Backgrounds, OnlyAPictureThatTheScenesPagesLeaveInViewIsDecodedAhead) {
    // Home's pages cover the layers: their pictures wait for a draw.
    Enter(SceneNames::Home);
    manager().SetBgFromCache(InvasionBg, Bg_1);
    // Both layers must be filled first, or the zero below would prove nothing.
    ASSERT_TRUE(ShowsObject(Bg_0) && manager()[Bg_1]->texture());
    EXPECT_EQ(PicturesAhead(), 0);

    // The title's are seen from its first frame.
    Enter(SceneNames::Title);
    ASSERT_TRUE(manager()[Bg_0]->texture());
    EXPECT_EQ(PicturesAhead(), 1);
}

TEST_F(Backgrounds, ASwitcherShowsItsPictureWhileItsPageIsShown) {
    Enter(SceneNames::Home);
    const auto page = SceneObject::Create("page");
    page->AddComponent<BgSwitcher>();
    page->SetActive(false);
    EXPECT_FALSE(ShowsObject(Bg_0));
    page->SetActive(true);
    EXPECT_TRUE(ShowsObject(Bg_0));
}

} // namespace
} // namespace drevan

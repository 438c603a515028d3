#include "battle/presentation/backgrounds/bg_switcher.h"
#include "engine/render/texture.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/raw_image.h"
#include "support/master_data_fixture.h"

namespace drevan {
namespace {

using enum Bg2DManager::Bg;
using enum Bg2DManager::Layer;

struct Backgrounds : MasterDataFixture {
    static Bg2DManager& manager() { return Bg2DManager::Instance(); }
    void Enter(SceneNames::Scene next) { RunToEnd(engine, manager().OnChangeScene(std::exchange(scene, next), next)); }
    static bool ShowsObject(Bg2DManager::Layer layer) { return manager()[layer]->object().childCount() > 0; }

    SceneNames::Scene scene = SceneNames::Launch;
};

TEST_F(Backgrounds, ASceneChangeKeepsWhatBothScenesUseAndABattleOnlyHidesThem) {
    Enter(SceneNames::Home);
    EXPECT_TRUE(ShowsObject(Bg_0));
    manager().SetBgFromCache(InvasionBg, Bg_1);
    const std::shared_ptr<Texture> shared = manager()[Bg_1]->texture();
    ASSERT_TRUE(shared);

    Enter(SceneNames::BattleMain);
    EXPECT_FALSE(manager().object().active());
    EXPECT_TRUE(manager().Contains(HomeBg));

    Enter(SceneNames::Result);
    EXPECT_FALSE(ShowsObject(Bg_0) || manager()[Bg_1]->enabled() || manager().Contains(HomeBg));
    manager().SetBgFromCache(InvasionBg, Bg_2);
    manager().SetBgFromCache(AdventureBg, Bg_2);
    EXPECT_EQ(manager()[Bg_2]->texture(), shared);

    Enter(SceneNames::BattleStandby);
    EXPECT_FALSE(manager().Contains(InvasionBg));
}

TEST_F(Backgrounds, AnObjectMovesBetweenLayersAndATextureKeepsItsProportions) {
    Enter(SceneNames::Title);
    EXPECT_TRUE(manager()[Bg_0]->texture());
    manager().SetBgFromCache(TitleMain, Bg_1);
    manager().SetBgFromCache(TitleMain, Bg_2);
    EXPECT_TRUE(!ShowsObject(Bg_1) && ShowsObject(Bg_2));

    manager().SetBg(std::make_shared<Texture>(8, 4), Bg_1);
    const UiRect& rect = *manager()[Bg_1]->object().rect();
    EXPECT_EQ(rect.width(), rect.height() * 2);
    manager().UnsetBg(Bg2DManager::Layer(7));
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

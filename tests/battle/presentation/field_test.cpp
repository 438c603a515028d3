/*
 * Exercises the battle backdrop with master data at hand: BgManager loads stages and skies by
 * number, and BGEffect reads marker objects to learn which effects to play. RunToEnd carries a
 * load through to its finish, so the checks after it see settled state. Destruction is looked for
 * only after an engine step, which is why steps stand between an act and its check.
 */
#include "assets/archive/asset_bundle_manager.h"
#include "battle/presentation/field/bg_effect.h"
#include "battle/presentation/field/bg_manager.h"
#include "battle/presentation/field/half_sphere_mesh.h"
#include "engine/render/mesh_drawer.h"
#include "engine/scene/scene.h"
#include "support/master_data_fixture.h"

namespace drevan {
namespace {

using Field = MasterDataFixture;

TEST_F(Field, AStageLoadsOnceAndASkyOutlastsAChangeOfStage) {
    BgManager field;
    int loads = 0;
    field.OnLoad = [&] { ++loads; };
    RunToEnd(engine, field.LoadBg(1));
    // Asking again for the stage already loaded must not raise OnLoad, hence one load counted for
    // two requests.
    RunToEnd(engine, field.LoadBg(1));
    field.UnloadBgAssetBundle();
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(Scenes::active().name(), "SceneBg0001");
    EXPECT_EQ(field.bgRoot()->layer(), 8);
    EXPECT_TRUE(field.bgMeshTree());

    RunToEnd(engine, field.LoadSkybox(2));
    // The sky's archive goes before the stage changes, so the dome must keep its texture without
    // either.
    field.UnloadSkyBoxAssetBundle();
    RunToEnd(engine, field.LoadBg(2));
    EXPECT_FALSE(Scenes::IsLoaded("SceneBg0001"));
    const auto dome = Scenes::FindComponent<HalfSphereMesh>();
    ASSERT_TRUE(dome);
    EXPECT_TRUE(dome->GetComponent<MeshDrawer>()->materials[0]->texture());
    for (const char* archive : {"bg/bg0001", "skybox/skybox02", "skybox/prefab"}) {
        EXPECT_FALSE(AssetBundleManager::GetLoadedAssetBundle(archive)) << archive;
    }
    field.UnloadAll();
    engine.Step();
    EXPECT_FALSE(dome);
}

TEST_F(Field, NumbersOutOfRangeAreReported) {
    BgManager field;
    // Stage names carry four digits, as in SceneBg0001, and 10000 is the first number with five.
    RunToEnd(engine, field.LoadBg(10000));
    EXPECT_EQ(field.error, BgManager::Error::BgIdOutOfRange);
    EXPECT_FALSE(field.isLoadBg());
    RunToEnd(engine, field.LoadSkybox(100));
    EXPECT_EQ(field.error, BgManager::Error::SkyboxIdOutOfRange);
}

TEST_F(Field, MarkersNameTheirEffectsAndLoseTheirMeshes) {
    const auto root = SceneObject::Create("BgRoot");
    const auto effects = root->AddComponent<BGEffect>();
    const auto marker = SceneObject::Create("Effect__eff_unknown__2", root);
    const auto weather = SceneObject::Create("Effect_weather", root);
    marker->AddComponent<MeshDrawer>();
    using testing::Pair;
    EXPECT_THAT(effects->CreatePlayList(7),
                testing::ElementsAre(Pair(marker, "eff_unknown"), Pair(weather, "eff_bgrain_01l")));
    engine.Step();
    // A step alone removes nothing; the mesh goes once ready is set.
    EXPECT_TRUE(marker->GetComponent<MeshDrawer>());
    effects->ready = true;
    engine.Step();
    EXPECT_FALSE(marker->GetComponent<MeshDrawer>());

    // Under a dry sky the weather marker plays nothing, and still loses its mesh.
    weather->AddComponent<MeshDrawer>();
    BGEffect::PlayWeatherEffect(1, *weather);
    engine.Step();
    EXPECT_FALSE(weather->GetComponent<MeshDrawer>());
}

} // namespace
} // namespace drevan

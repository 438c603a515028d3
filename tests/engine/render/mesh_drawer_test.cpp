#include "engine/render/drawing_test.h"

#include "engine/render/atmosphere.h"

namespace drevan {
namespace {

using MeshDrawerTest = DrawingTest;

TEST_F(MeshDrawerTest, ShowsFrontFacesOnlyAlsoWhenMirrored) {
    AddCamera();
    const auto square = AddSquare({0, 0, 0}, 2, kRed);
    square->object().SetLocalScale({-2, 2, 1});
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
    square->object().SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kBlack));
}

TEST_F(MeshDrawerTest, DrawsLines) {
    AddCamera();
    AddSquare({0, 0.05f, 0}, 1, kGreen, "Transparent")->mesh = std::make_shared<Mesh>(
        std::vector<MeshVertex>{{{-2, 0, 0}}, {{2, 0, 0}}}, std::vector<uint32_t>{0, 1}, Topology::Lines);
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 20, 40, kGreen));
    EXPECT_TRUE(Shows(picture, 20, 42, kBlack));
}

TEST_F(MeshDrawerTest, OwnMaterialIsCopiedOnceAndChangesNoOtherDrawer) {
    AddCamera();
    const auto first = AddSquare({0, 0, 0}, 1, kBlue, "Qv/CharaToonEye");
    const auto second = Instantiate(first);
    second->object().SetPosition({2, 0, 0});
    EXPECT_EQ(second->materials, first->materials);

    const auto own = second->OwnMaterial();
    own->Set("_GlowColor", kRed);
    own->Set("_TexBlend", 1.0f);
    EXPECT_EQ(second->OwnMaterial(), own);
    EXPECT_EQ(second->OwnMaterial(1), nullptr);
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 50, 40, kRed));
    EXPECT_EQ(picture.At(30, 40).r, 0);
}

TEST_F(MeshDrawerTest, TheLightAmbientAndFogShadeIt) {
    AddCamera();
    AddSquare({0, 0, 0}, 2, kWhite, "Toon");
    const auto light = SceneObject::Create("light")->AddComponent<Light>();
    light->color = kRed;
    const auto scene = SceneObject::Create("scene")->AddComponent<SceneAtmosphere>();
    Atmosphere::Current().ambient = {0.2f, 0.2f, 0.2f};
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, {1, 0.2f, 0.2f}));
    light->object().SetEuler({0, 180, 0});
    EXPECT_LT(window.Capture().At(30, 40).r, 0.8f);

    light->intensity = 0;
    Atmosphere::Current().ambient = kWhite;
    const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.75f},
                                               {FogMode::Exponential, std::exp(-0.5f)},
                                               {FogMode::ExponentialSquared, std::exp(-0.25f)}};
    for (const auto& [mode, left] : cases) {
        Atmosphere::Current().fog = {true, mode, kBlue, 0.05f, 5, 25};
        EXPECT_TRUE(Shows(window.Capture(), 30, 40, {left, left, 1})) << EnumName(mode);
    }
    DestroyNow(scene);
    EXPECT_FALSE(Atmosphere::Current().fog.enabled);
}

} // namespace
} // namespace drevan

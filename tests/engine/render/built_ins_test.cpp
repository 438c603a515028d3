/*
 * Loads the materials and meshes that come with the engine, draws one of them, and checks how
 * materials are read from JSON, including texts that must be refused.
 */
#include "engine/render/drawing_test.h"

#include "engine/archives/resources.h"
#include "engine/render/material_json.h"

namespace drevan {
namespace {

TEST_F(DrawingTest, BuiltInMaterialsAndMeshesLoad) {
    for (const std::string& path : Resources::List(".material")) {
        EXPECT_TRUE(Resources::Load<Material>(path)) << path;
    }
    AddCamera()->background = kWhite;
    const auto blob = AddSquare({0, 0, 0}, 4, kRed);
    blob->mesh = Resources::Load<Mesh>("Meshes/Square");
    // Takes the place of the red Unlit material, so the white background is darkened to grey
    // instead.
    blob->SetMaterial(Resources::Load<Material>("Materials/BlobShadow"));
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kGray));
    EXPECT_GT(Resources::Load<Mesh>("Prefabs/Floor/MeshTreeFloor")->bounds().size().x, 24);
}

TEST(Material, IsReadFromJsonOrRefused) {
    // Knows a single texture; the null it gives for other names is what makes "none" below fail.
    const auto find = [](const std::string& name) { return name == "white" ? Texture::White() : nullptr; };
    const auto material = ReadMaterial(
        R"({"shader": "UI/Scroll", "_Color": "#00f", "_UOffset": 0.5, "_Main2Tex": "white"})", "Toon", find);
    EXPECT_EQ(material->shaderName(), "UI/Scroll");
    EXPECT_EQ(material->color(), kBlue);
    EXPECT_EQ(material->number("_UOffset"), 0.5f);
    EXPECT_EQ(material->texture("_Main2Tex"), Texture::White());
    // A shader's own properties need no "_"; other such keys are passed over.
    const auto grid = ReadMaterial(R"({"shader": "UI/Grid", "DivX": 10, "DivY": 13, "note": 2})", "Toon", find);
    EXPECT_EQ(grid->integer("DivX"), 10);
    EXPECT_EQ(grid->integer("DivY"), 13);
    EXPECT_FALSE(grid->Has("note"));
    // In turn: text cut short, no object at the top, a colour with too few digits, an unknown
    // texture, and a value of the wrong kind.
    for (const char* text : {"{", "[]", R"({"_Color": "#12"})", R"({"_MainTex": "none"})", R"({"_Rim": [null]})"}) {
        EXPECT_THROW(ReadMaterial(text, "Toon", find), DamagedData) << text;
    }
}

} // namespace
} // namespace drevan

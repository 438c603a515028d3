/*
 * Checks how meshes are sorted out and drawn: which count as faceted, which triangles are handed
 * on for a view, and how bones, materials, light and fog change what is seen. The drawing tests
 * set up a scene, capture the window and read single pixels or compare two captures of the same
 * scene. With the camera as AddCamera leaves it, the origin is at pixel (30, 40), a unit is 10
 * pixels and rows count upwards, so the point (2, 0) is at (50, 40). Several tests change the
 * scene and capture again, so the order of their steps matters.
 */
#include "engine/render/drawing_test.h"

#include <cstring>
#include <set>

#include "engine/render/atmosphere.h"

namespace drevan {
namespace {

using MeshDrawerTest = DrawingTest;

/// A low pyramid towards the camera, of eight facets of their own colours, one of which shines by itself. With
/// `oneCornerApart`, a further triangle, of no area, has a corner of another colour.
std::shared_ptr<Mesh> Pyramid(bool oneCornerApart) {
    // Corners are not shared between facets, not even the apex, since each facet needs a normal
    // and a colour of its own.
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    const Vec3 apex{0.3f, -0.2f, -2.5f};
    const auto corner = [](int side) {
        const float turn = float(side) * glm::two_pi<float>() / 8;
        return Vec3(2.8f * std::cos(turn), 3.6f * std::sin(turn), 0);
    };
    for (int side = 0; side < 8; ++side) {
        // The corners run backwards, side + 1 before side, so that the normal from the cross
        // product points to -z, where the camera stands.
        const std::array<Vec3, 3> points{apex, corner(side + 1), corner(side)};
        const Vec3 normal = glm::normalize(glm::cross(points[1] - points[0], points[2] - points[0]));
        // The steps keep eight sides within a byte: red ends at 60 + 24 * 7 = 228 and blue at 250
        // - 28 * 7 = 54. Alpha 0 marks the facet that shines by itself.
        const ByteColor color{uint8_t(60 + 24 * side), 200, uint8_t(250 - 28 * side), uint8_t(side == 3 ? 0 : 255)};
        for (const Vec3& point : points) {
            indices.push_back(uint32_t(vertices.size()));
            vertices.push_back({.position = point, .normal = normal, .color = color});
        }
    }
    // All three corners lie on the apex, so the triangle covers no pixel. It still makes the whole
    // mesh not faceted, which gives a mesh of the same looks that is shaded the other way.
    if (oneCornerApart) {
        for (const uint8_t red : {0, 0, 255}) {
            indices.push_back(uint32_t(vertices.size()));
            vertices.push_back({.position = apex, .normal = {0, 0, -1}, .color = {red, 0, 0, 255}});
        }
    }
    return std::make_shared<Mesh>(std::move(vertices), indices);
}

TEST(Mesh, IsFacetedWhenEachTrianglesCornersShareColourAndFacing) {
    // The middle corner varies against two fixed ones. The third normal is twice as long as the
    // first, so the cases that hold also show that only the direction of a normal counts.
    const auto mesh = [](Vec3 secondNormal, ByteColor secondColor, Topology topology = Topology::Triangles) {
        return Mesh({{.position = {0, 0, 0}, .normal = {0, 0, -1}},
                     {.position = {1, 0, 0}, .normal = secondNormal, .color = secondColor},
                     {.position = {0, 1, 0}, .normal = {0, 0, -2}}},
                    {0, 1, 2}, topology);
    };
    const ByteColor white{255, 255, 255, 255};
    EXPECT_TRUE(mesh({0, 0, -1}, white).faceted());
    EXPECT_TRUE(mesh({0.02f, 0, -1}, white).faceted()) << "a degree apart";
    EXPECT_FALSE(mesh({0.1f, 0, -1}, white).faceted()) << "six degrees apart";
    // Directions may differ a little, but colours must match exactly: one step of blue is enough
    // to fail, and so is alpha alone.
    EXPECT_FALSE(mesh({0, 0, -1}, {255, 255, 254, 255}).faceted());
    EXPECT_FALSE(mesh({0, 0, -1}, {255, 255, 255, 0}).faceted());
    EXPECT_TRUE(mesh({1, 0, 0}, {0, 0, 0, 255}, Topology::Lines).faceted()) << "lines have no facets";
    EXPECT_TRUE(Pyramid(false)->faceted());
    EXPECT_FALSE(Pyramid(true)->faceted());
}

// A triangle is dropped when all its corners lie beyond the same side. This is a coarse test that
// may keep a triangle that shows nothing, but must not drop one that shows.
TEST(Mesh, TrianglesInViewAreAllButThoseWhollyBeyondOneSideOfIt) {
    // Through a view of x and y from -1 to 1, with w the distance in front of the eye along z.
    const Mat4 toClip{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0};
    struct Case {
        std::array<Vec3, 3> corners;
        bool shown;
        const char* what;
    };
    // With w equal to z, a corner at z 1 is in view for x and y from -1 to 1. The triangle beyond
    // two sides is kept though it misses the view: its nearest edge runs along x + y = 2.5, past
    // the view's corner at 2. Behind the eye w is negative, so no x lies between -w and w and all
    // three corners count as beyond one side.
    const Case cases[] = {
        {{Vec3(-0.5f, -0.5f, 1), Vec3(0.5f, -0.5f, 1), Vec3(0, 0.5f, 1)}, true, "within"},
        {{Vec3(0.5f, 0, 1), Vec3(3, 0, 1), Vec3(3, 1, 1)}, true, "across the right side"},
        {{Vec3(1.5f, -5, 1), Vec3(3, 5, 1), Vec3(9, 0, 1)}, false, "beyond the right side, above and below the view"},
        {{Vec3(-2, 0, 1), Vec3(-3, 1, 1), Vec3(-1.01f, -9, 1)}, false, "beyond the left side"},
        {{Vec3(0, 2, 1), Vec3(1, 3, 1), Vec3(-9, 1.5f, 1)}, false, "beyond the top"},
        {{Vec3(0, -2, 1), Vec3(1, -3, 1), Vec3(-1, -1.1f, 1)}, false, "beyond the bottom"},
        {{Vec3(2, 0.5f, 1), Vec3(0.5f, 2, 1), Vec3(2, 2, 1)},
         true,
         "beyond two sides, each corner of one: across the corner"},
        {{Vec3(1.0000001f, 0, 1), Vec3(2, 0, 1), Vec3(2, 1, 1)}, true, "a corner on the edge, within a hair"},
        {{Vec3(0, 0, -1), Vec3(0.5f, 0, -1), Vec3(0, 0.5f, -1)}, false, "behind the eye"},
        {{Vec3(0, 0, 1), Vec3(0.5f, 0, 1), Vec3(0, 0, -1)}, true, "a corner behind the eye"},
        {{Vec3(0, 0, 100), Vec3(0.5f, 0, 100), Vec3(0, 0.5f, 100)}, true, "far: the depth is not looked at"},
    };
    for (const Case& each : cases) {
        const std::vector<Vec3> positions(each.corners.begin(), each.corners.end());
        const std::vector<uint32_t> indices{0, 1, 2};
        EXPECT_EQ(TrianglesInView(positions, indices, toClip).size(), each.shown ? 3u : 0u) << each.what;
    }
    // Those kept keep their order, and their corners as numbered.
    const std::vector<Vec3> positions{{0, 0, 1}, {0.5f, 0, 1}, {0, 0.5f, 1}, {5, 0, 1}, {6, 0, 1}, {5, 1, 1}};
    // The middle triangle, with x from 5 to 6 at depth 1, is dropped. The other two must keep the
    // order of their corners as well, since that decides which face is the front.
    EXPECT_EQ(TrianglesInView(positions, std::vector<uint32_t>{2, 1, 0, 3, 4, 5, 0, 2, 1}, toClip),
              (std::vector<uint32_t>{2, 1, 0, 0, 2, 1}));
}

TEST_F(MeshDrawerTest, ALargeMeshSeenInPartShowsWhatItsPiecesDoFromEveryView) {
    // A field of squares of their own colours, wider than the view: the first as one part, handed to the driver only
    // with what shows, and the second in four parts too small for that, drawn as they are.
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    for (int row = 0; row < 16; ++row) {
        for (int column = 0; column < 40; ++column) {
            const auto first = uint32_t(vertices.size());
            // Blue flips between neighbours, and red and green follow column and row, up to 234
            // and 225. Each square so has a colour of its own, and one missing or out of place
            // changes the picture.
            const ByteColor color{uint8_t(column * 6), uint8_t(row * 15), uint8_t((row + column) % 2 * 255), 255};
            for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
                // Squares 0.85 wide stand 0.9 apart, so that background shows between them.
                const Vec3 position(Vec2(column - 20, row - 8) * 0.9f + corner * 0.85f, 0);
                vertices.push_back({.position = position, .normal = {0, 0, -1}, .color = color});
            }
            for (const uint32_t corner : {0, 1, 2, 0, 2, 3}) {
                indices.push_back(first + corner);
            }
        }
    }
    const auto part = [&](uint32_t first, uint32_t count) { return MeshPart{first, count}; };
    // 640 squares of 6 indices make 3840, so a quarter is 960: four full rows of 40 squares.
    const uint32_t quarter = uint32_t(indices.size()) / 4;
    const auto whole = std::make_shared<Mesh>(vertices, indices, std::vector<MeshPart>{part(0, 4 * quarter)});
    const auto pieces =
        std::make_shared<Mesh>(vertices, indices,
                               std::vector<MeshPart>{part(0, quarter), part(quarter, quarter),
                                                     part(2 * quarter, quarter), part(3 * quarter, quarter)});
    const auto camera = AddCamera();
    camera->orthographic = false;
    camera->fieldOfView = 50;
    const auto drawer = SceneObject::Create("field")->AddComponent<MeshDrawer>();
    // One material for each of the four parts; the mesh of one part needs just the first.
    for (int i = 0; i < 4; ++i) {
        drawer->materials.push_back(std::make_shared<Material>("Unlit"));
    }
    const auto shot = [&](const std::shared_ptr<Mesh>& mesh, Vec3 eye, float turn) {
        camera->object().SetPosition(eye);
        camera->object().SetEuler({0, turn, 0});
        drawer->mesh = mesh;
        return std::pair(window.Capture(), window.stats().triangles);
    };
    // The second view again, from the copy that the first showing of it made.
    for (const auto& [eye, turn] : std::vector<std::pair<Vec3, float>>{
             {{0, 0, -10}, 0}, {{9, 2, -6}, 20}, {{-14, -3, -4}, -35}, {{9, 2, -6}, 20}}) {
        const auto [fromWhole, wholeTriangles] = shot(whole, eye, turn);
        const auto [fromPieces, piecesTriangles] = shot(pieces, eye, turn);
        // Both meshes hold the same triangles in the same order, so the pictures must match to the
        // byte, with no tolerance.
        EXPECT_EQ(fromWhole.pixels, fromPieces.pixels) << "from " << eye.x;
        std::set<uint32_t> colours;
        for (size_t at = 0; at < fromWhole.pixels.size(); at += 4) {
            // Packs the four bytes of a pixel into one number, to count the different colours.
            uint32_t colour = 0;
            std::memcpy(&colour, fromWhole.pixels.data() + at, 4);
            colours.insert(colour);
        }
        // Two empty pictures would match as well; this makes sure that a good part of the field is
        // in view.
        EXPECT_GE(colours.size(), 20u) << "squares seen from " << eye.x;
        // Equal pictures do not show that anything was left out, but the count of triangles does.
        EXPECT_LT(wholeTriangles, piecesTriangles / 2) << "from " << eye.x;
    }
}

// Draws the same pyramid twice under the same light: first with the extra triangle that keeps it
// from being faceted, then without it. The two pictures must agree at every pixel, within 0.01.
TEST_F(MeshDrawerTest, AFacetedMeshIsLitAsItWouldBePixelByPixel) {
    AddCamera();
    // The square serves for its drawer and material; its mesh is replaced before the first
    // capture.
    const auto drawer = AddSquare({0, 0, 0}, 1, kWhite, "Toon");
    drawer->materials[0]->Set("_Rim", 1.0f);
    drawer->materials[0]->Set("_Intensity", 0.2f);
    const auto light = SceneObject::Create("light")->AddComponent<Light>();
    light->object().SetEuler({-35, 25, 0});
    light->color = {1, 0.95f, 0.9f, 1};
    SceneObject::Create("scene")->AddComponent<SceneAtmosphere>();
    Atmosphere::Current().ambient = {0.2f, 0.15f, 0.3f};
    // Nearer than the fog begins: a facet is fogged as one, at one of its corners.
    Atmosphere::Current().fog = {true, FogMode::Linear, kBlue, 0.05f, 11, 60};

    drawer->mesh = Pyramid(true);
    const Picture perPixel = window.Capture();
    drawer->mesh = Pyramid(false);
    const Picture perFacet = window.Capture();
    std::set<std::array<uint8_t, 3>> colours;
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 60; ++x) {
            const Color seen = perFacet.At(x, y);
            colours.insert({uint8_t(seen.r * 255), uint8_t(seen.g * 255), uint8_t(seen.b * 255)});
            // Stops at the first pixel that differs, rather than reporting up to 4800 of them.
            ASSERT_TRUE(Shows(perFacet, x, y, perPixel.At(x, y), 0.01f)) << "facet lit apart from its pixels";
        }
    }
    // Guards against two pictures that agree because the facets came out alike or nothing was
    // drawn.
    EXPECT_GE(colours.size(), 9u) << "eight lit facets and the background";
}

TEST_F(MeshDrawerTest, AFacetedMeshIsFoggedOnceAFacetAtOneOfItsCorners) {
    AddCamera();
    // Turned away on the right, so that its depths run from about 8.3 to 11.7.
    const auto drawer = AddSquare({0, 0, 0}, 4, kWhite);
    drawer->object().SetLocalEuler({0, 60, 0});
    SceneObject::Create("scene")->AddComponent<SceneAtmosphere>();
    Atmosphere::Current().fog = {true, FogMode::Linear, kBlue, 0.05f, 5, 25};
    // The share of the square's own colour left by linear fog from 5 to 25: at depth 10 it is 15 /
    // 20 = 0.75. Red shows it directly, as the square is white and the blue fog has no red.
    const auto clearness = [](float depth) { return (25 - depth) / 20; };

    const Picture picture = window.Capture();
    // Along the middle row, left of the diagonal from the bottom left corner: all on one triangle.
    const float first = picture.At(22, 38).r;
    // The corners lie 2 * sin(60°), the root of 3, before and behind the middle, so the one the
    // fog is taken from gives about 0.66 or 0.84. Which corner it is stays open.
    EXPECT_GE(first, clearness(10 + std::sqrt(3.0f)) - 0.01f);
    EXPECT_LE(first, clearness(10 - std::sqrt(3.0f)) + 0.01f);
    // Fogged pixel by pixel, these would differ: from x 22 to 28 the depth grows by about 1, which
    // is 0.05 of red or some 13 steps of a byte. At 28 the row is still just left of the diagonal.
    for (const int x : {24, 26, 28}) {
        EXPECT_EQ(picture.At(x, 38).r, first) << "one colour over the facet, at " << x;
    }
}

TEST_F(MeshDrawerTest, BonesBendTheirOwnFigureEvenWhereFiguresShareAMesh) {
    AddCamera();
    // A unit square whose left side follows the first bone and whose right side follows the second.
    std::vector<MeshVertex> corners;
    for (const Vec2& corner : {Vec2(-0.5f, -0.5f), Vec2(-0.5f, 0.5f), Vec2(0.5f, 0.5f), Vec2(0.5f, -0.5f)}) {
        // The first joint is bone 0 for the left corners and bone 1 for the right ones.
        corners.push_back({.position = Vec3(corner, 0), .normal = {0, 0, -1}, .joints = {uint8_t(corner.x > 0), 0}});
    }
    // The bind matrices are identities, so a bone at the origin leaves its corners where the mesh
    // has them.
    const auto mesh = std::make_shared<Mesh>(std::move(corners), std::vector<uint32_t>{0, 1, 2, 0, 2, 3},
                                             std::vector<MeshPart>{{0, 6}}, std::vector<Mat4>(2, Mat4(1)));
    // Makes a drawer with a material and two bones of its own over the one shared mesh, so that a
    // pose kept with the mesh would show up in the other figure.
    const auto figure = [&](Color color) {
        const auto drawer = SceneObject::Create("figure")->AddComponent<SkinnedMeshDrawer>();
        drawer->mesh = mesh;
        drawer->SetMaterial(std::make_shared<Material>("Unlit"));
        drawer->materials[0]->SetColor(color);
        drawer->bones = {SceneObject::Create("left"), SceneObject::Create("right")};
        return drawer;
    };
    const auto red = figure(kRed);
    const auto green = figure(kGreen);
    // The right edge moves from 0.5 to 1.5, so red spans pixels 25 to 45 and covers 42. Green
    // moves up whole and must stay narrow: 42 is black in its row.
    red->bones[1]->SetPosition({1, 0, 0});
    for (const Ref<SceneObject>& bone : green->bones) {
        bone->SetPosition({0, 2, 0});
    }

    Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 30, 40, kRed));
    EXPECT_TRUE(Shows(picture, 42, 40, kRed)) << "stretched by its right bone";
    EXPECT_TRUE(Shows(picture, 30, 60, kGreen));
    EXPECT_TRUE(Shows(picture, 42, 60, kBlack));

    // Now the red figure returns to its first shape and the green one stretches to the left, to
    // pixel 15. Each change is looked for in the other figure's row too.
    red->bones[1]->SetPosition({0, 0, 0});
    green->bones[0]->SetPosition({-1, 2, 0});
    picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 42, 40, kBlack)) << "bent anew when its bones move";
    EXPECT_TRUE(Shows(picture, 22, 60, kGreen));
    EXPECT_TRUE(Shows(picture, 22, 40, kBlack));
}

TEST_F(MeshDrawerTest, ShowsFrontFacesOnlyAlsoWhenMirrored) {
    AddCamera();
    const auto square = AddSquare({0, 0, 0}, 2, kRed);
    // A negative scale on one axis reverses the order of the corners on screen. The drawer must
    // allow for that, or the front would be hidden and the back shown.
    square->object().SetLocalScale({-2, 2, 1});
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kRed));
    // Half a turn shows the back, which must stay hidden for a mirrored square too.
    square->object().SetLocalEuler({0, 180, 0});
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kBlack));
}

TEST_F(MeshDrawerTest, DrawsLines) {
    AddCamera();
    // A row of pixels is 0.1 high, so y 0.05 puts the line in the middle of row 40 and not on the
    // border between two rows. Row 42 stays black because the line is thin.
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
    // The copy holds the same material objects, not equal ones, so a change to one of them would
    // show on both squares.
    EXPECT_EQ(second->materials, first->materials);

    const auto own = second->OwnMaterial();
    own->Set("_GlowColor", kRed);
    own->Set("_TexBlend", 1.0f);
    // A second call answers the copy already made, so values set on it before are kept. The drawer
    // has one material, and an index past it answers null.
    EXPECT_EQ(second->OwnMaterial(), own);
    EXPECT_EQ(second->OwnMaterial(1), nullptr);
    const Picture picture = window.Capture();
    EXPECT_TRUE(Shows(picture, 50, 40, kRed));
    // The first square still has the shared material, without the red glow.
    EXPECT_EQ(picture.At(30, 40).r, 0);
}

TEST_F(MeshDrawerTest, TheLightAmbientAndFogShadeIt) {
    AddCamera();
    AddSquare({0, 0, 0}, 2, kWhite, "Toon");
    const auto light = SceneObject::Create("light")->AddComponent<Light>();
    light->color = kRed;
    const auto scene = SceneObject::Create("scene")->AddComponent<SceneAtmosphere>();
    Atmosphere::Current().ambient = {0.2f, 0.2f, 0.2f};
    // The red light fills the red channel, while green and blue have nothing but the ambient 0.2.
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, {1, 0.2f, 0.2f}));
    // Half a turn makes the light come from behind the square.
    light->object().SetEuler({0, 180, 0});
    EXPECT_LT(window.Capture().At(30, 40).r, 0.8f);

    // With no light and a white ambient the square is plain white, so whatever differs from white
    // below comes from the fog.
    light->intensity = 0;
    Atmosphere::Current().ambient = kWhite;
    // The share left at depth 10. Linear from 5 to 25 gives 15 / 20; the others use the density
    // 0.05, where 0.05 * 10 = 0.5 is the exponent, squared to 0.25 in the last. White mixed with
    // blue fog then leaves this share in red and green and a full blue.
    const std::pair<FogMode, float> cases[] = {{FogMode::Linear, 0.75f},
                                               {FogMode::Exponential, std::exp(-0.5f)},
                                               {FogMode::ExponentialSquared, std::exp(-0.25f)}};
    for (const auto& [mode, left] : cases) {
        Atmosphere::Current().fog = {true, mode, kBlue, 0.05f, 5, 25};
        EXPECT_TRUE(Shows(window.Capture(), 30, 40, {left, left, 1})) << EnumName(mode);
    }
    // The fog set through Current() ends with the component, and does not pass on to what is drawn
    // after it.
    DestroyNow(scene);
    EXPECT_FALSE(Atmosphere::Current().fog.enabled);
}

} // namespace
} // namespace drevan

/*
 * Checks the art side of the packer: solids, poses and motions, icon pages, and the messages for
 * mistakes in their sources. The first two tests call the builders directly on sources parsed from
 * strings, while the others go through the fixture and pack whole files. The figure test takes the
 * longest path: it bakes a motion into a glTF file, reads model and clip back with the engine's
 * readers, and measures where the bones end up.
 */
#include "engine/core/build_info.h"
#include "engine/render/gltf/gltf_clips.h"
#include "engine/render/gltf/gltf_model.h"
#include "engine/render/picture.h"
#include "engine/scene/scene_object.h"
#include "pack/cast/motion.h"
#include "pack/cast/shape_kit.h"
#include "tools/pack/pack_fixture.h"

namespace drevan::pack {
namespace {

using testing::HasSubstr;
using ArtTest = PackFixture;

// Reads the rig from the source tree, so that tree must be there at run time. The places expected
// of hands and feet below depend on the measures in this rig.
std::string FigureRig() {
    return ReadFile(BuildInfo::SourceDirectory() / "content/cast/_kit/figure.rig");
}

TEST_F(ArtTest, SolidsFaceOutwardsHoweverTheyAreLaid) {
    // The signed volume of a closed shape is positive only when every facet faces out.
    const std::pair<const char*, float> cases[] = {
        {"box #ffffff | 5 5 5 1 2 3", 6},
        {"box #ffffff mirror | 5 5 5 1 2 3", 12},
        {"box #ffffff flip scale=2 turn=10,20,30 ring=3 | 5 5 5 1 2 3", 144},
        {"stack #ffffff sides=4 | 0 1 0 1 | 0 4 0 1", 6},
        {"stack #ffffff sides=4 | 0 4 0 1 | 0 1 0 0", 2},
        {"tube #ffffff sides=4 | 1 0 0 1 | 4 0 0 1", 6},
        {"tube #ffffff sides=4 row=2,0,9,0 | 0 0 4 1 | 0 0 1 1", 12},
    };
    // The volumes are plain geometry. A box of 1 by 2 by 3 holds 6, and mirrored there are two of
    // it, 12; at scale 2 in a ring of three it is 6 x 8 x 3 = 144. Four sides at radius 1 enclose
    // an area of 2, so a length of 3 gives 6, and a taper to a point a third of that, 2.
    for (const auto& [statement, expected] : cases) {
        float volume = 0;
        for (const Facet& facet : ShapeKit().Build(ParseArtSource("", std::string("part p\n  ") + statement)[0], {})) {
            // The volume of the tetrahedron between the facet and the origin. This holds only
            // while Normal() keeps the length of the edges' cross product; a unit normal would
            // break the sum.
            volume += glm::dot(facet.Center(), facet.Normal()) / 6;
        }
        EXPECT_NEAR(volume, expected, 0.02f) << statement;
    }
}

TEST_F(ArtTest, HandsAndFeetArriveWhereThePoseAsksInTheGamesOwnSpace) {
    const Rig rig = Rig::Parse(ParseArtSource("", FigureRig())[0]);
    const auto motions = BuildMotions(ParseArtSource("", R"(style s
  pose stance
  pose reach | hips 0 -20 10 | footL 5 0 30 | handR 10 0 30 | aimR 0 90 0 | handL 0 0 500
  motion m | 0 | 4 reach)"));
    GlbWriter writer(rig, kCentimetre);
    writer.AddClip(motions[0].Bake(rig));
    const std::string file = writer.Finish();

    const Ref<SceneObject> figure = Instantiate(ReadGltfModel(file, "figure"));
    const auto clips = ReadGltfClips(file);
    for (const GltfTrack& track : clips.at(0).tracks) {
        // The motion arrives at the reach pose on its last key, frame 4, so the last value of each
        // track is the pose under test.
        const Vec4 last = track.values.back();
        if (track.property == GltfTrack::Property::Position) {
            figure->FindInTree(track.node)->SetLocalPosition(Vec3(last));
        } else {
            // glTF stores a quaternion as x, y, z, w, while this constructor takes w first.
            figure->FindInTree(track.node)->SetLocalRotation({last.w, last.x, last.y, last.z});
        }
    }
    // Metres here, centimetres in the pose. The left foot goes 5 outwards from 0.08, to -0.13, and
    // 30 forwards, to 0.3. The left hand is asked 500 forwards and stops at 0.523, as far as the
    // arm goes.
    const std::pair<const char*, Vec3> places[] = {{"Chr_FootR", {0.08f, 0.09f, 0}},
                                                   {"Chr_FootL", {-0.13f, 0.09f, 0.3f}},
                                                   {"Chr_HandR", {0.28f, 0.96f, 0.4f}},
                                                   {"Chr_HandL", {-0.18f, 0.96f, 0.523f}}};
    for (const auto& [bone, place] : places) {
        EXPECT_LT(glm::distance(figure->FindInTree(bone)->position(), place), 0.003f) << bone;
    }
    EXPECT_GT(figure->FindInTree("Chr_ShinR")->position().z, 0.15f) << "knees bend forwards";
    EXPECT_NEAR((figure->FindInTree("Chr_GripR")->rotation() * Vec3(0, 0, 1)).x, 1, 0.001f);
}

TEST_F(ArtTest, IconsFillPagesFromTheBottomLeftWithAGutter) {
    std::string sheet = "<!-- pack: as=icon-grid archive=icons ids=List -->\n<svg>";
    for (int i = 0; i < 5; ++i) {
        // The rectangle is larger than its icon, so an icon that is not clipped would paint over
        // the gutter.
        sheet +=
            fmt::format(R"(<svg id="i{}" width="500" height="400"><rect width="999" height="999" fill="{}"/></svg>)", i,
                        i % 3 == 0 ? "#f00" : "#00f");
    }
    Pack({{"sheet.svg", sheet + "</svg>"}});

    EXPECT_EQ(Bytes("idlist", "List"), "i0\ni1\ni2\ni3\ni4\n");
    // Two icons fit across and two up, one pixel apart: i0 at 0,0, i1 at 501,0, i2 at 0,401 and i3
    // at 501,401. i4 opens the second page. Only i0 and i3 are red.
    const Picture page = DecodePicture(Bytes("icons", "page00"));
    EXPECT_EQ(page.At(499, 399).r, 1);
    EXPECT_EQ(page.At(500, 399).a, 0);
    EXPECT_EQ(page.At(499, 400).a, 0);
    EXPECT_EQ(page.At(501, 0).b, 1);
    EXPECT_EQ(page.At(501, 401).r, 1);
    EXPECT_EQ(DecodePicture(Bytes("icons", "page01")).At(0, 0).b, 1);
}

TEST_F(ArtTest, MistakesNameTheirLine) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"a.models", "model m\n  mesh M p\npart p\n  box teal | 0 0 0 1 1 1", "a.models:4: unknown colour 'teal'"},
        {"a.models", "model m\n  mesh M p\npart p\n  use p", "a.models:3: this part uses itself"},
        {"a.models", "model m\n  mesh M p\npart p\n  box #000000\n   | 0 0", "a.models:5: a number is missing"},
        {"a.motions", "style s\n  pose stance | nose 0 0 0\n  motion m | 0 | 1", "a.motions:2: unknown control 'nose'"},
        {"a.motions", "style s\n  pose stance\n  motion m | 0 | 4 | 4", "a.motions:3: keys start at frame 0 and go up"},
        {"a.roster", "unit 1\n  looks hat\n  held stick", "a.roster:1: neither kit has the look 'hat'"},
    };
    for (const auto& [file, text, message] : cases) {
        // The rig goes along with each case, so that a complaint about a lacking rig cannot take
        // the place of the expected one.
        EXPECT_THAT(ErrorOf({{file, text}, {"cast/_kit/figure.rig", FigureRig()}}), HasSubstr(message));
    }
}

} // namespace
} // namespace drevan::pack

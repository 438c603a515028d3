/*
 * Runs particle effects from their XML to the picture. Read sends a text through the decoder that
 * is registered for effect files, Play puts the result on a fresh object, and stepping the engine
 * moves it on by 1/60 s a frame. The first tests follow when emitters start, end and release their
 * effect; the later ones ask the particle system which area needs bending and compare drawn
 * pixels. An effect is picked for drawing by a bit mask of layers.
 */
#include "engine/effects/lumo_instance.h"

#include "engine/archives/archive.h"
#include "engine/archives/decoder.h"
#include "engine/core/build_info.h"
#include "engine/core/random.h"
#include "engine/effects/lumo_system.h"
#include "engine/render/camera.h"
#include "engine/render/drawing_test.h"
#include "engine/render/render_texture.h"
#include "engine/ui/sprite.h"

namespace drevan {
namespace {

std::shared_ptr<Archive> Resources() {
    return Archive::Open(BuildInfo::PackedContentDirectory() / "resources.zip");
}

// The archive made by the default argument lives until the end of the full expression that calls
// Read, which is long enough for the decoding. The cast is unchecked and relies on the decoder
// having been looked up for this very type.
std::shared_ptr<EffectLook> Read(const std::string& xml, Archive& resources = *Resources()) {
    AssetSource source{"test", "test.effect", xml, typeid(EffectLook), resources};
    return std::static_pointer_cast<EffectLook>(AssetDecoder::Find(".effect", typeid(EffectLook))->Decode(source));
}

// The effect starts by itself once it has a look; no call to Play() is needed.
Ref<LumoInstance> Play(const std::string& emitters) {
    const auto effect = SceneObject::Create("effect")->AddComponent<LumoInstance>();
    effect->SetLook(Read("<EffectLook>" + emitters + "</EffectLook>"));
    return effect;
}

TEST(Particles, AnEffectReleasesItselfAfterItsLastParticleUnlessItLoopsIsFrozenOrWasStopped) {
    Engine engine;
    // Two particles over a span of 0.5 come 0.25 apart, so the end is at 0.25 delay + 0.25 + 0.5
    // for the longest life = 1 s, or 60 frames. The checks at 59 and 61 frames lie on either side
    // of it.
    const std::string lastsOneSecond = R"(<Emitter sprite="dot" delay="0.25" count="2" span="0.5" life="0.1 0.5"/>)";
    const auto plain = Play(lastsOneSecond), looping = Play(lastsOneSecond), frozen = Play(lastsOneSecond),
               stopped = Play(lastsOneSecond), kept = Play(lastsOneSecond);
    looping->IsLoop = true;
    frozen->PlaySpeed = 0;
    stopped->Stop();
    kept->IsAutoRelease = false;

    engine.StepFrames(59);
    EXPECT_TRUE(plain);
    engine.StepFrames(2);
    // A Ref turns false once its object is gone, so this is the check that the effect released
    // itself.
    EXPECT_FALSE(plain);
    EXPECT_FALSE(looping->PlayEnded());
    EXPECT_FALSE(frozen->PlayEnded());
    EXPECT_TRUE(kept->PlayEnded());

    stopped->Play();
    Clock::SetScale(2);
    // At double speed 32 frames are 64/60 s, just over the one second the effect lasts.
    engine.StepFrames(32);
    EXPECT_FALSE(stopped);
}

TEST(Particles, TriggersStartAndEndEmitters) {
    Engine engine;
    const std::string look = R"(<Emitter on="1" until="3" endless="true" span="1" sprite="dot"/>
                                <Emitter on="2" sprite="dot"/>)";
    const auto endless = Play(look), once = Play(look);
    endless->KickTrigger(1);
    // A second kick of the same trigger must not start a second emission, as the count of 1 below
    // shows.
    endless->KickTrigger(1);
    once->KickTrigger(2);
    engine.StepFrames(600);
    // Its first emitter still waits for trigger 1, but one that was never started does not hold
    // back the release.
    EXPECT_FALSE(once);
    EXPECT_EQ(endless->emissions().size(), 1u);

    // Looping does not keep the effect alive once the trigger has ended its endless emitter.
    endless->IsLoop = true;
    endless->KickTrigger(3);
    engine.StepFrames(32);
    EXPECT_FALSE(endless);
}

TEST(Particles, ADamagedLookIsAnErrorToItsLoader) {
    Engine engine;
    // In order: no sprite, an unknown sprite, an unknown attribute, a life of zero, rubbish after
    // a number, an enormous delay, no particles, endless without a span, and endless at 900
    // particles each 0.01 s, which is 90000 a second.
    for (const std::string emitter :
         {"", R"(sprite="nothing")", R"(sprite="dot" colour="red")", R"(sprite="dot" life="0")",
          R"(sprite="dot" life="1 x")", R"(sprite="dot" delay="1e9")", R"(sprite="dot" count="0")",
          R"(sprite="dot" endless="true")", R"(sprite="dot" endless="true" count="900" span="0.01")"}) {
        EXPECT_ANY_THROW(Read("<EffectLook><Emitter " + emitter + "/></EffectLook>")) << emitter;
    }
    EXPECT_ANY_THROW(Read("<EffectLook><Emit"));
    EXPECT_ANY_THROW(Read("<AnimationClip/>"));
}

TEST(Particles, OnlyRipplesAtWorkOnTheAskedLayersNeedACopyOfThePictureAndOnlyWhereTheyLie) {
    Engine engine;
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->object().SetPosition({0, 0, -10});
    camera->orthographic = true;
    camera->halfHeight = 10;
    // An effect left on its default layer answers to bit 3; eDrawLayer::_07, used further down,
    // answers to bit 6.
    const int battleLayer = 1 << 3;
    Play(R"(<Emitter sprite="dot" life="2"/>)");
    EXPECT_FALSE(LumoSystem::BentArea(*camera, battleLayer)) << "pictures alone";

    const auto ripple = Play(R"(<Emitter kind="ripple" delay="0.5" life="0.5" size="4"/>)");
    ripple->object().SetPosition({3, 2, 0});
    engine.Step();
    EXPECT_FALSE(LumoSystem::BentArea(*camera, battleLayer)) << "not yet begun";
    // The ripple works from 0.5 s to 1 s. These steps bring it to 33 frames, or 0.55 s, and the 40
    // at the end to 73, or about 1.2 s.
    engine.StepFrames(32);
    const std::optional<Rect> area = LumoSystem::BentArea(*camera, battleLayer);
    ASSERT_TRUE(area);
    // The ripple's square, 4 a side around (3, 2).
    const Vec3 low = camera->WorldToViewport({1, 0, 0}), high = camera->WorldToViewport({5, 4, 0});
    EXPECT_NEAR(area->x, low.x, 1e-4f);
    EXPECT_NEAR(area->y, low.y, 1e-4f);
    EXPECT_NEAR(area->max().x, high.x, 1e-4f);
    EXPECT_NEAR(area->max().y, high.y, 1e-4f);
    EXPECT_FALSE(LumoSystem::BentArea(*camera, 1 << 6)) << "on another layer";
    ripple->Opacity = 0;
    EXPECT_FALSE(LumoSystem::BentArea(*camera, battleLayer)) << "hidden";
    // Put back so that the last check fails to find an area because time ran out, not because the
    // ripple is hidden.
    ripple->Opacity = 1;
    engine.StepFrames(40);
    EXPECT_FALSE(LumoSystem::BentArea(*camera, battleLayer)) << "its ripple is over";
}

using ParticleDrawing = DrawingTest;

TEST_F(ParticleDrawing, OnlyTheListedLayersAreDrawnAndTheGamesRandomSourceIsLeftAlone) {
    // Any draw from the game's random source while this object lives is reported as a failure. The
    // comma then yields the 0 that the script has to return.
    const Random::Script noDraws([] { return ADD_FAILURE() << "a draw", 0.0f; });
    const Ref<Camera> camera = AddCamera();
    const std::string box = R"(<Emitter sprite="box" blend="alpha" life="2" fade="0:1" heading="90" speed="2" )";
    Play(box + R"(color="#00ff00"/>)");
    const auto other = Play(box + R"(color="#0000ff"/>)");
    other->DrawLayer = eDrawLayer::_07;
    int layers = 1 << 3;
    // The mask is captured by reference, so changing it below alters the next capture without
    // another step.
    Overlay([&](Painter& painter) { LumoSystem::RenderingAll(painter, *camera, layers); });

    // After one second at speed 2 the boxes have travelled two units, so they show at 60 and leave
    // 40 black.
    engine.StepFrames(60);
    EXPECT_TRUE(Shows(window.Capture(), 30, 60, kGreen));
    EXPECT_TRUE(Shows(window.Capture(), 30, 40, kBlack));
    layers |= 1 << 6;
    EXPECT_TRUE(Shows(window.Capture(), 30, 60, kBlue));
}

TEST_F(ParticleDrawing, AParticleIsOneQuadOfItsWholeSpriteTheRightWayRound) {
    // Ten pixels a unit on a picture of 400: a ring 240 pixels across in the middle, and a shard, which has no side
    // like another, 80 pixels across with its middle at (60, 340). The shard's corners, in its own 32 a side from the
    // top left, are (31, 12), (2, 4) and (11, 29).
    const auto target = RenderTexture::Temporary(400, 400);
    AddCamera();
    const Ref<Camera> camera = AddCamera();
    camera->halfHeight = 20;
    camera->target = target;
    Picture picture;
    int triangles = 0;
    Overlay([&](Painter& painter) {
        painter.SetTarget(target.get());
        painter.Clear(kBlack, false);
        // The count of triangles runs on through the frame, so the particles' share is the
        // difference.
        const int before = painter.stats.triangles;
        LumoSystem::RenderingAll(painter, *camera, 1 << 3);
        triangles = painter.stats.triangles - before;
        // The pixels are read while the texture is still the target; only then does the painter go
        // back to the window.
        picture = painter.ReadPixels(target.get());
        painter.SetTarget(nullptr);
    });
    Play(R"(<Emitter sprite="ring" life="5" size="24" fade="0:1" color="#ffc080"/>)"
         R"(<Emitter sprite="shard" life="5" size="8" at="-14 14 0" fade="0:1"/>)");
    engine.StepFrames(2);
    // The returned picture is not needed. Capturing runs the overlay, which fills in picture and
    // triangles.
    window.Capture();

    EXPECT_EQ(triangles, 4) << "two for each particle, however large";
    EXPECT_TRUE(Shows(picture, 200, 200, kBlack)) << "a ring is hollow";
    EXPECT_TRUE(Shows(picture, 200, 200 + 114, Color{1, 0.75f, 0.5f, 1}, 0.1f)) << "with its band near its rim";
    // 110 off in both directions is about 156 from the middle: outside the ring's radius of 120,
    // yet inside its quad.
    EXPECT_TRUE(Shows(picture, 90, 90, kBlack)) << "and round";
    // The shard's square starts at (20, 380) with 2.5 pixels to each of its 32 steps, so the
    // corner (2, 4) lies at (25, 370). The three points tested would not all hold if the sprite
    // were mirrored or upside down.
    EXPECT_GT(picture.At(32, 365).r, 0.9f) << "the shard's left corner, near its top";
    EXPECT_TRUE(Shows(picture, 88, 368, kBlack)) << "not its top right";
    EXPECT_GT(picture.At(50, 320).r, 0.9f) << "and towards its lower corner";
}

} // namespace
} // namespace drevan

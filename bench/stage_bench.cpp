/*
 * Times frames of a battle scene in which a fixed cast acts out a repeating round of 90 frames.
 * Skirmish runs all its loading to the end in its constructor; after that each Step starts the
 * motions and effects that are due, updates the actors and effects, and steps the engine. Stage
 * first runs the scene untimed up to the frame where a picture may be saved, then times a whole
 * number of rounds, so that every case covers the same action.
 */
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "battle/presentation/characters/view_actor.h"
#include "battle/presentation/effects/effect_manager.h"
#include "battle/presentation/effects/lumo_camera.h"
#include "battle/presentation/field/bg_manager.h"
#include "engine/render/filters.h"
#include "engine/render/window.h"
#include "shell/shared_objects_battle_managers.h"
#include "support/master_data_fixture.h"
#include "units/master/master_data_holder.h"
#include "units/params/chara_param.h"
#include "units/params/chara_resource.h"

namespace drevan {
namespace {

// Projected changes the shadows of the Blobs scene, Filtered adds a camera filter to it, and
// Undrawn is the same scene without the window's drawing, so Blobs less Undrawn is roughly what
// drawing costs. The number of the value goes into the name of the saved picture.
enum class Look { Blobs, Projected, Filtered, Undrawn };

/// A figure, the place where it stands, and what it does once in each round.
struct Role {
    int unit;
    Vec4 place;
    MotionIndex motion;
    // A frame of the round, so it must be from 0 to 89 to be reached; not read for a figure that
    // only stands.
    int startFrame;
    // Null for none. It is created together with the motion, so a standing figure would never show
    // one.
    const char* effect;
};

constexpr int kRoundFrames = 90;
constexpr int kPictureFrame = 40;
// Marks a role that is never told to play a motion.
constexpr MotionIndex kStands = MotionIndex::Idle;
// The order matters: actors are added in this order, and Step pairs actor and role by index.
const Role kRoles[] = {
    {1, {-0.75f, 0, -1.3f, 112}, MotionIndex::AttackA, 26, nullptr},
    {201, {0.85f, 0, -1.3f, 235}, MotionIndex::PreShield, 33, "eff_bt_nh_sla01_01"},
    {2, {-1.35f, 0, -4.0f, 115}, kStands, 0, nullptr},
    {7, {0.05f, 0, -4.9f, 140}, kStands, 0, nullptr},
    {13, {1.45f, 0, -4.1f, 235}, kStands, 0, nullptr},
    {6, {-2.5f, 0, -0.3f, 125}, kStands, 0, nullptr},
    {10, {2.5f, 0, 0.1f, 230}, kStands, 0, nullptr},
    {8, {-1.4f, 0, 2.6f, 150}, MotionIndex::SpecialAttackA, 14, "eff_bt_sa_hum01_01"},
    {9, {1.6f, 0, 2.9f, 205}, MotionIndex::SpecialAttackA, 10, "eff_bt_sa_dvn01_01"},
    {4, {-3.2f, 0, 5.2f, 150}, kStands, 0, nullptr},
    {14, {3.4f, 0, 5.4f, 205}, kStands, 0, nullptr},
    {301, {0.1f, 0, 7.5f, 180}, kStands, 0, nullptr},
};

/// Twelve of the game's own actors skirmishing on a stage, with their weapons, springs, shadows and effects.
class Skirmish {
public:
    explicit Skirmish(Look look) {
        // Comes first because the preview units of AddActor are made from the master data.
        LoadPackedMasterData(_engine);
        const auto field = BgManager::instance() = std::make_shared<BgManager>();
        RunToEnd(_engine, field->LoadSkybox(1));
        RunToEnd(_engine, field->LoadBg(1));
        RunToEnd(_engine, EffectManager::Instance().LoadAllAsync(EffectManager::EffectType::Battle));
        for (const Role& role : kRoles) {
            AddActor(role, look == Look::Projected ? ShadowType::Projector : ShadowType::Circle);
        }
        const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
        camera->fieldOfView = 54;
        camera->object().SetPosition({0, 4.7f, -11.6f});
        camera->object().LookAt({0, 1.7f, 0});
        camera->object().AddComponent<LumoCamera>();
        BgManager::SetSkybox(*camera);
        if (look == Look::Filtered) {
            camera->object().AddComponent<ConcentrateFilter>();
        }
    }

    int frameInRound() const { return _frame % kRoundFrames; }

    void Step() {
        for (int index = 0; index < std::ssize(_actors); ++index) {
            ViewActor& actor = *_actors[index];
            // Compared before the frame count goes up: the first role, with start frame 26,
            // attacks at frames 26, 116, 206 and so on.
            if (const Role& role = kRoles[index]; role.motion != kStands && role.startFrame == frameInRound()) {
                actor.PlayMotion(role.motion);
                if (role.effect) {
                    // The shield's effect appears at the body's centre of mass, the others at the
                    // actor's root.
                    const auto place =
                        role.motion == MotionIndex::PreShield ? actor.transformMassCenter() : actor.root();
                    EffectManager::Instance().CreateEffect(role.effect, nullptr, place->position());
                }
            }
            // As in a battle, three silhouettes are drawn anew in each frame.
            actor.isUpdateShadowTexture = index % 4 == _frame % 4;
            actor.UpdateLogic();
        }
        EffectManager::Instance().UpdateAll(false);
        _engine.Step();
        ++_frame;
    }

private:
    void AddActor(const Role& role, ShadowType shadow) {
        const auto unit =
            CharaParam::CreateWithDispBonus(PlayerUnitInfo::CreatePreviewUnit(role.unit, 1, MasterData()));
        const auto needs = std::make_shared<CharaResource>();
        needs->Register(unit, CharaResource::Attr::AllModel);
        // The unit's models are loaded to the end here, before the actor is created from the same
        // unit, so no model loading is left for the timed frames.
        RunToEnd(_engine, BattleManagersHub().LoadChara3D(needs, false));
        const auto actor = _actors.emplace_back(ViewActor::CreateViewActor(nullptr, unit));
        actor->InitializePosition(role.place);
        actor->shadowType = shadow;
        actor->IsUseMotionScript = true;
    }

    // Declared before the actors, so it is destroyed after the references to them.
    Engine _engine;
    std::vector<Ref<ViewActor>> _actors;
    int _frame = 0;
};

/// A frame of that scene at 750 x 1334. With DREVAN_SHOTS set, a picture is saved in that folder.
void Stage(benchmark::State& state, Look look) {
    Skirmish scene(look);
    Window window({.offscreen = true});
    int mostDraws = 0;
    const auto frame = [&] {
        scene.Step();
        if (look != Look::Undrawn) {
            window.Draw();
            mostDraws = std::max(mostDraws, window.stats().draws);
        }
    };
    // Starts at frame 0 and stops once 40 frames have run, by which time all four moving roles
    // have started (at 10, 14, 26 and 33).
    do {
        frame();
    } while (scene.frameInRound() != kPictureFrame);
    if (const char* folder = std::getenv("DREVAN_SHOTS")) {
        window.SaveScreenshot(fmt::format("{}/stage-{}.png", folder, int(look)));
    }
    // Forgets the untimed frames, so the counter holds the highest draw count of the timed ones
    // alone.
    mostDraws = 0;
    for ([[maybe_unused]] const auto round : state) {
        frame();
    }
    state.counters["draws"] = mostDraws;
}

// A fixed 270 frames, three full rounds. Timing begins at frame 40 of a round, but whole rounds
// still meet every start frame three times; a count chosen by the library could cut a round short
// and shift the average. Processor time is that of the whole process, worker threads included.
void WholeRounds(benchmark::internal::Benchmark* run) {
    run->Iterations(3 * kRoundFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK_CAPTURE(Stage, BlobShadows, Look::Blobs)->Apply(WholeRounds);
BENCHMARK_CAPTURE(Stage, ProjectedShadows, Look::Projected)->Apply(WholeRounds);
BENCHMARK_CAPTURE(Stage, Filtered, Look::Filtered)->Apply(WholeRounds);
BENCHMARK_CAPTURE(Stage, Undrawn, Look::Undrawn)->Apply(WholeRounds);

} // namespace
} // namespace drevan

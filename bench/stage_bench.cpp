#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/animation/animator.h"
#include "engine/archives/object_template.h"
#include "engine/archives/resources.h"
#include "engine/core/build_info.h"
#include "engine/core/random.h"
#include "engine/render/atmosphere.h"
#include "engine/render/filters.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/shadows.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene.h"

namespace drevan {
namespace {

enum class Look { Blobs, Projected, Filtered };

std::shared_ptr<Archive> OpenArchive(const std::string& archive) {
    const auto opened = Archive::Open(BuildInfo::PackedContentDirectory() / "archives" / (archive + ".zip"));
    if (!opened) {
        throw std::runtime_error(archive + " has not been packed");
    }
    return opened;
}

template <class T>
std::shared_ptr<T> MainAssetOf(const std::string& archive) {
    return OpenArchive(archive)->LoadMain<T>();
}

Ref<SceneObject> AddFigure(int id) {
    const auto figure = MainAssetOf<ObjectTemplate>(fmt::format("chara/c{:04}", id))->Instantiate();
    const auto weapon = MainAssetOf<ObjectTemplate>(fmt::format("weapon/w{:04}", id))->Instantiate(figure);
    for (Ref<SceneObject>& bone : weapon->GetComponentInTree<SkinnedMeshDrawer>()->bones) {
        bone = figure->FindInTree("Chr" + bone->name().substr(3));
    }
    const auto animator = figure->AddComponent<Animator>();
    animator->SetController(
        OpenArchive("motion/animatorcontroller")->Load<AnimatorController>("charaAnimatorController"));
    animator->OverrideClip("mot_Dummy_Idle",
                           MainAssetOf<AnimationClip>(id % 2 ? "motion/blade_idle" : "motion/blade_run"));
    animator->Play("Idle", 0, Random::Value());
    return figure;
}

void AddShadow(SceneObject& figure, Look look) {
    if (look == Look::Blobs) {
        const auto blob = Resources::Load<ObjectTemplate>("Shadow/CircleShadowPrefab")->Instantiate();
        blob->SetPosition(figure.position() + kUp * 0.02f);
        blob->SetLocalScale({1.3f, 1.3f, 1});
        return;
    }
    const auto projector = Resources::Load<ObjectTemplate>("Shadow/DynamicShadowProjector")->Instantiate();
    projector->SetPosition(figure.position() + kUp);
    projector->SetEuler({-35, 30, 0});
    projector->GetComponentInTree<ShadowCasters>()->target = figure;
    const auto receiver =
        Resources::Load<ObjectTemplate>("Shadow/ShadowReceiver")->Instantiate()->GetComponent<ShadowReceiver>();
    receiver->projector = projector->GetComponentInTree<ShadowProjector>();
    receiver->floor = Resources::Load<Mesh>("Prefabs/Floor/MeshTreeFloor");
}

void BuildStage(Look look) {
    MainAssetOf<ObjectTemplate>("bg/bg0001")->Instantiate();
    Atmosphere::Current().sky = std::make_shared<Material>("Sky/Gradient");
    const int ids[] = {1, 2, 4, 7, 9, 12, 201, 202, 203, 10, 13, 16};
    for (int i = 0; i < 12; ++i) {
        const bool near = i < 6;
        const float row = 2.0f + float(i % 6 / 3) * 1.8f;
        const auto figure = AddFigure(ids[i]);
        figure->SetPosition({float(i % 3 - 1) * 1.5f + (i % 6 < 3 ? -0.3f : 0.3f), 0, near ? -row : row});
        figure->SetEuler({0, near ? 0 : 180, 0});
        AddShadow(*figure, look);
    }
    const auto camera = SceneObject::Create("Camera")->AddComponent<Camera>();
    camera->fieldOfView = 50;
    camera->object().SetPosition({1, 3.6f, -11.5f});
    camera->object().LookAt({0, 1.2f, 0});
    if (look == Look::Filtered) {
        camera->object().AddComponent<ConcentrateFilter>();
    }
}

/// Twelve armed figures on a stage at 750 x 1334. With DREVAN_SHOTS set, the picture is saved in that folder.
void Stage(benchmark::State& state, Look look) {
    Engine engine;
    Window window({.offscreen = true});
    BuildStage(look);
    window.Draw();
    const auto shadows = Scenes::FindComponents<ShadowPicture>();
    for ([[maybe_unused]] const auto round : state) {
        // As in a battle, three silhouettes are drawn anew in each frame.
        for (int i = 0; i < std::ssize(shadows); ++i) {
            shadows[i]->GetComponent<Camera>()->SetEnabled(i % 4 == Clock::frame() % 4);
        }
        engine.Step();
        window.Draw();
    }
    state.counters["draws"] = window.stats().draws;
    state.counters["triangles"] = window.stats().triangles;
    if (const char* folder = std::getenv("DREVAN_SHOTS")) {
        window.SaveScreenshot(fmt::format("{}/stage-{}.png", folder, int(look)));
    }
}

/// The same scene with no window, as tests and journeys run it.
void StageUndrawn(benchmark::State& state) {
    Engine engine;
    BuildStage(Look::Blobs);
    for ([[maybe_unused]] const auto round : state) {
        engine.Step();
    }
}

BENCHMARK(StageUndrawn)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Stage, BlobShadows, Look::Blobs)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Stage, ProjectedShadows, Look::Projected)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(Stage, Filtered, Look::Filtered)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace drevan

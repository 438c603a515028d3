#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace drevan {
namespace {

// What a draw call costs the thread that makes it: each frame lays the same 64 small quads as 64 calls, with one
// thing changed between each call and the next, or as a single call. The frames differ only in that change, so the
// difference between two cases is what the change costs a call, and the single call is what the triangles cost: read
// the processor time, the main thread's own. The software driver copies its state for the rasterizer at every change,
// about 35 kB, into memory that it frees as the frame is drawn: a frame of many more changes than the game's passes
// what a heap keeps of its free end, and then pays for fresh pages at every change.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kQuads = 64;
constexpr float kSide = 16;
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

enum class Change { Nothing, Texture, Program, Blend, Uniform, Clip, OneCall };

/// Draws what it is told to in the overlays.
class Calls : public Drawable {
public:
    std::function<void(Painter&)> paint;

    bool DrawsIn(DrawStage stage) const override { return stage == DrawStage::Overlay; }
    void Draw(Painter& painter, DrawStage) override { paint(painter); }
};

std::shared_ptr<Texture> Plain(uint8_t shade) {
    Picture picture{16, 16, std::vector<uint8_t>(size_t{16 * 16 * 4}, shade)};
    return std::make_shared<Texture>(std::move(picture));
}

void DrawCalls(benchmark::State& state, Change change) {
    Engine engine;
    Window window({.width = kWidth, .height = kHeight, .offscreen = true});
    std::vector<BatchVertex> vertices;
    std::vector<uint32_t> indices;
    for (int quad = 0; quad < kQuads; ++quad) {
        const int row = quad / 16;
        const Vec2 corner(float(quad % 16) * 40 + 40, float(row) * 40 + 200);
        const auto first = uint32_t(vertices.size());
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({Vec3(corner + uv * kSide, 0), uv, ByteColor{200, 180, 160, 255}});
        }
        for (const uint32_t index : kQuadIndices) {
            indices.push_back(first + index);
        }
    }
    const std::shared_ptr<Texture> textures[] = {Plain(120), Plain(200)};
    Material plain("UI/Default");
    Material tinted("UI/Default");
    tinted.SetColor({1, 1, 1, 0.9f});
    const Material otherProgram("UI/Additive");
    const Rect clips[] = {{0, 0, float(kWidth), float(kHeight)}, {1, 1, float(kWidth) - 2, float(kHeight) - 2}};

    const auto calls = SceneObject::Create("calls")->AddComponent<Calls>();
    calls->paint = [&](Painter& painter) {
        if (change == Change::OneCall) {
            painter.Draw({.vertices = vertices, .indices = indices, .texture = textures[0].get()});
            return;
        }
        for (size_t quad = 0; quad < kQuads; ++quad) {
            const size_t other = quad % 2;
            // Each call draws its quad from vertices of its own, as a canvas's calls do.
            Batch batch{.vertices = std::span(vertices).subspan(quad * 4, 4),
                        .indices = kQuadIndices,
                        .texture = textures[change == Change::Texture ? other : 0].get(),
                        .blend = BlendMode::Alpha};
            if (change == Change::Program && other == 1) {
                batch.material = &otherProgram;
            } else if (change == Change::Uniform) {
                batch.material = other == 1 ? &tinted : &plain;
            } else if (change == Change::Blend && other == 1) {
                batch.blend = BlendMode::Additive;
            } else if (change == Change::Clip) {
                batch.clip = clips[other];
            }
            painter.Draw(batch);
        }
    };
    engine.Step();
    window.Draw();
    for ([[maybe_unused]] const auto frame : state) {
        engine.Step();
        window.Draw();
    }
    state.counters["draws"] = window.stats().draws;
    if (const char* folder = std::getenv("DREVAN_SHOTS")) {
        constexpr const char* kNames[] = {"same", "texture", "program", "blend", "uniform", "clip", "one-call"};
        window.SaveScreenshot(std::string(folder) + "/draw-calls-" + kNames[int(change)] + ".png");
    }
}
BENCHMARK_CAPTURE(DrawCalls, SameState, Change::Nothing)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, TextureChanged, Change::Texture)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, ProgramChanged, Change::Program)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, BlendChanged, Change::Blend)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, UniformChanged, Change::Uniform)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, ClipChanged, Change::Clip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(DrawCalls, OneCall, Change::OneCall)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace drevan

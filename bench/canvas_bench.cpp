#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/text.h"

#include <benchmark/benchmark.h>

namespace drevan {
namespace {

Ref<UiRect> AddRect(const Ref<UiRect>& parent, Vec2 position, Vec2 size) {
    const Ref<UiRect> rect = SceneObject::Create("Part", parent ? &parent->object() : nullptr)->AddComponent<UiRect>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

/// One frame of a 1,000-row list; the argument is how far it scrolls in a frame.
void DrawLongList(benchmark::State& state) {
    Engine engine;
    Window window({.offscreen = true});
    const Ref<UiRect> screen = AddRect(nullptr, {}, {});
    screen->object().AddComponent<Canvas>();
    const Ref<UiRect> viewport = AddRect(screen, {}, {700, 1100});
    viewport->object().AddComponent<ClipRect>();
    const Ref<UiRect> rows = AddRect(viewport, {}, {});
    for (int i = 0; i < 1000; ++i) {
        const Ref<UiRect> row = AddRect(rows, {0, 500 - 100 * i}, {700, 90});
        row->object().AddComponent<Image>()->radius = 16;
        AddRect(row, {-300, 0}, {70, 70})->object().AddComponent<Image>()->radius = 35;
        AddRect(row, {0, 20}, {500, 40})->object().AddComponent<Text>()->SetText("Episode " + std::to_string(i));
        AddRect(row, {0, -20}, {500, 40})->object().AddComponent<Text>()->SetText("夕暮れの港に灯がともる");
    }

    for ([[maybe_unused]] const auto frame : state) {
        rows->SetAnchoredPosition({0, Wrap(rows->anchoredPosition().y + float(state.range(0)), 90000)});
        engine.Step();
        window.Draw();
    }
    state.counters["draws"] = window.stats().draws;
}
BENCHMARK(DrawLongList)->Arg(0)->Arg(13)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace drevan

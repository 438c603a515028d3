/*
 * Times whole UI frames in an offscreen 720 x 1280 window: a long scrolling list, with and without
 * drawing, and one full-screen picture to compare it with. Each case creates its Engine first,
 * then builds its objects, and runs one step and one draw before the timed loop, so that the first
 * frame's work is not in the figures. In a timed frame of the list the rows are moved first, then
 * the engine steps, then the window draws what that step produced.
 */
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/masks.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

#include <benchmark/benchmark.h>
#include <cstdlib>

namespace drevan {
namespace {

// The game narrows a window wider than 3:4, so this one has the pixels of 1280 x 720 standing up.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
constexpr int kRows = 1000;
constexpr float kRowHeight = 60;
constexpr float kScrollPerFrame = 20;

// A null parent is passed on as no parent, which is how the root of a screen is made.
Ref<UiRect> AddRect(const Ref<UiRect>& parent, Vec2 position, Vec2 size) {
    const Ref<UiRect> rect = SceneObject::Create("Part", parent ? &parent->object() : nullptr)->AddComponent<UiRect>();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    return rect;
}

std::shared_ptr<Texture> Checks(int side) {
    Picture picture{side, side, std::vector<uint8_t>(size_t(side * side * 4))};
    for (int i = 0; i < side * side; ++i) {
        // Squares of 8 pixels: with a side of 48, i = 8 gives 1 + 0, which is odd and dark, while
        // i = 392 is column 8 of row 8 and gives 1 + 1, which is light.
        const bool light = ((i % side) / 8 + (i / side) / 8) % 2 == 0;
        picture.pixels[size_t(i * 4) + 0] = light ? 230 : 40;
        picture.pixels[size_t(i * 4) + 1] = 120;
        picture.pixels[size_t(i * 4) + 2] = light ? 60 : 200;
        picture.pixels[size_t(i * 4) + 3] = 255;
    }
    return std::make_shared<Texture>(std::move(picture));
}

/// A full-screen list of 1,000 rows, each a box, a 48 px icon and two labels, that scrolls 20 px a frame.
class LongList {
public:
    LongList() {
        _screen = AddRect(nullptr, {}, {});
        _screen->object().AddComponent<Canvas>();
        const Ref<UiRect> viewport = AddRect(_screen, {}, {kWidth, kHeight});
        viewport->object().AddComponent<ClipRect>();
        _rows = AddRect(viewport, {}, {});
        // One sprite serves all the rows, so the list brings a single icon texture rather than a
        // thousand.
        const auto icon = std::make_shared<Sprite>(Checks(48));
        for (int i = 0; i < kRows; ++i) {
            // Rows go down by 60 each: row 0 lies at 640 - 30 = 610, row 1 at 550. The boxes are
            // 56 high, which leaves 4 px between neighbours.
            const Ref<UiRect> row = AddRect(_rows, {0, kHeight / 2.0f - kRowHeight * (float(i) + 0.5f)}, {kWidth, 56});
            const Ref<Image> box = row->object().AddComponent<Image>();
            box->radius = 10;
            box->SetColor({0.17f, 0.13f, 0.3f, 1});
            AddRect(row, {-kWidth / 2.0f + 40, 0}, {48, 48})->object().AddComponent<Image>()->SetSprite(icon);
            const Ref<Text> name = AddRect(row, {-40, 10}, {500, 28})->object().AddComponent<Text>();
            name->SetFontSize(22);
            name->SetText("Unit " + std::to_string(i + 1));
            const Ref<Text> note = AddRect(row, {-40, -14}, {500, 24})->object().AddComponent<Text>();
            note->SetFontSize(18);
            note->SetText("夕暮れの港に灯がともる Lv " + std::to_string(i % 80 + 1));
        }
    }

    void Scroll() {
        // 60 * 1000 - 1280 = 58,720. Row 999 starts at -59,330, so at full travel it lies at -610,
        // the mirror of row 0 at 610; any further and the list would run out. At 20 px a frame
        // that takes 2,936 frames.
        const float travel = kRowHeight * kRows - kHeight;
        _rows->SetAnchoredPosition({0, Wrap(_rows->anchoredPosition().y + kScrollPerFrame, travel)});
    }

private:
    Ref<UiRect> _screen;
    Ref<UiRect> _rows;
};

/// A frame of the list; with `draw` false only its logic runs.
void List(benchmark::State& state, bool draw) {
    // Locals are destroyed in reverse order, so the engine, declared first, outlives the window
    // and the list's references.
    Engine engine;
    Window window({.width = kWidth, .height = kHeight, .offscreen = true});
    LongList list;
    engine.Step();
    window.Draw();
    int mostDraws = 0;
    for ([[maybe_unused]] const auto frame : state) {
        list.Scroll();
        engine.Step();
        if (draw) {
            window.Draw();
            mostDraws = std::max(mostDraws, window.stats().draws);
        }
    }
    // The undrawn case did draw once before the loop, and its counters would describe that frame,
    // so it reports none. Only the draw count is a maximum over the timed frames; the other two
    // are read once, after the loop.
    if (draw) {
        state.counters["draws"] = mostDraws;
        state.counters["triangles"] = window.stats().triangles;
        state.counters["uploads"] = window.stats().uploads;
        if (const char* folder = std::getenv("DREVAN_SHOTS")) {
            window.SaveScreenshot(std::string(folder) + "/long-list.png");
        }
    }
}
BENCHMARK_CAPTURE(List, Drawn, true)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(List, Logic, false)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The floor for any full-screen frame: one textured quad over the whole screen.
void Fill(benchmark::State& state) {
    Engine engine;
    Window window({.width = kWidth, .height = kHeight, .offscreen = true});
    const Ref<UiRect> screen = AddRect(nullptr, {}, {});
    screen->object().AddComponent<Canvas>();
    AddRect(screen, {}, {kWidth, kHeight})->object().AddComponent<RawImage>()->SetTexture(Checks(256));
    engine.Step();
    window.Draw();
    for ([[maybe_unused]] const auto frame : state) {
        engine.Step();
        window.Draw();
    }
    state.counters["draws"] = window.stats().draws;
    state.counters["triangles"] = window.stats().triangles;
}
BENCHMARK(Fill)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace drevan

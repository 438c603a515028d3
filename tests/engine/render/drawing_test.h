/*
 * Gives rendering tests a small offscreen window and short ways to fill it with cameras, squares
 * and painted overlays. A test builds its scene through the fixture, lets the window draw, and
 * looks at single pixels with Shows. Tests count on the window's size and the camera's scale for
 * their pixel positions, so neither can change alone.
 */
#pragma once

#include <gtest/gtest.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_drawer.h"
#include "engine/render/window.h"
#include "engine/scene/engine.h"

namespace drevan {

inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// Alpha is left out. The tolerance is a distance between colours: 0.02 allows about 5 of 255
// levels in one channel.
inline testing::AssertionResult Shows(const Picture& picture, int x, int y, Color expected, float tolerance = 0.02f) {
    const Color seen = picture.At(x, y);
    if (glm::distance(Vec3(seen.r, seen.g, seen.b), Vec3(expected.r, expected.g, expected.b)) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << seen.ToHex() << " at " << x << ", " << y << ", not " << expected.ToHex();
}

/// Opaque pixels whose colours differ from each neighbour's.
inline Picture Noise(int width, int height) {
    Picture noise{width, height, std::vector<uint8_t>(size_t{4} * width * height)};
    for (size_t i = 0; i < noise.pixels.size(); ++i) {
        // The same channel of the next pixel is 4 * 37 = 148 further on modulo 251, so it differs;
        // every fourth byte is alpha.
        noise.pixels[i] = i % 4 == 3 ? 255 : uint8_t(i * 37 % 251);
    }
    return noise;
}

/// Draws whatever a test tells it to.
class Sketch : public Drawable {
public:
    DrawStage stage = DrawStage::Overlay;
    int order = 0;
    std::function<void(Painter&)> paint;

    bool DrawsIn(DrawStage asked) const override { return asked == stage; }
    int sortOrder() const override { return order; }
    void Draw(Painter& painter, DrawStage) override { paint(painter); }
};

/// An engine with a 60 x 80 window.
class DrawingTest : public testing::Test {
protected:
    explicit DrawingTest(WindowOptions options = {}) : window(WithTestSize(std::move(options))) {}
    // The screen's size is shared by the process and would otherwise stay as the test left it.
    ~DrawingTest() override { Screen::SetSize(750, 1334); }

    static void Fill(Painter& painter, Rect area, Color color, Batch batch = {}) {
        static constexpr uint32_t kIndices[] = {0, 1, 2, 0, 2, 3};
        std::vector<BatchVertex> vertices;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
            vertices.push_back({Vec3(area.min() + uv * area.size(), 0), uv, ByteColor::From(color)});
        }
        // The caller's texture and material stay in the batch; only the shape is filled in here.
        batch.vertices = vertices;
        batch.indices = kIndices;
        painter.Draw(batch);
    }

    static Ref<Sketch> Overlay(std::function<void(Painter&)> paint) {
        const auto sketch = SceneObject::Create("sketch")->AddComponent<Sketch>();
        sketch->paint = std::move(paint);
        return sketch;
    }

    /// At z = -10, showing ten pixels a unit with the origin at (30, 40).
    static Ref<Camera> AddCamera() {
        const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
        camera->object().SetPosition({0, 0, -10});
        camera->orthographic = true;
        // 80 pixels over 2 * 4 units make ten a unit, and 60 across show 6 units.
        camera->halfHeight = 4;
        return camera;
    }

    static Ref<MeshDrawer> AddSquare(Vec3 position, float side, Color color, std::string_view shader = "Unlit") {
        const auto drawer = SceneObject::Create("square")->AddComponent<MeshDrawer>();
        drawer->object().SetPosition(position);
        drawer->object().SetLocalScale({side, side, 1});
        drawer->mesh = Mesh::Square();
        // Each square gets a material of its own, so colouring one leaves the others alone.
        drawer->SetMaterial(std::make_shared<Material>(shader));
        drawer->materials[0]->SetColor(color);
        return drawer;
    }

    static constexpr Rect kWhole{0, 0, 60, 80};
    // Declared before the window, so it is built first and outlives it.
    Engine engine;
    Window window;

private:
    static WindowOptions WithTestSize(WindowOptions options) {
        options.width = 60;
        options.height = 80;
        options.offscreen = true;
        return options;
    }
};

} // namespace drevan

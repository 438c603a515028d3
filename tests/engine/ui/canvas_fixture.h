/*
 * Sets up an engine and a canvas for tests, with short ways to put graphics on it by rectangle.
 * Each helper returns the component it adds, which can serve as the parent of the next, so a test
 * builds its tree from the outside in.
 */
#pragma once

#include "engine/scene/engine.h"
#include "engine/scene/ui_rect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/screen_scaler.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

namespace drevan {

/// An engine with one overlay canvas, scaled for 750 x 1334.
class CanvasFixture : public testing::Test {
protected:
    static Ref<Canvas> NewCanvas() {
        const Ref<SceneObject> object = SceneObject::Create("Canvas");
        object->AddComponent<UiRect>();
        object->AddComponent<ScreenScaler>();
        return object->AddComponent<Canvas>();
    }

    /// A new object with a `T`, placed from the lower left corner of its parent.
    template <class T>
    static Ref<T> Add(const Ref<Component>& parent, const Rect& place) {
        const Ref<SceneObject> object = SceneObject::Create("Part", parent->object());
        // The pivot is the middle, so the position handed over is the centre: {100, 200, 50, 50}
        // is placed at (125, 225).
        object->AddComponent<UiRect>()->Place(Vec2(0), Vec2(0), Vec2(0.5f), place.center(), place.size());
        return object->AddComponent<T>();
    }

    static Ref<Image> AddBox(const Ref<Component>& parent, const Rect& place, Color color = kWhite) {
        const Ref<Image> image = Add<Image>(parent, place);
        image->SetColor(color);
        return image;
    }

    static Ref<Text> AddText(const Ref<Component>& parent, const Rect& place, std::string words) {
        const Ref<Text> text = Add<Text>(parent, place);
        text->SetText(std::move(words));
        return text;
    }

    // Declared before the canvas, so it exists when NewCanvas runs and outlives the canvas handle.
    Engine engine;
    Ref<Canvas> canvas = NewCanvas();
};

} // namespace drevan

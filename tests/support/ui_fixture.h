#pragma once

#include "engine/device/input.h"
#include "engine/layout/builder.h"
#include "engine/layout/library.h"
#include "engine/ui/canvas_fixture.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/ui_space.h"

namespace drevan {

/// A canvas that takes input, and a hand to give it. One canvas unit is one pixel.
class UiFixture : public CanvasFixture {
protected:
    /// A `T` on a box that pointers can hit.
    template <class T>
    static Ref<T> AddHittable(const Ref<Component>& parent, const Rect& place) {
        return AddBox(parent, place)->object().AddComponent<T>();
    }

    /// Sets a schema field as a layout would.
    template <class Value>
    static void SetField(const Ref<Component>& component, std::string_view name, const Value& value) {
        const Field* field = component->schema().FindField(name);
        ASSERT_TRUE(field) << name;
        void* address = field->In(component->schemaData());
        if constexpr (std::is_convertible_v<Value, std::string_view>) {
            ASSERT_TRUE(ParseValue(*field->type, address, value)) << name;
        } else {
            ASSERT_TRUE(field->type->setReference(address, value.life().target())) << name;
        }
    }

    /// Puts a layout on the canvas. It can use the themes.
    Ref<SceneObject> Build(const std::string& xml) {
        const auto noAssets = [](const std::string&, std::type_index) { return nullptr; };
        const auto pattern =
            layout::BuildTemplate(*layout::ParseDocument("test", xml), layout::Library::BuiltIn(), noAssets);
        return Instantiate(pattern, canvas->object());
    }

    static Vec2 Middle(const Ref<Component>& component) { return ScreenBounds(component->object()).center(); }

    /// Runs frames until every event has been applied.
    void Send(std::initializer_list<InputEvent> inputs) {
        for (const InputEvent& event : inputs) {
            Input::Push(event);
        }
        do {
            engine.Step();
        } while (!Input::drained());
    }

    void Press(Vec2 point) { Send({InputEvent::FingerDown(0, point)}); }
    void MoveTo(Vec2 point) { Send({InputEvent::FingerMove(0, point)}); }
    void Lift() { Send({InputEvent::FingerUp(0, Input::pointerPosition())}); }
    void Tap(Vec2 point) { Send({InputEvent::FingerDown(0, point), InputEvent::FingerUp(0, point)}); }
    void Tap(const Ref<Component>& component) { Tap(Middle(component)); }
    void Strike(Key key) { Send({InputEvent::KeyDown(key), InputEvent::KeyUp(key)}); }

    /// Starts a drag, then moves the finger by exactly `travel` and leaves it down.
    void Pull(Vec2 from, Vec2 travel, int frames = 10) {
        Press(from - Normalized(travel) * 12.0f);
        for (int frame = 0; frame <= frames; ++frame) {
            MoveTo(from + travel * float(frame) / float(frames));
        }
    }

    void Fling(Vec2 from, Vec2 travel) {
        Pull(from, travel, 5);
        Lift();
    }

    /// The finger rests before it lifts, so nothing coasts.
    void Drag(Vec2 from, Vec2 travel) {
        Pull(from, travel);
        engine.StepFrames(30);
        Lift();
    }

    Ref<EventSystem> events = SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
};

} // namespace drevan

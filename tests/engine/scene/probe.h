#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/scene/engine.h"

#include <gmock/gmock.h>
#include <map>

namespace drevan {

/// Writes each hook it gets into a shared trace, and does whatever a test has planted for that hook.
class Probe : public Component {
public:
    static inline std::vector<std::string> trace;

    void Note(const std::string& hook) {
        trace.push_back(object().name() + "." + hook);
        planted[hook]();
    }

    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnBegin() override { Note("begin"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void SetNumber(int value) { number = value; }

    std::map<std::string, Callback<void()>> planted;
    int number = 0;
    std::vector<Ref<Probe>> others;
    Event<int> onPicked;

private:
    COMPONENT(Probe, Component);
};

class SceneTest : public testing::Test {
protected:
    static Ref<Probe> Make(const std::string& name, Ref<SceneObject> parent = nullptr) {
        return SceneObject::Create(name, parent)->AddComponent<Probe>();
    }

    /// The trace since the last call.
    static std::string Trace();
    void SetUp() override { Trace(); }

    Engine engine;
};

} // namespace drevan

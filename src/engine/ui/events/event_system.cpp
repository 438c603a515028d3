/*
 * Keeps the enabled event systems in a service and, once per frame in the pointer phase, runs the
 * input module of the first one. When that system or its module changes or goes away, the loop
 * deactivates the old module before it tracks, activates and processes the new one. Selection is
 * kept per system and reported to listeners straight from Select.
 */
#include "engine/ui/events/event_system.h"

#include "engine/core/service.h"
#include "engine/ui/events/dispatch.h"
#include "engine/ui/events/input_module.h"

namespace drevan {

SCHEMA(EventSystem, FIELDS(sendsNavigation, dragThreshold), OPTIONAL_FIELDS(firstSelected));

namespace {

class EventLoop final : public Service {
public:
    // Input is mostly switched off from inside an event, so the module is only told here, between two passes.
    void RunPhase(FramePhase phase) override {
        if (phase != FramePhase::Pointer) {
            return;
        }
        const Ref<EventSystem> system = EventSystem::Current();
        const Ref<InputModule> module = system ? system->module() : nullptr;
        if (_active && _active != module) {
            // `_active` is emptied first, so it no longer names the old module while that one's
            // cancel events run.
            std::exchange(_active, nullptr)->Deactivate();
        }
        if (!module) {
            return;
        }
        module->TrackPointer();
        if (!_active && module->IsSupported() && module->WantsToActivate()) {
            _active = module;
            module->Activate();
        }
        if (_active) {
            _active->Process();
        }
    }

    std::vector<Ref<EventSystem>> systems;

private:
    Ref<InputModule> _active;
};

} // namespace

Ref<EventSystem> EventSystem::Current() {
    const auto& systems = GetService<EventLoop>().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::OnEnable() {
    GetService<EventLoop>().systems.emplace_back(this);
}

void EventSystem::OnDisable() {
    std::erase_if(GetService<EventLoop>().systems, [this](const auto& system) { return !system || system == this; });
}

void EventSystem::Select(Ref<SceneObject> object) {
    if (object == _selected) {
        return;
    }
    KeyEvent event;
    // The new selection is stored before OnDeselect runs. If that handler selects something else,
    // the check below fails and `object` gets no OnSelect.
    SendEvent(std::exchange(_selected, object), &SelectionListener::OnDeselect, event);
    if (object == _selected) {
        SendEvent(object, &SelectionListener::OnSelect, event);
    }
}

Ref<InputModule> EventSystem::module() {
    // A disabled module counts as present, so none is added beside it and the answer is null.
    object().GetOrAddComponent<InputModule>();
    for (const auto& module : object().GetComponents<InputModule>()) {
        if (module->enabled()) {
            return module;
        }
    }
    return nullptr;
}

} // namespace drevan

#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/ui/events/listeners.h"

namespace drevan {

/// The component as a listener of that type; null when it is none, is disabled or lets such events pass.
template <class Listener>
Listener* AsListener(Component* component) {
    auto* listener = component && component->activeAndEnabled() ? dynamic_cast<Listener*>(component) : nullptr;
    const auto* selective = listener ? dynamic_cast<const SelectiveListener*>(component) : nullptr;
    return selective && !selective->Hears(Listener::kKind) ? nullptr : listener;
}

/// The object, or its nearest ancestor, that has such a listener.
template <class Listener>
Ref<SceneObject> FindListening(Ref<SceneObject> object) {
    for (; object; object = object->parent()) {
        for (const auto& component : object->componentList()) {
            if (AsListener<Listener>(component.get())) {
                return object;
            }
        }
    }
    return nullptr;
}

/// Calls the listeners that the object has now, even if one of them goes on to hide it.
template <class Listener, class Data>
void SendEvent(Ref<SceneObject> object, void (Listener::*handler)(Data&), Data& event) {
    if (!object) {
        return;
    }
    std::vector<std::pair<Life, Listener*>> listeners;
    for (const auto& component : object->componentList()) {
        if (auto* listener = AsListener<Listener>(component.get())) {
            listeners.emplace_back(component->life(), listener);
        }
    }
    for (const auto& [life, listener] : listeners) {
        if (life.alive()) {
            Guarded("an input event", [&] { (listener->*handler)(event); });
        }
    }
}

/// Sends to the nearest object that listens, and returns it.
template <class Listener, class Data>
Ref<SceneObject> BubbleEvent(Ref<SceneObject> from, void (Listener::*handler)(Data&), Data& event) {
    const Ref<SceneObject> taker = FindListening<Listener>(from);
    SendEvent(taker, handler, event);
    return taker;
}

} // namespace drevan

#pragma once

#include "engine/scene/component.h"

namespace drevan {

/// The first enabled `T` on an object, active or not; null if there is none. Cheap enough for every object in a frame.
template <class T>
T* EnabledComponent(const SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.componentList()) {
        if (T* match = dynamic_cast<T*>(component.get()); match && match->enabled()) {
            return match;
        }
    }
    return nullptr;
}

} // namespace drevan

#pragma once

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/scene.h"

namespace drevan {

/// Base of a manager that lives in a scene and of which there is one at a time. A second one destroys its own object.
template <class T>
class SingleComponent : public Component {
public:
    /// The registered object, or else the first in the loaded scenes. Throws when there is none.
    static T& Instance() {
        if (!_instance) {
            _instance = Scenes::FindComponent<T>();
        }
        if (!_instance) {
            throw Fault(TypeName(typeid(T)) + " is nothing");
        }
        return *_instance;
    }

    /// Does not search the scenes.
    static bool IsExist() { return bool(_instance); }
    /// The registered object; empty when there is none.
    static Ref<T> Existing() { return _instance; }

protected:
    /// The creation hook; a duplicate does not get it.
    virtual void OnAwake() {}
    /// The destroy hook; a duplicate gets it too.
    virtual void Cleanup() {}

private:
    void OnCreate() final {
        if (_instance && _instance != this) {
            Destroy(object());
            return;
        }
        _instance = static_cast<T*>(this);
        OnAwake();
    }

    void OnDestroy() final { Cleanup(); }

    static inline Ref<T> _instance;
};

/// Base of a plain object of which there is one.
template <class T>
class Singleton {
public:
    static T& Instance() {
        static T instance;
        return instance;
    }
};

} // namespace drevan

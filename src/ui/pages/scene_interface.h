#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

#include <typeinfo>

namespace drevan {

/// An interface that a component of a higher layer implements and registers while its scene is up, so that the layers
/// below reach it without naming it. `IsExist`, `Instance` and `Existing` answer as a `SingleComponent`'s do: without
/// a registered implementation (in the title, in a battle) there is none, and `Instance` throws.
template <class T>
class SceneInterface {
public:
    static bool IsExist() { return bool(_registered); }
    static T& Instance() {
        if (!_registered) {
            throw Fault(TypeName(typeid(T)) + " is nothing");
        }
        return *_registered;
    }
    /// Empty when there is none.
    static Ref<T> Existing() { return _registered; }

    /// When the implementing component starts; the registration lapses with the component.
    static void Register(Ref<T> implementation) { _registered = implementation; }
    /// When it ends; another's registration stays.
    static void Unregister(const T* implementation) {
        if (_registered.get() == implementation) {
            _registered = {};
        }
    }

protected:
    ~SceneInterface() = default;

private:
    static inline Ref<T> _registered;
};

} // namespace drevan

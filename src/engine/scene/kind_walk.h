#pragma once

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

#include <tuple>
#include <typeinfo>
#include <unordered_map>

namespace drevan {

/// Calls `visit` with each component of `root` and its descendants, hidden ones included, in hierarchy order.
void ForEachComponentInTree(SceneObject& root, FunctionRef<void(Component&)> visit);

/// Sorts the components of a tree into lists of the kinds `Kinds`, hidden objects included, in hierarchy order:
/// the same lists as `GetComponentsInTree` of each kind, from one walk. Whether a component is of a kind is
/// worked out once for each class met, not once for each component.
template <class... Kinds>
class ComponentsByKind {
public:
    explicit ComponentsByKind(SceneObject& root) {
        ForEachComponentInTree(root, [this](Component& component) { Sort(component); });
    }

    template <class T>
    const std::vector<Ref<T>>& of() const {
        return std::get<std::vector<Ref<T>>>(_lists);
    }

private:
    static unsigned KindsOf(Component& component) {
        unsigned kinds = 0;
        unsigned bit = 1;
        ((kinds |= dynamic_cast<Kinds*>(&component) ? bit : 0, bit <<= 1), ...);
        return kinds;
    }

    void Sort(Component& component) {
        const std::type_info* type = &typeid(component);
        auto [found, added] = _kindsOfClass.try_emplace(type, 0);
        if (added) {
            found->second = KindsOf(component);
        }
        if (const unsigned kinds = found->second) {
            unsigned bit = 1;
            ((kinds & bit ? std::get<std::vector<Ref<Kinds>>>(_lists).push_back(static_cast<Kinds&>(component))
                          : void(),
              bit <<= 1),
             ...);
        }
    }

    std::tuple<std::vector<Ref<Kinds>>...> _lists;
    std::unordered_map<const std::type_info*, unsigned> _kindsOfClass;
};

} // namespace drevan

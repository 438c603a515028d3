#pragma once

#include <map>
#include <vector>

#include "engine/core/ref.h"

namespace drevan {

/// A member that keeps its component on a list of all of type T, so that a frame need not search the scenes.
template <class T>
class RosterEntry {
public:
    explicit RosterEntry(T& component) : _id(component.instanceId()) { all()[_id] = &component; }
    ~RosterEntry() { all().erase(_id); }
    RosterEntry(const RosterEntry&) = delete;
    RosterEntry& operator=(const RosterEntry&) = delete;

    /// The enabled ones on active objects, oldest first.
    static std::vector<Ref<T>> Running() {
        std::vector<Ref<T>> running;
        for (const auto& [id, component] : all()) {
            if (component->activeAndEnabled()) {
                running.push_back(component);
            }
        }
        return running;
    }

private:
    static std::map<int, T*>& all() {
        static std::map<int, T*> components;
        return components;
    }

    int _id;
};

} // namespace drevan

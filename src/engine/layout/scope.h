#pragma once

#include "engine/layout/markup.h"

#include <set>

namespace drevan::layout {

struct ObjectPlan;
struct ComponentPlan;

/// What an id names: an object, or one component of it.
struct Target {
    ObjectPlan* object = nullptr;
    ComponentPlan* component = nullptr;
};

/// The ids of one use of a file or of a defined element.
class Scope {
public:
    void Add(const Attribute& id, Target target);

    /// Notes an id whose element a condition has dropped. Edits of it are ignored, and references to it stay empty.
    void Omit(std::string id) { _omitted.insert(std::move(id)); }
    bool IsOmitted(const std::string& id) const { return _omitted.contains(id); }

    /// Everything that `path` ("header/title", "slot*/icon") names, in the order written.
    /// Throws if it names nothing, unless a condition is the cause.
    std::vector<Target> Resolve(std::string_view path, const Place& place) const;

private:
    /// Whether `pattern` is known here, as an id or as an omitted one.
    bool Collect(const std::string& pattern, std::vector<Target>& found) const;

    std::vector<std::pair<std::string, Target>> _ids;
    std::set<std::string> _omitted;
};

} // namespace drevan::layout

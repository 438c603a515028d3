/*
 * Keeps the ids of one file, definition or style and resolves paths such as `card/slot*` to their
 * targets. Resolve looks up the first step in this scope and each further step in the inner scopes
 * of the objects found so far, with Collect doing the matching.
 */
#include "engine/layout/scope.h"

#include "engine/layout/plan.h"

#include <algorithm>
#include <fmt/format.h>

namespace drevan::layout {
namespace {

/// A star stands for a run of digits, so that "slot*" does not take in "slotFrame".
bool Matches(std::string_view pattern, std::string_view id) {
    for (const char wanted : pattern) {
        // A star needs at least one digit: `slot*` matches `slot12` but not `slot`.
        const size_t length =
            wanted == '*' ? std::min(id.find_first_not_of("0123456789"), id.size()) : size_t{id.starts_with(wanted)};
        if (length == 0) {
            return false;
        }
        id.remove_prefix(length);
    }
    return id.empty();
}

} // namespace

void Scope::Add(const Attribute& id, Target target) {
    // The refused characters include those with a meaning in references: `/` between steps, `.`
    // before a handler, `*` as the pattern, and `;` and brackets in calls.
    if (id.value.empty() || id.value == "this" || id.value.find_first_of(" #/.*,;()") != std::string::npos) {
        throw LayoutError(id.place, fmt::format("'{}' cannot be an id", id.value));
    }
    if (std::ranges::any_of(_ids, [&](const auto& entry) { return entry.first == id.value; })) {
        throw LayoutError(id.place, fmt::format("the id '{}' is used twice", id.value));
    }
    _ids.emplace_back(id.value, target);
}

bool Scope::Collect(const std::string& pattern, std::vector<Target>& found) const {
    const size_t before = found.size();
    for (const auto& [id, target] : _ids) {
        if (Matches(pattern, id)) {
            found.push_back(target);
        }
    }
    // An omitted id counts as known although it adds no target, so a reference to it resolves to
    // nothing instead of failing.
    return found.size() > before || std::ranges::any_of(_omitted, [&](const auto& id) { return Matches(pattern, id); });
}

std::vector<Target> Scope::Resolve(std::string_view path, const Place& place) const {
    const std::vector<std::string> steps = SplitAt(path, '/');
    std::vector<Target> found;
    if (steps.empty() || !Collect(steps.front(), found)) {
        throw LayoutError(place, fmt::format("unknown id '#{}'", path));
    }
    for (size_t step = 1; step < steps.size(); ++step) {
        std::vector<Target> parts;
        for (const Target& owner : found) {
            const auto knows = [&](const Scope* inner) { return inner->Collect(steps[step], parts); };
            // The search stops at the first inner scope that knows the step, so an outer one hides
            // those further in.
            if (std::ranges::none_of(owner.object->innerScopes, knows)) {
                throw LayoutError(place, fmt::format("'#{}': there is no part '{}'", path, steps[step]));
            }
        }
        found = std::move(parts);
    }
    return found;
}

} // namespace drevan::layout
